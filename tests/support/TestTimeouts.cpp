/*
 * Scales the ceilings of waits by a factor taken from the environment, and polls a condition while
 * running the calling thread's events.
 */
#include "support/TestTimeouts.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <QThread>
#include <QtGlobal>

int TimeoutScale()
{
    static const int scale = [] {
        bool ok = false;
        const int value = qEnvironmentVariable("ZQ_TEST_TIMEOUT_SCALE").toInt(&ok);
        return ok && value >= 1 && value <= 100 ? value : 3;
    }();
    return scale;
}

int CeilingMs(int ms)
{
    // Multiplied in 64 bits and then clamped: 1000000000 ms times 3 would overflow an int.
    return int(qMin<qint64>(qint64(ms) * TimeoutScale(), 0x7fffffff));
}

bool PumpUntil(const std::function<bool()>& done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}
