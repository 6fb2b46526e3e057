#pragma once
// What several screens of the main window need: waiting until the window's
// navigation has ended, so that the picture shows the folder listed. Main
// thread; returns after ten seconds at the most, busy or not.
#include <QCoreApplication>
#include <QElapsedTimer>

#include "app/ZqARC.h"

namespace Screens
{
inline void WaitIdle(ZqARC* window)
{
    QElapsedTimer clock;
    clock.start();
    while (window->IsBusy() && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QCoreApplication::processEvents();
}
} // namespace Screens
