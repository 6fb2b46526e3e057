// ZqManager's command-line extraction and archiving, run for real under a
// virtual X display. The progress dialogs close themselves when done (their
// close boxes are ticked in the settings); an error dialog is answered with
// Return by xdotool. Needs xvfb-run, xdotool and 7z; skipped where missing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "support/ManagerSessionTest.h"
#include "support/RarFixtureWriter.h"
#include "support/TestFiles.h"
#include "support/TestTimeouts.h"
#include "support/ZipFixtureWriter.h"

namespace
{
// Runs the manager with "$@"; while it runs and ZQ_ANSWER is set, Return
// goes to whichever window has the focus, once a second. With ZQ_KEYS, those
// keys go once to the window named ZQ_WINDOW when it appears. With ZQ_PIPE
// (a file), that file reaches the manager's standard input through a pipe;
// with ZQ_SUBST, the manager runs as `x @<(cat "$ZQ_SUBST") "$@"` in bash.
const char* const kCommandLineSession = R"(
cd "$ZQ_WORK"
if [ -n "$ZQ_PIPE" ]; then
  cat "$ZQ_PIPE" | "$ZQ_MANAGER" "$@" > "$ZQ_OUT/manager.log" 2>&1 &
elif [ -n "$ZQ_SUBST" ]; then
  bash -c 'exec "$ZQ_MANAGER" x @<(cat "$ZQ_SUBST") "$@"' manager "$@" > "$ZQ_OUT/manager.log" 2>&1 &
else
  "$ZQ_MANAGER" "$@" > "$ZQ_OUT/manager.log" 2>&1 &
fi
manager=$!
if [ -n "$ZQ_KEYS" ]; then
  # Once the window titled ZQ_WINDOW is mapped, focus it and type ZQ_KEYS.
  # Qt names a window before it maps it, and an unmapped window takes no
  # focus, so only visible windows count.
  (xdotool search --sync --onlyvisible --name "$ZQ_WINDOW" windowfocus --sync key --delay 200 $ZQ_KEYS 2>/dev/null) &
fi
for i in $(seq 1 $((600 * ${ZQ_SCALE:-1}))); do
  kill -0 $manager 2>/dev/null || break
  if [ -n "$ZQ_ANSWER" ] && [ $((i % 10)) -eq 0 ]; then xdotool key Return 2>/dev/null; fi
  sleep 0.1
done
if kill -0 $manager 2>/dev/null; then sh "$ZQ_DIAGNOSE" $manager; kill $manager; exit 92; fi
wait $manager
echo "status $?" > "$ZQ_OUT/status"
)";

class GuiCommand : public CManagerSessionTest
{
protected:
    void SetUp() override
    {
        CManagerSessionTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        WriteSession("ExtartDlgCloseState=true\nArchiveDlgCloseState=true\nIsFirstLaunch=false\n", kCommandLineSession);
    }

    // The manager's exit status; -1000 when it did not end in time.
    int Run(const QStringList& args, bool answer = false, const QString& window = QString(),
            const QString& keys = QString(), const QProcessEnvironment& extra = QProcessEnvironment())
    {
        QProcessEnvironment env = SessionEnvironment();
        env.insert(extra);
        if (answer)
            env.insert("ZQ_ANSWER", "1");
        if (!keys.isEmpty()) {
            env.insert("ZQ_WINDOW", window);
            env.insert("ZQ_KEYS", keys);
        }
        return RunSession(env, args, 120000);
    }

    static int SevenZip(const QStringList& args, const QString& dir)
    {
        QProcess p;
        p.setWorkingDirectory(dir);
        p.start("7z", args);
        p.waitForFinished(CeilingMs(60000));
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
};
} // namespace

TEST_F(GuiCommand, ArchivesAsZipAndZqAndExtractsThemAgain)
{
    QDir().mkpath(Work("src/sub"));
    Write("work/src/a.txt", "alpha\n");
    Write("work/src/sub/b.txt", QByteArray(5000, 'b'));

    ASSERT_EQ(0, Run({"a", "-tzip", "out.zip", "src"})) << m_trace;
    EXPECT_EQ(0, SevenZip({"t", "out.zip"}, Path("work")));

    ASSERT_EQ(0, Run({"a", "-tzq", "out", "src"})) << m_trace;
    ASSERT_TRUE(QFileInfo::exists(Work("out.zq")));
    ASSERT_EQ(0, Run({"x", "out.zq", "dest"})) << m_trace;
    EXPECT_EQ(QByteArray("alpha\n"), TestFiles::Read(Work("dest/src/a.txt")));
    EXPECT_EQ(QByteArray(5000, 'b'), TestFiles::Read(Work("dest/src/sub/b.txt")));
}

