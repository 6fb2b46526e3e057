// zq at the terminal and in pipelines: Ctrl-C, SIGTERM, a closed terminal
// and an output that goes away cancel the operation and leave nothing behind, names with control characters are
// shown escaped, a refused -pass= is called wrong, and each progress line
// reaches a pipe as soon as its file is taken up.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>

#include <csignal>
#include <functional>

#include <sys/stat.h>
#include <sys/types.h>

#include "cli/CliKit.h"
#include "support/TestFiles.h"
#include "support/TestTimeouts.h"

using namespace cli;
using TestFiles::Read;

namespace
{
constexpr qint64 kMiB = 1024 * 1024;

// `size` bytes that do not compress, the same for the same seed, written in
// large pieces.
void WriteNoise(const QString& path, qint64 size, quint32 seed)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
    QRandomGenerator gen(seed);
    QVector<quint32> chunk(int(4 * kMiB / 4));
    for (qint64 left = size; left > 0;) {
        gen.fillRange(chunk.data(), chunk.size());
        const qint64 n = qMin<qint64>(left, qint64(chunk.size()) * 4);
        ASSERT_EQ(file.write(reinterpret_cast<const char*>(chunk.constData()), n), n);
        left -= n;
    }
}

void WriteZeros(const QString& path, qint64 size)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
    ASSERT_TRUE(file.resize(size));
}

// A ZIP whose entries are stored, made by python3's zipfile: entry name ->
// file whose content it holds.
bool StoredZip(const QString& dir, const QString& zip, const QList<QPair<QString, QString>>& entries)
{
    QString script = "import zipfile,sys\nz=zipfile.ZipFile(sys.argv[1],'w',zipfile.ZIP_STORED)\n";
    for (const auto& e : entries)
        script += QString("z.write(%1,%2)\n").arg(e.second == "" ? "None" : "'" + e.second + "'", "'" + e.first + "'");
    script += "z.close()\n";
    return Tool(dir, "python3", {"-c", script, zip});
}

// Every entry directly in `dir`, hidden ones included.
QStringList NamesIn(const QString& dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

bool WaitFor(const std::function<bool()>& condition, int ms)
{
    ms = CeilingMs(ms);
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > ms)
            return false;
        QThread::msleep(2);
    }
    return true;
}

// zq started in the background, its output on a pipe.
class Background
{
public:
    Background(const QString& dir, const QStringList& args)
    {
        m_process.setWorkingDirectory(dir);
        m_process.setProcessEnvironment(ZqEnvironment());
        m_process.start(kZq, args);
        m_process.closeWriteChannel();
    }
    ~Background()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    bool Started() { return m_process.waitForStarted(CeilingMs(30000)); }
    pid_t Pid() const { return pid_t(m_process.processId()); }

    // Stops zq where it is, sends the signal and lets it go on: the signal
    // lands in the middle of whatever it was doing, however fast the machine.
    // A second signal (0: none) comes at the same moment.
    void Signal(int signal, int second = 0)
    {
        ::kill(Pid(), SIGSTOP);
        ::kill(Pid(), signal);
        if (second)
            ::kill(Pid(), second);
        ::kill(Pid(), SIGCONT);
    }

    // The exit status, or -2 when zq did not end normally (killed by a
    // signal, or still running after two minutes).
    int Finish()
    {
        if (m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(CeilingMs(120000)))
            return -2;
        m_out += QString::fromUtf8(m_process.readAllStandardOutput());
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -2;
    }
    QString Out() const { return m_out; }
    QProcess& Process() { return m_process; }

private:
    QProcess m_process;
    QString m_out;
};

// Does `text` hold any character the console must not print raw?
bool HoldsControlCharacters(const QString& text)
{
    for (const QChar c : text)
        if ((c.unicode() < 0x20 && c != '\n') || c.unicode() == 0x7f)
            return true;
    return false;
}
} // namespace

// --- Interrupts -------------------------------------------------------------------------

