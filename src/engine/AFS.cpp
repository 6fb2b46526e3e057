#include "engine/AFS.h"

#include <QHash>

#include <utility>

#include "engine/ItemPlacement.h"

#include "foundation/PathStringTools.h"
#include "foundation/ResultCodes.h"

namespace {

// A folder the archive does not list itself, named `piece`, inside the
// folder that `up` links to. Its path is kept as a link below its folder's:
// a chain of such folders as deep as a path allows then holds each name once
// instead of each folder's whole path.
CTreeItemPtr MakeImplicitFolder(const CPathLink::Ptr& up, const QString& piece, int index)
{
    CTreeItemPtr node = CTreeItemPtr::create();
    CItemDescr& item = *node->m_Item;
    item.m_Index = index;
    item.m_Path.SetLinked(up, piece);
    item.m_Attr = ITEM_ATTR_DIRECTORY | ITEM_ATTR_ARCHIVED | ITEM_ATTR_IMPLICIT_DIR;
    return node;
}

qint64 SizeBelow(const CTreeItemPtr& node)
{
    qint64 total = 0;
    node->ForEachBelow([&total](const CTreeItemPtr& below) {
        total += below->m_Item->m_Size;
        return true;
    });
    return total;
}

// The path with every run of "/" made one: "a//b" names what "a/b" names,
// as every reader of such archives writes it.
void CollapseSlashes(QString& path)
{
    if (!path.contains(QLatin1String("//")))
        return;
    QChar* const text = path.data();
    const int size = path.size();
    int out = 0;
    for (int i = 0; i < size; ++i) {
        if (text[i] == QLatin1Char('/') && out > 0 && text[out - 1] == QLatin1Char('/'))
            continue;
        text[out++] = text[i];
    }
    path.truncate(out);
}

// The tree's nodes as the encryption marks see them.
class CNodeMarks
{
public:
    typedef CTreeItem* Node;
    typedef std::pair<CTreeItem::ChildMap::const_iterator, CTreeItem::ChildMap::const_iterator> ChildWalk;

    explicit CNodeMarks(CTreeItem* root)
        : m_Root(root)
    {
    }

    static Node Null() { return nullptr; }
    Node Root() const { return m_Root; }
    static Node Parent(Node node) { return node->GetParent().data(); }
    static ChildWalk Children(Node node)
    {
        return ChildWalk(node->m_Children.constBegin(), node->m_Children.constEnd());
    }
    static bool Next(ChildWalk& walk, Node& child)
    {
        if (walk.first == walk.second)
            return false;
        child = walk.first->data();
        ++walk.first;
        return true;
    }
    static bool HasChildren(Node node) { return !node->m_Children.isEmpty(); }
    static quint32& Attr(Node node) { return node->m_Item->m_Attr; }

private:
    CTreeItem* const m_Root;
};

} // namespace

// The tree's nodes as the placement steps see them (engine/ItemPlacement.h).
class CAFS::CNodePlacement
{
public:
    typedef CTreeItemPtr Node;

    CNodePlacement(CTreeItemList& items, const CTreeItemPtr& root,
                   QHash<const CTreeItem*, CShadowed>& shadowed)
        : m_Items(items)
        , m_Count(items.size())
        , m_Root(root)
        , m_Shadowed(shadowed)
    {
    }

    static Node Null() { return Node(); }
    const Node& Root() const { return m_Root; }
    int Count() const { return m_Count; }
    const Node& Item(int i) const { return m_Items.at(i); }
    static void TidySlashes(const Node& node) { CAFS::TidySlashes(node->m_Item->m_Path); }
    static QString Dir(const Node& node) { return node->m_Item->m_Path.Dir(); }
    static const QString& Name(const Node& node) { return node->m_Item->m_Path.m_Name; }
    static const QString& Key(const Node& node) { return node->m_Item->m_Path.m_Name; }
    static QString FullPath(const Node& node) { return node->m_Item->m_Path.FullPath(); }
    static bool IsDir(const Node& node) { return node->m_Item->IsDir(); }
    static quint32 Attr(const Node& node) { return node->m_Item->m_Attr; }
    static bool HasParent(const Node& node) { return node->HasParent(); }
    static Node Child(const Node& parent, const QString& name) { return parent->m_Children.value(name); }
    static bool LinkNew(const Node& node, const Node& parent) { return CTreeItem::LinkNew(node, parent); }

