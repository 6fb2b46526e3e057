/*
 * Carries a worker's progress and questions out as signals and keeps the account of items that
 * failed. Progress methods emit and return, while a question method emits its signal and then
 * sleeps in AskAndWait until the matching Bid method, called on another thread, stores the answer
 * through Deliver and wakes it. Questions and answers share m_mutex; the lists of failed items
 * have m_skippedItemsMutex, so noting an item does not contend with a pending question. Answers
 * stay in the members after the wait, and clear() must run before an emitter is used again, or the
 * old ones would still stand.
 */
#include "operations/ProgressEmiter.h"

#include <QMutexLocker>

#include "foundation/ResultCodes.h"
#include "foundation/ThreadChecker.h"

IBaseProgressEmiter::IBaseProgressEmiter(QObject* parent)
    : QObject(parent)
{
    // Qt can queue a signal to another thread only if its argument types are registered; a
    // question dropped for that reason would leave the worker waiting in AskAndWait.
    RegisterQuestionMetaTypes();
}

IBaseProgressEmiter::~IBaseProgressEmiter() = default;

void IBaseProgressEmiter::Abort()
{
    // The stored answers turn to cancel before the breaker is told, so code that consults them
    // after the abort finds no earlier permission.
    m_overwriteAnswer = CFMD_CANCEL;
    m_readOnlyAnswer = CFMD_CANCEL;
    m_skipAnswer = CFMD_CANCEL;
    CBreaker::Abort();
}

void IBaseProgressEmiter::EmitSetOverallProgressSig(qint64 total)
{
    emit SetOverallProgressSig(total);
}

void IBaseProgressEmiter::EmitSetCurrentProgressDeltaSig(qint64 delta)
{
    emit SetCurrentProgressDeltaSig(delta);
}

void IBaseProgressEmiter::EmitSetCurrentProgressSig(qint64 done)
{
    emit SetCurrentProgressSig(done);
}

void IBaseProgressEmiter::EmitFileProcessingSig(const QString& path, bool isFolder)
{
    emit FileProcessingSig(path, isFolder);
}

void IBaseProgressEmiter::EmitFileProgressSig(const QString& path, bool isFolder, qint64 delta)
{
    emit FileProcessingSig(path, isFolder);
    emit SetCurrentProgressDeltaSig(delta);
}

void IBaseProgressEmiter::EmitFilesProgressSig(const QVector<CFileStep>& steps)
{
    // Each name goes out before its delta, so a receiver can credit the bytes to the right item;
    // an empty vector emits nothing.
    for (const CFileStep& step : steps) {
        emit FileProcessingSig(step.path, step.isFolder);
        emit SetCurrentProgressDeltaSig(step.delta);
    }
}

void IBaseProgressEmiter::EmitSetOverallCodingProgressSig(qint64 total)
{
    emit SetOverallCodingProgressSig(total);
}

void IBaseProgressEmiter::EmitSetCurrentCodingProgressDeltaSig(qint64 outDelta, qint64 inDelta)
{
    emit SetCurrentCodingProgressDeltaSig(outDelta, inDelta);
}

void IBaseProgressEmiter::EmitSetCurrentCodingProgressSig(qint64 outDone, qint64 inDone)
{
    emit SetCurrentCodingProgressSig(outDone, inDone);
}

// Touches neither answers nor failures; clear() resets those, but leaves m_totalIsPacked alone.
void IBaseProgressEmiter::Reset()
{
    m_totalIsPacked = false;
}

void IBaseProgressEmiter::clear()
{
    m_password.clear();
    m_passwordAsked = false;
    m_passwordSkipsEntry = false;
    m_overwriteAnswer = CFMD_NOT_INIT;
    m_readOnlyAnswer = CFMD_NOT_INIT;
    m_skipAnswer = CFMD_NOT_INIT;
    m_newName.clear();
    m_protectionAlertAnswer = false;
    ForgetSkippedFailure();
    SetState(BREAKER_RUN);
}

