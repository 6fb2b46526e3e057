// In-archive file tree: implicit folders, folders listed after their
// contents, ZIP folder entries, duplicates, listings, sizes and encryption.
#include <gtest/gtest.h>

#include <QStringList>

#include "engine/AFS.h"

namespace {

// One archive entry: a path, optionally a folder, encrypted, with a size.
struct Entry {
    const char* path;
    bool dir;
    bool encrypted;
    qint64 size;
};

CTreeItemList MakeList(std::initializer_list<Entry> entries)
{
    CTreeItemList list;
    for (const Entry& e : entries) {
        CTreeItemPtr n(new CTreeItem);
        CItemDescr& d = *n->m_Item;
        d.m_Index = list.size();
        d.m_Path.SetFullPath(QString::fromUtf8(e.path));
        d.m_Attr = ITEM_ATTR_ARCHIVED | (e.dir ? ITEM_ATTR_DIRECTORY : 0) | (e.encrypted ? ITEM_ATTR_ENCRYPTED : 0);
        d.m_Size = e.size;
        list.append(n);
    }
    return list;
}

CTreeItemPtr Child(const CTreeItemPtr& node, const char* name)
{
    return node ? node->m_Children.value(QString::fromUtf8(name)) : CTreeItemPtr();
}

QStringList Names(const QList<CItemDescrPtr>& list)
{
    QStringList out;
    for (const CItemDescrPtr& d : list)
        out << d->m_Path.m_Name;
    return out;
}

TEST(AFS, ImplicitFoldersAreAppendedInOrder)
{
    CTreeItemList list = MakeList({{"z.txt", false, false, 1}, {"a/b/c.txt", false, false, 5}});
    CAFS afs;
    EXPECT_EQ(afs.GenerateAFS(list), 0);
    ASSERT_EQ(list.size(), 4);

    const CItemDescr& a = *list[2]->m_Item;
    const CItemDescr& ab = *list[3]->m_Item;
    EXPECT_EQ(a.m_Path.FullPath(), QStringLiteral("a"));
    EXPECT_EQ(ab.m_Path.FullPath(), QStringLiteral("a/b"));
    EXPECT_EQ(ab.m_Path.Dir(), QStringLiteral("a"));
    EXPECT_EQ(a.m_Index, 2);
    EXPECT_EQ(ab.m_Index, 3);
    EXPECT_EQ(a.m_Attr, 0x300010u);
    EXPECT_EQ(ab.m_Attr, 0x300010u);
    EXPECT_TRUE(ab.m_Modified.isNull());
    EXPECT_EQ(ab.m_Size, 0);

    EXPECT_EQ(Child(Child(Child(afs.m_Root, "a"), "b"), "c.txt"), list[1]);
    EXPECT_EQ(list[1]->GetParent(), list[3]);
    EXPECT_EQ(afs.m_Current, afs.m_Root);
    EXPECT_EQ(afs.m_Root->m_Item->m_Attr, ITEM_ATTR_DIRECTORY);
    EXPECT_EQ(afs.GetChildrenSize(afs.m_Root), 6);
    EXPECT_EQ(afs.GetChildrenSize(list[2]), 5);
}

TEST(AFS, AFolderListedAfterItsContentsHoldsThem)
{
    CTreeItemList list = MakeList({{"a/x", false, false, 0}, {"a", true, false, 0}});
    CAFS afs;
    afs.GenerateAFS(list);
    EXPECT_EQ(list.size(), 2); // no implicit folder
    EXPECT_EQ(Child(afs.m_Root, "a"), list[1]);
    EXPECT_EQ(Child(list[1], "x"), list[0]);
}

TEST(AFS, ZipFolderEntryInEitherOrder)
{
    {
        SCOPED_TRACE("folder entry first");
        CTreeItemList list = MakeList({{"dir/", true, false, 0}, {"dir/x", false, false, 0}});
        CAFS afs;
        afs.GenerateAFS(list);
        EXPECT_EQ(list.size(), 2);
        EXPECT_EQ(Child(afs.m_Root, "dir"), list[0]);
        EXPECT_EQ(Child(list[0], "x"), list[1]);
    }
    {
        SCOPED_TRACE("contents first");
        CTreeItemList list = MakeList({{"dir/x", false, false, 0}, {"dir/", true, false, 0}});
        CAFS afs;
        afs.GenerateAFS(list);
        ASSERT_EQ(list.size(), 3);
        const CTreeItemPtr implicitDir = Child(afs.m_Root, "dir");
        EXPECT_EQ(implicitDir, list[2]);
        EXPECT_EQ(Child(implicitDir, "x"), list[0]);
        EXPECT_FALSE(list[1]->GetParent()); // the entry itself stays out of the tree
        EXPECT_EQ(afs.m_Root->GetChildrenCnt(), 2);
    }
}

TEST(AFS, DuplicatesFileParentsAndRootedPaths)
{
    CTreeItemList list = MakeList({{"d/f", false, false, 1},
                                   {"d/f", false, false, 2},
                                   {"a", false, false, 0},
                                   {"a/b", false, false, 0},
                                   {"/abs", false, false, 0}});
    CAFS afs;
    afs.GenerateAFS(list);
    const CTreeItemPtr d = Child(afs.m_Root, "d");
    EXPECT_EQ(Child(d, "f"), list[0]);
    EXPECT_FALSE(list[1]->GetParent()); // the second copy is only in the list
    EXPECT_EQ(Child(list[2], "b"), list[3]); // a file can hold children
    EXPECT_EQ(Child(Child(afs.m_Root, ""), "abs"), list[4]);
}

// An entry whose name an earlier one took in its folder stays out of the
// tree but is kept aside under the one holding the name, so that a listing
// names it; a folder entry that meets a folder is that folder.
TEST(AFS, EntriesOfATakenNameAreKeptAsideUnderTheHolder)
{
    CTreeItemList list = MakeList({{"c/", true, false, 0},
                                   {"c", false, false, 15},
                                   {"d", false, false, 1},
                                   {"d/", true, false, 0},
                                   {"f", false, false, 1},
                                   {"f", false, false, 2},
                                   {"f", false, false, 3},
                                   {"g/x", false, false, 1},
                                   {"g/", true, false, 0},
                                   {"ok", false, false, 1}});
    CAFS afs;
    afs.GenerateAFS(list);
    const struct
    {
        const char* holder;
        CTreeItemList shadowed;
    } cases[] = {
        {"c", {list[1]}},
        {"d", {list[3]}},
        {"f", {list[5], list[6]}},
        {"g", {}},
        {"ok", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.holder);
        const CTreeItemPtr holder = Child(afs.m_Root, c.holder);
        ASSERT_TRUE(holder);
        EXPECT_EQ(afs.ShadowedBy(holder), c.shadowed);
        for (const CTreeItemPtr& aside : c.shadowed)
            EXPECT_FALSE(aside->GetParent());
    }
    EXPECT_EQ(Child(afs.m_Root, "c"), list[0]);

    // A new build forgets the old one's entries.
    CTreeItemList plain = MakeList({{"c", false, false, 1}});
    afs.GenerateAFS(plain);
    EXPECT_TRUE(afs.ShadowedBy(list[0]).isEmpty());
    EXPECT_TRUE(afs.ShadowedBy(Child(afs.m_Root, "c")).isEmpty());
}

TEST(AFS, DamagedNamesNeverLinkAFolderUnderItself)
{
    // "a/" as a folder, then a path whose folder has an empty piece after "a".
    CTreeItemList list = MakeList({{"a/", true, false, 0}, {"a//b/c", false, false, 0}});
    CAFS afs;
    afs.GenerateAFS(list);
    CTreeItemList all;
    afs.m_Root->GetSubItemsList(all); // would never end with a cycle
    for (const CTreeItemPtr& n : all) {
        for (CTreeItemPtr p = n->GetParent(); p; p = p->GetParent())
            ASSERT_NE(p, n);
    }
    EXPECT_EQ(all.count(list[1]), 1);
}

TEST(AFS, RebuildingDropsTheOldLinks)
{
    CTreeItemList list = MakeList({{"d", true, false, 0}, {"d/f", false, false, 0}});
    CAFS afs;
    afs.GenerateAFS(list);
    afs.GenerateAFS(list);
    EXPECT_EQ(afs.m_Root->GetChildrenCnt(), 2);
    EXPECT_EQ(list[1]->GetParent(), list[0]);
    EXPECT_EQ(list[0]->GetParent(), afs.m_Root);
}

TEST(AFS, ListingsAndCurrentFolder)
{
    CTreeItemList list = MakeList({{"docs", true, false, 0}, {"docs/b.txt", false, false, 3}, {"docs/a.txt", false, false, 4}, {"top", false, false, 1}});
    CAFS afs;
    afs.GenerateAFS(list);

    QList<CItemDescrPtr> rootList;
    afs.GetDescrList(rootList);
    EXPECT_EQ(Names(rootList), (QStringList{".", "docs", "top"}));
    EXPECT_EQ(rootList[0]->m_Path.FullPath(), QStringLiteral("."));
    EXPECT_EQ(rootList[0]->m_Index, -1);
    EXPECT_EQ(rootList[0]->m_Attr, ITEM_ATTR_DIRECTORY);
    EXPECT_EQ(rootList[1], list[0]->m_Item); // the tree's own record
    EXPECT_EQ(afs.GetCurrDir(), QString());

    list[0]->m_Item->m_Attr |= ITEM_ATTR_SIZE_COMPUTED;
    list[0]->m_Item->m_Size = 7;
    afs.SetCurrent(list[0]);
    EXPECT_EQ(afs.GetCurrDir(), QStringLiteral("docs"));
    QList<CItemDescrPtr> docsList;
    afs.GetDescrList(docsList);
    EXPECT_EQ(Names(docsList), (QStringList{"..", "a.txt", "b.txt"}));
    EXPECT_EQ(docsList[0]->m_Index, -1);
    EXPECT_EQ(docsList[0]->m_Attr, ITEM_ATTR_DIRECTORY | ITEM_ATTR_ARCHIVED);
    EXPECT_EQ(docsList[0]->m_Size, 7);

    // One level further down, ".." carries the parent's index.
    CTreeItemList deep = MakeList({{"x", true, false, 0}, {"x/y", true, false, 0}});
    CAFS afs2;
    afs2.GenerateAFS(deep);
    afs2.SetCurrent(deep[1]);
    QList<CItemDescrPtr> yList;
    afs2.GetDescrList(yList);
    EXPECT_EQ(yList[0]->m_Index, 0);
    EXPECT_EQ(yList[0]->m_Path.FullPath(), QStringLiteral("x/.."));

    afs.ResetCurrentItem();
    EXPECT_EQ(afs.m_Current, afs.m_Root);
}

TEST(AFS, MixedEncryptionMarksTheFolderPartly)
{
    const Entry orders[2][3] = {
        {{"f", true, false, 0}, {"f/a_plain", false, false, 0}, {"f/b_secret", false, true, 0}},
        {{"f", true, false, 0}, {"f/a_secret", false, true, 0}, {"f/b_plain", false, false, 0}},
    };
    for (const auto& order : orders) {
        SCOPED_TRACE(order[1].path);
        CTreeItemList list = MakeList({order[0], order[1], order[2]});
        CAFS afs;
        afs.GenerateAFS(list);
        bool hasPlain = false;
        EXPECT_EQ(afs.FinalizeAFS(&hasPlain, true), 0);
        EXPECT_EQ(list[0]->m_Item->m_Attr & (ITEM_ATTR_ENCRYPTED | ITEM_ATTR_PARTLY_ENCRYPTED),
                  ITEM_ATTR_ENCRYPTED | ITEM_ATTR_PARTLY_ENCRYPTED);
        EXPECT_TRUE(hasPlain);
    }
}

TEST(AFS, EncryptionOfWholeFoldersAndEmptyFolders)
{
    {
        SCOPED_TRACE("all encrypted");
        CTreeItemList list = MakeList({{"f", true, false, 0}, {"f/a", false, true, 0}, {"f/b", false, true, 0}});
        CAFS afs;
        afs.GenerateAFS(list);
        bool hasPlain = true;
        afs.FinalizeAFS(&hasPlain, false);
        EXPECT_TRUE(IsFullyEncrypted(list[0]->m_Item->m_Attr));
        EXPECT_TRUE(IsFullyEncrypted(afs.m_Root->m_Item->m_Attr));
        EXPECT_FALSE(hasPlain);
    }
    for (bool emptyEncrypted : {true, false}) {
        SCOPED_TRACE(emptyEncrypted);
        CTreeItemList list = MakeList({{"empty", true, false, 0}});
        CAFS afs;
        afs.GenerateAFS(list);
        bool hasPlain = !emptyEncrypted;
        afs.FinalizeAFS(&hasPlain, emptyEncrypted);
        EXPECT_EQ(IsFullyEncrypted(list[0]->m_Item->m_Attr), emptyEncrypted);
        EXPECT_EQ(IsFullyEncrypted(afs.m_Root->m_Item->m_Attr), emptyEncrypted);
        EXPECT_EQ(hasPlain, !emptyEncrypted);
    }
    CAFS afs;
    EXPECT_EQ(afs.FinalizeAFS(nullptr, false), 0);
    afs.m_Root.reset();
    EXPECT_EQ(afs.FinalizeAFS(nullptr, false), -1);
}

// Doubled slashes name the same folders as single ones: "a//b" is the file b
// in a, listed and walked as "a/b", and a folder entry "c//d/" is the folder
// that "c///d/e" lies in.
TEST(AFS, DoubledSlashesNameTheSameFolders)
{
    CTreeItemList list = MakeList({{"a//b", false, false, 1}, {"c//d/", true, false, 0}, {"c///d/e", false, false, 2},
                                   {"x/y", false, false, 3}});
    CAFS afs;
    afs.GenerateAFS(list);
    EXPECT_EQ(Child(afs.m_Root, "a")->m_Children.value("b"), list[0]);
    EXPECT_EQ(list[0]->m_Item->m_Path.FullPath(), QStringLiteral("a/b"));
    EXPECT_EQ(list[0]->m_Item->m_Path.Dir(), QStringLiteral("a"));
    const CTreeItemPtr d = Child(Child(afs.m_Root, "c"), "d");
    EXPECT_EQ(d, list[1]);
    EXPECT_EQ(Child(d, "e"), list[2]);
    EXPECT_EQ(list[2]->m_Item->m_Path.FullPath(), QStringLiteral("c/d/e"));
    CTreeItemList all;
    afs.m_Root->GetSubItemsList(all);
    QStringList paths;
    for (const CTreeItemPtr& n : all) {
        EXPECT_FALSE(n->m_Item->m_Path.m_Name.isEmpty());
        paths << n->m_Item->m_Path.FullPath();
    }
    EXPECT_EQ(paths, (QStringList{"a", "a/b", "c", "c/d/", "c/d/e", "x", "x/y"}));
}

// A path longer than any the system can write makes no folders: the entry
// stays one item at the top under its whole path, so that a listing names
// it and an extraction refuses it. Building the tree used to copy the path
// into each of its folders (a pax header of 200 KB holds 100,000 of them)
// and to recurse once per folder when marking encryption. A path short of
// the limit is a tree as any other.
TEST(AFS, APathTooLongToWriteStaysOneEntryAtTheTop)
{
    const QString deep = QString("d/").repeated(3000) + "f";
    const QString fits = QString("e/").repeated(1000) + "g";
    CTreeItemList list = MakeList({{"plain.txt", false, true, 1}});
    for (const QString& path : {deep, fits}) {
        CTreeItemPtr n(new CTreeItem);
        n->m_Item->m_Index = list.size();
        n->m_Item->m_Path.SetFullPath(path);
        n->m_Item->m_Attr = ITEM_ATTR_ARCHIVED | ITEM_ATTR_ENCRYPTED;
        list.append(n);
    }
    CAFS afs;
    ASSERT_EQ(afs.GenerateAFS(list), 0);
    ASSERT_EQ(afs.FinalizeAFS(nullptr, false), 0);
    EXPECT_EQ(list.size(), 3 + 1000); // the fitting path's folders only
    const CTreeItemPtr top = afs.m_Root->m_Children.value(deep);
    ASSERT_EQ(top, list[1]);
    EXPECT_EQ(top->m_Item->m_Path.FullPath(), deep);
    EXPECT_TRUE(top->m_Item->m_Path.Dir().isEmpty());
    EXPECT_TRUE(top->m_Children.isEmpty());
    CTreeItemPtr e = afs.m_Root;
    for (int i = 0; i < 1000; ++i)
        e = Child(e, "e");
    ASSERT_TRUE(e);
    EXPECT_EQ(Child(e, "g"), list[2]);
    EXPECT_TRUE(IsFullyEncrypted(Child(afs.m_Root, "e")->m_Item->m_Attr));
    EXPECT_EQ(afs.GetChildrenSize(afs.m_Root), 1);
}

} // namespace

