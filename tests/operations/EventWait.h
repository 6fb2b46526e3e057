#pragma once
// Waiting for what a test checks while the event loop runs. Main thread;
// blocks (serving events) until the condition holds or the ceiling passed.
#include <QElapsedTimer>
#include <QTest>

#include "support/TestTimeouts.h"

// Serves events until `done` holds or `ms` (scaled as every ceiling is) have
// passed; whether `done` holds in the end.
template <class Condition> bool WaitFor(Condition done, int ms = 60000)
{
    ms = CeilingMs(ms);
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QTest::qWait(5);
    return done();
}
