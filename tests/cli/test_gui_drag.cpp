// Two ZqManager processes under one virtual X display: an item dragged out
// of an archive shown in the first window and dropped on the second window
// arrives where it was dropped, in the folder or in the Zq archive that the
// second window shows. Both windows keep the settings of a new user, so the
// first window's progress window does not close by itself when it is done.
// Needs xvfb-run and xdotool; skipped where they are missing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "support/TestFiles.h"
#include "support/TestTimeouts.h"
#include "support/XvfbSession.h"
#include "support/ZipFixtureWriter.h"

namespace
{
// Both windows are placed side by side at a known size, then the row of
// a.txt (selected with the keyboard) is pressed in the source window and the
// pointer is carried over the target window and released there. A drag that
// ends before the target has answered is cancelled without a drop, so the
// drag is made again until the item has arrived ($ZQ_CHECK says so) or the
// ceiling is reached; one that did drop leaves no reason to drag again.
const char* const kDragBetweenWindowsSession = R"SH(
"$ZQ_MANAGER" "$ZQ_SOURCE" > "$ZQ_OUT/source.log" 2>&1 &
source=$!
"$ZQ_MANAGER" "$ZQ_TARGET" > "$ZQ_OUT/manager.log" 2>&1 &
target=$!
stop() { kill $source $target 2>/dev/null; wait $source $target 2>/dev/null; exit $1; }
from=$(timeout $((90 * ${ZQ_SCALE:-1})) xdotool search --sync --onlyvisible --name "^$ZQ_SOURCE_TITLE$") || stop 90
from=$(echo "$from" | head -n 1)
to=$(timeout $((90 * ${ZQ_SCALE:-1})) xdotool search --sync --onlyvisible --name "^$ZQ_TARGET_TITLE$") || stop 91
to=$(echo "$to" | head -n 1)
xdotool windowsize --sync $from 600 500 windowmove --sync $from 0 0 || stop 92
xdotool windowsize --sync $to 600 500 windowmove --sync $to 640 0 || stop 93
# Polls $ZQ_CHECK for at most $1 tenths of a second (times the scale).
arrived=no
await_item() {
  for j in $(seq 1 $(($1 * ${ZQ_SCALE:-1}))); do
    sh "$ZQ_CHECK" && { arrived=yes; return; }
    sleep 0.1
  done
}
for i in $(seq 1 $((20 * ${ZQ_SCALE:-1}))); do
  # A source window that does not take the focus is blocked by the progress
  # window of a drop still being carried out (a loaded machine can take
  # longer than the check below waits): wait for that drop to arrive.
  if ! timeout $((10 * ${ZQ_SCALE:-1})) xdotool windowfocus --sync $from; then
    [ $i = 1 ] && stop 94
    await_item 1200
    break
  fi
  # Home is the parent row, Down selects a.txt below it.
  xdotool key --delay 200 Home Down
  xdotool mousemove --sync $ZQ_ROW_X $ZQ_ROW_Y mousedown 1
  for step in 10 20 40 80 160; do xdotool mousemove --sync $((ZQ_ROW_X + step)) $ZQ_ROW_Y; done
  for step in 0 10 20 30 40 50; do xdotool mousemove --sync $((870 + step)) $((280 + step)); done
  xdotool mouseup 1
  await_item 50
  [ $arrived = yes ] && break
done
[ $arrived = yes ] || stop 95
kill $source $target
wait $source $target
echo "status 0" > "$ZQ_OUT/status"
)SH";

bool WriteFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// zq's standard output for the arguments, or "<failed>".
QByteArray RunZq(const QStringList& args)
{
    QProcess zq;
    zq.start(QStringLiteral(ZQ_CONSOLE_PROGRAM), args);
    if (!zq.waitForFinished(CeilingMs(60000)) || zq.exitCode() != 0)
        return "<failed> " + zq.readAllStandardOutput() + zq.readAllStandardError();
    return zq.readAllStandardOutput();
}

struct DropCase
{
    const char* name;
    bool onArchive; // the target window shows a Zq archive, else a folder
};
} // namespace

class GuiDragBetweenProcesses : public ::testing::TestWithParam<DropCase>
{
};