TEST_F(GuiCommand, Extracts7zIntoTheGivenFolderAndANamedFolder)
{
    Write("work/c.txt", "gamma\n");
    ASSERT_EQ(0, SevenZip({"a", "a.7z", "c.txt"}, Path("work")));
    QFile::remove(Work("c.txt"));

    ASSERT_EQ(0, Run({"x", "a.7z", "out7"})) << m_trace;
    EXPECT_EQ(QByteArray("gamma\n"), TestFiles::Read(Work("out7/c.txt")));

    // The archive's path without its extension: a folder named after it.
    ASSERT_EQ(0, Run({"x", Work("a.7z"), Work("a")})) << m_trace;
    EXPECT_EQ(QByteArray("gamma\n"), TestFiles::Read(Work("a/c.txt")));
}

TEST_F(GuiCommand, DamagedArchiveEndsWithAFailureStatus)
{
    Write("work/bad.zip", QByteArray("PK\x03\x04", 4) + QByteArray(200, 'x'));
    const int status = Run({"x", "bad.zip", "out"}, true);
    EXPECT_NE(-1000, status) << m_trace;
    EXPECT_NE(0, status) << m_trace;
    EXPECT_FALSE(QFileInfo::exists(Work("out/x")));
}

TEST_F(GuiCommand, RefusedLineEndsWithZeroAndDoesNothing)
{
    EXPECT_EQ(0, Run({"x", "-f", "-pass=p", "-enc=x"})) << m_trace;
    EXPECT_EQ(0, Run({"x", "@missing.txt", "out"})) << m_trace;
    EXPECT_FALSE(QFileInfo::exists(Work("out")));
}

