// The questions asked before an archive is changed or rebuilt: the format
// question for archives Zq cannot write, the protection question for
// encrypted archives and the save question for an edited file, driven by
// clicks and keys as a user answers them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include "app/ZqResources.h"
#include "dialogs/AskRepackDlg.h"
#include "dialogs/RepackDlg.h"
#include "dialogs/RepackProtectedDlg.h"
#include "support/ModalDriver.h"

#include "DialogsKit.h"

namespace
{
// Exercises three separate dialogs, mostly from tables in which each row gets a fresh dialog, so
// no state carries over between rows. Tests of texts and enabled states read the widgets directly,
// after show() where input or layout matters. Tests of answers register an action with ModalDriver
// and then call exec(), whose return value is the answer. For the protection question, the chosen
// mode, the typed password and the OK button are checked together, since the mode decides whether
// the password counts.
class RepackDialogs : public ::testing::Test
{
protected:
    void SetUp() override { InitZqResources(); }
};

// --- Format question ----------------------------------------------------------------

TEST_F(RepackDialogs, FormatQuestionNamesTheFormatInHeaderAndBody)
{
    // Starts with a blank because the format name is put in front: "7z" gives "7z archive cannot
    // be modified or edited." With no name, the expected body therefore begins with that blank.
    const char* const general = " archive cannot be modified or edited.\n\nInstead you can convert this archive "
                                "to .zq or .zip\nall changes will be saved in the new file.";
    const struct
    {
        const char* name;
        const char* header;
        std::string body;
    } table[] = {
        {"RAR", "Cannot edit RAR archive",
         "Rar archive cannot be modified or edited.\nThis is a legal restriction of rar license.\nUnfortunately "
         "there is nothing we can do about this.\n\nInstead you can convert this archive to .zq or .zip\nall "
         "changes will be saved in the new file."},
        {"rar", "Cannot edit RAR archive", ""}, // same body as above, filled below
        {"7z", "Cannot edit 7z archive", std::string("7z") + general},
        {"7Z", "Cannot edit 7z archive", std::string("7z") + general},
        {"gz", "Cannot edit GZ archive", std::string("Gz") + general},
        {"tAR", "Cannot edit TAR archive", std::string("Tar") + general},
        // No extension: the name is empty in both places.
        {"", "Cannot edit  archive", std::string(general)},
    };
    // An empty body in the table means "same as the first row", so the RAR row with the full text
    // has to stay first. The row without an extension is not caught by this, as its body is the
    // general text.
    const std::string rarBody = table[0].body;
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        CAskRepackDlg dialog(row.name, nullptr);
        EXPECT_EQ(S(dialog.ui.TopLabel->text()), row.header);
        EXPECT_EQ(S(dialog.ui.MiddleLabel->text()), row.body.empty() ? rarBody : row.body);
        EXPECT_EQ(S(dialog.windowTitle()), "Zq");
    }
}

TEST_F(RepackDialogs, FormatQuestionAnswersTwoForZqOneForZipAndZeroOtherwise)
{
    const struct
    {
        const char* what;
        // Receives the open dialog while exec() is blocking, and has to end it; otherwise exec()
        // would not return.
        std::function<void(QWidget*)> act;
        int result;
    } table[] = {
        {"zq", [](QWidget* d) { ModalDriver::ClickButton(d, "Save as .zq"); }, CAskRepackDlg::SaveAsZq},
        {"zip", [](QWidget* d) { ModalDriver::ClickButton(d, "Save as .zip"); }, CAskRepackDlg::SaveAsZip},
        {"cancel", [](QWidget* d) { ModalDriver::ClickButton(d, "Cancel"); }, CAskRepackDlg::Cancelled},
        // Cancel is the default button: Return without moving the focus cancels.
        {"return", [](QWidget* d) { ModalDriver::PressKey(d, Qt::Key_Return); }, CAskRepackDlg::Cancelled},
        {"escape", [](QWidget* d) { ModalDriver::PressKey(d, Qt::Key_Escape); }, CAskRepackDlg::Cancelled},
        {"close", [](QWidget* d) { d->close(); }, CAskRepackDlg::Cancelled},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.what);
        CAskRepackDlg dialog("rar", nullptr);
        ModalDriver::OnNextModal(row.act);
        EXPECT_EQ(dialog.exec(), row.result);
    }
}

// --- Protection question --------------------------------------------------------

const char* const kEmptyLine = "Password cannot be empty";
const char* const kInvalidLine = "Incorrect password, only Latin symbols are acceptable";
const char* const kValidLine = "Password characters are accepted";

// Which of the three status lines the label shows; "" for none.
std::string StatusOf(const CRepackProtectedDlg& dialog)
{
    // The label holds markup, so the status line is searched for inside it instead of being
    // compared with the whole text.
    const QString html = dialog.ui.labelPasswordInfo->text();
    for (const char* line : {kEmptyLine, kInvalidLine, kValidLine})
        if (html.contains(QLatin1String(line)))
            return line;
    return "";
}

