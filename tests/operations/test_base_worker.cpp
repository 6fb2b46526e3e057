// The worker base: the catch rule around RunSafe and HandleError, the thread
// registration in the thread checker, the defaults that refuse, and the
// dialog texts by operation type.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include <QSharedPointer>
#include <QThread>

#include "foundation/ThreadChecker.h"
#include "operations/BaseWorker.h"
#include "operations/ProgressEmiter.h"
#include "support/WorkerRunner.h"

namespace
{
// Drives the worker base through a subclass whose RunSafe and HandleError call functions that a
// test sets beforehand. RunWorkerThread performs the run and hands back its result, while the
// overrides record the thread id, the registration and the clean-up count in public members. A
// test sets the functions before the run and reads the records after it. The refusing defaults and
// the dialog texts need no run and are called directly on the object.
class CScriptedWorker : public CBaseWorker
{
public:
    // The emitter is created here and not replaced later, so ProgressEmitter() has an object to
    // return from the start. The type goes to the base, where it selects the dialog texts.
    explicit CScriptedWorker(int type = WT_COPY)
        : CBaseWorker(type)
        , m_emiter(QSharedPointer<IBaseProgressEmiter>::create())
    {
    }

    void Restore() override { m_emiter->SetState(CBreaker::BREAKER_RUN); }
    void Abort() override { m_emiter->Abort(); }
    void SetPaused(bool paused) override { m_emiter->SetState(paused ? 1 : 0); }
    // The raw pointer stays owned by m_emiter: callers must not delete it or keep it longer than
    // the worker.
    IBaseProgressEmiter* ProgressEmitter() override { return m_emiter.data(); }
    QString GetTargetPath() const override { return QString(); }
    QStringList GetResultList(bool) const override { return QStringList(); }

    // Receives the worker so that a lambda without captures can set m_result. Left empty, RunSafe
    // stores no result at all.
    std::function<void(CScriptedWorker&)> runSafe;
    std::function<void()> handleError;
    int handleErrorCalls = 0;
    bool registeredInRunSafe = false;
    bool registeredInHandleError = false;
    // Kept because the registration is checked again after the run, from another thread. It stays
    // 0 if RunSafe was never entered.
    unsigned long threadId = 0;

protected:
    void RunSafe() override
    {
        // Both records are taken before the scripted function is called, since that function may
        // throw and skip whatever follows it.
        threadId = CThreadChecker::CurrentId();
        registeredInRunSafe = CThreadChecker::GetInstance().IsRegistered(threadId);
        if (runSafe)
            runSafe(*this);
    }
    void HandleError() override
    {
        // Counted before the scripted clean-up, so a clean-up that throws is still counted.
        ++handleErrorCalls;
        registeredInHandleError = CThreadChecker::GetInstance().IsRegistered(CThreadChecker::CurrentId());
        if (handleError)
            handleError();
    }

private:
    QSharedPointer<IBaseProgressEmiter> m_emiter;
};

struct CatchCase
{
    const char* name;
    std::function<void(CScriptedWorker&)> runSafe;
    std::function<void()> handleError;
    qint64 expected;
    bool handleErrorRuns;
};
} // namespace

// A thrown result code is the result (-9 a cancel, -6 a wrong password, ...);
// anything else thrown (an int, a positive number, a standard exception)
// becomes -2; HandleError runs exactly when the result is not 0, and what it
// throws never replaces the failure it cleans up after.
TEST(BaseWorker, CatchRuleAndHandleErrorOnlyOnFailure)
{
    // A handler matches the thrown type without converting numbers: (long long)-9 is kept as -9,
    // while a plain int -9 is not caught as a result code and ends as -2. The "stored failure" row
    // throws nothing, yet its -8 must run HandleError as well.
    const CatchCase cases[] = {
        {"success", [](CScriptedWorker& w) { w.m_result = 0; }, nullptr, 0, false},
        {"stored failure", [](CScriptedWorker& w) { w.m_result = -8; }, nullptr, -8, true},
        {"thrown cancel", [](CScriptedWorker&) { throw (long long)-9; }, nullptr, -9, true},
        {"thrown code", [](CScriptedWorker&) { throw (long long)-6; }, nullptr, -6, true},
        {"thrown damage", [](CScriptedWorker&) { throw (long long)-3; }, nullptr, -3, true},
        {"thrown positive", [](CScriptedWorker&) { throw (long long)5; }, nullptr, -2, true},
        {"thrown int", [](CScriptedWorker&) { throw -9; }, nullptr, -2, true},
        {"std exception", [](CScriptedWorker&) { throw std::runtime_error("x"); }, nullptr, -2, true},
        {"cancel in clean-up", [](CScriptedWorker& w) { w.m_result = -13; }, [] { throw (long long)-9; }, -13, true},
        {"throw in clean-up", [](CScriptedWorker& w) { w.m_result = -13; }, [] { throw (long long)-1; }, -13, true},
        {"thrown code, throw in clean-up", [](CScriptedWorker&) { throw (long long)-12; },
         [] { throw std::runtime_error("x"); }, -12, true},
    };
    for (const CatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new worker for each row, as m_result and handleErrorCalls would otherwise carry over
        // from the row before.
        CScriptedWorker worker;
        worker.runSafe = c.runSafe;
        worker.handleError = c.handleError;
        EXPECT_EQ(RunWorkerThread(worker), c.expected);
        // The last three rows throw out of HandleError and still expect a count of 1.
        EXPECT_EQ(worker.handleErrorCalls, c.handleErrorRuns ? 1 : 0);
    }
}

