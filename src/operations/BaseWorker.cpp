/*
 * Runs an operation on its own thread, turns whatever it throws into a result code, and supplies
 * the dialog texts and the failure description for it. The thread body passes RunSafe, and
 * HandleError when a failure is stored, through one catch helper that writes m_result. The text
 * getters all read fixed tables indexed by m_type. The remaining virtual methods are defaults:
 * some throw, others return a neutral value that callers take as "nothing to tell". Once the
 * thread has ended, DescribeWorkerFailure combines the result, the failure note and the paths into
 * what the user sees.
 */
#include "operations/BaseWorker.h"

#include <climits>
#include <exception>

#include <QCoreApplication>
#include <QFileInfo>

#include "foundation/ResultCodes.h"
#include "foundation/ThreadChecker.h"
#include "foundation/Throwex.h"
#include "operations/ProgressEmiter.h"

// Rows stand in EnWorkerType order, and nothing but position ties them to it. A new type needs its
// row at the matching index here and in every text table below, since a row left out at the end
// would compile as a null pointer.
const char* const prefixes_tps[WorkerTypeCount] = {
    ":/ZqARC/Resources/progress_dlg/paper-and-bag_65px.gif",  // archive
    ":/ZqARC/Resources/progress_dlg/paper-and-bag_65px.gif",  // extract
    ":/ZqARC/Resources/progress_dlg/paper_small_gif_65px.gif", // copy
    ":/ZqARC/Resources/progress_dlg/paper_small_gif_65px.gif", // move
    ":/ZqARC/Resources/progress_dlg/paper_small_gif_65px.gif", // delete
    ":/ZqARC/Resources/progress_dlg/paper-and-bag_65px.gif",  // repack
};

