#pragma once
// IArc: the abstract archive writer (CArcZq, CArcZIP). The base collects the
// sources to store into a list of tree nodes whose records say where each
// item goes inside the archive, refuses the archive itself, collects
// symbolic links as links for a format that stores them and lists them as
// left out for one that does not, checks pause and cancel while collecting,
// holds the progress emitter, and asks the replace questions a writer needs.
//
// Contract:
// - Held as QSharedPointer<IArc>; used by one thread at a time (a worker's
//   thread while it writes). No lock of its own.
// - Driving order: configure (SetEmiter, SetMethod, SetVolumeSize, password in
//   the emitter), CreateArcImpl, AddItem2Archive per source, WriteItems2Arc,
//   CloseArc, GetResultList. In-place deletion (DirectManipulationSupport):
//   OpenArcImpl, DeleteFileInArc per item, CloseArc.
// - AddItem2Archive returns 0 (collected), -16 (the archive itself, or a
//   folder holding it: the rest stays collected), -17 (a symbolic link the
//   format cannot store, listed in m_SkippedLinks),
//   -11 (the source does not exist; or it, or a file or folder below it,
//   cannot be opened for reading or listed, or it is no regular file, folder
//   or link: m_UnreadablePath names that one)
//   or -1 (the source vanished while being read); it throws -9 (long long) when the operation is cancelled, leaving
//   what was collected so far in the list.
// - Every file of a collection is stored or named: what is left out below a
//   given folder (a pipe, device or socket, a path the system cannot reach,
//   another file under a name already taken, a folder that is one of the
//   folders it lies in, as a folder mounted inside itself shows it) and the
//   archive itself are
//   listed in m_SkippedSources with their reasons; a name collected twice
//   (a source given twice, or inside another one) is collected once.
// - The replace questions block the calling worker thread on the emitter
//   until the main thread answers (the emitter refuses them on the main
//   thread).
// - Operations the base does not support (OpenArcImpl, DeleteFileInArc,
//   SetVolumeSize) throw -1.
#include <QMutex>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QWaitCondition>

#include "engine/AskFileInfo.h"
#include "engine/ItemDescr.h"
#include "engine/QTree.h"
#include "foundation/FileSystemTools.h" // IsInsideZqTempFolder

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>

class IBaseProgressEmiter;
struct stat;

// A source the collection left out, and why: the result code whose message
// says it and the particular reason (empty when the message says it all).
struct CSkippedSource
{
    QString path;
    int failure = 0;
    QString reason;
};

// Compression method of a new archive; the values are the positions of the
// new-archive dialog's list ("Store", "Smart", "Classic", "Maximum", "Ultra").
enum EnCompressMethod
{
    CM_STORE = 0,   // no compression
    CM_SMART = 1,   // level 5; already-compressed types stored
    CM_CLASSIC = 2, // level 5
    CM_MAXIMUM = 3, // level 6
    CM_ULTRA = 4    // level 9
};

class IArc
{
public:
    IArc();
    virtual ~IArc();

    // Prepares a new archive at `path` and stores the path; 0 or a result code.
    virtual int CreateArcImpl(const QString& path) = 0;
    // Opens an existing archive for changes in place. The base throws -1.
    virtual int OpenArcImpl(const QString& path);
    virtual int CloseArc() = 0;
    // Collects `source` (made absolute against the working folder) to be
    // stored under `inArcFolder`. Outcomes as in the header comment.
    virtual int AddItem2Archive(const QString& source, const QString& inArcFolder);
    // Writes every collected item; a result code.
    virtual int WriteItems2Arc() = 0;
    // Ends collecting: the names kept to find an item given twice are let
    // go before the writing needs its memory (a later collection starts
    // over with an empty list).
    void EndCollection() { m_InArcNames = QHash<QString, int>(); }
    virtual bool IsOpen() const = 0;
    // Deletes one item of the open archive in place. The base throws -1.
    virtual int DeleteFileInArc(const QString& inArcPath);
    // The format's default extension without the dot ("zq", "zip").
    virtual QString GetDefExt() const = 0;
    // Volume size in bytes. The base throws -1.
    virtual void SetVolumeSize(qint64 size);
    // The base ignores the method.
    virtual void SetMethod(EnCompressMethod method);
    // Archive files produced (every volume). The base: none.
    virtual QStringList GetResultList() const;
    // The writer reports and asks through `emiter` from now on.
    virtual void SetEmiter(const QSharedPointer<IBaseProgressEmiter>& emiter);
    // True when the writer can change the archive in place. The base: false.
    virtual bool DirectManipulationSupport() const;
    virtual bool IsMultiVolume() const;

    // Whether the format stores a symbolic link as a link (its target text
    // as its data). The base: false.
    virtual bool StoresLinks() const;

