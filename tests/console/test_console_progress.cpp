// The console progress manager and writer with scripted workers: the lines
// printed per file and at the end, the order of workers, runs again with the
// alternative reader, and an answer for every question a worker can ask.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <functional>

#include "console/ConsoleTerminal.h"
#include "console/ProgressConsoleManager.h"
#include "operations/ProgressEmiter.h"
#include "support/ScriptedQuestions.h"

namespace
{
class CScriptedWorker : public CBaseWorker
{
public:
    using Body = std::function<qint64(CScriptedWorker&)>;

    CScriptedWorker(int type, Body body, int alternatives = 0)
        : CBaseWorker(type)
        , m_body(std::move(body))
        , m_alternatives(alternatives)
    {
    }
    ~CScriptedWorker() override { wait(); }

    void Restore() override { m_emiter.SetState(CBreaker::BREAKER_RUN); }
    void Abort() override { m_emiter.Abort(); }
    void SetPaused(bool) override {}
    IBaseProgressEmiter* ProgressEmitter() override { return &m_emiter; }
    QString GetTargetPath() const override { return QStringLiteral("/tmp/target"); }
    QStringList GetResultList(bool) const override { return QStringList(); }
    bool Switch2Alter() override
    {
        if (m_alternatives == 0)
            return false;
        --m_alternatives;
        return true;
    }
    void BidPassword(const QString& password) override
    {
        m_bidPassword = password;
        m_emiter.BidPassword(password);
    }
    void BidOverwrite(const CBidFileInfo& answer) override { m_emiter.BidOverwrite(answer); }
    void BidOverwriteReadOnly(EnProcessingFileMode answer) override { m_emiter.BidOverwriteReadOnly(answer); }
    // BidSkip, BidDelete and the others keep the base's refusing defaults.

    IBaseProgressEmiter m_emiter;
    int m_runs = 0;
    QString m_bidPassword;

protected:
    void RunSafe() override
    {
        ++m_runs;
        m_result = m_body(*this);
    }
    void HandleError() override {}

private:
    Body m_body;
    int m_alternatives;
};

using WorkerPtr = QSharedPointer<CScriptedWorker>;

// Runs the list under a manager until its end signal; the number of signals
// and the manager's current worker at the end.
struct Finished
{
    int count = 0;
    QSharedPointer<CBaseWorker> current;
    bool itemFailed = false;
};

Finished RunManager(const QList<WorkerPtr>& list)
{
    WorkersList workers;
    for (const WorkerPtr& w : list)
        workers.append(w);
    Finished finished;
    CProgressConsoleManager manager(workers);
    QEventLoop loop;
    QObject::connect(&manager, &CProgressConsoleManager::WorkFinishedSig, &loop,
                     [&](CProgressDlgManager* m) {
                         ++finished.count;
                         finished.current = m->CurrentWorker();
                         finished.itemFailed = m->Writer().ItemFailed();
                         loop.quit();
                     },
                     Qt::QueuedConnection);
    QTimer::singleShot(20000, &loop, [&] { loop.exit(1); });
    EXPECT_EQ(manager.LaunchProgress(false), 0);
    EXPECT_EQ(loop.exec(), 0) << "the workers did not finish";
    // A second signal would arrive queued now.
    QCoreApplication::processEvents();
    return finished;
}

CScriptedWorker::Body Reports(const QStringList& paths, qint64 result = 0)
{
    return [paths, result](CScriptedWorker& w) {
        for (const QString& p : paths)
            w.m_emiter.EmitFileProcessingSig(p, false);
        return result;
    };
}
} // namespace

TEST(ConsoleProgress, EveryFileIsShownAndCompleteComesOnceAtTheEnd)
{
    CConsoleTerminal terminal;
    const QString longName = QString(30, 'x') + QString(30, 'y');
    WorkerPtr first(new CScriptedWorker(WT_EXTRACT, Reports({"/o/a.txt", "/o/" + longName})));
    WorkerPtr second(new CScriptedWorker(WT_EXTRACT, Reports({"/o/docs/b.txt"})));
    const Finished f = RunManager({first, second});
    EXPECT_EQ(f.count, 1);
    EXPECT_EQ(f.current, second);
    EXPECT_EQ(terminal.Printed(), "\nExtracting: a.txt\n\nExtracting: " + QString(24, 'x') + "..." + QString(23, 'y')
                                      + "\n\nExtracting: b.txt\n\nComplete!\n");
}

