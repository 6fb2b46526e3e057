#include "console/ConsoleListing.h"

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
} // namespace

QString FormatListingRow(const QString& name, const QString& size, const QString& date)
{
    QString row = name;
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
    name = item.GetPathSlash() + item.m_Path.m_Name;
    if (item.m_Attr & ITEM_ATTR_DIRECTORY) {
        AddSlashIfNeed(name);
        size = QStringLiteral(" DIR");
    } else {
        size = QLatin1Char(' ') + GenerateSizeText(item.m_Size, true, unsigned(-1), 1024);
    }
    date = item.m_Modified.toString(QStringLiteral(" dd.MM.yyyy hh:mm:ss"));
}

void printArchiveListing(const CTreeItemPtr& node)
{
    if (!node)
        return;
    const CTreeItem::ChildMap& children = node->GetChildren();
    for (auto it = children.constBegin(); it != children.constEnd(); ++it) {
        const CTreeItemPtr& child = it.value();
        QString name, size, date;
        ListingColumns(*child->GetItem(), name, size, date);
        printFormattedString(name, size, date);
        if (child->GetItem()->m_Attr & ITEM_ATTR_DIRECTORY)
            printArchiveListing(child);
    }
}

void printArchiveHeader(const QString& archivePath)
{
    ConsoleIO::WriteLine();
    ConsoleIO::WriteLine(QStringLiteral("Archive: ") + archivePath);
    ConsoleIO::WriteLine();
    printFormattedString(QStringLiteral("    NAME"), QStringLiteral("    SIZE"), QStringLiteral("    DATE"));
    printFormattedString(QString(kNameColumnEnd, QLatin1Char('-')), QString(14, QLatin1Char('-')),
                         QString(23, QLatin1Char('-')));
}