TEST_F(ConsoleCli, InterruptedArchivingKeepsTheOldArchiveAndLeavesNoTemporaryFile)
{
    WriteNoise(Path("big.bin"), 200 * kMiB, 7);
    ASSERT_EQ(Zq(m_dir, {"a", "-f", "old", "src/a.txt"}).status, 0);
    ASSERT_EQ(Zq(m_dir, {"a", "-f", "-tzip", "old", "src/a.txt"}).status, 0);

    struct Case
    {
        const char* format;
        const char* archive;
        int signal;
    } cases[] = {
        {"-tzq", "old.zq", SIGINT},
        {"-tzq", "old.zq", SIGTERM},
        {"-tzip", "old.zip", SIGINT},
        {"-tzip", "old.zip", SIGTERM},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " signal " + std::to_string(c.signal));
        const QByteArray before = Read(Path(c.archive));
        const QStringList entries = NamesIn(m_dir);

        Background zq(m_dir, {"a", "-f", c.format, "old", "big.bin"});
        ASSERT_TRUE(zq.Started());
        // The new archive is being written once a file beside it has data.
        const bool writing = WaitFor(
            [&] {
                for (const QString& name : NamesIn(m_dir))
                    if (!entries.contains(name) && QFileInfo(Path(name)).size() > 0)
                        return true;
                return false;
            },
            60000);
        ASSERT_TRUE(writing) << "no temporary archive appeared";
        zq.Signal(c.signal);

        EXPECT_EQ(zq.Finish(), 4) << qPrintable(zq.Out());
        EXPECT_FALSE(zq.Out().contains("Complete!"));
        EXPECT_EQ(Read(Path(c.archive)), before) << "the old archive changed";
        EXPECT_EQ(NamesIn(m_dir), entries) << "something was left beside the archive";
    }
}

TEST_F(ConsoleCli, InterruptedExtractionLeavesNoPartialFile)
{
    WriteNoise(Path("big.bin"), 200 * kMiB, 11);
    ASSERT_TRUE(StoredZip(m_dir, "big.zip", {{"first.bin", "big.bin"}, {"second.txt", "src/a.txt"}}));
    // The big entry after a small one: the cut falls in an entry that is
    // not the first.
    ASSERT_TRUE(StoredZip(m_dir, "late.zip", {{"a.txt", "src/a.txt"}, {"late.bin", "big.bin"}}));
    WriteZeros(Path("zeros.bin"), 100 * kMiB);
    ASSERT_EQ(Zq(m_dir, {"a", "-f", "zeros", "zeros.bin", "src/a.txt"}).status, 0);

    struct Case
    {
        const char* archive;
        const char* big; // the big entry
        int signal;
        int second; // asked twice: the clean-up is still waited for
    } cases[] = {
        {"big.zip", "first.bin", SIGINT, 0},
        {"big.zip", "first.bin", SIGTERM, 0},
        {"big.zip", "first.bin", SIGINT, SIGTERM},
        {"zeros.zq", "zeros.bin", SIGINT, 0},
        {"zeros.zq", "zeros.bin", SIGTERM, 0},
        {"zeros.zq", "zeros.bin", SIGTERM, SIGINT},
        // The terminal closed, and the quit key.
        {"big.zip", "first.bin", SIGHUP, 0},
        {"late.zip", "late.bin", SIGHUP, 0},
        {"zeros.zq", "zeros.bin", SIGHUP, 0},
        {"late.zip", "late.bin", SIGQUIT, 0},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.archive) + " signals " + std::to_string(c.signal) + " " + std::to_string(c.second));
        // The signal is sent once the big entry's data shows; on a loaded
        // machine the rest of the run can end before it lands. Such a run
        // tells nothing about an interrupt, so it is made again.
        for (int attempt = 1;; ++attempt) {
            const QString out = Path(QString("out%1").arg(++run));
            Background zq(m_dir, {"x", "-f", c.archive, out});
            ASSERT_TRUE(zq.Started());
            const QString big = out + "/" + c.big;
            // The big entry is half written once a file in the destination
            // holds a mebibyte: under its own name, or under a temporary one
            // beside it.
            const auto writing = [&] {
                QDirIterator it(out, QDir::Files | QDir::Hidden | QDir::System);
                while (it.hasNext()) {
                    it.next();
                    if (it.fileInfo().size() >= kMiB)
                        return true;
                }
                return false;
            };
            ASSERT_TRUE(WaitFor(writing, 60000)) << "extraction never began";
            zq.Signal(c.signal, c.second);

            const int status = zq.Finish();
            if (status == 0 && zq.Out().contains("Complete!") && attempt < 5)
                continue;
            EXPECT_EQ(status, 4) << qPrintable(zq.Out());
            EXPECT_FALSE(zq.Out().contains("Complete!"));
            // Whatever stayed is whole: the big file was cut off, so it is gone.
            EXPECT_FALSE(QFileInfo::exists(big));
            if (QFileInfo::exists(out)) {
                QDirIterator it(out, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                QDirIterator::Subdirectories);
                while (it.hasNext()) {
                    const QString path = it.next();
                    EXPECT_EQ(it.fileName(), "a.txt") << qPrintable(path);
                    EXPECT_EQ(Read(path), "hello\n") << qPrintable(path);
                }
            }
            break;
        }
    }
}

