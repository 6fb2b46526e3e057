// The item-exists question: buttons and texts by mode, its three answers
// (Escape and closing included), the picture and the title, and how the
// question function maps its arguments and answers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

#include "app/ZqResources.h"
#include "dialogs/FileQuestionDialogs.h"
#include "dialogs/ItemExistsDlg.h"
#include "support/ModalDriver.h"

namespace {

// Public widgets of the dialog are read directly through its `ui` member. The resources are
// initialised before each test, ahead of any dialog being built.
class ItemExistsDlgTest : public ::testing::Test
{
protected:
    void SetUp() override { InitZqResources(); }
};

TEST_F(ItemExistsDlgTest, ModeChoosesRenameAndTheWording)
{
    // Modes 1 and 3 ask about a folder, 4 and 6 about an item; of each pair, the higher one also
    // offers Rename.
    const struct
    {
        int mode;
        bool rename;
        const char* line1;
        const char* line2;
    } table[] = {
        {1, false, "Folder already exists.", "Extract anyway?"},
        {3, true, "Folder already exists.", "Extract anyway?"},
        {4, false, "Item already exists.", "Replace existing item?"},
        {6, true, "Item already exists.", "Replace existing item?"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.mode);
        CItemExistsDlg d("photos", row.mode, nullptr);
        // The dialog has to be shown first: Qt reports every child of a hidden window as not
        // visible, so the button checks below would fail.
        d.show();
        EXPECT_TRUE(d.ui.btnYes->isVisible());
        EXPECT_TRUE(d.ui.btnCancel->isVisible());
        EXPECT_EQ(d.ui.btnNo->isVisible(), row.rename);
        EXPECT_EQ(d.ui.label_1->text(), row.line1);
        EXPECT_EQ(d.ui.label_2->text(), row.line2);
        EXPECT_EQ(d.ui.labelFolderName->text(), "photos");
        // Checked in all modes, as the button keeps its text even where it is hidden.
        EXPECT_EQ(d.ui.btnNo->text(), "&Rename");
    }
}

// QDialog's own reject() ends with 0, which is none of the message box flags. Escape and closing
// the window must therefore give Cancel explicitly, the same as the button.
TEST_F(ItemExistsDlgTest, AnswersAreMessageBoxFlagsAndNeverZero)
{
    const struct
    {
        const char* what;
        std::function<void()> arm;
        int result;
    } table[] = {
        {"Yes", [] { ModalDriver::ClickOnNextModal("Yes"); }, QMessageBox::Yes},
        {"Rename", [] { ModalDriver::ClickOnNextModal("Rename"); }, QMessageBox::No},
        {"Cancel", [] { ModalDriver::ClickOnNextModal("Cancel"); }, QMessageBox::Cancel},
        {"Escape", [] { ModalDriver::KeyOnNextModal(Qt::Key_Escape); }, QMessageBox::Cancel},
        {"close", [] { ModalDriver::CloseNextModal(); }, QMessageBox::Cancel},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.what);
        CItemExistsDlg d("photos", 6, nullptr);
        // The answer is armed before exec(), which does not return until the dialog is closed.
        row.arm();
        EXPECT_EQ(d.exec(), row.result);
    }
}

TEST_F(ItemExistsDlgTest, LongNameShortenedTitleNamesTheProgram)
{
    // The name has 60 characters. The label keeps the first 24 and the last 23 around three dots,
    // 50 in all, so both the start and the end stay readable.
    const QString name = QString(30, 'a') + QString(30, 'z');
    CItemExistsDlg alone(name, 1, nullptr);
    EXPECT_EQ(alone.ui.labelFolderName->text(), QString(24, 'a') + "..." + QString(23, 'z'));
    EXPECT_EQ(alone.windowTitle(), "Zq");

    // The parent is declared before the child, so the child is destroyed first and the parent
    // never tries to delete an object on the stack.
    QWidget parent;
    CItemExistsDlg child("x", 1, &parent);
    EXPECT_EQ(child.windowTitle(), "Zq");
}

