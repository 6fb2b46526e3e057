// What the main window does when an operation it started has finished:
// every worker type with success, failure and cancel, in a folder view and
// in an archive view, with scripted workers under a real progress manager.
#include <gtest/gtest.h>

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "app/ZqARC.h"
#include "browsing/ArchiveContentWidget.h"
#include "browsing/WalkerResult.h"
#include "engine/UnarcMan.h"
#include "operations/ProgressDlgManager.h"
#include "support/FakeWorker.h"
#include "support/IsolatedSettingsAtStart.h"
#include "support/TestFiles.h"
#include "support/ZipFixtureWriter.h"

#include "MainWindowKit.h"
#include "support/TestTimeouts.h"

using namespace mainwindow;

namespace
{
// Runs a call from the event loop ahead of every event already waiting
// there: a call asked for when an operation's end has just been sent to the
// window runs before the window takes that end.
class AheadOfWaitingEvents : public QObject
{
public:
    static void Post(std::function<void()> call)
    {
        auto* runner = new AheadOfWaitingEvents;
        runner->m_call = std::move(call);
        QCoreApplication::postEvent(runner, new QEvent(QEvent::User), Qt::HighEventPriority);
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        m_call();
        deleteLater();
        return true;
    }

private:
    std::function<void()> m_call;
};

class MainWindowWorkFinished : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kSettingsIsolated);
        ASSERT_TRUE(m_tmp.isValid());
        fx = m_tmp.path() + "/fx";
        ASSERT_TRUE(QDir().mkpath(fx + "/dir"));
        ASSERT_TRUE(CZipFixtureWriter::Write(fx + "/a.zip", {CZipFixtureWriter::Entry("old.txt", "o")}));
    }

    // Runs one scripted worker under a progress manager of the window and
    // waits until the window has handled its end. `atEnd` runs from the
    // event loop once the manager has announced the end, before the window
    // takes it; with `showResults` the results are to be selected, as after
    // an addition.
    void Run(ZqARC& window, const QSharedPointer<CFakeWorker>& worker, const std::function<void()>& atEnd = {},
             bool showResults = false)
    {
        WorkersList list;
        list << worker;
        auto* manager = new CProgressDlgManager(list, &window);
        // The dialog closes by itself when the worker ends and is never
        // shown by its clock.
        if (showResults)
            manager->m_dlg.SetAutoClose(true);
        else
            manager->m_dlg.SetForceHide(true);
        manager->m_dlg.SetDelayedCall([](int, std::function<void()>) {});
        window.ConnectWorkerFinishedSignal(manager);
        if (atEnd)
            QObject::connect(manager, &CProgressDlgManager::WorkFinishedSig, &window,
                             [atEnd] { AheadOfWaitingEvents::Post(atEnd); }, Qt::DirectConnection);
        QSignalSpy finished(manager, &CProgressDlgManager::WorkFinishedSig);
        ASSERT_EQ(0, manager->LaunchProgress(false));
        ASSERT_TRUE(finished.wait(CeilingMs(20000)));
        ASSERT_TRUE(WaitFor([&] { return window.isEnabled(); }, 10000));
        ASSERT_TRUE(WaitIdle(window));
    }

    QTemporaryDir m_tmp;
    QString fx;
    WindowKit kit;
};

struct Expectation
{
    qint64 result;
    bool error; // one message shown
};
} // namespace

TEST_F(MainWindowWorkFinished, FolderViewListsTheFolderAgainAfterEveryEnd)
{
    ZqARC window(fx);
    ASSERT_TRUE(WaitIdle(window));
    const QList<Expectation> ends = {{0, false}, {-1, true}, {-9, false}};
    int n = 0;
    for (int type = WT_ARCHIVE; type <= WT_REPACK; ++type) {
        for (const Expectation& end : ends) {
            const QString what = QString("type %1 result %2").arg(type).arg(end.result);
            kit.errors.clear();
            const QString made = QString("made%1.txt").arg(n++);
            auto worker = QSharedPointer<CFakeWorker>::create(type);
            worker->source = fx + "/source.bin";
            worker->target = fx + "/dir";
            const QString file = fx + "/" + made;
            const qint64 result = end.result;
            worker->body = [file, result](CFakeWorker&) {
                TestFiles::Write(file, "x");
                return result;
            };
            ASSERT_NO_FATAL_FAILURE(Run(window, worker));
            EXPECT_EQ(fx, Location(window)) << what.toStdString();
            EXPECT_TRUE(RowNames(window).contains(made)) << what.toStdString();
            ASSERT_EQ(end.error ? 1 : 0, kit.errors.size()) << what.toStdString();
            if (end.error) {
                // The source is named; an extraction's -1 is shown as damage
                // of the archive, which the text names too.
                EXPECT_EQ(fx + "/source.bin", kit.errors.first().path) << what.toStdString();
                EXPECT_EQ(type == WT_EXTRACT,
                          kit.errors.first().text == "Archive is damaged or broken. \"" + fx + "/source.bin\"")
                    << what.toStdString() << " " << kit.errors.first().text.toStdString();
            }
            EXPECT_TRUE(window.isEnabled());
        }
    }
}