template <class EmitQuestion> void IBaseProgressEmiter::AskAndWait(EmitQuestion emitQuestion)
{
    // On the main thread the question would reach its receiver directly,
    // inside this lock, and could never be answered.
    if (CThreadChecker::GetInstance().IsGUIThread(CThreadChecker::CurrentId()))
        Throwex(Rc::kFailed);
    // Held across the emit: a Bid call from another thread blocks in Deliver until wait() releases
    // the mutex, so an answer cannot slip in between the check of m_answered and the sleep.
    QMutexLocker lock(&m_mutex);
    m_answered = false;
    emitQuestion();
    // A wake-up without an answer (spurious, or meant for another waiter)
    // must not let the worker go on with a stale answer.
    while (!m_answered)
        m_waitCondition.wait(&m_mutex);
}

// storeAnswer runs with m_mutex held, so it must not lock it again or ask a question. The answer
// is stored before m_answered is set, and the woken worker sees both.
template <class StoreAnswer> void IBaseProgressEmiter::Deliver(StoreAnswer storeAnswer)
{
    QMutexLocker lock(&m_mutex);
    storeAnswer();
    m_answered = true;
    m_waitCondition.wakeAll();
}

void IBaseProgressEmiter::AskOverwrite(const CAskFileInfo& dst, const CAskFileInfo& src, int flags)
{
    AskAndWait([&] { emit OverwriteSig(dst, src, flags); });
}

void IBaseProgressEmiter::AskOverwriteReadOnly(const CAskFileInfo& dst)
{
    AskAndWait([&] { emit OverwriteReadOnlySig(dst); });
}

void IBaseProgressEmiter::AskDelete(const CAskFileInfo& dst)
{
    AskAndWait([&] { emit DeleteSig(dst); });
}

void IBaseProgressEmiter::AskDeleteReadOnly(const CAskFileInfo& dst)
{
    AskAndWait([&] { emit DeleteReadOnlySig(dst); });
}

void IBaseProgressEmiter::AskMoveReadOnly(const CAskFileInfo& src, const QString& dstDirPath)
{
    AskAndWait([&] { emit MoveReadOnlySig(src, dstDirPath); });
}

// Any answer but CFMD_RETRY counts the item as failed, cancel included.
void IBaseProgressEmiter::AskSkip(const CAskFileInfo& dst, int mode)
{
    AskAndWait([&] { emit SkipSig(dst, mode); });
    // An item tried again has not failed yet.
    if (m_skipAnswer != CFMD_RETRY)
        NoteSkippedFailure(dst);
}

int IBaseProgressEmiter::SkippedFailure() const
{
    return m_skippedFailure;
}

int IBaseProgressEmiter::SkippedFailures() const
{
    return m_skippedFailures;
}

void IBaseProgressEmiter::CountFailure(int failure)
{
    int none = 0;
    // The exchange succeeds only while the value is 0, so the first failure is kept: after
    // failures 5 and 7, SkippedFailure() gives 5 and SkippedFailures() gives 2. A code of 0 is
    // replaced by Rc::kFailed, as 0 means that none was noted.
    m_skippedFailure.compare_exchange_strong(none, failure != 0 ? failure : Rc::kFailed);
    ++m_skippedFailures;
}

void IBaseProgressEmiter::NoteSkippedFailure(int failure, const QString& item)
{
    NoteLeftOut(failure, item, QString());
}

void IBaseProgressEmiter::NoteLeftOut(int failure, const QString& item, const QString& reason)
{
    CountFailure(failure);
    // A failure without a name is counted but not listed, so the count can exceed the length of
    // the lists.
    if (!item.isEmpty()) {
        QMutexLocker lock(&m_skippedItemsMutex);
        m_skippedItems.append(item);
        m_leftOutItems.append({item, failure, reason});
    }
}

// An item that was written despite its failure goes to m_damagedItems alone; one that was not goes
// to the left-out lists. Both raise the same count.
void IBaseProgressEmiter::NoteSkippedFailure(const CAskFileInfo& item)
{
    if (!item.written) {
        NoteLeftOut(item.failure, item.LeftOutName(), item.reason);
        return;
    }
    CountFailure(item.failure);
    const QString name = item.LeftOutName();
    if (!name.isEmpty()) {
        QMutexLocker lock(&m_skippedItemsMutex);
        m_damagedItems.append({name, item.failure, item.reason});
    }
}

void IBaseProgressEmiter::NoteArchiveFailure(int failure)
{
    CountFailure(failure);
    m_archiveFailure = true;
}

bool IBaseProgressEmiter::ArchiveFailureNoted() const
{
    return m_archiveFailure;
}