TEST_P(GuiDragBetweenProcesses, AnItemDraggedOutOfAnArchiveArrivesWhereItWasDropped)
{
    if (!HaveDisplayTools())
        GTEST_SKIP() << "xvfb-run or xdotool is not installed";
    const DropCase& drop = GetParam();
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString out = home.filePath("out");
    const QString temp = home.filePath("tmp");
    const QString fixture = home.filePath("fixture.zip");
    const QString folder = home.filePath("dropdest");
    const QString archive = home.filePath("target.zq");
    for (const QString& dir : {out, temp, folder})
        ASSERT_TRUE(QDir().mkpath(dir));
    const QByteArray alpha(64, 'a');
    ASSERT_TRUE(CZipFixtureWriter::Write(fixture, {CZipFixtureWriter::Entry("docs/"),
                                                   CZipFixtureWriter::Entry("docs/a.txt", alpha)}));
    if (drop.onArchive) {
        ASSERT_TRUE(WriteFile(home.filePath("old.txt"), "already there\n"));
        ASSERT_FALSE(RunZq({"a", archive, home.filePath("old.txt")}).startsWith("<failed>"));
    }

    // A check the session runs until the item has arrived.
    QFile check(home.filePath("check.sh"));
    ASSERT_TRUE(check.open(QIODevice::WriteOnly));
    if (drop.onArchive)
        check.write("\"$ZQ_CONSOLE\" l \"$ZQ_TARGET\" 2>/dev/null | grep -q 'a\\.txt'\n");
    else
        check.write("[ \"$(stat -c %s \"$ZQ_TARGET/a.txt\" 2>/dev/null)\" = 64 ]\n");
    check.close();
    QFile script(home.filePath("session.sh"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(kDragBetweenWindowsSession);
    script.close();
    // Archives open in the window; everything else as a new user has it.
    ASSERT_TRUE(QDir().mkpath(home.filePath("config/Zq")));
    ASSERT_TRUE(WriteFile(home.filePath("config/Zq/ZqManager.conf"),
                          "[General]\nPreferredOpenAction=0\nIsFirstLaunch=false\n"));

    QProcessEnvironment env = XvfbSessionEnvironment(home.path());
    env.insert("TMPDIR", temp);
    env.insert("ZQ_MANAGER", QStringLiteral(ZQ_MANAGER));
    env.insert("ZQ_CONSOLE", QStringLiteral(ZQ_CONSOLE_PROGRAM));
    env.insert("ZQ_OUT", out);
    env.insert("ZQ_CHECK", check.fileName());
    env.insert("ZQ_SOURCE", fixture + "/docs");
    env.insert("ZQ_SOURCE_TITLE", "Zq - docs");
    env.insert("ZQ_TARGET", drop.onArchive ? archive : folder);
    env.insert("ZQ_TARGET_TITLE", drop.onArchive ? "Zq - target.zq" : "Zq");
    // A point of the second row of the source window's file list (a.txt,
    // below the parent row), and the target window's file list (870..920,
    // 280..330), for windows of 600x500 at (0,0) and (640,0) whatever the
    // width of the side bar.
    env.insert("ZQ_ROW_X", "250");
    env.insert("ZQ_ROW_Y", "224");

    const XvfbSessionResult result = RunXvfbSession(script.fileName(), {}, env, out, 300000);
    const std::string trace = result.trace + "\n--- source:\n" + TestFiles::Read(out + "/source.log").toStdString();
    ASSERT_TRUE(result.finished) << trace;
    EXPECT_EQ(0, result.exitCode) << trace;

    if (drop.onArchive) {
        const QString unpacked = home.filePath("unpacked");
        ASSERT_FALSE(RunZq({"x", archive, unpacked}).startsWith("<failed>"));
        EXPECT_EQ(alpha, TestFiles::Read(unpacked + "/a.txt")) << trace;
        EXPECT_EQ(QByteArray("already there\n"), TestFiles::Read(unpacked + "/old.txt")) << trace;
    } else {
        EXPECT_EQ(alpha, TestFiles::Read(folder + "/a.txt")) << trace;
        EXPECT_EQ(QStringList{"a.txt"}, QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) << trace;
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, GuiDragBetweenProcesses,
                         ::testing::Values(DropCase{"Folder", false}, DropCase{"ZqArchive", true}),
                         [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });
