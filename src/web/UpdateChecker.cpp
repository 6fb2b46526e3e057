/*
 * Sends one version query, checks the signed reply and turns it into signals. CheckUpdate stamps
 * the time, then starts the request and the stall timer; OnReplyFinished accepts the manifest or
 * finds the reason against it. The outcome goes through Conclude or Fail, which both end with
 * finished(). The user's answer is stored later against m_received, so it needs an accepted reply
 * first.
 */
#ifndef ZQ_CONSOLE
#include "web/UpdateChecker.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include "app/StartupCode.h"
#include "foundation/SettingsKeys.h"
#include "foundation/ZqArcSettings.h"
#include "web/MakerEndpoint.h"
#include "web/UpdateServices.h"

namespace
{
// A manifest is a few short lines; more than this is not one.
constexpr qint64 kMaxReply = 4096;

QString Encoded(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}
} // namespace

CUpdateChecker::CUpdateChecker()
    : m_current(RunningVersion()),
      m_stamp(QStringLiteral("UpdateCheck"), nullptr, UpdateServices().clock)
{
    ReadInstallationId();
    ReadChanID();
    connect(&m_network, &QNetworkAccessManager::finished, this, &CUpdateChecker::OnReplyFinished);
    m_stall.setSingleShot(true);
}

// An id is created only when none is stored, and is saved at once so that later runs find the same
// one.
void CUpdateChecker::ReadInstallationId()
{
    CZqArcSettings& settings = CZqArcSettings::instance();
    const QString text = settings.GetUID();
    if (!text.isEmpty()) {
        m_uid = QUuid(text);
        return;
    }
    m_uid = QUuid::createUuid();
    settings.SetUserValue(QLatin1String(Const::UID), m_uid.toString());
    settings.Sync();
}

void CUpdateChecker::ReadChanID()
{
    CZqArcSettings& settings = CZqArcSettings::instance();
    quint32 channel = settings.GetSystemValue(QLatin1String(Const::ChannelID), -1).toUInt();
    // The default -1 reads as 0xFFFFFFFF through toUInt, which marks a missing system value; only
    // then does the user's value count, with 0 as its default.
    if (channel == 0xFFFFFFFFu)
        channel = settings.GetUserValue(QLatin1String(Const::ChannelID), 0).toUInt();
    m_channel = qint32(channel);
}

bool CUpdateChecker::CanCheck()
{
    return m_stamp.CanCheck(m_current, CUpdateTimeStamp::kDayMs, CUpdateTimeStamp::kDayMs);
}

QString CUpdateChecker::CheckQuery() const
{
    // Who is asking and how the program was started is told only to an
    // endpoint the user agreed to help.
    const bool agreed = CZqArcSettings::instance().IsSendStatsAgreed();
    const QString uid = agreed ? m_uid.toString().toUpper() : QString();
    const QString usage = agreed ? StartupParam() : QString();
    // One arg() call fills all four places in a single pass, so percent codes in the encoded
    // values, such as "%7B" for the id's opening brace, are not taken for placeholders.
    return QStringLiteral("?uid=%1&build_id=%2&channel_id=%3&usage=%4")
        .arg(Encoded(uid), QLatin1String(kBuildId), QString::number(m_channel), Encoded(usage));
}

void CUpdateChecker::CheckUpdate(bool manual)
{
    m_manual = manual;
    // Stamped before anything can fail, so an attempt without an endpoint or an answer is recorded
    // too.
    m_stamp.SaveTimeStamp();
    const QString address = UpdateEndpointUrl(QStringLiteral("/check_version") + CheckQuery());
    // Without an endpoint or a key no answer could be accepted: ask nobody.
    if (address.isEmpty() || UpdatePublicKey().isEmpty()) {
        const QString reason =
            address.isEmpty() ? tr("No update server is set up for this installation.")
                              : tr("This build of Zq has no key to verify updates with.");
        // Queued, so that CheckUpdate returns before any signal is emitted, just as when a request
        // is sent.
        QMetaObject::invokeMethod(this, [this, reason] { Fail(reason); }, Qt::QueuedConnection);
        return;
    }
    QNetworkRequest request(QUrl(address, QUrl::StrictMode));
    // Only the endpoint's own answer counts: a redirect is not followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = m_network.get(request);
    // A server that accepts and then sends nothing must not hold the check.
    m_stall.setInterval(UpdateStallTimeout());
    connect(&m_stall, &QTimer::timeout, reply, [this, reply] {
        // Set before abort(), which finishes the reply: ReplyFailure needs the flag to tell a
        // stall from other errors.
        m_timedOut = true;
        reply->abort();
    });
    // Restarting the timer limits silence, not total time: with a limit of 30 s, data arriving
    // after 29 s allows another 30 s.
    auto progressed = [this] { m_stall.start(); };
    connect(reply, &QNetworkReply::metaDataChanged, this, progressed);
    connect(reply, &QNetworkReply::uploadProgress, this, progressed);
    m_stall.start();
    // An answer longer than any manifest is not read to its end.
    connect(reply, &QNetworkReply::downloadProgress, reply, [this, reply](qint64 received, qint64) {
        m_stall.start();
        if (received > kMaxReply)
            reply->abort();
    });
}

