#pragma once
// CItemDescr: one item (file, folder or link) wherever items are listed: an
// archive entry, a file or folder on disk, a source about to be stored.
// CPathStruct: the split of a path into full path, folder, name and extension;
// also used on its own to hold a location. CPathLink: a folder path kept as
// its last name and the link of the folder above it.
//
// Contract: plain records without locks. A record is filled on one thread
// before it is shared (as CItemDescrPtr) and is afterwards only read, apart
// from the attribute changes of the in-archive tree and the background folder
// size. Nothing here throws; InitByFI/InitByPath return -1 for a missing file.
#include <QDateTime>
#include <QExplicitlySharedDataPointer>
#include <QMetaType>
#include <QSharedData>
#include <QSharedDataPointer>
#include <QSharedPointer>
#include <QString>
#include <QStringRef>

#include <cstring>
#include <new>

struct stat;

class QFileInfo;

// Attribute bits of CItemDescr::m_Attr (and of CAskFileInfo). The low 16 bits
// carry the DOS attributes an archive stores, copied as they are; read-only,
// hidden, directory and encrypted coincide with the bits below.
constexpr quint32 ITEM_ATTR_READONLY = 0x1;
constexpr quint32 ITEM_ATTR_HIDDEN = 0x2;
constexpr quint32 ITEM_ATTR_DIRECTORY = 0x10;
// On a folder: every item below it is encrypted.
constexpr quint32 ITEM_ATTR_ENCRYPTED = 0x4000;
// The record was read from an archive.
constexpr quint32 ITEM_ATTR_ARCHIVED = 0x100000;
// A folder the archive does not list itself; always together with
// ITEM_ATTR_DIRECTORY and ITEM_ATTR_ARCHIVED.
constexpr quint32 ITEM_ATTR_IMPLICIT_DIR = 0x200000;
// A folder whose extension is "app" (any letter case): an application bundle.
constexpr quint32 ITEM_ATTR_BUNDLE = 0x400000;
constexpr quint32 ITEM_ATTR_SYMLINK = 0x1000000;
// A folder holding both encrypted and unencrypted items.
constexpr quint32 ITEM_ATTR_PARTLY_ENCRYPTED = 0x2000000;
// A file whose archive stores no size (a bzip2 member): its size field holds
// 0, and listings show no size for it.
constexpr quint32 ITEM_ATTR_SIZE_UNKNOWN = 0x4000000;
// A folder whose size field holds a size computed after listing.
constexpr quint32 ITEM_ATTR_SIZE_COMPUTED = 0x80000000u;

// Fully encrypted: ITEM_ATTR_ENCRYPTED set and ITEM_ATTR_PARTLY_ENCRYPTED clear.
inline bool IsFullyEncrypted(quint32 attr)
{
    return (attr & (ITEM_ATTR_ENCRYPTED | ITEM_ATTR_PARTLY_ENCRYPTED)) == ITEM_ATTR_ENCRYPTED;
}

// A chain of links holds each folder name of a deep tree once: folders that
// each kept their whole path as text would cost the square of the depth.
// Links are shared and never change once made; any thread may read them.
class CPathLink : public QSharedData
{
public:
    typedef QExplicitlySharedDataPointer<const CPathLink> Ptr;

    CPathLink(const Ptr& up, const QString& name);
    // Frees the links above that nothing else holds without recursion: a
    // chain is as deep as an archive's folders.
    ~CPathLink();

    // The link of the folder above, or null when `Name` is the whole path.
    const Ptr& Up() const { return m_Up; }
    const QString& Name() const { return m_Name; }
    // The names from the top joined by "/"; the cost is the path's length.
    QString Path() const;

private:
    mutable Ptr m_Up; // taken over by the release of a chain
    QString m_Name;
};

// The full path that a path keeps, or the link of a linked path: a path
// holds one or the other, never both, so they share one word. A link is
// marked by the lowest bit of its address, which no string's data has.
class CKeptPath
{
public:
    CKeptPath() noexcept { new (m_Bytes) QString(); }
    CKeptPath(const CKeptPath& other) { CopyFrom(other); }
    CKeptPath& operator=(const CKeptPath& other);
    ~CKeptPath() { Release(); }

    bool IsLink() const { return (Word() & 1) != 0; }
    // The kept full path; null for a link.
    const QString& Text() const;
    // The link; null when a full path (or nothing) is kept.
    const CPathLink* Link() const
    {
        return IsLink() ? reinterpret_cast<const CPathLink*>(Word() & ~quintptr(1)) : nullptr;
    }
    void SetText(const QString& text);
    // A null link keeps a null full path.
    void SetLink(const CPathLink::Ptr& link);

private:
    quintptr Word() const
    {
        quintptr word;
        std::memcpy(&word, m_Bytes, sizeof(word));
        return word;
    }
    void Release();
    void CopyFrom(const CKeptPath& other);

    alignas(QString) unsigned char m_Bytes[sizeof(QString)];
};

class CPathStruct
{
public:
    QString m_Name; // last component, trailing slashes ignored

