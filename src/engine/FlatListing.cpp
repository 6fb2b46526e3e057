#include "engine/FlatListing.h"

#include <QMultiHash>
#include <QStringList>
#include <QStringRef>

#include <algorithm>
#include <vector>

#include "engine/AFS.h"
#include "engine/ExtractTarget.h"

// Children by their parent and name, without a map of each folder's own:
// one table of entry numbers, open addressing, at most half full.
class CFlatListing::CChildIndex
{
public:
    explicit CChildIndex(const CFlatListing& list)
        : m_List(list)
    {
        Grow(list.m_Entries.size() + 1);
    }

    int Find(int parent, QStringView name) const
    {
        const int mask = m_Slots.size() - 1;
        for (int at = int(Hash(parent, name) & uint(mask));; at = (at + 1) & mask) {
            const int entry = m_Slots.at(at);
            if (entry < 0)
                return kNone;
            if (m_List.m_Parent.at(entry) == parent && m_List.NameView(entry) == name)
                return entry;
        }
    }

    // Keeps `entry`, whose parent is set and whose name no child of that
    // parent holds.
    void Insert(int entry)
    {
        if (2 * (m_Used + 1) > m_Slots.size())
            Grow(m_Slots.size());
        Place(entry);
        ++m_Used;
    }

private:
    static uint Hash(int parent, QStringView name) { return qHash(name) ^ (uint(parent + 2) * 0x9E3779B1u); }

    void Place(int entry)
    {
        const int mask = m_Slots.size() - 1;
        int at = int(Hash(m_List.m_Parent.at(entry), m_List.NameView(entry)) & uint(mask));
        while (m_Slots.at(at) >= 0)
            at = (at + 1) & mask;
        m_Slots[at] = entry;
    }

    void Grow(int entries)
    {
        int size = 16;
        while (size < 2 * entries)
            size *= 2;
        const QVector<int> old = m_Slots;
        m_Slots.fill(-1, size);
        for (const int entry : old) {
            if (entry >= 0)
                Place(entry);
        }
    }

    const CFlatListing& m_List;
    QVector<int> m_Slots;
    int m_Used = 0;
};

namespace {

// Listed folders found by their full paths, keyed by the paths' hashes only.
class CFolderIndex
{
public:
    explicit CFolderIndex(const std::function<QString(int)>& fullPath)
        : m_FullPath(fullPath)
    {
    }
    void Insert(int entry) { m_ByHash.insert(qHash(m_FullPath(entry)), entry); }
    bool isEmpty() const { return m_ByHash.isEmpty(); }
    // The folder inserted last under `path`; kNone (-2) when none.
    int Find(const QStringRef& path) const
    {
        const uint hash = qHash(path);
        for (auto it = m_ByHash.constFind(hash); it != m_ByHash.constEnd() && it.key() == hash; ++it) {
            if (m_FullPath(it.value()) == path)
                return it.value();
        }
        return -2;
    }

private:
    std::function<QString(int)> m_FullPath;
    QMultiHash<uint, int> m_ByHash;
};

} // namespace

void CFlatListing::Add(const CItemDescr& item, quint32 attr)
{
    CEntry entry{item.m_Size, item.m_Modified, item.m_Attr | attr, -1};
    if (item.m_Path.IsDerived()) {
        entry.folder = FolderOf(item.m_Path.Dir());
        m_Names.Add(item.m_Path.m_Name);
    } else {
        m_Names.Add(QString());
        m_Paths.insert(m_Entries.size(), item.m_Path);
    }
    m_Entries.append(entry);
    ++m_Listed;
}

void CFlatListing::reserve(int count)
{
    m_Entries.reserve(count);
    m_Names.reserve(count);
}

void CFlatListing::clear()
{
    *this = CFlatListing();
}

int CFlatListing::FolderOf(const QString& dir)
{
    // Items of one folder mostly come one after another.
    if (m_LastFolder >= 0) {
        const QString& last = m_Folders.at(m_LastFolder);
        if (dir.isSharedWith(last) || dir == last)
            return m_LastFolder;
    }
    const auto known = m_FolderIds.constFind(dir);
    if (known != m_FolderIds.constEnd()) {
        m_LastFolder = known.value();
    } else {
        m_LastFolder = m_Folders.size();
        m_Folders.append(dir);
        m_FolderIds.insert(dir, m_LastFolder);
    }
    return m_LastFolder;
}

CPathStruct CFlatListing::PathOf(int entry) const
{
    const int folder = m_Entries.at(entry).folder;
    if (folder < 0)
        return m_Paths.value(entry);
    CPathStruct path;
    path.m_Name = m_Names.At(entry);
    path.SetDir(m_Folders.at(folder));
    return path;
}

QString CFlatListing::Dir(int entry) const
{
    const int folder = m_Entries.at(entry).folder;
    return folder < 0 ? m_Paths.constFind(entry)->Dir() : m_Folders.at(folder);
}

QString CFlatListing::Name(int entry) const
{
    const int folder = m_Entries.at(entry).folder;
    return folder < 0 ? m_Paths.constFind(entry)->m_Name : m_Names.At(entry);
}

