// ZqManager started for real under a virtual X display: its window appears,
// closes when the user presses Alt+F4 in it, and the program exits with 0;
// started on an archive it shows the archive, and the keyboard enters a
// folder of it; started on a folder it shows the folder; Ctrl+C on a file
// and Ctrl+V in another folder or in a ZIP archive's view copies it there.
// Needs xvfb-run and xdotool; skipped where they are missing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include "support/ZipFixtureWriter.h"
#include "support/XvfbSession.h"
#include "support/TestTimeouts.h"

namespace
{
// Every session, one line per command, run in order by a shell inside the
// virtual display: the program starts on $ZQ_START (none when empty), its
// window titled $ZQ_TITLE (a pattern) gets the focus, the session's own
// steps run, and Alt+F4 closes the window; the program must then end.
const char* const kOpen = R"(
if [ -n "$ZQ_START" ]; then
  "$ZQ_MANAGER" "$ZQ_START" > "$ZQ_OUT/manager.log" 2>&1 &
else
  "$ZQ_MANAGER" > "$ZQ_OUT/manager.log" 2>&1 &
fi
manager=$!
window=$(timeout $((60 * ${ZQ_SCALE:-1})) xdotool search --sync --onlyvisible --name "$ZQ_TITLE") || { kill $manager; exit 90; }
window=$(echo "$window" | head -n 1)
xdotool windowfocus --sync "$window" || { kill $manager; exit 91; }
)";
const char* const kClose = R"(
xdotool windowfocus --sync "$window"
xdotool key alt+F4
for i in $(seq 1 $((300 * ${ZQ_SCALE:-1}))); do
  kill -0 $manager 2>/dev/null || break
  sleep 0.1
done
if kill -0 $manager 2>/dev/null; then kill $manager; exit 92; fi
wait $manager
echo "status $?" > "$ZQ_OUT/status"
)";

// On an archive: Down and Return on the file list enter the folder below
// the ".." row, and the title names it.
const char* const kEnterFolder = R"(
xdotool key Down Return
timeout $((30 * ${ZQ_SCALE:-1})) xdotool search --sync --name "^Zq - docs$" > /dev/null || { kill $manager; exit 93; }
)";

// On $ZQ_FIXTURE/a: Down goes from the ".." row to one.txt, Ctrl+C copies
// it, Backspace goes up with "a" current, Down and Return enter "b", and
// Ctrl+V pastes the copy there.
const char* const kCopyToFolder = R"(
xdotool key Down ctrl+c BackSpace Down Return ctrl+v
for i in $(seq 1 $((300 * ${ZQ_SCALE:-1}))); do
  [ -s "$ZQ_FIXTURE/b/one.txt" ] && break
  sleep 0.1
done
[ -s "$ZQ_FIXTURE/b/one.txt" ] || { kill $manager; exit 93; }
)";

// As above, but Down twice from "a" and Return open items.zip in the
// window, and Ctrl+V there adds the file from disk to the archive.
const char* const kCopyToZip = R"(
xdotool key Down ctrl+c BackSpace Down Down Return
timeout $((30 * ${ZQ_SCALE:-1})) xdotool search --sync --name "^Zq - items.zip$" > /dev/null || { kill $manager; exit 93; }
xdotool key ctrl+v
for i in $(seq 1 $((300 * ${ZQ_SCALE:-1}))); do
  unzip -l "$ZQ_FIXTURE/items.zip" 2>/dev/null | grep -q " one.txt$" && break
  sleep 0.1
done
unzip -l "$ZQ_FIXTURE/items.zip" 2>/dev/null | grep -q " one.txt$" || { kill $manager; exit 94; }
)";

// Runs `steps` in a virtual display with a private home, the program
// started on `start` with its window titled `title`; `fixture` is handed
// to the steps as $ZQ_FIXTURE and `config` becomes the program's settings.
void RunSession(const char* steps, const QString& start, const QString& title, const QString& fixture = QString(),
                const QByteArray& config = QByteArray())
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString out = home.filePath("out");
    ASSERT_TRUE(QDir().mkpath(out));
    QFile script(home.filePath("session.sh"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QByteArray(kOpen) + steps + kClose);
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
    env.insert("ZQ_START", start);
    env.insert("ZQ_TITLE", title);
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
    RunSession("", QString(), "Zq");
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
    RunSession(kEnterFolder, fixture, "^Zq - fixture.zip$", fixture, "[General]\nPreferredOpenAction=0\n");
}

// The very first start (no settings at all) on a folder: the folder opens
// in the main window; it is no archive to ask the open-action question
// about.
TEST(GuiStart, FirstStartedOnAFolderTheWindowShowsIt)
{
    if (!HaveDisplayTools())
        GTEST_SKIP() << "xvfb-run or xdotool is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath("holiday photos");
    ASSERT_TRUE(QDir().mkpath(folder));
    RunSession("", folder, "^Zq$");
}

// Not the first start, so no welcome dialog comes between; an archive
// opens in the window, not through the open-action question.
const char* const kNoFirstStart = "[General]\nIsFirstLaunch=false\nPreferredOpenAction=0\n";

// A folder with a/one.txt, an empty b and items.zip, for the clipboard
// sessions.
class GuiClipboard : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!HaveDisplayTools() || QStandardPaths::findExecutable("unzip").isEmpty())
            GTEST_SKIP() << "xvfb-run, xdotool or unzip is not installed";
        ASSERT_TRUE(m_dir.isValid());
        root = m_dir.path();
        ASSERT_TRUE(QDir().mkpath(root + "/a"));
        ASSERT_TRUE(QDir().mkpath(root + "/b"));
        QFile one(root + "/a/one.txt");
        ASSERT_TRUE(one.open(QIODevice::WriteOnly));
        one.write("one");
        one.close();
        ASSERT_TRUE(CZipFixtureWriter::Write(root + "/items.zip", {CZipFixtureWriter::Entry("docs/"),
                                                                   CZipFixtureWriter::Entry("docs/readme.txt", "r")}));
    }

    QTemporaryDir m_dir;
    QString root;
};

TEST_F(GuiClipboard, CtrlCInOneFolderAndCtrlVInAnotherCopiesTheFile)
{
    RunSession(kCopyToFolder, root + "/a", "^Zq$", root, kNoFirstStart);
    QFile copy(root + "/b/one.txt");
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ("one", copy.readAll());
    EXPECT_TRUE(QFile::exists(root + "/a/one.txt"));
}

TEST_F(GuiClipboard, CtrlVInAZipViewAddsTheFileFromDisk)
{
    RunSession(kCopyToZip, root + "/a", "^Zq$", root, kNoFirstStart);
    QProcess unzip;
    unzip.start("unzip", {"-p", root + "/items.zip", "one.txt"});
    ASSERT_TRUE(unzip.waitForFinished(CeilingMs(30000)));
    EXPECT_EQ("one", unzip.readAllStandardOutput());
    unzip.start("unzip", {"-p", root + "/items.zip", "docs/readme.txt"});
    ASSERT_TRUE(unzip.waitForFinished(CeilingMs(30000)));
    EXPECT_EQ("r", unzip.readAllStandardOutput());
}