TEST_F(MainWindowWorkFinished, AnExistingFolderIsNotNamedInTheMessage)
{
    ZqARC window(fx);
    ASSERT_TRUE(WaitIdle(window));
    auto worker = QSharedPointer<CFakeWorker>::create(WT_COPY);
    worker->target = fx + "/dir";
    worker->body = [](CFakeWorker&) { return qint64(-1); };
    ASSERT_NO_FATAL_FAILURE(Run(window, worker));
    ASSERT_EQ(1, kit.errors.size());
    EXPECT_TRUE(kit.errors.first().path.isEmpty()) << kit.errors.first().path.toStdString();
}

TEST_F(MainWindowWorkFinished, ArchiveViewReadsTheArchiveAgainOnlyAfterWritingWorkers)
{
    ZqARC window(fx + "/a.zip");
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_TRUE(window.IsArcView());
    const QList<Expectation> ends = {{0, false}, {-1, true}, {-9, false}};
    int n = 0;
    for (int type = WT_ARCHIVE; type <= WT_REPACK; ++type) {
        const bool writes = type == WT_ARCHIVE || type == WT_DELETE || type == WT_REPACK;
        for (const Expectation& end : ends) {
            const QString what = QString("type %1 result %2").arg(type).arg(end.result);
            kit.errors.clear();
            const QString added = QString("added%1.txt").arg(n++);
            auto worker = QSharedPointer<CFakeWorker>::create(type);
            worker->target = fx + "/a.zip";
            const QString archive = fx + "/a.zip";
            const qint64 result = end.result;
            // The operation changes the archive on disk.
            worker->body = [archive, added, result](CFakeWorker&) {
                CZipFixtureWriter::Write(archive, {CZipFixtureWriter::Entry("old.txt", "o"),
                                                   CZipFixtureWriter::Entry(added.toUtf8(), "n")});
                return result;
            };
            ASSERT_NO_FATAL_FAILURE(Run(window, worker));
            EXPECT_EQ(fx + "/a.zip", Location(window)) << what.toStdString();
            EXPECT_TRUE(window.IsArcView()) << what.toStdString();
            EXPECT_EQ(writes, RowNames(window).contains(added))
                << what.toStdString() << ": " << RowNames(window).join(",").toStdString();
            EXPECT_EQ(end.error ? 1 : 0, kit.errors.size()) << what.toStdString();
            EXPECT_TRUE(window.isEnabled());
        }
    }
}

