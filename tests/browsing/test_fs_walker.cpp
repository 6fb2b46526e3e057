// The folder walker on real folders, alone and under the walker manager.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "browsing/FSWalker.h"
#include "browsing/WalkerMan.h"
#include "browsing/WalkerResult.h"
#include "foundation/FileSystemTools.h"
#include "support/TestFiles.h"

namespace
{
// Keeps the order of the rows, so the tests check sorting and content together.
QStringList Names(const CBaseWalker& walker)
{
    QStringList names;
    for (const auto& row : walker.GetDescrList())
        names << row->m_Path.m_Name;
    return names;
}

// Gives -1 when no row has that name.
int RowOf(const CBaseWalker& walker, const QString& name)
{
    return Names(walker).indexOf(name);
}

// Keeps the process current directory and the browsing filter as they were.
class FSWalkerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        root = QDir(dir.path()).canonicalPath();
        TestFiles::Write(root + "/Beta/inner.txt", "1");
        // The text lengths matter: the two bytes here are the size the listing test expects for
        // alpha.txt.
        TestFiles::Write(root + "/alpha.txt", "22");
        TestFiles::Write(root + "/.secret", "333");
        TestFiles::Write(root + "/gamma/deep/x", "4");
    }
    void TearDown() override
    {
        // Walking into a folder moves the directory of the whole process, and the filter is global
        // too. Either would leak into later tests.
        QDir::setCurrent(m_Cwd);
        WalkerFileSystemFilter = m_Filter;
    }

    QTemporaryDir dir;
    QString root;
    // Both values are taken when the fixture is built, before a test can change them.
    QString m_Cwd = QDir::currentPath();
    QDir::Filters m_Filter = WalkerFileSystemFilter;
};

TEST_F(FSWalkerTest, ListsDotDotFirstThenEntriesByNameIgnoringCaseAndHiddenOnlyWhenShown)
{
    CFSWalker walker;
    ASSERT_EQ(Walk::kDone, walker.StartSetCurrentItem(root, QString(), false));
    SetWalkerShowsHidden(false);
    walker.GenerateDescrList();
    // A plain comparison by character code would put "Beta" before "alpha.txt", so this order
    // shows that case is ignored.
    EXPECT_EQ((QStringList{"..", "alpha.txt", "Beta", "gamma"}), Names(walker));
    const CItemDescr& dots = *walker.GetDescrList().at(0);
    EXPECT_TRUE(dots.m_Attr & ITEM_ATTR_DIRECTORY);
    EXPECT_EQ(0, dots.m_Size);
    EXPECT_EQ(-1, walker.GetDescrList().at(1)->m_Index);
    EXPECT_EQ(2, walker.GetDescrList().at(1)->m_Size);
    EXPECT_EQ(root + "/alpha.txt", walker.GetDescrList().at(1)->m_Path.FullPath());

    SetWalkerShowsHidden(true);
    // Emptied first, so that the second listing is checked on its own.
    walker.GetDescrList().clear();
    walker.GenerateDescrList();
    EXPECT_EQ((QStringList{"..", ".secret", "alpha.txt", "Beta", "gamma"}), Names(walker));
}

TEST_F(FSWalkerTest, RootHasNoDotDotRow)
{
    CFSWalker walker;
    ASSERT_EQ(Walk::kDone, walker.StartSetCurrentItem("/", QString(), false));
    walker.GenerateDescrList();
    EXPECT_FALSE(Names(walker).contains(".."));
    EXPECT_FALSE(Names(walker).contains("."));
    // Besides listing the root, the walker has made it the current directory of the process.
    EXPECT_EQ("/", QDir::currentPath());
}