// A reader of the output that goes away (zq ... | head) ends the run as a
// cancel at zq's next line: no file is left cut short.
TEST_F(ConsoleCli, OutputThatGoesAwayCancelsTheExtraction)
{
    WriteNoise(Path("big.bin"), 100 * kMiB, 13);
    ASSERT_TRUE(StoredZip(m_dir, "pair.zip", {{"a.txt", "src/a.txt"}, {"one.bin", "big.bin"}, {"two.bin", "big.bin"}}));
    QProcess shell;
    shell.setWorkingDirectory(m_dir);
    shell.setProcessEnvironment(ZqEnvironment());
    // The shell's own status line tells zq's status.
    shell.start("bash", {"-c", QString("'%1' x -f pair.zip out | head -c 1 >/dev/null; echo \"zq:${PIPESTATUS[0]}\"")
                                   .arg(kZq)});
    const Result r = Collect(shell, {});
    EXPECT_EQ(r.out.trimmed(), "zq:4") << qPrintable(r.err);
    for (const char* name : {"one.bin", "two.bin"}) {
        const QFileInfo info(Path(QString("out/") + name));
        EXPECT_TRUE(!info.exists() || info.size() == 100 * kMiB) << name << " is cut at " << info.size();
    }
}

TEST_F(ConsoleCli, InterruptAtAQuestionCancelsAndGivesTheTerminalBack)
{
    ASSERT_EQ(Zq(m_dir, {"a", "-f", "plain", "src"}).status, 0);
    ASSERT_EQ(Zq(m_dir, {"x", "plain.zq", "out"}).status, 0);

    // Ctrl-C at the replace question: nothing more is written.
    Write(Path("out/src/a.txt"), "mine\n");
    Result r = ZqOnTerminal(m_dir, {"x", "plain.zq", "out"}, {{"Rename all(NA): ", "\x03"}});
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 4) << qPrintable(r.out);
    EXPECT_TRUE(r.echoAtEnd);
    EXPECT_EQ(Read(Path("out/src/a.txt")), "mine\n");
    EXPECT_FALSE(r.out.contains("Complete!"));

    // Ctrl-C at the password entry, while echo is off.
    ASSERT_EQ(Zq(m_dir, {"a", "-f", "-pass=Geheim", "enc", "src/a.txt"}).status, 0);
    r = ZqOnTerminal(m_dir, {"x", "enc.zq", "out2"},
                     {{"Archive is password protected, type password (ESC to cancel): \n", "ab\x03"}});
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 4) << qPrintable(r.out);
    EXPECT_TRUE(r.echoAtEnd);
    EXPECT_FALSE(QFileInfo::exists(Path("out2/a.txt")));
}

// --- List files from pipes ---------------------------------------------------------------

