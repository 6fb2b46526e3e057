// The plug-in reader's side reading of a ZIP directory: entries are found by
// the offset of their local header, and an offset shared by several entries
// (or held by none) finds nothing, so the plug-in's own view of that item
// stands.
#include <gtest/gtest.h>

#include <QBuffer>

#include <algorithm>

#include "backends/zip/ZipSideInfo.h"
#include "support/ZipFixtureWriter.h"

namespace
{
const char kCentralSig[] = "PK\x01\x02";
const int kOffsetField = 42; // local-header offset in a central file header

quint32 Le32(const QByteArray& bytes, int at)
{
    return quint32(uchar(bytes.at(at))) | quint32(uchar(bytes.at(at + 1))) << 8
           | quint32(uchar(bytes.at(at + 2))) << 16 | quint32(uchar(bytes.at(at + 3))) << 24;
}

// Positions of the central file headers, in directory order.
QList<int> CentralHeaders(const QByteArray& zip)
{
    QList<int> at;
    for (int i = zip.indexOf(kCentralSig); i >= 0; i = zip.indexOf(kCentralSig, i + 4))
        at << i;
    return at;
}

TEST(ZipSideInfo, EntriesAreFoundByTheirOwnLocalHeaderOffsetOnly)
{
    QList<CZipFixtureEntry> entries;
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt"})
        entries << CZipFixtureWriter::Entry(name, QByteArray(name).repeated(3));
    QByteArray zip = CZipFixtureWriter::Build(entries);
    const QList<int> headers = CentralHeaders(zip);
    ASSERT_EQ(headers.size(), 4);
    QList<quint32> offsets;
    for (int at : headers)
        offsets << Le32(zip, at + kOffsetField);

    // Entry 3 claims the local header of entry 1.
    zip.replace(headers.at(3) + kOffsetField, 4, zip.mid(headers.at(1) + kOffsetField, 4));
    QBuffer device(&zip);
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));
    CZipSideInfo info;
    ASSERT_EQ(info.Load(device), 0);
    ASSERT_EQ(info.Count(), 4);

    const struct
    {
        quint64 offset;
        int entry;
    } rows[] = {{offsets.at(0), 0}, {offsets.at(2), 2}, {offsets.at(1), -1}, {offsets.at(3), -1},
                {offsets.at(2) + 1, -1}, {quint64(zip.size()) * 2, -1}, {~quint64(0), -1}};
    for (const auto& row : rows)
        EXPECT_EQ(info.EntryAt(row.offset), row.entry) << row.offset;
    // In bulk, as the plug-in's items come (by offset, a shared offset and
    // an item without one among them) and in any other order.
    QVector<quint64> ascending;
    QVector<int> wanted;
    for (const auto& row : rows)
        ascending << row.offset;
    std::sort(ascending.begin(), ascending.end());
    ascending.insert(2, ascending.at(2));
    for (quint64 offset : qAsConst(ascending))
        wanted << info.EntryAt(offset);
    EXPECT_EQ(info.EntriesAt(ascending), wanted);
    QVector<quint64> descending = ascending;
    std::reverse(descending.begin(), descending.end());
    std::reverse(wanted.begin(), wanted.end());
    EXPECT_EQ(info.EntriesAt(descending), wanted);
    EXPECT_EQ(info.EntriesAt(QVector<quint64>()), QVector<int>());
    EXPECT_EQ(info.RawName(2), QByteArray("c.txt"));
    EXPECT_EQ(info.RawName(4), QByteArray());

    info.Clear();
    EXPECT_FALSE(info.IsLoaded());
    EXPECT_EQ(info.Count(), 0);
    EXPECT_EQ(info.EntryAt(offsets.at(0)), -1);
}

} // namespace
