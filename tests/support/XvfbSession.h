#pragma once
// The environment of a program started under xvfb-run by an end-to-end test:
// a private home with its own settings, data, cache and runtime folders (the
// runtime folder made 0700, as the desktop expects), no display or platform
// inherited from the test, no OpenGL (the program draws nothing with it, and
// the GL driver xcb would load and unload again leaves allocations the leak
// check cannot name), and the project's leak suppressions, also when the
// test is run by hand. Main thread; makes the runtime folder.
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QString>

inline QProcessEnvironment XvfbSessionEnvironment(const QString& home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QDir dir(home);
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
    env.insert("XDG_DATA_HOME", dir.filePath("data"));
    env.insert("XDG_CACHE_HOME", dir.filePath("cache"));
    const QString run = dir.filePath("run");
    QDir().mkpath(run);
    QFile::setPermissions(run, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.insert("XDG_RUNTIME_DIR", run);
    env.remove("QT_QPA_PLATFORM");
    env.remove("DISPLAY");
    env.insert("QT_XCB_GL_INTEGRATION", "none");
    env.insert("LSAN_OPTIONS", "suppressions=" ZQ_TEST_DATA_DIR "/../lsan.supp:print_suppressions=0");
    return env;
}
