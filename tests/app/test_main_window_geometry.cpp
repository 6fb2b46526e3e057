// The main window's remembered geometry: the restore against the desktop,
// the default size, and the coalesced write. A plain widget stands for the
// window, with two splitters; the desktop size is given by the test.
#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

#include "app/MainWindowGeometry.h"
#include "foundation/ZqArcSettings.h"
#include "support/TestTimeouts.h"

namespace
{
// Checks CMainWindowGeometry on a bare widget with two splitters, against a settings store in a
// temporary folder and a desktop size picked by each test. StoreGeometry puts a known record in
// the store, Make builds the object under test over the same widget and store, and the tests then
// compare what Restore did to the widget or what a delayed write left in the store. The widget is
// shared state within a test, so a test that runs several cases has to put it back to its starting
// geometry between them.
class Geometry : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes googletest skip the test body, so no test runs without the
        // store.
        ASSERT_TRUE(m_dir.isValid());
        m_store = std::make_unique<CZqArcSettings>(m_dir.filePath("user.conf"), m_dir.filePath("system.conf"));
        auto* layout = new QVBoxLayout(&m_window);
        // The window is the splitters' parent and deletes them, so the fixture's raw pointers must
        // not be deleted.
        m_sideBar = new QSplitter(&m_window);
        m_sideBar->addWidget(new QLabel("side"));
        m_sideBar->addWidget(new QLabel("list"));
        m_content = new QSplitter(&m_window);
        m_content->addWidget(new QLabel("list"));
        m_content->addWidget(new QLabel("preview"));
        layout->addWidget(m_sideBar);
        layout->addWidget(m_content);
        // This size and position are the baseline that the tests expect to find again when a
        // restore is refused.
        m_window.resize(640, 480);
        m_window.move(10, 10);
    }
    std::unique_ptr<CMainWindowGeometry> Make(QSize desktop)
    {
        // The size is captured by value, so the callback stays valid after Make returns.
        return std::make_unique<CMainWindowGeometry>(&m_window, m_sideBar, m_content, *m_store,
                                                     [desktop] { return desktop; });
    }
    void StoreGeometry(QPoint position, QSize size, bool maximized)
    {
        ZqArcPositioning stored;
        stored.position = position;
        stored.size = size;
        stored.maximized = maximized;
        // saveState reads the live splitter, so the sizes are set first and the state is taken
        // straight after.
        m_sideBar->setSizes({30, 70});
        stored.sideBarSplitter = m_sideBar->saveState();
        m_content->setSizes({60, 40});
        stored.contentSplitter = m_content->saveState();
        // The store keeps a maximized window's last normal position and size:
        // the window had them before it was maximized.
        if (maximized) {
            stored.maximized = false;
            m_store->SetMainWindowPositioning(stored);
            stored.maximized = true;
        }
        m_store->SetMainWindowPositioning(stored);
        // Moves both splitters off the stored sizes; otherwise a restore that skipped them would
        // still pass.
        m_sideBar->setSizes({50, 50});
        m_content->setSizes({50, 50});
        m_formSideBar = m_sideBar->saveState();
        m_storedSideBar = stored.sideBarSplitter;
        m_storedContent = stored.contentSplitter;
    }

    // Declared before the store, so it is destroyed after it and the settings files' folder
    // outlives the store.
    QTemporaryDir m_dir;
    std::unique_ptr<CZqArcSettings> m_store;
    QWidget m_window;
    QSplitter* m_sideBar = nullptr;
    QSplitter* m_content = nullptr;
    // Side bar state after the reset to equal sizes, which a refused restore must leave alone.
    QByteArray m_formSideBar;
    QByteArray m_storedSideBar;
    QByteArray m_storedContent;
};
} // namespace

TEST_F(Geometry, WithNothingStoredTheHeightFollowsTheDesktopAndTheWindowIsCentred)
{
    // The expected heights match seven tenths of the desktop, rounded down and held between 500
    // and 900: 600 gives 420 and so 500, 1285 gives 899.5 and so 899, 1500 gives 1050 and so 900.
    const struct
    {
        int desktopHeight;
        int height;
    } cases[] = {{600, 500}, {700, 500}, {1000, 700}, {1285, 899}, {1286, 900}, {1500, 900}};
    for (const auto& c : cases)
        EXPECT_EQ(c.height, CMainWindowGeometry::DefaultHeight(c.desktopHeight)) << c.desktopHeight;

    auto geometry = Make({1920, 1000});
    EXPECT_FALSE(geometry->Restore());
    EXPECT_EQ(QSize(640, 700), m_window.size());
    // Works out to (640, 100): centred, then raised by 50 pixels. The width stays at the widget's
    // own 640.
    EXPECT_EQ(QPoint((1920 - 640) / 2, (1000 - 700) / 2 - 50), m_window.pos());

    // Without a desktop nothing changes.
    m_window.resize(640, 480);
    m_window.move(10, 10);
    auto none = Make(QSize());
    EXPECT_FALSE(none->Restore());
    EXPECT_EQ(QSize(640, 480), m_window.size());
    EXPECT_EQ(QPoint(10, 10), m_window.pos());
}

