#pragma once
// CFlatListing: the items of an archive that is only listed and never
// extracted from (the console's listing), kept without a shared record, a
// tree node or a text of their own each: side by side in one array, their
// names in a few shared blocks and each folder's text once. Build places
// them with the archive's tree's own steps (engine/ItemPlacement.h): the
// same folders the archive does not list, the same entries kept aside for a
// name another entry holds, the same paths made tidy or kept whole at the
// top, the same encryption marks; ForEachRow then gives them in the order a
// listing of that tree gives them.
//
// Contract: no locks; filled and built by the thread that lists the archive,
// then read by its owner's. Nothing throws apart from running out of
// memory.
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringView>
#include <QVector>

#include <functional>

#include "engine/ItemDescr.h"
#include "engine/NameArena.h"

class CFlatListing
{
public:
    // Keeps what a listing shows of `item` (path, attributes with `attr`
    // added, size, time) as listed item number listed().
    void Add(const CItemDescr& item, quint32 attr = 0);
    // Items added.
    int listed() const { return m_Listed; }
    // Room for `count` items in all, where the reader knows how many come.
    void reserve(int count);
    bool isEmpty() const { return m_Listed == 0; }
    void clear();

    // Places the items added so far, adding the folders the archive does not
    // list; sets *hasUnencrypted (when given) as CAFS::FinalizeAFS does.
    void Build(bool* hasUnencrypted, bool emptyFoldersEncrypted);

    // The record of listed item `index` (0 <= index < listed()) with the path
    // the listing gives it: path, attributes, size and time; nothing else.
    CItemDescr Record(int index) const;

    // Calls row(record) for every entry placed by Build, depth first, each
    // folder's entries in case-sensitive name order, the entries kept aside
    // for a name right after the entry holding it. `record` holds path,
    // attributes, size and time, and is valid during the call only.
    void ForEachRow(const std::function<void(const CItemDescr& record)>& row) const;

private:
    // What an entry keeps besides its name. `folder`: its folder's text in
    // m_Folders, or -1 when its whole path is in m_Paths instead.
    struct CEntry
    {
        qint64 size;
        QDateTime modified;
        quint32 attr;
        int folder;
    };

    // Entries' places in the tree: the root, or no parent (yet).
    static constexpr int kRoot = -1;
    static constexpr int kNone = -2;

    class CChildIndex;
    class CEntryPlacement;
    class CEntryMarks;

    int FolderOf(const QString& dir);
    CPathStruct PathOf(int entry) const;
    QString Dir(int entry) const;
    QString Name(int entry) const;
    QStringView NameView(int entry) const;
    QString FullPath(int entry) const;
    bool IsDir(int entry) const;
    CPathLink::Ptr LinkBelow(int entry) const;
    // The path of entry `entry` kept whole from now on.
    CPathStruct& OwnPath(int entry);
    int AddImplicitFolder(int parent, const QString& name);
    void Order();
    void Fill(int entry, CItemDescr& record) const;

    int m_Listed = 0;
    // Listed items first, then the folders Build added.
    QVector<CEntry> m_Entries;
    // The names of the entries with a folder text, at their positions.
    CNameArena m_Names;
    QVector<QString> m_Folders;
    QHash<QString, int> m_FolderIds;
    int m_LastFolder = -1;
    // The paths that are more than a folder text and a name: folder entries
    // keeping their full paths, links, paths made tidy or kept whole.
    QHash<int, CPathStruct> m_Paths;

    // After Build: each entry's parent (an entry, kRoot or kNone), the
    // placed entries by parent and name, and where each one's children
    // start among them (-1: none).
    QVector<int> m_Parent;
    QVector<int> m_Order;
    QVector<int> m_FirstChild;
    int m_RootFirst = -1;
    // Entries kept aside, by the entry that holds their name.
    QHash<int, QVector<int> > m_Shadowed;
};
