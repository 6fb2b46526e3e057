#include "support/TestTimeouts.h"

#include <QString>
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
    return int(qMin<qint64>(qint64(ms) * TimeoutScale(), 0x7fffffff));
}
