// The real main window with its geometry, its place among the windows of
// other running instances, its places side bar, its share of the
// temporary-folder clean-up, its update checks and a language change, all
// offscreen. The pieces have tests of their own; these check that the
// window feeds them and acts on what they ask.
#include <gtest/gtest.h>

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "app/MainWindowGeometry.h"
#include "app/ZqARC.h"
#include "app/ZqInstancesPlacement.h"
#include "browsing/DirArchHelper.h"
#include "browsing/SideBar.h"
#include "browsing/SideBarGroup.h"
#include "browsing/SideBarGroupItem.h"
#include "foundation/FileSystemTools.h"
#include "foundation/ZqArcSettings.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestFiles.h"
#include "support/UpdateTestKit.h"
#include "web/Updater.h"

#include "MainWindowKit.h"

using namespace mainwindow;

namespace
{
const bool kIsolated = IsolateUpdateSettings();

// The home folder of the whole program: the special folders are read once.
QTemporaryDir& Home()
{
    static QTemporaryDir home;
    return home;
}
const bool kHome = [] {
    qputenv("HOME", QFile::encodeName(Home().path()));
    for (const char* folder : {"Documents", "Downloads"})
        QDir(Home().path()).mkpath(QString::fromLatin1(folder));
    return true;
}();

// Stands in for the window of another running instance: a placement entry
// of a process id that is not ours.
const long long kOtherInstance = 0x7ffffff0LL;

class MainWindowPlacement : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kIsolated);
        ASSERT_TRUE(kHome);
        ASSERT_TRUE(m_tmp.isValid());
    }

    void TearDown() override
    {
        ASSERT_TRUE(PumpEventsUntil([] { return !CUpdater::instance().isRunning(); }, 10000));
    }

    // Lets the window's first geometry write (half a second after a start
    // with nothing stored) pass.
    static void SettleGeometry() { QTest::qWait(CMainWindowGeometry::StoreDelayMs + 300); }

    static QPoint OwnEntry()
    {
        CZqInstancesPlacement placement;
        CZqInstancesPlacement::Placements all;
        placement.Read(all);
        return all.value(QCoreApplication::applicationPid(), QPoint(-1, -1));
    }

    QTemporaryDir m_tmp;
    WindowKit kit;
};

TEST_F(MainWindowPlacement, AWindowMovesOffTheWindowsOfOtherInstancesAndRecordsWhereItIs)
{
    // A holder of the placement keeps the planted entries: the first holder
    // of the name starts from an empty list.
    CZqInstancesPlacement holder;
    const QPoint first(30, 40);
    struct Case
    {
        QList<QPoint> others;
        QPoint expected;
    };
    const Case cases[] = {
        {{}, first},
        {{first}, first + QPoint(20, 20)},
        {{first, first + QPoint(20, 20)}, first + QPoint(40, 40)},
        {{first + QPoint(40, 0)}, first},
        // Moved next to the window it came too close to.
        {{first + QPoint(39, 0)}, first + QPoint(59, 20)},
    };
    for (const Case& c : cases) {
        // Every window starts where the last one was stored.
        ZqArcPositioning stored;
        stored.position = first;
        stored.size = QSize(600, 400);
        CZqArcSettings::instance().SetMainWindowPositioning(stored);
        CZqInstancesPlacement::Placements planted;
        long long pid = kOtherInstance;
        for (const QPoint& other : c.others)
            planted.insert(pid++, other);
        holder.Store(planted);

        ZqARC window(m_tmp.path());
        ASSERT_TRUE(WaitIdle(window));
        EXPECT_EQ(c.expected, window.pos()) << c.others.size();
        EXPECT_EQ(c.expected, OwnEntry());
    }
}

