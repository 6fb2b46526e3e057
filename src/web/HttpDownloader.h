#ifndef ZQ_CONSOLE
#pragma once
// CHttpDownloader: fetches one file whose size and SHA-256 are known in
// advance into `<name>.part` in a given folder, resumes after network errors
// with a "Range" request, and renames the file to `<name>` only once its size
// and hash match. Nothing it stores can run before it has been checked.
//
// Contract:
// - Lives and runs on the thread that created it (normally the main thread),
//   driven by its event loop; nothing blocks.
// - Addresses: "https://" on any host, "http://" only on 127.0.0.1. Redirects
//   are resolved against the address asked, at most 5 in a row, and must keep
//   the scheme and host.
// - A request that receives nothing for `stallTimeout` ms is ended as a
//   network error (QNetworkReply::TimeoutError) and resumed like one.
// - Network errors are retried after the retry delay, a missing resource is
//   fetched again from the first address after the restart delay (0 or less:
//   never). Everything else ends the download for good: error() turns true
//   and fileError or networkError says why; the partial file is deleted.
// - finished(path) is emitted once, with the checked file's final path.
#include <QFile>
#include <QNetworkReply>
#include <QObject>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;

class CHttpDownloader : public QObject
{
    Q_OBJECT
public:
    enum FileError
    {
        OpenFailed = 0,      // the partial file cannot be created in the folder
        WriteFailed = 1,     // a write stored fewer bytes than were received
        ContentMismatch = 2  // more bytes than announced, or size or hash differ
    };
    Q_ENUM(FileError)

    static constexpr int kMaxRedirects = 5;
    static constexpr int kDefaultStallTimeout = 30000;

    // `name` is a plain file name (no "/", not "." or ".."); `sha256` is
    // lower-case hex. A bad address, name or folder makes error() true at
    // once and nothing is requested.
    CHttpDownloader(QObject* parent, const QUrl& url, const QString& folder, const QString& name,
                    qint64 size, const QString& sha256, int retryDelay, int restartDelay,
                    int stallTimeout = kDefaultStallTimeout);
    ~CHttpDownloader() override;

    // True when the download has ended for good without a file.
    bool error() const { return m_error; }

    // True for "https://" on any host and "http://" on 127.0.0.1.
    static bool IsAllowedUrl(const QUrl& url);

signals:
    void downloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void finished(QString targetFilePath);
    void fileError(CHttpDownloader::FileError error);
    void networkError(QNetworkReply::NetworkError error);

private slots:
    void onStartDownload();
    void onReplyReadyRead();
    void onReplyFinished();
    void onReplyError(QNetworkReply::NetworkError error);
    void onStalled();

private:
    bool openPartFile();
    void clearReply();
    // Stores what arrived on the current reply (its status is checked with
    // the first bytes).
    void readArrived();
    // Before the reply is dropped: stores the bytes that arrived and were
    // not read yet, when its body is kept. False when that ended the reply.
    bool keepArrived();
    // Empties the partial file; the next request asks for the whole file.
    void clearProgress();
    // Ends the download for good: reply dropped, partial file deleted.
    void giveUp();
    void failFile(FileError error);
    void failNetwork(QNetworkReply::NetworkError error);
    void scheduleStart(int delay);
    // Checks the status of the reply before its body is stored: false when
    // the body must not be kept (the reply is dropped then).
    bool acceptReplyStatus();
    bool matchesManifest();

    QNetworkReply* m_reply = nullptr;
    QNetworkAccessManager* m_network = nullptr;
    QFile m_file;
    QString m_partPath;
    QString m_finalPath;
    QUrl m_url;
    QUrl m_currentUrl;
    QString m_sha256;
    qint64 m_size = 0;
    int m_retryDelay = 0;
    int m_restartDelay = 0;
    int m_redirects = 0;
    bool m_statusChecked = false;
    bool m_storeBody = false;
    bool m_error = false;
    QTimer m_timer;
    QTimer m_stall;
};
#endif
