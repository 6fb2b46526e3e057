// Screens of the update service: the offer of a new version, the note that
// the running version is the latest or that the check could not be made, the
// note that an update is ready, and
// the install prompt at start-up.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QThread>
#include <QWebFrame>
#include <QWebView>

#include "ScreenRegistry.h"
#include "web/UpdateAvailableDlg.h"
#include "web/UpdateDownloadedDlg.h"
#include "web/UpdateUnavailableDlg.h"
#include "web/Updater.h"

namespace
{
Version Offered()
{
    Version v;
    SUpdateInfo::Str2Ver(v, QStringLiteral("1.5.87.5000"));
    return v;
}

// Waits until the page shows the version it is about.
QWidget* Loaded(CUpdatePageDlg* dialog)
{
    QElapsedTimer timer;
    timer.start();
    auto shown = [dialog] {
        return dialog->isLoaded() &&
               !dialog->view()->page()->mainFrame()->evaluateJavaScript(
                   QStringLiteral("document.getElementById('version').textContent")).toString().isEmpty();
    };
    while (!shown() && timer.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return dialog;
}

const Screens::Registrar available("update-available",
                                   [] { return Loaded(new CUpdateAvailableDlg(Offered(), nullptr)); });
const Screens::Registrar unavailable("update-unavailable",
                                     [] { return static_cast<QWidget*>(new CUpdateUnavailableDlg(nullptr)); });
const Screens::Registrar checkFailed("update-check-failed", [] {
    auto* dialog = new CUpdateUnavailableDlg(nullptr);
    dialog->ShowCheckFailed(QCoreApplication::translate(
        "CUpdateChecker", "The update server did not answer within %1 seconds.").arg(30));
    return static_cast<QWidget*>(dialog);
});
const Screens::Registrar checkNotSetUp("update-check-not-set-up", [] {
    auto* dialog = new CUpdateUnavailableDlg(nullptr);
    dialog->ShowCheckFailed(
        QCoreApplication::translate("CUpdateChecker", "No update server is set up for this installation."));
    return static_cast<QWidget*>(dialog);
});
const Screens::Registrar ready("update-ready",
                               [] { return static_cast<QWidget*>(CUpdater::NewUpdateReadyBox(nullptr)); });
const Screens::Registrar downloaded("update-downloaded",
                                    [] { return Loaded(new CUpdateDownloadedDlg(Offered(), nullptr)); });
} // namespace
