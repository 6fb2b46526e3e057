// The new-password confirmation: only the exact text is accepted; a mismatch
// empties the field, disables OK and leaves the red line shown.
#include <gtest/gtest.h>

#include <QTest>

#include "app/ZqResources.h"
#include "dialogs/PasswordVerifyDlg.h"
#include "support/ModalDriver.h"

namespace
{
// Checks the dialog through its own widgets: the expected text goes to the constructor, then keys
// and clicks are sent to the field and buttons. The mismatch test uses show(), which returns at
// once, so state can be read after each action. The other tests use exec(), which blocks, so their
// input is registered with ModalDriver beforehand and runs once the dialog is up.
class PasswordVerifyDlg : public ::testing::Test
{
protected:
    void SetUp() override { InitZqResources(); }
};

TEST_F(PasswordVerifyDlg, MismatchesKeepTheDialogOpenWithTheFieldEmptiedAndTheRedLine)
{
    // Each entry differs from "secret" in one way: letter case, a blank at either end or a missing
    // last letter. A comparison that trimmed, ignored case or accepted a prefix would let one of
    // them through.
    const char* const wrong[] = {"Secret", "secret ", " secret", "secre", "SECRET"};
    for (const char* typed : wrong) {
        SCOPED_TRACE(typed);
        CPasswordVerifyDlg dialog("secret", nullptr);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        EXPECT_FALSE(dialog.ui.labelError->isVisible());
        EXPECT_FALSE(dialog.ui.btnOK->isEnabled());
        QTest::keyClicks(dialog.ui.lePassword, typed);
        EXPECT_TRUE(dialog.ui.btnOK->isEnabled());
        QTest::mouseClick(dialog.ui.btnOK, Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible());
        // A QDialog's result starts as Rejected, so this only proves that OK did not accept; that
        // the dialog is still open is proved by isVisible().
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_TRUE(dialog.ui.lePassword->text().isEmpty());
        EXPECT_FALSE(dialog.ui.btnOK->isEnabled());
        EXPECT_TRUE(dialog.ui.labelError->isVisible());
        EXPECT_EQ(dialog.ui.labelError->text(), "Entered text does not match archive password");
        // Typing again keeps the line; Enter on an empty field does nothing.
        QTest::keyClicks(dialog.ui.lePassword, "x");
        EXPECT_TRUE(dialog.ui.labelError->isVisible());
        QTest::keyClick(dialog.ui.lePassword, Qt::Key_Backspace);
        QTest::keyClick(dialog.ui.lePassword, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
    }
}

TEST_F(PasswordVerifyDlg, TheExactTextAcceptsEvenAfterAMismatch)
{
    CPasswordVerifyDlg dialog("se cret", nullptr);
    ModalDriver::OnNextModal([](QWidget* d) {
        auto* dlg = static_cast<CPasswordVerifyDlg*>(d);
        QTest::keyClicks(dlg->ui.lePassword, "se cret ");
        QTest::keyClick(dlg->ui.lePassword, Qt::Key_Return);
        // Relies on the mismatch having emptied the field: otherwise it would now hold "se cret se
        // cret" and exec() would not return Accepted.
        QTest::keyClicks(dlg->ui.lePassword, "se cret");
        QTest::keyClick(dlg->ui.lePassword, Qt::Key_Return);
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.windowTitle(), "Password verify");
}

TEST_F(PasswordVerifyDlg, CancelEscapeAndCloseReject)
{
    const std::function<void(QWidget*)> declines[] = {
        [](QWidget* d) { ModalDriver::ClickButton(d, "Cancel"); },
        [](QWidget* d) { ModalDriver::PressKey(d, Qt::Key_Escape); },
        [](QWidget* d) { d->close(); },
    };
    for (const auto& decline : declines) {
        CPasswordVerifyDlg dialog("secret", nullptr);
        ModalDriver::OnNextModal([decline](QWidget* d) {
            // The right text is entered first, so a rejection can only come from the way the
            // dialog is closed.
            QTest::keyClicks(static_cast<CPasswordVerifyDlg*>(d)->ui.lePassword, "secret");
            decline(d);
        });
        EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    }
}
} // namespace
