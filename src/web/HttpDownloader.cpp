/*
 * Drives one download as a series of requests over a single partial file: onStartDownload sends a
 * request, readArrived appends its bytes, and onReplyFinished follows a redirect, schedules
 * another request, or checks and renames the file. The size of the partial file is the record of
 * progress, so emptying it makes the next request start from zero. m_reply is the request in
 * flight; clearReply sets it to null, and the handlers test it again after calls that may have
 * dropped it. Once requests have begun, a final failure goes through giveUp before its signal is
 * emitted.
 */
#ifndef ZQ_CONSOLE
#include "web/HttpDownloader.h"

#include "foundation/PathStringTools.h"
#include "web/UpdateInfo.h"
#include "web/UpdateManifest.h"

#include <QCryptographicHash>
#include <QNetworkAccessManager>
#include <QNetworkRequest>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace
{
// The first byte of a "Content-Range: bytes FIRST-LAST/TOTAL" answer; -1
// when the header is missing or not of that form.
qint64 ContentRangeStart(const QByteArray& header)
{
    const QByteArray text = header.trimmed();
    if (!text.startsWith("bytes "))
        return -1;
    const int dash = text.indexOf('-', 6);
    if (dash <= 6)
        return -1;
    bool ok = false;
    const qint64 first = text.mid(6, dash - 6).trimmed().toLongLong(&ok);
    return ok && first >= 0 ? first : -1;
}
} // namespace

CHttpDownloader::CHttpDownloader(QObject* parent, const QUrl& url, const QString& folder,
                                 const QString& name, qint64 size, const QString& sha256,
                                 int retryDelay, int restartDelay, int stallTimeout)
    : QObject(parent),
      m_network(new QNetworkAccessManager(this)),
      m_url(url),
      m_currentUrl(url),
      m_sha256(sha256),
      m_size(size),
      m_retryDelay(retryDelay),
      m_restartDelay(restartDelay)
{
    qRegisterMetaType<CHttpDownloader::FileError>("CHttpDownloader::FileError");
    qRegisterMetaType<QNetworkReply::NetworkError>("QNetworkReply::NetworkError");
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &CHttpDownloader::onStartDownload);
    m_stall.setSingleShot(true);
    m_stall.setInterval(qMax(1, stallTimeout));
    connect(&m_stall, &QTimer::timeout, this, &CHttpDownloader::onStalled);
    // Bad arguments emit no signal, since nobody can be connected during construction; the caller
    // has to read error() afterwards.
    if (!IsAllowedUrl(url) || folder.isEmpty() || !IsPlainFileName(name) || size <= 0 ||
        !SUpdateInfo::IsSha256Hex(sha256)) {
        m_error = true;
        return;
    }
    QString base = folder;
    AddSlashIfNeed(base);
    m_finalPath = base + name;
    m_partPath = m_finalPath + QStringLiteral(".part");
    if (!openPartFile()) {
        m_error = true;
        m_partPath.clear();
        return;
    }
    onStartDownload();
}

CHttpDownloader::~CHttpDownloader()
{
    // The partial file is not deleted here. If the object goes away in mid-download the file stays
    // on disk until openPartFile drops it for the next download of that name.
    clearReply();
    m_network->deleteLater();
    m_file.close();
}

bool CHttpDownloader::IsAllowedUrl(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return false;
    const QString scheme = url.scheme();
    return scheme == QLatin1String("https") ||
           (scheme == QLatin1String("http") && url.host() == QLatin1String("127.0.0.1"));
}