TEST(ConsoleProgress, FoldersAndRepeatsPrintNothing)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    CConsoleTerminal terminal;
    WorkerPtr worker(new CScriptedWorker(WT_EXTRACT, [&](CScriptedWorker& w) {
        w.m_emiter.EmitFileProcessingSig("/o/dir", true);
        w.m_emiter.EmitFileProcessingSig(tmp.path(), false); // a folder on disk
        w.m_emiter.EmitFileProcessingSig("/o/big.bin", false);
        w.m_emiter.EmitSetCurrentProgressDeltaSig(100);
        w.m_emiter.EmitFileProcessingSig("/o/big.bin", false); // the same file, further on
        return qint64(0);
    }));
    RunManager({worker});
    EXPECT_EQ(terminal.Printed(), "\nExtracting: big.bin\n\nComplete!\n");
}

// Many files of one folder in a run are looked at through the folder's
// listing: what the disk holds as a folder, or as a link to one, is still
// left out among them, and every other file shown in order.
TEST(ConsoleProgress, FoldersOnDiskAmongManyFilesOfOneFolderPrintNothing)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    ASSERT_TRUE(QDir().mkpath(tmp.path() + "/sub"));
    ASSERT_TRUE(QFile::link(tmp.path() + "/sub", tmp.path() + "/link"));
    QFile file(tmp.path() + "/f7.txt");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    CConsoleTerminal terminal;
    QString expected;
    WorkerPtr worker(new CScriptedWorker(WT_EXTRACT, [&](CScriptedWorker& w) {
        for (int i = 0; i < 40; ++i) {
            w.m_emiter.EmitFileProcessingSig(tmp.path() + QStringLiteral("/f%1.txt").arg(i), false);
            if (i == 10)
                w.m_emiter.EmitFileProcessingSig(tmp.path() + "/sub", false);
            if (i == 20)
                w.m_emiter.EmitFileProcessingSig(tmp.path() + "/link", false);
        }
        return qint64(0);
    }));
    for (int i = 0; i < 40; ++i)
        expected += QStringLiteral("\nExtracting: f%1.txt\n").arg(i);
    RunManager({worker});
    EXPECT_EQ(terminal.Printed(), expected + "\nComplete!\n");
}

TEST(ConsoleProgress, ArchivingShowsFilesOnlyOnceWritingStarts)
{
    CConsoleTerminal terminal;
    WorkerPtr worker(new CScriptedWorker(WT_ARCHIVE, [](CScriptedWorker& w) {
        // Collecting the sources.
        w.m_emiter.EmitFileProcessingSig("/s/a.txt", false);
        w.m_emiter.EmitFileProcessingSig("/s/b.txt", false);
        // Writing them.
        w.m_emiter.EmitSetOverallProgressSig(10);
        w.m_emiter.EmitSetOverallCodingProgressSig(10);
        w.m_emiter.EmitFileProcessingSig("/s/a.txt", false);
        w.m_emiter.EmitSetCurrentCodingProgressDeltaSig(5, 5);
        w.m_emiter.EmitFileProcessingSig("/s/b.txt", false);
        return qint64(0);
    }));
    RunManager({worker});
    EXPECT_EQ(terminal.Printed(), "\nArchiving: a.txt\n\nArchiving: b.txt\n\nComplete!\n");
}

// The worker's reports reach the main thread a run at a time: none is lost
// or reordered however fast they come, and those sent before a question are
// printed before it is asked.
TEST(ConsoleProgress, ReportsArriveInOrderAndBeforeTheQuestionAfterThem)
{
    CConsoleTerminal terminal;
    ScriptedQuestions::Reset();
    ScriptedQuestions::PushPassword("pw");
    QString printedAtQuestion;
    WorkerPtr worker(new CScriptedWorker(WT_EXTRACT, [&](CScriptedWorker& w) {
        for (int i = 0; i < 3000; ++i) {
            w.m_emiter.EmitFileProcessingSig(QStringLiteral("/o/f%1.txt").arg(i), false);
            w.m_emiter.EmitSetCurrentProgressDeltaSig(1);
            w.m_emiter.EmitSetCurrentProgressDeltaSig(2);
        }
        w.m_emiter.EmitAskPassword("a.zq", false, "in.txt");
        // The main thread answered and waits for more: what it printed so far.
        printedAtQuestion = terminal.Printed();
        // Handed over to the main thread by the emitter itself, and still
        // printed before the end.
        w.m_emiter.EmitFileProgressSig(QStringLiteral("/o/last.txt"), false, 1);
        return qint64(0);
    }));
    RunManager({worker});
    QString expected;
    for (int i = 0; i < 3000; ++i)
        expected += QStringLiteral("\nExtracting: f%1.txt\n").arg(i);
    // The question about an entry's password names the entry first.
    expected += "File \"in.txt\" needs a password (an empty answer offers to skip it).\n";
    EXPECT_EQ(printedAtQuestion, expected);
    EXPECT_EQ(terminal.Printed(), expected + "\nExtracting: last.txt\n\nComplete!\n");
}

