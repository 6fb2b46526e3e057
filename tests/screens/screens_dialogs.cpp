// Screens of the message box and the error dialog.
#include <cerrno>
#include <functional>

#include <QCoreApplication>
#include <QIcon>
#include <QPixmap>

#include "ScreenRegistry.h"
#include "engine/RetryQuestion.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/ErrorHandlerDlg.h"
#include "operations/ProgressDlgManager.h"
#include "dialogs/ZqMessageBox.h"
#include "foundation/ErrorHandler.h"
#include "zqformat/ZqPack.h"

namespace
{
// The file-error question of the open manager and the progress dialog.
const Screens::Registrar retryAbort("message-box-retry-abort", [] {
    // A read that failed while an archive was being opened.
    auto* box = new CZqMessageBox(nullptr, CRetryQuestion::Title(),
                                  CRetryQuestion::Message(QStringLiteral("/home/user/Downloads/holiday photos.zq"), 2),
                                  QMessageBox::Retry | QMessageBox::Abort, QMessageBox::Retry);
    box->ui.MiddleIconLabel->setPixmap(
        QPixmap(QStringLiteral(":/ZqARC/Resources/wrong_pass.png")).scaled(32, 32));
    return box;
});

// A copy whose new file the target's disk cannot take: retrying can help
// once room is made.
const Screens::Registrar retryCreate("message-box-retry-create", [] {
    auto* box = new CZqMessageBox(nullptr, CRetryQuestion::Title(CRetryQuestion::kProgressContext),
                                  CRetryQuestion::Message(QStringLiteral("/media/user/USB STICK/Documents/letter.txt"), 0,
                                                          CRetryQuestion::kProgressContext, ENOSPC),
                                  QMessageBox::Retry | QMessageBox::Abort, QMessageBox::Retry);
    box->ui.MiddleIconLabel->setPixmap(
        QPixmap(QStringLiteral(":/ZqARC/Resources/wrong_pass.png")).scaled(32, 32));
    return box;
});

// A copy into a folder that cannot be written, as the window reports it.
const Screens::Registrar copyRefused("error-dialog-copy-refused", [] {
    const CErrorHandler& eh = CErrorHandler::GetInstance();
    return new CErrorHandlerDlg(ErrorText(ER::MBERRTitle),
                                eh.GetErrDescr(-12) + QStringLiteral(" \"/srv/shared/reports/letter.txt\": Permission denied"),
                                nullptr, false, false);
});

// A rename onto a name that is taken, in the window's own box.
const Screens::Registrar renameFailed("message-box-rename-failed", [] {
    auto* box = new CZqMessageBox(nullptr, QStringLiteral("Warning"),
                                  QStringLiteral("Can't rename <notes.txt> to <report.pdf>.\n(File exists)"),
                                  QMessageBox::Ok, QMessageBox::Ok);
    box->ui.MiddleIconLabel->setPixmap(QIcon(QStringLiteral(":/ZqARC/Resources/test_dlg/error.png")).pixmap(32, 32));
    return box;
});

// The desktop's opener found no program: one sentence, the file and the
// opener's last line.
const Screens::Registrar openerFailed("message-box-opener-failed", [] {
    auto* box = new CZqMessageBox(
        nullptr, QStringLiteral("Error"),
        QStringLiteral("No program could open the file.\n/home/user/Downloads/report.odt\n"
                       "xdg-open: no method available for opening '/home/user/Downloads/report.odt'"),
        QMessageBox::Ok, QMessageBox::Ok);
    box->ui.MiddleIconLabel->setPixmap(QIcon(QStringLiteral(":/ZqARC/Resources/test_dlg/error.png")).pixmap(32, 32));
    return box;
});

// A recent archive that is gone.
const Screens::Registrar recentGone("error-dialog-recent-gone", [] {
    return new CErrorHandlerDlg(
        QStringLiteral("The file cannot be opened."),
        QStringLiteral("\"/home/user/Downloads/holiday photos.zq\": No such file or directory\n"
                       "This shortcut will no longer work properly and will be removed from recent archive list."),
        nullptr, false, false);
});

// The skip question of the progress dialog.
const Screens::Registrar ignoreAll("message-box-ignore-all", [] {
    return new CZqMessageBox(nullptr, QStringLiteral("Extraction error"),
                             QStringLiteral("Error extracting %1").arg(QStringLiteral("photos/beach.jpg")),
                             CZqMessageBox::IgnoreAll | QMessageBox::Ignore | QMessageBox::Abort, QMessageBox::Abort);
});

const Screens::Registrar errorDialog("error-dialog", [] {
    const CErrorHandler& eh = CErrorHandler::GetInstance();
    return new CErrorHandlerDlg(ErrorText(ER::MBERRTitleDamaged), eh.GetErrDescr(-3), nullptr, false, false);
});

const Screens::Registrar errorDialogHtml("error-dialog-html", [] {
    const CErrorHandler& eh = CErrorHandler::GetInstance();
    return new CErrorHandlerDlg(ErrorText(ER::MBERRTitle), eh.GetErrDescr(-21), nullptr, false, true);
});
// The error dialog as the error reporter fills it for `report`.
QWidget* AsReported(const std::function<void(CErrorHandler&)>& report)
{
    CErrorHandler& eh = CErrorHandler::GetInstance();
    QString title, text;
    const auto previous = eh.SetShowErrorImplHook([&](const QString& t, const QString& m, bool, bool, const QString&) {
        title = t;
        text = m;
        return 0;
    });
    const auto previousStats = eh.SetStatisticsHook([](const QString&) {});
    report(eh);
    eh.SetShowErrorImplHook(previous);
    eh.SetStatisticsHook(previousStats);
    return new CErrorHandlerDlg(title, text, nullptr, false, false);
}

// A rebuild whose write failed: the message, the archive and the system's
// reason, as the error reporter puts them together.
const Screens::Registrar errorDialogWriteFailure("error-dialog-write-failure", [] {
    return AsReported([](CErrorHandler& eh) {
        eh.ShowError(-12, QStringLiteral("/home/user/Documents/reports.zq"), false,
                     QStringLiteral("No space left on device"));
    });
});

// A Zq archive whose volumes cannot hold the list of its items: the archive
// and the volume size to choose.
const Screens::Registrar errorDialogVolumeTooSmall("error-dialog-volume-too-small", [] {
    return AsReported([](CErrorHandler& eh) {
        eh.ShowError(-5, QStringLiteral("/home/user/Documents/photos.zq"), false,
                     CZqPack::VolumeTooSmallReason(832512));
    });
});

// An extraction that wrote nothing: the message with the archive's name,
// and what was not written as the completion window lists it.
const Screens::Registrar errorDialogNothingWritten("error-dialog-nothing-written", [] {
    return AsReported([](CErrorHandler& eh) {
        const QString leftOut =
            QCoreApplication::translate("USE_CProgressDlgManager_INSTEAD::CBaseProgressDlg", "Not written:")
            + QStringLiteral("\nphotos/beach.jpg\nphotos/harbour.jpg\nnotes.txt");
        eh.ShowError(-6, QStringLiteral("/home/user/Downloads/holiday.zip"), false, QString(), leftOut);
    });
});

// An archive whose creation the user ended at the question about a file
// that could not be read: the file, the reason and what is left.
const Screens::Registrar errorDialogStopped("error-dialog-stopped", [] {
    return new CErrorHandlerDlg(CProgressDlgManager::StopSummaryTitle(),
                                QStringLiteral("Can't read file\n/home/user/project/secrets.txt\n(Permission denied)\n\n"
                                               "The archive \"/home/user/project.zq\" was not created."),
                                nullptr, false, false);
});

// A damaged archive the user opened.
const Screens::Registrar errorDialogNotOpened("error-dialog-not-opened", [] {
    return AsReported(
        [](CErrorHandler& eh) { eh.ShowOpenError(-3, QStringLiteral("/home/user/Downloads/backup.tar")); });
});

// A file name of 300 characters wraps; the dialogs keep within the screen.
QString LongName()
{
    return QStringLiteral("/home/user/Downloads/") + QStringLiteral("holiday-photos-").repeated(20) + QStringLiteral(".zq");
}

const Screens::Registrar errorDialogLongName("error-dialog-long-name", [] {
    return new CErrorHandlerDlg(ErrorText(ER::MBERRTitle), QStringLiteral("Can't read file %1").arg(LongName()),
                                nullptr, false, false);
});

const Screens::Registrar messageBoxLongName("message-box-long-name", [] {
    return new CZqMessageBox(nullptr, QStringLiteral("Extraction error"),
                             QStringLiteral("Error extracting %1").arg(LongName()),
                             CZqMessageBox::IgnoreAll | QMessageBox::Ignore | QMessageBox::Abort, QMessageBox::Abort);
});

const Screens::Registrar about("about", [] {
    QCoreApplication::setApplicationVersion(QStringLiteral("1.5.86.4890"));
    return new CAboutDlg(nullptr);
});
} // namespace
