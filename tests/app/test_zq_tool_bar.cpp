/*
 * Drives CZqToolBar inside a real, shown main window and checks its pressed pictures, button names
 * and style, gaps and tiled background. Each test builds its own Bar, which fills a named tool bar
 * with plain coloured actions, and then finds a button through its action's object name. Mouse
 * events are simulated on the button itself, and icons are compared by cache key, which copies of
 * one icon share and separately made icons do not. The background is checked by grabbing the bar
 * as an image.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "app/ZqResources.h"
#include "app/ZqToolBar.h"

namespace {

QIcon Icon(QColor colour)
{
    QPixmap pixmap(28, 28);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// A tool bar in a window, with actions named like the main window's.
struct Bar
{
    explicit Bar(const char* name, int actions = 3)
    {
        // The resources come before the bar, whose default background is a compiled-in picture.
        InitZqResources();
        bar = new CZqToolBar(&window);
        // Named before any action is added, because the bar's name decides whether buttons get
        // gaps. The actions below are likewise named before they go in, as the buttons carry their
        // names.
        bar->setObjectName(name);
        window.addToolBar(bar);
        for (int i = 0; i < actions; ++i) {
            auto* action = new QAction(Icon(QColor(40 * i, 0, 0)), QStringLiteral("A%1").arg(i), &window);
            action->setObjectName(QStringLiteral("action%1").arg(i));
            bar->addAction(action);
            // The parameter `actions` hides the member list, hence `this->`.
            this->actions << action;
        }
        window.resize(400, 200);
        window.show();
    }
    // Gives null when no button has the action's name.
    QToolButton* Button(int i) const { return bar->findChild<QToolButton*>(actions[i]->objectName()); }

    QMainWindow window;
    // Owned by `window` as its child, like the actions, so it is valid as long as the Bar lives.
    CZqToolBar* bar;
    QList<QAction*> actions;
};

TEST(ZqToolBar, PressShowsThePressedPictureAndReleaseSwapsBack)
{
    Bar bar("mainToolBar");
    const QIcon pressed = Icon(Qt::green);
    bar.bar->setActionPressedIcon(bar.actions[1], pressed);
    QToolButton* button = bar.Button(1);
    ASSERT_NE(button, nullptr);
    const qint64 normal = button->icon().cacheKey();
    EXPECT_EQ(normal, bar.actions[1]->icon().cacheKey());
    // The second round shows that the swap back leaves the pressed picture registered.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        QTest::mousePress(button, Qt::LeftButton);
        EXPECT_EQ(button->icon().cacheKey(), pressed.cacheKey());
        QTest::mouseRelease(button, Qt::LeftButton);
        EXPECT_EQ(button->icon().cacheKey(), normal);
    }
    // A later registration replaces the earlier one.
    const QIcon other = Icon(Qt::blue);
    bar.bar->setActionPressedIcon(bar.actions[1], other);
    QTest::mousePress(button, Qt::LeftButton);
    EXPECT_EQ(button->icon().cacheKey(), other.cacheKey());
    QTest::mouseRelease(button, Qt::LeftButton);
    EXPECT_EQ(button->icon().cacheKey(), normal);
}

TEST(ZqToolBar, WithoutAPressedPictureNoneShowsWhileHeld)
{
    Bar bar("mainToolBar");
    // A picture is registered for another action, to show that it does not leak to button 2.
    bar.bar->setActionPressedIcon(bar.actions[0], Icon(Qt::green));
    QToolButton* button = bar.Button(2);
    const qint64 normal = button->icon().cacheKey();
    QTest::mousePress(button, Qt::LeftButton);
    EXPECT_TRUE(button->icon().isNull());
    QTest::mouseRelease(button, Qt::LeftButton);
    EXPECT_EQ(button->icon().cacheKey(), normal);
    EXPECT_FALSE(button->icon().isNull());
}

TEST(ZqToolBar, ButtonsAreFlatAndNamedAfterTheirActions)
{
    Bar bar("mainToolBar");
    for (int i = 0; i < bar.actions.size(); ++i) {
        QToolButton* button = qobject_cast<QToolButton*>(bar.bar->widgetForAction(bar.actions[i]));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->objectName(), bar.actions[i]->objectName());
        // The text is compared exactly, spaces and line ends included.
        EXPECT_EQ(button->styleSheet(), "QToolButton {\n   border: NONE;\n   margin: 0px;\n   padding-top: 3px;\n}\n");
    }
}

TEST(ZqToolBar, OnlyTheSmallBarPutsA20PixelGapBeforeEachButton)
{
    const struct
    {
        const char* name;
        bool gaps;
    } table[] = {{"smallToolBar", true}, {"mainToolBar", false}, {"", false}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        Bar bar(row.name, 3);
        const QList<QAction*> all = bar.bar->actions();
        ASSERT_EQ(all.size(), row.gaps ? 6 : 3);
        for (int i = 0; i < 3; ++i) {
            // With gaps the bar holds gap, button, gap, button and so on: for i = 1 the gap is at
            // index 2 and the action at index 3.
            QAction* own = all[row.gaps ? 2 * i + 1 : i];
            EXPECT_EQ(own, bar.actions[i]);
            QToolButton* button = bar.Button(i);
            if (!row.gaps)
                continue;
            QWidget* gap = bar.bar->widgetForAction(all[2 * i]);
            ASSERT_NE(gap, nullptr);
            // Equal minimum and maximum keep the layout from stretching the gap; width() then
            // checks what the layout really gave it.
            EXPECT_EQ(gap->minimumWidth(), 20);
            EXPECT_EQ(gap->maximumWidth(), 20);
            EXPECT_EQ(gap->width(), 20);
            EXPECT_GE(button->x(), gap->x() + 20);  // the gap sits right before the button
        }
    }
}

TEST(ZqToolBar, BackgroundIsTiledFromTheOriginNotScaled)
{
    // A 10 x 7 tile in which every pixel has its own colour.
    QTemporaryDir dir;
    // The largest values are 20 * 9 = 180 and 30 * 6 = 180, so no colour channel overflows and no
    // two pixels are alike.
    QImage tile(10, 7, QImage::Format_RGB32);
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x)
            tile.setPixel(x, y, qRgb(20 * x, 30 * y, 200));
    const QString path = dir.filePath("tile.png");
    ASSERT_TRUE(tile.save(path));

    Bar bar("mainToolBar", 0);
    bar.bar->backgroundPicture = path;
    // Neither side is a multiple of the tile's, so cut tiles at the edges are tested too: pixel
    // (94, 49) must equal tile pixel (4, 0).
    bar.bar->setMinimumSize(95, 50);  // wider and taller than the tile
    bar.window.resize(300, 200);
    // Lets the pending resize and layout events run before the grab.
    QTest::qWait(20);
    const QImage shot = bar.bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_GE(shot.width(), 95);
    ASSERT_GE(shot.height(), 50);
    // Counting gives one failure with a total instead of one for each wrong pixel.
    int wrong = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            wrong += shot.pixel(x, y) != tile.pixel(x % tile.width(), y % tile.height());
    EXPECT_EQ(wrong, 0);
}

TEST(ZqToolBar, DefaultBackgroundIsTheCompiledInPicture)
{
    Bar bar("mainToolBar", 0);
    EXPECT_EQ(bar.bar->backgroundPicture, ":/ZqARC/Resources/patt_top.png");
    // A path alone would compare equal even if the picture were not compiled in; loading it proves
    // that it is.
    EXPECT_FALSE(QPixmap(bar.bar->backgroundPicture).isNull());
    EXPECT_FALSE(QPixmap(":/ZqARC/Resources/patt_top_45px.png").isNull());
}

} // namespace