TEST(AFS, ItemsShareTheirFolderAndExtensionTextsWithoutChangingThem)
{
    CTreeItemList items = MakeList({{"d", true, false, 0},
                                    {"d/a.txt", false, false, 1},
                                    {"d/b.txt", false, false, 2},
                                    {"d/e/c.TXT", false, false, 3},
                                    {"top.txt", false, false, 4}});
    CAFS afs;
    ASSERT_EQ(0, afs.GenerateAFS(items));

    const CTreeItemPtr d = Child(afs.m_Root, "d");
    const CTreeItemPtr a = Child(d, "a.txt");
    const CTreeItemPtr b = Child(d, "b.txt");
    const CTreeItemPtr e = Child(d, "e");
    const CTreeItemPtr c = Child(e, "c.TXT");
    ASSERT_TRUE(a && b && c && e);
    EXPECT_EQ("d", a->m_Item->m_Path.Dir());
    EXPECT_EQ("d/a.txt", a->m_Item->m_Path.FullPath());
    EXPECT_EQ("d/e", c->m_Item->m_Path.Dir());
    EXPECT_EQ("TXT", c->m_Item->m_Path.Ext().toString());
    EXPECT_EQ("txt", b->m_Item->m_Path.Ext().toString());
    // One copy of the folder's own path.
    EXPECT_EQ(d->m_Item->m_Path.FullPath().constData(), a->m_Item->m_Path.Dir().constData());
    EXPECT_EQ(a->m_Item->m_Path.Dir().constData(), b->m_Item->m_Path.Dir().constData());
    // A folder the archive does not list keeps no text of its own.
    EXPECT_EQ(e->m_Item->m_Path.FullPath(), c->m_Item->m_Path.Dir());
    // The tree is the same as ever: parents, the implicit folder, lookups.
    EXPECT_EQ(d, a->GetParent());
    EXPECT_EQ(e, c->GetParent());
    EXPECT_TRUE(e->m_Item->m_Attr & ITEM_ATTR_IMPLICIT_DIR);
    EXPECT_EQ(5, e->m_Item->m_Index);
    EXPECT_EQ(6, items.size());
}

