#pragma once
// CBaseWorker: one long operation (archiving, extraction, copy, move, delete,
// repack) on a thread of its own. A subclass does the work in RunSafe and
// cleans up after a failed or cancelled run in HandleError; it reports and
// asks through a progress emitter (its own, or that of the reader or writer
// it drives) and receives the user's answers through its Bid operations.
// A worker never opens a dialog.
//
// Contract:
// - Created on the main thread, held by QSharedPointer in a WorkersList and
//   started by the progress dialog (after Restore()). RunSafe and HandleError
//   run on the worker thread; every other operation is called on the main
//   thread.
// - run() registers the thread in CThreadChecker for the time of RunSafe and
//   HandleError (a refused file retry then cancels with -9), keeps a
//   negative result code that RunSafe throws as its result (anything else
//   thrown is -2) and calls HandleError after every run whose result is not
//   0; what HandleError throws never replaces that result. Nothing thrown
//   leaves the thread.
// - m_result is written by the worker thread and read by the main thread
//   after finished(); the progress manager may write -9 into it once the
//   thread has ended. run() does not reset it: a run again after
//   Switch2Alter() starts with the failed result until RunSafe replaces it.
// - The defaults marked "throws -1" throw the result code -1 (long long) on
//   the main thread: a worker overrides every answer operation of the
//   questions its emitter can ask, and every other operation its callers use.
#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QThread>

#include "engine/AskFileInfo.h"
#include "foundation/FailureNote.h"

class IBaseProgressEmiter;
class IUnarc;

// Operation types (m_type); they index the text tables below and
// prefixes_tps.
enum EnWorkerType
{
    WT_ARCHIVE = 0,
    WT_EXTRACT = 1,
    WT_COPY = 2,
    WT_MOVE = 3,
    WT_DELETE = 4,
    WT_REPACK = 5
};
inline constexpr int WorkerTypeCount = 6;

// Progress animation of the progress dialog, by operation type.
extern const char* const prefixes_tps[WorkerTypeCount];

class CBaseWorker : public QThread
{
public:
    explicit CBaseWorker(int type);
    ~CBaseWorker() override;

    // The thread body: registers the thread, RunSafe, HandleError on failure,
    // unregisters.
    void run() override;
    // Makes the emitter ready to run (token state 0).
    virtual void Restore() = 0;
    // Cancels: the emitter's Abort().
    virtual void Abort() = 0;
    // Pause (token state 1) or resume (0).
    virtual void SetPaused(bool paused) = 0;
    // The emitter whose signals the progress dialog connects.
    virtual IBaseProgressEmiter* ProgressEmitter() = 0;
    // Another emitter for the worker; the default throws -1.
    virtual void SetProgressEmiter(const QSharedPointer<IBaseProgressEmiter>& emiter);
    // True when the operation changes an archive or the file system, so that
    // a listing must be refreshed. Default false.
    virtual bool IsWritingWorker() const;
    // Answers of the emitter's questions; the defaults throw -1.
    virtual void BidPassword(const QString& password);
    virtual void BidOverwriteReadOnly(EnProcessingFileMode answer);
    virtual void BidOverwrite(const CBidFileInfo& answer);
    virtual void BidDelete(EnProcessingFileMode answer);
    virtual void BidDeleteReadOnly(EnProcessingFileMode answer);
    virtual void BidMoveReadOnly(EnProcessingFileMode answer);
    virtual void BidSkip(EnProcessingFileMode answer);
    // The target archive or folder.
    virtual QString GetTargetPath() const = 0;
    // The source archive, where there is one; default empty.
    virtual QString GetSourcePath() const;
    // The file or folder the operation failed on, when its result names one
    // (a source that could not be read); default empty.
    virtual QString GetFailedPath() const;
    // The file and the system's reason behind a failed result, where the
    // operation knows them (FailureNote.h); default empty.
    virtual CFailureNote GetFailureNote() const;
    // Paths of what the operation produced; the flag goes to the reader or
    // writer.
    virtual QStringList GetResultList(bool flag) const = 0;
    // The bytes of the files the operation wrote completely, read once it
    // has ended; -1 (the default) where the progress figure is that size.
    virtual qint64 GetWrittenSize() const;
    // The password the operation used; default empty.
    virtual QString GetPassword() const;
    // Switches to the archive's alternative handler; true when the worker can
    // run again with it. Default false.
    virtual bool Switch2Alter();
    // The run ended with a failure result yet what it wrote stays (the
    // readable entries of a damaged archive); default false.
    virtual bool KeptOutput() const;
    // The archive reader whose engine the worker drives (to read it, or to
    // write the archive it reads), the same one for a run again with the
    // alternative reader; null where it drives none (the default). The
    // engine serves one worker at a time: a progress manager starts no
    // worker while another manager's worker drives the same one.
    virtual const IUnarc* Engine() const;
    // Delete workers: whether they delete to the trash. Default throws -1.
    virtual bool DeleteToTrash() const;

    // Texts of the progress dialog for this worker's type (translated in the
    // context "QObject" with the text's id as disambiguation); empty for an
    // unknown type. The multiple title takes %1 = 1-based index of the
    // running worker and %2 = number of workers; the current line %1 = the
    // item's name.
    QString GetTypeActionSingle() const;
    QString GetTypeActionMultiple() const;
    QString GetTypeActionCurrent() const;
    QString GetTypeResult() const;
    QString GetTypeOSName() const;
    QString GetCompletion() const;

    // 0 success, a negative result code on failure, -9 cancelled.
    qint64 m_result = 0;
    // EnWorkerType.
    int m_type;

protected:
    // The operation; stores its result in m_result. May throw a result code.
    virtual void RunSafe() = 0;
    // Clean-up after a run whose result is not 0. May throw a result code.
    virtual void HandleError() = 0;

private:
    // Runs `step` under the catch rule; with keepFailure a thrown code does
    // not replace a non-zero m_result.
    template <class Step> void CatchInto(Step step, bool keepFailure);
};

// The workers one progress manager runs, in order.
class WorkersList : public QList<QSharedPointer<CBaseWorker> >
{
public:
    WorkersList() = default;
    explicit WorkersList(const QSharedPointer<CBaseWorker>& worker) { append(worker); }
};

// How a finished operation's failure is shown to the user: its result code
// (a plain failure of an extraction reads as a damaged archive; a failure
// note's own message, as "Can't write file", in place of the code's), the
// path it names (the file of its failure note, else the source archive, else
// the target; none for a folder) and the system's reason from the note. A
// missing worker is a plain failure naming nothing. Main thread.
struct WorkerFailure
{
    int code;
    QString path;
    QString reason;
};
WorkerFailure DescribeWorkerFailure(const QSharedPointer<CBaseWorker>& worker);
