#pragma once
// CArchiveRebuild: the steps that the delete and repack workers share when
// they change an archive: dropping cached projections of it, resetting the
// reader and the writer, and, for a rebuild, writing the changed copy (a
// folder tree extracted into a private temporary folder) as a new archive
// beside the target and putting it in place of the old archive.
//
// The new archive is written under a free name beside the target
// (CArchivePlacement) with the old archive's method and volume size; only
// once it is complete are the reader and writer closed and the new files
// renamed onto the old names, each rename replacing a file in one step, and
// only then are old volumes that the new set no longer has removed. A
// failure or cancel before that leaves the old archive as it was; Discard
// then removes the partly written new archive. Once the renames began,
// nothing is removed any more: the new archive may be the only copy.
//
// Nothing is refused up front for the size of what is written: the sources'
// size is no measure of the archive's. A disk that fills up fails the
// writer's write or close, and the run ends there like any other failure.
//
// Contract: used by the worker thread of the worker that owns it; blocks on
// the file system, on the writer and, in ReleaseReader, on the reader's
// owner thread; the writer's cancel check may throw -9
// (long long) through WriteAndReplace. Results are codes: 0; -27 nothing to
// archive; -16, -17 or -1 every entry refused; -5 the new archive did not
// take the old archive's place; the writer's own (a failed write among
// them). Discard keeps this thread's failure note (FailureNote.h) for
// Failure(), a failure of the new archive under the archive's final name.
#include <QList>
#include <QPair>
#include <QScopedPointer>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include "foundation/FailureNote.h"

class CArchivePlacement;
class IArc;
class IUnarc;

class CArchiveRebuild
{
public:
    // Forgets the failure note of this thread: a rebuild is made at the
    // start of its worker's run.
    CArchiveRebuild(const QSharedPointer<IUnarc>& reader, const QSharedPointer<IArc>& writer);
    ~CArchiveRebuild();

    // Forgets cached projections of an archive (not of one in the
    // program's own temporary folders).
    static void DropCachedProjections(const QString& archivePath);
    // Writer flags, item list and password back for another use, archive
    // closed.
    static void ResetWriter(IArc& writer);

    // Clears the reader (its archive file closed, its tree dropped) before
    // the archive is changed or replaced. A reader with an owner thread (the
    // window's, which lists its tree meanwhile) is cleared on that thread,
    // the calling thread waiting until it is done; that thread must be the
    // application's and keep processing events meanwhile.
    void ReleaseReader();

    // Adds `paths` to the open writer (under `inArcFolder`) and writes them
    // as the archive `targetPath`; the writer is reset after writing. With
    // `nameLeftOut` (the paths are the user's own) every source left out is
    // named through the skip question first; declining it ends with -9.
    int ArchiveIt(const QStringList& paths, const QString& inArcFolder, const QString& targetPath, bool nameLeftOut);

    // Extracts the reader's whole archive into `folder`, the copy that a
    // rebuild changes and writes anew. An entry that could not be extracted
    // (one left out after "Ignore" to its question) or an archive that the
    // reader found damaged ends it with -3, the archive named in the failure
    // note with the reason: a new archive written from such a copy would
    // lack entries that nobody asked to remove. Otherwise the extraction's
    // own result.
    int ExtractCopy(const QString& folder);

    // The top-level entries of a folder as absolute paths (links left
    // out); empty when it holds none.
    static QStringList TopLevelEntries(const QString& folder);

    // Gives the folders of the archive's copy in `copyFolder` the times
    // their entries have in the reader's archive, once the copy was changed
    // and before it is written: the extraction gives files their stored
    // times but not folders, and every change inside a folder (a file
    // pasted into it, one deleted from it) moves its time on disk to now, so
    // that the new archive would store a new time for folders the user never
    // touched. Folders the archive does not list itself, and links, are left
    // alone; failures are ignored (the folder keeps the time it has).
    void KeepFolderTimes(const QString& copyFolder) const;

    // The user's `files` were copied by their names into `copyFolder` of
    // the archive's copy: what the writer leaves out of them (a link the
    // format cannot hold, a pipe, a file that cannot be read) is named by
    // the user's own path, through the skip question, before the new
    // archive is written, and a failure note naming one of them names the
    // user's file. Without it nothing of the copy is named (it holds only
    // what the old archive held).
    void NameSourcesCopiedInto(const QString& copyFolder, const QStringList& files);

    // Writes `entries` (to the archive root) as a new archive for
    // `targetPath` and puts it in place of the reader's archive. A volume
    // set of the old archive keeps its volume names, and `targetPath` then
    // becomes the first of them.
    int WriteAndReplace(const QStringList& entries, QString& targetPath);

    // After a failed run: takes this thread's failure note, resets the
    // writer and removes what this rebuild wrote under its temporary name,
    // unless the replacement had begun.
    void Discard();
    // The file and the system's reason behind the failure, as Discard took
    // them; empty when no layer below noted them.
    CFailureNote Failure() const;

private:
    // Removes the files of the old archive that the new one did not
    // replace. False when one could not be removed.
    bool RemoveOldLeftovers(const QString& archivePath, bool oldMultiVolume, const QString& targetPath,
                            const QStringList& placed) const;

    // The user's path of a path in the archive's copy (itself when it is
    // none of the copied files or below them).
    QString UserPath(const QString& path) const;
    // The skip lists of the writer's collection, by the user's paths.
    void ShowLeftOutByUserPaths();

    QSharedPointer<IUnarc> m_reader;
    // Where each of the user's files lies in the archive's copy -> its path.
    QList<QPair<QString, QString>> m_copiedSources;
    QSharedPointer<IArc> m_writer;
    QString m_archiveName; // the name the archive being written is known by
    CFailureNote m_failure;
    QScopedPointer<CArchivePlacement> m_placement;
    bool m_replacing = false;
};
