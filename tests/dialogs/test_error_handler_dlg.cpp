/*
 * Tests CErrorHandlerDlg directly, without the error handler around it: which buttons each mode
 * offers, what answer each way of closing leaves behind, and how the dialog sizes itself. The
 * modal tests register a handler, call exec(), and read answer() once it has returned. The others
 * inspect the widgets of a dialog that is never run modally.
 */
#include <gtest/gtest.h>

#include <QPushButton>

#include "app/ZqResources.h"
#include "dialogs/ErrorHandlerDlg.h"
#include "support/ModalDriver.h"

namespace {

// Labels come back in the order of the footer layout, so comparing the list checks the order of
// the buttons as well.
QStringList VisibleButtons(QWidget* dialog)
{
    QStringList labels;
    auto* dlg = static_cast<CErrorHandlerDlg*>(dialog);
    QLayout* footer = dlg->ui.footerLayout;
    for (int i = 0; i < footer->count(); ++i) {
        // Spacers in the layout have no widget; the cast then gives null and they are passed over.
        auto* button = qobject_cast<QPushButton*>(footer->itemAt(i)->widget());
        if (button && button->isVisible())
            labels << button->text();
    }
    return labels;
}

class ErrorDialog : public ::testing::Test
{
protected:
    void SetUp() override { InitZqResources(); }
};

TEST_F(ErrorDialog, PlainModeShowsOnlyOkAndAnswersZeroWhateverTheUserDoes)
{
    // The window's own close request is tried beside the button and the two keys, as it needs none
    // of the dialog's buttons.
    const std::function<void(QWidget*)> ends[] = {
        [](QWidget* d) { ModalDriver::ClickButton(d, "OK"); },
        [](QWidget* d) { ModalDriver::PressKey(d, Qt::Key_Escape); },
        [](QWidget* d) { ModalDriver::PressKey(d, Qt::Key_Return); },
        [](QWidget* d) { d->close(); },
    };
    for (size_t i = 0; i < std::size(ends); ++i) {
        SCOPED_TRACE(i);
        // A new dialog for each ending keeps an earlier answer from carrying over.
        CErrorHandlerDlg dialog("Error!", "Can't read file", nullptr, true, false);
        QStringList buttons;
        ModalDriver::OnNextModal([&](QWidget* d) {
            // The buttons are read first, since they no longer count as visible once the dialog
            // has closed.
            buttons = VisibleButtons(d);
            ends[i](d);
        });
        dialog.exec();
        EXPECT_EQ(buttons, QStringList{"OK"});
        EXPECT_EQ(dialog.answer(), 0);
    }
}

TEST_F(ErrorDialog, HtmlModeShowAsHtmlAnswersTwoAndCancelZero)
{
    const struct
    {
        const char* press;  // a button, or nullptr for Escape
        int answer;
    } table[] = {{"Show as HTML", 2}, {"Cancel", 0}, {nullptr, 0}};
    // Escape has to give the same 0 as Cancel, so leaving the dialog by key never opens the page.
    for (const auto& row : table) {
        SCOPED_TRACE(row.press ? row.press : "Escape");
        CErrorHandlerDlg dialog("Error!", "Looks like HTML", nullptr, false, true);
        QStringList buttons;
        ModalDriver::OnNextModal([&](QWidget* d) {
            buttons = VisibleButtons(d);
            if (row.press)
                ModalDriver::ClickButton(d, row.press);
            else
                ModalDriver::PressKey(d, Qt::Key_Escape);
        });
        dialog.exec();
        EXPECT_EQ(buttons, (QStringList{"Show as HTML", "Cancel"}));
        EXPECT_EQ(dialog.answer(), row.answer);
    }
}

TEST_F(ErrorDialog, TextsFocusAndCaption)
{
    CErrorHandlerDlg dialog("Cannot extract files from archive.", "Archive is damaged or broken.", nullptr, false,
                            false);
    EXPECT_EQ(dialog.ui.labelHeader->text(), "Cannot extract files from archive.");
    EXPECT_EQ(dialog.ui.labelErrorMessage->text(), "Archive is damaged or broken.");
    EXPECT_EQ(dialog.windowTitle(), "Zq");
    // A window remembers which child is to get the focus even before it is shown, so this needs no
    // show().
    EXPECT_EQ(dialog.focusWidget(), dialog.ui.buttonCancel);
    EXPECT_FALSE(dialog.ui.label->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_FALSE(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

TEST_F(ErrorDialog, SizeIsFixedAtWhatTheTextsNeedAndLongTextsWrap)
{
    CErrorHandlerDlg shortText("Error!", "Can't read file", nullptr, false, false);
    const QString longMessage = QString("The file looks like an HTML document instead of being an archive. ").repeated(6);
    CErrorHandlerDlg longText("Error!", longMessage, nullptr, false, true);
    for (CErrorHandlerDlg* dialog : {&shortText, &longText}) {
        // Equal minimum and maximum sizes are what makes a window fixed in Qt.
        EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
        EXPECT_EQ(dialog->size(), dialog->minimumSize());
        EXPECT_GE(dialog->width(), 450);
        dialog->show();
        const QSize shown = dialog->size();
        // The resize asks for 200 pixels more each way, and the size limits have to hold it back.
        dialog->resize(shown + QSize(200, 200));
        EXPECT_EQ(dialog->size(), shown);
    }
    EXPECT_GT(longText.height(), shortText.height());
    // The long message wraps instead of widening the dialog past a screen.
    EXPECT_LT(longText.width(), longText.ui.labelErrorMessage->fontMetrics().horizontalAdvance(longMessage));
    // A height of three text lines or more shows that the message was really wrapped and not just
    // cut off at the dialog's width.
    EXPECT_GE(longText.ui.labelErrorMessage->height(),
              3 * longText.ui.labelErrorMessage->fontMetrics().lineSpacing());
}

} // namespace
