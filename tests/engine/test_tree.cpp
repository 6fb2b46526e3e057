// Item tree: order of the walks, counts, and that a dropped tree is freed.
#include <gtest/gtest.h>

#include <QStringList>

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
        out << n->m_Item->m_Path.m_FullPath;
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

TEST(QTree, ADroppedTreeIsFreed)
{
    QWeakPointer<CTreeItem> weakRoot;
    QWeakPointer<CTreeItem> weakLeaf;
    QWeakPointer<CItemDescr> weakItem;
    {
        CQTree<CItemDescr> tree;
        CTreeItemPtr dir = Node(QStringLiteral("d"));
        CTreeItemPtr leaf = Node(QStringLiteral("d/f"));
        CTreeItem::Link(dir, tree.m_Root);
        CTreeItem::Link(leaf, dir);
        tree.m_Current = dir;
        weakRoot = tree.m_Root;
        weakLeaf = leaf;
        weakItem = leaf->m_Item;
        EXPECT_EQ(leaf->GetParent()->GetParent(), tree.m_Root);
    }
    EXPECT_TRUE(weakRoot.isNull());
    EXPECT_TRUE(weakLeaf.isNull());
    EXPECT_TRUE(weakItem.isNull());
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

} // namespace