namespace
{
// Whether zq waits on the list file `fifo`: it holds it open (the wait for
// a writer, which signals end), or it hangs in open() for one.
bool WaitsOnFifo(pid_t pid, const QString& fifo)
{
    const QString proc = QString("/proc/%1").arg(pid);
    for (const QFileInfo& fd : QDir(proc + "/fd").entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        if (fd.symLinkTarget() == fifo)
            return true;
    QFile wchan(proc + "/wchan");
    if (!wchan.open(QIODevice::ReadOnly))
        return false;
    const QByteArray where = wchan.readAll();
    return where.contains("fifo_open") || where.contains("wait_for_partner");
}
} // namespace

// A list given as a pipe has no size: it is read to its end, by l and a,
// through standard input and through a process substitution of the shell,
// and however long it is.
TEST_F(ConsoleCli, AListFileFromAPipeIsReadToItsEnd)
{
    ASSERT_EQ(Zq(m_dir, {"a", "-f", "a.zq", "src/a.txt"}).status, 0);
    const QString listing = ListingHead(Path("a.zq")) + Row("a.txt", " 6 bytes");

    Result r = Zq(m_dir, {"l", "@/dev/stdin"}, "a.zq\n");
    EXPECT_EQ(r.status, 0) << qPrintable(r.out);
    EXPECT_EQ(r.out, listing);

    // More than a pipe holds at once: the writer is still writing when the
    // reading begins.
    QByteArray many;
    for (int i = 0; i < 20000; ++i)
        many += "a.zq\n";
    r = Zq(m_dir, {"l", "@/dev/stdin"}, many);
    EXPECT_EQ(r.status, 0) << qPrintable(r.out.left(500));
    EXPECT_EQ(r.out, listing);

    QProcess shell;
    shell.setWorkingDirectory(m_dir);
    shell.setProcessEnvironment(ZqEnvironment());
    shell.start("bash", {"-c", QString("'%1' l @<(printf 'a.zq\\n')").arg(kZq)});
    r = Collect(shell, QByteArray());
    EXPECT_EQ(r.status, 0) << qPrintable(r.out + r.err);
    EXPECT_EQ(r.out, listing);

    r = Zq(m_dir, {"a", "-f", "piped.zq", "@/dev/stdin"}, "src/a.txt\nsrc/empty.txt\n");
    EXPECT_EQ(r.status, 0) << qPrintable(r.out);
    EXPECT_EQ(Zq(m_dir, {"l", "piped.zq"}).out,
              ListingHead(Path("piped.zq")) + Row("a.txt", " 6 bytes") + Row("empty.txt", " 0 bytes"));
}

// A FIFO as the list file: zq waits for its writer and reads what it
// writes; when nobody writes, each signal that cancels a run ends the wait
// with the cancel status.
TEST_F(ConsoleCli, TheWaitForAListFileWriterEndsOnTheCancellingSignals)
{
    ASSERT_EQ(Zq(m_dir, {"a", "-f", "a.zq", "src/a.txt"}).status, 0);
    const QString fifo = Path("lf");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE("signal " + std::to_string(signal));
        Background zq(m_dir, {"l", "@lf"});
        ASSERT_TRUE(zq.Started());
        ASSERT_TRUE(WaitFor([&] { return WaitsOnFifo(zq.Pid(), fifo); }, 30000)) << "zq never waited on the FIFO";
        ::kill(zq.Pid(), signal);
        EXPECT_EQ(zq.Finish(), 4) << qPrintable(zq.Out());
        EXPECT_FALSE(zq.Out().contains("Wrong parameters!")) << qPrintable(zq.Out());
    }