QStringView CFlatListing::NameView(int entry) const
{
    const int folder = m_Entries.at(entry).folder;
    return folder < 0 ? QStringView(m_Paths.constFind(entry)->m_Name) : m_Names.View(entry);
}

QString CFlatListing::FullPath(int entry) const
{
    // The root's path is empty.
    if (entry == kRoot)
        return QString();
    const int folder = m_Entries.at(entry).folder;
    return folder < 0 ? m_Paths.constFind(entry)->FullPath() : PathOf(entry).FullPath();
}

bool CFlatListing::IsDir(int entry) const
{
    return entry == kRoot || (m_Entries.at(entry).attr & ITEM_ATTR_DIRECTORY) != 0;
}

CPathLink::Ptr CFlatListing::LinkBelow(int entry) const
{
    return entry == kRoot ? CPathLink::Ptr() : PathOf(entry).LinkBelow();
}

CPathStruct& CFlatListing::OwnPath(int entry)
{
    CEntry& kept = m_Entries[entry];
    if (kept.folder >= 0) {
        m_Paths.insert(entry, PathOf(entry));
        kept.folder = -1;
    }
    return m_Paths[entry];
}

int CFlatListing::AddImplicitFolder(int parent, const QString& name)
{
    const int entry = m_Entries.size();
    m_Entries.append(CEntry{0, QDateTime(), ITEM_ATTR_DIRECTORY | ITEM_ATTR_ARCHIVED | ITEM_ATTR_IMPLICIT_DIR, -1});
    m_Names.Add(QString());
    // Kept as a link below its folder's path, as the tree keeps it.
    m_Paths[entry].SetLinked(LinkBelow(parent), name);
    m_Parent.append(kNone);
    return entry;
}

void CFlatListing::Build(bool* hasUnencrypted, bool emptyFoldersEncrypted)
{
    const int count = m_Entries.size();
    m_Parent.fill(kNone, count);
    m_Shadowed.clear();

    for (int i = 0; i < count; ++i) {
        const int folder = m_Entries.at(i).folder;
        if (folder < 0)
            CAFS::TidySlashes(m_Paths[i]);
        else if (CAFS::NeedsTidying(m_Folders.at(folder)))
            CAFS::TidySlashes(OwnPath(i));
    }

    const auto fullPath = [this](int entry) { return FullPath(entry); };
    CFolderIndex folders(fullPath);
    for (int i = 0; i < count; ++i) {
        if (IsDir(i))
            folders.Insert(i);
    }
    CFolderIndex tooLong(fullPath);
    CChildIndex children(*this);
    const auto linkNew = [this, &children](int entry, int parent) {
        if (children.Find(parent, NameView(entry)) != kNone)
            return false;
        m_Parent[entry] = parent;
        children.Insert(entry);
        return true;
    };
    const auto shadow = [this](int holder, int entry) { m_Shadowed[holder].append(entry); };

    // The same steps as the tree's, on entry numbers: see CAFS::GenerateAFS.
    int cursor = kRoot;
    QString cursorPath = FullPath(cursor);
    for (int i = 0; i < count; ++i) {
        const QString dir = Dir(i);
        if (IsPathTooLongToWrite(dir, Name(i))) {
            if (m_Parent.at(i) == kNone) {
                const int above = tooLong.Find(QStringRef(&dir));
                if (above == kNone || !linkNew(i, above)) {
                    const QString whole = FullPath(i);
                    OwnPath(i).SetDerived(QString(), whole);
                    if (!linkNew(i, kRoot))
                        shadow(children.Find(kRoot, whole), i);
                }
                if (IsDir(i) && m_Parent.at(i) != kNone)
                    tooLong.Insert(i);
            }
            continue;
        }

        if (dir != cursorPath) {
            cursor = kRoot;
            if (!dir.isEmpty()) {
                QStringList pieces = dir.split(QLatin1Char('/'));
                if (dir.endsWith(QLatin1Char('/')))
                    pieces.removeLast();
                int end = -1;
                for (const QString& piece : qAsConst(pieces)) {
                    end += 1 + piece.size();
                    const int child = children.Find(cursor, piece);
                    if (child != kNone) {
                        cursor = child;
                        continue;
                    }
                    if (!folders.isEmpty()) {
                        const int listed = folders.Find(QStringRef(&dir, 0, end));
                        if (listed != kNone && listed != cursor && m_Parent.at(listed) == kNone
                            && linkNew(listed, cursor)) {
                            cursor = listed;
                            continue;
                        }
                    }
                    const int implicit = AddImplicitFolder(cursor, piece);
                    m_Parent[implicit] = cursor;
                    children.Insert(implicit);
                    cursor = implicit;
                }
            }
            cursorPath = FullPath(cursor);
        }

        if (m_Parent.at(i) == kNone && i != cursor && !linkNew(i, cursor)) {
            const int holder = children.Find(cursor, NameView(i));
            if (!(IsDir(i) && IsDir(holder)))
                shadow(holder, i);
        }

        const quint32 attr = m_Entries.at(i).attr;
        if ((attr & ITEM_ATTR_DIRECTORY) && (attr & ITEM_ATTR_ARCHIVED)) {
            const int held = children.Find(cursor, NameView(i));
            if (held != kNone) {
                cursor = held;
                cursorPath = FullPath(cursor);
            }
        }
    }

    Order();
    MarkEncryption(hasUnencrypted, emptyFoldersEncrypted);
}