bool CHttpDownloader::openPartFile()
{
    // Whatever lies under the partial name is dropped, not followed: a link
    // planted there must not steer the download to another file.
    const QByteArray native = QFile::encodeName(m_partPath);
    if (::unlink(native.constData()) != 0 && errno != ENOENT)
        return false;
    // O_EXCL makes the call fail if something has taken the name again since the unlink, so the
    // descriptor always belongs to a new, empty file that only this user can read or write.
    const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // With AutoCloseHandle m_file owns the descriptor from here on; when open fails it does not,
    // so it is closed by hand.
    if (!m_file.open(fd, QIODevice::ReadWrite, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        ::unlink(native.constData());
        return false;
    }
    return true;
}

void CHttpDownloader::onStartDownload()
{
    // Only one request at a time may write the partial file, so a start is ignored while a reply
    // is pending or after a final failure.
    if (m_error || m_reply)
        return;
    QNetworkRequest request(m_currentUrl);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (m_file.size() > 0)
        request.setRawHeader("Range", QByteArray("bytes=") + QByteArray::number(m_file.size()) + '-');
    m_statusChecked = false;
    m_reply = m_network->get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &CHttpDownloader::onReplyReadyRead);
    connect(m_reply, &QNetworkReply::errorOccurred, this, &CHttpDownloader::onReplyError);
    connect(m_reply, &QNetworkReply::finished, this, &CHttpDownloader::onReplyFinished);
    connect(m_reply, &QNetworkReply::metaDataChanged, &m_stall, qOverload<>(&QTimer::start));
    m_stall.start();
}

void CHttpDownloader::onStalled()
{
    if (!m_reply || !keepArrived())
        return;
    // Whatever arrived is kept; the next request asks for the rest.
    clearReply();
    scheduleStart(m_retryDelay);
    emit networkError(QNetworkReply::TimeoutError);
}

bool CHttpDownloader::acceptReplyStatus()
{
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 200) {
        // The whole file, even when only the rest was asked for: start over.
        clearProgress();
        m_redirects = 0;
        return true;
    }
    if (status == 206) {
        // With 1000 bytes stored the request asked for "bytes=1000-", so the part must begin at
        // 1000; any other start would leave a gap or an overlap in the file. With nothing stored
        // no range was asked for, and a 206 is refused too.
        if (m_file.size() > 0 && ContentRangeStart(m_reply->rawHeader("Content-Range")) == m_file.size()) {
            m_redirects = 0;
            return true;
        }
        // A part that does not continue the file: ask for all of it again.
        clearReply();
        clearProgress();
        scheduleStart(m_retryDelay);
        return false;
    }
    // Redirects are followed when the reply ends; error pages (4xx, 5xx) are
    // reported through onReplyError. Neither body is kept.
    return false;
}

void CHttpDownloader::onReplyReadyRead()
{
    QNetworkReply* reply = qobject_cast<QNetworkReply*>(sender());
    if (reply && reply == m_reply)
        readArrived();
}

bool CHttpDownloader::keepArrived()
{
    // Until m_statusChecked is true, m_storeBody still holds the verdict on the previous reply, so
    // both are tested before any bytes are stored.
    if (m_statusChecked && m_storeBody && m_reply->bytesAvailable() > 0)
        readArrived();
    return m_reply != nullptr;
}

void CHttpDownloader::readArrived()
{
    m_stall.start();
    if (!m_statusChecked) {
        m_statusChecked = true;
        m_storeBody = acceptReplyStatus();
        if (!m_reply)
            return;
    }
    // The body is read even when it is not kept, so that a rejected answer does not pile up in the
    // reply's buffer.
    const QByteArray data = m_reply->readAll();
    if (!m_storeBody || data.isEmpty())
        return;
    // The limit is tested before writing: with 900 of 1000 bytes stored, 200 more would make 1100,
    // and the download fails without storing them.
    if (m_file.size() + data.size() > m_size) {
        failFile(ContentMismatch);
        return;
    }
    // The flush brings out a full disk here, where it can still be reported, instead of leaving it
    // to the close.
    if (!m_file.seek(m_file.size()) || m_file.write(data) != data.size() || !m_file.flush()) {
        failFile(WriteFailed);
        return;
    }
    emit downloadProgress(m_file.size(), m_size);
}

void CHttpDownloader::onReplyError(QNetworkReply::NetworkError error)
{
    QNetworkReply* reply = qobject_cast<QNetworkReply*>(sender());
    // Bytes that arrived before the connection broke are kept.
    if (!reply || reply != m_reply || !keepArrived())
        return;
    clearReply();
    if (error == QNetworkReply::ContentNotFoundError) {
        if (m_restartDelay <= 0) {
            failNetwork(error);
            return;
        }
        // A missing resource may have been reached through a redirect, so the restart goes back to
        // the first address with an empty file and a fresh redirect count.
        clearProgress();
        m_currentUrl = m_url;
        m_redirects = 0;
        scheduleStart(m_restartDelay);
    } else {
        // Keep what arrived; the next request asks for the rest.
        scheduleStart(m_retryDelay);
    }
    // This signal also goes out for errors that will be retried. A listener tells a final one by
    // error(), which failNetwork sets before it emits.
    emit networkError(error);
}

