/*
 * Runs each check in run() on the updater thread and shows its outcome on the GUI thread. The
 * checker lives on the updater thread's stack, and its show signals pass through CallOnGuiThread,
 * which blocks that thread until the handler has returned, so a handler can read the checker
 * directly. The checker's finished signal leads to quit(), which ends the event loop and with it
 * the thread. Once stop() has set m_exiting, no new check or GUI call starts.
 */
#ifndef ZQ_CONSOLE
#include "web/Updater.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>

#include <memory>
#include <utility>

#include "foundation/ZqArcSettings.h"
#include "web/UpdateAvailableDlg.h"
#include "web/UpdateChecker.h"
#include "web/UpdateDownloader.h"
#include "web/UpdateServices.h"
#include "web/UpdateTimeStamp.h"
#include "web/UpdateUnavailableDlg.h"

CUpdater& CUpdater::instance()
{
    static CUpdater updater;
    return updater;
}

CUpdater::CUpdater()
{
    // The check the user asked for while an automatic one ran is made as
    // soon as that one has ended (queued: `finished` comes from the thread).
    connect(this, &QThread::finished, this, [this] {
        if (std::exchange(m_manualPending, false))
            CheckForUpdate(true);
    });
}

CUpdater::~CUpdater()
{
    stop();
}

// m_exiting is set first so that a queued call not yet started does nothing, and m_manualPending
// is cleared so that the thread's end starts no new check. The release must come before wait(): a
// GUI thread blocked there cannot run the queued call that would otherwise wake the updater
// thread, and both would hang. The semaphore counts, so a release made just before acquire() is
// not lost.
void CUpdater::stop()
{
    m_exiting = true;
    m_manualPending = false;
    quit();
    m_answered.release();
    wait();
}

void CUpdater::CheckForUpdate(bool manual)
{
    if (m_exiting)
        return;
    if (isRunning()) {
        // A click on "Check for update" is never dropped without a word: an
        // automatic check that shows nothing may be running.
        if (manual && !m_manual)
            m_manualPending = true;
        return;
    }
    // Written only while no check runs, so run() can read it on the updater thread without a lock.
    m_manual = manual;
    start(QThread::InheritPriority);
}

void CUpdater::run()
{
    CUpdateChecker checker;
    connect(&checker, &CUpdateChecker::finished, this, &CUpdater::OnUpdateCheckFinished);
    // A direct connection runs the lambda on the emitting thread, which is the one that has to
    // wait. The finished signal above goes to the updater object, which lives on the GUI thread,
    // and is queued there.
    connect(
        &checker, &CUpdateChecker::showUpdateAvailable, &checker,
        [this](CUpdateChecker* self) { CallOnGuiThread([this, self] { OnUpdateAvailable(self); }); },
        Qt::DirectConnection);
    connect(
        &checker, &CUpdateChecker::showUpdateUnavailable, &checker,
        [this] { CallOnGuiThread([this] { OnUpdateUnavailable(); }); }, Qt::DirectConnection);
    connect(
        &checker, &CUpdateChecker::showCheckFailed, &checker,
        [this](const QString& reason) { CallOnGuiThread([this, reason] { OnCheckFailed(reason); }); },
        Qt::DirectConnection);

    CUpdateChecker::CheckDownloadedUpdateValidity();
    if (m_exiting)
        return;
    // A manual check does not ask CanCheck. An automatic one that is not due returns before
    // exec(), which ends the thread.
    if (m_manual)
        checker.CheckUpdate(true);
    else if (checker.CanCheck())
        checker.CheckUpdate(false);
    else
        return;
    exec();
}

void CUpdater::CallOnGuiThread(std::function<void()> call)
{
    if (m_exiting)
        return;
    m_waiting = true;
    // The lambda keeps its own copy of call, because stop() may let the waiting thread leave this
    // function before the event is handled. It releases the semaphore even when it skips the call.
    QMetaObject::invokeMethod(
        this,
        [this, call] {
            if (!m_exiting)
                call();
            m_answered.release();
        },
        Qt::QueuedConnection);
    m_answered.acquire();
    m_waiting = false;
}

void CUpdater::OnUpdateCheckFinished()
{
    quit();
}

