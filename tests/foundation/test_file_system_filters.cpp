// The two folder filters: what the user browses follows the show-hidden
// choice, while every walk of an operation covers hidden content; neither
// lists "." or "..".
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "foundation/FileSystemTools.h"
#include "support/TestFiles.h"

namespace
{
QStringList Listed(const QString& folder, QDir::Filters filter)
{
    QStringList names = QDir(folder).entryList(filter, QDir::Name);
    // Sorts again by plain character code, so the expected lists can be written in one fixed
    // order: ".hd" before ".hidden", then "d" and "f".
    names.sort();
    return names;
}

// Restores the browsing filter whatever a test did to it.
class FileSystemFilters : public ::testing::Test
{
protected:
    void TearDown() override { WalkerFileSystemFilter = m_saved; }

    // Read while the fixture is constructed, before the test body can call SetWalkerShowsHidden;
    // the filter is a global that would otherwise carry over into later tests.
    QDir::Filters m_saved = WalkerFileSystemFilter;
};

TEST_F(FileSystemFilters, NeitherListsDotsAndOnlyProcessingOrShowHiddenListsHiddenEntries)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TestFiles::Write(dir.filePath("f"), "1");
    TestFiles::Write(dir.filePath(".hidden"), "2");
    TestFiles::Write(dir.filePath("d/x"), "3");
    TestFiles::Write(dir.filePath(".hd/y"), "4");

    SetWalkerShowsHidden(false);
    EXPECT_EQ(Listed(dir.path(), WalkerFileSystemFilter), (QStringList{"d", "f"}));
    SetWalkerShowsHidden(true);
    EXPECT_EQ(Listed(dir.path(), WalkerFileSystemFilter), (QStringList{".hd", ".hidden", "d", "f"}));
    // Switched off again so that the hidden names listed below can only come from the processing
    // filter itself.
    SetWalkerShowsHidden(false);
    EXPECT_FALSE(WalkerFileSystemFilter.testFlag(QDir::Hidden));
    EXPECT_EQ(Listed(dir.path(), ProcessingFileSystemFilter), (QStringList{".hd", ".hidden", "d", "f"}));
}

TEST_F(FileSystemFilters, FolderOfHiddenFilesBrowsesEmptyButOperationsCoverIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath("only_hidden");
    TestFiles::Write(folder + "/.a", "12345");
    TestFiles::Write(folder + "/.b/c", "678");

    SetWalkerShowsHidden(false);
    // A folder that does not exist would list as empty too; the count below proves the entries are
    // there.
    EXPECT_TRUE(Listed(folder, WalkerFileSystemFilter).isEmpty());
    // Counts .a, .b and .b/c, so a hidden folder is both counted and entered.
    EXPECT_EQ(GetFSChildrenCnt(folder), 3);
    volatile int stop = 0;
    // 5 bytes of .a plus 3 of .b/c; the folder .b adds nothing. A nonzero stop would cut the sum
    // short.
    EXPECT_EQ(GetFSChildrenSize(folder, stop), 8);
    EXPECT_TRUE(RecursiveRemoveDir(folder));
    EXPECT_FALSE(QFileInfo::exists(folder));
}

} // namespace