QString CUpdateChecker::ReplyFailure(QNetworkReply* reply, int status) const
{
    // Tested first, since a reply aborted for stalling may already carry status 200 or none at
    // all.
    if (m_timedOut) {
        // Rounds up to whole seconds: 1000 ms gives 1, 1500 ms gives 2.
        const int seconds = (m_stall.interval() + 999) / 1000;
        return seconds == 1 ? tr("The update server did not answer within a second.")
                            : tr("The update server did not answer within %1 seconds.").arg(seconds);
    }
    // A reply without an HTTP status attribute converts to 0, which means no HTTP answer arrived.
    if (status == 0)
        return tr("The update server could not be reached (%1).").arg(reply->errorString());
    if (status != 200)
        return tr("The update server answered with the HTTP status %1.").arg(status);
    // Status 200 ends here for a bad signature, but also for an answer that was too long or broke
    // off.
    return tr("The update server's answer is not a signed update offer.");
}

void CUpdateChecker::OnReplyFinished(QNetworkReply* reply)
{
    m_stall.stop();
    // The reply lives on until deleteLater takes effect, so the timer must no longer be able to
    // abort it.
    disconnect(&m_stall, nullptr, reply, nullptr);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Reads one byte beyond the limit so that an oversized body shows: 4096 bytes pass the size
    // test below, 4097 fail it.
    const QByteArray body = reply->read(kMaxReply + 1);
    SUpdateManifest manifest;
    const bool answered = !m_timedOut && reply->error() == QNetworkReply::NoError && status == 200 &&
                          body.size() <= kMaxReply && ReadSignedManifest(body, UpdatePublicKey(), manifest);
    const QString failure = answered ? QString() : ReplyFailure(reply, status);
    reply->deleteLater();
    if (!answered) {
        Fail(failure);
        return;
    }
    // Stored only after the signature check, so a failed check leaves the received version and
    // manifest untouched.
    m_manifest = manifest;
    m_received = manifest.version;
    Conclude();
}

void CUpdateChecker::Fail(const QString& reason)
{
    // Set before the signals, so their receivers can already read failure(). Automatic checks fail
    // without a message.
    m_failure = reason;
    if (m_manual)
        emit showCheckFailed(reason);
    emit finished();
}

void CUpdateChecker::Conclude()
{
    // Strictly older only: an equal or lower received version is not offered, and only a manual
    // check reports that.
    if (SUpdateInfo::CompareVersions(m_current, m_received) < 0) {
        m_stamp.SaveUserChooseDate();
        emit showUpdateAvailable(this);
    } else if (m_manual) {
        emit showUpdateUnavailable();
    }
    emit finished();
}

QString CUpdateChecker::recievedVersionDownloadUrl() const
{
    // The query names this build and its channel, not the offered version.
    return UpdateEndpointUrl(QStringLiteral("/getone.jsp?alt_build_id=%1&channel_id=%2")
                                 .arg(QLatin1String(kBuildId))
                                 .arg(m_channel));
}

void CUpdateChecker::OnUpdateAvailableAgreed()
{
    m_stamp.SaveUserChoose(m_received, UUC_AGREED);
}

void CUpdateChecker::OnUpdateAvailableDeclined()
{
    m_stamp.SaveUserChoose(m_received, UUC_DECLINED);
}

void CUpdateChecker::CheckDownloadedUpdateValidity()
{
    SUpdateInfo info;
    // Only a Downloaded record is tested, as its file path is set together with that state; a
    // pending download is left alone.
    if (info.load() && info.state == SUpdateInfo::Downloaded &&
        !UpdateFileMatches(info.filePath, info.size, info.sha256)) {
        info.reset();
        info.save();
    }
}
#endif
