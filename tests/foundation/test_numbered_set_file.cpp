// CNumberedSetFile: the pieces of a numbered set read as one file, across
// their boundaries and from any position; which files make the set.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "foundation/NumberedSetFile.h"
#include "support/TestFiles.h"

namespace
{
QByteArray NumberedSetBytes(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + i / 251) & 0xff);
    return bytes;
}
} // namespace

TEST(NumberedSetFile, ReadsItsPiecesAsOneFileFromAnyPosition)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray whole = NumberedSetBytes(2500);
    // Pieces of 1000, 1000 and 500 bytes; a file past a gap in the numbers
    // is no piece.
    TestFiles::Write(dir.filePath("s.bin.001"), whole.left(1000));
    TestFiles::Write(dir.filePath("s.bin.002"), whole.mid(1000, 1000));
    TestFiles::Write(dir.filePath("s.bin.003"), whole.mid(2000));
    TestFiles::Write(dir.filePath("s.bin.005"), "not of the set");

    CNumberedSetFile file(dir.filePath("s.bin.001"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.Pieces(), QStringList({dir.filePath("s.bin.001"), dir.filePath("s.bin.002"),
                                          dir.filePath("s.bin.003")}));
    EXPECT_EQ(file.size(), 2500);
    EXPECT_EQ(file.readAll(), whole);
    EXPECT_TRUE(file.atEnd());
    for (const int at : {0, 999, 1000, 1995, 2499}) {
        ASSERT_TRUE(file.seek(at)) << at;
        EXPECT_EQ(file.read(10), whole.mid(at, 10)) << at;
        EXPECT_EQ(file.pos(), qMin(at + 10, 2500)) << at;
    }
    file.close();
    EXPECT_FALSE(file.open(QIODevice::ReadWrite));
}

TEST(NumberedSetFile, WhichFilesMakeTheSet)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"a.001", "a.002", "a.0003", "b.1", "b.2", "c.2023", "c.2024", "d.00", "d.01"})
        TestFiles::Write(dir.filePath(name), "x");
    const struct
    {
        const char* first;
        QStringList pieces;
    } cases[] = {
        {"a.001", {"a.001", "a.002"}},   // one width of number
        {"b.1", {"b.1", "b.2"}},
        {"c.2023", {"c.2023"}},          // a number past 1 starts no set
        {"d.00", {"d.00", "d.01"}},
        {"plain.rar", {"plain.rar"}},    // no number: a set of itself
    };
    for (const auto& c : cases) {
        QStringList expected;
        for (const QString& name : c.pieces)
            expected << dir.filePath(name);
        EXPECT_EQ(CNumberedSetFile::PiecesFrom(dir.filePath(c.first)), expected) << c.first;
    }
    EXPECT_TRUE(CNumberedSetFile::IsNumberedName("/x.y/a.rar.001"));
    EXPECT_FALSE(CNumberedSetFile::IsNumberedName("/x.001/a"));
    EXPECT_FALSE(CNumberedSetFile::IsNumberedName("a.r01"));
}