    Node AddImplicitFolder(const Node& parent, const QString& name)
    {
        const CTreeItemPtr implicit =
                MakeImplicitFolder(parent->m_Item->m_Path.LinkBelow(), name, m_Items.size());
        m_Items.append(implicit);
        CTreeItem::Link(implicit, parent);
        return implicit;
    }

    static void KeepWhole(const Node& node, const QString& whole)
    {
        node->m_Item->m_Path.SetDerived(QString(), whole);
    }

    void Shadow(const Node& holder, const Node& node)
    {
        CShadowed& shadowed = m_Shadowed[holder.data()];
        shadowed.holder = holder;
        shadowed.items.append(node);
    }

    static void PlacedIn(const Node& node, const QString& dir, const QString& folderPath)
    {
        // The item shares its folder's text. A path kept as links stays
        // so: as text it would hold a copy of its folder's path.
        CPathStruct& path = node->m_Item->m_Path;
        if (!path.IsLinked() && dir == folderPath && !dir.isSharedWith(folderPath))
            path.SetDir(folderPath);
    }

private:
    CTreeItemList& m_Items;
    const int m_Count;
    const CTreeItemPtr m_Root;
    QHash<const CTreeItem*, CShadowed>& m_Shadowed;
};

CAFS::CAFS()
{
    m_Root = NewRoot();
    m_Current = m_Root;
}

CTreeItemPtr CAFS::NewRoot()
{
    CTreeItemPtr root = CTreeItemPtr::create();
    root->m_Item->m_Attr = ITEM_ATTR_DIRECTORY;
    return root;
}

int CAFS::GenerateAFS(CTreeItemList& items)
{
    m_Root = NewRoot();
    m_Current = m_Root;
    m_Shadowed.clear();

    // The tree is rebuilt from the paths alone: links left from an earlier
    // build (or set by a format's own catalog) are dropped first.
    for (const CTreeItemPtr& node : qAsConst(items)) {
        node->m_Parent.clear();
        node->m_Children.clear();
    }

    CNodePlacement placement(items, m_Root, m_Shadowed);
    PlaceItems(placement);

    // Other threads read the tree from here on: nothing of it changes on a
    // read.
    m_Root->Finish();
    m_Current = m_Root;
    return 0;
}

bool CAFS::NeedsTidying(const QString& dir)
{
    return dir.contains(QLatin1String("//")) || (dir.size() > 1 && dir.endsWith(QLatin1Char('/')));
}

void CAFS::TidySlashes(CPathStruct& path)
{
    if (!NeedsTidying(path.Dir()))
        return;
    QString whole = path.FullPath();
    CollapseSlashes(whole);
    path.SetFullPath(whole);
}

CTreeItemList CAFS::ShadowedBy(const CTreeItemPtr& holder) const
{
    const auto found = m_Shadowed.constFind(holder.data());
    return found == m_Shadowed.constEnd() ? CTreeItemList() : found.value().items;
}

int CAFS::FinalizeAFS(bool* hasUnencrypted, bool emptyFoldersEncrypted)
{
    if (!m_Root)
        return Rc::kFailed;
    CNodeMarks marks(m_Root.data());
    MarkFolderEncryption(marks, hasUnencrypted, emptyFoldersEncrypted);
    return 0;
}

int CAFS::GetDescrList(QList<CItemDescrPtr>& list) const
{
    if (!m_Current)
        return 0;
    const CItemDescr& current = *m_Current->m_Item;
    CItemDescrPtr up(new CItemDescr);
    const CTreeItemPtr parent = m_Current->GetParent();
    if (parent) {
        up->Set2Dots(current.m_Path.Dir());
        up->m_Index = parent->m_Item->m_Index;
        up->m_Attr = current.m_Attr & ~ITEM_ATTR_SIZE_COMPUTED;
        up->m_Size = current.m_Size;
        up->m_PackedSize = current.m_PackedSize;
    } else {
        up->Set1Dot(QString());
        up->m_Index = -1;
        up->m_Attr = ITEM_ATTR_DIRECTORY;
    }
    list.append(up);
    for (const CTreeItemPtr& child : qAsConst(m_Current->m_Children))
        list.append(child->m_Item);
    return 0;
}

qint64 CAFS::GetChildrenSize(const CTreeItemPtr& node) const
{
    return node ? SizeBelow(node) : 0;
}

QString CAFS::GetCurrDir() const
{
    if (!m_Current || m_Current == m_Root || !m_Current->HasParent())
        return QString();
    return m_Current->m_Item->m_Path.FullPath();
}

void CAFS::ResetCurrentItem()
{
    m_Current = m_Root;
}