TEST_F(Geometry, AStoredWindowIsRestoredWhenItFitsTheDesktopOrWasMaximized)
{
    // The edges are exact: 481 + 800 = 1281 is one pixel too wide for 1280, while 0 + 1280 still
    // fits. An empty desktop size rules nothing out, so even (3000, 3000) is restored.
    const struct
    {
        const char* what;
        QSize desktop;
        QPoint position;
        QSize size;
        bool maximized;
        bool restored;
    } cases[] = {
        {"fits", {1280, 1024}, {100, 50}, {800, 600}, false, true},
        {"fills the desktop exactly", {1280, 1024}, {0, 0}, {1280, 1024}, false, true},
        {"1600 wide on 1280", {1280, 1024}, {0, 0}, {1600, 900}, false, false},
        {"one pixel past the right edge", {1280, 1024}, {481, 0}, {800, 600}, false, false},
        {"above the top", {1280, 1024}, {100, -5}, {800, 600}, false, false},
        {"1600 wide on 1280, maximized", {1280, 1024}, {0, 0}, {1600, 900}, true, true},
        {"no desktop", QSize(), {3000, 3000}, {1600, 900}, false, true},
    };
    for (const auto& c : cases) {
        // The maximized case leaves its state on the shared widget, which would spoil the case
        // after it.
        m_window.setWindowState(Qt::WindowNoState);
        m_window.resize(640, 480);
        m_window.move(10, 10);
        StoreGeometry(c.position, c.size, c.maximized);
        auto geometry = Make(c.desktop);
        EXPECT_EQ(c.restored, geometry->Restore()) << c.what;
        if (c.restored) {
            EXPECT_EQ(c.position, m_window.pos()) << c.what;
            EXPECT_EQ(c.size, m_window.size()) << c.what;
            EXPECT_EQ(c.maximized, bool(m_window.windowState() & Qt::WindowMaximized)) << c.what;
            EXPECT_EQ(m_storedSideBar, m_sideBar->saveState()) << c.what;
            EXPECT_EQ(m_storedContent, m_content->saveState()) << c.what;
        } else {
            // Neither the stored geometry nor a default size: as the form made it.
            EXPECT_EQ(QPoint(10, 10), m_window.pos()) << c.what;
            EXPECT_EQ(QSize(640, 480), m_window.size()) << c.what;
            EXPECT_EQ(m_formSideBar, m_sideBar->saveState()) << c.what;
        }
    }
}

TEST_F(Geometry, TenMovesWithinASecondWriteOnceAfterTheLast)
{
    m_window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    auto geometry = Make({1920, 1080});
    QSignalSpy stored(geometry.get(), &CMainWindowGeometry::Stored);
    for (int i = 1; i <= 10; ++i) {
        // The last step moves to 100 + 10 * 10 = 200, the only position that may be written.
        m_window.move(100 + i * 10, 100);
        geometry->StoreWindowPosition();
        QTest::qWait(20);
    }
    EXPECT_EQ(0, stored.count()) << "nothing while the window moves";
    // The wait ends at the first signal and its ceiling is generous, so a slow machine does not
    // fail the test.
    ASSERT_TRUE(QTest::qWaitFor([&] { return stored.count() > 0; }, CeilingMs(CMainWindowGeometry::StoreDelayMs + 5000)));
    ASSERT_EQ(1, stored.count());
    EXPECT_EQ(QPoint(200, 100), stored.at(0).at(0).toPoint());

    ZqArcPositioning written;
    ASSERT_TRUE(m_store->GetMainWindowPositioning(written));
    EXPECT_EQ(QPoint(200, 100), written.position);
    EXPECT_EQ(m_window.size(), written.size);
    EXPECT_FALSE(written.maximized);
    EXPECT_EQ(m_sideBar->saveState(), written.sideBarSplitter);
    EXPECT_EQ(m_content->saveState(), written.contentSplitter);

    // A hidden window takes no snapshot; a pending one dies with the object.
    m_window.hide();
    geometry->StoreWindowPosition();
    // Waits past the delay, so that an unchanged count means no write was due rather than one
    // still to come.
    QTest::qWait(CMainWindowGeometry::StoreDelayMs + 200);
    EXPECT_EQ(1, stored.count());
    m_window.show();
    m_window.move(300, 300);
    geometry->StoreWindowPosition();
    // Destroyed before the delay has run out. The spy can no longer hear anything, so the store is
    // asked instead and must still hold (200, 100), not (300, 300).
    geometry.reset();
    QTest::qWait(CMainWindowGeometry::StoreDelayMs + 200);
    ASSERT_TRUE(m_store->GetMainWindowPositioning(written));
    EXPECT_EQ(QPoint(200, 100), written.position);
}

TEST_F(Geometry, AFirstStartWritesTheGeometryItChose)
{
    m_window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    auto geometry = Make({1600, 1000});
    QSignalSpy stored(geometry.get(), &CMainWindowGeometry::Stored);
    EXPECT_FALSE(geometry->Restore());
    ZqArcPositioning written;
    // Restore has returned but the store is still empty: the chosen geometry is written later, not
    // within the call.
    EXPECT_FALSE(m_store->GetMainWindowPositioning(written));
    ASSERT_TRUE(stored.wait(3 * CMainWindowGeometry::StoreDelayMs));
    ASSERT_TRUE(m_store->GetMainWindowPositioning(written));
    // The height is seven tenths of the 1000 pixel desktop; the width is compared with whatever
    // the shown window has.
    EXPECT_EQ(QSize(m_window.width(), 700), written.size);
}
