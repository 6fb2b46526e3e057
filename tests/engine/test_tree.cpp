// Item tree: order of the walks, counts, and that a dropped tree is freed.
#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>

#include "engine/QTree.h"

namespace {

CTreeItemPtr Node(const QString& path)
{
    CTreeItemPtr n(new CTreeItem);
    n->m_Item->m_Path.SetFullPath(path);
    return n;
}

QStringList Paths(const CTreeItemList& list)
{
    QStringList out;
    for (const CTreeItemPtr& n : list)
        out << n->m_Item->m_Path.FullPath();
    return out;
}

TEST(QTree, SubItemsComeInPreOrderByKey)
{
    CTreeItemPtr top = Node(QStringLiteral("top"));
    CTreeItemPtr b = Node(QStringLiteral("b"));
    CTreeItemPtr bc = Node(QStringLiteral("b/c"));
    CTreeItemPtr a = Node(QStringLiteral("a"));
    CTreeItem::Link(b, top);
    CTreeItem::Link(bc, b);
    CTreeItem::Link(a, top);

    CTreeItemList list;
    EXPECT_EQ(top->GetSubItemsList(list), 0);
    EXPECT_EQ(Paths(list), (QStringList{"a", "b", "b/c"}));
    EXPECT_EQ(top->GetChildrenCnt(), 3);
    EXPECT_EQ(b->GetChildrenCnt(), 1);

    CTreeItemList leaf;
    a->GetSubItemsList(leaf);
    EXPECT_TRUE(leaf.isEmpty());
    EXPECT_EQ(a->GetChildrenCnt(), 0);
    EXPECT_EQ(bc->GetParent(), b);
    EXPECT_FALSE(top->GetParent());
}

TEST(QTree, ChildrenAreVisitedInCaseSensitiveCodeUnitOrder)
{
    CTreeItemPtr top = Node(QStringLiteral("top"));
    for (const char* name : {"alpha", "_x", "Zeta", "ab", "a", "B"})
        CTreeItem::Link(Node(QString::fromLatin1(name)), top);
    CTreeItemList list;
    top->GetSubItemsList(list);
    EXPECT_EQ(Paths(list), (QStringList{"B", "Zeta", "_x", "a", "ab", "alpha"}));
}

// A node is the only holder of its item here: the item goes when the node
// goes.
TEST(QTree, ADroppedTreeIsFreed)
{
    QWeakPointer<CItemDescr> weakRoot;
    QWeakPointer<CItemDescr> weakDir;
    QWeakPointer<CItemDescr> weakLeaf;
    {
        CQTree<CItemDescr> tree;
        CTreeItemPtr dir = Node(QStringLiteral("d"));
        CTreeItemPtr leaf = Node(QStringLiteral("d/f"));
        CTreeItem::Link(dir, tree.m_Root);
        CTreeItem::Link(leaf, dir);
        tree.m_Current = dir;
        weakRoot = tree.m_Root->m_Item;
        weakDir = dir->m_Item;
        weakLeaf = leaf->m_Item;
        EXPECT_EQ(leaf->GetParent()->GetParent(), tree.m_Root);
    }
    EXPECT_TRUE(weakRoot.isNull());
    EXPECT_TRUE(weakDir.isNull());
    EXPECT_TRUE(weakLeaf.isNull());
}

TEST(QTree, ANodeOutlivingItsParentHasNoParent)
{
    CTreeItemPtr child = Node(QStringLiteral("p/c"));
    {
        CTreeItemPtr parent = Node(QStringLiteral("p"));
        CTreeItem::Link(child, parent);
        EXPECT_EQ(child->GetParent(), parent);
    }
    // The parent held the child, not the other way round.
    EXPECT_FALSE(child->GetParent());
}

// A node linked under a second parent keeps it when the first one goes, and
// the nodes that stay of a dropped folder lose their parent whichever way
// they were linked.
TEST(QTree, AParentThatGoesUnlinksOnlyItsOwnChildren)
{
    CTreeItemPtr moved = Node(QStringLiteral("m"));
    CTreeItemPtr kept = Node(QStringLiteral("k"));
    CTreeItemPtr second = Node(QStringLiteral("second"));
    {
        CTreeItemPtr first = Node(QStringLiteral("first"));
        CTreeItem::Link(moved, first);
        CTreeItem::Link(kept, first);
        CTreeItem::Link(moved, second);
        EXPECT_EQ(moved->GetParent(), second);
        EXPECT_EQ(kept->GetParent(), first);
    }
    EXPECT_EQ(moved->GetParent(), second);
    EXPECT_FALSE(kept->HasParent());
    EXPECT_FALSE(kept->GetParent());
    second.reset();
    EXPECT_FALSE(moved->GetParent());
}

// Children linked in any order: every one is found at every step (before
// and after the unsorted ones are merged), a second child of a name takes
// the first one's place, and walks (also of a copy taken before the merge)
// come in name order.
TEST(QTree, ChildrenLinkedInAnyOrderAreFoundAndWalkedInNameOrder)
{
    const int count = 3000;
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("f%1").arg(i, 5, 10, QLatin1Char('0'));
    QStringList sorted = names;
    // A fixed scramble: runs in order, reversed runs and jumps.
    QStringList order;
    for (int i = 0; i < count; ++i)
        order << names.at(int((qint64(i) * 1237 + 11) % count));
    std::sort(sorted.begin(), sorted.end());

    CTreeItemPtr top = Node(QStringLiteral("top"));
    const CTreeItem::ChildMap& children = top->GetChildren();
    CTreeItem::ChildMap copy;
    for (int i = 0; i < count; ++i) {
        CTreeItem::Link(Node(order.at(i)), top);
        ASSERT_EQ(children.size(), i + 1);
        // Spot checks of earlier and of the latest names.
        ASSERT_TRUE(children.contains(order.at(i)));
        ASSERT_TRUE(children.value(order.at(i / 2)));
        ASSERT_FALSE(children.contains(order.at(i) + QLatin1Char('x')));
        if (i == count / 3)
            copy = children;
    }
    for (const QString& name : names)
        ASSERT_EQ(children.value(name)->m_Item->m_Path.m_Name, name);

    const CTreeItemPtr replacement = Node(names.at(7));
    CTreeItem::Link(replacement, top);
    EXPECT_EQ(children.size(), count);
    EXPECT_EQ(children.value(names.at(7)), replacement);

    QStringList walked;
    for (auto it = children.constBegin(); it != children.constEnd(); ++it) {
        EXPECT_EQ(it.key(), it.value()->m_Item->m_Path.m_Name);
        walked << it.key();
    }
    EXPECT_EQ(walked, sorted);
    EXPECT_EQ(children.first()->m_Item->m_Path.m_Name, sorted.first());

    QStringList early = order.mid(0, count / 3 + 1);
    std::sort(early.begin(), early.end());
    QStringList copied;
    for (const CTreeItemPtr& child : copy)
        copied << child->m_Item->m_Path.m_Name;
    EXPECT_EQ(copied, early);

    top->Finish();
    CTreeItemList list;
    top->GetSubItemsList(list);
    EXPECT_EQ(Paths(list), sorted);
    top->m_Children.clear();
    EXPECT_TRUE(children.isEmpty());
    EXPECT_FALSE(children.value(names.first()));
}

// A second node of a name already held is refused wherever the first one is
// kept (among the unsorted children just linked, or already merged into
// order), and stays without a parent; the first one stays.
TEST(QTree, LinkNewKeepsTheFirstChildOfAName)
{
    const int count = 500;
    CTreeItemPtr top = Node(QStringLiteral("top"));
    const CTreeItem::ChildMap& children = top->GetChildren();
    QList<CTreeItemPtr> firsts;
    for (int i = 0; i < count; ++i) {
        // Descending names: every one lands among the unsorted children.
        const QString name = QStringLiteral("n%1").arg(count - i, 4, 10, QLatin1Char('0'));
        const CTreeItemPtr first = Node(name);
        ASSERT_TRUE(CTreeItem::LinkNew(first, top));
        EXPECT_EQ(first->GetParent(), top);
        firsts << first;
        const CTreeItemPtr twin = Node(name);
        ASSERT_FALSE(CTreeItem::LinkNew(twin, top)) << i;
        EXPECT_FALSE(twin->HasParent());
        // A name held long ago, merged into order by now.
        const CTreeItemPtr old = Node(firsts.at(i / 3)->m_Item->m_Path.m_Name);
        ASSERT_FALSE(CTreeItem::LinkNew(old, top)) << i;
        ASSERT_EQ(children.size(), i + 1);
    }
    for (const CTreeItemPtr& first : qAsConst(firsts))
        EXPECT_EQ(children.value(first->m_Item->m_Path.m_Name), first);
    QStringList walked;
    for (const CTreeItemPtr& child : children)
        walked << child->m_Item->m_Path.m_Name;
    EXPECT_TRUE(std::is_sorted(walked.begin(), walked.end()));
    EXPECT_EQ(walked.size(), count);
}

// A chain as deep as an archive's names can make it (a 200 KB header holds
// 100,000 "d/" components): walking, counting and freeing it take a constant
// depth of calls. Each used to recurse once per level and overflowed the
// stack long before this depth.
TEST(QTree, AVeryDeepChainIsWalkedCountedAndFreedWithoutRecursion)
{
    const int depth = 200000;
    QWeakPointer<CItemDescr> weakDeepest;
    {
        CQTree<CItemDescr> tree;
        CTreeItemPtr cursor = tree.m_Root;
        for (int i = 0; i < depth; ++i) {
            CTreeItemPtr next(new CTreeItem);
            next->m_Item->m_Path.m_Name = QStringLiteral("d");
            CTreeItem::Link(next, cursor);
            cursor = next;
        }
        weakDeepest = cursor->m_Item;
        cursor.reset();
        tree.m_Root->Finish();
        EXPECT_EQ(tree.m_Root->GetChildrenCnt(), depth);
        CTreeItemList all;
        tree.m_Root->GetSubItemsList(all);
        ASSERT_EQ(all.size(), depth);
        EXPECT_EQ(all.last()->m_Item, weakDeepest.toStrongRef());
        EXPECT_EQ(all.first()->GetParent(), tree.m_Root);
        // A walk may end early.
        int visited = 0;
        EXPECT_FALSE(tree.m_Root->ForEachBelow([&visited](const CTreeItemPtr&) { return ++visited < 10; }));
        EXPECT_EQ(visited, 10);
        all.clear();
        // A copy of a node's children is freed with the same care.
        CTreeItem::ChildMap copy = tree.m_Root->m_Children;
        copy = CTreeItem::ChildMap();
    }
    EXPECT_TRUE(weakDeepest.isNull());
}

} // namespace
