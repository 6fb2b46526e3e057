#include "dialogs/ArchiveQuestionDialogs.h"

#include <QApplication>
#include <QPixmap>

#include "dialogs/CreateFolderDlg.h"
#include "dialogs/EncryptionWarningDlg.h"
#include "dialogs/NewArchiveNameDlg.h"
#include "dialogs/PasswordDlg.h"
#include "dialogs/ZqMessageBox.h"
#include "engine/RetryQuestion.h"

namespace
{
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
bool AskPassword(QString& password, bool showWrong, const QString& archiveName, const QString& inArcName,
                 QWidget* parent)
{
    CPasswordDlg dialog(ParentOrActive(parent), archiveName, showWrong, inArcName);
    password.clear();
    if (dialog.exec() == QDialog::Accepted)
        password = dialog.password;
    return !password.isEmpty();
}

AskResult AskToReplaceArchive(const QString& path, QString& newPath, int formatIndex, QWidget* parent)
{
    newPath.clear();
    CNewArchiveNameDlg dialog(path, formatIndex, ParentOrActive(parent));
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

bool AskRetryFileOperation(const QString& path, int operation, QWidget* parent, const char* context)
{
    CZqMessageBox box(ParentOrActive(parent), CRetryQuestion::Title(context),
                      CRetryQuestion::Message(path, operation, context),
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
