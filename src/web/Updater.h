#ifndef ZQ_CONSOLE
#pragma once
// CUpdater: runs one update check at a time on a thread of its own and turns
// the checker's verdict into what the user meets on the GUI thread: the
// offer of a newer version (accepted silently on automatic checks when
// "AutoUpdateEnabled" is on: that only downloads, nothing is installed
// without the user), the note that the offered update is ready, or, on a
// manual check, the note that the running version is the latest or that the
// check could not be made, and why. An accepted
// offer is recorded and downloaded by a second copy of the program started
// with "download_update"; when that copy could not take the download's lock
// it is not started and the user is told.
//
// Contract: created and used on the GUI thread; CheckForUpdate returns at
// once. While a check runs a further request is dropped, except a manual one
// during an automatic check: that one runs when the running check ends. The updater thread waits
// for the GUI thread's answers on a semaphore that the destructor releases
// too: destroying the updater with an answer or a reply pending ends the
// thread at once, and what was pending is not recorded.
#include <QSemaphore>
#include <QThread>

#include <atomic>
#include <functional>

#include "web/UpdateInfo.h"

class CUpdateChecker;
class QMessageBox;
class QWidget;

class CUpdater : public QThread
{
    Q_OBJECT
public:
    // The process's one updater, created on first use.
    static CUpdater& instance();

    CUpdater();
    ~CUpdater() override;

    void CheckForUpdate(bool manual);
    // Ends a running check at once (see the contract) and takes no more;
    // the destructor does the same. Called before the application object
    // goes, so that the check's objects end while it exists.
    void stop();
    // Asks the user about the offered version; 0x4000 means agreed.
    int ShowUpdateDlg(const Version& offered, bool alreadyDownloaded) const;

    // The note that the offered update is downloaded already; the caller
    // owns it.
    static QMessageBox* NewUpdateReadyBox(QWidget* parent);
    // The note that an accepted update cannot be downloaded because the
    // download's lock cannot be had; the caller owns it.
    static QMessageBox* NewDownloadBlockedBox(QWidget* parent);

    // True while the updater thread waits for the GUI thread (for tests).
    bool isWaitingForAnswer() const { return m_waiting; }

public slots:
    void OnUpdateCheckFinished();
    void OnUpdateAvailable(CUpdateChecker* self);
    void OnUpdateUnavailable();
    void OnCheckFailed(const QString& reason);

protected:
    void run() override;

private:
    // Updater thread: runs `call` on the GUI thread and waits until it has
    // run or the updater is being destroyed.
    void CallOnGuiThread(std::function<void()> call);

    bool m_manual = false;
    bool m_manualPending = false; // GUI thread only
    std::atomic<bool> m_exiting{false};
    std::atomic<bool> m_waiting{false};
    QSemaphore m_answered;
};
#endif