    // A writer that comes later is waited for.
    Background zq(m_dir, {"l", "@lf"});
    ASSERT_TRUE(zq.Started());
    ASSERT_TRUE(WaitFor([&] { return WaitsOnFifo(zq.Pid(), fifo); }, 30000)) << "zq never waited on the FIFO";
    {
        QFile writer(fifo);
        ASSERT_TRUE(writer.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        ASSERT_EQ(writer.write("a.zq\n"), 5);
    }
    EXPECT_EQ(zq.Finish(), 0) << qPrintable(zq.Out());
    EXPECT_EQ(zq.Out(), ListingHead(Path("a.zq")) + Row("a.txt", " 6 bytes"));
}

// --- Names with control characters ----------------------------------------------------

TEST_F(ConsoleCli, ControlCharactersOfNamesAreShownEscaped)
{
    // Entry names that would clear the screen, set the window title, ring,
    // and fake lines of output.
    const QStringList names = {"esc\x1b[2J.txt", "title\x1b]0;owned\x07.txt", "cr\rFAKE1.txt", "lf\nFAKE2.txt",
                               "del\x7f.txt", "tab\tx.txt"};
    const QStringList shown = {"esc\\x1b[2J.txt", "title\\x1b]0;owned\\a.txt", "cr\\rFAKE1.txt",
                               "lf\\nFAKE2.txt", "del\\x7f.txt", "tab\\tx.txt"};
    QDir().mkpath(Path("ctl"));
    for (const QString& name : names)
        Write(Path("ctl/") + name, "x\n");

    // A ZIP made by python3's zipfile, and a Zq archive made by zq itself
    // from files of those names.
    QString script = "import zipfile\nz=zipfile.ZipFile('ctl.zip','w')\n";
    for (const QString& name : names) {
        QString literal;
        for (const QChar c : name)
            literal += c.unicode() < 0x20 || c.unicode() == 0x7f ? QString("\\x%1").arg(c.unicode(), 2, 16, QChar('0'))
                                                               : QString(c);
        script += "z.writestr('" + literal + "', 'x\\n')\n";
    }
    script += "z.close()\n";
    ASSERT_TRUE(Tool(m_dir, "python3", {"-c", script}));

    Result r = Zq(m_dir, {"a", "-f", "ctl", "ctl"});
    ASSERT_EQ(r.status, 0) << qPrintable(r.out);
    EXPECT_FALSE(HoldsControlCharacters(r.out)) << qPrintable(r.out);
    EXPECT_TRUE(r.out.contains("\nArchiving: esc\\x1b[2J.txt\n")) << qPrintable(r.out);

    for (const QString& archive : {QString("ctl.zip"), QString("ctl.zq")}) {
        SCOPED_TRACE(archive.toStdString());
        const QString prefix = archive.endsWith(".zq") ? "ctl/" : "";
        r = Zq(m_dir, {"l", archive});
        EXPECT_EQ(r.status, 0) << qPrintable(r.out);
        EXPECT_FALSE(HoldsControlCharacters(r.out)) << qPrintable(r.out);
        for (const QString& name : shown)
            EXPECT_TRUE(r.out.contains("\n" + prefix + name + " ")) << qPrintable(name + "\n" + r.out);
        EXPECT_FALSE(r.out.contains("\nFAKE"));

        const QString out = Path("out-" + archive);
        r = Zq(m_dir, {"x", archive, out});
        EXPECT_EQ(r.status, 0) << qPrintable(r.out);
        EXPECT_FALSE(HoldsControlCharacters(r.out)) << qPrintable(r.out);
        for (const QString& name : shown)
            EXPECT_TRUE(r.out.contains("\nExtracting: " + name + "\n")) << qPrintable(name + "\n" + r.out);
        // The files themselves keep their real names.
        for (const QString& name : names)
            EXPECT_EQ(Read(out + "/" + prefix + name), "x\n") << qPrintable(name);

        // The replace question names the file escaped too.
        r = Zq(m_dir, {"x", archive, out}, "SA\n");
        EXPECT_EQ(r.status, 0) << qPrintable(r.out);
        EXPECT_FALSE(HoldsControlCharacters(r.out)) << qPrintable(r.out);
        EXPECT_TRUE(r.out.contains(QRegularExpression("File \"[^\"]*\\\\[rnatx][^\"]*\" already exists.")))
            << qPrintable(r.out);
    }

    // Messages that name a path.
    r = Zq(m_dir, {"l", "no\x1b[2Jpe.zq"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "Archive \"" + m_dir + "/no\\x1b[2Jpe.zq\" not found\n");
}

// --- Passwords ----------------------------------------------------------------------------

TEST_F(ConsoleCli, AGivenPasswordThatDoesNotOpenTheArchiveIsCalledWrong)
{
    Write(Path("p/a.txt"), "hello\n");
    Write(Path("p/b.txt"), "second\n");
    ASSERT_EQ(Zq(m_dir, {"a", "-f", "-pass=secret", "enc", "p/a.txt", "p/b.txt"}).status, 0);
    ASSERT_TRUE(ZipCryptoRejecting(Path("p"), "../crypto.zip", {"-q", "-P", "secret", "../crypto.zip", "a.txt", "b.txt"},
                                   "nope"));
    ASSERT_TRUE(Tool(Path("p"), "7z", {"a", "-bd", "-tzip", "-mem=AES256", "-psecret", "../aes.zip", "a.txt", "b.txt"}));
    ASSERT_TRUE(Tool(Path("p"), "7z", {"a", "-bd", "-psecret", "../enc.7z", "a.txt", "b.txt"}));
    ASSERT_TRUE(Tool(Path("p"), "7z", {"a", "-bd", "-psecret", "-mhe=on", "../headers.7z", "a.txt", "b.txt"}));

    const QString wrongText = "Cannot extract files from the encrypted archive, wrong password.";
    const QString ask = "Archive is password protected, type password (ESC to cancel): ";
    const QString again = "Wrong password, try again (ESC to cancel): ";
    struct Case
    {
        QString archive;
        bool namesEncrypted; // the listing needs the password too
    } cases[] = {
        {"enc.zq", true}, {"crypto.zip", false}, {"aes.zip", false}, {"enc.7z", false}, {"headers.7z", true},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.archive.toStdString());
        const QString out = Path(QString("o%1").arg(++run));

        // Silent: the message says the password is wrong, not missing.
        Result r = Zq(m_dir, {"l", "-f", "-pass=nope", c.archive});
        if (c.namesEncrypted) {
            EXPECT_EQ(r.status, 5) << qPrintable(r.out);
            EXPECT_TRUE(r.out.endsWith("Wrong password. \"" + Path(c.archive) + "\"\n")) << qPrintable(r.out);
        } else {
            EXPECT_EQ(r.status, 0) << qPrintable(r.out);
        }
        EXPECT_FALSE(r.out.contains("password required"));
        r = Zq(m_dir, {"x", "-f", "-pass=nope", c.archive, out});
        EXPECT_EQ(r.status, 5) << qPrintable(r.out);
        EXPECT_TRUE(r.out.endsWith(wrongText + " \"" + Path(c.archive) + "\"\n")) << qPrintable(r.out);
        EXPECT_FALSE(QFileInfo::exists(out + "/a.txt"));

        // Asking: the first question already says that the given password
        // was wrong; the right one then extracts.
        r = Zq(m_dir, {"x", "-pass=nope", c.archive, out}, "secret\n");
        EXPECT_EQ(r.status, 0) << qPrintable(r.out);
        EXPECT_TRUE(r.out.contains("\n" + again + "\n")) << qPrintable(r.out);
        EXPECT_FALSE(r.out.contains(ask)) << qPrintable(r.out);
        EXPECT_EQ(Read(out + "/a.txt"), "hello\n");
        EXPECT_EQ(Read(out + "/b.txt"), "second\n");

        if (c.namesEncrypted) {
            r = Zq(m_dir, {"l", "-pass=nope", c.archive}, "");
            EXPECT_EQ(r.status, 4) << qPrintable(r.out);
            EXPECT_TRUE(r.out.contains("\n" + again + "\n")) << qPrintable(r.out);
            EXPECT_FALSE(r.out.contains(ask)) << qPrintable(r.out);
        }
        // Without -pass= the first question is the plain one.
        r = Zq(m_dir, {"x", c.archive, Path("plain" + c.archive)}, "");
        EXPECT_EQ(r.status, 4) << qPrintable(r.out);
        EXPECT_TRUE(r.out.contains(ask)) << qPrintable(r.out);
        EXPECT_FALSE(r.out.contains(again)) << qPrintable(r.out);
    }
}

// --- Progress through a pipe ---------------------------------------------------------------

TEST_F(ConsoleCli, EachProgressLineReachesAPipeBeforeTheNextFileIsWritten)
{
    WriteNoise(Path("n.bin"), 48 * kMiB, 3);
    ASSERT_TRUE(StoredZip(m_dir, "three.zip", {{"f1.bin", "n.bin"}, {"f2.bin", "n.bin"}, {"f3.bin", "n.bin"}}));

    Background zq(m_dir, {"x", "-f", "three.zip", "out"});
    ASSERT_TRUE(zq.Started());
    QProcess& p = zq.Process();
    QStringList seen;
    QByteArray pending;
    QElapsedTimer timer;
    timer.start();
    while (p.state() != QProcess::NotRunning && timer.elapsed() < CeilingMs(120000)) {
        p.waitForReadyRead(50);
        pending += p.readAllStandardOutput();
        int end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(pending.left(end));
            pending.remove(0, end + 1);
            if (!line.startsWith("Extracting: f"))
                continue;
            // Held still while the folder is looked at.
            ::kill(zq.Pid(), SIGSTOP);
            const int k = line.mid(13, 1).toInt();
            const QString next = Path(QString("out/f%1.bin").arg(k + 1));
            EXPECT_FALSE(QFileInfo::exists(next)) << qPrintable(line + " came after " + next + " was begun");
            ::kill(zq.Pid(), SIGCONT);
            seen.append(line);
        }
    }
    EXPECT_EQ(zq.Finish(), 0);
    EXPECT_EQ(seen, QStringList({"Extracting: f1.bin", "Extracting: f2.bin", "Extracting: f3.bin"}));
}
