#pragma once
// CQTreeItem / CQTree: the item tree (in-archive tree, a writer's items to
// store, the Zq catalog). Used as CQTreeItem<CItemDescr> and CQTree<CItemDescr>.
//
// Contract: no locks; a tree is built on one thread and afterwards read by the
// thread of its owner, and dropped by that thread too. A node owns its
// children and its item; it does not own its parent, so a tree that nobody
// holds any more is freed. A node's parent stays reachable while the tree
// (its root) or a list holding the parent is alive; a node whose parent went
// has none. Children are kept under their item names
// (engine/QTreeChildren.h), so every walk visits them in case-sensitive
// QString order. Nothing here throws.
#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QVector>

#include <utility>
#include <vector>

#include "engine/ItemDescr.h"
#include "engine/QTreeChildren.h"
#include "engine/QTreeNodePtr.h"

// The link of a node to its parent. It does not keep the parent: a parent
// that goes unlinks the children it holds (CQTreeItem's destructor). A link
// set by assignment alone, with the node not among the parent's children,
// is not undone that way: the parent must outlive it, or it is cleared
// first (as a catalog's reader links its records until the tree is built).
template <class Node>
class CQTreeParentLink
{
public:
    typedef CQTreeNodePtr<Node> Ptr;

    CQTreeParentLink() = default;
    // A copied node starts without a parent: the parent holds the original.
    CQTreeParentLink(const CQTreeParentLink&) {}
    CQTreeParentLink& operator=(const CQTreeParentLink&) { return *this; }

    CQTreeParentLink& operator=(const Ptr& parent)
    {
        m_parent = parent.data();
        return *this;
    }
    void clear() { m_parent = nullptr; }
    bool isNull() const { return m_parent == nullptr; }
    bool Is(const Node* node) const { return m_parent == node; }
    Ptr toStrongRef() const { return Ptr(m_parent); }

private:
    Node* m_parent = nullptr;
};

template <class T>
class CQTreeItem
{
public:
    typedef CQTreeNodePtr<CQTreeItem<T> > Ptr;
    typedef CQTreeChildren<CQTreeItem<T> > ChildMap;
    // A list of nodes: the pointers side by side, no allocation per entry.
    typedef QVector<Ptr> List;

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

    // The children that stay (held elsewhere) lose their parent.
    ~CQTreeItem()
    {
        m_Children.ForEachKept([this](CQTreeItem& child) {
            if (child.m_Parent.Is(this))
                child.m_Parent.clear();
        });
    }

    CQTreeNodeRef m_Ref; // the count of CQTreeNodePtr
    QSharedPointer<T> m_Item;
    CQTreeParentLink<CQTreeItem<T> > m_Parent;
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
        parent->m_Children.Insert(node);
    }

    // Links `node` under `parent` unless the parent already holds a child of
    // that name; returns whether it was linked.
    static bool LinkNew(const Ptr& node, const Ptr& parent)
    {
        if (!parent->m_Children.InsertNew(node))
            return false;
        node->m_Parent = parent;
        return true;
    }

    // Puts the children of this node and of every node below it in their
    // final order and form; a tree read by other threads is finished first.
    void Finish()
    {
        // Without recursion: a damaged archive can nest very deep.
        m_Children.Finish();
        QList<const ChildMap*> pending{&m_Children};
        while (!pending.isEmpty()) {
            const ChildMap* children = pending.takeLast();
            for (const Ptr& child : *children) {
                if (child->m_Children.isEmpty())
                    continue;
                child->m_Children.Finish();
                pending.append(&child->m_Children);
            }
        }
    }

    // Calls visit(child) for every node below this one, depth first in
    // pre-order, children in key order; the node itself is not visited. A
    // visit that returns false ends the walk; returns whether it ran to the
    // end. Without recursion: an archive sets how deep a tree is.
    template <class Visit>
    bool ForEachBelow(Visit visit) const
    {
        typedef typename ChildMap::const_iterator Iter;
        std::vector<std::pair<Iter, Iter> > pending;
        if (!m_Children.isEmpty())
            pending.emplace_back(m_Children.constBegin(), m_Children.constEnd());
        while (!pending.empty()) {
            std::pair<Iter, Iter>& top = pending.back();
            if (top.first == top.second) {
                pending.pop_back();
                continue;
            }
            const Ptr& child = *top.first;
            ++top.first;
            if (!visit(child))
                return false;
            if (!child->m_Children.isEmpty())
                pending.emplace_back(child->m_Children.constBegin(), child->m_Children.constEnd());
        }
        return true;
    }

    // Appends every node below this one, depth first in pre-order, children in
    // key order. The node itself is not appended. Returns 0.
    int GetSubItemsList(List& list) const
    {
        ForEachBelow([&list](const Ptr& node) {
            list.append(node);
            return true;
        });
        return 0;
    }

    // Number of nodes below this one, through every level.
    int GetChildrenCnt() const
    {
        int count = 0;
        ForEachBelow([&count](const Ptr&) {
            ++count;
            return true;
        });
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
typedef CTreeItem::Ptr CTreeItemPtr;
typedef CTreeItem::List CTreeItemList;
