// The progress manager: workers in turn, a failure ending the list, the run
// again with an alternative reader, the recent list, the result list for
// showing files, and the retry question of the file factory when two
// operations run at once.
#include <gtest/gtest.h>

#include <stdexcept>
#include "support/RecordingTranslator.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QCheckBox>
#include <QFile>
#include <QPlainTextEdit>

#include "app/ZqResources.h"
#include "engine/RetryQuestion.h"
#include "foundation/ErrorHandler.h"
#include "foundation/FileFactory.h"
#include "foundation/RetryFile.h"
#include "foundation/ZqArcSettings.h"
#include "operations/EventWait.h"
#include "operations/ProgressDlgManager.h"
#include "support/FakeWorker.h"
#include "support/IsolatedSettingsAtStart.h"
#include "support/ModalDriver.h"
#include "support/QuestionHelpers.h"
#include "support/ScriptedQuestions.h"
#include "support/TestTimeouts.h"

namespace
{

QSharedPointer<CFakeWorker> Worker(qint64 result, int type = WT_EXTRACT)
{
    QSharedPointer<CFakeWorker> worker(new CFakeWorker(type));
    worker->body = [result](CFakeWorker&) { return result; };
    return worker;
}

// A manager whose end the test watches; the dialog is never shown by the
// clock.
struct ManagedRun
{
    explicit ManagedRun(const WorkersList& workers)
        : manager(new CProgressDlgManager(workers, nullptr))
    {
        manager->m_dlg.SetDelayedCall([](int, std::function<void()>) {});
        QObject::connect(manager, &CProgressDlgManager::WorkFinishedSig, manager, [this](CProgressDlgManager* m) {
            ++finished;
            finishedWith = m;
            current = m->m_current;
        });
    }
    ~ManagedRun() { delete manager; }

    // The boxes ReportFailure shows, each as its title and text, caught
    // instead of shown.
    QList<QStringList> BoxesOfReportFailure(const QString& shownSource = QString()) const
    {
        QList<QStringList> shown;
        auto previous = CErrorHandler::GetInstance().SetShowErrorImplHook(
            [&shown](const QString& title, const QString& text, bool, bool, const QString&) {
                shown << QStringList{title, text};
                return 0;
            });
        manager->ReportFailure(shownSource);
        CErrorHandler::GetInstance().SetShowErrorImplHook(previous);
        return shown;
    }

    CProgressDlgManager* manager;
    int finished = 0;
    CProgressDlgManager* finishedWith = nullptr;
    int current = -1;
};

class ProgressManager : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitZqResources();
        RegisterQuestionMetaTypes();
        ScriptedQuestions::Reset();
    }
};
} // namespace

TEST_F(ProgressManager, EmptyListStartsNothing)
{
    ManagedRun run{WorkersList()};
    EXPECT_EQ(run.manager->LaunchProgress(false), -1);
    QTest::qWait(20);
    EXPECT_EQ(run.finished, 0);
    EXPECT_FALSE(run.manager->m_dlg.isVisible());
}

TEST_F(ProgressManager, AWindowDestroyedDuringTheWorkTakesItsManagerAlong)
{
    const QSharedPointer<CFakeWorker> worker(new CFakeWorker(WT_EXTRACT));
    worker->body = &CFakeWorker::HoldUntilReleased;
    auto* window = new QWidget;
    QPointer<CProgressDlgManager> manager = new CProgressDlgManager(WorkersList(worker), window);
    manager->m_dlg.SetDelayedCall([](int ms, std::function<void()> call) { QTimer::singleShot(ms / 10, call); });
    ASSERT_EQ(manager->LaunchProgress(false), 0);
    ASSERT_TRUE(WaitFor([&] { return worker->runs.load() == 1 && manager->m_dlg.isVisible(); }));

    delete window;
    EXPECT_TRUE(manager.isNull());
    EXPECT_FALSE(worker->isRunning());
    EXPECT_EQ(worker->m_result, -9);
}

