#pragma once
// MakeExtractTarget: the one place where an extraction turns the path of an
// item inside an archive into a path on disk. Every reader calls it for every
// file it writes and every folder it creates, and writes nothing for an item
// it refuses: archive names are outside input and must never lead out of the
// destination.
//
// Contract: any thread; no lock; never throws. It reads the file system only
// to examine the part of the target path that already exists (lstat of each
// component below the destination).
//
// Rules, applied to the in-archive path:
//  - leading "/" characters are dropped ("/etc/x" lands in destination/etc/x);
//  - "." components and empty ones are dropped ("a//b" is "a/b"), and one
//    trailing "/" (a folder entry) is allowed;
//  - a ".." component, a NUL character, or a path with no component left is
//    refused;
//  - a target longer than the system takes (IsPathTooLongToWrite) whose
//    path below the destination the system does take is reached by folder
//    handles: within a CExtractTargetScope, the folder that holds it is
//    opened one level at a time from the destination (FolderDescent::
//    OpenFolderBelow, which makes the missing levels and holds links to
//    the same rules as below), the scope keeps that handle open until it
//    ends, and `target` names the item through it as
//    "/proc/self/fd/N/name", a path every file call takes. Outside a scope,
//    beyond the handles a scope may hold, and for a path that is too long
//    below the destination too, it is refused with the system's reason,
//    "File name too long";
//  - an existing component below the destination that is a symbolic link is
//    refused unless it resolves to a place inside the destination (a link
//    whose target does not exist is refused: writing through it would create
//    its target wherever it points).
//
// Returns 0 with `target` set to the destination, "/" and the cleaned path,
// or Rc::kCannotCreateFile (-23, "Can't create target file.") with `target`
// emptied and, when `reason` is given, why (one of the ExtractRefusal texts
// below, or the system's reason where examining the path failed). A reader
// treats a refused item as a failed item: it writes nothing for it and asks
// the skip question with that reason (IUnarc::NoteItemFailure, then
// IUnarc::AskSkip), so that the output says why the item was left out.
//
// MakeExtractLinkTarget is the same rule for the path of a link entry, with
// one difference: the last component is not examined, since a link entry
// replaces whatever file or link stands there and never writes through it
// (ExtractLinks.h creates links). A reader that creates a file or folder
// under its own name exclusively (mkdir, or an open with O_CREAT|O_EXCL)
// may use it for those too, and call MakeExtractTarget only when the create
// finds the name held: a name that was free holds no link.
//
// While a CExtractTargetScope lives on the calling thread, the folders found
// on the way that are real folders (not links) are remembered and not
// examined again by later calls on that thread: an extraction of many files
// in few folders then costs one lstat per new folder instead of one per
// folder level and file. The extraction driver holds a scope for each
// extraction attempt; within it nothing turns such a folder into a link (a
// link entry never takes the place of a folder, and no reader replaces a
// folder by a file). The scope also remembers the files that the attempt
// wrote completely, which are the only files a hard-link entry may name.
#include <QHash>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include "engine/CompactPaths.h"
#include "engine/FolderSet.h"
#include "foundation/ResultCodes.h"

// `destination` is the absolute destination folder (a relative one is taken
// relative to the working folder); it need not exist yet.
int MakeExtractTarget(const QString& destination, const QString& inArchivePath, QString& target,
                      QString* reason = nullptr);
int MakeExtractLinkTarget(const QString& destination, const QString& inArchivePath, QString& target,
                          QString* reason = nullptr);

// Why a path was refused, as the output words it.
namespace ExtractRefusal {
QString NulInName();
QString EmptyName();          // an empty component, or no component left
QString LeadsOutside();       // a ".." component
QString LinkLeadsOutside();   // a link on the way resolves outside the destination
QString DanglingLink();       // a link on the way leads to nothing
} // namespace ExtractRefusal

// True when no file can be made at `path` (or at `folder`, "/" and `name`):
// it takes the system's whole path length (PATH_MAX bytes with the
// terminating NUL) in the file system's encoding. An in-archive path that
// long cannot be written under any destination.
bool IsPathTooLongToWrite(const QString& path);
bool IsPathTooLongToWrite(const QString& folder, const QString& name);

// True for an in-archive path made of "/" and "." components only, which
// names the destination itself: a folder entry such as the "./" of an
// archive made from inside its folder has nothing to create, and is no
// refused name.
bool NamesDestinationItself(const QString& inArchivePath);

// Scopes nest; each is used by the thread that made it and must end on it.
class CExtractTargetScope
{
public:
    // `reported`: the extraction's list of the paths it reports, where each
    // file is reported before it is written; the set of written files then
    // keeps a path that list holds as its place there. It must outlive the
    // scope and only grow while the scope lives.
    explicit CExtractTargetScope(const CCompactPaths* reported = nullptr);
    ~CExtractTargetScope();
    CExtractTargetScope(const CExtractTargetScope&) = delete;
    CExtractTargetScope& operator=(const CExtractTargetScope&) = delete;

