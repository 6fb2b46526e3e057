// ZqManager's create command, run for real under a virtual X display: in a
// folder the user selects the files, presses Ctrl+Alt+A, names the archive
// in the new-archive dialog and presses Return; the archive appears in that
// folder and both zq and 7z list it. The progress window closes by itself
// (its close box is ticked in the settings). Needs xvfb-run, xdotool and 7z;
// skipped where missing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "support/ManagerSessionTest.h"
#include "support/TestTimeouts.h"

namespace
{
// Every wait is for a condition (a window, a file, the program's end), with
// generous limits for a loaded machine.
const char* const kCreateArchiveSession = R"(
cd "$ZQ_WORK"
"$ZQ_MANAGER" > "$ZQ_OUT/manager.log" 2>&1 &
manager=$!
window=$(timeout $((90 * ${ZQ_SCALE:-1})) xdotool search --sync --onlyvisible --name "^Zq$") || { sh "$ZQ_DIAGNOSE" $manager; kill $manager; exit 90; }
window=$(echo "$window" | head -n 1)
xdotool windowfocus --sync "$window" || { kill $manager; exit 91; }
# Select every row of the file list, then the create command; until the
# folder is listed there is nothing to select, so try again until the
# new-archive dialog (titled "New archive parameters") is up.
dialog=""
for i in $(seq 1 $((30 * ${ZQ_SCALE:-1}))); do
  xdotool key --delay 100 ctrl+a ctrl+alt+a
  dialog=$(timeout 5 xdotool search --sync --onlyvisible --name "^New archive parameters$") && break
done
[ -n "$dialog" ] || { kill $manager; exit 93; }
dialog=$(echo "$dialog" | head -n 1)
xdotool windowfocus --sync "$dialog" 2>/dev/null
# The path field has the focus: replace its text by the name, then start.
xdotool key --delay 100 ctrl+a
xdotool type --delay 50 "$ZQ_NAME"
xdotool key Return
for i in $(seq 1 $((900 * ${ZQ_SCALE:-1}))); do
  [ -f "$ZQ_WORK/docs/$ZQ_RESULT" ] && break
  kill -0 $manager 2>/dev/null || break
  sleep 0.1
done
# Close the window; the progress window may still be closing, so ask again
# until the program has ended.
for i in $(seq 1 $((900 * ${ZQ_SCALE:-1}))); do
  kill -0 $manager 2>/dev/null || break
  if [ $((i % 20)) -eq 1 ]; then
    xdotool windowfocus --sync "$window" 2>/dev/null && xdotool key alt+F4 2>/dev/null
  fi
  sleep 0.1
done
if kill -0 $manager 2>/dev/null; then sh "$ZQ_DIAGNOSE" $manager; kill $manager; exit 92; fi
wait $manager
echo "status $?" > "$ZQ_OUT/status"
)";

class GuiCreate : public CManagerSessionTest
{
protected:
    void SetUp() override
    {
        CManagerSessionTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        QDir().mkpath(Path("work/docs"));
        // The window opens on the docs folder; progress windows close when done.
        WriteSession("ArchiveDlgCloseState=true\nIsFirstLaunch=false\nLastPath=" + Path("work/docs").toUtf8() + "\n",
                     kCreateArchiveSession);
        Write("work/docs/alpha.txt", "alpha\n");
        Write("work/docs/beta.txt", QByteArray(4000, 'b'));
    }

    // Types `name` into the dialog; the session waits for docs/<result>.
    // The manager's exit status; -1000 when the session did not end in time.
    int Run(const QString& name, const QString& result)
    {
        QProcessEnvironment env = SessionEnvironment();
        env.insert("ZQ_NAME", name);
        env.insert("ZQ_RESULT", result);
        return RunSession(env, {}, 300000);
    }

    // A lister's exit code and output.
    static int List(const QString& program, const QStringList& args, QString& output)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, args);
        if (!p.waitForFinished(CeilingMs(120000)))
            return -1;
        output = QString::fromUtf8(p.readAll());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
};
} // namespace

TEST_F(GuiCreate, SelectedFilesBecomeTheArchiveNamedInTheDialog)
{
    // A name ending in .zip chooses ZIP while it is typed: both listers read it.
    ASSERT_EQ(0, Run("bundle.zip", "bundle.zip")) << m_trace;
    const QString archive = Path("work/docs/bundle.zip");
    ASSERT_TRUE(QFileInfo::exists(archive)) << m_trace;
    EXPECT_FALSE(QFileInfo::exists(Path("work/docs/bundle.zip.zq")));

    QString output;
    EXPECT_EQ(0, List(QStringLiteral(ZQ_CONSOLE_PROGRAM), {"l", archive}, output)) << output.toStdString();
    EXPECT_TRUE(output.contains("alpha.txt") && output.contains("beta.txt")) << output.toStdString();
    EXPECT_EQ(0, List("7z", {"l", archive}, output)) << output.toStdString();
    EXPECT_TRUE(output.contains("alpha.txt") && output.contains("beta.txt")) << output.toStdString();
}

TEST_F(GuiCreate, APlainNameGivesAZqArchiveThatZqLists)
{
    ASSERT_EQ(0, Run("bundle", "bundle.zq")) << m_trace;
    const QString archive = Path("work/docs/bundle.zq");
    ASSERT_TRUE(QFileInfo::exists(archive)) << m_trace;
    QString output;
    EXPECT_EQ(0, List(QStringLiteral(ZQ_CONSOLE_PROGRAM), {"l", archive}, output)) << output.toStdString();
    EXPECT_TRUE(output.contains("alpha.txt") && output.contains("beta.txt")) << output.toStdString();
}