TEST_F(ProgressManager, AFailedWorkerEndsTheListAndClosesTheDialog)
{
    const QSharedPointer<CFakeWorker> first = Worker(0);
    const QSharedPointer<CFakeWorker> second = Worker(-6);
    const QSharedPointer<CFakeWorker> third = Worker(0);
    WorkersList workers(first);
    workers << second << third;
    ManagedRun run(workers);
    ASSERT_FALSE(run.manager->m_dlg.IsCloseBoxTicked());
    ASSERT_EQ(run.manager->LaunchProgress(false), 0);
    ASSERT_TRUE(WaitFor([&] { return run.finished > 0; }));
    QTest::qWait(50);
    EXPECT_EQ(run.finished, 1);
    EXPECT_EQ(run.finishedWith, run.manager);
    EXPECT_EQ(run.current, 1);
    EXPECT_EQ(first->runs.load(), 1);
    EXPECT_EQ(second->runs.load(), 1);
    EXPECT_EQ(third->runs.load(), 0);
    EXPECT_EQ(second->m_result, -6);
    EXPECT_EQ(run.manager->m_dlg.result(), 1);
    EXPECT_FALSE(run.manager->m_dlg.isVisible());
    EXPECT_TRUE(run.manager->m_resultList.isEmpty());
}

TEST_F(ProgressManager, ReadingErrorsRunAgainWithTheAlternativeReaderOnce)
{
    struct Case
    {
        qint64 firstResult;
        int alternatives;
        int runs;
        qint64 result;
    };
    const Case cases[] = {
        {-3, 1, 2, 0},   // damaged for one reader, fine for the other
        {-3, 0, 1, -3},  // no other reader: the dialog closes
        {-13, 1, 2, 0},
        {-6, 1, 1, -6},  // a password failure is no reader's fault
        {-3, 5, 2, 0},   // the second reader succeeds: no third run
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.firstResult << " alternatives " << c.alternatives);
        QSharedPointer<CFakeWorker> worker(new CFakeWorker);
        worker->alternatives = c.alternatives;
        worker->body = [c](CFakeWorker& w) { return w.runs.load() == 1 ? c.firstResult : 0; };
        ManagedRun run{WorkersList(worker)};
        run.manager->m_dlg.SetForceHide(true);
        ASSERT_EQ(run.manager->LaunchProgress(false), 0);
        ASSERT_TRUE(WaitFor([&] { return run.finished > 0; }));
        EXPECT_EQ(worker->runs.load(), c.runs);
        EXPECT_EQ(worker->m_result, c.result);
        EXPECT_FALSE(run.manager->m_dlg.isVisible());
    }
}

