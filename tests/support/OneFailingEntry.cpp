// The fixtures of the one-failing-entry tests: see OneFailingEntry.h.
#include "support/OneFailingEntry.h"

#include <QFile>
#include <QList>
#include <QStringList>

#include "support/TestFiles.h"
#include "support/ZipCryptoCheck.h"
#include "support/ZipFixtureWriter.h"
#include "support/ZipTestKit.h"

namespace OneFailingEntry
{
namespace
{
// The byte flipped inside an entry's data, well inside every content.
constexpr int kFlipAt = 100;

// The XOR changes four bits whatever the byte was (0x00 becomes 0x55), so the content surely
// differs while the file keeps its size. An offset outside the file returns false and leaves the
// file as it was.
bool FlipAt(const QString& path, int at)
{
    QByteArray bytes = TestFiles::Read(path);
    if (at < 0 || at >= bytes.size())
        return false;
    bytes[at] = char(bytes.at(at) ^ 0x55);
    TestFiles::Write(path, bytes);
    return true;
}
} // namespace

QString Name(int i)
{
    return QStringLiteral("f%1").arg(i);
}

QStringList Names()
{
    QStringList names;
    for (int i = 1; i <= kEntries; ++i)
        names << Name(i);
    return names;
}

QByteArray Content(int i)
{
    // Sizes run from 737 bytes for i = 1 to 922 for i = 6, so kFlipAt lies inside each. The
    // archive makers call this again to locate and compare data, so the same i must give the same
    // bytes.
    return TestFiles::RandomBytes(700 + 37 * i, quint32(i));
}

void WriteSources(const QString& folder)
{
    for (int i = 1; i <= kEntries; ++i)
        TestFiles::Write(folder + QLatin1Char('/') + Name(i), Content(i));
}

bool StoredZip(const QString& path, int k, const QString& kthName, bool damageKth)
{
    QList<CZipFixtureEntry> entries;
    for (int i = 1; i <= kEntries; ++i)
        entries << CZipFixtureWriter::Entry((i == k ? kthName : Name(i)).toUtf8(), Content(i));
    if (!CZipFixtureWriter::Write(path, entries))
        return false;
    if (!damageKth)
        return true;
    // The offset is looked up in the finished file under the name the entry was really given; a
    // negative result makes the whole call fail.
    const int data = ZipCryptoCheck::DataOffset(TestFiles::Read(path), k >= 1 ? kthName : QString());
    return data >= 0 && FlipAt(path, data + kFlipAt);
}

bool SevenZipWithKthDamaged(const QString& folder, const QString& path, int k)
{
    QStringList names;
    for (int i = 1; i <= kEntries; ++i)
        names << Name(i);
    // The "a" command adds to an archive that exists, so a leftover file would shift the offsets
    // worked out below.
    QFile::remove(path);
    if (ZipTestKit::RunTool(QStringLiteral("7z"), QStringList{"a", "-bd", "-mx=0", "-ms=off", path} + names, folder)
            .exitCode
        != 0)
        return false;
    // Stored, one stream an entry in the order given, after the 32 bytes
    // of the start header.
    int at = 32;
    // For k = 3 the data starts at 32 + 737 + 774 = 1543.
    for (int i = 1; i < k; ++i)
        at += Content(i).size();
    // Proves the assumed layout before any damage is done: if the k-th content is not exactly
    // here, the flip would hit something else.
    if (TestFiles::Read(path).mid(at, Content(k).size()) != Content(k))
        return false;
    return FlipAt(path, at + kFlipAt);
}

bool ZipCryptoWithKthPasswordOther(const QString& folder, const QString& path, int k, const QByteArray& right)
{
    const QString other = QString::fromUtf8(right) + QStringLiteral("-other");
    for (int attempt = 0; attempt < 20; ++attempt) {
        // Each attempt starts from an empty path, since zip adds to an existing archive; the k-th
        // entry is then encrypted anew and gets another chance to fail the check.
        QFile::remove(path);
        // One zip run takes one password for all it adds, so each entry gets a run of its own.
        for (int i = 1; i <= kEntries; ++i) {
            const QString password = i == k ? other : QString::fromUtf8(right);
            if (ZipTestKit::RunTool(QStringLiteral("zip"), {"-q", "-0", "-P", password, path, Name(i)}, folder).exitCode
                != 0)
                return false;
        }
        if (!ZipCryptoCheck::Passes(TestFiles::Read(path), Name(k), right))
            return true;
    }
    return false;
}
} // namespace OneFailingEntry
