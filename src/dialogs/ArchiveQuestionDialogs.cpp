/*
 * Puts each question to the user in a modal dialog and reduces the dialog's result code to a bool
 * or an AskResult. Every outcome other than the expected positive codes, closing the window
 * included, counts as a refusal. The two questions about saving elsewhere are split in two: one
 * function builds the box without showing it, the other runs and deletes it. The builders use the
 * parent exactly as given; the asking functions replace a null one by the active window.
 */
#include "dialogs/ArchiveQuestionDialogs.h"

#include <memory>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QPixmap>

#include "dialogs/CreateFolderDlg.h"
#include "dialogs/EncryptionWarningDlg.h"
#include "dialogs/NewArchiveNameDlg.h"
#include "dialogs/PasswordDlg.h"
#include "dialogs/ZqMessageBox.h"
#include "engine/RetryQuestion.h"
#include "foundation/FileFactory.h"

namespace
{
// activeWindow() is itself null when no window of the application is active; the dialog then
// simply has no parent.
QWidget* ParentOrActive(QWidget* parent)
{
    return parent ? parent : QApplication::activeWindow();
}

// The result codes of the existing-archive question.
constexpr int kReplaceArchive = 1;
constexpr int kRenameArchive = 2;
} // namespace

namespace GuiQuestions
{
// The password is emptied before the dialog runs, so a cancelled question cannot leave the caller
// with an earlier one. Accepting an empty field also returns false.
bool AskPassword(QString& password, bool showWrong, const QString& archiveName, const QString& inArcName,
                 QWidget* parent)
{
    CPasswordDlg dialog(ParentOrActive(parent), archiveName, showWrong, inArcName);
    password.clear();
    if (dialog.exec() == QDialog::Accepted)
        password = dialog.password;
    return !password.isEmpty();
}

// newPath is emptied first and stays so on Cancel; Replace hands back the path that was asked
// about.
AskResult AskToReplaceArchive(const QString& path, QString& newPath, int formatIndex, QWidget* parent)
{
    newPath.clear();
    CNewArchiveNameDlg dialog(path, formatIndex, ParentOrActive(parent));
    // These are the dialog's own result codes, not AskResult values. Rejected is 0, so Escape and
    // closing the window fall to the default branch.
    switch (dialog.exec()) {
    case kReplaceArchive:
        newPath = path;
        return ASK_RESULT_REPLACE;
    case kRenameArchive:
        newPath = dialog.newArchiveName();
        return ASK_RESULT_RENAME;
    default:
        return ASK_RESULT_CANCEL;
    }
}

bool AskToCreateFolder(QString& name, bool previousFailed, const QString& title, QWidget* parent)
{
    CCreateFolderDlg dialog(name, previousFailed, ParentOrActive(parent));
    dialog.updateTitle(title);
    return dialog.exec() == QDialog::Accepted;
}

CZqMessageBox* NewSaveArchiveElsewhereBox(const QString& archive, const QString& folder, const QString& reason,
                                          QWidget* parent)
{
    // One arg() call with three strings fills all the places in a single pass. With chained calls,
    // a file named "a%2" would have its "%2" replaced by the folder.
    const QString text =
        QCoreApplication::translate("GuiQuestions", "The archive \"%1\" cannot be changed in \"%2\": %3.")
            .arg(QFileInfo(archive).fileName(), QDir::toNativeSeparators(folder), reason)
        + QLatin1Char('\n') + QCoreApplication::translate("GuiQuestions", "Save the changed archive in another place?");
    auto* box = new CZqMessageBox(parent, QCoreApplication::translate("GuiQuestions", "The archive cannot be changed"),
                                  text, QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Yes);
    box->ui.MiddleIconLabel->setPixmap(QIcon(QStringLiteral(":/ZqARC/Resources/test_dlg/error.png")).pixmap(32, 32));
    return box;
}

bool AskSaveArchiveElsewhere(const QString& archive, const QString& folder, const QString& reason, QWidget* parent)
{
    // The box is deleted on return even though it may have a parent; otherwise each question would
    // leave a box behind until that parent is destroyed.
    const std::unique_ptr<CZqMessageBox> box(NewSaveArchiveElsewhereBox(archive, folder, reason, ParentOrActive(parent)));
    return box->exec() == QMessageBox::Yes;
}

CZqMessageBox* NewChosenPlaceRefusedBox(const QString& path, const QString& folder, const QString& reason,
                                        QWidget* parent)
{
    // The three strings go into one arg() call here too, so a "%" in a name or a folder is shown
    // as it stands.
    const QString text =
        QCoreApplication::translate("GuiQuestions", "The archive \"%1\" cannot be saved in \"%2\": %3.")
            .arg(QFileInfo(path).fileName(), QDir::toNativeSeparators(folder), reason)
        + QLatin1Char('\n') + QCoreApplication::translate("GuiQuestions", "Choose another place?");
    auto* box = new CZqMessageBox(parent, QCoreApplication::translate("GuiQuestions", "The archive cannot be saved"),
                                  text, QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Yes);
    box->ui.MiddleIconLabel->setPixmap(QIcon(QStringLiteral(":/ZqARC/Resources/test_dlg/error.png")).pixmap(32, 32));
    return box;
}

bool AskChosenPlaceRefused(const QString& path, const QString& folder, const QString& reason, QWidget* parent)
{
    const std::unique_ptr<CZqMessageBox> box(NewChosenPlaceRefusedBox(path, folder, reason, ParentOrActive(parent)));
    // Only Yes asks for another place; Cancel and closing the box both give false.
    return box->exec() == QMessageBox::Yes;
}

bool AskRetryFileOperation(const QString& path, int operation, QWidget* parent, const char* context)
{
    // The system error is read from the file factory while the message is built, before the box is
    // shown, and the same context goes to the title and the message.
    CZqMessageBox box(ParentOrActive(parent), CRetryQuestion::Title(context),
                      CRetryQuestion::Message(path, operation, context,
                                              CFileFactory::GetInstance().AskingSystemError()),
                      QMessageBox::Retry | QMessageBox::Abort, QMessageBox::Retry);
    box.ui.MiddleIconLabel->setPixmap(QPixmap(QStringLiteral(":/ZqARC/Resources/wrong_pass.png")).scaled(32, 32));
    return box.exec() == QMessageBox::Retry;
}

bool AskProtectionAlert(QWidget* parent)
{
    CEncryptionWarningDlg dialog(ParentOrActive(parent));
    return dialog.exec() == QDialog::Accepted;
}
} // namespace GuiQuestions