// The end of a change to the archive on show can reach the window while it
// waits for something else: an archive opened meanwhile (the preview's
// check of an archive, a probe), during which the open manager takes no
// other open, or the window's own extraction of an item. The archive is
// read again once that is over, also for results to be selected in it.
TEST_F(MainWindowWorkFinished, AChangeEndingWhileTheWindowWaitsIsShownOnceThatIsOver)
{
    ASSERT_TRUE(CZipFixtureWriter::Write(fx + "/other.zip", {CZipFixtureWriter::Entry("x.txt", "x")}));
    struct Case
    {
        const char* what;
        bool select;
        std::function<void(ZqARC&)> meanwhile;
    };
    const QList<Case> cases = {
        {"an archive opened meanwhile", false,
         [this](ZqARC&) {
             QSharedPointer<IUnarc> probed;
             EXPECT_EQ(0, CUnarcMan::instance().TryOpen(probed, fx + "/other.zip", true, nullptr));
         }},
        {"an archive opened meanwhile, results selected", true,
         [this](ZqARC&) {
             QSharedPointer<IUnarc> probed;
             EXPECT_EQ(0, CUnarcMan::instance().TryOpen(probed, fx + "/other.zip", true, nullptr));
         }},
        {"an item extracted meanwhile", false,
         [](ZqARC& window) {
             CArchiveContentWidget* list = List(window);
             const int row = RowNames(window).indexOf("old.txt");
             ASSERT_GE(row, 0);
             const int index = list->item(row, 0)->data(Qt::UserRole).toInt();
             EXPECT_EQ(Walk::kPending, window.StartFSProjection(index, OEA_PREVIEW, QString()));
             EXPECT_TRUE(window.IsBusy());
         }},
    };
    int n = 0;
    for (const Case& c : cases) {
        ASSERT_TRUE(CZipFixtureWriter::Write(fx + "/a.zip", {CZipFixtureWriter::Entry("old.txt", "o")}));
        ZqARC window(fx + "/a.zip");
        ASSERT_TRUE(WaitIdle(window));
        ASSERT_TRUE(window.IsArcView());
        kit.errors.clear();
        const QString added = QString("added%1.txt").arg(n++);
        const QString archive = fx + "/a.zip";
        auto worker = QSharedPointer<CFakeWorker>::create(WT_REPACK);
        worker->target = archive;
        if (c.select)
            worker->results = QStringList{archive + "/" + added};
        worker->body = [archive, added](CFakeWorker&) {
            CZipFixtureWriter::Write(archive, {CZipFixtureWriter::Entry("old.txt", "o"),
                                               CZipFixtureWriter::Entry(added.toUtf8(), "n")});
            return qint64(0);
        };
        ASSERT_NO_FATAL_FAILURE(Run(window, worker, [&] { c.meanwhile(window); }, c.select));
        EXPECT_TRUE(WaitFor([&] { return !window.IsBusy() && RowNames(window).contains(added); }))
            << c.what << ": " << Location(window).toStdString() << ": " << RowNames(window).join(",").toStdString();
        ASSERT_TRUE(WaitIdle(window));
        EXPECT_EQ(archive, Location(window)) << c.what;
        EXPECT_TRUE(window.IsArcView()) << c.what;
        if (c.select) {
            EXPECT_EQ(QStringList{added}, SelectedNames(window)) << c.what;
        }
        EXPECT_TRUE(kit.errors.isEmpty()) << c.what << ": " << kit.ErrorTitles().join("\n").toStdString();
    }
}

TEST_F(MainWindowWorkFinished, ResultsTheUserAskedToSeeAreSelected)
{
    ZqARC window(fx + "/a.zip");
    ASSERT_TRUE(WaitIdle(window));
    TestFiles::Write(fx + "/dir/out.txt", "o");
    auto worker = QSharedPointer<CFakeWorker>::create(WT_EXTRACT);
    worker->target = fx + "/dir";
    worker->results = QStringList{fx + "/dir/out.txt"};
    WorkersList list;
    list << worker;
    auto* manager = new CProgressDlgManager(list, &window);
    manager->m_dlg.SetAutoClose(true);
    manager->m_dlg.SetDelayedCall([](int, std::function<void()>) {});
    window.ConnectWorkerFinishedSignal(manager);
    QSignalSpy finished(manager, &CProgressDlgManager::WorkFinishedSig);
    ASSERT_EQ(0, manager->LaunchProgress(false));
    ASSERT_TRUE(finished.wait(CeilingMs(20000)));
    ASSERT_TRUE(WaitFor([&] { return Location(window) == fx + "/dir"; }, 10000)) << Location(window).toStdString();
    ASSERT_TRUE(WaitIdle(window));
    EXPECT_EQ(QStringList{"out.txt"}, SelectedNames(window));
}

// A stored cut is dropped by its own paste when that starts, never by the end
// of other work: whatever finishes, and however it ends, a stored cut or copy
// stays for the user to paste.
TEST_F(MainWindowWorkFinished, FinishedWorkKeepsAStoredCutOrCopy)
{
    TestFiles::Write(fx + "/dir/c.txt", "c");
    ZqARC window(fx + "/dir");
    ASSERT_TRUE(WaitIdle(window));
    for (int type = WT_ARCHIVE; type <= WT_REPACK; ++type) {
        for (const qint64 result : {qint64(0), qint64(-1)}) {
            for (const bool cut : {true, false}) {
                const QString what = QString("type %1 result %2 %3").arg(type).arg(result).arg(cut ? "cut" : "copy");
                ASSERT_TRUE(Select(window, {"c.txt"}));
                Action(window, cut ? "actionCut" : "actionCopy")->trigger();
                ASSERT_NE(nullptr, window.FileOperation()) << what.toStdString();
                auto worker = QSharedPointer<CFakeWorker>::create(type);
                worker->target = fx + "/dir";
                worker->body = [result](CFakeWorker&) { return result; };
                ASSERT_NO_FATAL_FAILURE(Run(window, worker));
                EXPECT_NE(nullptr, window.FileOperation()) << what.toStdString();
                EXPECT_TRUE(Action(window, "actionPaste")->isEnabled()) << what.toStdString();
            }
        }
    }
}

