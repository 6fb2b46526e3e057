#ifndef ZQ_CONSOLE
#pragma once
// CUpdateDownloader: the "download_update" process. It runs only when it is
// the one download process and the update record waits for a download: it
// fetches the offered file into the private update folder, and records it
// as downloaded only once its size and SHA-256 match the signed offer. A
// file that does not match is deleted and the record forgotten.
//
// Contract: main thread of the download process, driven by its event loop.
// error() is true at once when there is nothing to do (another download
// process runs, no pending valid record, no endpoint or an address on
// another host than the endpoint's, no private folder) or when the lock
// that keeps downloads apart cannot be had; start() says which, and the
// process then ends. Otherwise ended() is emitted once when the download is over,
// finished, given up or stalled (nothing received for UpdateStallTimeout();
// the record then stays pending), and the process ends then. The record lock is held
// only at the start and at the end.
#include <QNetworkReply>
#include <QObject>
#include <QString>

#include <memory>

#include "web/HttpDownloader.h"
#include "web/UpdateInfo.h"

class CNamedMutex;

class CUpdateDownloader : public QObject
{
    Q_OBJECT
public:
    static constexpr const char* kMutexName = "ZqManagerUpdateDownloadMutex";

    enum EStart
    {
        Started,
        NothingPending,      // no valid record waits for a download
        AnotherDownloadRuns, // another download process holds the lock
        NoLock,              // the lock cannot be had (see GuardAvailable)
        NotFromEndpoint,     // no endpoint, or an address elsewhere
        NoFolder,            // no private folder to download into
        DownloaderFailed
    };

    CUpdateDownloader();
    ~CUpdateDownloader() override;

    // Whether a download process could take the lock that keeps downloads
    // apart: false when there is no private runtime folder for it or the
    // lock's semaphore belongs to or is open to another user. Blocks only
    // briefly; call before starting a download process, never while one of
    // this process's downloaders lives.
    static bool GuardAvailable();

    bool error() const { return m_error; }
    EStart start() const { return m_start; }
    bool isEnded() const { return m_ended; }

signals:
    void ended();

private slots:
    void onDownloadFinished(QString targetFilePath);
    void onDownloadFileError(CHttpDownloader::FileError error);
    void onDownloadNetworkError(QNetworkReply::NetworkError error);

private:
    void end();

    CHttpDownloader* m_downloader = nullptr;
    std::unique_ptr<CNamedMutex> m_mutex;
    Version m_version;
    QString m_sha256;
    bool m_error = false;
    bool m_ended = false;
    EStart m_start = Started;
};
#endif
