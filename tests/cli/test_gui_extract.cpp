// ZqManager started for real under a virtual X display on a folder inside
// an archive: two items selected with the keyboard, Ctrl+Alt+E asks for the
// extraction folder, a typed folder and Return extract exactly those two
// items there. Needs xvfb-run and xdotool; skipped where they are missing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "support/TestFiles.h"
#include "support/ZipFixtureWriter.h"
#include "support/XvfbSession.h"

namespace
{
// Waits for each window by its title (ceilings scaled by $ZQ_SCALE); Return
// is pressed again while the folder dialog stays open, as a completion list
// may take the first one. The rows are chosen once more after the first
// dialog, when the folder is surely listed.
const char* const kExtractFromWindowSession = R"SH(
"$ZQ_MANAGER" "$ZQ_FIXTURE/docs" > "$ZQ_OUT/manager.log" 2>&1 &
manager=$!
window=$(timeout $((90 * ${ZQ_SCALE:-1})) xdotool search --sync --onlyvisible --name "^Zq - docs$") || { sh "$ZQ_DIAGNOSE" $manager; kill $manager; exit 90; }
window=$(echo "$window" | head -n 1)
xdotool windowfocus --sync "$window" || { kill $manager; exit 91; }
# Home goes to the parent row, Down and Shift+Down select a.txt and b.txt
# below it, and Ctrl+Alt+E asks for the folder; until the archive's folder
# is listed there is nothing to select and nothing is asked, so the keys go
# again until the folder dialog is up. Home first makes every round select
# the same two rows, whatever an earlier round's keys reached.
dialog=""
for i in $(seq 1 $((12 * ${ZQ_SCALE:-1}))); do
  xdotool key --delay 300 Home Down shift+Down ctrl+alt+e
  dialog=$(timeout $((10 * ${ZQ_SCALE:-1})) xdotool search --sync --onlyvisible --name "^Choose extraction directory$") && break
done
[ -n "$dialog" ] || { kill $manager; exit 93; }
# The folder may have been listed between two keys of that round, which then
# selected one row only. Now that it is listed, the dialog is closed and the
# same keys go once more, all of them to the listed folder.
dialog=$(echo "$dialog" | head -n 1)
xdotool windowfocus --sync "$dialog" || { kill $manager; exit 94; }
xdotool key Escape
for i in $(seq 1 $((100 * ${ZQ_SCALE:-1}))); do
  xdotool search --onlyvisible --name "^Choose extraction directory$" > /dev/null 2>&1 || break
  sleep 0.1
done
xdotool search --onlyvisible --name "^Choose extraction directory$" > /dev/null 2>&1 && { kill $manager; exit 95; }
xdotool windowfocus --sync "$window" || { kill $manager; exit 96; }
xdotool key --delay 300 Home Down shift+Down ctrl+alt+e
dialog=$(timeout $((30 * ${ZQ_SCALE:-1})) xdotool search --sync --onlyvisible --name "^Choose extraction directory$") || { kill $manager; exit 97; }
dialog=$(echo "$dialog" | head -n 1)
xdotool windowfocus --sync "$dialog" || { kill $manager; exit 94; }
xdotool key ctrl+a
xdotool type --delay 40 "$ZQ_DEST/"
for i in $(seq 1 $((900 * ${ZQ_SCALE:-1}))); do
  [ "$(stat -c %s "$ZQ_DEST/a.txt" 2>/dev/null)" = "$ZQ_A_SIZE" ] &&
    [ "$(stat -c %s "$ZQ_DEST/b.txt" 2>/dev/null)" = "$ZQ_B_SIZE" ] && break
  if [ $((i % 30)) -eq 0 ] && xdotool search --onlyvisible --name "^Choose extraction directory$" > /dev/null 2>&1; then
    xdotool key Return
  fi
  sleep 0.1
done
# The finished progress window closes by itself; the manager is ended here.
kill $manager
wait $manager
echo "status 0" > "$ZQ_OUT/status"
)SH";
} // namespace

TEST(GuiExtract, TwoItemsSelectedInAnArchiveFolderAreExtractedIntoTheTypedFolder)
{
    if (!HaveDisplayTools())
        GTEST_SKIP() << "xvfb-run or xdotool is not installed";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString out = home.filePath("out");
    const QString dest = home.filePath("dest folder");
    const QString fixture = home.filePath("fixture.zip");
    ASSERT_TRUE(QDir().mkpath(out));
    ASSERT_TRUE(QDir().mkpath(dest));
    const QByteArray alpha = "alpha\n";
    const QByteArray beta(70000, 'b');
    ASSERT_TRUE(CZipFixtureWriter::Write(fixture, {CZipFixtureWriter::Entry("docs/"),
                                                   CZipFixtureWriter::Entry("docs/a.txt", alpha),
                                                   CZipFixtureWriter::Entry("docs/b.txt", beta),
                                                   CZipFixtureWriter::Entry("docs/c.txt", "not chosen"),
                                                   CZipFixtureWriter::Entry("top.txt", "top")}));
    QFile script(home.filePath("session.sh"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(kExtractFromWindowSession);
    script.close();
    // Archives open in the window; a finished extraction's window closes.
    ASSERT_TRUE(QDir().mkpath(home.filePath("config/Zq")));
    QFile settings(home.filePath("config/Zq/ZqManager.conf"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[General]\nPreferredOpenAction=0\nExtartDlgCloseState=true\nIsFirstLaunch=false\n");
    settings.close();

    QProcessEnvironment env = XvfbSessionEnvironment(home.path());
    env.insert("ZQ_MANAGER", QStringLiteral(ZQ_MANAGER));
    env.insert("ZQ_OUT", out);
    env.insert("ZQ_FIXTURE", fixture);
    env.insert("ZQ_DEST", dest);
    env.insert("ZQ_A_SIZE", QString::number(alpha.size()));
    env.insert("ZQ_B_SIZE", QString::number(beta.size()));

    const XvfbSessionResult result = RunXvfbSession(script.fileName(), {}, env, out, 240000);
    const std::string& trace = result.trace;
    ASSERT_TRUE(result.finished) << trace;
    EXPECT_EQ(0, result.exitCode) << trace;

    EXPECT_EQ(alpha, TestFiles::Read(dest + "/a.txt")) << trace;
    EXPECT_EQ(beta, TestFiles::Read(dest + "/b.txt")) << trace;
    EXPECT_EQ((QStringList{"a.txt", "b.txt"}), QDir(dest).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        << trace;
}
