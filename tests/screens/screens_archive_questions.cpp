// Screens of the password question, the new-password confirmation, the
// create-folder dialog and the existing-archive question.
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "ScreenRegistry.h"
#include "dialogs/ArchiveQuestionDialogs.h"
#include "dialogs/CreateFolderDlg.h"
#include "dialogs/NewArchiveNameDlg.h"
#include "dialogs/PasswordDlg.h"
#include "dialogs/PasswordVerifyDlg.h"
#include "dialogs/ZqMessageBox.h"

namespace
{
// The folder that holds the existing archive of the question; removed at exit.
QTemporaryDir& Folder()
{
    static QTemporaryDir dir;
    return dir;
}

const Screens::Registrar password("password", [] {
    return new CPasswordDlg(nullptr, QStringLiteral("quarterly reports 2026.zq"), false,
                            QStringLiteral("finance/summary.xlsx"));
});

const Screens::Registrar passwordWrong("password-wrong", [] {
    auto* dialog = new CPasswordDlg(nullptr, QStringLiteral("quarterly reports 2026.zq"), true, QString());
    dialog->ui.lineEdit->setText(QStringLiteral("guess"));
    return dialog;
});

const Screens::Registrar passwordVerifyMismatch("password-verify-mismatch", [] {
    auto* dialog = new CPasswordVerifyDlg(QStringLiteral("Secret-1"), nullptr);
    dialog->show();
    QTest::keyClicks(dialog->ui.lePassword, QStringLiteral("secret-1"));
    QTest::mouseClick(dialog->ui.btnOK, Qt::LeftButton);
    return dialog;
});

// Static: the dialog edits the caller's string in place.
QString g_folderName = QStringLiteral("holiday photos");

// A ZIP in a folder that cannot be written, about to be changed.
const Screens::Registrar saveElsewhere("archive-save-elsewhere", [] {
    return GuiQuestions::NewSaveArchiveElsewhereBox(QStringLiteral("/srv/shared/reports/quarterly figures.zip"),
                                                   QStringLiteral("/srv/shared/reports"),
                                                   QStringLiteral("Permission denied"), nullptr);
});

// The place chosen for it cannot be written either.
const Screens::Registrar chosenPlaceRefused("archive-chosen-place-refused", [] {
    return GuiQuestions::NewChosenPlaceRefusedBox(QStringLiteral("/media/cdrom/quarterly figures.zip"),
                                                 QStringLiteral("/media/cdrom"),
                                                 QStringLiteral("Read-only file system"), nullptr);
});

const Screens::Registrar createFolder("create-folder", [] {
    return new CCreateFolderDlg(g_folderName, false, nullptr);
});

const Screens::Registrar createFolderWarning("create-folder-warning", [] {
    auto* dialog = new CCreateFolderDlg(g_folderName, true, nullptr);
    dialog->updateTitle(QStringLiteral("holiday photos.zq"));
    return dialog;
});

const Screens::Registrar existingArchive("existing-archive", [] {
    const QString path = Folder().filePath(QStringLiteral("project backup of the old laptop.zq"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QByteArray(1536 * 1024, 'z'));
        file.setFileTime(QDateTime(QDate(2026, 3, 14), QTime(9, 26)), QFileDevice::FileModificationTime);
    }
    return new CNewArchiveNameDlg(path, 0, nullptr);
});
} // namespace
