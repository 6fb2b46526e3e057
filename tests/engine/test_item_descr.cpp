// Item record and path record: splitting, rebuilding and moving paths, the
// "." and ".." entries, and filling a record from the file system.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/ItemDescr.h"

namespace {

struct SplitCase {
    const char* input;
    const char* dir;
    const char* name;
    const char* ext;
};

TEST(PathStruct, SetFullPathSplitsIntoFolderNameAndExtension)
{
    const SplitCase cases[] = {
        {"a/b/", "a", "b", ""},
        {"/x", "/", "x", ""},
        {"dir/.bashrc", "dir", ".bashrc", "bashrc"},
        {"dir/name.", "dir", "name.", ""},
        {"", "", "", ""},
        {"/home/u/a.tar.gz", "/home/u", "a.tar.gz", "gz"},
        {"plain", "", "plain", ""},
        {"///", "", "", ""},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.input);
        CPathStruct p;
        p.SetFullPath(QString::fromUtf8(c.input));
        EXPECT_EQ(p.FullPath(), QString::fromUtf8(c.input));
        EXPECT_EQ(p.Dir(), QString::fromUtf8(c.dir));
        EXPECT_EQ(p.m_Name, QString::fromUtf8(c.name));
        EXPECT_EQ(p.Ext().toString(), QString::fromUtf8(c.ext));
    }
}

TEST(PathStruct, SetFullPathInSplitsAsSetFullPathAndSharesTheFolderGiven)
{
    struct Case {
        const char* path;
        const char* folder;
        bool shared;
    };
    const Case cases[] = {
        {"a/b/c.txt", "a/b", true},
        {"a/b/.bashrc", "a/b", true},
        {"/x", "/", false},          // a root joins without a second slash
        {"//s/x", "//s", true},
        {"a/b/c/d", "a/b", false},   // deeper down
        {"a/b/", "a", false},        // a trailing slash is not part of the name
        {"a/bc", "a/b", false},      // the folder must end at a slash
        {"a/b", "a/b", false},
        {"a/b/", "a/b", false},
        {"x", "", false},
        {"a//b", "a/", false},
        {"a//b", "a", false},
        {"", "a", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " in " + c.folder);
        const QString folder = QString::fromUtf8(c.folder);
        CPathStruct want;
        want.SetFullPath(QString::fromUtf8(c.path));
        CPathStruct got;
        got.SetFullPathIn(QString::fromUtf8(c.path), folder);
        EXPECT_EQ(got.FullPath(), want.FullPath());
        EXPECT_EQ(got.Dir(), want.Dir());
        EXPECT_EQ(got.m_Name, want.m_Name);
        EXPECT_EQ(got.Ext().toString(), want.Ext().toString());
        EXPECT_EQ(got.Dir().isSharedWith(folder), c.shared);
    }
}