// A list file that is a pipe is read to its end: through standard input,
// through a process substitution of the shell, and a list far longer than a
// pipe holds at once (the one archive named again and again, with blank
// lines between, is extracted once).
TEST_F(GuiCommand, AListFileFromAPipeIsReadToItsEnd)
{
    Write("work/h.txt", "hello\n");
    ASSERT_EQ(0, SevenZip({"a", "-tzip", "a.zip", "h.txt"}, Path("work")));
    QFile::remove(Work("h.txt"));
    QByteArray many;
    for (int i = 0; i < 10000; ++i)
        many += "a.zip\n\n";
    const struct
    {
        const char* label;
        const char* variable;
        QByteArray list;
        QStringList args;
    } cases[] = {
        {"standard input", "ZQ_PIPE", "a.zip\n", {"x", "@/dev/stdin", "out-pipe"}},
        {"process substitution", "ZQ_SUBST", "a.zip\n", {"out-subst"}},
        {"long list", "ZQ_PIPE", many, {"x", "@/dev/stdin", "out-long"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Write("list.txt", c.list);
        QProcessEnvironment feed;
        feed.insert(c.variable, Path("list.txt"));
        ASSERT_EQ(0, Run(c.args, false, QString(), QString(), feed)) << m_trace;
        EXPECT_EQ(QByteArray("hello\n"), TestFiles::Read(Work(c.args.last() + "/h.txt"))) << m_trace;
    }
}

TEST_F(GuiCommand, OpenActionExtractsNamesThatLookLikeOptionsOrListFiles)
{
    // The open action "extract into a folder named after the archive".
    Write("config/Zq/ZqManager.conf", "[General]\nExtartDlgCloseState=true\nIsFirstLaunch=false\n"
                                      "PreferredOpenAction=1\n");
    Write("work/d.txt", "delta\n");
    ASSERT_EQ(0, SevenZip({"a", "-tzip", "@a.zip", "d.txt"}, Path("work")));
    ASSERT_EQ(0, SevenZip({"a", "-tzip", "--", "-a.zip", "d.txt"}, Path("work")));

    ASSERT_EQ(0, Run({Work("@a.zip")})) << m_trace;
    EXPECT_EQ(QByteArray("delta\n"), TestFiles::Read(Work("@a/d.txt")));
    ASSERT_EQ(0, Run({Work("-a.zip")})) << m_trace;
    EXPECT_EQ(QByteArray("delta\n"), TestFiles::Read(Work("-a/d.txt")));
}

TEST_F(GuiCommand, TheOpenActionQuestionAtStartUpIsFollowed)
{
    // The preferred open action "ask".
    Write("config/Zq/ZqManager.conf", "[General]\nExtartDlgCloseState=true\nIsFirstLaunch=false\n"
                                      "PreferredOpenAction=4\n");
    Write("work/e.txt", "epsilon\n");
    ASSERT_EQ(0, SevenZip({"a", "-tzip", "data.zip", "e.txt"}, Path("work")));

    // Escape: nothing runs, and the run ends with 0.
    ASSERT_EQ(0, Run({Work("data.zip")}, false, "^data\\.zip$", "Escape")) << m_trace;
    EXPECT_FALSE(QFileInfo::exists(Work("data")));

    // Tab moves from "View in Zq" to the extract button, whose row is the
    // folder named after the archive.
    ASSERT_EQ(0, Run({Work("data.zip")}, false, "^data\\.zip$", "Tab Return")) << m_trace;
    EXPECT_EQ(QByteArray("epsilon\n"), TestFiles::Read(Work("data/e.txt")));
}

// Files without an archive name of their own, as the window's command line
// gets them: a tar and a RAR cut into numbered pieces by split, extracted
// from their first piece, and a ZIP named ".dat" are extracted whole with
// status 0; a file that is no archive ends with a failure status (its
// message answered), and nothing is made for it.
TEST_F(GuiCommand, NumberedSetsAndFilesOfOtherNamesAreExtractedAndANonArchiveFails)
{
    if (QStandardPaths::findExecutable("tar").isEmpty())
        GTEST_SKIP() << "tar is not installed";
    QList<CRarFixtureEntry> rarEntries;
    QList<CZipFixtureEntry> zipEntries;
    for (int i = 1; i <= 3; ++i) {
        const QString name = QString("f%1.bin").arg(i);
        QByteArray data(20000, '\0');
        for (int k = 0; k < data.size(); ++k)
            data[k] = char((k * 31 + i * 7 + k / 97) & 0xff);
        Write("work/" + name, data);
        CRarFixtureEntry entry;
        entry.name = name;
        entry.data = data;
        rarEntries << entry;
        zipEntries << CZipFixtureWriter::Entry(name.toUtf8(), data);
    }
    QProcess tar;
    tar.setWorkingDirectory(Path("work"));
    tar.start("tar", {"-cf", "t.tar", "f1.bin", "f2.bin", "f3.bin"});
    ASSERT_TRUE(tar.waitForFinished(CeilingMs(60000)) && tar.exitCode() == 0);
    CRarFixtureOptions rar5;
    rar5.version = 5;
    const QList<QPair<QString, QByteArray>> sets = {
        {"t.tar", TestFiles::Read(Work("t.tar"))},
        {"n.rar", CRarFixtureWriter::Build(rarEntries, rar5).value(0)},
    };
    for (const auto& set : sets) {
        for (int at = 0, n = 1; at < set.second.size(); at += 25000, ++n)
            Write("work/" + set.first + QString(".%1").arg(n, 3, 10, QLatin1Char('0')), set.second.mid(at, 25000));
    }
    ASSERT_TRUE(CZipFixtureWriter::Write(Work("zip.dat"), zipEntries));

    for (const char* given : {"t.tar.001", "n.rar.001", "zip.dat"}) {
        SCOPED_TRACE(given);
        const QString out = QString("out-") + given;
        ASSERT_EQ(0, Run({"x", given, out})) << m_trace;
        for (const CRarFixtureEntry& entry : rarEntries)
            EXPECT_EQ(entry.data, TestFiles::Read(Work(out + "/" + entry.name))) << qPrintable(entry.name);
    }

    Write("work/notes.dat", "notes, not an archive\n");
    const int status = Run({"x", "notes.dat", "out-notes"}, true);
    EXPECT_NE(-1000, status) << m_trace;
    EXPECT_NE(0, status) << m_trace;
    EXPECT_FALSE(QFileInfo::exists(Work("out-notes")));
}
