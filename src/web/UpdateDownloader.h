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
// another host than the endpoint's, no private folder); the process
// then ends. Otherwise ended() is emitted once when the download is over,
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

    CUpdateDownloader();
    ~CUpdateDownloader() override;

    bool error() const { return m_error; }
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
};
#endif
