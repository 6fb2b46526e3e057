#pragma once
// The environment of a program started under xvfb-run by an end-to-end test:
// a private home with its own settings, data, cache and runtime folders (the
// runtime folder made 0700, as the desktop expects), no display or platform
// inherited from the test, a session bus address that nothing listens on,
// no OpenGL (the program draws nothing with it, and
// the GL driver xcb would load and unload again leaves allocations the leak
// check cannot name), and the project's leak suppressions, also when the
// test is run by hand. Main thread; makes the runtime folder.
//
// XvfbRunArguments are the first arguments of every xvfb-run of the tests.
// RunXvfbSession runs a session script under xvfb-run. The script writes the
// program's output to <out>/manager.log and "status N", the program's exit
// status, to <out>/status. It blocks until the session ends or `ms` (a
// ceiling, scaled by ZQ_TEST_TIMEOUT_SCALE) pass. The script finds the factor
// in $ZQ_SCALE, to scale its own ceilings with (timeout $((60 * ZQ_SCALE))),
// and in $ZQ_DIAGNOSE a script to run with the program's pid before it kills
// a program that did not end in time (it prints windows and thread states).
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <string>

#include <signal.h>
#include <sys/types.h>

#include "support/TestTimeouts.h"

// Whether xvfb-run and xdotool, which the sessions use, are installed.
inline bool HaveDisplayTools()
{
    return !QStandardPaths::findExecutable("xvfb-run").isEmpty() && !QStandardPaths::findExecutable("xdotool").isEmpty();
}

// The first arguments of xvfb-run: a free display, searched from a number
// that differs between test processes, so that tests started together do not
// reach for the same display.
inline QStringList XvfbRunArguments()
{
    return {"-a", "-n", QString::number(100 + QCoreApplication::applicationPid() % 20000)};
}

// The runtime folder of an X program: `folder`, made and kept to its owner
// (0700, as the desktop expects), and in it a session bus address that
// refuses at once. Without an address the bus library forks a launcher from
// the many-threaded program, and a child forked while another thread held a
// lock never runs it: the program then waits for ever (in Qt's
// accessibility set-up, before any window).
inline void UsePrivateRuntimeFolder(QProcessEnvironment& env, const QString& folder)
{
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.insert("XDG_RUNTIME_DIR", folder);
    env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + QDir(folder).filePath("no-session-bus"));
}

// xvfb-run and everything it starts, in a process group of their own: a
// program that hung before its event loop takes the script's TERM without
// ending, and would otherwise outlive the test (with its files, semaphores
// and threads) once xvfb-run has gone. End() kills what is left of the group
// and reaps xvfb-run; the destructor does so too.
class XvfbSessionProcess : public QProcess
{
public:
    ~XvfbSessionProcess() override { End(); }

    // Starts xvfb-run with XvfbRunArguments() and `args`; false when it could
    // not be started.
    bool Start(const QStringList& args)
    {
        // setsid execs xvfb-run in this very process, which leads the group.
        start("setsid", QStringList{"xvfb-run"} + XvfbRunArguments() + args);
        if (!waitForStarted(CeilingMs(10000)))
            return false;
        m_group = processId();
        return true;
    }

    void End()
    {
        if (m_group > 0)
            ::kill(-pid_t(m_group), SIGKILL);
        m_group = 0;
        if (state() != QProcess::NotRunning)
            waitForFinished(CeilingMs(10000));
    }

private:
    qint64 m_group = 0;
};

inline QProcessEnvironment XvfbSessionEnvironment(const QString& home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QDir dir(home);
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
    env.insert("XDG_DATA_HOME", dir.filePath("data"));
    env.insert("XDG_CACHE_HOME", dir.filePath("cache"));
    UsePrivateRuntimeFolder(env, dir.filePath("run"));
    env.remove("QT_QPA_PLATFORM");
    env.remove("DISPLAY");
    env.insert("QT_XCB_GL_INTEGRATION", "none");
    env.insert("LSAN_OPTIONS", "suppressions=" ZQ_TEST_DATA_DIR "/../lsan.supp:print_suppressions=0");
    env.insert("ZQ_SCALE", QString::number(TimeoutScale()));
    env.insert("ZQ_DIAGNOSE", ZQ_TEST_DATA_DIR "/../support/session_diagnose.sh");
    return env;
}

struct XvfbSessionResult
{
    bool finished = false; // the session ended in time
    int exitCode = -1;     // the session script's own exit code
    int status = -1000;    // the program's exit status; -1000 when none was written
    std::string trace;     // the session's output, then the program's
};

inline XvfbSessionResult RunXvfbSession(const QString& script, const QStringList& args,
                                        const QProcessEnvironment& env, const QString& out, int ms)
{
    XvfbSessionResult result;
    QFile::remove(out + "/status");
    XvfbSessionProcess session;
    session.setProcessEnvironment(env);
    session.setProcessChannelMode(QProcess::MergedChannels);
    result.finished = session.Start(QStringList{"sh", script} + args) && session.waitForFinished(CeilingMs(ms));
    result.exitCode = session.exitCode();
    session.End();
    QFile log(out + "/manager.log");
    log.open(QIODevice::ReadOnly);
    result.trace = "session exit " + std::to_string(result.exitCode) + "\n" + session.readAll().toStdString() +
                   "\n--- ZqManager:\n" + log.readAll().toStdString();
    QFile status(out + "/status");
    if (result.finished && status.open(QIODevice::ReadOnly)) {
        const QByteArray line = status.readAll().trimmed();
        bool ok = false;
        const int code = line.startsWith("status ") ? line.mid(7).toInt(&ok) : 0;
        if (ok)
            result.status = code;
    }
    return result;
}