TEST_F(RepackDialogs, ProtectionQuestionStartsInTheOfferedMode)
{
    {
        // With true, the old password can be kept: that mode is preselected, the field is closed
        // and OK is available without typing.
        CRepackProtectedDlg dialog(true, nullptr);
        dialog.show();
        EXPECT_TRUE(dialog.ui.radioButtonUseOld->isChecked());
        EXPECT_FALSE(dialog.ui.lineEditPassword->isEnabled());
        EXPECT_EQ(StatusOf(dialog), "");
        EXPECT_TRUE(dialog.ui.buttonOk->isEnabled());
        EXPECT_EQ(dialog.GetPassMode(), CRepackProtectedDlg::UseOld);
    }
    {
        // With false, keeping the old password is not offered, so the dialog falls back to
        // ReEncrypt. That mode needs a password, hence OK stays disabled and the empty line shows
        // before anything is typed.
        CRepackProtectedDlg dialog(false, nullptr);
        dialog.show();
        EXPECT_FALSE(dialog.ui.radioButtonUseOld->isEnabled());
        EXPECT_TRUE(dialog.ui.radioButtonReEncrypt->isChecked());
        EXPECT_TRUE(dialog.ui.lineEditPassword->isEnabled());
        EXPECT_FALSE(dialog.ui.buttonOk->isEnabled());
        EXPECT_EQ(StatusOf(dialog), kEmptyLine);
        EXPECT_EQ(dialog.GetPassMode(), CRepackProtectedDlg::ReEncrypt);
    }
}

TEST_F(RepackDialogs, ProtectionQuestionOkAndStatusFollowModeAndPassword)
{
    const struct
    {
        // Serves both as the expected mode and as the index into the buttons array below, so the
        // enum values must run from 0 in the order UseOld, ReEncrypt, AddOwn, Skip.
        int mode;
        // "é" stands for text outside the accepted symbols. It blocks OK in ReEncrypt and AddOwn,
        // while UseOld and Skip ignore the field and show no status line.
        const char* typed;
        bool ok;
        const char* status;
    } table[] = {
        {CRepackProtectedDlg::UseOld, "", true, ""},
        {CRepackProtectedDlg::UseOld, "abc", true, ""},
        {CRepackProtectedDlg::UseOld, "é", true, ""},
        {CRepackProtectedDlg::ReEncrypt, "", false, kEmptyLine},
        {CRepackProtectedDlg::ReEncrypt, "abc", true, kValidLine},
        {CRepackProtectedDlg::ReEncrypt, "é", false, kInvalidLine},
        {CRepackProtectedDlg::AddOwn, "", false, kEmptyLine},
        {CRepackProtectedDlg::AddOwn, "abc", true, kValidLine},
        {CRepackProtectedDlg::AddOwn, "é", false, kInvalidLine},
        {CRepackProtectedDlg::Skip, "", true, ""},
        {CRepackProtectedDlg::Skip, "abc", true, ""},
        {CRepackProtectedDlg::Skip, "é", true, ""},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(std::to_string(row.mode) + " '" + row.typed + "'");
        CRepackProtectedDlg dialog(true, nullptr);
        dialog.show();
        // Must keep the order of the mode values; a swapped pair would click one mode and expect
        // another.
        QAbstractButton* const buttons[] = {dialog.ui.radioButtonUseOld, dialog.ui.radioButtonReEncrypt,
                                            dialog.ui.radioButtonAddOwn, dialog.ui.radioButtonSkip};
        // Type in a mode with the field open, then choose the mode: the text is
        // kept and judged again.
        QTest::mouseClick(dialog.ui.radioButtonAddOwn, Qt::LeftButton);
        ModalDriver::TypeText(dialog.ui.lineEditPassword, QString::fromUtf8(row.typed));
        // For the AddOwn rows this clicks the button that is already checked, which leaves the
        // mode as it is.
        QTest::mouseClick(buttons[row.mode], Qt::LeftButton);
        EXPECT_EQ(dialog.GetPassMode(), row.mode);
        EXPECT_EQ(dialog.ui.buttonOk->isEnabled(), row.ok);
        EXPECT_EQ(StatusOf(dialog), row.status);
        // The typed text is returned even in UseOld and Skip, where it plays no part, so a caller
        // has to look at GetPassMode() before using it.
        EXPECT_EQ(S(dialog.GetPass()), row.typed);
    }
}

TEST_F(RepackDialogs, ProtectionQuestionDeletingThePasswordShowsTheEmptyLine)
{
    CRepackProtectedDlg dialog(false, nullptr);
    dialog.show();
    // Exactly one character is entered, so the single Backspace below empties the field, and the
    // status has to move from the invalid line to the empty one.
    ModalDriver::TypeText(dialog.ui.lineEditPassword, QString::fromUtf8("é"));
    EXPECT_EQ(StatusOf(dialog), kInvalidLine);
    QTest::keyClick(dialog.ui.lineEditPassword, Qt::Key_Backspace);
    EXPECT_EQ(StatusOf(dialog), kEmptyLine);
    EXPECT_FALSE(dialog.ui.buttonOk->isEnabled());
}