void CFlatListing::Order()
{
    m_Order.clear();
    for (int i = 0; i < m_Entries.size(); ++i) {
        if (m_Parent.at(i) != kNone)
            m_Order.append(i);
    }
    std::sort(m_Order.begin(), m_Order.end(), [this](int a, int b) {
        const int pa = m_Parent.at(a);
        const int pb = m_Parent.at(b);
        if (pa != pb)
            return pa < pb;
        return NameView(a) < NameView(b);
    });
    m_FirstChild.fill(-1, m_Entries.size());
    m_RootFirst = -1;
    for (int k = m_Order.size() - 1; k >= 0; --k) {
        const int parent = m_Parent.at(m_Order.at(k));
        if (parent == kRoot)
            m_RootFirst = k;
        else
            m_FirstChild[parent] = k;
    }
}

void CFlatListing::MarkEncryption(bool* hasUnencrypted, bool emptyFoldersEncrypted)
{
    // As CAFS::FinalizeAFS marks the tree: every folder from its contents,
    // children before their folder.
    if (hasUnencrypted)
        *hasUnencrypted = false;
    quint32 rootAttr = ITEM_ATTR_DIRECTORY;
    const auto attrOf = [this, &rootAttr](int entry) -> quint32& {
        return entry == kRoot ? rootAttr : m_Entries[entry].attr;
    };
    const auto firstChild = [this](int entry) { return entry == kRoot ? m_RootFirst : m_FirstChild.at(entry); };
    struct CFrame
    {
        int entry;
        int next;
        bool anyChildNotFull;
    };
    std::vector<CFrame> pending;
    pending.push_back({kRoot, m_RootFirst, false});
    while (!pending.empty()) {
        CFrame& top = pending.back();
        if (top.next >= 0 && top.next < m_Order.size() && m_Parent.at(m_Order.at(top.next)) == top.entry) {
            const int child = m_Order.at(top.next++);
            pending.push_back({child, firstChild(child), false});
            continue;
        }
        const int entry = top.entry;
        const bool anyChildNotFull = top.anyChildNotFull;
        pending.pop_back();

        quint32& attr = attrOf(entry);
        const bool hasChildren = firstChild(entry) >= 0;
        if ((attr & ITEM_ATTR_DIRECTORY) && !hasChildren) {
            if (emptyFoldersEncrypted)
                attr |= ITEM_ATTR_ENCRYPTED;
        } else if (hasChildren && IsFullyEncrypted(attr) && anyChildNotFull) {
            attr |= ITEM_ATTR_PARTLY_ENCRYPTED;
        }
        if (!pending.empty() && !IsFullyEncrypted(attr))
            pending.back().anyChildNotFull = true;

        if (entry == kRoot)
            continue;
        quint32& parentAttr = attrOf(m_Parent.at(entry));
        if (IsFullyEncrypted(attr)) {
            parentAttr |= ITEM_ATTR_ENCRYPTED;
        } else if (attr & ITEM_ATTR_ENCRYPTED) {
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

void CFlatListing::Fill(int entry, CItemDescr& record) const
{
    const CEntry& kept = m_Entries.at(entry);
    record.m_Index = entry;
    record.m_Attr = kept.attr;
    record.m_Size = kept.size;
    record.m_Modified = kept.modified;
    record.m_Path = PathOf(entry);
}

CItemDescr CFlatListing::Record(int index) const
{
    CItemDescr record;
    Fill(index, record);
    return record;
}

void CFlatListing::ForEachRow(const std::function<void(const CItemDescr&)>& row) const
{
    if (m_Order.isEmpty())
        return;
    CItemDescr record;
    const auto give = [this, &record, &row](int entry) {
        Fill(entry, record);
        row(record);
    };
    // Depth first without recursion: an archive sets how deep a tree is.
    // Each level: where the next child stands in m_Order, and whose it is.
    std::vector<std::pair<int, int> > pending;
    if (m_RootFirst >= 0)
        pending.emplace_back(m_RootFirst, int(kRoot));
    while (!pending.empty()) {
        const int at = pending.back().first;
        const int parent = pending.back().second;
        if (at >= m_Order.size() || m_Parent.at(m_Order.at(at)) != parent) {
            pending.pop_back();
            continue;
        }
        ++pending.back().first;
        const int entry = m_Order.at(at);
        give(entry);
        const auto shadowed = m_Shadowed.constFind(entry);
        if (shadowed != m_Shadowed.constEnd()) {
            for (const int aside : shadowed.value())
                give(aside);
        }
        if (m_FirstChild.at(entry) >= 0)
            pending.emplace_back(m_FirstChild.at(entry), entry);
    }
}
