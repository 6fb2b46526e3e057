// Dialogs fit the screen's work area: the rule for a frame around the client
// area, and dialogs (the help window among them) shown through the
// application-wide filter.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTest>

#include "app/ZqResources.h"
#include "dialogs/ScreenFit.h"
#include "web/HelpDlg.h"

// Tests the fitting first as plain arithmetic on rectangles, with no window involved, then on real
// windows. FitGeometry takes and returns the client rectangle, while the frame margins around it
// must also lie within the area. The second test installs the filter on the application before
// showing its dialogs and compares their frames with the screen's available area.
TEST(ScreenFit, GeometryIsShrunkAndMovedIntoTheArea)
{
    // A 1000-pixel-high screen with a 40-pixel panel on top; title bar 30,
    // borders 2.
    const QRect area(0, 40, 1600, 960);
    // Leaves the client 1600 - 4 = 1596 by 960 - 32 = 928 pixels, with x from 2 and y from 70, and
    // its lower edge at 998. A 500-pixel-high dialog therefore moves up to y = 498.
    const QMargins frame(2, 30, 2, 2);
    struct Case
    {
        const char* what;
        QRect geometry;
        // An empty QSize() sets no lower limit. A minimum wins over the area: 1500 is kept
        // although only 928 fit.
        QSize minimum;
        QRect expected;
    } cases[] = {
        {"fits already", QRect(100, 200, 800, 500), QSize(), QRect(100, 200, 800, 500)},
        {"as tall as the screen, below the panel", QRect(300, 40, 920, 981), QSize(), QRect(300, 70, 920, 928)},
        {"bottom off the screen", QRect(300, 700, 800, 500), QSize(), QRect(300, 498, 800, 500)},
        {"right and left off the screen", QRect(1200, 100, 800, 300), QSize(), QRect(798, 100, 800, 300)},
        {"left of the screen", QRect(-50, 100, 800, 300), QSize(), QRect(2, 100, 800, 300)},
        {"wider than the screen", QRect(0, 100, 2000, 300), QSize(), QRect(2, 100, 1596, 300)},
        {"minimum larger than the area: title bar stays on it", QRect(0, 0, 800, 2000), QSize(0, 1500),
         QRect(2, 70, 800, 1500)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CScreenFit::FitGeometry(c.geometry, frame, area, c.minimum), c.expected) << c.what;

    // A place the window manager chose stays; the size gives way.
    struct Kept
    {
        const char* what;
        QRect geometry;
        QRect expected;
    } kept[] = {
        {"placed below the panel, as tall as the screen", QRect(300, 70, 920, 981), QRect(300, 70, 920, 928)},
        {"placed lower still", QRect(300, 400, 920, 981), QRect(300, 400, 920, 598)},
        {"right edge off the screen", QRect(1000, 100, 800, 300), QRect(1000, 100, 598, 300)},
        {"fits", QRect(100, 200, 800, 500), QRect(100, 200, 800, 500)},
    };
    // The last argument, false, forbids moving: from y = 400 the height is cut to 998 - 400 = 598.
    for (const Kept& k : kept)
        EXPECT_EQ(CScreenFit::FitGeometry(k.geometry, frame, area, QSize(), false), k.expected) << k.what;
}

TEST(ScreenFit, ShownDialogsStayInsideTheWorkArea)
{
    InitZqResources();
    CScreenFit::Install(*qApp);
    QWidget parent;
    parent.resize(800, 600);
    parent.show();
    const QRect area = parent.screen()->availableGeometry();

    QDialog tall(&parent);
    // Both too tall and too low, so it has to be shrunk as well as moved.
    tall.setGeometry(area.x() + 10, area.bottom() - 100, 400, area.height() + 300);
    tall.show();
    // Frame margins are reliable only once the window system has shown the window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tall));
    EXPECT_TRUE(area.contains(tall.frameGeometry())) << tall.frameGeometry().height() << " " << area.height();

    CHelpDlg help(parent, CHelpDlg::NoTopic);
    help.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    EXPECT_TRUE(area.contains(help.frameGeometry()));
    EXPECT_EQ(help.frameGeometry().height(), area.height());
}