namespace
{
struct CWorkerText
{
    // Qt's QT_TRANSLATE_NOOP3 expands to a braced pair of text and disambiguation, so these two
    // fields must keep this order.
    const char* source;
    // Part of the translation lookup key, so changing an id, even its spelling, detaches the
    // existing translations of that text.
    const char* id;
};

// One row per dialog text, one column per operation type. The repack column
// reuses the archiving wording in three rows under ids of its own.
const CWorkerText kActionSingle[WorkerTypeCount] = {
    QT_TRANSLATE_NOOP3("QObject", "Archiving...", "IDS_BW_ARCHIVING"),
    QT_TRANSLATE_NOOP3("QObject", "Extracting...", "IDS_BW_EXTRACTING"),
    QT_TRANSLATE_NOOP3("QObject", "Copying...", "IDS_BW_COPYING"),
    QT_TRANSLATE_NOOP3("QObject", "Moving...", "IDS_BW_MOVING"),
    QT_TRANSLATE_NOOP3("QObject", "Deleting...", "IDS_BW_DELETING"),
    QT_TRANSLATE_NOOP3("QObject", "Repacking...", "IDS_BW_REPACKING"),
};

const CWorkerText kActionMultiple[WorkerTypeCount] = {
    QT_TRANSLATE_NOOP3("QObject", "Archiving (%1 of %2)...", "IDS_BW_ARCHIVING_OF"),
    QT_TRANSLATE_NOOP3("QObject", "Extracting (%1 of %2)...", "IDS_BW_EXTRACTING_OF"),
    QT_TRANSLATE_NOOP3("QObject", "Copying (%1 of %2)...", "IDS_BW_COPYING_OF"),
    QT_TRANSLATE_NOOP3("QObject", "Moving (%1 of %2)...", "IDS_BW_MOVING_OF"),
    QT_TRANSLATE_NOOP3("QObject", "Deleting (%1 of %2)...", "IDS_BW_DELETING_OF"),
    QT_TRANSLATE_NOOP3("QObject", "Archiving (%1 of %2)...", "IDS_BW_REPACKING_OF"),
};

const CWorkerText kActionCurrent[WorkerTypeCount] = {
    QT_TRANSLATE_NOOP3("QObject", "Archiving: %1", "IDS_BW_ARCHIVING_ONE"),
    QT_TRANSLATE_NOOP3("QObject", "Extracting: %1", "IDS_BW_EXTRACTING_ONE"),
    QT_TRANSLATE_NOOP3("QObject", "Copying: %1", "IDS_BW_COPYING_ONE"),
    QT_TRANSLATE_NOOP3("QObject", "Moving: %1", "IDS_BW_MOVING_ONE"),
    QT_TRANSLATE_NOOP3("QObject", "Deleting: %1", "IDS_BW_DELETING_ONE"),
    QT_TRANSLATE_NOOP3("QObject", "Archiving: %1", "IDS_BW_REPACKING_ONE"),
};

const CWorkerText kResult[WorkerTypeCount] = {
    QT_TRANSLATE_NOOP3("QObject", "Compressed size:", "IDS_BW_COMPRESSED_SIZE"),
    QT_TRANSLATE_NOOP3("QObject", "Extracted size:", "IDS_BW_EXTRACTED_SIZE"),
    QT_TRANSLATE_NOOP3("QObject", "Copied size:", "IDS_BW_COPIED_SIZE"),
    QT_TRANSLATE_NOOP3("QObject", "Moved size:", "IDS_BW_MOVED_SIZE"),
    QT_TRANSLATE_NOOP3("QObject", "Deleted size:", "IDS_BW_DELETED_SIZE"),
    QT_TRANSLATE_NOOP3("QObject", "Repacked size:", "IDS_BW_REPACKED_SIZE"),
};

const CWorkerText kOriginalSize[WorkerTypeCount] = {
    QT_TRANSLATE_NOOP3("QObject", "Original size:", "IDS_BW_ORIGINAL_SIZE"),
    QT_TRANSLATE_NOOP3("QObject", "Unpacked size:", "IDS_UNPACKED_SIZE"),
    QT_TRANSLATE_NOOP3("QObject", "Original size:", "IDS_BW_ORIGINAL_SIZE"),
    QT_TRANSLATE_NOOP3("QObject", "Original size:", "IDS_BW_ORIGINAL_SIZE"),
    QT_TRANSLATE_NOOP3("QObject", "Original size:", "IDS_BW_ORIGINAL_SIZE"),
    QT_TRANSLATE_NOOP3("QObject", "Original size:", "IDS_BW_ORIGINAL_SIZE"),
};

const CWorkerText kCompletion[WorkerTypeCount] = {
    QT_TRANSLATE_NOOP3("QObject", "Archiving completed", "IDS_BW_ARCHIVENG_COMPLETED"),
    QT_TRANSLATE_NOOP3("QObject", "Extracting completed", "IDS_BW_EXTRACTING_COMPLETED"),
    QT_TRANSLATE_NOOP3("QObject", "Copying completed", "IDS_BW_COPYING_COMPLETED"),
    QT_TRANSLATE_NOOP3("QObject", "Moving completed", "IDS_BW_MOVING_COMPLETED"),
    QT_TRANSLATE_NOOP3("QObject", "Deleting completed", "IDS_BW_DELETING_COMPLETED"),
    QT_TRANSLATE_NOOP3("QObject", "Archiving completed", "IDS_BW_REPACKING_COMPLETED"),
};

// Taking the table by reference to an array of exactly WorkerTypeCount rows makes the compiler
// refuse a table of another size, so the one range check fits them all.
QString TextOf(const CWorkerText (&table)[WorkerTypeCount], int type)
{
    // m_type is a plain int that the constructor stores unchecked, so 6 or -1 can arrive here and
    // must not index the table.
    if (type < 0 || type >= WorkerTypeCount)
        return QString();
    // Looked up at each call, so the text follows the translators installed at that moment;
    // without a translation Qt returns the source text.
    return QCoreApplication::translate("QObject", table[type].source, table[type].id);
}

} // namespace

CBaseWorker::CBaseWorker(int type)
    : m_type(type)
{
}

// The thread must have finished by now: Qt aborts the program when a QThread object is destroyed
// while still running.
CBaseWorker::~CBaseWorker() = default;

template <class Step> void CBaseWorker::CatchInto(Step step, bool keepFailure)
{
    // A result code thrown from deep inside the engine is the real reason
    // (a damaged archive, a wrong password, a failed write) and stays; only
    // what is no result code becomes -2. With keepFailure (the clean-up after
    // a failure) a failure already stored is what the user is told.
    qint64 thrown = 0;
    // A step that returns normally leaves m_result as the step itself set it.
    try {
        step();
        return;
    } catch (long long code) {
        // Zero and positive codes would read as success or as no known failure, and codes below
        // INT_MIN would not survive the later cast to int. So -9 is kept, while 5 or -3000000000
        // becomes kException.
        thrown = code < 0 && code >= INT_MIN ? code : Rc::kException;
    } catch (...) {
        thrown = Rc::kException;
    }
    // Example: RunSafe ended with -9 and HandleError throws -1; keepFailure is true and m_result
    // is not 0, so -9 stays.
    if (!keepFailure || m_result == 0)
        m_result = thrown;
}

