/*
 * Thins out bursts of folder changes. The system watcher's signal and the timer both go through
 * OnDirChange, the timer with an empty folder name; a change is reported at once or left to a
 * pending timer. m_TimerPending keeps a single timer running, and m_ChangedWhilePending marks
 * changes noted during its wait.
 */
#include "browsing/FileSystemSmartWatcher.h"

#include <QTimer>

namespace
{
class CRealWatcherClock : public IWatcherClock
{
public:
    CRealWatcherClock() { m_Timer.start(); }
    qint64 NowMs() override { return m_Timer.elapsed(); }
    void SingleShot(int ms, QObject* context, std::function<void()> fire) override
    {
        QTimer::singleShot(ms, context, std::move(fire));
    }

private:
    QElapsedTimer m_Timer;
};
} // namespace

CFileSystemSmartWatcher::CFileSystemSmartWatcher(QObject* parent, std::unique_ptr<IWatcherClock> clock)
    : QObject(parent)
    , m_Clock(clock ? std::move(clock) : std::make_unique<CRealWatcherClock>())
{
    m_LastReport = m_Clock->NowMs();
    connect(&m_Watcher, &QFileSystemWatcher::directoryChanged, this, &CFileSystemSmartWatcher::OnDirChange);
}

CFileSystemSmartWatcher::~CFileSystemSmartWatcher() = default;

void CFileSystemSmartWatcher::ClearWatchList()
{
    // Qt prints a warning when removePaths gets an empty list.
    const QStringList folders = m_Watcher.directories();
    if (!folders.isEmpty())
        m_Watcher.removePaths(folders);
}

void CFileSystemSmartWatcher::OnDirChange(const QString& folder)
{
    const qint64 now = m_Clock->NowMs();
    // m_LastFolder starts empty, so the first change passes at once.
    const bool otherFolder = !folder.isEmpty() && folder != m_LastFolder;
    // The timer runs for exactly the quiet time, so its call may report as
    // soon as that time is over.
    const qint64 quiet = now - m_LastReport;
    if (otherFolder || quiet > kQuietMs || (folder.isEmpty() && quiet >= kQuietMs)) {
        m_LastReport = now;
        if (!folder.isEmpty())
            m_LastFolder = folder;
        else
            // This report from the timer covers every change noted so far.
            m_ChangedWhilePending = false;
        emit directoryChanged(m_LastFolder);
        return;
    }
    // After a report at 0 ms, a change at 100 starts the timer, one at 300 is only noted, and the
    // call at 600 reports both.
    if (!m_TimerPending) {
        m_TimerPending = true;
        m_Clock->SingleShot(kQuietMs, this, [this] { OnTimer(); });
        if (!folder.isEmpty())
            m_LastFolder = folder;
    } else if (!folder.isEmpty()) {
        m_ChangedWhilePending = true;
        m_LastFolder = folder;
    }
}

void CFileSystemSmartWatcher::OnTimer()
{
    OnDirChange(QString());
    // Still set only if the call above did not report: after a direct report at 501 ms and a
    // change at 550, the call at 600 sees 99 ms of quiet and must wait again.
    if (m_ChangedWhilePending) {
        m_ChangedWhilePending = false;
        m_Clock->SingleShot(kQuietMs, this, [this] { OnTimer(); });
    } else {
        m_TimerPending = false;
    }
}
