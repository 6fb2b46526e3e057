#pragma once
// CZqFileIconProvider: the icon and type text of every file, folder, archive
// and archive item the graphical program shows, and the program icon.
//
// Archives get our own icon by extension (case-sensitive), everything else the
// desktop's icon and type text through a CFileTypeSource; a Zq archive the
// desktop has no text for is a "Zq archive". Lookups are cached by extension,
// or by the longer suffix the source tells a type by ("tar.gz"), and by full
// path when individual (links, bundles, the side bar's folders); links get an
// arrow overlay, fully encrypted items a lock overlay.
//
// Contract: one instance per process through GetFIP(), created on first use;
// GUI thread only (it paints pixmaps, holds no lock), never blocks on more
// than a stat of the looked-up path and never throws. A GetInfo answers 0
// when an icon was found or a fixed entry chosen, -1 when the source had no
// icon; either way CurInfo() is then a usable entry, valid until the next
// lookup or cache reset: callers copy what they need at once.
#include <QFileInfo>
#include <QIcon>
#include <QMap>
#include <QString>
#include <QVector>

#include <memory>

#include "engine/ItemDescr.h"

class CFileTypeSource;

// One answer of the provider: an icon and a type text.
struct CFileIconInfo
{
    QIcon m_icon;
    QString m_descr;
};

class CZqFileIconProvider
{
public:
    // Type texts of links, and of the fixed entries.
    static const char* const DefSymLinkFileDescr;   // "Symbolic link to file"
    static const char* const DefSymLinkFolderDescr; // "Symbolic link to folder"
    static const char* const DefFileDescr;          // "File"
    static const char* const DefFolderDescr;        // "Folder"
    // Type text of our own archives when the desktop has none for them.
    static const char* const DefZqArchiveDescr;     // "Zq archive"
    static const char* const DefDriveDescr;         // "Drive"
    static const char* const DefComputerDescr;      // "Computer"
    // Our own pictures.
    static const char* const ResPathGenFileIcon;    // the generic file
    static const char* const ResPathZqProgIcon;     // the program icon
    static const char* const PathToSymLinkArrow;    // link overlay
    static const char* const PathToLock;            // encryption overlay
    static constexpr int ArcIconCount = 14;          // one per archive type index

    // The process-wide provider over the desktop's icons.
    static CZqFileIconProvider* GetFIP();

    // A provider over `source` (the desktop's when null); tests make their own.
    explicit CZqFileIconProvider(std::unique_ptr<CFileTypeSource> source = nullptr);
    ~CZqFileIconProvider();
    CZqFileIconProvider(const CZqFileIconProvider&) = delete;
    CZqFileIconProvider& operator=(const CZqFileIconProvider&) = delete;

    // Cache key of a path: "" for "", a root itself, else the extension of
    // its last component (a split volume's archive extension), else its name.
    static QString GetIdFromPath(const QString& path);

    // Our archive icon for a name or a type index; entry 0 (the Zq archive)
    // for an unknown type or a type without a picture of its own.
    const QIcon& GetArcIconByName(const QString& path) const;
    const QIcon& GetArcIconByIdx(int index) const;

    // `icon` at 32 x 32 (the generic file picture when it has none) with the
    // arrow or the lock painted in its lower left corner.
    static QIcon GenerateIconWithArrow(const QIcon& icon);
    static QIcon GenerateIconWithLock(const QIcon& icon);

    // Not individual: a folder (that is no root) answers the folder entry.
    int GetInfo(const QFileInfo& info, bool individual);
    // Not individual: a path ending in "/" (no root) answers the folder entry
    // without touching the disk.
    int GetInfo(const QString& path, bool individual);
    // An item of a listing, on disk or in an archive; an archive item is known
    // by its name and attributes alone, so the disk is never asked about it.
    // With `lock` a fully encrypted item gets the lock overlay.
    int GetInfo(const CItemDescrPtr& item, bool individual, bool lock);

    // The icon a path on disk would show (not individual); null for "".
    QIcon GetBigIcon(const QString& path);

    // The entry of the last lookup; the generic file entry before the first.
    const CFileIconInfo& CurInfo() const { return *m_curInfo; }
    const QIcon& CurIcon() const { return m_curInfo->m_icon; }
    const QString& CurDescr() const { return m_curInfo->m_descr; }

    // Forgets the plain cache so that changed desktop associations are asked
    // again; the locked cache stays.
    void ResetIconCache();

    // The interface language changed: the fixed entries take its type texts
    // and both caches are forgotten, since the desktop's type texts follow
    // the language too.
    void Retranslate();

    // Fixed entries, set at construction; their texts follow Retranslate.
    CFileIconInfo m_lockedFolderInfo;
    CFileIconInfo m_fileInfo;
    CFileIconInfo m_folderInfo;
    CFileIconInfo m_driveInfo;
    CFileIconInfo m_computerInfo;
    const QIcon m_progIcon;

private:
    // What is known of a path's kind before the lookup.
    enum class Kind { Unknown, File, Folder };

    int GetInfoHlp(const QString& fullPath, Kind kind, bool individual, bool arrow, const QString* descr);
    int GetInfoHlpLock(const QString& fullPath, Kind kind, bool individual, bool arrow, const QString* descr);
    int GetInfoQt(const QString& fullPath, bool folder, CFileIconInfo& out);
    // The cache key of a lookup: the full path when individual, else
    // GetIdFromPath, or the longer suffix the source tells the type by.
    QString CacheKey(const QString& fullPath, bool individual) const;

    std::unique_ptr<CFileTypeSource> m_source;
    QMap<QString, CFileIconInfo> m_iconCache;
    QMap<QString, CFileIconInfo> m_lockedIconCache;
    QVector<QIcon> m_arcIcons;
    const CFileIconInfo* m_curInfo;
};
