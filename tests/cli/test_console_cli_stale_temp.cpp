// zq a killed with SIGKILL while it writes leaves its hidden temporary files;
// the next zq a into the same folder removes them, while the temporary file
// of a process that still runs and every other hidden file stay.
#include "cli/CliKit.h"

#include "support/ChildProcesses.h"
#include "support/TestFiles.h"
#include "support/TestTimeouts.h"

#include <QDeadlineTimer>
#include <QThread>

#include <unistd.h>

namespace cli
{
namespace
{

QStringList Hidden(const QString& dir)
{
    return QDir(dir).entryList({".*"}, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

using ConsoleCliStaleTemp = ConsoleCli;

} // namespace

TEST_F(ConsoleCliStaleTemp, AKilledRunsTemporaryFilesGoWithTheNextRun)
{
    // Enough data that the writer is still at work when it is killed.
    Write(Path("big/noise.bin"), TestFiles::RandomBytes(64 << 20, 7));
    ChildProcesses::LiveProcess live;
    const QString liveFile = QStringLiteral(".zq-%1-0123456789ab.tmp").arg(live.pid);
    Write(Path(liveFile), "live");
    Write(Path(".keep"), "mine");
    const QStringList before = Hidden(m_dir);

    for (const QStringList& format : {QStringList{"-tzq", "x.zq"}, QStringList{"-tzip", "x.zip"}}) {
        SCOPED_TRACE(qPrintable(format.join(' ')));
        QProcess p;
        p.setWorkingDirectory(m_dir);
        p.setProcessEnvironment(ZqEnvironment());
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.setStandardOutputFile(QProcess::nullDevice());
        p.start(kZq, QStringList{"a", "-f"} + format + QStringList{"big"});
        ASSERT_TRUE(p.waitForStarted(CeilingMs(30000)));
        // Killed as soon as its temporary file exists.
        QDeadlineTimer deadline(CeilingMs(120000));
        while (Hidden(m_dir) == before && p.state() == QProcess::Running && !deadline.hasExpired())
            QThread::msleep(1);
        ASSERT_EQ(QProcess::Running, p.state()) << "zq ended before its temporary file was seen";
        ASSERT_EQ(0, kill(pid_t(p.processId()), SIGKILL));
        p.waitForFinished(CeilingMs(30000));
        const QStringList left = Hidden(m_dir);
        ASSERT_NE(before, left) << "the killed run left nothing to clean up";

        const Result r = Zq(m_dir, QStringList{"a", "-f"} + format + QStringList{"src"});
        EXPECT_EQ(0, r.status) << qPrintable(r.out);
        EXPECT_EQ(before, Hidden(m_dir));
        EXPECT_EQ("live", TestFiles::Read(Path(liveFile)));
        QFile::remove(Path(format.last()));
    }
}

} // namespace cli