TEST_F(ItemExistsDlgTest, GivenIconReplacesTheFolderPicture)
{
    CItemExistsDlg d("x", 1, nullptr);
    // The default picture is saved before the icon changes, for the last check to compare against.
    const QImage folder = d.ui.lblArchiveTypeIcon->pixmap(Qt::ReturnByValue).toImage();
    // The source is 48 pixels wide and the label must show 32, so this also covers scaling down.
    // Pixel (16, 16) lies in the middle, away from any edge effects.
    QPixmap red(48, 48);
    red.fill(Qt::red);
    d.setExistItemIcon(QIcon(red));
    const QPixmap shown = d.ui.lblArchiveTypeIcon->pixmap(Qt::ReturnByValue);
    EXPECT_EQ(shown.size(), QSize(32, 32));
    EXPECT_EQ(shown.toImage().pixelColor(16, 16), QColor(Qt::red));
    EXPECT_NE(shown.toImage(), folder);
}

TEST_F(ItemExistsDlgTest, QuestionFunctionMapsFlagsModesAndAnswers)
{
    // The two flags are independent: `rename` decides only whether the Rename button shows, and
    // `isFile` only the wording. All four combinations are listed.
    const struct
    {
        bool rename, isFile;
        bool renameShown;
        const char* line1;
    } modes[] = {
        {true, true, true, "Item already exists."},
        {true, false, true, "Folder already exists."},
        {false, true, false, "Item already exists."},
        {false, false, false, "Folder already exists."},
    };
    for (const auto& row : modes) {
        SCOPED_TRACE(QString("rename %1 file %2").arg(row.rename).arg(row.isFile).toStdString());
        bool renameShown = false;
        QString line1;
        // The widgets are read inside the handler, while the dialog is open. The function returns
        // only an answer, so the caller has no dialog left to inspect afterwards.
        ModalDriver::OnNextModal([&](QWidget* dialog) {
            auto* d = static_cast<CItemExistsDlg*>(dialog);
            renameShown = d->ui.btnNo->isVisible();
            line1 = d->ui.label_1->text();
            ModalDriver::ClickButton(dialog, "Yes");
        });
        // Yes means replace for a folder as well as for a file, whether or not Rename was offered.
        EXPECT_EQ(FileQuestionDialogs::AskAboutExistsItem("a", row.rename, row.isFile, nullptr, nullptr),
                  ASK_RESULT_REPLACE);
        EXPECT_EQ(renameShown, row.renameShown);
        EXPECT_EQ(line1, row.line1);
    }

    ModalDriver::ClickOnNextModal("Rename");
    EXPECT_EQ(FileQuestionDialogs::AskAboutExistsItem("a", true, false, nullptr, nullptr), ASK_RESULT_RENAME);
    // The unary plus turns each lambda into a plain function pointer. Without it the three would
    // have different types and the braced list could not be deduced.
    for (auto arm : {+[] { ModalDriver::ClickOnNextModal("Cancel"); },
                     +[] { ModalDriver::KeyOnNextModal(Qt::Key_Escape); }, +[] { ModalDriver::CloseNextModal(); }}) {
        arm();
        EXPECT_EQ(FileQuestionDialogs::AskAboutExistsItem("a", true, false, nullptr, nullptr), ASK_RESULT_CANCEL);
    }
    // A result the dialog never gives by its buttons is no answer, not a crash.
    ModalDriver::OnNextModal([](QWidget* dialog) { static_cast<QDialog*>(dialog)->done(QMessageBox::Ok); });
    EXPECT_EQ(FileQuestionDialogs::AskAboutExistsItem("a", true, false, nullptr, nullptr), ASK_RESULT_CANCEL);
    // accept() ends the dialog with 1, which is not one of the message box flags, so it must map
    // to cancel too.
    ModalDriver::OnNextModal([](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); });
    EXPECT_EQ(FileQuestionDialogs::AskAboutExistsItem("a", true, false, nullptr, nullptr), ASK_RESULT_CANCEL);
}

TEST_F(ItemExistsDlgTest, QuestionFunctionShowsTheCallersIcon)
{
    QPixmap blue(32, 32);
    blue.fill(Qt::blue);
    const QIcon icon(blue);
    // A default QColor is invalid and differs from blue, so the test also fails if the handler
    // never runs.
    QColor shown;
    ModalDriver::OnNextModal([&](QWidget* dialog) {
        shown = static_cast<CItemExistsDlg*>(dialog)->ui.lblArchiveTypeIcon->pixmap(Qt::ReturnByValue).toImage().pixelColor(
            16, 16);
        ModalDriver::ClickButton(dialog, "Cancel");
    });
    // The icon is passed by address; it is a local that outlives this call, which returns once the
    // question is answered.
    FileQuestionDialogs::AskAboutExistsItem("a", false, true, nullptr, &icon);
    EXPECT_EQ(shown, QColor(Qt::blue));
}

} // namespace
