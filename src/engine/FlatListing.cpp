/*
 * Stores listed items as numbered entries in parallel arrays and later arranges them as a tree by
 * number, without node objects. Add fills the arrays; Build gives entries their parents through
 * CEntryPlacement, sorts them so that siblings stand together, and lets CEntryMarks walk that
 * order to set the encryption marks. ForEachRow then walks the same order and builds a record for
 * each row. An entry's path has two forms: a shared folder text plus a name in m_Names, or, when
 * its folder is -1, a whole path in m_Paths.
 */
#include "engine/FlatListing.h"

#include <algorithm>
#include <vector>

#include "engine/AFS.h"
#include "engine/ItemPlacement.h"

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

    // Ends because at least half the slots are empty, so probing meets a free one. A slot holds
    // just an entry number; parent and name are read from the list, so neither may change for an
    // entry already in the table.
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
        // Passing the present slot count as the number of entries doubles the table: with 16 slots
        // the ninth entry makes 18 > 16, and Grow(16) goes to 32.
        if (2 * (m_Used + 1) > m_Slots.size())
            Grow(m_Slots.size());
        Place(entry);
        ++m_Used;
    }

private:
    // The parent takes part so that equal names in different folders tend to start at different
    // slots. Adding 2 makes kNone 0, the root 1 and entry 0 2.
    static uint Hash(int parent, QStringView name) { return qHash(name) ^ (uint(parent + 2) * 0x9E3779B1u); }

    void Place(int entry)
    {
        const int mask = m_Slots.size() - 1;
        int at = int(Hash(m_List.m_Parent.at(entry), m_List.NameView(entry)) & uint(mask));
        while (m_Slots.at(at) >= 0)
            at = (at + 1) & mask;
        m_Slots[at] = entry;
    }

    // The size stays a power of two, as the masks in Find and Place need. The slots depend on the
    // mask, so the old entries are placed anew.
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

// The entries as the placement steps see them (engine/ItemPlacement.h).
class CFlatListing::CEntryPlacement
{
public:
    typedef int Node;

    // `count` is fixed before placement starts: the implicit folders appended meanwhile do not
    // raise Count().
    CEntryPlacement(CFlatListing& list, CChildIndex& children, int count)
        : m_List(list)
        , m_Children(children)
        , m_Count(count)
    {
    }

    static Node Null() { return kNone; }
    static Node Root() { return kRoot; }
    int Count() const { return m_Count; }
    static Node Item(int i) { return i; }

    void TidySlashes(int entry)
    {
        // A folder's text is shared: an entry whose folder needs tidying
        // takes its own path first.
        const int folder = m_List.m_Entries.at(entry).folder;
        if (folder < 0)
            CAFS::TidySlashes(m_List.m_Paths[entry]);
        else if (CAFS::NeedsTidying(m_List.m_Folders.at(folder)))
            CAFS::TidySlashes(m_List.OwnPath(entry));
    }

    QString Dir(int entry) const { return m_List.Dir(entry); }
    QString Name(int entry) const { return m_List.Name(entry); }
    QStringView Key(int entry) const { return m_List.NameView(entry); }
    QString FullPath(int entry) const { return m_List.FullPath(entry); }
    bool IsDir(int entry) const { return m_List.IsDir(entry); }
    quint32 Attr(int entry) const { return m_List.m_Entries.at(entry).attr; }
    bool HasParent(int entry) const { return m_List.m_Parent.at(entry) != kNone; }
    int Child(int parent, QStringView name) const { return m_Children.Find(parent, name); }

    // On false the entry keeps kNone as its parent and stays out of m_Order; it gets a row only if
    // Shadow records it under the entry that holds the name.
    bool LinkNew(int entry, int parent)
    {
        if (m_Children.Find(parent, m_List.NameView(entry)) != kNone)
            return false;
        Link(entry, parent);
        return true;
    }

    // Links without looking for the name first, so the caller must already know that `parent` has
    // no child called `name`.
    int AddImplicitFolder(int parent, const QString& name)
    {
        const int implicit = m_List.AddImplicitFolder(parent, name);
        Link(implicit, parent);
        return implicit;
    }

    void KeepWhole(int entry, const QString& whole) { m_List.OwnPath(entry).SetDerived(QString(), whole); }
    void Shadow(int holder, int entry) { m_List.m_Shadowed[holder].append(entry); }
    // Entries keep their folders' texts already.
    static void PlacedIn(int, const QString&, const QString&) {}

private:
    void Link(int entry, int parent)
    {
        // The parent must be set before Insert, which hashes it to choose the slot.
        m_List.m_Parent[entry] = parent;
        m_Children.Insert(entry);
    }