TEST_F(MainWindowPlacement, AStreamOfMovesIsStoredOnceAfterTheLast)
{
    ZqARC window(m_tmp.path());
    ASSERT_TRUE(WaitIdle(window));
    SettleGeometry();
    auto* geometry = window.findChild<CMainWindowGeometry*>();
    ASSERT_NE(nullptr, geometry);
    QSignalSpy stored(geometry, &CMainWindowGeometry::Stored);

    const QPoint start(60, 50);
    for (int i = 1; i <= 10; ++i) {
        window.move(start + QPoint(3 * i, 2 * i));
        QTest::qWait(20);
    }
    const QPoint last = start + QPoint(30, 20);
    ASSERT_EQ(last, window.pos());
    EXPECT_EQ(0, stored.count());

    SettleGeometry();
    EXPECT_EQ(1, stored.count());
    ZqArcPositioning positioning;
    ASSERT_TRUE(CZqArcSettings::instance().GetMainWindowPositioning(positioning));
    EXPECT_EQ(last, positioning.position);
    EXPECT_EQ(last, OwnEntry());
}

TEST_F(MainWindowPlacement, AStoredGeometryIsRestoredOnlyWhereItFitsTheDesktopOrWasMaximized)
{
    const QSize desktop = CMainWindowGeometry::PrimaryDesktopSize();
    ASSERT_TRUE(desktop.isValid());
    struct Case
    {
        const char* name;
        QSize size;
        bool maximized;
        bool restored;
    };
    const Case cases[] = {
        {"fits", QSize(desktop.width() - 100, desktop.height() - 100), false, true},
        {"too wide", QSize(desktop.width() + 320, 400), false, false},
        {"too wide, maximized", QSize(desktop.width() + 320, 400), true, true},
    };
    for (const Case& c : cases) {
        ZqArcPositioning stored;
        stored.position = QPoint(10, 10);
        stored.size = c.size;
        stored.maximized = c.maximized;
        CZqArcSettings::instance().SetMainWindowPositioning(stored);
        ZqARC window(m_tmp.path());
        ASSERT_TRUE(WaitIdle(window));
        EXPECT_EQ(c.maximized, window.isMaximized()) << c.name;
        if (!c.maximized) {
            EXPECT_EQ(c.restored, window.pos() == stored.position) << c.name;
        }
    }
}

TEST_F(MainWindowPlacement, TheSideBarShowsComputerAndDevicesAndAClickGoesToThePlace)
{
    ZqARC window(m_tmp.path());
    ASSERT_TRUE(WaitIdle(window));
    auto* bar = window.findChild<CSideBar*>(QStringLiteral("sideBar"));
    ASSERT_NE(nullptr, bar);
    QStringList titles;
    for (CSideBarGroup* group : bar->groups())
        titles << group->title();
    EXPECT_EQ((QStringList{"Computer", "Devices"}), titles);

    const QString documents = CDirArchHelper::specialFolder(CDirArchHelper::Documents);
    ASSERT_EQ(Home().path() + "/Documents", documents);
    CSideBarGroupItem* entry = nullptr;
    QStringList places;
    for (CSideBarGroupItem* item : bar->groups().first()->items()) {
        places << item->m_data.toString();
        if (item->m_data.toString() == documents)
            entry = item;
    }
    // Only the folders that exist: no Music, Pictures or Videos here.
    EXPECT_EQ((QStringList{Home().path(), documents, Home().path() + "/Downloads"}), places);
    ASSERT_NE(nullptr, entry);

    QTest::mouseClick(entry, Qt::LeftButton);
    ASSERT_TRUE(WaitIdle(window));
    EXPECT_EQ(documents, Location(window));
    EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();
}

TEST_F(MainWindowPlacement, OwnTemporaryFoldersGoWithTheLastWindowAndForeignOnesStay)
{
    const QString own = CreateZqTempFolder();
    ASSERT_FALSE(own.isEmpty());
    TestFiles::Write(own + "/inside.txt", "x");
    const QString foreign = QDir::tempPath() + "/Zq-" + QFileInfo(m_tmp.path()).fileName();
    ASSERT_TRUE(QDir().mkpath(foreign));
    TestFiles::Write(foreign + "/kept.txt", "x");

    auto first = std::make_unique<ZqARC>(m_tmp.path());
    ASSERT_TRUE(WaitIdle(*first));
    {
        ZqARC second(m_tmp.path());
        ASSERT_TRUE(WaitIdle(second));
    }
    EXPECT_TRUE(QFileInfo(own + "/inside.txt").isFile()) << "another window still lives";
    first.reset();
    EXPECT_FALSE(QFileInfo::exists(own));
    EXPECT_TRUE(QFileInfo(foreign + "/kept.txt").isFile());
    QDir(foreign).removeRecursively();
}