    // The scope of the calling thread; null outside any.
    static CExtractTargetScope* Current();

    // While alive, a thread outside any scope uses `scope`: for callbacks
    // that a library makes on threads of its own during an extraction that
    // runs in `scope` (its calls one at a time, never at once with the
    // thread that owns the scope). A thread that has a scope keeps it.
    class Lend
    {
    public:
        explicit Lend(CExtractTargetScope* scope);
        ~Lend();
        Lend(const Lend&) = delete;
        Lend& operator=(const Lend&) = delete;

    private:
        bool m_lent = false;
    };

    bool IsKnownRealFolder(const QString& path) const { return m_realFolders.contains(path); }
    void AddRealFolder(const QString& path) { m_realFolders.insert(path); }
    // The last folder found to be a real folder on a way of real folders
    // only, from the destination down: every folder above it is one too.
    // The files of one folder follow one another in most archives; the
    // next one in the same folder then needs no look at all.
    const QString& LastRealWay() const { return m_lastRealWay; }
    void SetLastRealWay(const QString& path) { m_lastRealWay = path; }

    // A folder this attempt found or created as a folder (a link to a
    // folder included): it is not looked at again for every file in it.
    bool IsKnownFolder(const QString& path) const { return m_folders.contains(path); }
    void AddKnownFolder(const QString& path) { m_folders.insert(path); }

    // A regular file that this attempt wrote completely at `path` (a target
    // path as MakeExtractTarget gives it, or the renamed path written).
    void AddWrittenFile(const QString& path);
    bool IsWrittenFile(const QString& path) const { return m_writtenFiles.contains(path); }
    // A file noted as written whose writing then failed (it was removed).
    void RemoveWrittenFile(const QString& path) { m_writtenFiles.remove(path); }

    // A symbolic link that this attempt placed at `path`.
    void AddPlacedLink(const QString& path);
    // A link met on the way of a target (one that stays inside). Through
    // links two names can lead to one file: "sub/x" and "l/x" with "l"
    // leading to "sub", or a link entry and a later file of its name.
    void NoteLinkMet() { m_linksMet = true; }
    // True when what holds `target` (its last name not followed, the folders
    // on its way followed as a write would follow them) is a file or link
    // that this attempt wrote or placed under any name. Looks only once a
    // link was met or placed: before that, a name is one file.
    bool WroteWhatHolds(const QString& target);

    // The bytes of the files completely written in this scope: what an
    // extraction reports as extracted, never what it read and did not
    // write.
    void AddWrittenBytes(qint64 bytes) { m_writtenBytes += bytes; }
    qint64 WrittenBytes() const { return m_writtenBytes; }

    // A folder that this attempt made, or that a folder entry of this
    // attempt stands for: a later file entry of its name cannot take it.
    void AddExtractedFolder(const QString& path);
    bool IsExtractedFolder(const QString& path) const;

    // `destination` absolute and cleaned, as MakeExtractTarget uses it; the
    // last one is remembered (every item of an extraction asks for the
    // same).
    const QString& CleanedDestination(const QString& destination);

    // The open handle of folder `path` (absolute, cleaned) that a target
    // too long to name whole goes through; -1 when none is held.
    int HeldFolder(const QString& path) const { return m_heldFolders.value(path, -1); }
    // Holds `fd`, the handle of folder `path`, until the scope ends; false
    // (the handle closed) when the scope holds as many as it may.
    bool HoldFolder(const QString& path, int fd);
    // The handle of `destination` (cleaned), opened on the first call; -1
    // (errno set) when it cannot be opened.
    int DestinationHandle(const QString& destination);

private:
    CExtractTargetScope* m_outer;
    QString m_destination;         // the last destination asked about
    QString m_cleanedDestination;  // and its cleaned form
    CFolderSet m_realFolders;      // absolute, cleaned paths
    QString m_lastRealWay;         // absolute, cleaned
    // Absolute, cleaned paths; kept by their part below the destination,
    // as an archive of many small files has many.
    CCompactPathSet m_writtenFiles;
    CFolderSet m_folders;          // as the extraction names them
    qint64 m_writtenBytes = 0;
    CFolderSet m_extractedFolders; // absolute, cleaned paths
    QSet<QString> m_placedLinks;   // absolute, cleaned paths
    bool m_linksMet = false;
    // The identities of the files and links above, built on the first
    // question; what was noted after that waits in m_unindexed (a file still
    // with a writer thread until it is on disk).
    bool m_indexed = false;
    QSet<QPair<quint64, quint64>> m_ids;
    QStringList m_unindexed;
    // Folder handles of long targets; closed when the scope ends.
    QHash<QString, int> m_heldFolders;
    QString m_handleDestination;
    int m_destinationHandle = -1;
};

// Notes a completely written file, and its size as it now lies at `path`
// (a link's own size), in the calling thread's scope, if any. A caller that
// wrote the file itself and knows its size gives it as `size` and spares the
// look at the file.
void NoteExtractedFile(const QString& path, qint64 size = -1);
