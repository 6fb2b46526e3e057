// Operations that drive one archive engine take turns: a manager launched
// while another one's work drives the same engine waits, without a window,
// and starts by itself once that work has ended, in the order launched;
// work on another engine is not held up, and a waiting operation closed
// before its turn never runs and lets the next one go.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include "app/ZqResources.h"
#include "backends/zip/UnarcZIP.h"
#include "dialogs/ZqMessageBox.h"
#include "operations/ExtractWorker.h"
#include "operations/ProgressDlgManager.h"
#include "support/ModalDriver.h"
#include "support/OneFailingEntry.h"
#include "support/FakeUnarc.h"
#include "support/FakeWorker.h"
#include "support/QuestionHelpers.h"
#include "support/ScriptedQuestions.h"
#include "support/TestTimeouts.h"

namespace
{
// What ran on the engines: how many workers of one engine ran at once at
// most, and the order the workers started in.
struct EngineLog
{
    std::mutex lock;
    QMap<const IUnarc*, int> running;
    QMap<const IUnarc*, int> most;
    QStringList started;
};

// One operation: a manager of one worker that holds until released.
struct EngineTurn
{
    EngineTurn(const QString& name, const IUnarc* engine, EngineLog& log)
        : worker(new CFakeWorker(WT_EXTRACT))
    {
        worker->engine = engine;
        worker->body = [name, engine, &log](CFakeWorker& self) {
            {
                std::lock_guard<std::mutex> hold(log.lock);
                const int now = ++log.running[engine];
                log.most[engine] = std::max(log.most.value(engine), now);
                log.started << name;
            }
            struct Leave
            {
                EngineLog& log;
                const IUnarc* engine;
                ~Leave()
                {
                    std::lock_guard<std::mutex> hold(log.lock);
                    --log.running[engine];
                }
            } leave{log, engine};
            return CFakeWorker::HoldUntilReleased(self);
        };
        manager = new CProgressDlgManager(WorkersList(worker), nullptr);
        manager->m_dlg.SetDelayedCall([](int, std::function<void()>) {});
        manager->m_dlg.SetForceHide(true);
        QObject::connect(manager, &CProgressDlgManager::WaitingForEngineSig, manager, [this] { ++waits; });
        QObject::connect(manager, &CProgressDlgManager::WaitEndedSig, manager, [this] { ++waitEnds; });
        QObject::connect(manager, &CProgressDlgManager::WorkFinishedSig, manager, [this] { ++finished; });
    }
    ~EngineTurn() { delete manager; }

    bool Runs() const { return worker->runs.load() == 1 && worker->isRunning(); }

    QSharedPointer<CFakeWorker> worker;
    QPointer<CProgressDlgManager> manager;
    int waits = 0;
    int waitEnds = 0;
    int finished = 0;
};

class EngineTurns : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitZqResources();
        RegisterQuestionMetaTypes();
        ScriptedQuestions::Reset();
    }

    // Two engines; nothing is read through them.
    QSharedPointer<CFakeArchive> archive{new CFakeArchive};
    QSharedPointer<CFakeUnarc> engine{new CFakeUnarc(archive)};
    QSharedPointer<CFakeUnarc> other{new CFakeUnarc(archive)};
    EngineLog log;
};
} // namespace

