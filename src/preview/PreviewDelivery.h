#pragma once
// PreviewDelivery: the hand-over of one preview result from the preview
// thread to the GUI thread.
//
// The preview thread posts the result (a queued signal) and then waits in
// waitTaken() until the GUI thread has dealt with it and called taken(), so
// at most one result is in flight. The wait runs in short steps and gives up
// as soon as stop() was called: the window's destructor, running on the GUI
// thread, can never take a result, and must not wait for a thread that waits
// for it. A result given up on is dropped.
//
// Each result carries the count of requests and stops its Previewer had
// received when it was made (setPendingSerial / pendingSerial); the GUI side
// compares it with the count it has sent to recognise a result that a newer
// request or a stop has overtaken.
//
// Contract: waitTaken and setPendingSerial on the preview thread; taken,
// stop and pendingSerial on the GUI thread. Nothing here throws.
#include <QAtomicInt>
#include <QSemaphore>

class PreviewDelivery
{
public:
    // Length of one wait step, in milliseconds: the longest a stop waits
    // for the preview thread to notice it.
    static constexpr int kWaitStepMs = 20;

    // Preview thread: blocks until taken() (true) or stop() (false).
    bool waitTaken();
    // GUI thread: the posted result has been dealt with (or dropped).
    void taken();
    // GUI thread: no result will be taken any more; waits return false.
    void stop();
    bool stopped() const;

    void setPendingSerial(int serial);
    int pendingSerial() const;

private:
    QSemaphore m_taken;
    QAtomicInt m_stop{0};
    QAtomicInt m_pendingSerial{0};
};