void IBaseProgressEmiter::ForgetSkippedFailure()
{
    m_skippedFailure = 0;
    m_skippedFailures = 0;
    m_archiveFailure = false;
    QMutexLocker lock(&m_skippedItemsMutex);
    m_skippedItems.clear();
    m_leftOutItems.clear();
    m_damagedItems.clear();
}

QStringList IBaseProgressEmiter::SkippedItems() const
{
    QMutexLocker lock(&m_skippedItemsMutex);
    return m_skippedItems;
}

QList<IBaseProgressEmiter::CDamagedItem> IBaseProgressEmiter::DamagedItems() const
{
    QMutexLocker lock(&m_skippedItemsMutex);
    return m_damagedItems;
}

QList<IBaseProgressEmiter::CDamagedItem> IBaseProgressEmiter::LeftOutItems() const
{
    QMutexLocker lock(&m_skippedItemsMutex);
    return m_leftOutItems;
}

bool IBaseProgressEmiter::AskProtectionAlertConfirmation()
{
    AskAndWait([&] { emit ProtectionAlertSig(); });
    // AskAndWait has released the mutex by now; taking it before that call would deadlock, as it
    // locks the same mutex.
    QMutexLocker lock(&m_mutex);
    return m_protectionAlertAnswer;
}

// False means an empty password, whether the entry was skipped or an empty one was given;
// m_passwordSkipsEntry tells the two apart. It is cleared in a scope of its own, so that the lock
// is gone before AskAndWait takes it.
bool IBaseProgressEmiter::EmitAskPassword(const QString& fileName, bool showWrong, const QString& inArcName)
{
    {
        QMutexLocker lock(&m_mutex);
        m_passwordSkipsEntry = false;
    }
    AskAndWait([&] { emit PasswordSig(fileName, showWrong, inArcName); });
    QMutexLocker lock(&m_mutex);
    m_passwordAsked = true;
    return !m_password.isEmpty();
}

void IBaseProgressEmiter::BidOverwrite(const CBidFileInfo& answer)
{
    Deliver([&] {
        m_overwriteAnswer = answer.overwrite;
        m_readOnlyAnswer = answer.readOnly;
        m_skipAnswer = answer.skip;
        m_newName = answer.newName;
    });
}

// Runs inside Deliver, under its lock. Cancel spreads to the overwrite answer; other values leave
// that answer as it was.
void IBaseProgressEmiter::StoreReadOnlyAnswer(int answer)
{
    m_readOnlyAnswer = answer;
    if (answer == CFMD_CANCEL)
        m_overwriteAnswer = CFMD_CANCEL;
}

void IBaseProgressEmiter::BidOverwriteReadOnly(int answer)
{
    Deliver([&] { StoreReadOnlyAnswer(answer); });
}

void IBaseProgressEmiter::BidDelete(int answer)
{
    // The delete question has no member of its own: its answer overwrites the one from
    // BidOverwrite.
    Deliver([&] { m_overwriteAnswer = answer; });
}

void IBaseProgressEmiter::BidDeleteReadOnly(int answer)
{
    Deliver([&] { StoreReadOnlyAnswer(answer); });
}

void IBaseProgressEmiter::BidMoveReadOnly(int answer)
{
    Deliver([&] { StoreReadOnlyAnswer(answer); });
}

void IBaseProgressEmiter::BidSkip(int answer)
{
    Deliver([&] {
        if (answer == CFMD_SKIP || answer == CFMD_SKIP_ALL || answer == CFMD_RETRY)
        {
            m_skipAnswer = answer;
        }
        else
        {
            // Any value not listed above, CFMD_NOT_INIT for example, ends as cancel for all three
            // answers.
            m_skipAnswer = CFMD_CANCEL;
            m_readOnlyAnswer = CFMD_CANCEL;
            m_overwriteAnswer = CFMD_CANCEL;
        }
    });
}

void IBaseProgressEmiter::BidPassword(const QString& password)
{
    Deliver([&] { m_password = password; });
}

void IBaseProgressEmiter::BidSkipEntryPassword()
{
    Deliver([&] {
        // Emptying the password makes EmitAskPassword return false even when an earlier entry had
        // one.
        m_password.clear();
        m_passwordSkipsEntry = true;
    });
}

void IBaseProgressEmiter::BidProtectionAlert(bool goOn)
{
    Deliver([&] { m_protectionAlertAnswer = goOn; });
}