TEST_F(EngineTurns, OperationsOnOneEngineRunOneAtATimeInTheOrderLaunched)
{
    EngineTurn first("first", engine.data(), log);
    EngineTurn second("second", engine.data(), log);
    EngineTurn elsewhere("elsewhere", other.data(), log);
    EngineTurn third("third", engine.data(), log);
    ASSERT_EQ(0, first.manager->LaunchProgress(false));
    ASSERT_EQ(0, second.manager->LaunchProgress(false));
    ASSERT_EQ(0, elsewhere.manager->LaunchProgress(false));
    ASSERT_EQ(0, third.manager->LaunchProgress(false));

    // Another engine's work runs beside the first; the second and third
    // wait, and say so, while the first runs.
    ASSERT_TRUE(PumpUntil([&] { return first.Runs() && elsewhere.Runs(); }, CeilingMs(20000)));
    EXPECT_FALSE(second.worker->isRunning());
    EXPECT_FALSE(third.worker->isRunning());
    EXPECT_TRUE(second.manager->WaitsForEngine());
    EXPECT_TRUE(third.manager->WaitsForEngine());
    EXPECT_FALSE(elsewhere.manager->WaitsForEngine());
    EXPECT_EQ(0, first.waits);
    EXPECT_EQ(0, elsewhere.waits);
    EXPECT_EQ(1, second.waits);
    EXPECT_EQ(1, third.waits);
    EXPECT_TRUE(CProgressDlgManager::EngineInUse(engine.data()));

    // The first ends: the second starts by itself, the third still waits.
    first.worker->released = true;
    ASSERT_TRUE(PumpUntil([&] { return first.finished == 1 && second.Runs(); }, CeilingMs(20000)));
    EXPECT_EQ(1, second.waitEnds);
    EXPECT_TRUE(third.manager->WaitsForEngine());
    EXPECT_EQ(0, third.worker->runs.load());

    second.worker->released = true;
    ASSERT_TRUE(PumpUntil([&] { return second.finished == 1 && third.Runs(); }, CeilingMs(20000)));
    third.worker->released = true;
    elsewhere.worker->released = true;
    ASSERT_TRUE(PumpUntil([&] { return third.finished == 1 && elsewhere.finished == 1; }, CeilingMs(20000)));

    EXPECT_EQ(1, log.most.value(engine.data())) << "two operations drove one engine at once";
    QStringList onTheEngine = log.started;
    onTheEngine.removeAll("elsewhere");
    EXPECT_EQ((QStringList{"first", "second", "third"}), onTheEngine);
    for (const EngineTurn* turn : {&first, &second, &third, &elsewhere})
        EXPECT_EQ(0, turn->worker->m_result);
    EXPECT_FALSE(CProgressDlgManager::EngineInUse(engine.data()));
}

