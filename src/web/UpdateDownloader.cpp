#ifndef ZQ_CONSOLE
#include "web/UpdateDownloader.h"

#include <QUrl>

#include "app/NamedMutex.h"
#include "web/MakerEndpoint.h"
#include "web/UpdateFolder.h"
#include "web/UpdateServices.h"

CUpdateDownloader::CUpdateDownloader()
    : m_mutex(std::make_unique<CNamedMutex>(QString::fromLatin1(kMutexName)))
{
    const auto fail = [this](EStart why) {
        m_start = why;
        m_error = true;
    };
    SUpdateInfo info;
    info.load();
    if (info.state != SUpdateInfo::DownloadPending || !info.valid()) {
        fail(NothingPending);
        return;
    }
    if (!m_mutex->IsUsable()) {
        fail(NoLock);
        return;
    }
    if (!m_mutex->IsFirst()) {
        fail(AnotherDownloadRuns);
        return;
    }
    // Files come only from the configured endpoint; without one nothing is
    // fetched, whatever an earlier run recorded.
    const QUrl url(info.url, QUrl::StrictMode);
    const QUrl endpoint(UpdateEndpointUrl(QStringLiteral("/")), QUrl::StrictMode);
    if (endpoint.isEmpty() || url.scheme() != endpoint.scheme() ||
        url.host().compare(endpoint.host(), Qt::CaseInsensitive) != 0 || url.port() != endpoint.port()) {
        fail(NotFromEndpoint);
        return;
    }
    const SUpdateServices& services = UpdateServices();
    const QString folder = services.downloadFolder.isEmpty() ? PrivateUpdateFolder() : services.downloadFolder;
    if (folder.isEmpty()) {
        fail(NoFolder);
        return;
    }
    m_version = info.version;
    m_sha256 = info.sha256;
    m_downloader = new CHttpDownloader(this, url, folder, info.name, info.size,
                                       info.sha256, services.retryDelay, services.restartDelay,
                                       UpdateStallTimeout());
    if (m_downloader->error()) {
        delete m_downloader;
        m_downloader = nullptr;
        fail(DownloaderFailed);
        return;
    }
    connect(m_downloader, &CHttpDownloader::finished, this, &CUpdateDownloader::onDownloadFinished);
    connect(m_downloader, &CHttpDownloader::fileError, this, &CUpdateDownloader::onDownloadFileError);
    connect(m_downloader, &CHttpDownloader::networkError, this, &CUpdateDownloader::onDownloadNetworkError);
}

CUpdateDownloader::~CUpdateDownloader() = default;

bool CUpdateDownloader::GuardAvailable()
{
    return CNamedMutex(QString::fromLatin1(kMutexName)).IsUsable();
}

void CUpdateDownloader::onDownloadFinished(QString targetFilePath)
{
    {
        SUpdateInfo info;
        info.load();
        // The record may name another offer by now; this file is not its.
        if (info.valid() && SUpdateInfo::CompareVersions(m_version, info.version) == 0 && info.sha256 == m_sha256) {
            info.filePath = targetFilePath;
            info.state = SUpdateInfo::Downloaded;
            info.save();
        }
    }
    end();
}

void CUpdateDownloader::onDownloadFileError(CHttpDownloader::FileError error)
{
    if (!m_downloader || !m_downloader->error())
        return;
    if (error == CHttpDownloader::ContentMismatch) {
        // What the endpoint delivers is not what the offer signed: forget
        // the offer, so that nothing points at a download again until a new
        // check brings a new one.
        SUpdateInfo info;
        info.load();
        if (SUpdateInfo::CompareVersions(m_version, info.version) == 0 && info.sha256 == m_sha256) {
            info.reset();
            info.save();
        }
    }
    end();
}

void CUpdateDownloader::onDownloadNetworkError(QNetworkReply::NetworkError error)
{
    // A server that stopped sending is not waited for in the background:
    // the process ends and the record stays pending, so the next check that
    // finds the offer starts the download again. Passing errors are retried
    // by the downloader itself.
    if (error == QNetworkReply::TimeoutError || (m_downloader && m_downloader->error()))
        end();
}

void CUpdateDownloader::end()
{
    if (m_ended)
        return;
    m_ended = true;
    emit ended();
}
#endif
