#pragma once
// CQTreeChildren: the children of one node of the item tree, kept under their
// items' names (m_Path.m_Name) and walked in case-sensitive QString order of
// those names. An archive's tree holds a child entry per item, so an entry is
// just the child's pointer in one array (no node of its own, no copy of the
// name).
//
// Names must not change while their node is linked. Linking in name order
// appends. Other orders collect in a short unsorted tail, merged into the
// sorted part once it outgrows the square root of the count (so a folder of
// many children in any order is built in well under quadratic time), and when
// the children are walked or Finish is called. Lookups search both parts; the
// tail keeps its names' hashes side by side, so a scan of it reads no names
// that cannot match.
// A node without children holds a null pointer only: most nodes are files.
//
// Contract: no locks. A walk of a node whose tail is not merged yet merges it,
// so the building thread finishes a tree (Finish on every node, as the
// archive tree's builder does) before other threads read it; afterwards reads
// change nothing. Nothing here throws.
#include <QHash>
#include <QString>
#include <QVector>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/QTreeNodePtr.h"

template <class Node>
class CQTreeChildren
{
public:
    typedef CQTreeNodePtr<Node> Ptr;

    class const_iterator
    {
    public:
        explicit const_iterator(const Ptr* at = nullptr)
            : m_at(at)
        {
        }
        const Ptr& operator*() const { return *m_at; }
        const Ptr* operator->() const { return m_at; }
        const Ptr& value() const { return *m_at; }
        const QString& key() const { return KeyOf(*m_at); }
        const_iterator& operator++()
        {
            ++m_at;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator was = *this;
            ++m_at;
            return was;
        }
        bool operator==(const const_iterator& other) const { return m_at == other.m_at; }
        bool operator!=(const const_iterator& other) const { return m_at != other.m_at; }

    private:
        const Ptr* m_at;
    };

    CQTreeChildren() = default;
    CQTreeChildren(const CQTreeChildren& other)
        : m_d(other.m_d ? new Data(*other.m_d) : nullptr)
    {
    }
    CQTreeChildren& operator=(const CQTreeChildren& other)
    {
        if (this != &other)
            Release(std::exchange(m_d, std::unique_ptr<Data>(other.m_d ? new Data(*other.m_d) : nullptr)));
        return *this;
    }
    ~CQTreeChildren() { Release(std::move(m_d)); }

    bool isEmpty() const { return !m_d; }
    int size() const { return m_d ? m_d->items.size() : 0; }
    int count() const { return size(); }

    // The child named `name`, or null.
    Ptr value(const QString& name) const
    {
        const int at = IndexOf(name);
        return at < 0 ? Ptr() : m_d->items.at(at);
    }
    bool contains(const QString& name) const { return IndexOf(name) >= 0; }

    // Keeps `child` under its item's name, replacing a child of that name.
    void Insert(const Ptr& child)
    {
        const Place place = Find(KeyOf(child));
        if (place.at >= 0)
            m_d->items[place.at] = child;
        else
            Append(child, place);
    }

    // Keeps `child` under its item's name unless a child of that name is
    // already kept; returns whether `child` was added.
    bool InsertNew(const Ptr& child)
    {
        const Place place = Find(KeyOf(child));
        if (place.at >= 0)
            return false;
        Append(child, place);
        return true;
    }

    void clear() { Release(std::move(m_d)); }

    // Calls visit(child) for every child, in the order kept (the tail is
    // not merged): for a node that is going away.
    template <class Visit>
    void ForEachKept(Visit visit) const
    {
        if (!m_d)
            return;
        for (const Ptr& child : qAsConst(m_d->items))
            visit(*child);
    }

    // Merges the tail and gives back the room kept for further children.
    void Finish()
    {
        if (!m_d)
            return;
        Merge();
        m_d->items.squeeze();
    }

    // The first child in name order; the container must not be empty.
    const Ptr& first() const
    {
        Sorted();
        return m_d->items.first();
    }

    const_iterator constBegin() const
    {
        Sorted();
        return const_iterator(m_d ? m_d->items.constData() : nullptr);
    }
    const_iterator constEnd() const
    {
        Sorted();
        return const_iterator(m_d ? m_d->items.constData() + m_d->items.size() : nullptr);
    }
    const_iterator begin() const { return constBegin(); }
    const_iterator end() const { return constEnd(); }
    const_iterator cbegin() const { return constBegin(); }
    const_iterator cend() const { return constEnd(); }

private:
    // Below this many unsorted children a lookup just scans them.
    static const int kMinTail = 16;