TEST_F(EngineTurns, AWaitingOperationEndedBeforeItsTurnNeverRunsAndLetsTheNextOneGo)
{
    struct Case
    {
        const char* name;
        std::function<void(EngineTurn&)> end;
    };
    const Case cases[] = {
        {"its window closed", [](EngineTurn& turn) { turn.manager->m_dlg.CloseMe(); }},
        {"its manager deleted", [](EngineTurn& turn) { delete turn.manager; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngineLog turns;
        EngineTurn running("running", engine.data(), turns);
        EngineTurn ended("ended", engine.data(), turns);
        EngineTurn next("next", engine.data(), turns);
        ASSERT_EQ(0, running.manager->LaunchProgress(false));
        ASSERT_EQ(0, ended.manager->LaunchProgress(false));
        ASSERT_EQ(0, next.manager->LaunchProgress(false));
        ASSERT_TRUE(PumpUntil([&] { return running.Runs(); }, CeilingMs(20000)));
        ASSERT_TRUE(ended.manager->WaitsForEngine());

        c.end(ended);
        // The running work goes on untouched.
        EXPECT_TRUE(running.worker->isRunning());
        EXPECT_TRUE(next.manager->WaitsForEngine());
        running.worker->released = true;
        ASSERT_TRUE(PumpUntil([&] { return running.finished == 1 && next.Runs(); }, CeilingMs(20000)));
        next.worker->released = true;
        ASSERT_TRUE(PumpUntil([&] { return next.finished == 1; }, CeilingMs(20000)));

        EXPECT_EQ(0, ended.worker->runs.load());
        EXPECT_EQ(-9, ended.worker->m_result);
        EXPECT_EQ(1, ended.waitEnds);
        EXPECT_EQ(0, running.worker->m_result);
        EXPECT_EQ(0, next.worker->m_result);
        EXPECT_EQ((QStringList{"running", "next"}), turns.started);
    }
}

// Work that gives way (a preview) is stopped by a user's operation launched
// on its engine: the operation starts at once, without waiting or saying
// so; the stopped work reads -9 and ends once; work that gives way on
// another engine, and a launch that itself gives way, stop nothing.
TEST_F(EngineTurns, AnOperationStopsWorkThatGivesWayOnItsEngineInsteadOfWaitingBehindIt)
{
    EngineTurn preview("preview", engine.data(), log);
    preview.manager->SetGivesWay(true);
    EngineTurn previewElsewhere("preview elsewhere", other.data(), log);
    previewElsewhere.manager->SetGivesWay(true);
    ASSERT_EQ(0, preview.manager->LaunchProgress(false));
    ASSERT_EQ(0, previewElsewhere.manager->LaunchProgress(false));
    ASSERT_TRUE(PumpUntil([&] { return preview.Runs() && previewElsewhere.Runs(); }, CeilingMs(20000)));

    // Another preview of the same engine does not take the running one's place.
    EngineTurn secondPreview("second preview", engine.data(), log);
    secondPreview.manager->SetGivesWay(true);
    ASSERT_EQ(0, secondPreview.manager->LaunchProgress(false));
    EXPECT_TRUE(secondPreview.manager->WaitsForEngine());
    EXPECT_TRUE(preview.worker->isRunning());
    EXPECT_FALSE(preview.manager->GaveWay());
    delete secondPreview.manager;

    EngineTurn user("user", engine.data(), log);
    ASSERT_EQ(0, user.manager->LaunchProgress(false));
    // The preview has ended by the time the launch returns.
    EXPECT_FALSE(preview.worker->isRunning());
    EXPECT_TRUE(preview.manager->GaveWay());
    EXPECT_EQ(-9, preview.worker->m_result);
    EXPECT_FALSE(user.manager->WaitsForEngine());
    EXPECT_EQ(0, user.waits);
    ASSERT_TRUE(PumpUntil([&] { return user.Runs() && preview.finished == 1; }, CeilingMs(20000)));
    EXPECT_TRUE(previewElsewhere.worker->isRunning());
    EXPECT_FALSE(previewElsewhere.manager->GaveWay());

    user.worker->released = true;
    previewElsewhere.worker->released = true;
    ASSERT_TRUE(PumpUntil([&] { return user.finished == 1 && previewElsewhere.finished == 1; }, CeilingMs(20000)));
    EXPECT_EQ(0, user.worker->m_result);
    EXPECT_EQ(0, previewElsewhere.worker->m_result);
    EXPECT_EQ(1, preview.finished);
    EXPECT_EQ(1, log.most.value(engine.data())) << "two operations drove one engine at once";
    EXPECT_EQ(0, secondPreview.worker->runs.load());
}

namespace
{
// The files of a folder, each named with whether it holds its source's
// content ("f1 whole", "f3 wrong").
QStringList EngineTurnFiles(const QString& folder)
{
    QStringList files;
    for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name)) {
        QFile file(info.filePath());
        const int i = info.fileName().mid(1).toInt();
        const bool whole = file.open(QIODevice::ReadOnly) && file.readAll() == OneFailingEntry::Content(i);
        files << info.fileName() + (whole ? " whole" : " wrong");
    }
    return files;
}
} // namespace