void CBaseWorker::run()
{
    CThreadChecker& checker = CThreadChecker::GetInstance();
    const unsigned long id = CThreadChecker::CurrentId();
    checker.push_back(id);
    // Items left out count per run: an emitter may serve run after run.
    if (IBaseProgressEmiter* emiter = ProgressEmitter())
        emiter->ForgetSkippedFailure();
    CatchInto([this] { RunSafe(); }, false);
    if (m_result != 0)
        CatchInto([this] { HandleError(); }, true);
    // Reached after a failure too, because CatchInto lets nothing out of either step; a leftover
    // id could later match a new thread that the system gives the same number.
    checker.remove(id);
}

void CBaseWorker::SetProgressEmiter(const QSharedPointer<IBaseProgressEmiter>&)
{
    Throwex(Rc::kFailed);
}

const IUnarc* CBaseWorker::Engine() const
{
    return nullptr;
}

bool CBaseWorker::IsWritingWorker() const
{
    return false;
}

// This and the other Bid defaults deliver no answer to the emitter, so the thread that asked is
// not woken by them.
void CBaseWorker::BidPassword(const QString&)
{
    Throwex(Rc::kFailed);
}

void CBaseWorker::BidOverwriteReadOnly(EnProcessingFileMode)
{
    Throwex(Rc::kFailed);
}

void CBaseWorker::BidOverwrite(const CBidFileInfo&)
{
    Throwex(Rc::kFailed);
}

void CBaseWorker::BidDelete(EnProcessingFileMode)
{
    Throwex(Rc::kFailed);
}

void CBaseWorker::BidDeleteReadOnly(EnProcessingFileMode)
{
    Throwex(Rc::kFailed);
}

void CBaseWorker::BidMoveReadOnly(EnProcessingFileMode)
{
    Throwex(Rc::kFailed);
}

void CBaseWorker::BidSkip(EnProcessingFileMode)
{
    Throwex(Rc::kFailed);
}

QString CBaseWorker::GetSourcePath() const
{
    // Empty makes DescribeWorkerFailure go on to the target path.
    return QString();
}

QString CBaseWorker::GetFailedPath() const
{
    return QString();
}

CFailureNote CBaseWorker::GetFailureNote() const
{
    return CFailureNote();
}

qint64 CBaseWorker::GetWrittenSize() const
{
    // Negative rather than 0, because 0 is a genuine size when nothing was written.
    return -1;
}

QString CBaseWorker::GetPassword() const
{
    return QString();
}

bool CBaseWorker::KeptOutput() const
{
    return false;
}

bool CBaseWorker::Switch2Alter()
{
    return false;
}

bool CBaseWorker::DeleteToTrash() const
{
    // No return follows, as Throwex leaves by throwing.
    Throwex(Rc::kFailed);
}

QString CBaseWorker::GetTypeActionSingle() const
{
    return TextOf(kActionSingle, m_type);
}

QString CBaseWorker::GetTypeActionMultiple() const
{
    return TextOf(kActionMultiple, m_type);
}

QString CBaseWorker::GetTypeActionCurrent() const
{
    return TextOf(kActionCurrent, m_type);
}

QString CBaseWorker::GetTypeResult() const
{
    return TextOf(kResult, m_type);
}

QString CBaseWorker::GetTypeOSName() const
{
    return TextOf(kOriginalSize, m_type);
}

QString CBaseWorker::GetCompletion() const
{
    return TextOf(kCompletion, m_type);
}

// Call it after the worker has finished, since it reads m_result without any lock.
WorkerFailure DescribeWorkerFailure(const QSharedPointer<CBaseWorker>& worker)
{
    WorkerFailure failure{int(worker ? worker->m_result : qint64(Rc::kFailed)), QString(), QString()};
    if (!worker)
        return failure;
    // Must come before the note is applied, so that a note's more exact message can still replace
    // kDamaged.
    if (failure.code == Rc::kFailed && worker->m_type == WT_EXTRACT)
        failure.code = Rc::kDamaged;
    // The file the failure concerns, where the operation knows it (a source
    // that changed or vanished, an archive that cannot be written), with
    // the message that says what happened to it and the system's reason.
    const CFailureNote note = worker->GetFailureNote();
    failure.path = note.path;
    failure.reason = note.reason;
    // A cancelled run keeps its code even when a note exists, so it is not presented as a file
    // error; a message of 0 means the note adds only path and reason.
    if (!note.IsEmpty() && note.message != 0 && failure.code != Rc::kCancelled)
        failure.code = note.message;
    if (failure.path.isEmpty())
        failure.path = worker->GetSourcePath();
    if (failure.path.isEmpty())
        failure.path = worker->GetTargetPath();
    // Checks whichever path was chosen above, the note's included. A path that no longer exists is
    // not a folder to QFileInfo and therefore stays; the reason is kept in either case.
    if (QFileInfo(failure.path).isDir())
        failure.path.clear();
    return failure;
}
