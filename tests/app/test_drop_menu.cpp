// The drop menu's entries for what another program drops on a folder view,
// and which drops move in without a menu: only items inside a private
// "Zq-{uuid}" folder of this user in the temporary folder.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QUuid>

#include <sys/stat.h>
#include <unistd.h>

#include "app/DropMenu.h"
#include "foundation/FileSystemTools.h"
#include "support/TestFiles.h"

namespace
{
// "-" for a separator, else "value text".
QStringList Describe(const QList<DropMenuEntry>& entries)
{
    QStringList lines;
    for (const DropMenuEntry& entry : entries)
        lines << (entry.action < 0 ? QStringLiteral("-") : QString::number(entry.action) + " " + entry.text);
    return lines;
}

// Begins with its own separator, so each case's head ends on a plain entry. The numbers are the
// action values and do not follow the order on screen: 12 comes right after 3.
const QStringList kCommonTail{"-", "1 &Copy", "2 &Move", "-", "3 Create &shortcut here", "-", "12 Cancel"};
} // namespace

TEST(DropMenu, EntriesFollowWhatWasDropped)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Two bytes are no complete zip, so the archive entries expected for this file cannot depend
    // on opening it successfully.
    TestFiles::Write(dir.filePath("x.zip"), "PK");
    TestFiles::Write(dir.filePath("docs/a.txt"), "a");
    TestFiles::Write(dir.filePath("docs/b.txt"), "b");
    // A folder on disk under an archive's name: its case expects the create entries, so the name
    // alone must not decide.
    ASSERT_TRUE(QDir().mkpath(dir.filePath("backup.zip")));

    struct Case
    {
        const char* what;
        QStringList paths;
        // Only the entries above kCommonTail; the comparison joins the two.
        QStringList head;
    };
    // The proposed archive name comes from the item itself when there is one (backup.zip gives
    // "backup") and from the common parent when there are several (docs/a.txt and docs/b.txt give
    // "docs").
    const std::vector<Case> cases{
        {"one archive",
         {dir.filePath("x.zip")},
         {"0 &Open \"x.zip\"", "-", "8 Extract &here", "9 &Extract to \"x\"", "10 Extract to &new folder..."}},
        {"two files of one folder",
         {dir.filePath("docs/a.txt"), dir.filePath("docs/b.txt")},
         {"4 Create archive \"docs.&zip\"", "5 Create archive \"docs.&zq\"", "-", "6 Create custom &archive..."}},
        {"a folder with an archive's name",
         {dir.filePath("backup.zip")},
         {"4 Create archive \"backup.&zip\"", "5 Create archive \"backup.&zq\"", "-", "6 Create custom &archive..."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.head + kCommonTail, Describe(DropMenuEntries(c.paths)));

        // The menu carries the values as the actions' data.
        QMenu menu;
        FillUpDropMenu(menu, c.paths);
        QStringList shown;
        // Separators are told apart first, because an action without data would read as 0, which
        // is the value of the Open entry.
        for (QAction* action : menu.actions())
            shown << (action->isSeparator() ? QStringLiteral("-")
                                            : QString::number(action->data().toInt()) + " " + action->text());
        EXPECT_EQ(c.head + kCommonTail, shown);
    }
}

// Dropped beside the file it packs, a single compressed file offers the
// folder the extraction will make there, which does not take that file's
// name; elsewhere the archive's own base name.
TEST(DropMenu, ExtractToNamesTheFolderTheDropWillMake)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TestFiles::Write(dir.filePath("notes.txt"), "edited");
    TestFiles::Write(dir.filePath("src/notes.txt.bz2"), "BZh");
    const QStringList dropped{dir.filePath("src/notes.txt.bz2")};
    // Index 3 is the "Extract to" entry, after Open, a separator and "Extract here"; value() gives
    // an empty string if the list is shorter. The drop goes to the folder holding notes.txt, so
    // the name becomes "notes 1.txt". In src only the .bz2 exists and "notes.txt" is free.
    EXPECT_EQ("9 &Extract to \"notes 1.txt\"", Describe(DropMenuEntries(dropped, dir.path())).value(3));
    EXPECT_EQ("9 &Extract to \"notes.txt\"", Describe(DropMenuEntries(dropped, dir.filePath("src"))).value(3));
}

TEST(DropMenu, OnlyItemsInsideAPrivateZqFolderOfThisUserMoveWithoutMenu)
{
    const QString own = CreateZqTempFolder();
    ASSERT_FALSE(own.isEmpty());
    TestFiles::Write(own + "/a", "a");
    TestFiles::Write(own + "/sub/b", "b");
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    TestFiles::Write(home.filePath("keep"), "keep");

    // Folders of the right name that are not a private folder of this user.
    const QString temp = QDir::tempPath() + "/";
    const QString open = temp + "Zq-" + QUuid::createUuid().toString();
    // The umask may take bits away from mkdir's mode, so the folder is opened to everybody by the
    // separate chmod that follows.
    ASSERT_EQ(0, ::mkdir(QFile::encodeName(open).constData(), 0700));
    ::chmod(QFile::encodeName(open).constData(), 0777);
    TestFiles::Write(open + "/a", "a");
    // Id128 writes the uuid without braces or hyphens. The folder is otherwise private and our
    // own, so only its name can make the drop ask.
    const QString notUuid = temp + "Zq-" + QUuid::createUuid().toString(QUuid::Id128);
    ASSERT_EQ(0, ::mkdir(QFile::encodeName(notUuid).constData(), 0700));
    TestFiles::Write(notUuid + "/a", "a");
    QString foreign;
    // Giving a folder to another user takes root. In other runs foreign stays empty and its case
    // is left out.
    if (::geteuid() == 0) {
        foreign = temp + "Zq-" + QUuid::createUuid().toString();
        ASSERT_EQ(0, ::mkdir(QFile::encodeName(foreign).constData(), 0700));
        TestFiles::Write(foreign + "/a", "a");
        ASSERT_EQ(0, ::chown(QFile::encodeName(foreign).constData(), 65534, 65534));
    }

    struct Case
    {
        const char* what;
        QStringList paths;
        bool moves;
    };
    // Two cases defeat a plain text comparison: own + "/../..." starts with our folder's path but
    // leads to its neighbour, and own + "x/a" shares the characters but names another folder. The
    // mixed drops stand in both orders, so checking just the first or the last path would not
    // pass.
    std::vector<Case> cases{
        {"all inside our folder", {own + "/a", own + "/sub"}, true},
        {"one inside, one at home", {own + "/a", home.filePath("keep")}, false},
        {"the first at home", {home.filePath("keep"), own + "/a"}, false},
        {"the folder itself", {own}, false},
        {"out again through ..", {own + "/../" + QFileInfo(home.path()).fileName()}, false},
        {"a prefix that is no whole component", {own + "x/a"}, false},
        {"a folder open to others", {open + "/a"}, false},
        {"a name without a braced uuid", {notUuid + "/a"}, false},
        {"nothing dropped", {}, false},
    };
    if (!foreign.isEmpty())
        cases.push_back({"a folder of another user", {foreign + "/a"}, false});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.moves, DropMovesWithoutMenu(c.paths));
    }

    // foreign may be empty, and an empty path must not reach a recursive removal. The home folder
    // is not listed because QTemporaryDir removes it.
    for (const QString& folder : {own, open, notUuid, foreign})
        if (!folder.isEmpty())
            RecursiveRemoveDir(folder);
}
