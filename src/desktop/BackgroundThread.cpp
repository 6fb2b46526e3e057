/*
 * Turns the polled Ctrl level into edge signals: run() compares each reading with the previous one
 * and then sleeps in WaitForStop(), which stop() cuts short through m_stop and m_stopWake.
 */
#include "desktop/BackgroundThread.h"

#include "desktop/ZqManagerX11.h"

namespace
{
constexpr unsigned long kPollIntervalMs = 100;
} // namespace

CBackgroundThread::CBackgroundThread(QObject* parent)
    : QThread(parent)
{
}

CBackgroundThread::~CBackgroundThread()
{
    stop();
    wait();
}

void CBackgroundThread::stop()
{
    // Must come before m_stop is set: run() resets m_stop from this request when it begins, so the
    // reverse order could lose a stop sent during start-up.
    requestInterruption();
    QMutexLocker lock(&m_stopLock);
    m_stop = true;
    m_stopWake.wakeAll();
}

bool CBackgroundThread::WaitForStop(unsigned long milliseconds)
{
    QMutexLocker lock(&m_stopLock);
    if (!m_stop)
        m_stopWake.wait(&m_stopLock, milliseconds);
    return m_stop;
}

void CBackgroundThread::run()
{
    {
        // A thread started again after a stop polls again.
        QMutexLocker lock(&m_stopLock);
        m_stop = isInterruptionRequested();
    }
    bool ctrlDown = false;
    CZqManagerX11* x11 = CZqManagerX11::instance();
    do {
        const bool down = x11->queryKeyboardModifiers().testFlag(Qt::ControlModifier);
        if (down && !ctrlDown) {
            ctrlDown = true;
            emit PressCtrlSig();
        } else if (!down && ctrlDown) {
            ctrlDown = false;
            emit ReleaseCtrlSig();
        }
    } while (!WaitForStop(kPollIntervalMs));
}