// The window's reader serves the extraction the user started and the
// preview's quiet extraction of an item. While the user's question about a
// failing entry is up, the preview waits: it neither writes nor answers the
// user's question, and each run names the failing entry once.
TEST_F(EngineTurns, AQuietExtractionLaunchedDuringAQuestionOfAnotherWaitsAndEachCountsItsOwnFailure)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString zip = dir.filePath("third-damaged.zip");
    const QString failing = OneFailingEntry::Name(3);
    ASSERT_TRUE(OneFailingEntry::StoredZip(zip, 3, failing, true));
    QSharedPointer<IUnarc> reader(new CUnarcZIP);
    ASSERT_EQ(0, reader->OpenArc(zip));
    ASSERT_EQ(0, reader->GenerateAFS());
    const QString userOut = dir.filePath("user");
    const QString quietOut = dir.filePath("quiet");

    auto user = QSharedPointer<CExtractWorker>::create(reader, userOut, nullptr);
    auto* userRun = new CProgressDlgManager(WorkersList(user), nullptr);
    userRun->m_dlg.SetDelayedCall([](int, std::function<void()>) {});
    userRun->m_dlg.ui.cbCloseWindowWhenFinish->setChecked(false);
    auto quiet = QSharedPointer<CExtractWorker>::create(reader, quietOut, nullptr);
    auto* quietRun = new CProgressDlgManager(WorkersList(quiet), nullptr);
    quietRun->m_dlg.SetDelayedCall([](int, std::function<void()>) {});
    quietRun->m_dlg.SetForceHide(true);
    quietRun->m_dlg.SetQuietSkips(true);
    int ended = 0;
    for (CProgressDlgManager* run : {userRun, quietRun})
        QObject::connect(run, &CProgressDlgManager::WorkEndedSig, run, [&ended] { ++ended; });

    // The user's question stays up until the quiet extraction has been
    // launched and, had it started, would have ended or asked in its turn.
    QStringList asked;
    bool launched = false;
    QStringList quietWhileAsked;
    QElapsedTimer sinceLaunch;
    QTimer user_;
    QObject::connect(&user_, &QTimer::timeout, [&] {
        auto* box = qobject_cast<CZqMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box->property("answered").toBool())
            return;
        if (!launched) {
            launched = true;
            asked << box->ui.MiddleLabel->text();
            sinceLaunch.start();
            ASSERT_EQ(0, quietRun->LaunchProgress(false));
            return;
        }
        if (quiet->isRunning() && sinceLaunch.elapsed() < CeilingMs(10000))
            return;
        quietWhileAsked = EngineTurnFiles(quietOut);
        box->setProperty("answered", true);
        ModalDriver::ClickButton(box, "Ignore");
    });
    user_.start(5);
    ASSERT_EQ(0, userRun->LaunchProgress(false));
    ASSERT_TRUE(PumpUntil([&] { return ended == 2; }, CeilingMs(30000)));
    user_.stop();

    EXPECT_TRUE(quietWhileAsked.isEmpty()) << "the quiet extraction wrote while the user's question was up";
    EXPECT_EQ(1, asked.size());
    const QStringList expected{"f1 whole", "f2 whole", "f4 whole", "f5 whole", "f6 whole"};
    EXPECT_EQ(expected, EngineTurnFiles(userOut));
    EXPECT_EQ(expected, EngineTurnFiles(quietOut));

    // The user's window names the entry once, as its one error.
    EXPECT_TRUE(userRun->WaitsForUser());
    EXPECT_TRUE(userRun->m_dlg.ui.lblAction->text().contains("1 error")) << qPrintable(userRun->m_dlg.ui.lblAction->text());
    ASSERT_NE(nullptr, userRun->m_dlg.LeftOutList());
    const QString account = userRun->m_dlg.LeftOutList()->toPlainText();
    EXPECT_EQ(1, account.count(failing + ":")) << qPrintable(account);
    EXPECT_TRUE(quietRun->m_dlg.QuietFailureText().contains("CRC")) << qPrintable(quietRun->m_dlg.QuietFailureText());

    userRun->m_dlg.CloseMe();
    ASSERT_TRUE(PumpUntil([&] { return !quiet->isRunning() && !user->isRunning(); }, CeilingMs(20000)));
    delete quietRun;
    delete userRun;
}
