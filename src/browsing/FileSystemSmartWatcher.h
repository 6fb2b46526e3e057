#pragma once
// CFileSystemSmartWatcher: tells the main window that the folder it shows
// has changed on disk, without flooding it while a folder changes many times
// in a row (a copy or an extraction into it): the first change of a burst is
// passed on at once, then at most one notification per 500 ms while the
// burst lasts, the last one at most about 500 ms after it ends. A change of
// another folder is passed on at once.
//
// Contract: GUI thread only; nothing blocks or throws. The clock (how time
// is read and single-shot timers are started) is injectable for tests; the
// default is a monotonic clock and QTimer.
#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

// Time source and single-shot timer of the watcher.
class IWatcherClock
{
public:
    virtual ~IWatcherClock() = default;
    // Milliseconds on a monotonic scale.
    virtual qint64 NowMs() = 0;
    // Calls `fire` once, `ms` from now, unless `context` is destroyed first.
    virtual void SingleShot(int ms, QObject* context, std::function<void()> fire) = 0;
};

class CFileSystemSmartWatcher : public QObject
{
    Q_OBJECT
public:
    // Null clock: the real one.
    explicit CFileSystemSmartWatcher(QObject* parent = nullptr, std::unique_ptr<IWatcherClock> clock = nullptr);
    ~CFileSystemSmartWatcher() override;

    // Where the main window adds the folder to watch.
    QFileSystemWatcher& Watcher() { return m_Watcher; }
    // Stops watching every folder (nothing when none is watched).
    void ClearWatchList();

    // The quiet time between two notifications of one folder.
    static constexpr int kQuietMs = 500;

signals:
    void directoryChanged(QString folder);

public slots:
    // A change of `folder`; empty when the single-shot timer calls.
    void OnDirChange(const QString& folder);
    void OnTimer();

private:
    QFileSystemWatcher m_Watcher;
    std::unique_ptr<IWatcherClock> m_Clock;
    qint64 m_LastReport = 0;         // clock time of the last notification (or construction)
    QString m_LastFolder;
    bool m_TimerPending = false;
    bool m_ChangedWhilePending = false;
};