    // The text after the last "." of the name's last component, without
    // the dot (so ".bashrc" has "bashrc"), as a view of the name: null when
    // it has no dot. Valid while the name is not changed.
    QStringRef Ext() const;
    // The parent folder: "/" directly under the root, empty for a bare name.
    // A linked path (SetLinked) builds it from its links on each call.
    QString Dir() const;
    // Sets the folder text as it is (no slash is dropped); a linked path
    // stops being linked, and the full path it keeps is not changed.
    void SetDir(const QString& dir);
    // The full path exactly as set (a trailing slash stays), or folder and
    // name joined when the record keeps no copy of it (DeriveFP).
    QString FullPath() const;
    // The path of a folder under `up` (null for the top) named `name`, kept
    // as links only: no text of its folder or of its full path is stored.
    void SetLinked(const CPathLink::Ptr& up, const QString& name);
    // The link naming this path, for the paths below it: a linked path's own
    // link, else a new one holding the full path (null for an empty one).
    CPathLink::Ptr LinkBelow() const;
    bool IsLinked() const { return m_Kept.IsLink(); }
    // The path keeps its folder and name only (not linked, no full path of
    // its own, a name): FullPath() joins them.
    bool IsDerived() const { return !m_Kept.IsLink() && m_Kept.Text().isNull() && !m_Name.isEmpty(); }
    // Sets the full path and splits it into folder and name.
    void SetFullPath(const QString& path);
    // As SetFullPath; when `path` is `folder`, "/" and a name, the folder
    // shares `folder`'s text instead of a copy of its own. A listing passes
    // the previous item's folder, which most items share.
    void SetFullPathIn(const QString& path, const QString& folder);
    // SetFullPathIn and then DeriveFP, as a file's record of a listing is
    // set.
    void SetFileIn(const QString& path, const QString& folder);
    // Rebuilds the full path from folder and name; nothing when the name is empty.
    void ResetFP();
    // Drops the kept full path when it is exactly folder and name joined;
    // FullPath() then joins them on each call. A large listing's files keep
    // no second copy of their paths this way; folders keep theirs, because
    // their items share it as their folder text.
    void DeriveFP();
    // Sets folder (as SetPath does) and name, keeping no full path.
    void SetDerived(const QString& dir, const QString& name);
    // Sets the folder (a trailing slash dropped unless it is a root) and
    // rebuilds the full path; an empty folder changes nothing else.
    void SetPath(const QString& dir);
    // Goes into `part`; "." and ".." go one level up.
    void Append(const QString& part);
    bool IsDots() const;

private:
    // Whether `path` is `folder`, "/" and a name (SetFullPathIn).
    static bool IsNameIn(const QString& path, const QString& folder);

    QString m_Dir;     // null while linked
    // The full path, null when derived from folder and name; or, for a
    // linked path, its link.
    CKeptPath m_Kept;
};

class CItemDescr
{
public:
    CItemDescr();

    // Fields are laid out without padding: an archive's listing holds one
    // record per item.
    int m_Index;             // position in the producer's item list; -1 for none
    quint32 m_Crc;
    CPathStruct m_Path;      // in-archive path for archive items, absolute on disk otherwise
    quint32 m_Attr;          // ITEM_ATTR_* bits
    int m_Mode;              // POSIX st_mode where known, else 0
    qint64 m_Size;
    qint64 m_PackedSize;
    QDateTime m_Modified;

    // In-archive folder receiving an item about to be stored; empty for
    // other records.
    QString InArcParent() const { return m_Extra ? m_Extra->inArcParent : QString(); }
    void SetInArcParent(const QString& folder);
    // The same, sharing `sibling`'s block of extras where it holds just
    // that folder: the items of one folder, collected one after the other,
    // then hold one block between them instead of one each.
    void SetInArcParent(const QString& folder, const CItemDescr& sibling);
    // Filled on demand by the properties window; null until then.
    QDateTime Created() const { return m_Extra ? m_Extra->created : QDateTime(); }
    void SetCreated(const QDateTime& time);
    QDateTime LastRead() const { return m_Extra ? m_Extra->lastRead : QDateTime(); }
    void SetLastRead(const QDateTime& time);

    // Fills the record from a file on disk: 0, or -1 (record unchanged) when
    // there is no such file. Attribute bits are added, never cleared.
    // `entry`: the entry's own lstat when the caller has already taken it.
    int InitByFI(const QFileInfo& info, const struct stat* entry = nullptr);
    // As InitByFI(QFileInfo(absolute), &entry), without the file
    // information: `absolute` is the entry's path as QFileInfo's
    // absoluteFilePath() gives it (absolute and clean), `entry` its lstat.
    // The record's folder shares `folder`'s text where it is the same.
    int InitByEntry(const QString& absolute, const struct stat& entry, const QString& folder);
    int InitByPath(const QString& path);

    // Turns the record into the "." entry (the argument is not used).
    void Set1Dot(const QString& unused = QString());
    // Turns the record into the ".." entry of folder `dir`.
    void Set2Dots(const QString& dir);
    bool IsDots() const;

    // The folder followed by "/" (unless empty or already ending in a slash).
    QString GetPathSlash() const;
    // The path under which the item is stored in an archive.
    QString GetInarcFullPath() const;

    bool IsDir() const { return (m_Attr & ITEM_ATTR_DIRECTORY) != 0; }

private:
    // What few records carry: kept apart, so that the records of a listing
    // (which never have it) hold a null pointer only. Copies share it until
    // one of them changes it.
    struct CExtra : public QSharedData
    {
        QString inArcParent;
        QDateTime created;
        QDateTime lastRead;
    };
    QSharedDataPointer<CExtra> m_Extra;
    CExtra& Extra();
    // InitByFI and InitByEntry: `given` is the file information where the
    // caller has it, else it is made when needed.
    int InitFrom(const QString& absolute, const struct stat& own, const QFileInfo* given, const QString& folder);
};

typedef QSharedPointer<CItemDescr> CItemDescrPtr;
Q_DECLARE_METATYPE(CItemDescrPtr)

// Registers CItemDescrPtr under the name "CItemDescrPtr" for queued signals.
// Safe to call more than once and from any thread.
void RegisterItemDescrMetaType();
