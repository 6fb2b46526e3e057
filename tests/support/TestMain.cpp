// Entry point of every test program: the main thread becomes the GUI thread,
// and an application object exists for signals, timers and event loops.
#include <gtest/gtest.h>

#include "foundation/ThreadChecker.h"

#ifdef ZQ_CONSOLE
#include <QCoreApplication>
using TestApp = QCoreApplication;
#else
#include <QApplication>
using TestApp = QApplication;
#endif

int main(int argc, char** argv)
{
    CThreadChecker::GetInstance();
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    TestApp app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
