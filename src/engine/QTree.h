#pragma once
// CQTreeItem / CQTree: the item tree (in-archive tree, a writer's items to
// store, the Zq catalog). Used as CQTreeItem<CItemDescr> and CQTree<CItemDescr>.
//
// Contract: no locks; a tree is built on one thread and afterwards read by the
// thread of its owner. A node owns its children and its item; it holds its
// parent weakly, so a tree that nobody holds any more is freed. A node's
// parent stays reachable while the tree (its root) or a list holding the
// parent is alive. Children are kept in a QMap keyed by item name, so every
// walk visits them in case-sensitive QString order. Nothing here throws.
#include <QList>
#include <QMap>
#include <QSharedPointer>
#include <QString>
#include <QWeakPointer>

#include "engine/ItemDescr.h"

template <class T>
class CQTreeItem
{
public:
    typedef QSharedPointer<CQTreeItem<T> > Ptr;
    typedef QMap<QString, Ptr> ChildMap;

    // A node with a new, empty item, no parent and no children. The item
    // and its reference count share one allocation: archives list many of
    // them.
    CQTreeItem()
        : m_Item(QSharedPointer<T>::create())
    {
    }

    // A node for an existing item (a null item is replaced by an empty one).
    explicit CQTreeItem(const QSharedPointer<T>& item)
        : m_Item(item ? item : QSharedPointer<T>::create())
    {
    }

    QSharedPointer<T> m_Item;
    QWeakPointer<CQTreeItem<T> > m_Parent;
    ChildMap m_Children;

    const QSharedPointer<T>& GetItem() const { return m_Item; }
    Ptr GetParent() const { return m_Parent.toStrongRef(); }
    bool HasParent() const { return !m_Parent.isNull(); }
    const ChildMap& GetChildren() const { return m_Children; }

    // Links `node` under `parent`: its parent becomes `parent` and it is stored
    // among the parent's children under its item's name (replacing a child of
    // that name).
    static void Link(const Ptr& node, const Ptr& parent)
    {
        node->m_Parent = parent;
        parent->m_Children.insert(node->m_Item->m_Path.m_Name, node);
    }

    // Appends every node below this one, depth first in pre-order, children in
    // key order. The node itself is not appended. Returns 0.
    int GetSubItemsList(QList<Ptr>& list) const
    {
        for (typename ChildMap::const_iterator it = m_Children.constBegin(); it != m_Children.constEnd(); ++it) {
            list.append(it.value());
            it.value()->GetSubItemsList(list);
        }
        return 0;
    }

    // Number of nodes below this one, through every level.
    int GetChildrenCnt() const
    {
        int count = 0;
        for (typename ChildMap::const_iterator it = m_Children.constBegin(); it != m_Children.constEnd(); ++it)
            count += 1 + it.value()->GetChildrenCnt();
        return count;
    }
};

template <class T>
class CQTree
{
public:
    typedef typename CQTreeItem<T>::Ptr NodePtr;

    CQTree()
        : m_Root(new CQTreeItem<T>)
        , m_Current(m_Root)
    {
    }

    virtual ~CQTree()
    {
        m_Current.reset();
        m_Root.reset();
    }

    NodePtr m_Root;
    NodePtr m_Current;

    const NodePtr& GetRoot() const { return m_Root; }
    const NodePtr& GetCurrent() const { return m_Current; }
    void SetCurrent(const NodePtr& node) { m_Current = node; }
};

typedef CQTreeItem<CItemDescr> CTreeItem;
typedef QSharedPointer<CQTreeItem<CItemDescr> > CTreeItemPtr;
typedef QList<CTreeItemPtr> CTreeItemList;
