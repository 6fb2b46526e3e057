#ifndef ZQ_CONSOLE
#pragma once
// CUpdateChecker: asks the maker's endpoint once which version is the newest
// for this installation and tells the updater whether it is newer than the
// running one. Only an answer with HTTP status 200 whose manifest carries a
// valid signature of the program's key counts; any other answer, a failed
// request, no endpoint or no key reads as version 0.0.0.0, never newer.
// The installation id and the start-up code travel only when the user
// agreed to help improve the program ("agreetoimprove").
//
// A check that could not be made (no endpoint, no key, no answer, an answer
// that is not a signed manifest) never reads as "no newer version": a manual
// check reports it through showCheckFailed with the reason in the user's
// words. A request that receives nothing for UpdateStallTimeout() is ended.
//
// Contract: constructed on the thread that runs its event loop (the updater
// thread); CheckUpdate returns at once and the verdict comes from that loop:
// showUpdateAvailable, or (manual checks only) showUpdateUnavailable or
// showCheckFailed, then finished(), exactly once per check, also when
// nothing was sent.
// CheckDownloadedUpdateValidity blocks on the record lock.
#include <QNetworkAccessManager>
#include <QObject>
#include <QTimer>
#include <QUuid>

#include "web/UpdateInfo.h"
#include "web/UpdateManifest.h"
#include "web/UpdateTimeStamp.h"

class QNetworkReply;

class CUpdateChecker : public QObject
{
    Q_OBJECT
public:
    static constexpr const char* kBuildId = "155";

    CUpdateChecker();

    void CheckUpdate(bool manual);
    // True when an automatic check may run now (24-hour rules).
    bool CanCheck();
    // Forgets a downloaded update whose file is gone or no longer the one
    // the offer named.
    static void CheckDownloadedUpdateValidity();
    // Where the download process fetches the offered file.
    QString recievedVersionDownloadUrl() const;
    // The query of the check request, as sent.
    QString CheckQuery() const;

    const Version& receivedVersion() const { return m_received; }
    const SUpdateManifest& receivedManifest() const { return m_manifest; }
    bool isManual() const { return m_manual; }
    // Why the last check could not be made; empty when it was made.
    const QString& failure() const { return m_failure; }

    // The user's answer to the offer of the received version.
    void OnUpdateAvailableAgreed();
    void OnUpdateAvailableDeclined();

    void ReadChanID();

signals:
    void showUpdateAvailable(CUpdateChecker* self);
    void showUpdateUnavailable();
    void showCheckFailed(const QString& reason);
    void finished();

private slots:
    void OnReplyFinished(QNetworkReply* reply);

private:
    void ReadInstallationId();
    void Conclude();
    void Fail(const QString& reason);
    QString ReplyFailure(QNetworkReply* reply, int status) const;

    Version m_current;
    Version m_received;
    SUpdateManifest m_manifest;
    bool m_manual = false;
    bool m_timedOut = false;
    QString m_failure;
    QNetworkAccessManager m_network;
    QTimer m_stall;
    QUuid m_uid;
    CUpdateTimeStamp m_stamp;
    int m_channel = 0;
};
#endif