    static const QString& KeyOf(const Ptr& child) { return child->m_Item->m_Path.m_Name; }
    static bool Less(const Ptr& a, const Ptr& b) { return KeyOf(a) < KeyOf(b); }

    struct Data
    {
        QVector<Ptr> items; // [0, sorted) in name order, then the unsorted tail
        QVector<uint> tailHashes; // qHash of each tail entry's name, in order
        int sorted = 0;
    };

    // Where a name is kept (`at`), or, when it is not (`at` < 0), whether it
    // sorts after every sorted child and the hash a tail entry would carry.
    struct Place
    {
        int at = -1;
        bool afterSorted = true;
        uint hash = 0;
    };

    Place Find(const QString& name) const
    {
        Place place;
        if (!m_d)
            return place;
        const QVector<Ptr>& items = m_d->items;
        const Ptr* begin = items.constData();
        const int sorted = m_d->sorted;
        // Names linked in order only ever meet the last sorted one.
        place.afterSorted = sorted == 0 || KeyOf(items.at(sorted - 1)) < name;
        if (!place.afterSorted) {
            const Ptr* sortedEnd = begin + sorted;
            const Ptr* found = std::lower_bound(begin, sortedEnd, name,
                                                [](const Ptr& child, const QString& key) { return KeyOf(child) < key; });
            if (found != sortedEnd && KeyOf(*found) == name) {
                place.at = int(found - begin);
                return place;
            }
        }
        if (sorted == items.size())
            return place;
        place.hash = qHash(name);
        const uint* hashes = m_d->tailHashes.constData();
        for (int i = sorted; i < items.size(); ++i) {
            if (hashes[i - sorted] == place.hash && KeyOf(items.at(i)) == name) {
                place.at = i;
                return place;
            }
        }
        return place;
    }

    int IndexOf(const QString& name) const { return Find(name).at; }

    // Adds a child that `place` (from Find) says is not kept yet.
    void Append(const Ptr& child, const Place& place)
    {
        if (!m_d)
            m_d.reset(new Data);
        QVector<Ptr>& items = m_d->items;
        const int sorted = m_d->sorted;
        const bool inOrder = sorted == items.size() && place.afterSorted;
        items.append(child);
        if (inOrder) {
            ++m_d->sorted;
            return;
        }
        // Find hashes the name only when there is a tail to scan.
        m_d->tailHashes.append(m_d->tailHashes.isEmpty() ? qHash(KeyOf(child)) : place.hash);
        const int tail = items.size() - sorted;
        if (tail > kMinTail && double(tail) * tail > items.size())
            Merge();
    }

    // Frees children without recursion: a child that goes with them hands
    // its own children to the outermost release on this thread, which frees
    // them in turn, so a deep tree is freed at a constant depth of calls.
    static void Release(std::unique_ptr<Data> children)
    {
        if (!children)
            return;
        static thread_local std::vector<std::unique_ptr<Data> >* t_pending = nullptr;
        if (t_pending) {
            t_pending->push_back(std::move(children));
            return;
        }
        std::vector<std::unique_ptr<Data> > pending;
        pending.push_back(std::move(children));
        t_pending = &pending;
        while (!pending.empty()) {
            std::unique_ptr<Data> next = std::move(pending.back());
            pending.pop_back();
            next.reset();
        }
        t_pending = nullptr;
    }

    void Sorted() const
    {
        if (m_d && m_d->sorted != m_d->items.size())
            const_cast<CQTreeChildren*>(this)->Merge();
    }

    void Merge()
    {
        if (!m_d || m_d->sorted == m_d->items.size())
            return;
        Ptr* begin = m_d->items.data();
        Ptr* middle = begin + m_d->sorted;
        Ptr* end = begin + m_d->items.size();
        std::sort(middle, end, Less);
        std::inplace_merge(begin, middle, end, Less);
        m_d->sorted = m_d->items.size();
        m_d->tailHashes.clear();
    }

    std::unique_ptr<Data> m_d; // null while there are no children
};
