// ZqManager started for real under a virtual X display: its window appears,
// closes when the user presses Alt+F4 in it, and the program exits with 0;
// started on an archive it shows the archive, and the keyboard enters a
// folder of it; started on a folder it shows the folder; Ctrl+C on a file
// and Ctrl+V in another folder or in a ZIP archive's view copies it there.
// Needs xvfb-run and xdotool; skipped where they are missing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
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
window=$(timeout $((60 * ${ZQ_SCALE:-1})) xdotool search --sync --onlyvisible --name "$ZQ_TITLE") || { sh "$ZQ_DIAGNOSE" $manager; kill $manager; exit 90; }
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
if kill -0 $manager 2>/dev/null; then sh "$ZQ_DIAGNOSE" $manager; kill $manager; exit 92; fi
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
                const QByteArray& config = QByteArray(), const QMap<QString, QString>& extraEnv = {},
                int expectedStatus = 0)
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
    for (auto it = extraEnv.begin(); it != extraEnv.end(); ++it)
        env.insert(it.key(), it.value());

    const XvfbSessionResult result = RunXvfbSession(script.fileName(), {}, env, out, 120000);
    ASSERT_TRUE(result.finished) << result.trace;
    EXPECT_EQ(0, result.exitCode) << result.trace;
    ASSERT_NE(-1000, result.status) << result.trace;
    EXPECT_EQ(expectedStatus, result.status) << result.trace;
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

// A path that does not exist is named as not found in the error box, not
// offered to the open-action question; its OK ends the run with 1.
TEST(GuiStart, APathThatDoesNotExistIsNamedAsNotFound)
{
    if (!HaveDisplayTools())
        GTEST_SKIP() << "xvfb-run or xdotool is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const QString& start : {dir.filePath("gone.zip"), QString("--version")}) {
        SCOPED_TRACE(qPrintable(start));
        RunSession("xdotool key Return\n", start, "^Zq$", QString(), "[General]\nIsFirstLaunch=false\n", {}, 1);
    }
}

// "--help" prints the usage on standard output and ends with 0, with no
// display to connect to, in the stored interface language.
TEST(GuiStart, HelpPrintsTheUsageWithoutADisplay)
{
    const struct
    {
        const char* language;
        const char* head;
    } languages[] = {{"", "Usage:\n"}, {"de", "Aufruf:\n"}};
    for (const auto& language : languages) {
        SCOPED_TRACE(language.language);
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        if (*language.language) {
            ASSERT_TRUE(QDir().mkpath(home.filePath("config/Zq")));
            QFile settings(home.filePath("config/Zq/ZqManager.conf"));
            ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
            settings.write(QByteArray("[General]\nLocaleISO=") + language.language + "\n");
        }
        QProcess manager;
        manager.setProcessEnvironment(XvfbSessionEnvironment(home.path()));
        manager.start(QStringLiteral(ZQ_MANAGER), {"--help"});
        ASSERT_TRUE(manager.waitForFinished(CeilingMs(60000)));
        const QString out = QString::fromUtf8(manager.readAllStandardOutput());
        EXPECT_EQ(QProcess::NormalExit, manager.exitStatus()) << qPrintable(manager.readAllStandardError());
        EXPECT_EQ(0, manager.exitCode()) << qPrintable(out);
        EXPECT_TRUE(out.startsWith(language.head)) << qPrintable(out);
        EXPECT_TRUE(out.contains("\n  ZqManager x [-enc=CODEPAGE] [-pass=PASSWORD] [-f] ARCHIVE|@LIST DESTINATION "
                                 "[-SHOW]\n"))
            << qPrintable(out);
    }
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

// Entering a nested archive makes one of the program's temporary folders;
// ended by SIGTERM (as at logout), the program removes it as at a normal
// exit. At its start it removed the folder a killed run had left, and
// nothing else: a link of that form (and what it names), a folder of
// another form.
const char* const kEnterNestedAndTerminate = R"(
xdotool key Down Return
timeout $((30 * ${ZQ_SCALE:-1})) xdotool search --sync --name "^Zq - inner.zip$" > /dev/null || { kill $manager; exit 93; }
ls -a "$TMPDIR" > "$ZQ_FIXTURE.inside"
kill -TERM $manager
for i in $(seq 1 $((300 * ${ZQ_SCALE:-1}))); do
  kill -0 $manager 2>/dev/null || break
  sleep 0.1
done
if kill -0 $manager 2>/dev/null; then kill -KILL $manager; exit 94; fi
wait $manager
echo "status $?" > "$ZQ_OUT/status"
exit 0
)";