TEST_F(RepackDialogs, ProtectionQuestionShowPasswordSkipsTheConfirmation)
{
    CRepackProtectedDlg dialog(false, nullptr);
    dialog.show();
    QTest::keyClicks(dialog.ui.lineEditPassword, "abc");
    // While the text is masked the user cannot see a typing slip, so a second entry is asked for;
    // showing the text turns that off.
    EXPECT_TRUE(dialog.NeedCheckPass());
    EXPECT_EQ(dialog.ui.lineEditPassword->echoMode(), QLineEdit::Password);
    dialog.ui.checkBoxShowPass->click();
    EXPECT_FALSE(dialog.NeedCheckPass());
    EXPECT_EQ(dialog.ui.lineEditPassword->echoMode(), QLineEdit::Normal);
}

TEST_F(RepackDialogs, ProtectionQuestionOkAcceptsCancelEscapeAndCloseReject)
{
    const struct
    {
        const char* what;
        std::function<void(QWidget*)> act;
        int result;
    } table[] = {
        {"ok", [](QWidget* d) { ModalDriver::ClickButton(d, "Ok"); }, QDialog::Accepted},
        {"cancel", [](QWidget* d) { ModalDriver::ClickButton(d, "Cancel"); }, QDialog::Rejected},
        {"escape", [](QWidget* d) { ModalDriver::PressKey(d, Qt::Key_Escape); }, QDialog::Rejected},
        {"close", [](QWidget* d) { d->close(); }, QDialog::Rejected},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.what);
        CRepackProtectedDlg dialog(false, nullptr);
        // Capturing row by reference works because the action runs inside the exec() call of the
        // same loop pass.
        ModalDriver::OnNextModal([&](QWidget* d) {
            // ReEncrypt starts with OK disabled, so the password has to be typed before the "ok"
            // row can click it.
            QTest::keyClicks(static_cast<CRepackProtectedDlg*>(d)->ui.lineEditPassword, "abc");
            row.act(d);
        });
        EXPECT_EQ(dialog.exec(), row.result);
        // Mode and password can still be read after exec() returns, even after a rejection, so
        // only the result tells whether they were confirmed.
        EXPECT_EQ(dialog.GetPassMode(), CRepackProtectedDlg::ReEncrypt);
        EXPECT_EQ(S(dialog.GetPass()), "abc");
    }
}

// --- Edited-file save question ---------------------------------------------------

TEST_F(RepackDialogs, SaveQuestionShowsTheLastComponentsWhole)
{
    // Makes a name of 84 characters, 80 letters plus ".txt", long enough to show whether the label
    // shortens it.
    const QString longName = QString(80, QLatin1Char('n')) + ".txt";
    // Both arguments are full paths, but the labels show only what follows the last slash: the
    // second one gives "reports 2026.zq", blank included.
    CRepackDlg dialog(nullptr, "/tmp/Zq-1/notes/" + longName, "/home/user/archives/reports 2026.zq");
    EXPECT_EQ(S(dialog.ui.labelHeader->text()), "File in the archive has been changed.");
    EXPECT_EQ(dialog.ui.labelFirstValue->text(), longName);
    EXPECT_EQ(S(dialog.ui.labelSecondValue->text()), "reports 2026.zq");
    EXPECT_EQ(S(dialog.ui.labelThird->text()), "Would you like to save the edited file to the archive?");
    // The English header stays on one line.
    EXPECT_FALSE(dialog.ui.labelHeader->wordWrap());
    // A file type without a picture of its own shows the generic file.
    EXPECT_FALSE(dialog.ui.labelIcon->pixmap(Qt::ReturnByValue).isNull());
    dialog.show();
    // Measured after show(), when the layout has set the final size: the dialog must be at least
    // as wide as the name drawn in the label's font.
    EXPECT_GE(dialog.width(), dialog.ui.labelFirstValue->fontMetrics().horizontalAdvance(longName));
}

TEST_F(RepackDialogs, SaveQuestionOnlyYesSaves)
{
    const struct
    {
        const char* what;
        std::function<void(QWidget*)> act;
        // Closing without an answer gives Cancel, which is distinct from No, so a caller can tell
        // a refusal from a dismissed question.
        int result;
    } table[] = {
        {"yes", [](QWidget* d) { ModalDriver::ClickButton(d, "Yes"); }, QMessageBox::Yes},
        {"no", [](QWidget* d) { ModalDriver::ClickButton(d, "No"); }, QMessageBox::No},
        {"escape", [](QWidget* d) { ModalDriver::PressKey(d, Qt::Key_Escape); }, QMessageBox::Cancel},
        {"close", [](QWidget* d) { d->close(); }, QMessageBox::Cancel},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.what);
        CRepackDlg dialog(nullptr, "/tmp/a.txt", "/tmp/b.zq");
        ModalDriver::OnNextModal(row.act);
        EXPECT_EQ(dialog.exec(), row.result);
    }
    // Pins the number itself: Cancel is 4194304 and not 0, unlike QDialog::Rejected, so testing
    // the result for zero would not detect a dismissed dialog.
    EXPECT_EQ(int(QMessageBox::Cancel), 0x400000);
}
} // namespace