    // Collects `path` (absolute) and, for a folder, everything below it in
    // pre-order, entries in name order ignoring letter case. A symbolic
    // link (given or inside a folder) is collected as the link itself where
    // the writer StoresLinks, else left out with -17 and listed in
    // m_SkippedLinks. `parent` is null for a top-level source.
    // `folder`: for an entry of a listed folder, that folder's own path as
    // its item holds it (absolute and clean); the entry's is that and its
    // name. Empty: the path is made absolute and clean from `path`.
    int AddItem2ArchiveHlp(const QString& path, const QString& inArcParent, const CTreeItemPtr& parent,
                           const QString& folder = QString());

    // Whether a file about to be written over `existing` may replace it;
    // asks the replace and read-only questions as needed. False also when
    // the user cancelled (the emitter is then aborted).
    bool AskOverwrite(const CAskFileInfo& existing, const CAskFileInfo& incoming, int mask);
    bool AskOverwriteHelper(const CAskFileInfo& existing, const CAskFileInfo& incoming, int mask);
    bool AskOverwriteReadOnly(const CAskFileInfo& existing);

    QString m_ArcPath;              // set by CreateArcImpl / OpenArcImpl
    // The path the user knows the archive being created by, when it is
    // written under another name and renamed at the end; questions and
    // failures about its files name it. Empty: the path written.
    QString m_ShownPath;
    CTreeItemList m_Items;          // collected nodes; position = record index
    QMutex m_Mutex;                 // not locked by the base
    QWaitCondition m_WaitCondition; // not waited on by the base
    QSharedPointer<IBaseProgressEmiter> m_Emiter;
    // While true, a writer adding to an existing archive asks before it
    // replaces an entry of the same name.
    bool m_AskBeforeReplace = true;
    // The user chose to re-encrypt the whole archive: no change in place.
    bool m_RewriteAll = false;
    // The user answered Replace to the existing-archive question: a writer
    // that would add to an existing target (DirectManipulationSupport)
    // writes a new archive in its place instead. Without that answer an
    // existing archive is only ever added to.
    bool m_ReplaceTarget = false;
    // The file or folder that could not be read and so ended the last
    // AddItem2Archive with -11; empty otherwise.
    QString m_UnreadablePath;
    // While true, a file or folder to store that exists but cannot be read
    // (or listed) does not end the collection at once: the emitter's skip
    // question in SKIP_MODE_UNREADABLE_SOURCE names it with the system's
    // reason. Retry looks again; skip (or an earlier skip all) leaves it out,
    // lists it in m_SkippedUnreadable and notes it among the emitter's
    // skipped failures, and the collection goes on; cancel throws -9. Only
    // where somebody answers (the window's workers); off by default.
    bool m_AskAboutUnreadable = false;
    // The sources left out at that question, in the order met; kept until
    // cleared by the caller.
    QList<CSkippedSource> m_SkippedUnreadable;
    // The symbolic links left out because the format cannot store them, in
    // the order met; kept until cleared by the caller.
    QStringList m_SkippedLinks;
    // Every other source left out (see the header comment), in the order
    // met; kept until cleared by the caller.
    QList<CSkippedSource> m_SkippedSources;

    // The text a symbolic link holds; null when it cannot be read (errno).
    static QByteArray ReadLinkText(const QString& path);

protected:
    // Whether the file to store can be opened for reading now (errno set
    // when not): what its status `entry` (just taken) shows where that is
    // certain, else CanReadContent. Tests replace it.
    virtual bool SourceReadable(const QString& path, const struct stat& entry);

private:
    IArc(const IArc&) = delete;
    IArc& operator=(const IArc&) = delete;

    // Whether path names the archive file itself (through links, "." and
    // ".." or a hard link): compared by device and inode, the archive's
    // looked up once per AddItem2Archive. A path is never the archive while
    // the archive does not exist.
    // `own` is the path's lstat result where the caller has it.
    bool IsTheArchive(const QString& path, const struct stat* own = nullptr);
    void LeaveOut(const QString& path, int failure, const QString& reason);
    // The names in the folder, in name order ignoring letter case; false
    // (errno set) when it cannot be listed.
    static bool ListFolder(const QString& path, QStringList& names);
    // Claims the item's in-archive name for it: false when an item of the
    // list holds that name already (another file is then left out and named).
    bool TakeName(const CTreeItemPtr& node, const QString& path);
    // The unreadable-source question for `path` (see m_AskAboutUnreadable):
    // true to look again, false when it is left out; throws -9 on cancel.
    bool RetryUnreadable(const QString& path, int systemError);
    // Makes `item` describe the link at `path` itself. 0, or -11 (noted).
    int AsLinkItem(CItemDescr& item, const QString& path);

    QHash<QString, int> m_InArcNames; // in-archive path -> position in m_Items
    unsigned m_User;          // the effective user id, taken once per collection
    QString m_ArcIdFor;       // the archive path m_ArcDev and m_ArcIno were read for
    bool m_ArcExists = false;
    quint64 m_ArcDev = 0;
    quint64 m_ArcIno = 0;
    // The folders being collected from the source down to the current one
    // (device, inode): a folder met again below itself is a loop.
    QSet<QPair<quint64, quint64>> m_FoldersOnTheWay;
};

