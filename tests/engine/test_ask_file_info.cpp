// Question records: describing a file on disk or an item record, and the
// defaults a fresh answer record starts from.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/ScriptedQuestions.h"
#include "engine/AskFileInfo.h"
#include "engine/ItemDescr.h"
#include "support/TestFiles.h"

// Fills CAskFileInfo from a path on disk or from a CItemDescr and compares the result with values
// the test set up itself. FromFilePath is run repeatedly on one record, so each call has to
// replace what the call before it stored. GetFullPath is then checked as the join of directory and
// name, however those two were filled. A fresh CBidFileInfo must hold no decision yet.
TEST(AskFileInfo, FromFilePathDescribesFilesFoldersAndLinks)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("data.bin");
    TestFiles::Write(file, QByteArray(1234, 'x'));
    // Dropping owner write is what sets the read-only bit. The rule reads the permission bits
    // rather than trying access, because root could still write.
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    ASSERT_TRUE(QFile::link(file, dir.filePath(".link")));

    CAskFileInfo info;
    info.FromFilePath(file);
    EXPECT_TRUE(info.exists);
    EXPECT_EQ(info.size, 1234);
    EXPECT_EQ(info.name, "data.bin");
    EXPECT_EQ(info.directory, QDir(dir.path()).absolutePath());
    EXPECT_EQ(info.attributes, quint64(ITEM_ATTR_READONLY)) << "owner-write missing means read-only, even for root";
    EXPECT_TRUE(info.modified.isValid());
    EXPECT_EQ(info.GetFullPath(), QDir(dir.path()).absoluteFilePath("data.bin"));

    info.FromFilePath(dir.filePath("sub"));
    EXPECT_EQ(info.attributes & ITEM_ATTR_DIRECTORY, quint64(ITEM_ATTR_DIRECTORY));

    // One entry gives both bits: it is a link and its name starts with a dot. The mask lets other
    // attribute bits vary.
    info.FromFilePath(dir.filePath(".link"));
    EXPECT_EQ(info.attributes & (ITEM_ATTR_SYMLINK | ITEM_ATTR_HIDDEN), quint64(ITEM_ATTR_SYMLINK | ITEM_ATTR_HIDDEN));

    // A missing path clears what the record held before.
    info.FromFilePath(dir.filePath("missing"));
    EXPECT_FALSE(info.exists);
    EXPECT_EQ(info.size, 0);
    EXPECT_EQ(info.attributes, 0u);
    EXPECT_TRUE(info.name.isEmpty());
    EXPECT_TRUE(info.directory.isEmpty());
    EXPECT_TRUE(info.modified.isNull());
}

TEST(AskFileInfo, FromFilePathStoresAbsoluteFolderForRelativePath)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TestFiles::Write(dir.filePath("rel.txt"), "a");
    // The current directory belongs to the whole process, so it is put back before the
    // expectations run; otherwise later tests would start in a deleted folder.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    CAskFileInfo info;
    info.FromFilePath("rel.txt");
    QDir::setCurrent(before);
    EXPECT_TRUE(info.exists);
    // Canonical, because the system may report the current directory with links resolved when the
    // temporary folder lies behind one.
    EXPECT_EQ(info.directory, QDir(dir.path()).canonicalPath());
}

TEST(AskFileInfo, FromItemDescrCopiesFieldsButNeverExists)
{
    CItemDescr item;
    item.m_Path.SetFullPath("docs/f.txt");
    item.m_Size = 42;
    item.m_Attr = ITEM_ATTR_SIZE_COMPUTED | ITEM_ATTR_ARCHIVED | 0x20;
    item.m_Modified = QDateTime::fromMSecsSinceEpoch(1000000);

    CAskFileInfo info;
    // Preset to true so that the false below proves FromItemDescr resets it.
    info.exists = true;
    info.FromItemDescr(item);
    EXPECT_FALSE(info.exists);
    EXPECT_EQ(info.size, 42);
    EXPECT_EQ(info.attributes, quint64(ITEM_ATTR_SIZE_COMPUTED | ITEM_ATTR_ARCHIVED | 0x20));
    // Widening to 64 bits must leave the upper half zero; a spread sign bit would show here.
    EXPECT_EQ(info.attributes >> 32, 0u);
    EXPECT_EQ(info.name, "f.txt");
    EXPECT_EQ(info.directory, "docs");
    EXPECT_EQ(info.modified, item.m_Modified);
    EXPECT_EQ(CAskFileInfo(item).GetFullPath(), "docs/f.txt");
}

TEST(AskFileInfo, GetFullPathJoinsWithOneSlash)
{
    // A slash is added only where needed: "/d" gains one, "/d/" and a trailing backslash don't,
    // and an empty directory yields the bare name, not "/a.txt".
    const struct
    {
        const char* directory;
        const char* name;
        const char* expected;
    } cases[] = {
        {"", "a.txt", "a.txt"},
        {"/", "a.txt", "/a.txt"},
        {"/d", "a.txt", "/d/a.txt"},
        {"/d/", "a.txt", "/d/a.txt"},
        {"c:\\d\\", "a.txt", "c:\\d\\a.txt"},
    };
    for (const auto& c : cases)
    {
        CAskFileInfo info;
        info.directory = c.directory;
        info.name = c.name;
        EXPECT_EQ(info.GetFullPath(), QString(c.expected)) << c.directory;
    }
}

TEST(BidFileInfo, StartsUnanswered)
{
    const CBidFileInfo bid;
    EXPECT_EQ(bid.overwrite, CFMD_NOT_INIT);
    EXPECT_EQ(bid.readOnly, CFMD_NOT_INIT);
    EXPECT_EQ(bid.skip, CFMD_NOT_INIT);
    EXPECT_TRUE(bid.newName.isEmpty());
    // Pins the numbers themselves, since renumbering the enumerators would pass the comparisons by
    // name.
    EXPECT_EQ(int(CFMD_NOT_INIT), -1);
    EXPECT_EQ(int(CFMD_CANCEL), 12);
}
