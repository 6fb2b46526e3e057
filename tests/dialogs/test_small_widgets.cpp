/*
 * Drives two small widgets with synthetic mouse and key events and checks the signals, stored
 * settings and menu state that result. The label cases run from a table on one shared widget,
 * while the button cases build a new widget for each row or test. The button tests share the
 * process-wide settings object, so a row writes its starting value before it creates the button
 * and triggers an entry. A menu entry's index doubles as the mode number that ends up stored.
 */
#include <gtest/gtest.h>

#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "dialogs/ClickableLabel.h"
#include "dialogs/ShowModeButton.h"
#include "foundation/ZqArcSettings.h"
#include "support/IsolatedSettingsAtStart.h"
#include "support/TestTimeouts.h"

namespace {

TEST(ClickableLabel, EmitsOnceOnALeftReleaseInside)
{
    CClickableLabel label;
    label.resize(100, 30);
    label.show();
    // The label is 100 by 30, so valid positions run from 0 to 99 across and 0 to 29 down: a
    // release at (99, 29) counts, while x = 100 or y = 30 is already outside.
    const struct
    {
        const char* name;
        Qt::MouseButton button;
        QPoint press, release;
        int clicks;
    } table[] = {
        {"inside", Qt::LeftButton, {10, 10}, {50, 15}, 1},
        {"last pixel column and row", Qt::LeftButton, {10, 10}, {99, 29}, 1},
        {"origin", Qt::LeftButton, {0, 0}, {0, 0}, 1},
        {"released outside on the right", Qt::LeftButton, {10, 10}, {100, 15}, 0},
        {"released outside below", Qt::LeftButton, {10, 10}, {50, 30}, 0},
        {"released outside on the left", Qt::LeftButton, {10, 10}, {-1, 15}, 0},
        {"right button", Qt::RightButton, {10, 10}, {10, 10}, 0},
        {"middle button", Qt::MiddleButton, {10, 10}, {10, 10}, 0},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        // A new spy for each row starts at zero, so clicks from earlier rows on the shared label
        // are not counted.
        QSignalSpy clicked(&label, &CClickableLabel::clicked);
        QTest::mousePress(&label, row.button, Qt::NoModifier, row.press);
        EXPECT_EQ(clicked.count(), 0);  // never at the press
        QTest::mouseRelease(&label, row.button, Qt::NoModifier, row.release);
        EXPECT_EQ(clicked.count(), row.clicks);
    }
}

// The fatal assertion in SetUp keeps a test body from running, and so from writing settings,
// unless they are isolated.
class ShowModeButton : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(kSettingsIsolated); }
    static QVariant Stored() { return CZqArcSettings::instance().GetUserValue("ShowFilesMode"); }
};

TEST_F(ShowModeButton, MenuOffersBothPlacesInModeOrder)
{
    CShowModeButton button;
    ASSERT_NE(button.menu(), nullptr);
    const QList<QAction*> actions = button.menu()->actions();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0]->text(), "Show files in Zq");
    EXPECT_EQ(actions[1]->text(), "Show files in File Manager");
    EXPECT_EQ(button.modeTexts[0], "Show files in Zq");
    EXPECT_EQ(button.modeTexts[1], "Show files in File Manager");
    EXPECT_TRUE(actions[0]->shortcut().isEmpty());
    EXPECT_TRUE(actions[1]->shortcut().isEmpty());
}

TEST_F(ShowModeButton, AnEntryStoresItsModeBeforeClickedFalse)
{
    const struct
    {
        int entry;
        QVariant storedBefore;
        int mode;
    } table[] = {
        {0, 1, 0},
        {1, 0, 1},
        // The entry equal to the stored mode still writes and still emits.
        {1, 1, 1},
        {0, 0, 0},
        // A stored value that reads as 1 is written as 1.
        {1, 7, 1},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.entry);
        CZqArcSettings::instance().SetUserValue("ShowFilesMode", row.storedBefore);
        CShowModeButton button;
        button.setText("Show files");
        QList<int> modesSeen;
        QList<bool> checkedSeen;
        // Reading the setting inside the slot is what proves the order: a check after trigger()
        // would also pass if the mode were stored after the signal.
        QObject::connect(&button, &QAbstractButton::clicked, [&](bool checked) {
            modesSeen << CZqArcSettings::instance().GetShowFilesMode();
            checkedSeen << checked;
        });
        button.menu()->actions()[row.entry]->trigger();
        // Comparing whole lists checks the count as well as the value, since a second emission
        // would make the list longer.
        EXPECT_EQ(modesSeen, QList<int>{row.mode});
        EXPECT_EQ(checkedSeen, QList<bool>{false});
        EXPECT_EQ(Stored().toInt(), row.mode);
        EXPECT_EQ(button.text(), "Show files");  // the owner's text stays
    }
}

TEST_F(ShowModeButton, DownOpensTheMenuOtherKeysDoNot)
{
    QWidget parent;
    auto* layout = new QVBoxLayout(&parent);
    // The margins move the button away from its parent's origin, so a menu placed by the wrong
    // widget's coordinates would miss the position expected below.
    layout->setContentsMargins(30, 40, 0, 0);
    auto* button = new CShowModeButton(&parent);
    button->setText("Show files");
    layout->addWidget(button);
    parent.resize(300, 200);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&parent));
    button->setFocus();
    QMenu* menu = button->menu();

    QTest::keyClick(button, Qt::Key_Up);
    EXPECT_FALSE(menu->isVisible());

    QTest::keyClick(button, Qt::Key_Down);
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, CeilingMs(2000)));
    EXPECT_EQ(menu->activeAction(), nullptr);
    // Under the button, whatever the button's place in its parent.
    EXPECT_EQ(menu->pos(), button->mapToGlobal(QPoint(0, button->height())));
    menu->close();
}

} // namespace
