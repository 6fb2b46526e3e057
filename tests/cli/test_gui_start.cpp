// ZqManager started for real under a virtual X display: its window appears,
// closes when the user presses Alt+F4 in it, and the program exits with 0;
// started on an archive it shows the archive, and the keyboard enters a
// folder of it. Needs xvfb-run and xdotool; skipped where they are missing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include "support/ZipFixtureWriter.h"
#include "support/XvfbSession.h"

namespace
{
// One line per command, run in order by a shell inside the virtual display.
const char* const kSession = R"(
"$ZQ_MANAGER" > "$ZQ_OUT/manager.log" 2>&1 &
manager=$!
window=$(timeout $((60 * ${ZQ_SCALE:-1})) xdotool search --sync --onlyvisible --name "Zq") || { kill $manager; exit 90; }
window=$(echo "$window" | head -n 1)
xdotool windowfocus --sync "$window" || { kill $manager; exit 91; }
xdotool key alt+F4
for i in $(seq 1 $((300 * ${ZQ_SCALE:-1}))); do
  kill -0 $manager 2>/dev/null || break
  sleep 0.1
done
if kill -0 $manager 2>/dev/null; then kill $manager; exit 92; fi
wait $manager
echo "status $?" > "$ZQ_OUT/status"
)";

// Started on an archive: its window, then Down and Return on the file list
// enter the folder below the ".." row, and the title names it.
const char* const kEnterFolder = R"(
"$ZQ_MANAGER" "$ZQ_FIXTURE" > "$ZQ_OUT/manager.log" 2>&1 &
manager=$!
window=$(timeout $((60 * ${ZQ_SCALE:-1})) xdotool search --sync --onlyvisible --name "^Zq - fixture.zip$") || { kill $manager; exit 90; }
window=$(echo "$window" | head -n 1)
xdotool windowfocus --sync "$window" || { kill $manager; exit 91; }
xdotool key Down Return
timeout $((30 * ${ZQ_SCALE:-1})) xdotool search --sync --name "^Zq - docs$" > /dev/null || { kill $manager; exit 93; }
xdotool key alt+F4
for i in $(seq 1 $((300 * ${ZQ_SCALE:-1}))); do
  kill -0 $manager 2>/dev/null || break
  sleep 0.1
done
if kill -0 $manager 2>/dev/null; then kill $manager; exit 92; fi
wait $manager
echo "status $?" > "$ZQ_OUT/status"
)";

// Runs `session` in a virtual display with a private home; `fixture` is
// handed to it as $ZQ_FIXTURE and `config` becomes the program's settings.
void RunSession(const char* session, const QString& fixture = QString(), const QByteArray& config = QByteArray())
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString out = home.filePath("out");
    ASSERT_TRUE(QDir().mkpath(out));
    QFile script(home.filePath("session.sh"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(session);
    script.close();

    if (!config.isEmpty()) {
        ASSERT_TRUE(QDir().mkpath(home.filePath("config/Zq")));
        QFile settings(home.filePath("config/Zq/ZqManager.conf"));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write(config);
    }

    QProcessEnvironment env = XvfbSessionEnvironment(home.path());
    env.insert("ZQ_MANAGER", QStringLiteral(ZQ_MANAGER));
    env.insert("ZQ_OUT", out);
    env.insert("ZQ_FIXTURE", fixture);

    const XvfbSessionResult result = RunXvfbSession(script.fileName(), {}, env, out, 120000);
    ASSERT_TRUE(result.finished) << result.trace;
    EXPECT_EQ(0, result.exitCode) << result.trace;
    ASSERT_NE(-1000, result.status) << result.trace;
    EXPECT_EQ(0, result.status) << result.trace;
}

bool HaveDisplayTools()
{
    return !QStandardPaths::findExecutable("xvfb-run").isEmpty() && !QStandardPaths::findExecutable("xdotool").isEmpty();
}
} // namespace

TEST(GuiStart, WithoutArgumentsTheWindowShowsAndClosesWithAltF4)
{
    if (!HaveDisplayTools())
        GTEST_SKIP() << "xvfb-run or xdotool is not installed";
    RunSession(kSession);
}

TEST(GuiStart, StartedOnAnArchiveTheKeyboardEntersItsFolder)
{
    if (!HaveDisplayTools())
        GTEST_SKIP() << "xvfb-run or xdotool is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fixture = dir.filePath("fixture.zip");
    ASSERT_TRUE(CZipFixtureWriter::Write(fixture, {CZipFixtureWriter::Entry("docs/"),
                                                   CZipFixtureWriter::Entry("docs/readme.txt", "read me"),
                                                   CZipFixtureWriter::Entry("top.txt", "top")}));
    // An archive opens in the window, not through the open-action question.
    RunSession(kEnterFolder, fixture, "[General]\nPreferredOpenAction=0\n");
}
