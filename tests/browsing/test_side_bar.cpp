/*
 * Drives the side bar and its entries as real widgets and checks numbering, clicks, selection,
 * keys, focus, layout and drag events. A small fixture builds a window with a bar and groups of
 * given sizes, and keeps the entries in the order they were made, so a test can name an entry by
 * its original position after others were added or removed. Clicks are observed by signal spies
 * attached to those entries while an action runs. Input events go straight to the widgets, so the
 * tests need neither real focus nor a running drag.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <vector>

#include "browsing/SideBar.h"
#include "browsing/SideBarGroup.h"
#include "browsing/SideBarGroupItem.h"
#include "browsing/SideBarGroupItemDragEventCallback.h"

namespace {

QIcon Solid()
{
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::darkGreen);
    return QIcon(pixmap);
}

// Keys the side bar passes on reach its parent.
class KeyRecorder : public QWidget
{
public:
    QList<int> keys;

protected:
    // Qt offers a key event that a child ignored to its parent, so the list holds just the keys
    // the bar did not keep to itself.
    void keyPressEvent(QKeyEvent* event) override { keys << event->key(); }
};

// A side bar in a window, with groups of the given sizes; entry texts are
// "e0", "e1", ... across the groups.
struct Bar
{
    KeyRecorder window;
    CSideBar* bar = new CSideBar(&window);
    // Filled by the constructor only: entries a test adds later are missing, and a removed entry
    // keeps its old position in the list.
    QList<CSideBarGroupItem*> entries;

    explicit Bar(std::vector<int> groupSizes)
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(bar);
        bar->setWidget(new QWidget);
        bar->setWidgetResizable(true);
        bar->setupUI();
        // Runs on across the groups: sizes {7, 4} give e0 to e6 in the first group and e7 to e10
        // in the second.
        int n = 0;
        for (size_t g = 0; g < groupSizes.size(); ++g) {
            CSideBarGroup* group = bar->addGroup(QStringLiteral("Group %1").arg(g));
            for (int i = 0; i < groupSizes[g]; ++i, ++n)
                entries << bar->addGroupItem(group, Solid(), QStringLiteral("e%1").arg(n), QStringLiteral("/p%1").arg(n));
        }
        window.resize(200, 500);
    }

    // Which entries emit clicked() while `action` runs.
    QList<int> Clicked(const std::function<void()>& action)
    {
        // Spies can be neither copied nor moved, hence the pointers. They are attached before the
        // action, so earlier clicks do not count.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (CSideBarGroupItem* entry : entries)
            spies.push_back(std::make_unique<QSignalSpy>(entry, &CSideBarGroupItem::clicked));
        action();
        QList<int> clicked;
        for (int i = 0; i < entries.size(); ++i) {
            // An entry that emits twice is listed twice, so a doubled click fails the comparison.
            // The order is that of the entries, not of the clicks.
            for (int k = 0; k < spies[size_t(i)]->count(); ++k)
                clicked << i;
        }
        return clicked;
    }

    QList<int> Numbers() const
    {
        QList<int> numbers;
        for (int i = 0; i < bar->numItems(); ++i)
            numbers << bar->itemAt(unsigned(i))->m_toolTipNum;
        return numbers;
    }
};

// Pixels of `colour` in the number column of an entry's picture.
int NumberPixels(CSideBarGroupItem* entry)
{
    const QImage image = entry->grab().toImage();
    // The exact highlight colour is compared, so blended edge pixels of a digit are not counted;
    // only the difference between zero and more than zero means something.
    const QColor highlight = entry->palette().color(QPalette::Active, QPalette::Highlight);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < CSideBarGroupItem::NumberWidth; ++x)
            count += QColor(image.pixel(x, y)) == highlight;
    return count;
}

TEST(SideBar, NumbersOnlyTheFirstNineAndClicksAcrossGroups)
{
    Bar b({7, 4});
    ASSERT_EQ(b.bar->numItems(), 11);
    b.window.show();
    b.bar->showToolTips();
    EXPECT_EQ(b.Numbers(), QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    // Entry 8 carries number 9, the last one painted. Entries 9 and 10 hold 10 and 11 in
    // m_toolTipNum but leave the column empty.
    EXPECT_GT(NumberPixels(b.entries[8]), 0);
    EXPECT_EQ(NumberPixels(b.entries[9]), 0);
    EXPECT_EQ(NumberPixels(b.entries[10]), 0);

    // Ctrl+9 clicks the second entry of the second group.
    EXPECT_EQ(b.Clicked([&] { b.bar->clickOnItemByIndex(9); }), QList<int>({8}));
    EXPECT_EQ(b.Clicked([&] { b.bar->clickOnItemByIndex(1); }), QList<int>({0}));
    // The index counts from 1 and is not limited to the painted numbers: 11 still reaches the last
    // entry.
    EXPECT_EQ(b.Clicked([&] { b.bar->clickOnItemByIndex(11); }), QList<int>({10}));
    for (int n : {0, -1, 12, 100})
        EXPECT_TRUE(b.Clicked([&] { b.bar->clickOnItemByIndex(n); }).isEmpty()) << n;

    // An entry added while Ctrl is held is numbered at once, the later ones move on.
    CSideBarGroupItem* added = b.bar->addGroupItem(b.bar->groups()[0], Solid(), "new", "/new");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(b.Numbers(), QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    // Appended to the first group of seven, it takes position 8, and e7, the first entry of the
    // next group, moves from 8 to 9.
    EXPECT_EQ(added->m_toolTipNum, 8);
    EXPECT_EQ(b.entries[7]->m_toolTipNum, 9);

    b.bar->hideToolTips();
    // -1 stands for no number. Hiding also ends the numbering of new entries, so the one added
    // next gets -1 as well.
    EXPECT_EQ(b.Numbers(), QVector<int>(12, -1).toList());
    EXPECT_EQ(NumberPixels(b.entries[0]), 0);
    b.bar->addGroupItem(b.bar->groups()[1], Solid(), "later", "/later");
    EXPECT_EQ(b.Numbers(), QVector<int>(13, -1).toList());
}

TEST(SideBar, FewEntriesLeaveHigherNumbersUnclicked)
{
    Bar b({3});
    EXPECT_TRUE(b.Clicked([&] { b.bar->clickOnItemByIndex(5); }).isEmpty());
}

TEST(SideBar, SelectionAfterRemoval)
{
    // Removing an entry before the selected one lowers the index by one. Removing the selected one
    // keeps the index, which then names its follower, or falls back to the new last entry: with 4
    // of five selected, removing it leaves indices 0 to 3, so 3 is selected.
    const struct
    {
        const char* name;
        int selected;   // -1: none
        int removed;
        // Counted after the removal, unlike expectEntry: selecting 3 and removing 1 gives index 2,
        // which is still e3.
        int expectIndex;
        int expectEntry;    // the original entry then selected, -1 none
    } table[] = {
        {"selected last entry removed: new last", 4, 4, 3, 3},
        {"entry above removed: same entry, lower index", 3, 1, 2, 3},
        {"entry above, across groups", 3, 0, 2, 3},
        {"entry below removed: unchanged", 1, 3, 1, 1},
        {"selected entry removed: its follower", 1, 1, 1, 2},
        {"selected group end removed: next group's first", 2, 2, 2, 3},
        {"nothing selected stays so", -1, 0, -1, -1},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        Bar b({3, 2});
        b.bar->changeSelectionTo(row.selected);
        b.bar->removeGroupItem(b.entries[row.removed]);
        EXPECT_EQ(b.bar->numItems(), 4);
        EXPECT_EQ(b.bar->selectedIndex(), row.expectIndex);
        for (int i = 0; i < b.entries.size(); ++i) {
            if (i != row.removed) {
                EXPECT_EQ(b.entries[i]->isSelected(), i == row.expectEntry) << i;
            }
        }
        // Reads the removed entry through its old pointer, so the bar must not destroy the widget
        // before removeGroupItem returns.
        EXPECT_FALSE(b.entries[row.removed]->isSelected());
    }

    Bar single({1});
    single.bar->changeSelectionTo(0);
    single.bar->removeGroupItem(single.entries[0]);
    EXPECT_EQ(single.bar->selectedIndex(), -1);
    EXPECT_EQ(single.bar->numItems(), 0);
}

TEST(SideBar, AddingKeepsTheSelectedEntryAndRefusesForeignGroups)
{
    Bar b({2, 2});
    b.bar->changeSelectionTo(2);
    b.bar->addGroupItem(b.bar->groups()[0], Solid(), "x", "/x");
    // The new entry goes to the end of the first group, before the selected one, so index 2
    // becomes 3 while the selected entry stays the same.
    EXPECT_EQ(b.bar->selectedIndex(), 3);
    EXPECT_TRUE(b.entries[2]->isSelected());

    Bar other({1});
    // A group of another bar and a null group are both refused with nullptr, and neither bar gains
    // an entry.
    EXPECT_EQ(b.bar->addGroupItem(other.bar->groups()[0], Solid(), "y", "/y"), nullptr);
    EXPECT_EQ(b.bar->addGroupItem(nullptr, Solid(), "y", "/y"), nullptr);
    EXPECT_EQ(other.bar->numItems(), 1);
    b.bar->removeGroupItem(other.entries[0]);  // not ours: nothing happens
    EXPECT_EQ(other.bar->numItems(), 1);
    EXPECT_EQ(b.bar->numItems(), 5);
    EXPECT_EQ(b.bar->findItem(other.entries[0]), -1);
    EXPECT_EQ(b.bar->findItem(nullptr), -1);
    CSideBarGroup* group = nullptr;
    // The order is now e0, e1, x, e2, e3, so e3 is found at 4. The group argument is optional.
    EXPECT_EQ(b.bar->findItem(b.entries[3], &group), 4);
    EXPECT_EQ(group, b.bar->groups()[1]);
    EXPECT_EQ(b.bar->itemAt(5), nullptr);

    b.bar->clear();
    EXPECT_EQ(b.bar->numItems(), 0);
    EXPECT_EQ(b.bar->selectedIndex(), -1);
    EXPECT_TRUE(b.bar->groups().isEmpty());
}

TEST(SideBar, KeyboardWalksAndClicksAndPassesKeysOn)
{
    Bar b({2, 2});
    // The rows share one bar, so each sets its own start. The selection stops at both ends instead
    // of wrapping, and with nothing selected Up and Down leave it so, while End picks the last
    // entry.
    const struct
    {
        const char* name;
        int start;
        Qt::Key key;
        int selected;
    } table[] = {
        {"down with none", -1, Qt::Key_Down, -1},
        {"up with none", -1, Qt::Key_Up, -1},
        {"down", 0, Qt::Key_Down, 1},
        {"down across groups", 1, Qt::Key_Down, 2},
        {"down on the last", 3, Qt::Key_Down, 3},
        {"up", 2, Qt::Key_Up, 1},
        {"up on the first", 0, Qt::Key_Up, 0},
        {"home", 2, Qt::Key_Home, 0},
        {"end", -1, Qt::Key_End, 3},
        {"another key", 1, Qt::Key_A, 1},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        b.bar->changeSelectionTo(row.start);
        b.window.keys.clear();
        EXPECT_TRUE(b.Clicked([&] { QTest::keyClick(b.bar, row.key); }).isEmpty());
        EXPECT_EQ(b.bar->selectedIndex(), row.selected);
        // The key reaches the parent in each row, also when the bar has used it to move the
        // selection.
        EXPECT_EQ(b.window.keys, QList<int>({row.key}));
    }
    b.bar->changeSelectionTo(2);
    EXPECT_EQ(b.Clicked([&] { QTest::keyClick(b.bar, Qt::Key_Return); }), QList<int>({2}));
    EXPECT_EQ(b.Clicked([&] { QTest::keyClick(b.bar, Qt::Key_Enter, Qt::KeypadModifier); }), QList<int>({2}));
    b.bar->changeSelectionTo(-1);
    EXPECT_TRUE(b.Clicked([&] { QTest::keyClick(b.bar, Qt::Key_Return); }).isEmpty());
}

TEST(SideBar, FocusSelectsTheFirstEntryAndLeavingClearsIt)
{
    Bar b({2});
    // Focus that comes or goes only because the window was activated or left does not touch the
    // selection, so it survives a switch to another window.
    QFocusEvent activeIn(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(b.bar, &activeIn);
    EXPECT_EQ(b.bar->selectedIndex(), -1);
    QFocusEvent tabIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(b.bar, &tabIn);
    EXPECT_EQ(b.bar->selectedIndex(), 0);
    b.bar->changeSelectionTo(1);
    QFocusEvent activeOut(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(b.bar, &activeOut);
    EXPECT_EQ(b.bar->selectedIndex(), 1);
    QFocusEvent tabOut(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(b.bar, &tabOut);
    EXPECT_EQ(b.bar->selectedIndex(), -1);
    EXPECT_FALSE(b.entries[1]->isSelected());

    Bar empty({});
    QApplication::sendEvent(empty.bar, &tabIn);
    EXPECT_EQ(empty.bar->selectedIndex(), -1);
}

TEST(SideBarGroupItem, ClicksOnlyOnALeftReleaseInside)
{
    CSideBarGroupItem item(Solid(), QStringLiteral("Documents"), QStringLiteral("/home/u/Documents"));
    item.resize(150, 24);
    item.show();
    // The entry is 150 pixels wide, so x = 149 is its last column and a release at 150 is just
    // outside.
    const struct
    {
        const char* name;
        Qt::MouseButton button;
        QPoint release;
        int clicks;
    } table[] = {
        {"inside", Qt::LeftButton, {60, 12}, 1},
        {"outside on the right", Qt::LeftButton, {150, 12}, 0},
        {"outside above", Qt::LeftButton, {60, -1}, 0},
        {"right button", Qt::RightButton, {60, 12}, 0},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        QSignalSpy clicked(&item, &CSideBarGroupItem::clicked);
        QTest::mousePress(&item, row.button, {}, QPoint(20, 12));
        // state() gives 2 while the left button is down; after the release it must have left that
        // value wherever the button came up.
        if (row.button == Qt::LeftButton) {
            EXPECT_EQ(item.state(), 2);
        }
        QTest::mouseRelease(&item, row.button, {}, row.release);
        EXPECT_EQ(clicked.count(), row.clicks);
        EXPECT_NE(item.state(), 2);
    }
    // A release without a press first is no click either.
    QSignalSpy clicked(&item, &CSideBarGroupItem::clicked);
    QTest::mouseRelease(&item, Qt::LeftButton, {}, QPoint(60, 12));
    EXPECT_EQ(clicked.count(), 0);
}

TEST(SideBarGroupItem, RectanglesMirrorForRightToLeft)
{
    // The size is 120 by 24 and the text 40 wide. Left to right the number takes x 0 to 14, the 20
    // pixel icon starts at 15, and the text follows 4 pixels after it: 15 + 20 + 4 = 39. Right to
    // left counts from the other edge: 120 - 15 = 105, 105 - 20 = 85, 85 - 4 - 40 = 41.
    const struct
    {
        const char* name;
        QMargins margins;
        bool pixmap;
        Qt::LayoutDirection direction;
        // Without a pixmap the icon is a default QRect and the text moves right up to the number
        // column, without the gap: it starts at 15 when read left to right.
        QRect number, icon, text;
    } table[] = {
        {"left to right", {0, 2, 0, 2}, true, Qt::LeftToRight, {0, 0, 15, 24}, {15, 2, 20, 20}, {39, 0, 40, 24}},
        {"left to right, no icon", {0, 2, 0, 2}, false, Qt::LeftToRight, {0, 0, 15, 24}, {}, {15, 0, 40, 24}},
        {"left to right, side margins", {3, 2, 5, 2}, true, Qt::LeftToRight, {0, 0, 15, 24}, {18, 2, 20, 20},
         {42, 0, 40, 24}},
        {"right to left", {0, 2, 0, 2}, true, Qt::RightToLeft, {105, 0, 15, 24}, {85, 2, 20, 20}, {41, 0, 40, 24}},
        {"right to left, no icon", {0, 2, 0, 2}, false, Qt::RightToLeft, {105, 0, 15, 24}, {}, {65, 0, 40, 24}},
        {"right to left, side margins", {3, 2, 5, 2}, true, Qt::RightToLeft, {105, 0, 15, 24}, {80, 2, 20, 20},
         {33, 0, 40, 24}},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        const CSideBarItemRects r =
            CSideBarGroupItem::itemRects(QSize(120, 24), row.margins, 40, row.pixmap, row.direction);
        EXPECT_EQ(r.number, row.number);
        EXPECT_EQ(r.icon, row.icon);
        EXPECT_EQ(r.text, row.text);
        // The same answer twice: nothing but the arguments count.
        const CSideBarItemRects again =
            CSideBarGroupItem::itemRects(QSize(120, 24), row.margins, 40, row.pixmap, row.direction);
        EXPECT_EQ(again.text, r.text);
    }
}

TEST(SideBarGroupItem, MinimumSizeFollowsTheText)
{
    CSideBarGroupItem item(Solid(), QStringLiteral("Music"), QStringLiteral("/m"));
    const QFontMetrics metrics(item.font());
    EXPECT_EQ(item.minimumSizeHint(), QSize(metrics.horizontalAdvance("Music") + 43, 24));
    item.updateLabel(QIcon(), QStringLiteral("A much longer label"));
    EXPECT_EQ(item.m_text, "A much longer label");
    // The fixed 43 pixels stay although the icon is now null, so the width depends on the text
    // alone.
    EXPECT_EQ(item.minimumSizeHint(), QSize(metrics.horizontalAdvance("A much longer label") + 43, 24));
}

class RecordingCallback : public CSideBarGroupItemDragEventCallback
{
public:
    QStringList calls;
    void sbgiCallbackDragEnterEvent(QDragEnterEvent* event, CSideBarGroupItem* item) override
    {
        calls << "enter " + item->m_text;
        event->acceptProposedAction();
    }
    void sbgiCallbackDragMoveEvent(QDragMoveEvent*, CSideBarGroupItem* item) override { calls << "move " + item->m_text; }
    void sbgiCallbackDragLeaveEvent(QDragLeaveEvent*, CSideBarGroupItem* item) override
    {
        calls << "leave " + item->m_text;
    }
    void sbgiCallbackDropEvent(QDropEvent*, CSideBarGroupItem* item) override { calls << "drop " + item->m_text; }
};

TEST(SideBarGroupItem, DragEventsGoToTheCallback)
{
    CSideBarGroupItem item(Solid(), QStringLiteral("Videos"), QStringLiteral("/v"));
    item.setAcceptDrops(true);
    // Straight to the entry's handlers: the application delivers a drop only
    // inside a running drag.
    QObject* target = &item;
    QMimeData data;
    data.setText("x");
    QDragEnterEvent unhandled(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // event() is protected in QWidget but public in QObject, which is why the call goes through a
    // QObject pointer. With no callback set the entry leaves the drag unaccepted.
    target->event(&unhandled);
    EXPECT_FALSE(unhandled.isAccepted());

    RecordingCallback callback;
    item.m_dragEventCallback = &callback;
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    target->event(&enter);
    EXPECT_TRUE(enter.isAccepted());
    QDragMoveEvent move(QPoint(6, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    target->event(&move);
    QDragLeaveEvent leave;
    target->event(&leave);
    QDropEvent drop(QPointF(6, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    target->event(&drop);
    EXPECT_EQ(callback.calls, QStringList({"enter Videos", "move Videos", "leave Videos", "drop Videos"}));
}

} // namespace