// The thread is registered while RunSafe and HandleError run and is gone
// once run() has returned.
TEST(BaseWorker, ThreadIsRegisteredOnlyWhileTheWorkRuns)
{
    CScriptedWorker worker;
    // A failure is needed here: with 0, HandleError would not run and registeredInHandleError
    // would stay false.
    worker.runSafe = [](CScriptedWorker& w) { w.m_result = -1; };
    EXPECT_EQ(RunWorkerThread(worker), -1);
    EXPECT_TRUE(worker.registeredInRunSafe);
    EXPECT_TRUE(worker.registeredInHandleError);
    // With an id of 0 the check below would prove nothing, so the test stops here.
    ASSERT_NE(worker.threadId, 0ul);
    EXPECT_FALSE(CThreadChecker::GetInstance().IsRegistered(worker.threadId));
}

// A run again does not reset the result before RunSafe stores its own.
TEST(BaseWorker, RunAgainStartsWithTheStoredResult)
{
    CScriptedWorker worker;
    // Starts at a value other than -13, so a RunSafe that never ran would show.
    qint64 seen = 1;
    // Only reads the result. The -13 that the run returns is therefore the one stored before it.
    worker.runSafe = [&seen](CScriptedWorker& w) { seen = w.m_result; };
    worker.m_result = -13;
    EXPECT_EQ(RunWorkerThread(worker), -13);
    EXPECT_EQ(seen, -13);
}

// The operations a worker must override to use refuse with -1; the others
// have harmless defaults.
TEST(BaseWorker, DefaultsRefuseOrStayNeutral)
{
    CScriptedWorker worker;
    // Called directly, without a worker thread, so each exception reaches the loop below.
    // CScriptedWorker overrides none of these methods, which leaves the base's versions to answer.
    const std::function<void()> refusing[] = {
        [&] { worker.SetProgressEmiter(QSharedPointer<IBaseProgressEmiter>()); },
        [&] { worker.BidPassword("x"); },
        [&] { worker.BidOverwriteReadOnly(CFMD_REPLACE); },
        [&] { worker.BidOverwrite(CBidFileInfo()); },
        [&] { worker.BidDelete(CFMD_YES); },
        [&] { worker.BidDeleteReadOnly(CFMD_YES); },
        [&] { worker.BidMoveReadOnly(CFMD_MOVE); },
        [&] { worker.BidSkip(CFMD_SKIP); },
        [&] { worker.DeleteToTrash(); },
    };
    for (const auto& call : refusing) {
        try {
            call();
            // Records the failure without leaving the loop, so the remaining calls are still
            // checked.
            ADD_FAILURE() << "no exception";
        } catch (long long code) {
            EXPECT_EQ(code, -1);
        }
    }
    EXPECT_FALSE(worker.IsWritingWorker());
    EXPECT_TRUE(worker.GetSourcePath().isEmpty());
    EXPECT_TRUE(worker.GetPassword().isEmpty());
    EXPECT_FALSE(worker.Switch2Alter());
}

// Builds one worker per type and compares each text with its row; the animation comes from a table
// indexed by the type itself.
TEST(BaseWorker, DialogTextsByOperationType)
{
    struct Row
    {
        int type;
        const char* single;
        const char* multiple;
        const char* current;
        const char* result;
        const char* original;
        const char* completion;
        const char* animation;
    };
    const char* bag = ":/ZqARC/Resources/progress_dlg/paper-and-bag_65px.gif";
    const char* paper = ":/ZqARC/Resources/progress_dlg/paper_small_gif_65px.gif";
    // Repacking shares the multiple, current and completion texts of archiving and differs only in
    // its single and result texts. Extracting alone labels the original size "Unpacked size:".
    const Row rows[] = {
        {WT_ARCHIVE, "Archiving...", "Archiving (%1 of %2)...", "Archiving: %1", "Compressed size:", "Original size:",
         "Archiving completed", bag},
        {WT_EXTRACT, "Extracting...", "Extracting (%1 of %2)...", "Extracting: %1", "Extracted size:",
         "Unpacked size:", "Extracting completed", bag},
        {WT_COPY, "Copying...", "Copying (%1 of %2)...", "Copying: %1", "Copied size:", "Original size:",
         "Copying completed", paper},
        {WT_MOVE, "Moving...", "Moving (%1 of %2)...", "Moving: %1", "Moved size:", "Original size:",
         "Moving completed", paper},
        {WT_DELETE, "Deleting...", "Deleting (%1 of %2)...", "Deleting: %1", "Deleted size:", "Original size:",
         "Deleting completed", paper},
        {WT_REPACK, "Repacking...", "Archiving (%1 of %2)...", "Archiving: %1", "Repacked size:", "Original size:",
         "Archiving completed", bag},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        CScriptedWorker worker(row.type);
        EXPECT_EQ(worker.GetTypeActionSingle(), row.single);
        EXPECT_EQ(worker.GetTypeActionMultiple(), row.multiple);
        EXPECT_EQ(worker.GetTypeActionCurrent(), row.current);
        EXPECT_EQ(worker.GetTypeResult(), row.result);
        EXPECT_EQ(worker.GetTypeOSName(), row.original);
        EXPECT_EQ(worker.GetCompletion(), row.completion);
        // Compares characters: EXPECT_EQ on two C strings would compare their addresses.
        EXPECT_STREQ(prefixes_tps[row.type], row.animation);
    }
    // A type outside the rows gives an empty text. It is not used as an index into prefixes_tps,
    // which need not have such an entry.
    CScriptedWorker unknown(7);
    EXPECT_TRUE(unknown.GetTypeActionSingle().isEmpty());
}