TEST(GuiStart, TemporaryFoldersGoOnSigtermAndThoseOfAKilledRunAtTheNextStart)
{
    if (!HaveDisplayTools())
        GTEST_SKIP() << "xvfb-run or xdotool is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString tmp = dir.filePath("tmp");
    const QString dead = "Zq-{0b5c1d4e-8f2a-4c3b-9d6e-7a1f2e3d4c5b}";
    const QString link = "Zq-{1c6d2e5f-9a3b-4d4c-8e7f-6b2a3f4e5d6c}";
    const QString other = "Zq-kept";
    ASSERT_TRUE(QDir().mkpath(tmp + "/" + dead + "/sub"));
    ASSERT_TRUE(QDir().mkpath(tmp + "/" + other));
    ASSERT_TRUE(QDir().mkpath(dir.filePath("elsewhere")));
    for (const QString& file : {tmp + "/" + dead + "/sub/preview.txt", dir.filePath("elsewhere/keep.txt")}) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    ASSERT_TRUE(QFile::link(dir.filePath("elsewhere"), tmp + "/" + link));

    QByteArray inner;
    {
        const QString innerPath = dir.filePath("inner.zip");
        ASSERT_TRUE(CZipFixtureWriter::Write(innerPath, {CZipFixtureWriter::Entry("deep.txt", "deep")}));
        QFile f(innerPath);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        inner = f.readAll();
    }
    const QString outer = dir.filePath("outer.zip");
    ASSERT_TRUE(CZipFixtureWriter::Write(outer, {CZipFixtureWriter::Entry("inner.zip", inner)}));

    RunSession(kEnterNestedAndTerminate, outer, "^Zq - outer.zip$", outer, kNoFirstStart, {{"TMPDIR", tmp}},
               128 + 15);

    // While inside: the dead run's folder was gone, the program's own was there.
    QFile inside(outer + ".inside");
    ASSERT_TRUE(inside.open(QIODevice::ReadOnly));
    const QStringList insideNames = QString::fromUtf8(inside.readAll()).split('\n', Qt::SkipEmptyParts);
    EXPECT_FALSE(insideNames.contains(dead));
    QStringList own;
    for (const QString& name : insideNames)
        if (name.startsWith("Zq-{") && name != link)
            own << name;
    EXPECT_FALSE(own.isEmpty()) << insideNames.join(",").toStdString();

    QStringList left;
    for (const QString& name : QDir(tmp).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot))
        if (name.contains("Zq-"))
            left << name;
    left.sort();
    EXPECT_EQ((QStringList{other, link}), left);
    EXPECT_TRUE(QFile::exists(dir.filePath("elsewhere/keep.txt")));
}

// Started where its X display cannot be reached (none set, or one nobody
// serves), the program ends at once with status 1 and says so, instead of
// the toolkit's abort.
TEST(GuiStart, WithoutAReachableDisplayItEndsWithAMessage)
{
    QString dead;
    for (int n = 977; n < 1077 && dead.isEmpty(); ++n) {
        const QString number = QString::number(n);
        if (!QFileInfo::exists("/tmp/.X11-unix/X" + number) && !QFileInfo::exists("/tmp/.X" + number + "-lock"))
            dead = ":" + number;
    }
    ASSERT_FALSE(dead.isEmpty());
    for (const QString& display : {dead, QString()}) {
        SCOPED_TRACE(display.toStdString());
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("QT_QPA_PLATFORM");
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        if (!display.isEmpty())
            env.insert("DISPLAY", display);
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", home.filePath("config"));
        QProcess manager;
        manager.setProcessEnvironment(env);
        manager.start(QStringLiteral(ZQ_MANAGER), QStringList());
        ASSERT_TRUE(manager.waitForFinished(CeilingMs(60000)));
        EXPECT_EQ(QProcess::NormalExit, manager.exitStatus());
        EXPECT_EQ(1, manager.exitCode());
        EXPECT_EQ(("ZqManager: cannot connect to the X display \"" + display + "\".\n").toStdString(),
                  QString::fromLocal8Bit(manager.readAllStandardError()).toStdString());
    }
}
