/*
 * Checks the program's message box: which buttons a set of flags brings, what each way of leaving
 * it answers, and how it is laid out. The tests that need an answer first hand ModalDriver an
 * action and then call exec(), which blocks until that action has closed the box. The layout tests
 * call show() instead and measure the widgets. Labels are compared as English texts.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "app/ZqResources.h"
#include "dialogs/ZqMessageBox.h"
#include "support/ModalDriver.h"

namespace {

constexpr int kIgnoreAll = CZqMessageBox::IgnoreAll;
// The eight flags expected to bring a button. Save and Help, used further down, stand for flags
// outside this set.
const auto kAll = QMessageBox::Ok | QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::Retry |
                  QMessageBox::Abort | QMessageBox::Ignore | kIgnoreAll;

// Reads the labels in the footer layout's order, so the tests check the order of the buttons as
// well as their presence. The cast is unchecked: the dialog must be a CZqMessageBox. Layout items
// that hold no widget, such as spacers, give null and are skipped.
QStringList ButtonLabels(QWidget* dialog)
{
    QStringList labels;
    auto* box = static_cast<CZqMessageBox*>(dialog);
    QLayout* footer = box->ui.BottomLayout;
    for (int i = 0; i < footer->count(); ++i) {
        if (auto* button = qobject_cast<QPushButton*>(footer->itemAt(i)->widget()))
            labels << button->text();
    }
    return labels;
}

// Keyboard focus is known only once the window is active, hence the wait. The bracketed texts
// match no button label, so a failed comparison tells an inactive window from a focus that lies on
// no button.
QString Focused(QWidget* dialog)
{
    if (!QTest::qWaitForWindowActive(dialog))
        return QStringLiteral("<window not active>");
    auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
    return button ? button->text() : QStringLiteral("<none>");
}

class MessageBox : public ::testing::Test
{
protected:
    void SetUp() override { InitZqResources(); }
};

TEST_F(MessageBox, FlagsGiveButtonsInTableOrderWithTheDefaultFocused)
{
    struct
    {
        int buttons;
        int defaultButton;
        QStringList labels;
        const char* focused;  // nullptr: not checked
    } table[] = {
        {QMessageBox::Abort | QMessageBox::Ignore | kIgnoreAll, QMessageBox::Abort, {"Abort", "Ignore", "Ignore all"},
         "Abort"},
        {QMessageBox::Ignore | kIgnoreAll, QMessageBox::Ignore, {"Ignore", "Ignore all"}, "Ignore"},
        {QMessageBox::Ignore | kIgnoreAll, kIgnoreAll, {"Ignore", "Ignore all"}, "Ignore all"},
        // Table order, not the order of the flags' values (Abort < Retry).
        {QMessageBox::Abort | QMessageBox::Retry, QMessageBox::Retry, {"Retry", "Abort"}, "Retry"},
        {kAll, QMessageBox::Cancel, {"Ok", "Yes", "No", "Cancel", "Retry", "Abort", "Ignore", "Ignore all"}, "Cancel"},
        {kAll, QMessageBox::No, {"Ok", "Yes", "No", "Cancel", "Retry", "Abort", "Ignore", "Ignore all"}, "No"},
        {QMessageBox::Ok, QMessageBox::Ok, {"Ok"}, "Ok"},
        {QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton, {"Yes", "No"}, nullptr},
        // Flags outside the table add nothing.
        {QMessageBox::Save | QMessageBox::Ok, QMessageBox::Ok, {"Ok"}, "Ok"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.labels.join(',').toStdString());
        // The cast is needed because the table keeps the default as a plain int, so that it can
        // also hold kIgnoreAll.
        CZqMessageBox box(nullptr, "Title", "Text", row.buttons, QMessageBox::StandardButton(row.defaultButton));
        QStringList labels;
        QString focused;
        // Must be set up before exec(), which does not return while the box is open. Labels and
        // focus are copied out here and compared after the box has closed.
        ModalDriver::OnNextModal([&](QWidget* dialog) {
            labels = ButtonLabels(dialog);
            focused = Focused(dialog);
            ModalDriver::PressKey(dialog, Qt::Key_Escape);
        });
        // Escape closes the box in every row, so the answer is Cancel whatever the row's default
        // or buttons are.
        EXPECT_EQ(box.exec(), QMessageBox::Cancel);
        EXPECT_EQ(labels, row.labels);
        if (row.focused) {
            EXPECT_EQ(focused, QString::fromLatin1(row.focused));
        }
    }
}

TEST_F(MessageBox, EachButtonAnswersItsOwnFlag)
{
    const struct
    {
        const char* label;
        int flag;
    } table[] = {
        {"Ok", QMessageBox::Ok},         {"Yes", QMessageBox::Yes},     {"No", QMessageBox::No},
        {"Cancel", QMessageBox::Cancel}, {"Retry", QMessageBox::Retry}, {"Abort", QMessageBox::Abort},
        {"Ignore", QMessageBox::Ignore}, {"Ignore all", kIgnoreAll},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.label);
        // All eight buttons are present each time, so one that answers another's flag is found
        // out. With Ok as the default throughout, the other seven rows cannot pass by getting the
        // default's answer.
        CZqMessageBox box(nullptr, "Title", "Text", kAll, QMessageBox::Ok);
        ModalDriver::ClickOnNextModal(QString::fromLatin1(row.label));
        EXPECT_EQ(box.exec(), row.flag);
    }
}

TEST_F(MessageBox, EscapeAndClosingAnswerCancelEvenWithoutACancelButton)
{
    // The first box has no button at all, and none of the three has Cancel.
    const int boxes[] = {0, QMessageBox::Abort | QMessageBox::Ignore | kIgnoreAll, QMessageBox::Ok};
    for (int buttons : boxes) {
        SCOPED_TRACE(buttons);
        {
            // With Abort as the default, an answer taken from the default would differ from the
            // expected Cancel.
            CZqMessageBox box(nullptr, "Title", "Text", buttons, QMessageBox::Abort);
            ModalDriver::KeyOnNextModal(Qt::Key_Escape);
            EXPECT_EQ(box.exec(), QMessageBox::Cancel);
        }
        {
            CZqMessageBox box(nullptr, "Title", "Text", buttons, QMessageBox::Abort);
            ModalDriver::CloseNextModal();
            EXPECT_EQ(box.exec(), QMessageBox::Cancel);
        }
    }
}

TEST_F(MessageBox, AddButtonsReportsWhetherAnyFlagWasKnown)
{
    CZqMessageBox box(nullptr, "Title", "Text", 0, QMessageBox::NoButton);
    // -1 means that no flag was known, 0 that a button was added. The box starts without buttons,
    // so the final count of 1 also proves that Save and Help left nothing behind.
    EXPECT_EQ(box.AddButtons(QMessageBox::Save | QMessageBox::Help, QMessageBox::NoButton), -1);
    EXPECT_EQ(box.AddButtons(QMessageBox::Retry, QMessageBox::NoButton), 0);
    EXPECT_EQ(box.findChildren<QPushButton*>().size(), 1);
}

TEST_F(MessageBox, TitleInTheHeaderTextInTheBodyBlankCaptionFixedSize)
{
    CZqMessageBox box(nullptr, "Can't read or write file", "/tmp/a.zq", QMessageBox::Retry | QMessageBox::Abort,
                      QMessageBox::Retry);
    // The caption stays the program's name; the title passed in goes to the header label.
    EXPECT_EQ(box.windowTitle(), "Zq");
    EXPECT_EQ(box.ui.TopLabel->text(), "Can't read or write file");
    EXPECT_EQ(box.ui.MiddleLabel->text(), "/tmp/a.zq");
    // Comparing the masked flags with the whole mask demands all three hints; a bare truth test
    // would pass with one.
    EXPECT_EQ(box.windowFlags() & (Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint),
              Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    EXPECT_FALSE(box.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(box.ui.lblZqIcon->pixmap(Qt::ReturnByValue).isNull());  // the program icon is compiled in
    box.show();
    // Equal minimum and maximum sizes are what keep the user from resizing the box.
    EXPECT_EQ(box.minimumSize(), box.maximumSize());
    EXPECT_EQ(box.ui.TopFrame->height(), 67);
    EXPECT_EQ(box.ui.BottomFrame->height(), 50);
}

// A long text keeps a margin to its frame and to the box's edge on both
// sides.
TEST_F(MessageBox, TheTextKeepsAMarginOnBothSides)
{
    const QString text = "The archive \"quarterly figures.zip\" cannot be changed in \"/srv/shared/reports\": "
                         "Permission denied.\nSave the changed archive in another place?";
    CZqMessageBox box(nullptr, "The archive cannot be changed", text, QMessageBox::Yes | QMessageBox::Cancel,
                      QMessageBox::Yes);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    // The label's geometry is in its parent's coordinates, while the frame's rect starts at 0, 0.
    const QRect label = box.ui.MiddleLabel->geometry();
    const QRect frame = box.ui.MiddleFrame->rect();
    EXPECT_GE(label.left() - frame.left(), 8);
    // QRect::right() is the last column inside the rectangle, so this difference is the number of
    // free columns.
    EXPECT_GE(frame.right() - label.right(), 8);
    // The frame is moved into the box's coordinates, so its edge can be compared with the box's
    // width.
    const QRect inBox(box.ui.MiddleFrame->mapTo(&box, QPoint(0, 0)), box.ui.MiddleFrame->size());
    // In a box 400 wide the last column is 399, so the frame may reach column 391 at most.
    EXPECT_GE(box.width() - 1 - inBox.right(), 8);
}

} // namespace