TEST_F(MainWindowPlacement, ThePassiveUpdateCheckWithoutAnEndpointAsksNobody)
{
    UpdateWorld world;
    LoopbackHttpServer server([](const LoopbackHttpRequest&) { return LoopbackHttpServer::Response(404, "no"); });
    world.SetEndpoint(QString());
    ZqARC window(m_tmp.path());
    ASSERT_TRUE(WaitIdle(window));
    // The check runs half a second after the window is built and records
    // when it ran.
    ASSERT_TRUE(PumpEventsUntil([&] { return world.Stored("UpdateCheck/LastTime").isValid(); }, 5000));
    ASSERT_TRUE(PumpEventsUntil([] { return !CUpdater::instance().isRunning(); }, 5000));
    PumpEvents(300);
    EXPECT_EQ(0, server.connections);
    EXPECT_TRUE(world.dialogs.isEmpty());
    EXPECT_TRUE(world.spawned.isEmpty());
}

TEST_F(MainWindowPlacement, CheckForUpdateAsksTheEndpointOnceAndTellsTheAnswer)
{
    UpdateWorld world;
    LoopbackHttpServer server([](const LoopbackHttpRequest&) { return LoopbackHttpServer::Response(404, "no"); });
    world.SetEndpoint(server.host());
    world.answer = [](QDialog&) { return 0; };
    ZqARC window(m_tmp.path());
    ASSERT_TRUE(WaitIdle(window));
    // The passive check starts half a second after the window is built: on
    // a slow machine it runs already, and the click is made after it.
    Action(window, "actionCheck_for_update")->trigger();
    ASSERT_TRUE(PumpEventsUntil([&] { return !world.dialogs.isEmpty(); }, 60000));
    // A passive check that follows finds the check just made.
    QTest::qWait(CMainWindowGeometry::StoreDelayMs + 300);
    ASSERT_TRUE(PumpEventsUntil([] { return !CUpdater::instance().isRunning(); }, 60000));
    ASSERT_GE(server.requests.size(), 1);
    ASSERT_LE(server.requests.size(), 2) << "one for the click, at most one passive check before it";
    for (const LoopbackHttpRequest& request : server.requests)
        EXPECT_TRUE(request.target.startsWith("/check_version?")) << request.line.data();
    EXPECT_EQ(QStringList{QStringLiteral("CUpdateUnavailableDlg")}, world.dialogs);
    EXPECT_TRUE(world.spawned.isEmpty());
}

TEST_F(MainWindowPlacement, ALanguageChangeKeepsADescendingListInItsOrder)
{
    for (const char* name : {"b.txt", "a.txt", "c.txt"})
        TestFiles::Write(m_tmp.path() + "/" + name, name);
    ZqARC window(m_tmp.path());
    ASSERT_TRUE(WaitIdle(window));
    CArchiveContentWidget* list = List(window);
    list->horizontalHeader()->setSortIndicator(0, Qt::DescendingOrder);
    list->setSortingEnabled(true);
    QCoreApplication::processEvents();
    const QStringList before = RowNames(window);
    ASSERT_EQ((QStringList{"c.txt", "b.txt", "a.txt"}), before.mid(before.size() - 3));

    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&window, &change);
    QCoreApplication::processEvents();
    EXPECT_EQ(before, RowNames(window));
    EXPECT_EQ(Qt::DescendingOrder, list->horizontalHeader()->sortIndicatorOrder());
    // The side bar is built again, once.
    auto* bar = window.findChild<CSideBar*>(QStringLiteral("sideBar"));
    ASSERT_NE(nullptr, bar);
    EXPECT_EQ(2, bar->groups().size());
}
} // namespace
