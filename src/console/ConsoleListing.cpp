#include "console/ConsoleListing.h"

#include <QHash>
#include <QLocale>

#include "console/ConsoleIO.h"
#include "foundation/PathStringTools.h"
#include "foundation/Tools.h"

namespace
{
constexpr int kNameColumnEnd = 39;
constexpr int kSizeColumnEnd = 54;
constexpr int kRowWidth = 79;

// Pads the row to `column` characters and puts the bar behind it; a row that
// is already longer gets one blank instead.
void CloseColumn(QString& row, int column)
{
    if (row.size() > column) {
        row += QLatin1Char(' ');
        return;
    }
    while (row.size() < column)
        row += QLatin1Char(' ');
    row += QLatin1Char('|');
}

const QString& DateFormat()
{
    static const QString format = QStringLiteral(" dd.MM.yyyy hh:mm:ss");
    return format;
}

// Digits are written as the system locale writes them; the quick form below
// is only used where those are the ASCII digits.
bool LocaleUsesAsciiDigits()
{
    return QLocale::system().zeroDigit() == QLatin1Char('0');
}

void AppendTwoDigits(QChar*& out, int value)
{
    *out++ = QLatin1Char(char('0' + value / 10));
    *out++ = QLatin1Char(char('0' + value % 10));
}

// The date column, the same text that formatting the time with DateFormat()
// gives, without the locale's formatting machinery for each of many rows.
// The local date and time are those the record already holds: nothing asks
// the time zone again.
QString DateText(const QDateTime& modified, bool asciiDigits)
{
    if (!asciiDigits || !modified.isValid())
        return modified.toString(DateFormat());
    const QDate date = modified.date();
    const QTime time = modified.time();
    const int year = date.year();
    if (year < 1000 || year > 9999)
        return modified.toString(DateFormat());
    QString text(20, Qt::Uninitialized);
    QChar* out = text.data();
    *out++ = QLatin1Char(' ');
    AppendTwoDigits(out, date.day());
    *out++ = QLatin1Char('.');
    AppendTwoDigits(out, date.month());
    *out++ = QLatin1Char('.');
    AppendTwoDigits(out, year / 100);
    AppendTwoDigits(out, year % 100);
    *out++ = QLatin1Char(' ');
    AppendTwoDigits(out, time.hour());
    *out++ = QLatin1Char(':');
    AppendTwoDigits(out, time.minute());
    *out++ = QLatin1Char(':');
    AppendTwoDigits(out, time.second());
    return text;
}

// Column texts of the rows of one listing. Many items of an archive share a
// size, so the size texts are kept (up to a bound) instead of being built
// again for every row.
class CListingColumns
{
public:
    CListingColumns()
        : m_asciiDigits(LocaleUsesAsciiDigits())
    {
    }

    void Fill(const CItemDescr& item, QString& name, QString& size, QString& date)
    {
        name = ConsoleIO::Printable(item.GetPathSlash() + item.m_Path.m_Name);
        if (item.m_Attr & ITEM_ATTR_DIRECTORY) {
            AddSlashIfNeed(name);
            size = QStringLiteral(" DIR");
        } else if (item.m_Attr & ITEM_ATTR_SIZE_UNKNOWN) {
            size.clear(); // the archive stores no size for it
        } else {
            size = SizeText(item.m_Size);
        }
        date = DateText(item.m_Modified, m_asciiDigits);
    }

private:
    static const int kMaxSizeTexts = 4096;

    QString SizeText(qint64 bytes)
    {
        const auto known = m_sizes.constFind(bytes);
        if (known != m_sizes.constEnd())
            return known.value();
        const QString text = QLatin1Char(' ') + GenerateSizeText(bytes, true, unsigned(-1), 1024);
        if (m_sizes.size() < kMaxSizeTexts)
            m_sizes.insert(bytes, text);
        return text;
    }

    bool m_asciiDigits;
    QHash<qint64, QString> m_sizes;
};

void PrintRow(const CItemDescr& item, CListingColumns& columns)
{
    QString name, size, date;
    columns.Fill(item, name, size, date);
    ConsoleIO::WriteLineUnflushed(FormatListingRow(name, size, date));
}

void PrintRows(const CTreeItemPtr& node, CListingColumns& columns, const CAFS* tree)
{
    // Depth first, each row before the rows below it; entries below a file
    // (an archive may hold "a" and then "a/b") are listed too: they are in
    // the archive.
    node->ForEachBelow([&columns, tree](const CTreeItemPtr& child) {
        PrintRow(*child->GetItem(), columns);
        // The entries of the same name that the tree could not hold follow
        // the one it holds.
        if (tree) {
            for (const CTreeItemPtr& shadowed : tree->ShadowedBy(child))
                PrintRow(*shadowed->GetItem(), columns);
        }
        return true;
    });
}
} // namespace

QString FormatListingRow(const QString& name, const QString& size, const QString& date)
{
    QString row;
    row.reserve(qMax(kRowWidth, name.size() + size.size() + date.size() + 3));
    row += name;
    CloseColumn(row, kNameColumnEnd);
    row += size;
    CloseColumn(row, kSizeColumnEnd);
    row += date;
    do
        row += QLatin1Char(' ');
    while (row.size() < kRowWidth);
    return row;
}

void printFormattedString(const QString& name, const QString& size, const QString& date)
{
    ConsoleIO::WriteLine(FormatListingRow(name, size, date));
}

void ListingColumns(const CItemDescr& item, QString& name, QString& size, QString& date)
{
    CListingColumns().Fill(item, name, size, date);
}

void printArchiveListing(const CTreeItemPtr& node, const CAFS* tree)
{
    if (!node)
        return;
    CListingColumns columns;
    PrintRows(node, columns, tree);
    ConsoleIO::Flush();
}

void printArchiveListing(const CFlatListing& items)
{
    CListingColumns columns;
    items.ForEachRow([&columns](const CItemDescr& record) { PrintRow(record, columns); });
    ConsoleIO::Flush();
}

void printArchiveHeader(const QString& archivePath)
{
    ConsoleIO::WriteLine();
    ConsoleIO::WriteLine(QStringLiteral("Archive: ") + ConsoleIO::Printable(archivePath));
    ConsoleIO::WriteLine();
    printFormattedString(QStringLiteral("    NAME"), QStringLiteral("    SIZE"), QStringLiteral("    DATE"));
    printFormattedString(QString(kNameColumnEnd, QLatin1Char('-')), QString(14, QLatin1Char('-')),
                         QString(23, QLatin1Char('-')));
}
