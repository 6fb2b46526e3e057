#pragma once
// CBackgroundThread: a main window's keyboard poller. It asks the X server
// for the Ctrl state every 100 ms (CZqManagerX11) and signals each change, so
// that the side bar can show its tool tips while Ctrl is held even when no
// widget of the program has the focus.
//
// Contract: the window starts it (QThread::start) and destroys it on the GUI
// thread; the signals are emitted on the poller's own thread, so automatic
// connections deliver them queued. At most one signal per poll, only on a
// change: PressCtrlSig() when Ctrl goes down (also at the first poll when it
// is already down at the start), ReleaseCtrlSig() when it comes up again.
// Shift and the other modifiers signal nothing; without a display nothing is
// ever signalled. stop() asks the loop to end: the loop looks at the request
// at least every 100 ms and is woken by it at once, and never leaves an X
// call half done. The destructor stops the thread and waits for it.
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

class CBackgroundThread : public QThread
{
    Q_OBJECT

public:
    explicit CBackgroundThread(QObject* parent = nullptr);
    ~CBackgroundThread() override;

    // Asks the loop to end and returns without waiting (wait() for that).
    void stop();

signals:
    void PressCtrlSig();
    void ReleaseCtrlSig();

protected:
    void run() override;

private:
    // Sleeps one poll interval, or less when stop() comes; true when asked
    // to stop.
    bool WaitForStop(unsigned long milliseconds);

    QMutex m_stopLock;
    QWaitCondition m_stopWake;
    bool m_stop = false;
};