TEST(ConsoleProgress, NamesOfFilesAreShownEscaped)
{
    CConsoleTerminal terminal;
    WorkerPtr worker(new CScriptedWorker(WT_EXTRACT, Reports({"/o/a\x1b[2J\rb.txt"})));
    RunManager({worker});
    EXPECT_EQ(terminal.Printed(), "\nExtracting: a\\x1b[2J\\rb.txt\n\nComplete!\n");
}

TEST(ConsoleProgress, CancelStopsTheRunningWorkerAndStartsNoOther)
{
    // A worker that runs until its cancel token stops it; one that ends with
    // an error of its own when cancelled (an engine that turns the cancel
    // into a failure); and one that has just succeeded when the cancel comes.
    const auto untilCancelled = [](CScriptedWorker& w) {
        for (;;) {
            w.m_emiter.CheckCondition(true);
            QThread::msleep(1);
        }
        return qint64(0);
    };
    const auto failsWhenCancelled = [](CScriptedWorker& w) {
        while (w.m_emiter.GetState() != CBreaker::BREAKER_ABORT)
            QThread::msleep(1);
        return qint64(-1);
    };
    struct Case
    {
        CScriptedWorker::Body body;
        bool lastSucceeds;
    } cases[] = {{untilCancelled, false}, {failsWhenCancelled, false}, {Reports({}), true}};
    for (const Case& c : cases) {
        CConsoleTerminal terminal;
        // The alternative reader is never tried after a cancel.
        WorkerPtr first(new CScriptedWorker(WT_EXTRACT, c.body, 1));
        WorkerPtr second(new CScriptedWorker(WT_EXTRACT, Reports({"/o/b"})));
        WorkersList workers;
        workers << first << second;
        CProgressConsoleManager manager(workers);
        int ends = 0;
        QEventLoop loop;
        QObject::connect(&manager, &CProgressConsoleManager::WorkFinishedSig, &loop, [&] {
            ++ends;
            loop.quit();
        });
        QTimer::singleShot(20000, &loop, [&] { loop.exit(1); });
        ASSERT_EQ(manager.LaunchProgress(false), 0);
        if (c.lastSucceeds)
            first->wait(); // done before the cancel, its end not yet seen
        manager.Cancel();
        EXPECT_EQ(loop.exec(), 0) << "the workers did not finish";
        EXPECT_EQ(ends, 1);
        EXPECT_TRUE(manager.Cancelled());
        EXPECT_EQ(manager.CurrentWorker(), first);
        EXPECT_EQ(first->m_result, -9);
        EXPECT_EQ(first->m_runs, 1);
        EXPECT_EQ(second->m_runs, 0);
        EXPECT_FALSE(terminal.Printed().contains("Complete!"));
    }
}

TEST(ConsoleProgress, AFailureStopsTheList)
{
    CConsoleTerminal terminal;
    // -6 is never retried, even with an alternative reader at hand.
    WorkerPtr first(new CScriptedWorker(WT_EXTRACT, Reports({"/o/a"}, -6), 1));
    WorkerPtr second(new CScriptedWorker(WT_EXTRACT, Reports({"/o/b"})));
    const Finished f = RunManager({first, second});
    EXPECT_EQ(f.count, 1);
    EXPECT_EQ(f.current, first);
    EXPECT_EQ(first->m_runs, 1);
    EXPECT_EQ(second->m_runs, 0);
    EXPECT_EQ(terminal.Printed(), "\nExtracting: a\n");
}

