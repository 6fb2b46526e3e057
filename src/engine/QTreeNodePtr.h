#pragma once
// CQTreeNodePtr: the owning pointer to a node of the item tree; CQTreeNodeRef:
// the count it keeps inside the node. An archive's tree holds a node per
// entry and a pointer to it in its folder's children and in the reader's item
// list: a count inside the node costs no block of its own, and the pointer is
// one word instead of two.
//
// Contract: the count is atomic, so pointers to one node may be copied and
// dropped on any threads; the node itself is read as its tree's contract
// says. The last pointer to go deletes the node. Nothing here throws, apart
// from create() when memory runs out.
#include <QAtomicInt>
#include <QHash>
#include <QTypeInfo>

#include <cstddef>
#include <utility>

// The reference count a node carries. A copied node starts uncounted: the
// pointers held the original, not the copy.
class CQTreeNodeRef
{
public:
    CQTreeNodeRef() = default;
    CQTreeNodeRef(const CQTreeNodeRef&) {}
    CQTreeNodeRef& operator=(const CQTreeNodeRef&) { return *this; }

    void Ref() const { m_count.ref(); }
    // False once the last reference went.
    bool Deref() const { return m_count.deref(); }

private:
    mutable QAtomicInt m_count{0};
};

template <class Node>
class CQTreeNodePtr
{
public:
    CQTreeNodePtr() noexcept = default;
    CQTreeNodePtr(std::nullptr_t) noexcept {}
    // Takes a reference to `node` (null stays null); a new node is owned
    // from here on.
    explicit CQTreeNodePtr(Node* node) noexcept
        : m_node(node)
    {
        if (m_node)
            m_node->m_Ref.Ref();
    }
    CQTreeNodePtr(const CQTreeNodePtr& other) noexcept
        : CQTreeNodePtr(other.m_node)
    {
    }
    CQTreeNodePtr(CQTreeNodePtr&& other) noexcept
        : m_node(std::exchange(other.m_node, nullptr))
    {
    }
    CQTreeNodePtr& operator=(const CQTreeNodePtr& other) noexcept
    {
        CQTreeNodePtr(other).swap(*this);
        return *this;
    }
    CQTreeNodePtr& operator=(CQTreeNodePtr&& other) noexcept
    {
        CQTreeNodePtr(std::move(other)).swap(*this);
        return *this;
    }
    ~CQTreeNodePtr() { Release(); }

    template <class... Args>
    static CQTreeNodePtr create(Args&&... args)
    {
        return CQTreeNodePtr(new Node(std::forward<Args>(args)...));
    }

    Node* data() const noexcept { return m_node; }
    Node* get() const noexcept { return m_node; }
    Node* operator->() const noexcept { return m_node; }
    Node& operator*() const noexcept { return *m_node; }
    explicit operator bool() const noexcept { return m_node != nullptr; }
    bool operator!() const noexcept { return m_node == nullptr; }
    bool isNull() const noexcept { return m_node == nullptr; }

    void clear() noexcept { CQTreeNodePtr().swap(*this); }
    void reset() noexcept { clear(); }
    void reset(Node* node) noexcept { CQTreeNodePtr(node).swap(*this); }
    void swap(CQTreeNodePtr& other) noexcept { std::swap(m_node, other.m_node); }

    friend bool operator==(const CQTreeNodePtr& a, const CQTreeNodePtr& b) noexcept { return a.m_node == b.m_node; }
    friend bool operator!=(const CQTreeNodePtr& a, const CQTreeNodePtr& b) noexcept { return a.m_node != b.m_node; }
    friend bool operator==(const CQTreeNodePtr& a, std::nullptr_t) noexcept { return !a.m_node; }
    friend bool operator!=(const CQTreeNodePtr& a, std::nullptr_t) noexcept { return a.m_node != nullptr; }

private:
    void Release() noexcept
    {
        Node* const node = std::exchange(m_node, nullptr);
        if (node && !node->m_Ref.Deref())
            delete node;
    }

    Node* m_node = nullptr;
};

// Lists of nodes move their pointers as plain words when they grow, as they
// did shared pointers, instead of counting every node up and down again.
template <class Node>
Q_DECLARE_TYPEINFO_BODY(CQTreeNodePtr<Node>, Q_MOVABLE_TYPE);

template <class Node>
inline uint qHash(const CQTreeNodePtr<Node>& ptr, uint seed = 0) noexcept
{
    return ::qHash(static_cast<const void*>(ptr.data()), seed);
}