namespace
{
// What keeps the application running once its last main window has closed:
// a visible top-level window of its own that counts for quitting.
QStringList WindowsKeepingTheProgramOpen()
{
    QStringList open;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && !widget->parentWidget() && widget->testAttribute(Qt::WA_QuitOnClose))
            open << QString::fromLatin1(widget->metaObject()->className()) + " \"" + widget->windowTitle() + '"';
    return open;
}

bool ProgressWindowShown()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->inherits("USE_CProgressDlgManager_INSTEAD::CBaseProgressDlg"))
            return true;
    return false;
}
} // namespace

// Exit closes a finished progress window that waits for the user, lets a
// running one finish its work and close by itself, and leaves nothing that
// keeps the program open; neither shows the results afterwards.
TEST_F(MainWindowWorkFinished, ExitEndsTheProgressWindowsTheWindowStarted)
{
    TestFiles::Write(fx + "/dir/out.txt", "o");
    ZqARC window(fx);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(WaitIdle(window));

    auto finished = QSharedPointer<CFakeWorker>::create(WT_EXTRACT);
    finished->target = fx + "/dir";
    finished->results = QStringList{fx + "/dir/out.txt"};
    auto running = QSharedPointer<CFakeWorker>::create(WT_EXTRACT);
    running->target = fx + "/dir";
    running->results = QStringList{fx + "/dir/out.txt"};
    running->body = &CFakeWorker::HoldUntilReleased;
    QList<CProgressDlgManager*> managers;
    for (const auto& worker : {finished, running}) {
        WorkersList list;
        list << worker;
        // As the window starts its work: the progress window stands apart.
        auto* manager = new CProgressDlgManager(list, nullptr);
        manager->m_dlg.SetCloseSetting(USE_CProgressDlgManager_INSTEAD::CST_NONE);
        // Shown at once instead of after the delay.
        manager->m_dlg.SetDelayedCall([](int, std::function<void()> call) { call(); });
        window.ConnectWorkerFinishedSignal(manager);
        ASSERT_EQ(0, manager->LaunchProgress(false));
        managers << manager;
    }
    QSignalSpy ends0(managers[0], &CProgressDlgManager::WorkFinishedSig);
    QSignalSpy ends1(managers[1], &CProgressDlgManager::WorkFinishedSig);
    // The first waits in its finished state, the second runs.
    ASSERT_TRUE(WaitFor([&] { return managers[0]->m_dlg.windowTitle() == QStringLiteral("Completed"); }));
    ASSERT_TRUE(managers[0]->m_dlg.isVisible());
    ASSERT_TRUE(WaitFor([&] { return running->runs.load() == 1 && managers[1]->m_dlg.isVisible(); }));
    EXPECT_EQ(0, ends0.count());

    Action(window, "actionExit")->trigger();
    EXPECT_FALSE(window.isVisible());
    ASSERT_TRUE(WaitFor([&] { return ends0.count() == 1; }));
    EXPECT_FALSE(managers[0]->m_dlg.isVisible());
    // The running work is not cut short.
    EXPECT_TRUE(running->isRunning());
    EXPECT_TRUE(managers[1]->m_dlg.isVisible());

    running->released = true;
    ASSERT_TRUE(WaitFor([&] { return ends1.count() == 1; }));
    EXPECT_EQ(0, running->m_result);
    ASSERT_TRUE(WaitFor([&] { return !ProgressWindowShown(); }));
    EXPECT_EQ(QStringList(), WindowsKeepingTheProgramOpen());
    // Nothing is selected or shown for a window that is gone.
    ASSERT_TRUE(WaitIdle(window));
    EXPECT_EQ(fx, Location(window));
    EXPECT_TRUE(kit.urls.opened.isEmpty()) << kit.urls.opened.join(", ").toStdString();
    EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();
}
