// The keyboard poller and the process's X connection. The cases that need
// keys run under a virtual X display: the test program starts itself again
// under xvfb-run (and once with no display at all) and presses the keys with
// xdotool; the inner runs are the KeyboardPollerInside cases, which skip
// when run on their own. Needs xvfb-run and xdotool; skipped where missing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>

#include "desktop/BackgroundThread.h"
#include "desktop/ZqManagerX11.h"
#include "support/TestTimeouts.h"
#include "support/XvfbSession.h"

namespace
{
const char* const kInsideVar = "ZQ_KEYBOARD_POLLER_INSIDE";

bool Inside(const char* mode)
{
    return qgetenv(kInsideVar) == mode;
}

// The signals as the GUI thread receives them, in order: "press", "release".
struct SignalLog : QObject
{
    QStringList events;
    void Watch(CBackgroundThread& poller)
    {
        QObject::connect(&poller, &CBackgroundThread::PressCtrlSig, this, [this] { events << "press"; });
        QObject::connect(&poller, &CBackgroundThread::ReleaseCtrlSig, this, [this] { events << "release"; });
    }
};

void Xdotool(const QStringList& args)
{
    ASSERT_EQ(0, QProcess::execute("xdotool", args)) << args.join(' ').toStdString();
}

// Runs this test program again with the given inner mode, the given cases,
// and (with `display`) under a fresh virtual display; the inner run's exit
// status and output.
std::pair<int, std::string> RunInside(const char* mode, const QString& filter, bool display)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kInsideVar, mode);
    env.remove("DISPLAY");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    const QString program = QCoreApplication::applicationFilePath();
    const QStringList args{"--gtest_filter=" + filter};
    XvfbSessionProcess run;
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::MergedChannels);
    if (display) {
        if (!run.Start(QStringList{program} + args))
            return {-1, "cannot start xvfb-run"};
    } else {
        run.start(program, args);
        if (!run.waitForStarted(CeilingMs(10000)))
            return {-1, "cannot start " + program.toStdString()};
    }
    if (!run.waitForFinished(CeilingMs(120000))) {
        run.kill();
        run.End();
        return {-1, "timed out:\n" + run.readAll().toStdString()};
    }
    run.End();
    return {run.exitStatus() == QProcess::NormalExit ? run.exitCode() : -1, run.readAll().toStdString()};
}
} // namespace

TEST(KeyboardPoller, UnderAVirtualDisplayCtrlChangesAreSignalledOnce)
{
    if (!HaveDisplayTools())
        GTEST_SKIP() << "xvfb-run or xdotool is not installed";
    const auto [status, output] = RunInside("x11", "KeyboardPollerInside.Display*", true);
    EXPECT_EQ(0, status) << output;
    EXPECT_NE(std::string::npos, output.find("[  PASSED  ] 4 tests")) << output;
}

TEST(KeyboardPoller, WithoutADisplayNothingIsHeldAndNothingSignalled)
{
    const auto [status, output] = RunInside("none", "KeyboardPollerNoDisplay.*", false);
    EXPECT_EQ(0, status) << output;
    EXPECT_NE(std::string::npos, output.find("[  PASSED  ] 1 test")) << output;
}

// --- Inner cases --------------------------------------------------------------

class KeyboardPollerInside : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!Inside("x11"))
            GTEST_SKIP() << "runs inside the virtual display of KeyboardPoller";
        ASSERT_NE(nullptr, CZqManagerX11::instance()->X11Display());
    }
    void TearDown() override
    {
        if (Inside("x11")) {
            // Nothing stays held for the next case.
            QProcess::execute("xdotool", {"keyup", "ctrl", "shift"});
        }
    }
};

TEST_F(KeyboardPollerInside, DisplayCtrlHeldOneSecondGivesOnePressAndOneRelease)
{
    CBackgroundThread poller;
    SignalLog log;
    log.Watch(poller);
    poller.start();
    QTest::qWait(300);
    EXPECT_TRUE(log.events.isEmpty());

    Xdotool({"keydown", "ctrl"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !log.events.isEmpty(); }, CeilingMs(3000)));
    // Held on for a second: still the one press.
    QTest::qWait(1000);
    EXPECT_EQ(QStringList{"press"}, log.events);
    EXPECT_TRUE(CZqManagerX11::instance()->queryKeyboardModifiers().testFlag(Qt::ControlModifier));

    Xdotool({"keyup", "ctrl"});
    QElapsedTimer timer;
    timer.start();
    while (log.events.size() < 2 && timer.elapsed() < CeilingMs(3000))
        QTest::qWait(20);
    QTest::qWait(300);
    EXPECT_EQ((QStringList{"press", "release"}), log.events);
}

TEST_F(KeyboardPollerInside, DisplayShiftAloneSignalsNothing)
{
    CBackgroundThread poller;
    SignalLog log;
    log.Watch(poller);
    poller.start();
    Xdotool({"keydown", "shift"});
    // The connection sees the key; the poller only cares for Ctrl.
    EXPECT_TRUE(QTest::qWaitFor(
        [] { return CZqManagerX11::instance()->queryKeyboardModifiers() == Qt::ShiftModifier; }, CeilingMs(3000)));
    EXPECT_EQ(Qt::KeyboardModifiers(Qt::ShiftModifier), CZqManagerX11::instance()->queryKeyboardModifiers());
    Xdotool({"keyup", "shift"});
    QTest::qWait(300);
    EXPECT_TRUE(log.events.isEmpty()) << log.events.join(' ').toStdString();
}

TEST_F(KeyboardPollerInside, DisplayCtrlAlreadyDownAtTheStartFiresAtTheFirstPoll)
{
    Xdotool({"keydown", "ctrl"});
    CBackgroundThread poller;
    SignalLog log;
    log.Watch(poller);
    poller.start();
    QElapsedTimer timer;
    timer.start();
    while (log.events.isEmpty() && timer.elapsed() < CeilingMs(3000))
        QTest::qWait(10);
    EXPECT_EQ(QStringList{"press"}, log.events);
    // The first poll comes at once, not after an interval (generous bound).
    EXPECT_LT(timer.elapsed(), CeilingMs(1000));
}

TEST_F(KeyboardPollerInside, DisplayDestructorEndsTheLoopPromptly)
{
    auto* poller = new CBackgroundThread;
    poller->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return poller->isRunning(); }, CeilingMs(3000)));
    // Inside its wait between two polls.
    QTest::qWait(250);
    QElapsedTimer timer;
    timer.start();
    delete poller;
    EXPECT_LT(timer.elapsed(), CeilingMs(200));
}

TEST(KeyboardPollerNoDisplay, NothingIsHeldAndNothingSignalled)
{
    if (!Inside("none"))
        GTEST_SKIP() << "runs without a display inside KeyboardPoller";
    CZqManagerX11* x11 = CZqManagerX11::instance();
    EXPECT_EQ(nullptr, x11->X11Display());
    EXPECT_EQ(Qt::KeyboardModifiers(Qt::NoModifier), x11->queryKeyboardModifiers());
    EXPECT_FALSE(x11->isMouseButton1Pressed());

    CBackgroundThread poller;
    SignalLog log;
    log.Watch(poller);
    poller.start();
    QTest::qWait(350);
    EXPECT_TRUE(poller.isRunning());
    poller.stop();
    EXPECT_TRUE(poller.wait(CeilingMs(5000)));
    QCoreApplication::processEvents();
    EXPECT_TRUE(log.events.isEmpty());
}