TEST(AFS, FoldersOfADeepChainKeepEachNameOnceAndNameTheirWholePath)
{
    // Two files at the bottom of a chain just below the path limit, one
    // beside the chain's listed middle folder, one in a branch of it.
    const int levels = 2000;
    const QString chain = QStringLiteral("x/") + QString("d/").repeated(levels);
    const QString middle = QStringLiteral("x/") + QString("d/").repeated(levels / 2);
    CTreeItemList list;
    const QString paths[] = {chain + "f1", chain + "f2", middle + "m", middle + "b/g"};
    for (const QString& path : paths) {
        CTreeItemPtr n(new CTreeItem);
        n->m_Item->m_Index = list.size();
        n->m_Item->m_Path.SetFullPath(path);
        n->m_Item->m_Attr = ITEM_ATTR_ARCHIVED;
        list.append(n);
    }
    {
        CTreeItemPtr n(new CTreeItem);
        n->m_Item->m_Index = list.size();
        n->m_Item->m_Path.SetFullPath(middle.left(middle.size() - 1));
        n->m_Item->m_Attr = ITEM_ATTR_ARCHIVED | ITEM_ATTR_DIRECTORY;
        list.append(n);
    }
    CAFS afs;
    ASSERT_EQ(afs.GenerateAFS(list), 0);
    ASSERT_EQ(afs.FinalizeAFS(nullptr, false), 0);
    // Every folder once: x, 2,000 "d" less the listed one, and b.
    EXPECT_EQ(list.size(), 5 + 1 + (levels - 1) + 1);

    // Down the chain, every folder names its whole path and is kept as links
    // (a listed folder keeps the text the archive gave).
    CTreeItemPtr at = Child(afs.m_Root, "x");
    ASSERT_TRUE(at);
    QString expected = QStringLiteral("x");
    for (int i = 1; i <= levels; ++i) {
        const CTreeItemPtr below = Child(at, "d");
        ASSERT_TRUE(below) << i;
        const CPathStruct& path = below->m_Item->m_Path;
        EXPECT_EQ(path.Dir(), expected) << i;
        expected += QStringLiteral("/d");
        EXPECT_EQ(path.FullPath(), expected) << i;
        EXPECT_EQ(below == list[4], i == levels / 2) << i;
        EXPECT_EQ(path.IsLinked(), below != list[4]) << i;
        EXPECT_EQ(below->GetParent(), at);
        at = below;
    }
    EXPECT_EQ(Child(at, "f1"), list[0]);
    EXPECT_EQ(Child(at, "f2"), list[1]);
    EXPECT_EQ(list[0]->m_Item->m_Path.FullPath(), paths[0]);
    EXPECT_EQ(Child(list[4], "m"), list[2]);
    const CTreeItemPtr branch = Child(list[4], "b");
    ASSERT_TRUE(branch);
    EXPECT_EQ(branch->m_Item->m_Path.FullPath(), middle + "b");
    EXPECT_EQ(Child(branch, "g"), list[3]);
    // Both files share their folder's one text.
    EXPECT_EQ(list[0]->m_Item->m_Path.Dir().constData(), list[1]->m_Item->m_Path.Dir().constData());

    // The current folder's listing names ".." by the folder above.
    afs.m_Current = at;
    QList<CItemDescrPtr> rows;
    afs.GetDescrList(rows);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0]->m_Path.FullPath(), chain.left(chain.size() - 3) + "/..");
    EXPECT_EQ(afs.GetCurrDir(), chain.left(chain.size() - 1));
}