TEST_F(FSWalkerTest, PathResultsByWhatLiesThere)
{
    CFSWalker walker;
    ASSERT_EQ(Walk::kDone, walker.StartSetCurrentItem(root, QString(), false));
    // An empty path means staying put and is told apart from a path the walker declines, such as a
    // file or a missing entry.
    EXPECT_EQ(Walk::kUnchanged, walker.StartSetCurrentItem(QString(), QString(), false));
    EXPECT_EQ(Walk::kNotMine, walker.StartSetCurrentItem(root + "/alpha.txt", QString(), false));
    EXPECT_EQ(Walk::kNotMine, walker.StartSetCurrentItem(root + "/missing", QString(), false));
    // None of the three calls above may have moved the walker.
    EXPECT_EQ(root, walker.Folder());
    // A relative path is taken from the walker's own folder.
    EXPECT_EQ(Walk::kDone, walker.StartSetCurrentItem("gamma/deep", QString(), false));
    EXPECT_EQ(root + "/gamma/deep", walker.Folder());
    EXPECT_EQ(root + "/gamma/deep", QDir::currentPath());
}

TEST_F(FSWalkerTest, RowsEnterFoldersDeclineFilesAndSeeVanishedEntries)
{
    CWalkerMan man;
    man.push_defptr(QSharedPointer<CFSWalker>::create());
    ASSERT_EQ(Walk::kDone, man.StartSetCurrentItem(root, QString(), false));
    const CBaseWalker& walker = *man.GetCurrentWalker();

    // A file row: not the folder walker's, and no archive either.
    EXPECT_EQ(Walk::kNotMine, man.StartSetCurrentItem(RowOf(walker, "alpha.txt")));
    // A declined row must leave both the process directory and the manager's path where they were.
    EXPECT_EQ(root, QDir::currentPath());
    EXPECT_EQ(root, man.GetCurrentPath().FullPath());

    // A folder that went away after the listing.
    ASSERT_TRUE(QDir(root + "/gamma").removeRecursively());
    // The list was made before the folder was removed, so its row is still found. Entering it
    // changes nothing, and this result differs from the one for a file.
    EXPECT_EQ(Walk::kUnchanged, man.StartSetCurrentItem(RowOf(walker, "gamma")));
    EXPECT_EQ(root, man.GetCurrentPath().FullPath());

    ASSERT_EQ(Walk::kDone, man.StartSetCurrentItem(RowOf(walker, "Beta")));
    EXPECT_EQ(root + "/Beta", man.GetCurrentPath().FullPath());
    EXPECT_EQ(root + "/Beta", QDir::currentPath());
    // The manager has refilled the list itself, as the test does not ask for a new one after the
    // move.
    EXPECT_EQ((QStringList{"..", "inner.txt"}), Names(walker));

    ASSERT_EQ(Walk::kDone, man.StartSetCurrentItem(0)); // ".."
    EXPECT_EQ(root, man.GetCurrentPath().FullPath());
    EXPECT_EQ(root, QDir::currentPath());
    EXPECT_TRUE(Names(walker).contains("Beta"));
}

TEST_F(FSWalkerTest, TwoManagersInTwoFoldersListAndResolveTheirOwn)
{
    CWalkerMan first;
    CWalkerMan second;
    first.push_defptr(QSharedPointer<CFSWalker>::create());
    second.push_defptr(QSharedPointer<CFSWalker>::create());
    ASSERT_EQ(Walk::kDone, first.StartSetCurrentItem(root + "/gamma", QString(), false));
    ASSERT_EQ(Walk::kDone, second.StartSetCurrentItem(root + "/Beta", QString(), false));
    // The process current directory followed the second; the first still
    // lists and enters its own folder.
    first.GenerateDescrList();
    EXPECT_EQ((QStringList{"..", "deep"}), Names(*first.GetCurrentWalker()));
    EXPECT_EQ((QStringList{"..", "inner.txt"}), Names(*second.GetCurrentWalker()));
    // Row 0 is "..", so row 1 is "deep". It must be resolved against the first walker's own
    // folder, since the process directory is now Beta, which has no such entry.
    ASSERT_EQ(Walk::kDone, first.StartSetCurrentItem(1));
    EXPECT_EQ(root + "/gamma/deep", first.GetCurrentPath().FullPath());
    EXPECT_EQ((QStringList{"..", "x"}), Names(*first.GetCurrentWalker()));
    // The roles are now swapped: the first manager moved last, and the second must still list
    // Beta.
    second.GenerateDescrList();
    EXPECT_EQ((QStringList{"..", "inner.txt"}), Names(*second.GetCurrentWalker()));
}
} // namespace