    CFlatListing& m_List;
    CChildIndex& m_Children;
    const int m_Count;
};

// The placed entries as the encryption marks see them: each folder's
// children stand side by side in m_Order.
class CFlatListing::CEntryMarks
{
public:
    typedef int Node;
    struct ChildWalk
    {
        int next; // in m_Order
        int parent;
    };

    explicit CEntryMarks(CFlatListing& list)
        : m_List(list)
    {
    }

    static Node Null() { return kNone; }
    static Node Root() { return kRoot; }
    Node Parent(int entry) const { return entry == kRoot ? kNone : m_List.m_Parent.at(entry); }
    ChildWalk Children(int entry) const { return ChildWalk{FirstChild(entry), entry}; }

    // Siblings stand together in m_Order, so the walk ends at the first entry with another parent,
    // or at the end. A folder without children starts at -1 and ends at once.
    bool Next(ChildWalk& walk, int& child) const
    {
        const QVector<int>& order = m_List.m_Order;
        if (walk.next < 0 || walk.next >= order.size() || m_List.m_Parent.at(order.at(walk.next)) != walk.parent)
            return false;
        child = order.at(walk.next++);
        return true;
    }

    bool HasChildren(int entry) const { return FirstChild(entry) >= 0; }
    quint32& Attr(int entry) { return entry == kRoot ? m_RootAttr : m_List.m_Entries[entry].attr; }

private:
    int FirstChild(int entry) const { return entry == kRoot ? m_List.m_RootFirst : m_List.m_FirstChild.at(entry); }

    CFlatListing& m_List;
    // The root is no entry; its marks are not kept.
    quint32 m_RootAttr = ITEM_ATTR_DIRECTORY;
};

// The entry's number is the size of m_Entries before the append. An item with a whole path still
// adds an empty name, so that positions in m_Names keep matching entry numbers.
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

// Gives equal folder texts one number: "a", "a", "b", "a" become 0, 0, 1, 0. The second is found
// by the comparison with the last folder, without hashing the text.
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

// Relies on the rule that an entry with folder -1 has a path in m_Paths: the lookup is used
// without a check, here as in Name, NameView and FullPath.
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

// The root has no path to link to, so a folder added at the top gets a null link.
CPathLink::Ptr CFlatListing::LinkBelow(int entry) const
{
    return entry == kRoot ? CPathLink::Ptr() : PathOf(entry).LinkBelow();
}

CPathStruct& CFlatListing::OwnPath(int entry)
{
    CEntry& kept = m_Entries[entry];
    if (kept.folder >= 0) {
        // The path is put together while `folder` is still set; after it becomes -1, PathOf would
        // look in m_Paths instead. The old name stays in m_Names, no longer read for this entry.
        m_Paths.insert(entry, PathOf(entry));
        kept.folder = -1;
    }
    return m_Paths[entry];
}

// Extends m_Entries, m_Names and m_Parent together so that one number fits them all. The folder is
// not counted in m_Listed and has no parent until the caller links it.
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

// The order of steps matters: placement needs m_Parent filled, and the marks need the sorted order
// and first children that Order makes. The marks change the entries' attributes, which the rows
// then show.
void CFlatListing::Build(bool* hasUnencrypted, bool emptyFoldersEncrypted)
{
    const int count = m_Entries.size();
    m_Parent.fill(kNone, count);
    m_Shadowed.clear();

    CChildIndex children(*this);
    CEntryPlacement placement(*this, children, count);
    PlaceItems(placement);

    Order();
    CEntryMarks marks(*this);
    MarkFolderEncryption(marks, hasUnencrypted, emptyFoldersEncrypted);
}

// Entries without a parent are left out. The root's children come first, as kRoot is below all
// entry numbers.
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
    // Going backwards, the last position written for a parent is its lowest. With parents -1, -1,
    // 0, 0 in m_Order, entry 0 gets first 3, then 2, and the root ends at 0.
    for (int k = m_Order.size() - 1; k >= 0; --k) {
        const int parent = m_Parent.at(m_Order.at(k));
        if (parent == kRoot)
            m_RootFirst = k;
        else
            m_FirstChild[parent] = k;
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

// Gives nothing before Build, as m_Order is still empty. With a and b at the top and c inside a,
// the rows are a, c, b. One record is refilled for each row.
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
        // Moves on to the next sibling before a child level is pushed, since back() would then be
        // that new level; the walk resumes here once the children are done.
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
