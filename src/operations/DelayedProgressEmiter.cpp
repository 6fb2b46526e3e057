/*
 * Lets progress numbers through at once but spaces out the file names, using one window and one
 * remembered name that all reporting methods share. A name that comes too early is only stored, so
 * a newer one replaces it, and the next progress number after the window offers the stored one
 * again.
 */
#include "operations/DelayedProgressEmiter.h"

CDelayedProgressEmiter::CDelayedProgressEmiter(QObject* parent)
    : IBaseProgressEmiter(parent)
{
    m_timer.start();
    m_clock = [this] { return m_timer.elapsed(); };
}

CDelayedProgressEmiter::CDelayedProgressEmiter(Clock clock, QObject* parent)
    : IBaseProgressEmiter(parent), m_clock(std::move(clock))
{
}

bool CDelayedProgressEmiter::WindowExpired()
{
    const qint64 now = m_clock();
    // A report exactly 100 ms after the last restart is still held back, one at 101 ms goes out.
    // The flag lets the first report through whatever the clock reads.
    if (m_windowStarted && now - m_windowStart <= kFileWindowMs)
        return false;
    m_windowStarted = true;
    m_windowStart = now;
    return true;
}

void CDelayedProgressEmiter::SendHeldFile()
{
    // Before the first file report there is nothing to repeat.
    if (m_lastFile.isEmpty())
        return;
    // The name is not cleared once sent, so a long-running file is announced again while numbers
    // keep coming.
    if (WindowExpired())
        emit FileProcessingSig(m_lastFile, m_lastIsFolder);
}

void CDelayedProgressEmiter::EmitFileProcessingSig(const QString& path, bool isFolder)
{
    m_lastFile = path;
    m_lastIsFolder = isFolder;
    if (WindowExpired())
        emit FileProcessingSig(path, isFolder);
}

void CDelayedProgressEmiter::EmitFileProgressSig(const QString& path, bool isFolder, qint64 delta)
{
    m_lastFile = path;
    m_lastIsFolder = isFolder;
    if (WindowExpired())
        IBaseProgressEmiter::EmitFileProgressSig(path, isFolder, delta);
    else
        emit SetCurrentProgressDeltaSig(delta);
}

void CDelayedProgressEmiter::EmitFilesProgressSig(const QVector<CFileStep>& steps)
{
    for (const CFileStep& step : steps)
        EmitFileProgressSig(step.path, step.isFolder, step.delta);
}

void CDelayedProgressEmiter::EmitSetCurrentProgressSig(qint64 done)
{
    emit SetCurrentProgressSig(done);
    SendHeldFile();
}

void CDelayedProgressEmiter::EmitSetCurrentProgressDeltaSig(qint64 delta)
{
    emit SetCurrentProgressDeltaSig(delta);
    SendHeldFile();
}

void CDelayedProgressEmiter::Reset()
{
    IBaseProgressEmiter::Reset();
}