// What a reader throws reaches the manager as the worker's result. Each
// failure that ran again with the alternative reader while every thrown
// code became -2 still does (a ZIP the plug-in throws on is then read by
// the ZIP reader); a cancel, a password or a file that cannot be read ends
// the work at once, as the console's manager ends it.
TEST_F(ProgressManager, ThrownReadingFailuresRunAgainWithTheAlternativeReader)
{
    struct Case
    {
        const char* what;
        std::function<void()> fail;
        int runs;
        qint64 result;
    };
    const Case cases[] = {
        {"-1", [] { throw (long long)-1; }, 2, 0},
        {"-3", [] { throw (long long)-3; }, 2, 0},
        {"-13", [] { throw (long long)-13; }, 2, 0},
        {"-4", [] { throw (long long)-4; }, 2, 0},
        {"-15", [] { throw (long long)-15; }, 2, 0},
        {"not a result code", [] { throw std::runtime_error("plug-in"); }, 2, 0},
        {"-9", [] { throw (long long)-9; }, 1, -9},
        {"-6", [] { throw (long long)-6; }, 1, -6},
        {"-11", [] { throw (long long)-11; }, 1, -11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QSharedPointer<CFakeWorker> worker(new CFakeWorker);
        worker->alternatives = 1;
        worker->body = [&c](CFakeWorker& w) -> qint64 {
            if (w.runs.load() == 1)
                c.fail();
            return 0;
        };
        ManagedRun run{WorkersList(worker)};
        run.manager->m_dlg.SetForceHide(true);
        ASSERT_EQ(run.manager->LaunchProgress(false), 0);
        ASSERT_TRUE(WaitFor([&] { return run.finished > 0; }));
        EXPECT_EQ(worker->runs.load(), c.runs);
        EXPECT_EQ(worker->m_result, c.result);
    }
}

TEST_F(ProgressManager, SuccessfulArchivesGoToTheRecentList)
{
    QTemporaryDir dir;
    const QString made = dir.filePath("made.zq");
    const QString source = dir.filePath("source.zip");
    for (const QString& path : {made, source}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    const QSharedPointer<CFakeWorker> archive = Worker(0, WT_ARCHIVE);
    archive->results = QStringList{made};
    const QSharedPointer<CFakeWorker> extract = Worker(0, WT_EXTRACT);
    extract->source = source;
    const QSharedPointer<CFakeWorker> copy = Worker(0, WT_COPY);
    copy->source = dir.filePath("never.zip");
    WorkersList workers(archive);
    workers << extract << copy;
    ManagedRun run(workers);
    run.manager->m_dlg.SetForceHide(true);
    ASSERT_EQ(run.manager->LaunchProgress(false), 0);
    ASSERT_TRUE(WaitFor([&] { return run.finished > 0; }));
    const QStringList recent = CZqArcSettings::instance().GetRecentArchiveList();
    EXPECT_TRUE(recent.contains(made));
    EXPECT_TRUE(recent.contains(source));
    EXPECT_EQ(run.current, 2);
}

TEST_F(ProgressManager, ResultListNamesTheTopLevelItemsBelowTheCommonFolder)
{
    struct W
    {
        int type;
        const char* target;
        QStringList results;
    };
    struct Case
    {
        const char* name;
        QList<W> workers;
        QStringList expected;
    };
    const QList<Case> cases = {
        {"two targets", {{WT_EXTRACT, "/home/u/a1", {"/home/u/a1/x/y", "/home/u/a1/z"}},
                         {WT_EXTRACT, "/home/u/a2", {"/home/u/a2/q"}}},
         {"/home/u/a1", "/home/u/a2"}},
        {"one folder", {{WT_EXTRACT, "/tmp/out", {"/tmp/out/d/f1", "/tmp/out/d/f2"}}}, {"/tmp/out/d"}},
        {"trailing slash", {{WT_EXTRACT, "/tmp/out/", {"/tmp/out/f", "/tmp/out/d/g"}}}, {"/tmp/out/f", "/tmp/out/d"}},
        {"nothing produced", {{WT_EXTRACT, "/tmp/out", {}}}, {"/tmp/out"}},
        {"only the target itself", {{WT_EXTRACT, "/tmp/out", {"/tmp/out"}}}, {"/tmp/out"}},
        {"outside the prefix", {{WT_ARCHIVE, "/tmp/out/a.zq", {"/srv/a.zq"}}}, {"/srv/a.zq"}},
        {"repack pair", {{WT_COPY, "/home/u/box.zq/docs", {"/home/u/box.zq/docs/a"}},
                         {WT_REPACK, "/home/u/box.zq", {"/home/u/box.zq"}}},
         {"/home/u/box.zq"}},
        {"no repack", {{WT_COPY, "/home/u/box.zq/docs", {"/home/u/box.zq/docs/a"}},
                       {WT_ARCHIVE, "/home/u/box.zq", {"/home/u/box.zq"}}},
         {"/home/u/box.zq/docs"}},
        {"letter case", {{WT_EXTRACT, "/Data/Out1", {"/Data/Out1/x/y"}}, {WT_EXTRACT, "/data/out2", {}}},
         {"/Data/Out1"}},
        {"root", {{WT_EXTRACT, "/", {"/d/e"}}}, {"/d"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorkersList workers;
        for (const W& w : c.workers) {
            QSharedPointer<CFakeWorker> worker(new CFakeWorker(w.type));
            worker->target = QString::fromLatin1(w.target);
            worker->results = w.results;
            workers << worker;
        }
        CProgressDlgManager manager(workers, nullptr);
        manager.FillResultList();
        EXPECT_EQ(manager.m_resultList, c.expected) << manager.m_resultList.join(',').toStdString();
    }
}

TEST_F(ProgressManager, ShowFilesFillsTheResultListAndCloseDoesNot)
{
    for (bool showFiles : {true, false}) {
        SCOPED_TRACE(showFiles);
        const QSharedPointer<CFakeWorker> worker = Worker(0);
        worker->target = QStringLiteral("/tmp/out");
        worker->results = QStringList{QStringLiteral("/tmp/out/d/f")};
        ManagedRun run{WorkersList(worker)};
        ASSERT_EQ(run.manager->LaunchProgress(false), 0);
        // The finished state waits for the user.
        ASSERT_TRUE(WaitFor([&] { return !run.manager->m_dlg.ui.btnShowFiles->isHidden(); }));
        EXPECT_EQ(run.finished, 0);
        if (showFiles)
            run.manager->m_dlg.ui.btnShowFiles->click();
        else
            run.manager->m_dlg.ui.btnAbort->click();
        ASSERT_TRUE(WaitFor([&] { return run.finished > 0; }));
        EXPECT_EQ(run.manager->m_dlg.m_goToFiles, showFiles);
        EXPECT_EQ(run.manager->m_resultList,
                  showFiles ? QStringList{QStringLiteral("/tmp/out/d")} : QStringList());
        EXPECT_EQ(worker->m_result, 0);
    }
}

TEST_F(ProgressManager, RetryQuestionNamesTheReadAndTheShortenedFile)
{
    const QString name = QString(60, QLatin1Char('n')) + QStringLiteral(".zq");
    const QString expected = QStringLiteral("Something went wrong and the next file cannot be read:\r\n") +
                             QString(24, QLatin1Char('n')) + QStringLiteral("...") + QString(20, QLatin1Char('n')) +
                             QStringLiteral(".zq");
    EXPECT_EQ(CRetryQuestion::Message(QStringLiteral("/data/") + name, 2), expected);
    EXPECT_EQ(CRetryQuestion::Message(QStringLiteral("/data/a.zq"), 1),
              QStringLiteral("Something went wrong and the next file cannot be read:\r\na.zq"));
    EXPECT_EQ(CRetryQuestion::Title(), QStringLiteral("Can't read or write file"));
}

// The retry question is translated in the context of the manager that asks
// it: the progress manager's, or the open manager's.
TEST_F(ProgressManager, RetryQuestionTextsAreTranslatedInTheAskingManagersContext)
{
    CRecordingTranslator translator;
    EXPECT_EQ(CRetryQuestion::Title(CRetryQuestion::kProgressContext),
              QStringLiteral("[CProgressDlgManager|]Can't read or write file"));
    EXPECT_TRUE(CRetryQuestion::Message(QStringLiteral("/a.zq"), 0, CRetryQuestion::kProgressContext)
                    .startsWith(QStringLiteral("[CProgressDlgManager|]Something went wrong and the next file cannot be opened")));
    EXPECT_EQ(CRetryQuestion::Title(), QStringLiteral("[CUnarcMan|]Can't read or write file"));
}

namespace
{
// A body that reads a file whose first read fails, so that the file factory
// asks whether to try again.
qint64 ReadFailingOnce(CFakeWorker&, const QString& path)
{
    QSharedPointer<CRetryFile> file = CFileFactory::GetInstance().GetNewFile(path);
    auto failures = std::make_shared<int>(1);
    file->SetFailureHook([failures](CRetryFile::Operation op) {
        return op == CRetryFile::OpRead && (*failures)-- > 0;
    });
    if (!file->open(QIODevice::ReadOnly))
        return -11;
    char buffer[4];
    return file->read(buffer, sizeof buffer) == 4 ? 0 : -11;
}
} // namespace

TEST_F(ProgressManager, RetryQuestionIsAskedOnceByTheManagerWhoseWorkerFailed)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("volume.zq");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("data");
    }
    for (bool retry : {false, true}) {
        SCOPED_TRACE(retry);
        ScriptedQuestions::Reset();
        ScriptedQuestions::PushRetry(retry);

        // The other operation runs first and stays running.
        QSharedPointer<CFakeWorker> other(new CFakeWorker);
        other->body = &CFakeWorker::HoldUntilReleased;
        ManagedRun otherRun{WorkersList(other)};
        otherRun.manager->m_dlg.SetForceHide(true);
        ASSERT_EQ(otherRun.manager->LaunchProgress(false), 0);
        ASSERT_TRUE(WaitFor([&] { return other->runs.load() == 1; }));

        QSharedPointer<CFakeWorker> failing(new CFakeWorker);
        failing->body = [path](CFakeWorker& w) { return ReadFailingOnce(w, path); };
        ManagedRun failingRun{WorkersList(failing)};
        failingRun.manager->m_dlg.SetForceHide(true);
        ASSERT_EQ(failingRun.manager->LaunchProgress(false), 0);
        ASSERT_TRUE(WaitFor([&] { return failingRun.finished > 0; }));

        const QList<CAskedQuestion> asked = ScriptedQuestions::Asked();
        ASSERT_EQ(asked.size(), 1);
        EXPECT_EQ(asked.at(0).function, QStringLiteral("AskRetryFileOperation"));
        EXPECT_EQ(asked.at(0).subject, path);
        EXPECT_EQ(asked.at(0).mode, 2);
        EXPECT_EQ(failing->m_result, retry ? 0 : -9);
        // Asking showed the failing operation's dialog, not the other's.
        EXPECT_FALSE(otherRun.manager->m_dlg.isVisible());

        // The other operation was not touched by that answer.
        QTest::qWait(50);
        EXPECT_EQ(otherRun.finished, 0);
        EXPECT_TRUE(other->isRunning());
        EXPECT_EQ(other->emiter->GetState(), int(CBreaker::BREAKER_RUN));
        other->released = true;
        ASSERT_TRUE(WaitFor([&] { return otherRun.finished > 0; }));
        EXPECT_EQ(other->m_result, 0);
        EXPECT_EQ(otherRun.manager->m_dlg.result(), 1);
    }
}

// Ended with Abort at the question about a file, the work says which file
// and why, and what it left: the archive it was writing not made or left as
// it was (also when the extraction feeding it stopped), or how many files
// an extraction, copy or move left in its target folder. A plain cancel, and
// a retry question declined, say what they say.
TEST_F(ProgressManager, AnAbortAtAFileQuestionTellsWhatWasAndWasNotDone)
{
    QTemporaryDir dir;
    const QString existing = dir.filePath("old.zq");
    const QString kept = dir.filePath("out/a.txt");
    QDir().mkpath(dir.filePath("out/sub"));
    for (const QString& path : {existing, kept}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("data");
    }
    const QStringList results{kept, dir.filePath("out/sub"), dir.filePath("out/removed.txt")};
    const QString out = QDir::toNativeSeparators(dir.filePath("out"));
    const QString fresh = dir.filePath("new.zq");
    struct Case
    {
        const char* name;
        int type;
        QString target;
        int nextType; // -1: none
        QString left;
    } cases[] = {
        {"extract", WT_EXTRACT, dir.filePath("out"), -1, "Files extracted to \"" + out + "\" before the stop: 1"},
        {"copy", WT_COPY, dir.filePath("out"), -1, "Files copied to \"" + out + "\" before the stop: 1"},
        {"move", WT_MOVE, dir.filePath("out"), -1, "Files moved to \"" + out + "\" before the stop: 1"},
        {"new archive", WT_ARCHIVE, fresh, -1, "The archive \"" + fresh + "\" was not created."},
        {"existing archive", WT_ARCHIVE, existing, -1, "The archive \"" + existing + "\" was left unchanged."},
        {"paste into an archive", WT_EXTRACT, dir.filePath("out"), WT_REPACK,
         "The archive \"" + existing + "\" was left unchanged."},
    };
    CAskFileInfo item;
    item.name = QStringLiteral("big.bin");
    item.directory = dir.filePath("out");
    item.failure = -12;
    item.reason = QStringLiteral("No space left on device");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QSharedPointer<CFakeWorker> worker(new CFakeWorker(c.type));
        worker->target = c.target;
        worker->results = results;
        const int mode = c.type == WT_ARCHIVE ? SKIP_MODE_ARCHIVING_ERROR : SKIP_MODE_EXTRACTION_ERROR;
        worker->body = [&item, mode](CFakeWorker& w) -> qint64 {
            w.emiter->AskSkip(item, mode);
            return w.emiter->m_skipAnswer == CFMD_CANCEL ? -9 : 0;
        };
        WorkersList workers(worker);
        QSharedPointer<CFakeWorker> next(new CFakeWorker(c.nextType < 0 ? WT_EXTRACT : c.nextType));
        next->source = existing;
        if (c.nextType >= 0)
            workers << next;
        ManagedRun run(workers);
        ModalDriver::ClickOnNextModal(QStringLiteral("Abort"));
        ASSERT_EQ(run.manager->LaunchProgress(false), 0);
        ASSERT_TRUE(WaitFor([&] { return run.finished > 0; }));
        EXPECT_EQ(worker->m_result, -9);
        const QString cause = c.type == WT_ARCHIVE
                                  ? "Can't write file\n" + item.GetFullPath() + "\n(No space left on device)"
                                  : "Error extracting " + item.GetFullPath() + "\nCan't write file (No space left on device)";
        EXPECT_EQ(run.manager->StopSummary(), cause + "\n\n" + c.left);
    }

    // A cancel of the user's own leaves nothing to explain.
    QSharedPointer<CFakeWorker> held(new CFakeWorker(WT_EXTRACT));
    held->body = &CFakeWorker::HoldUntilReleased;
    ManagedRun cancelled{WorkersList(held)};
    ASSERT_EQ(cancelled.manager->LaunchProgress(false), 0);
    ASSERT_TRUE(WaitFor([&] { return held->runs.load() == 1; }));
    cancelled.manager->m_dlg.done(2);
    ASSERT_TRUE(WaitFor([&] { return cancelled.finished > 0; }));
    EXPECT_EQ(cancelled.manager->StopSummary(), QString());

    // Abort at the retry question names the file it asked about.
    ScriptedQuestions::Reset();
    ScriptedQuestions::PushRetry(false);
    QSharedPointer<CFakeWorker> reading(new CFakeWorker(WT_EXTRACT));
    reading->target = dir.filePath("out");
    reading->results = results;
    reading->body = [existing](CFakeWorker& w) { return ReadFailingOnce(w, existing); };
    ManagedRun declined{WorkersList(reading)};
    ASSERT_EQ(declined.manager->LaunchProgress(false), 0);
    ASSERT_TRUE(WaitFor([&] { return declined.finished > 0; }));
    EXPECT_EQ(reading->m_result, -9);
    EXPECT_EQ(declined.manager->StopSummary(),
              "Something went wrong and the next file cannot be read:\nold.zq\n\nFiles extracted to \"" + out
                  + "\" before the stop: 1");
}

// A work that left out an item it failed on (an archive written without a
// file the user chose to skip, an extraction without an entry it could not
// write) is not reported as a plain success: the finished window stays to
// name what was left out and why, also with its close box ticked.
TEST_F(ProgressManager, AWorkWithItemsLeftOutKeepsTheFinishedWindowOpen)
{
    for (int type : {int(WT_ARCHIVE), int(WT_REPACK), int(WT_EXTRACT), int(WT_COPY)}) {
        SCOPED_TRACE(type);
        QSharedPointer<CFakeWorker> worker(new CFakeWorker(type));
        worker->body = [](CFakeWorker& w) -> qint64 {
            w.emiter->NoteSkippedFailure(-11, QStringLiteral("/src/locked.txt"));
            return 0;
        };
        ManagedRun run{WorkersList(worker)};
        run.manager->m_dlg.ui.cbCloseWindowWhenFinish->setChecked(true);
        ASSERT_EQ(run.manager->LaunchProgress(false), 0);
        ASSERT_TRUE(WaitFor([&] { return worker->isFinished() && run.manager->m_dlg.LeftOutList() != nullptr; }));
        // Whether the window closes is decided as the work ends: what is
        // queued by then has run once the events are processed.
        QCoreApplication::processEvents();
        EXPECT_EQ(run.finished, 0);
        EXPECT_TRUE(run.manager->m_dlg.isVisible());
        EXPECT_EQ(run.manager->m_dlg.LeftOutList()->toPlainText(), "Not written:\n/src/locked.txt: Can't read file");
        run.manager->m_dlg.CloseMe();
        ASSERT_TRUE(WaitFor([&] { return run.finished > 0; }));
        EXPECT_EQ(worker->m_result, 0);
    }
}

// A run that failed without keeping anything it wrote gives one box: the
// failure's message with the archive's name, and what the run left out as
// its completion window lists it. A window that stayed to show the failed
// run was the account; a cancel says nothing.
TEST_F(ProgressManager, AFailureThatKeptNothingIsOneBoxNamingTheArchiveAndWhatWasNotWritten)
{
    struct Case
    {
        const char* what;
        qint64 result;
        QStringList leftOut;
        QStringList shown; // title, text; empty: no box
    };
    const QList<Case> cases = {
        {"wrong password, two entries", -6, {"e1.txt", "docs/e2.txt"},
         {"Error!", "Wrong password. \"/d/enc.zip\"\n\nNot written:\ne1.txt: Wrong password.\ndocs/e2.txt: Wrong password."}},
        {"wrong password, nothing noted", -6, {}, {"Error!", "Wrong password. \"/d/enc.zip\""}},
        {"plain failure of an extraction", -1, {},
         {"Cannot extract files from archive.", "Archive is damaged or broken. \"/d/enc.zip\""}},
        {"cancelled", -9, {"e1.txt"}, {}},
        {"password question unanswered", -14, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QSharedPointer<CFakeWorker> worker(new CFakeWorker(WT_EXTRACT));
        worker->source = QStringLiteral("/d/enc.zip");
        worker->target = QStringLiteral("/d");
        const QStringList leftOut = c.leftOut;
        const qint64 result = c.result;
        worker->body = [leftOut, result](CFakeWorker& w) -> qint64 {
            for (const QString& entry : leftOut)
                w.emiter->NoteSkippedFailure(int(result), entry);
            return result;
        };
        ManagedRun run{WorkersList(worker)};
        ASSERT_EQ(run.manager->LaunchProgress(false), 0);
        ASSERT_TRUE(WaitFor([&] { return run.finished > 0; }));
        const QList<QStringList> shown = run.BoxesOfReportFailure();
        if (c.shown.isEmpty()) {
            EXPECT_TRUE(shown.isEmpty());
        } else {
            ASSERT_EQ(1, shown.size());
            EXPECT_EQ(c.shown, shown.first());
        }
    }
}

TEST_F(ProgressManager, AbortInTheDialogCancelsTheRunningWorker)
{
    QSharedPointer<CFakeWorker> worker(new CFakeWorker);
    worker->body = &CFakeWorker::HoldUntilReleased;
    QSharedPointer<CFakeWorker> next = Worker(0);
    WorkersList workers(worker);
    workers << next;
    ManagedRun run(workers);
    ASSERT_EQ(run.manager->LaunchProgress(false), 0);
    ASSERT_TRUE(WaitFor([&] { return worker->runs.load() == 1; }));
    run.manager->m_dlg.done(2); // Yes in the abort question
    ASSERT_TRUE(WaitFor([&] { return run.finished > 0; }));
    EXPECT_EQ(worker->m_result, -9);
    EXPECT_EQ(run.current, 0);
    QTest::qWait(50);
    EXPECT_EQ(next->runs.load(), 0);
    EXPECT_EQ(run.finished, 1);
}

// A damaged archive whose readable entries were written, its window closed
// by itself: the one box says what the window said (the count, the archive
// found damaged with its reason, the entry written yet named damaged),
// naming the archive as the user knows it.
TEST_F(ProgressManager, AWindowThatClosedByItselfIsToldByOneBoxWithItsWholeAccount)
{
    QSharedPointer<CFakeWorker> worker(new CFakeWorker(WT_EXTRACT));
    worker->source = QStringLiteral("/tmp/copy/cut.zip");
    worker->target = QStringLiteral("/d");
    worker->keptOutput = true;
    worker->failureNote.path = worker->source;
    worker->failureNote.reason = QStringLiteral("unexpected end of archive");
    worker->failureNote.message = -3;
    worker->body = [](CFakeWorker& w) -> qint64 {
        CAskFileInfo damaged;
        damaged.entry = QStringLiteral("docs/f2.txt");
        damaged.failure = -3;
        damaged.reason = QStringLiteral("damaged headers");
        damaged.written = true;
        w.emiter->NoteSkippedFailure(damaged);
        w.emiter->NoteArchiveFailure(-3);
        return -3;
    };
    ManagedRun run{WorkersList(worker)};
    run.manager->m_dlg.ui.cbCloseWindowWhenFinish->setChecked(true);
    ASSERT_EQ(run.manager->LaunchProgress(false), 0);
    ASSERT_TRUE(WaitFor([&] { return run.finished > 0; }));
    const QList<QStringList> shown = run.BoxesOfReportFailure(QStringLiteral("/home/u/cut.zip"));
    ASSERT_EQ(1, shown.size());
    EXPECT_EQ((QStringList{"Extracting completed with 2 errors",
                           "\"/home/u/cut.zip\"\n\nArchive is damaged or broken. \"cut.zip\": unexpected end of archive\n"
                           "Damaged entries:\ndocs/f2.txt (damaged headers)"}),
              shown.first());
}
