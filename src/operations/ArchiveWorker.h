#pragma once
// CArchiveWorker: creates an archive from files and folders through a
// configured archive writer (format, method, volume size and password set by
// the caller). It has no emitter of its own: progress and questions travel
// through the writer's emitter.
//
// The archive is written under a free temporary name beside the target
// (the target's base name, "_", a random number, the writer's extension)
// and moved onto the target's name only after the writer has finished and
// closed it, so a failed or cancelled run leaves an existing archive as it
// was and no partial file or volume behind. A multi-volume result gets the
// target's volume names (name.part0001.zq and on; an existing file of those
// names is replaced only after the replace question), and an existing
// single-file target is then removed.
//
// Contract (besides CBaseWorker's):
// - Results: 0; -27 no sources; -22 the target's folder cannot be created;
//   -16 every source was the target archive itself, else -17 every source
//   was a link, else -1 nothing could be collected; -11 a source is missing
//   or a file or folder to store cannot be read (GetFailedPath names it);
//   other codes from the writer while collecting, writing or closing (a
//   disk that fills up among them: the sources' size is no measure of the
//   archive's, so nothing is refused for it beforehand); -5 the new archive
//   could not take the target's name; -26 a replaced single-file target
//   could not be removed; -9 cancelled (also when the user cancels at the
//   question that names a link the format cannot store: each such link is
//   named through the skip question, and the archive is written without
//   it). After a failure GetFailureNote gives the file and the system's
//   reason where a layer below noted them, a failure of the archive itself
//   under the target's name.
// - The writer is used exclusively by the worker thread while it runs; the
//   answer operations touch only its emitter's answers, under its mutex.
#include <QScopedPointer>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include "operations/BaseWorker.h"

class CArchivePlacement;
class IArc;

class CArchiveWorker : public CBaseWorker
{
public:
    CArchiveWorker(const QSharedPointer<IArc>& writer, const QString& target, const QStringList& sources);
    ~CArchiveWorker() override;

    void Restore() override;
    void Abort() override;
    void SetPaused(bool paused) override;
    IBaseProgressEmiter* ProgressEmitter() override;
    bool IsWritingWorker() const override;
    void BidPassword(const QString& password) override;
    void BidOverwriteReadOnly(EnProcessingFileMode answer) override;
    void BidOverwrite(const CBidFileInfo& answer) override;
    // The answer to the question naming a link the format cannot store:
    // skip goes on without it, anything else cancels.
    void BidSkip(EnProcessingFileMode answer) override;
    QString GetTargetPath() const override;
    // After -11: the source file or folder that could not be read; after
    // another failure, the file the failure note names.
    QString GetFailedPath() const override;
    // After a failure: the file and the system's reason, where known.
    CFailureNote GetFailureNote() const override;
    // The archive files created (every volume), or the target path alone.
    // The flag is not used.
    QStringList GetResultList(bool flag) const override;

    // The system's error number for a folder that cannot be made: ENOTDIR
    // where it, or a folder on its way, is a file; EEXIST for a folder that
    // exists; ENOENT where it can be made.
    static int FolderError(const QString& folder);

protected:
    void RunSafe() override;
    void HandleError() override;

    // Sends one usage request given by its path on the maker's endpoint
    // (graphical program only). Tests replace it.
    virtual void SendUsageRequest(const QString& endpointPath);

private:
    // The run itself; RunSafe adds the failure note.
    void Run();
    void TakeFailureNote();
    // Writer flags and item list back for another use, password forgotten,
    // archive closed; CloseArc's result.
    int ResetWriter();
    // Moves what the writer wrote onto the target's name(s); a result code.
    int PlaceArchive(const QString& target, const QString& folder);
    // Removes every file this run wrote; an existing target is never touched.
    void RemoveOutput();

    QString m_target;
    QString m_inArcFolder; // always the archive root
    QStringList m_sources;
    QSharedPointer<IArc> m_writer;
    bool m_targetExisted = false;

    QString m_failedPath;     // the unreadable source of a -11
    CFailureNote m_failure;   // what the failure concerns and why
    // The temporary name of this run and the files already moved onto the
    // target's names; null before the name is chosen.
    QScopedPointer<CArchivePlacement> m_placement;
    QStringList m_resultList; // the archive's files after a successful run
};