void CHttpDownloader::onReplyFinished()
{
    QNetworkReply* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply || reply != m_reply)
        return;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QVariant target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute);
    if (!m_statusChecked) {
        // A reply without a body (a redirect, an empty answer) never passed
        // through onReplyReadyRead.
        m_statusChecked = true;
        m_storeBody = acceptReplyStatus();
        if (!m_reply)
            return;
    }
    if (m_storeBody && reply->bytesAvailable() > 0) {
        // Called directly, the slot still finds this reply in sender(), because it runs inside the
        // handling of the reply's finished signal.
        onReplyReadyRead();
        if (!m_reply)
            return;
    }
    clearReply();
    if (target.canConvert<QUrl>() && !target.toUrl().isEmpty() && status >= 300 && status < 400) {
        const QUrl next = m_currentUrl.resolved(target.toUrl());
        // The count grows before the test, so five redirects in a row pass and the sixth fails. An
        // accepted 200 or 206 sets it back to zero.
        if (++m_redirects > kMaxRedirects) {
            failNetwork(QNetworkReply::TooManyRedirectsError);
            return;
        }
        if (next.scheme() != m_url.scheme() || next.host().compare(m_url.host(), Qt::CaseInsensitive) != 0 ||
            !IsAllowedUrl(next)) {
            failNetwork(QNetworkReply::InsecureRedirectError);
            return;
        }
        // The new address is kept for later requests as well, so a resume goes straight to it
        // without repeating the redirect.
        m_currentUrl = next;
        clearProgress();
        onStartDownload();
        return;
    }
    if (!m_storeBody || m_file.size() < m_size) {
        // Cut short or not an answer with the file: ask again for the rest.
        scheduleStart(m_retryDelay);
        return;
    }
    if (!matchesManifest()) {
        failFile(ContentMismatch);
        return;
    }
    m_file.close();
    if (::rename(QFile::encodeName(m_partPath).constData(), QFile::encodeName(m_finalPath).constData()) != 0) {
        failFile(WriteFailed);
        return;
    }
    emit finished(m_finalPath);
}

bool CHttpDownloader::matchesManifest()
{
    // Writing left the position at the end of the file, and addData reads from the current
    // position, so without the seek it would hash nothing.
    if (m_file.size() != m_size || !m_file.seek(0))
        return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&m_file))
        return false;
    // toHex gives lower-case digits and the comparison is case-sensitive, so an upper-case
    // expected hash would never match.
    return QString::fromLatin1(hash.result().toHex()) == m_sha256;
}

void CHttpDownloader::clearReply()
{
    m_stall.stop();
    if (!m_reply)
        return;
    QNetworkReply* reply = m_reply;
    // The member is cleared and the signals cut before abort(), which itself reports an error and
    // an end; otherwise those would come back into the handlers as a new failure.
    m_reply = nullptr;
    disconnect(reply, nullptr, this, nullptr);
    // A reply that reported an error has already ended its transfer.
    if (reply->error() == QNetworkReply::NoError)
        reply->abort();
    reply->deleteLater();
}

void CHttpDownloader::clearProgress()
{
    if (m_file.isOpen()) {
        m_file.resize(0);
        m_file.seek(0);
    }
}

void CHttpDownloader::giveUp()
{
    m_error = true;
    m_timer.stop();
    clearReply();
    m_file.close();
    if (!m_partPath.isEmpty())
        ::unlink(QFile::encodeName(m_partPath).constData());
}

void CHttpDownloader::failFile(FileError error)
{
    giveUp();
    emit fileError(error);
}

void CHttpDownloader::failNetwork(QNetworkReply::NetworkError error)
{
    giveUp();
    emit networkError(error);
}

void CHttpDownloader::scheduleStart(int delay)
{
    if (!m_error)
        m_timer.start(qMax(0, delay));
}
#endif
