#include "engine/AFS.h"

#include <QHash>
#include <QStringList>

#include <vector>

#include "engine/ExtractTarget.h"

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

// Marks every folder from its contents, children before their folder,
// without recursion: an archive sets how deep its tree is.
void MarkEncryption(const CTreeItemPtr& root, bool* hasUnencrypted, bool emptyFoldersEncrypted)
{
    typedef CTreeItem::ChildMap::const_iterator Iter;
    struct CFrame
    {
        CTreeItem* node;
        Iter next;
        Iter end;
        bool anyChildNotFull;
    };
    std::vector<CFrame> pending;
    pending.push_back({root.data(), root->m_Children.constBegin(), root->m_Children.constEnd(), false});
    while (!pending.empty()) {
        CFrame& top = pending.back();
        if (top.next != top.end) {
            CTreeItem* child = top.next->data();
            ++top.next;
            pending.push_back({child, child->m_Children.constBegin(), child->m_Children.constEnd(), false});
            continue;
        }
        CTreeItem* const node = top.node;
        const bool anyChildNotFull = top.anyChildNotFull;
        pending.pop_back();

        CItemDescr& item = *node->m_Item;
        if (item.IsDir() && node->m_Children.isEmpty()) {
            if (emptyFoldersEncrypted)
                item.m_Attr |= ITEM_ATTR_ENCRYPTED;
        } else if (!node->m_Children.isEmpty() && IsFullyEncrypted(item.m_Attr) && anyChildNotFull) {
            item.m_Attr |= ITEM_ATTR_PARTLY_ENCRYPTED;
        }
        if (!pending.empty() && !IsFullyEncrypted(item.m_Attr))
            pending.back().anyChildNotFull = true;

        const CTreeItemPtr parent = node->GetParent();
        if (!parent)
            continue;
        quint32& parentAttr = parent->m_Item->m_Attr;
        if (IsFullyEncrypted(item.m_Attr)) {
            parentAttr |= ITEM_ATTR_ENCRYPTED;
        } else if (item.m_Attr & ITEM_ATTR_ENCRYPTED) {
            parentAttr |= ITEM_ATTR_PARTLY_ENCRYPTED;
            if (hasUnencrypted)
                *hasUnencrypted = true;
        } else {
            if (IsFullyEncrypted(parentAttr))
                parentAttr |= ITEM_ATTR_PARTLY_ENCRYPTED;
            if (hasUnencrypted)
                *hasUnencrypted = true;
        }
    }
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

// Folder nodes found by their full paths, keyed by the paths' hashes only:
// a candidate's path is built and compared when asked for.
class CFolderIndex
{
public:
    void Insert(const CTreeItemPtr& node)
    {
        const QString path = node->m_Item->m_Path.FullPath();
        m_ByHash.insert(qHash(QStringRef(&path)), node);
    }
    bool isEmpty() const { return m_ByHash.isEmpty(); }
    // The folder inserted last under `path`; null when none.
    CTreeItemPtr Find(const QStringRef& path) const
    {
        const uint hash = qHash(path);
        for (auto it = m_ByHash.constFind(hash); it != m_ByHash.constEnd() && it.key() == hash; ++it) {
            if (it.value()->m_Item->m_Path.FullPath() == path)
                return it.value();
        }
        return CTreeItemPtr();
    }

private:
    QMultiHash<uint, CTreeItemPtr> m_ByHash;
};

} // namespace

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

    for (const CTreeItemPtr& node : qAsConst(items))
        TidySlashes(node->m_Item->m_Path);

    // Listed folders by the hash of their paths: a folder kept as links
    // builds its path on each call, and a copy of it for each folder of a
    // deep chain would cost the square of the depth.
    CFolderIndex folders;
    for (const CTreeItemPtr& node : qAsConst(items)) {
        if (node->m_Item->IsDir())
            folders.Insert(node);
    }
    // Folders too long to write, placed so far: what lies below one is
    // placed below it by its own name.
    CFolderIndex tooLong;

    // Every node gets at most one parent, and only a node without a parent
    // yet is linked: the tree can neither hold a node twice nor a cycle,
    // whatever names a damaged archive lists.
    CTreeItemPtr cursor = m_Root;
    // The cursor's full path, kept while the cursor stays: a folder kept as
    // links builds its path on each call.
    QString cursorPath = cursor->m_Item->m_Path.FullPath();
    const int count = items.size();
    for (int i = 0; i < count; ++i) {
        const CTreeItemPtr node = items.at(i);
        CItemDescr& item = *node->m_Item;
        const QString dir = item.m_Path.Dir();
        if (IsPathTooLongToWrite(dir, item.m_Path.m_Name)) {
            // No destination can take such a path: the item stays one entry
            // at the top, named by its whole path, and its folders are not
            // made (each would hold a copy of the path). An extraction names
            // it with the reason.
            if (!node->HasParent() && node != m_Root) {
                // Below a folder placed so already, it keeps its own name
                // there: a chain of listed folders past the limit then
                // holds the whole path once, not once per folder.
                const CTreeItemPtr above = tooLong.Find(QStringRef(&dir));
                if (!above || !CTreeItem::LinkNew(node, above)) {
                    // Its name is the whole path; its extension stays that
                    // of its last name.
                    const QString whole = item.m_Path.FullPath();
                    item.m_Path.SetDerived(QString(), whole);
                    if (!CTreeItem::LinkNew(node, m_Root)) {
                        CShadowed& shadowed = m_Shadowed[m_Root->m_Children.value(whole).data()];
                        shadowed.holder = m_Root->m_Children.value(whole);
                        shadowed.items.append(node);
                    }
                }
                if (item.IsDir() && node->HasParent())
                    tooLong.Insert(node);
            }
            continue;
        }

        if (dir != cursorPath) {
            cursor = m_Root;
            if (!dir.isEmpty()) {
                QStringList pieces = dir.split(QLatin1Char('/'));
                if (dir.endsWith(QLatin1Char('/')))
                    pieces.removeLast();
                int end = -1; // where the current piece ends in `dir`
                for (const QString& piece : qAsConst(pieces)) {
                    end += 1 + piece.size();
                    const CTreeItemPtr child = cursor->m_Children.value(piece);
                    if (child) {
                        cursor = child;
                        continue;
                    }
                    if (!folders.isEmpty()) {
                        // The folder's path is the start of `dir`, looked up
                        // in place.
                        const CTreeItemPtr listed = folders.Find(QStringRef(&dir, 0, end));
                        if (listed && listed != cursor && !listed->HasParent()
                            && CTreeItem::LinkNew(listed, cursor)) {
                            cursor = listed;
                            continue;
                        }
                    }
                    const CTreeItemPtr implicit =
                            MakeImplicitFolder(cursor->m_Item->m_Path.LinkBelow(), piece, items.size());
                    items.append(implicit);
                    CTreeItem::Link(implicit, cursor);
                    cursor = implicit;
                }
            }
            cursorPath = cursor->m_Item->m_Path.FullPath();
        }

        // A path kept as links stays so: as text it would hold a copy of
        // its folder's path.
        if (!item.m_Path.IsLinked() && dir == cursorPath && !dir.isSharedWith(cursorPath))
            item.m_Path.SetDir(cursorPath);

        const QString& name = item.m_Path.m_Name;
        if (!node->HasParent() && node != cursor && !CTreeItem::LinkNew(node, cursor)) {
            // The name is taken in this folder: the item is kept aside, so
            // that a listing still shows it and nothing goes unnamed; a
            // folder entry that meets a folder there is that folder.
            const CTreeItemPtr holder = cursor->m_Children.value(name);
            if (!(item.IsDir() && holder->m_Item->IsDir())) {
                CShadowed& shadowed = m_Shadowed[holder.data()];
                shadowed.holder = holder;
                shadowed.items.append(node);
            }
        }

        if ((item.m_Attr & ITEM_ATTR_DIRECTORY) && (item.m_Attr & ITEM_ATTR_ARCHIVED)) {
            const CTreeItemPtr held = cursor->m_Children.value(name);
            if (held) {
                cursor = held;
                cursorPath = cursor->m_Item->m_Path.FullPath();
            }
        }
    }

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
    if (hasUnencrypted)
        *hasUnencrypted = false;
    MarkEncryption(m_Root, hasUnencrypted, emptyFoldersEncrypted);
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
