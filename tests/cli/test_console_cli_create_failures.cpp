// zq a where the archive cannot be written: a read-only file system, a
// target folder that cannot exist, a write that fails half-way. Each run
// names the archive (or folder) with the system's reason, exits with 5 and
// leaves nothing behind; none of them ends as a silent cancel.
#include "cli/CliKit.h"
#include "support/TestTimeouts.h"

#include <QDir>
#include <QProcess>

using namespace cli;

namespace {

// A small file system of its own below the test folder (root only; the
// tests that need one are skipped elsewhere).
class ConsoleCliCreateFailures : public ConsoleCli
{
protected:
    void TearDown() override
    {
        if (m_mounted)
            Tool(m_dir, "umount", {"disk"});
    }

    bool Mount(const QString& options)
    {
        QDir().mkpath(Path("disk"));
        return m_mounted = Tool(m_dir, "mount", {"-t", "tmpfs", "-o", options, "tmpfs", "disk"});
    }

    bool m_mounted = false;
};

const char* const kFormats[] = {"zq", "zip"};

} // namespace

TEST_F(ConsoleCliCreateFailures, AReadOnlyFileSystemIsNamedWithItsReason)
{
    if (!Mount("ro,size=1m"))
        GTEST_SKIP() << "tmpfs cannot be mounted here";
    for (const char* format : kFormats) {
        SCOPED_TRACE(format);
        const Result r = Zq(m_dir, {"a", "-f", QString("-t") + format, "disk/new", "src"});
        EXPECT_EQ(r.status, 5) << qPrintable(r.out);
        EXPECT_TRUE(r.out.endsWith("Can't create archive file. \"" + Path("disk/new.") + format
                                   + "\": Read-only file system\n"))
            << qPrintable(r.out);
        EXPECT_TRUE(QDir(Path("disk")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    }
}

// A file where the archive's folder would be: the folder is named with the
// system's reason, at any depth below the file.
TEST_F(ConsoleCliCreateFailures, AFolderThatCannotExistIsNamedWithItsReason)
{
    Write(Path("plain"), "a file\n");
    for (const char* format : kFormats) {
        for (const QString& target : {QString("plain/new"), QString("plain/deeper/new")}) {
            SCOPED_TRACE(std::string(format) + " " + target.toStdString());
            const Result r = Zq(m_dir, {"a", "-f", QString("-t") + format, target, "src"});
            EXPECT_EQ(r.status, 5) << qPrintable(r.out);
            EXPECT_TRUE(r.out.endsWith("Can't create target directory. \"" + Path(target.section('/', 0, -2))
                                       + "\": Not a directory\n"))
                << qPrintable(r.out);
            EXPECT_EQ(r.err, "");
        }
    }
    EXPECT_TRUE(QFileInfo(Path("plain")).isFile());
}

// The write fails half-way (the process's file-size limit stands in for a
// full disk: the same failed write, with its own reason): the archive is
// named with the reason, and neither it nor a temporary file stays.
TEST_F(ConsoleCliCreateFailures, AFailedWriteNamesTheArchiveAndTheReason)
{
    Write(Path("big/noise.bin"), Noise(3000000, 5));
    for (const char* format : kFormats) {
        SCOPED_TRACE(format);
        QDir(Path("out")).removeRecursively();
        QDir().mkpath(Path("out"));
        QProcess p;
        p.setWorkingDirectory(m_dir);
        p.setProcessEnvironment(ZqEnvironment());
        // The limit is set in the child only; the signal is ignored, so the
        // write fails instead.
        p.start("/bin/sh", {"-c", "ulimit -f 1024 && trap '' XFSZ && exec \"$0\" \"$@\"", kZq, "a", "-f",
                            QString("-t") + format, "out/new", "big"});
        ASSERT_TRUE(p.waitForFinished(CeilingMs(120000)));
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 5) << qPrintable(out);
        EXPECT_TRUE(out.endsWith("Can't write file \"" + Path("out/new.") + format + "\": File too large\n"))
            << qPrintable(out);
        EXPECT_TRUE(QDir(Path("out")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    }
}
