// Entry point of every test program: the main thread becomes the GUI thread,
// and an application object exists for signals, timers and event loops.
#include <gtest/gtest.h>

#include <cstdio>

#include "foundation/FileNameBytes.h"
#include "foundation/ThreadChecker.h"

#ifdef ZQ_CONSOLE
#include <QCoreApplication>
using TestApp = QCoreApplication;
#else
#include <QApplication>
using TestApp = QApplication;
#endif

// Qt's platform plug-ins and font machinery keep allocations for the life of
// the process; the leak checker should report only our own. Built in, so that
// a test program run by hand or by ctest's discovery needs no environment.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libQt5Gui.so\n"
           "leak:libQt5Widgets.so\n"
           "leak:libQt5Core.so\n"
           "leak:libqoffscreen.so\n"
           "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n"
           "leak:libQt5WebKit.so\n"
           "leak:libQt5WebKitWidgets.so\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

int main(int argc, char** argv)
{
    CThreadChecker::GetInstance();
    // As both programs do: file names keep their bytes.
    FileNameBytes::InstallAsLocaleCodec();
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    TestApp app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int failed = RUN_ALL_TESTS();
    // ctest names each suite by a filter: a filter that matches nothing must
    // not pass as a suite that was tested.
    if (!GTEST_FLAG_GET(list_tests) && ::testing::UnitTest::GetInstance()->test_to_run_count() == 0) {
        std::fprintf(stderr, "No test matches the filter \"%s\".\n", GTEST_FLAG_GET(filter).c_str());
        return 1;
    }
    return failed;
}