TEST(PathStruct, SetFileInIsSetFullPathInWithTheFullPathDerived)
{
    struct Case {
        const char* path;
        const char* folder;
    };
    const Case cases[] = {
        {"a/b/c.txt", "a/b"},
        {"a/b/c.", "a/b"},
        {"a/b/c", "a/b"},
        {"a\\/c.txt", "a\\"},  // a folder ending in a backslash keeps the path
        {"a/b/c/d.gz", "a/b"},  // deeper down
        {"/x.txt", "/"},
        {"x.txt", ""},
        {"a//b.txt", "a"},
        {"a/b/", "a"},
        {"", "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " in " + c.folder);
        const QString path = QString::fromUtf8(c.path);
        const QString folder = QString::fromUtf8(c.folder);
        CPathStruct want;
        want.SetFullPathIn(path, folder);
        want.DeriveFP();
        CPathStruct got;
        got.SetFileIn(path, folder);
        EXPECT_EQ(got.FullPath(), want.FullPath());
        EXPECT_EQ(got.FullPath(), path);
        EXPECT_EQ(got.Dir(), want.Dir());
        EXPECT_EQ(got.m_Name, want.m_Name);
        EXPECT_EQ(got.Ext().toString(), want.Ext().toString());
        EXPECT_EQ(got.Ext().isNull(), want.Ext().isNull());
        // Joined, or kept, exactly where DeriveFP joins or keeps it.
        EXPECT_EQ(got.FullPath().isSharedWith(path), want.FullPath().isSharedWith(path));
    }
}

TEST(PathStruct, DerivedFullPathReadsAsTheOneSet)
{
    // Whether the record keeps its copy or joins folder and name, the full
    // path reads the same; paths that joining would not give back are kept.
    const char* inputs[] = {"a/b/", "/x", "dir/.bashrc", "", "/home/u/a.tar.gz", "plain", "///", "a//b", "/"};
    for (const char* input : inputs) {
        SCOPED_TRACE(input);
        CPathStruct p;
        p.SetFullPath(QString::fromUtf8(input));
        p.DeriveFP();
        EXPECT_EQ(p.FullPath(), QString::fromUtf8(input));
        // A name set afterwards and rebuilt is kept again.
        p.m_Name = QStringLiteral("n");
        p.ResetFP();
        EXPECT_TRUE(p.FullPath().endsWith(QLatin1String("n")));
    }
}

TEST(PathStruct, SetDerivedJoinsFolderAndName)
{
    const struct {
        const char* dir;
        const char* name;
        const char* folder;
        const char* full;
    } cases[] = {
        {"", "a", "", "a"},
        {"/", "x", "/", "/x"},
        {"d/", "f", "d", "d/f"},
        {"d/e", "f.txt", "d/e", "d/e/f.txt"},
        {"d", "", "d", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.full);
        CPathStruct p;
        p.SetFullPath(QStringLiteral("old/path"));
        p.SetDerived(QString::fromUtf8(c.dir), QString::fromUtf8(c.name));
        EXPECT_EQ(p.Dir(), QString::fromUtf8(c.folder));
        EXPECT_EQ(p.FullPath(), QString::fromUtf8(c.full));
    }
}

TEST(PathStruct, SetFullPathDropsTheExtensionOfAnEarlierName)
{
    CPathStruct p;
    p.SetFullPath(QStringLiteral("/d/a.txt"));
    p.SetFullPath(QStringLiteral("/d/README"));
    EXPECT_TRUE(p.Ext().isNull());
}

TEST(PathStruct, ResetFPDoesNotDoubleTheRootSlash)
{
    CPathStruct p;
    p.SetDir(QStringLiteral("/"));
    p.m_Name = QStringLiteral("x");
    p.ResetFP();
    EXPECT_EQ(p.FullPath(), QStringLiteral("/x"));

    CPathStruct bare;
    bare.SetFullPath(QStringLiteral("kept"));
    bare.m_Name.clear();
    bare.ResetFP(); // empty name: nothing changes
    EXPECT_EQ(bare.FullPath(), QStringLiteral("kept"));
}

TEST(PathStruct, SetPathKeepsRootsAndDropsTrailingSlash)
{
    CPathStruct p;
    p.m_Name = QStringLiteral("f");
    p.SetPath(QStringLiteral("/"));
    EXPECT_EQ(p.Dir(), QStringLiteral("/"));
    EXPECT_EQ(p.FullPath(), QStringLiteral("/f"));
    p.SetPath(QStringLiteral("/a/"));
    EXPECT_EQ(p.Dir(), QStringLiteral("/a"));
    EXPECT_EQ(p.FullPath(), QStringLiteral("/a/f"));
}

TEST(PathStruct, AppendGoesDownAndDotsGoUp)
{
    struct Case {
        const char* start;
        const char* part;
        const char* result;
    } cases[] = {
        {"/home/u/a.zip", "..", "/home/u"},
        {"/home/u/a.zip", ".", "/home/u"},
        {"bare", "..", "bare"},
        {"bare", ".", "bare"},
        {"", "x", "x"},
        {"/", "x", "/x"},
        {"/a", "b", "/a/b"},
        {"/a/", "b", "/a/b"},
        {"/a", "", "/a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " + " + c.part);
        CPathStruct p;
        p.SetFullPath(QString::fromUtf8(c.start));
        p.Append(QString::fromUtf8(c.part));
        EXPECT_EQ(p.FullPath(), QString::fromUtf8(c.result));
    }
}

TEST(PathStruct, LinkedPathsReadAsTheWholePathInAnyOrderAndTurnIntoTextWhenSet)
{
    // a/b/c and a/b/x below the listed folder "top/a" (a path kept as text).
    CPathStruct listed;
    listed.SetFullPath(QStringLiteral("top/a"));
    CPathStruct b, c, x;
    b.SetLinked(listed.LinkBelow(), QStringLiteral("b"));
    c.SetLinked(b.LinkBelow(), QStringLiteral("c.txt"));
    x.SetLinked(b.LinkBelow(), QStringLiteral("x"));
    EXPECT_TRUE(c.IsLinked());
    EXPECT_EQ(c.Ext().toString(), QStringLiteral("txt"));
    // Asked out of order: a path built for one is no prefix of the next.
    const struct {
        const CPathStruct* path;
        const char* dir;
        const char* full;
    } reads[] = {
        {&c, "top/a/b", "top/a/b/c.txt"}, {&x, "top/a/b", "top/a/b/x"}, {&b, "top/a", "top/a/b"},
        {&c, "top/a/b", "top/a/b/c.txt"}, {&b, "top/a", "top/a/b"},     {&x, "top/a/b", "top/a/b/x"},
    };
    for (const auto& r : reads) {
        EXPECT_EQ(r.path->Dir(), QString::fromUtf8(r.dir));
        EXPECT_EQ(r.path->FullPath(), QString::fromUtf8(r.full));
    }

    // A top folder has no folder text.
    CPathStruct top;
    top.SetLinked(CPathLink::Ptr(), QStringLiteral("t"));
    EXPECT_TRUE(top.Dir().isEmpty());
    EXPECT_EQ(top.FullPath(), QStringLiteral("t"));

    // Setting a folder text or a path ends the link and keeps what it read.
    CPathStruct set = c;
    set.SetDir(QStringLiteral("top/a/b"));
    EXPECT_FALSE(set.IsLinked());
    EXPECT_EQ(set.FullPath(), QStringLiteral("top/a/b/c.txt"));
    CPathStruct rebuilt = c;
    rebuilt.ResetFP();
    EXPECT_FALSE(rebuilt.IsLinked());
    EXPECT_EQ(rebuilt.Dir(), QStringLiteral("top/a/b"));
    EXPECT_EQ(rebuilt.FullPath(), QStringLiteral("top/a/b/c.txt"));
    CPathStruct moved = c;
    moved.SetFullPath(QStringLiteral("m/n"));
    EXPECT_EQ(moved.Dir(), QStringLiteral("m"));
    EXPECT_EQ(moved.FullPath(), QStringLiteral("m/n"));
    // The copies never changed the original.
    EXPECT_EQ(c.FullPath(), QStringLiteral("top/a/b/c.txt"));
}

// A path keeps its full path or its link in one place: copies and
// assignments share the link, and whatever replaces it lets it go once.
TEST(PathStruct, CopiesAndAssignmentsHoldALinkOnceEach)
{
    CPathStruct linked;
    linked.SetLinked(CPathLink::Ptr(), QStringLiteral("top"));
    const CPathLink::Ptr link = linked.LinkBelow();
    const auto holders = [&link] { return link->ref.loadRelaxed(); };
    ASSERT_EQ(2, holders());
    {
        CPathStruct copy(linked);
        CPathStruct text;
        text.SetFullPath(QStringLiteral("a/b.txt"));
        text = linked;
        EXPECT_EQ(4, holders());
        EXPECT_TRUE(text.IsLinked());
        EXPECT_EQ(text.FullPath(), QStringLiteral("top"));
        text = text;
        copy = text;
        EXPECT_EQ(4, holders());
        // A text put in its place lets the link go.
        copy.SetFullPath(QStringLiteral("c/d"));
        EXPECT_EQ(3, holders());
        EXPECT_EQ(copy.FullPath(), QStringLiteral("c/d"));
        linked = copy;
        EXPECT_EQ(2, holders());
        EXPECT_FALSE(linked.IsLinked());
        EXPECT_EQ(linked.FullPath(), QStringLiteral("c/d"));
        // A folder with no text keeps no full path of a link either.
        text.SetPath(QString());
        EXPECT_EQ(1, holders());
        EXPECT_FALSE(text.IsLinked());
    }
    EXPECT_EQ(1, holders());
}

TEST(PathStruct, AChainOfLinksAsDeepAsAnyArchiveIsReadAndFreedWithoutRecursion)
{
    const int depth = 200000;
    CPathStruct deepest;
    {
        CPathStruct at;
        at.SetLinked(CPathLink::Ptr(), QStringLiteral("d"));
        for (int i = 1; i < depth; ++i)
            at.SetLinked(at.LinkBelow(), QStringLiteral("d"));
        deepest = at;
    }
    const QString full = deepest.FullPath();
    EXPECT_EQ(full.size(), 2 * depth - 1);
    EXPECT_TRUE(full.startsWith(QStringLiteral("d/d/")));
    EXPECT_EQ(deepest.Dir().size(), 2 * depth - 3);
    // The last holder of the chain lets it go here.
    deepest.SetFullPath(QStringLiteral("x"));
    EXPECT_EQ(deepest.FullPath(), QStringLiteral("x"));
}

TEST(ItemDescr, DefaultsAndDotEntries)
{
    CItemDescr d;
    EXPECT_EQ(d.m_Index, -1);
    EXPECT_EQ(d.m_Attr, 0u);
    EXPECT_TRUE(d.m_Modified.isNull());

    CItemDescr up;
    up.Set2Dots(QString());
    EXPECT_EQ(up.m_Path.FullPath(), QStringLiteral(".."));
    EXPECT_TRUE(up.IsDots());
    up.Set2Dots(QStringLiteral("/a/b"));
    EXPECT_EQ(up.m_Path.FullPath(), QStringLiteral("/a/b/.."));
    EXPECT_TRUE(up.m_Path.Ext().isEmpty());

    CItemDescr dot;
    dot.Set1Dot(QStringLiteral("ignored"));
    EXPECT_EQ(dot.m_Path.FullPath(), QStringLiteral("."));
    EXPECT_TRUE(dot.IsDots());
}

TEST(ItemDescr, InArchivePathAndPathSlash)
{
    CItemDescr d;
    d.m_Path.SetFullPath(QStringLiteral("/src/f.txt"));
    EXPECT_EQ(d.GetInarcFullPath(), QStringLiteral("f.txt"));
    d.SetInArcParent(QStringLiteral("docs"));
    EXPECT_EQ(d.GetInarcFullPath(), QStringLiteral("docs/f.txt"));
    d.SetInArcParent(QStringLiteral("docs/"));
    EXPECT_EQ(d.GetInarcFullPath(), QStringLiteral("docs/f.txt"));
    EXPECT_EQ(d.GetPathSlash(), QStringLiteral("/src/"));

    CItemDescr top;
    top.m_Path.SetFullPath(QStringLiteral("/x"));
    EXPECT_EQ(top.GetPathSlash(), QStringLiteral("/"));
}

// The folder of an item to store and the times the properties window reads
// belong to each copy of a record: changing one copy leaves the others.
TEST(ItemDescr, CopiesKeepTheirOwnFolderAndTimes)
{
    CItemDescr a;
    EXPECT_TRUE(a.InArcParent().isNull());
    EXPECT_TRUE(a.Created().isNull());
    EXPECT_TRUE(a.LastRead().isNull());
    const QDateTime t1(QDate(2001, 2, 3), QTime(4, 5, 6));
    const QDateTime t2 = t1.addDays(9);
    a.SetInArcParent(QStringLiteral("docs"));
    a.SetCreated(t1);
    CItemDescr b = a;
    b.SetInArcParent(QStringLiteral("other"));
    b.SetLastRead(t2);
    CItemDescr c;
    c = b;
    c.SetCreated(t2);

    EXPECT_EQ(a.InArcParent(), QStringLiteral("docs"));
    EXPECT_EQ(a.Created(), t1);
    EXPECT_TRUE(a.LastRead().isNull());
    EXPECT_EQ(b.InArcParent(), QStringLiteral("other"));
    EXPECT_EQ(b.Created(), t1);
    EXPECT_EQ(b.LastRead(), t2);
    EXPECT_EQ(c.InArcParent(), QStringLiteral("other"));
    EXPECT_EQ(c.Created(), t2);
    a.SetInArcParent(QString());
    EXPECT_TRUE(a.InArcParent().isEmpty());
}

// An item may take its folder from the item collected before it; what it
// ends with is its own folder whatever the other holds, and changing either
// one afterwards leaves the other as it was.
TEST(ItemDescr, AFolderTakenFromASiblingStaysEachOnesOwn)
{
    const QDateTime t1(QDate(2001, 2, 3), QTime(4, 5, 6));
    struct Case
    {
        const char* siblingFolder; // null: the sibling has none set
        bool siblingHasTime;
        const char* folder;
    };
    const Case cases[] = {
        {"docs", false, "docs"},   // the same folder
        {"docs", false, "other"},  // another folder
        {"docs", false, ""},       // top of the archive below a folder
        {"docs", true, "docs"},    // the same folder beside a time
        {nullptr, false, "docs"},  // a sibling at the top
        {nullptr, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.siblingFolder ? c.siblingFolder : "(none)") + " -> " + c.folder);
        CItemDescr sibling;
        if (c.siblingFolder)
            sibling.SetInArcParent(QString::fromLatin1(c.siblingFolder));
        if (c.siblingHasTime)
            sibling.SetCreated(t1);
        CItemDescr item;
        item.SetInArcParent(QString::fromLatin1(c.folder), sibling);
        EXPECT_EQ(item.InArcParent(), QString::fromLatin1(c.folder));
        EXPECT_TRUE(item.Created().isNull());
        EXPECT_EQ(sibling.InArcParent(), QString::fromLatin1(c.siblingFolder));
        EXPECT_EQ(sibling.Created(), c.siblingHasTime ? t1 : QDateTime());

        // Changed afterwards, each one on its own.
        item.SetCreated(t1.addDays(1));
        item.SetLastRead(t1.addDays(2));
        EXPECT_EQ(sibling.Created(), c.siblingHasTime ? t1 : QDateTime());
        EXPECT_TRUE(sibling.LastRead().isNull());
        sibling.SetInArcParent(QStringLiteral("moved"));
        EXPECT_EQ(item.InArcParent(), QString::fromLatin1(c.folder));
        EXPECT_EQ(item.Created(), t1.addDays(1));
    }
}

TEST(ItemDescr, InitByFIFillsFromDisk)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString file = tmp.filePath(QStringLiteral("f.txt"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("hello");
    }
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0444), 0);

    CItemDescr d;
    d.m_Index = 7;
    d.m_Attr = 0x8; // kept: bits are only added
    ASSERT_EQ(d.InitByPath(file), 0);
    EXPECT_EQ(d.m_Path.FullPath(), QFileInfo(file).absoluteFilePath());
    EXPECT_EQ(d.m_Path.Ext().toString(), QStringLiteral("txt"));
    EXPECT_EQ(d.m_Size, 5);
    EXPECT_EQ(d.m_Index, 7);
    EXPECT_EQ(d.m_Attr, quint32(0x8 | ITEM_ATTR_READONLY));
    EXPECT_TRUE(S_ISREG(d.m_Mode));
    EXPECT_EQ(d.m_Mode & 0777, 0444);
    EXPECT_FALSE(d.m_Modified.isNull());

    // A link to a folder is a folder and a link, with the size the file-info
    // object reports.
    const QString sub = tmp.filePath(QStringLiteral("sub"));
    ASSERT_TRUE(QDir().mkdir(sub));
    const QString link = tmp.filePath(QStringLiteral("link"));
    ASSERT_EQ(::symlink(QFile::encodeName(sub).constData(), QFile::encodeName(link).constData()), 0);
    CItemDescr l;
    ASSERT_EQ(l.InitByPath(link), 0);
    EXPECT_TRUE(l.m_Attr & ITEM_ATTR_DIRECTORY);
    EXPECT_TRUE(l.m_Attr & ITEM_ATTR_SYMLINK);
    EXPECT_EQ(l.m_Size, QFileInfo(link).size());

    CItemDescr hidden;
    const QString dotFile = tmp.filePath(QStringLiteral(".h"));
    QFile(dotFile).open(QIODevice::WriteOnly);
    ASSERT_EQ(hidden.InitByPath(dotFile), 0);
    EXPECT_TRUE(hidden.m_Attr & ITEM_ATTR_HIDDEN);
    EXPECT_FALSE(hidden.m_Attr & ITEM_ATTR_DIRECTORY);
}

TEST(ItemDescr, InitByFIOfAMissingFileChangesNothing)
{
    QTemporaryDir tmp;
    CItemDescr d;
    d.m_Path.SetFullPath(QStringLiteral("/before"));
    d.m_Size = 3;
    EXPECT_EQ(d.InitByPath(tmp.filePath(QStringLiteral("missing"))), -1);
    EXPECT_EQ(d.m_Path.FullPath(), QStringLiteral("/before"));
    EXPECT_EQ(d.m_Size, 3);
    EXPECT_EQ(d.m_Attr, 0u);
}

} // namespace

namespace {

TEST(ItemDescr, MetaTypeIsRegisteredUnderItsName)
{
    RegisterItemDescrMetaType();
    RegisterItemDescrMetaType();
    EXPECT_EQ(QMetaType::type("CItemDescrPtr"), qMetaTypeId<CItemDescrPtr>());
}

} // namespace