void CUpdater::OnUpdateAvailable(CUpdateChecker* checker)
{
    SUpdateInfo info;
    const bool valid = info.load();
    const Version offered = checker->receivedVersion();
    const SUpdateManifest& manifest = checker->receivedManifest();
    // The same offer: the same version of the same signed file.
    const bool sameVersion = valid && SUpdateInfo::CompareVersions(info.version, offered) == 0 &&
                             info.sha256 == manifest.sha256 && info.size == manifest.size &&
                             info.name == manifest.name;
    const bool alreadyDownloaded = sameVersion && info.state == SUpdateInfo::Downloaded;

    // A manual check asks the user; an automatic one asks only when automatic update is off and
    // the offer is not the recorded one. An offer already on record therefore goes on without a
    // second question.
    bool agreed = true;
    if (checker->isManual() || !(CZqArcSettings::instance().IsAutoUpdateEnabled() || sameVersion))
        agreed = ShowUpdateDlg(offered, alreadyDownloaded) == CUpdatePageDlg::kAccepted;
    if (!agreed) {
        checker->OnUpdateAvailableDeclined();
        return;
    }
    checker->OnUpdateAvailableAgreed();

    // A record newer than the offer is left alone. With 1.0 on record and 1.1 offered, the state
    // returns to DownloadPending and the old file path is dropped. For the same offer both are
    // kept, so an update already Downloaded leaves at the state test below instead of being
    // fetched again.
    if (SUpdateInfo::CompareVersions(info.version, offered) <= 0) {
        if (!sameVersion) {
            info.state = SUpdateInfo::DownloadPending;
            info.filePath.clear();
        }
        info.version = offered;
        info.url = checker->recievedVersionDownloadUrl();
        info.size = manifest.size;
        info.sha256 = manifest.sha256;
        info.name = manifest.name;
        info.save();
    }
    if (info.state != SUpdateInfo::DownloadPending || !info.valid())
        return;
    // A download process that cannot take its lock would end at once:
    // updates would stop without a word, so the user is told instead.
    if (!CUpdateDownloader::GuardAvailable()) {
        qWarning("update: the download cannot start: the lock that keeps downloads apart cannot be had");
        std::unique_ptr<QMessageBox> box(NewDownloadBlockedBox(QApplication::activeWindow()));
        UpdateRunDialog(*box);
        return;
    }
    UpdateSpawn(QCoreApplication::applicationFilePath(), QStringLiteral("download_update"));
}

int CUpdater::ShowUpdateDlg(const Version& offered, bool alreadyDownloaded) const
{
    if (alreadyDownloaded) {
        std::unique_ptr<QMessageBox> box(NewUpdateReadyBox(QApplication::activeWindow()));
        UpdateRunDialog(*box);
        // The install prompt comes at the next start, without waiting a day.
        CUpdateTimeStamp(QStringLiteral("UpdateInstall"), nullptr, UpdateServices().clock).SaveClear();
        // 0 is not kAccepted, so OnUpdateAvailable takes the declined path: the record stays as it
        // is and no download starts.
        return 0;
    }
    CUpdateAvailableDlg dialog(offered, QApplication::activeWindow());
    return UpdateRunDialog(dialog);
}

QMessageBox* CUpdater::NewUpdateReadyBox(QWidget* parent)
{
    auto* box = new QMessageBox(parent);
    box->setWindowIcon(QIcon(QStringLiteral(":/ZqARC/Resources/zq_prog.ico")));
    box->setIcon(QMessageBox::Information);
    box->setText(QStringLiteral("Update is ready to be installed and will be applied at the next launch of Zq. "
                                "If you want to apply update immediately please re-start Zq manually."));
    box->setWindowTitle(QStringLiteral("Update"));
    box->setStandardButtons(QMessageBox::Ok);
    return box;
}

QMessageBox* CUpdater::NewDownloadBlockedBox(QWidget* parent)
{
    auto* box = new QMessageBox(parent);
    box->setObjectName(QStringLiteral("UpdateDownloadBlockedBox"));
    box->setWindowIcon(QIcon(QStringLiteral(":/ZqARC/Resources/zq_prog.ico")));
    box->setIcon(QMessageBox::Warning);
    box->setTextFormat(Qt::PlainText);
    box->setText(tr("The update cannot be downloaded: Zq cannot take the lock that keeps downloads apart. "
                    "Your cache folder may not be yours alone, or another user may hold the lock."));
    box->setWindowTitle(QStringLiteral("Update"));
    box->setStandardButtons(QMessageBox::Ok);
    return box;
}

// The updater thread stays blocked until this returns, so the check goes on only after the dialog
// has been run.
void CUpdater::OnUpdateUnavailable()
{
    CUpdateUnavailableDlg dialog(QApplication::activeWindow());
    UpdateRunDialog(dialog);
}

void CUpdater::OnCheckFailed(const QString& reason)
{
    CUpdateUnavailableDlg dialog(QApplication::activeWindow());
    dialog.ShowCheckFailed(reason);
    UpdateRunDialog(dialog);
}
#endif