TEST(ConsoleProgress, ReadingFailuresRunAgainWithTheAlternativeReader)
{
    struct Case
    {
        qint64 failure;
        int alternatives;
        int runs;
        qint64 result;
    } cases[] = {{-1, 1, 2, 0}, {-3, 1, 2, 0}, {-13, 1, 2, 0}, {-1, 0, 1, -1}, {-9, 1, 1, -9},
                 {-8, 1, 1, -8}, {-21, 1, 1, -21}};
    for (const Case& c : cases) {
        CConsoleTerminal terminal;
        WorkerPtr worker(new CScriptedWorker(
            WT_EXTRACT, [&c](CScriptedWorker& w) { return w.m_runs == 1 ? c.failure : qint64(0); }, c.alternatives));
        const Finished f = RunManager({worker});
        EXPECT_EQ(worker->m_runs, c.runs) << c.failure;
        EXPECT_EQ(f.current->m_result, c.result) << c.failure;
        EXPECT_EQ(terminal.Printed().contains("Complete!"), c.result == 0) << c.failure;
    }
    EXPECT_FALSE(CProgressConsoleManager::CanSwitchError(-5));
    EXPECT_FALSE(CProgressConsoleManager::CanSwitchError(-12));
    EXPECT_FALSE(CProgressConsoleManager::CanSwitchError(-23));
    EXPECT_TRUE(CProgressConsoleManager::CanSwitchError(-14));
    EXPECT_TRUE(CProgressConsoleManager::CanSwitchError(-24));
}

TEST(ConsoleProgress, EmptyListIsRefused)
{
    CProgressConsoleManager manager{WorkersList()};
    EXPECT_EQ(manager.LaunchProgress(false), -1);
}

TEST(ConsoleProgress, EveryQuestionGetsAnAnswer)
{
    CConsoleTerminal terminal;
    ScriptedQuestions::Reset();
    ScriptedQuestions::PushPassword("pw");
    CBidFileInfo overwrite;
    overwrite.overwrite = CFMD_RENAME;
    overwrite.newName = "renamed.txt";
    ScriptedQuestions::PushOverwrite(overwrite);
    ScriptedQuestions::PushOverwriteReadOnly(CFMD_REPLACE_ALL);

    struct Seen
    {
        bool password = false;
        QString passwordText;
        int overwrite = -1;
        QString newName;
        int readOnly = -1;
        bool alert = false;
        int skip = -1;
        int deleteAnswer = -1;
        int deleteReadOnly = -1;
        int moveReadOnly = -1;
    } seen;
    WorkerPtr worker(new CScriptedWorker(WT_EXTRACT, [&seen](CScriptedWorker& w) {
        IBaseProgressEmiter& e = w.m_emiter;
        seen.password = e.EmitAskPassword("a.zq", false, "in.txt");
        seen.passwordText = e.m_password;
        CAskFileInfo item;
        item.name = "f.txt";
        item.directory = "/o";
        e.AskOverwrite(item, item, OWM_ALL);
        seen.overwrite = e.m_overwriteAnswer;
        seen.newName = e.m_newName;
        e.AskOverwriteReadOnly(item);
        seen.readOnly = e.m_readOnlyAnswer;
        seen.alert = e.AskProtectionAlertConfirmation();
        e.AskDelete(item);
        seen.deleteAnswer = e.m_overwriteAnswer;
        e.AskDeleteReadOnly(item);
        seen.deleteReadOnly = e.m_readOnlyAnswer;
        e.m_readOnlyAnswer = CFMD_NOT_INIT;
        e.AskMoveReadOnly(item, "/dst");
        seen.moveReadOnly = e.m_readOnlyAnswer;
        e.AskSkip(item, SKIP_MODE_EXTRACTION_ERROR);
        seen.skip = e.m_skipAnswer;
        return qint64(-9);
    }));
    const Finished f = RunManager({worker});
    EXPECT_EQ(f.count, 1);
    EXPECT_TRUE(seen.password);
    EXPECT_EQ(seen.passwordText, "pw");
    EXPECT_EQ(worker->m_bidPassword, "pw");
    EXPECT_EQ(seen.overwrite, CFMD_RENAME);
    EXPECT_EQ(seen.newName, "renamed.txt");
    EXPECT_EQ(seen.readOnly, CFMD_REPLACE_ALL);
    EXPECT_TRUE(seen.alert);
    EXPECT_EQ(seen.deleteAnswer, CFMD_CANCEL);
    EXPECT_EQ(seen.deleteReadOnly, CFMD_CANCEL);
    EXPECT_EQ(seen.moveReadOnly, CFMD_CANCEL);
    // A failed item is left out and the rest goes on.
    EXPECT_EQ(seen.skip, CFMD_SKIP);
    EXPECT_TRUE(f.itemFailed);
    EXPECT_EQ(ScriptedQuestions::Pending(), 0);
    const QList<CAskedQuestion> asked = ScriptedQuestions::Asked();
    ASSERT_EQ(asked.size(), 3);
    EXPECT_EQ(asked.at(0).function, "AskPassword");
    EXPECT_EQ(asked.at(0).subject, "a.zq");
    EXPECT_EQ(asked.at(1).function, "AskOverwriteFile");
    EXPECT_EQ(asked.at(2).function, "AskOverwriteReadOnly");
    EXPECT_EQ(asked.at(2).subject, "/o/f.txt");
}

