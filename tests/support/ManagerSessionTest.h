#pragma once
// A test that runs ZqManager for real under a virtual X display, from a
// private home: SetUp skips the test where xvfb-run, xdotool or 7z is
// missing and makes the home's work, out and config/Zq folders. The derived
// test writes the settings and the session script (WriteSession) and runs it
// with RunSession, adding its own variables to SessionEnvironment(). Main
// thread; RunSession blocks until the session ends or its time is up.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <string>

#include "support/XvfbSession.h"

class CManagerSessionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* tool : {"xvfb-run", "xdotool", "7z"})
            if (QStandardPaths::findExecutable(tool).isEmpty())
                GTEST_SKIP() << tool << " is not installed";
        ASSERT_TRUE(m_home.isValid());
        QDir().mkpath(Path("work"));
        QDir().mkpath(Path("out"));
        QDir().mkpath(Path("config/Zq"));
    }

    QString Path(const QString& name) const { return m_home.filePath(name); }
    QString Work(const QString& name) const { return m_home.filePath("work/" + name); }

    void Write(const QString& name, const QByteArray& bytes)
    {
        QFile f(Path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // The program's settings ([General] keys) and the session script.
    void WriteSession(const QByteArray& settings, const char* script)
    {
        Write("config/Zq/ZqManager.conf", "[General]\n" + settings);
        Write("session.sh", script);
    }

    // The session's variables: the manager, its output folder and the
    // folder it works in.
    QProcessEnvironment SessionEnvironment() const
    {
        QProcessEnvironment env = XvfbSessionEnvironment(m_home.path());
        env.insert("ZQ_MANAGER", QStringLiteral(ZQ_MANAGER));
        env.insert("ZQ_OUT", Path("out"));
        env.insert("ZQ_WORK", Path("work"));
        return env;
    }

    // The manager's exit status; -1000 when the session did not end in time.
    // The session's output goes to m_trace.
    int RunSession(const QProcessEnvironment& env, const QStringList& args, int ms)
    {
        const XvfbSessionResult result = RunXvfbSession(Path("session.sh"), args, env, Path("out"), ms);
        m_trace = result.trace;
        return result.status;
    }

    QTemporaryDir m_home;
    std::string m_trace;
};