// --- End of an operation ----------------------------------------------------------

#include "console/CmdProcessor.h"
#include "foundation/ErrorHandler.h"

TEST(ConsoleOperationEnd, ResultsBecomeMessagesAndTheLoopsResult)
{
    struct Case
    {
        int type;
        qint64 result;
        QList<int> failedItems; // the skip question asked first, for items failed with these codes
        int loopResult;
        QStringList shown;      // the error texts
    };
    // Every message names the file the failure concerns: here the target.
    const auto named = [](int code) { return CErrorHandler::GetInstance().GetErrDescr(code) + " \"/tmp/target\""; };
    const Case cases[] = {
        {WT_EXTRACT, 0, {}, 0, {}},
        {WT_EXTRACT, -1, {}, -3, {named(-3)}},
        {WT_ARCHIVE, -1, {}, -1, {named(-1)}},
        {WT_EXTRACT, -9, {}, -9, {}},
        // A failed item is named when it fails and left out; the run ends
        // as failed without a second message, and a cancel stays a cancel.
        {WT_EXTRACT, 0, {-23}, -1, {}},
        {WT_EXTRACT, 0, {-6, -12}, -1, {}},
        {WT_ARCHIVE, 0, {-17}, -1, {}},
        {WT_EXTRACT, -9, {-23}, -9, {}},
        // Items lost to damage (or to a failure the reader did not name)
        // leave the archive named as damaged once at the end, whatever
        // else failed; an archiving has no archive that was read.
        {WT_EXTRACT, 0, {-3}, -1, {named(-3)}},
        {WT_EXTRACT, 0, {-23, 0, -3}, -1, {named(-3)}},
        {WT_ARCHIVE, 0, {-3}, -1, {}},
        // A password still missing at the end is no crash: the loop ends
        // with -14 and the exit status tells the rest.
        {WT_EXTRACT, -14, {}, -14, {}},
        {WT_ARCHIVE, -16, {}, -16, {named(-16)}},
    };
    for (const Case& c : cases) {
        QStringList shown;
        CErrorHandler::GetInstance().SetShowErrorImplHook(
            [&shown](const QString&, const QString& text, bool, bool, const QString&) {
                shown << text;
                return 0;
            });
        CConsoleTerminal terminal;
        WorkerPtr worker(new CScriptedWorker(c.type, [&c](CScriptedWorker& w) {
            for (int failure : c.failedItems) {
                CAskFileInfo item;
                item.failure = failure;
                w.m_emiter.AskSkip(item, SKIP_MODE_EXTRACTION_ERROR);
            }
            return c.result;
        }));
        CCmdProcessor processor;
        QEventLoop loop;
        processor.m_endLoop = [&loop](int result) { loop.exit(result); };
        auto* manager = new CProgressConsoleManager(WorkersList(worker));
        QObject::connect(manager, &CProgressConsoleManager::WorkFinishedSig, &processor,
                         &CCmdProcessor::OnWorkFinished, Qt::QueuedConnection);
        QTimer::singleShot(20000, &loop, [&] { loop.exit(1000); });
        ASSERT_EQ(manager->LaunchProgress(false), 0);
        EXPECT_EQ(loop.exec(), c.loopResult) << c.result;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(processor.ExitCodeOfOperation(), c.result);
        EXPECT_EQ(shown, c.shown) << c.result << " " << c.failedItems.size();
        CErrorHandler::GetInstance().SetShowErrorImplHook({});
    }
}
