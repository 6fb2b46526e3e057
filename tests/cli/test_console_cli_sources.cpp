// What zq says of files it cannot use: a file that is no archive it can
// open (plain text, a compressed tar it has no reader for, one part of a
// split set), sources it cannot read while archiving, and the retry question
// after an archive could not be opened. Unreadable files need an unprivileged
// user: those tests run zq as "nobody" and are skipped where that is not
// possible.
#include "cli/CliKit.h"
#include "support/TestFiles.h"
#include "support/TestTimeouts.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

using namespace cli;

namespace
{
constexpr int kNobody = 65534;

// A home for the unprivileged user's settings, outside the folders compared.
const QTemporaryDir& NobodysHome()
{
    static QTemporaryDir home;
    ::chmod(QFile::encodeName(home.path()).constData(), 0777);
    return home;
}

// Runs `program args` as the unprivileged user, with `input` on a pipe.
Result AsNobody(const QString& dir, const QString& program, const QStringList& args,
                const QByteArray& input = QByteArray())
{
    QProcess p;
    p.setWorkingDirectory(dir);
    QProcessEnvironment env = ZqEnvironment();
    env.insert("HOME", NobodysHome().path());
    env.insert("XDG_CONFIG_HOME", NobodysHome().path() + "/.config");
    p.setProcessEnvironment(env);
    p.start("setpriv", QStringList{QString("--reuid=%1").arg(kNobody), QString("--regid=%1").arg(kNobody),
                                   "--clear-groups", program}
                           + args);
    return Collect(p, input);
}

} // namespace

// --- Files that are no archive zq can open ------------------------------------------------

class ConsoleCliNotArchives : public ConsoleCli
{
protected:
    void SetUp() override
    {
        ConsoleCli::SetUp();
        Write(Path("notes.txt"), "not an archive\n");
        ASSERT_TRUE(Tool(Path("src"), "tar", {"cJf", "../t.tar.xz", "a.txt", "docs"}));
        // An archive name over content that no reader takes.
        Write(Path("fake.zip"), QByteArray(300, 'z'));
    }
};

TEST_F(ConsoleCliNotArchives, ListingAndExtractionSayItAndFail)
{
    // (A numbered part of a split set is called one: test_console_cli_messages.)
    const QStringList files = {"notes.txt", "t.tar.xz", "fake.zip"};
    const QList<QStringList> commands = {{"l"}, {"l", "-f"}, {"x"}, {"x", "-f"}};
    for (const QString& file : files) {
        for (const QStringList& command : commands) {
            QStringList args = command;
            args << file;
            if (command.first() == "x")
                args << "out";
            const Result r = Zq(m_dir, args);
            const QString what = args.join(' ');
            EXPECT_EQ(r.status, 5) << qPrintable(what);
            EXPECT_EQ(r.out, "Can't open \"" + Path(file) + "\" as an archive.\n") << qPrintable(what);
            EXPECT_EQ(r.err, "") << qPrintable(what);
            EXPECT_FALSE(QFileInfo::exists(Path("out"))) << qPrintable(what);
        }
    }
}

TEST_F(ConsoleCliNotArchives, ANonArchiveInAListFileStopsTheCommand)
{
    ASSERT_EQ(Zq(m_dir, {"a", "-f", "good", "src/a.txt"}).status, 0);
    Write(Path("list.txt"), "good.zq\nnotes.txt\n");

    Result r = Zq(m_dir, {"x", "-f", "@list.txt", "out"});
    EXPECT_EQ(r.status, 5);
    EXPECT_EQ(r.out, "Can't open \"" + Path("notes.txt") + "\" as an archive.\n");
    EXPECT_FALSE(QFileInfo::exists(Path("out/a.txt")));

    r = Zq(m_dir, {"l", "@list.txt"});
    EXPECT_EQ(r.status, 5);
    EXPECT_TRUE(r.out.endsWith("Can't open \"" + Path("notes.txt") + "\" as an archive.\n")) << qPrintable(r.out);
}

TEST_F(ConsoleCliNotArchives, ATarXzAndAFolderAreNotTakenForArchives)
{
    // A folder given as the archive is no archive either.
    const Result r = Zq(m_dir, {"l", "src"});
    EXPECT_EQ(r.status, 5);
    EXPECT_EQ(r.out, "Can't open \"" + Path("src") + "\" as an archive.\n");

    // The readers that do exist still open what they read.
    ASSERT_TRUE(Tool(Path("src"), "tar", {"czf", "../t.tar.gz", "a.txt"}));
    const Result gz = Zq(m_dir, {"l", "t.tar.gz"});
    EXPECT_EQ(gz.status, 0) << qPrintable(gz.out);
}

// --- Sources that change while they are read ---------------------------------------------

// A source that grows after it was listed, while zq reads it, would be
// stored as data that never existed together: the run fails naming it, and
// no archive (and no temporary file) is left, in both formats. Whether the
// append lands before zq's last look at the file is up to the scheduler: a
// run that finished reading first must have stored the file as it was
// listed, and the next try uses a file four times as large, until the
// change is seen.
TEST_F(ConsoleCli, ASourceThatChangesWhileItIsReadLeavesNoArchive)
{
    for (const QString& format : {QString("-tzq"), QString("-tzip")}) {
        SCOPED_TRACE(qPrintable(format));
        bool changeSeen = false;
        for (int size = 8 << 20; !changeSeen && size <= 128 << 20; size *= 4) {
            SCOPED_TRACE(size);
            QDir(Path("grow")).removeRecursively();
            QFile::remove(Path("grown.zq"));
            QFile::remove(Path("grown.zip"));
            Write(Path("grow/a.txt"), "first\n");
            Write(Path("grow/z-big.bin"), Noise(size, 7));
            const QStringList before = TestFiles::Tree(m_dir);

            QProcess p;
            p.setWorkingDirectory(m_dir);
            p.setProcessEnvironment(ZqEnvironment());
            p.start(kZq, {"a", "-f", format, "grown", "grow"});
            ASSERT_TRUE(p.waitForStarted(CeilingMs(30000)));
            p.closeWriteChannel();
            // The big file's line comes once it was listed and its reading began.
            QByteArray out;
            while (!out.contains("Archiving: z-big.bin\n") && p.state() == QProcess::Running) {
                p.waitForReadyRead(CeilingMs(1000));
                out += p.readAllStandardOutput();
            }
            ASSERT_TRUE(out.contains("Archiving: z-big.bin\n")) << out.constData();
            {
                QFile grow(Path("grow/z-big.bin"));
                ASSERT_TRUE(grow.open(QIODevice::Append));
                grow.write("more");
            }
            const Result r = Collect(p, QByteArray());
            out += r.out.toUtf8();
            if (r.status == 0 && out.contains("Complete!")) {
                // Read to its end before the append: what is stored is the
                // file as it was listed.
                const QString archive = Path(format == "-tzq" ? "grown.zq" : "grown.zip");
                const Result back = Zq(m_dir, {"x", "-f", archive, "back"});
                ASSERT_EQ(back.status, 0) << qPrintable(back.out);
                EXPECT_EQ(QFileInfo(Path("back/grow/z-big.bin")).size(), qint64(size));
                QDir(Path("back")).removeRecursively();
                continue;
            }
            changeSeen = true;
            EXPECT_EQ(r.status, 5) << out.constData();
            EXPECT_TRUE(out.endsWith("Can't read file \"" + Path("grow/z-big.bin").toUtf8()
                                     + "\": it changed while it was read\n"))
                << out.constData();
            EXPECT_FALSE(out.contains("Complete!"));
            QStringList after = TestFiles::Tree(m_dir);
            EXPECT_EQ(after, before);
        }
        EXPECT_TRUE(changeSeen) << "zq read every size to its end before the append";
    }
}

// --- Sources that cannot be read ----------------------------------------------------------

class ConsoleCliUnreadable : public ConsoleCli
{
protected:
    void SetUp() override
    {
        ConsoleCli::SetUp();
        // The unprivileged user must reach the folder, the program and its
        // sources, and must be refused what is locked.
        Write(Path("src/locked.txt"), "secret\n");
        ASSERT_TRUE(QDir().mkpath(Path("src/docs/closed")));
        Write(Path("src/docs/closed/inside.txt"), "hidden\n");
        Write(Path("loose.txt"), "secret too\n");
        QDirIterator it(m_dir, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        ::chmod(QFile::encodeName(m_dir).constData(), 0777);
        while (it.hasNext()) {
            const QString path = it.next();
            ::chmod(QFile::encodeName(path).constData(), QFileInfo(path).isDir() ? 0777 : 0666);
        }
        const Result probe = AsNobody(m_dir, "cat", {Path("src/a.txt")});
        if (probe.status != 0)
            GTEST_SKIP() << "cannot run as an unprivileged user: " << qPrintable(probe.err);
        ::chmod(QFile::encodeName(Path("src/locked.txt")).constData(), 0);
        ::chmod(QFile::encodeName(Path("loose.txt")).constData(), 0);
        ::chmod(QFile::encodeName(Path("src/docs/closed")).constData(), 0);
        if (AsNobody(m_dir, "cat", {Path("loose.txt")}).status == 0)
            GTEST_SKIP() << "permissions do not stop the unprivileged user here";
    }

    void TearDown() override
    {
        // Let the temporary folder be removed.
        ::chmod(QFile::encodeName(Path("src/docs/closed")).constData(), 0777);
    }
};

TEST_F(ConsoleCliUnreadable, ArchivingNamesWhatCannotBeReadAndStoresNothing)
{
    const QStringList before = TestFiles::Tree(m_dir);
    struct Case
    {
        QStringList sources;
        QString named; // relative to the test folder
    } cases[] = {
        {{"loose.txt"}, "loose.txt"},                 // an unreadable file given itself
        {{"src/a.txt", "loose.txt"}, "loose.txt"},    // after a readable one
        {{"src/docs/closed"}, "src/docs/closed"},     // an unreadable folder given itself
        {{"src/docs"}, "src/docs/closed"},            // one inside a given folder
        {{"src"}, "src/docs/closed"},                 // the first unreadable in name order
    };
    for (const QString& format : {QString("-tzq"), QString("-tzip")}) {
        for (const Case& c : cases) {
            const QStringList args = QStringList{"a", "-f", format, "new"} + c.sources;
            const Result r = AsNobody(m_dir, kZq, args);
            const QString what = args.join(' ');
            EXPECT_EQ(r.status, 2) << qPrintable(what);
            EXPECT_TRUE(r.out.endsWith("Can't read file \"" + Path(c.named) + "\": Permission denied\n")) << qPrintable(what + "\n" + r.out);
            EXPECT_EQ(r.err, "") << qPrintable(what);
            // No archive, no temporary file: the folder is as it was.
            EXPECT_EQ(TestFiles::Tree(m_dir), before) << qPrintable(what);
        }
    }
}

TEST_F(ConsoleCliUnreadable, AnUnreadableFileBelowAFolderIsNotStoredEmpty)
{
    // Without the locked folder, the locked file alone stops the archive.
    ::chmod(QFile::encodeName(Path("src/docs/closed")).constData(), 0777);
    const Result r = AsNobody(m_dir, kZq, {"a", "-f", "new", "src"});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.out.endsWith("Can't read file \"" + Path("src/locked.txt") + "\": Permission denied\n")) << qPrintable(r.out);
    EXPECT_FALSE(QFileInfo::exists(Path("new.zq")));

    // Readable again: the same command stores everything.
    ::chmod(QFile::encodeName(Path("src/locked.txt")).constData(), 0666);
    const Result ok = AsNobody(m_dir, kZq, {"a", "-f", "new", "src"});
    EXPECT_EQ(ok.status, 0) << qPrintable(ok.out);
    EXPECT_TRUE(Zq(m_dir, {"l", "new.zq"}).out.contains("src/locked.txt "));
}

TEST_F(ConsoleCliUnreadable, AFileOfTheUsersOwnIsReadByTheOwnersRightAlone)
{
    // Group and others may read what its owner may not, and the other way
    // round: the owner's own bit decides.
    Write(Path("own.txt"), "mine\n");
    ASSERT_EQ(::chown(QFile::encodeName(Path("own.txt")).constData(), kNobody, kNobody), 0);
    const struct
    {
        int mode;
        bool readable;
    } cases[] = {{0044, false}, {0244, false}, {0400, true}, {0404, true}, {0444, true}};
    for (const auto& c : cases) {
        ASSERT_EQ(::chmod(QFile::encodeName(Path("own.txt")).constData(), mode_t(c.mode)), 0);
        const Result r = AsNobody(m_dir, kZq, {"a", "-f", "own", "own.txt"});
        const QString what = QString::number(c.mode, 8);
        if (c.readable) {
            EXPECT_EQ(r.status, 0) << qPrintable(what + "\n" + r.out);
            EXPECT_TRUE(Zq(m_dir, {"l", "own.zq"}).out.contains("own.txt ")) << qPrintable(what);
        } else {
            EXPECT_EQ(r.status, 2) << qPrintable(what);
            EXPECT_TRUE(r.out.endsWith("Can't read file \"" + Path("own.txt") + "\": Permission denied\n"))
                << qPrintable(what + "\n" + r.out);
            EXPECT_FALSE(QFileInfo::exists(Path("own.zq"))) << qPrintable(what);
        }
        QFile::remove(Path("own.zq"));
    }
}

TEST_F(ConsoleCliUnreadable, AnArchiveThatCannotBeOpenedAsksWhetherToRetry)
{
    ASSERT_EQ(Zq(m_dir, {"a", "-f", "locked", "src/a.txt"}).status, 0);
    ::chmod(QFile::encodeName(Path("locked.zq")).constData(), 0);
    const QString question = "Can't read or write file\n"
                             "Something went wrong and the next file cannot be opened:\n"
                             "locked.zq\n"
                             "(Permission denied)\n";
    const QString choices = "Abort(A), Retry(R): ";

    // Retry once, then give up.
    Result r = AsNobody(m_dir, kZq, {"l", "locked.zq"}, "r\na\n");
    EXPECT_TRUE(r.out.startsWith(question + choices + question + choices)) << qPrintable(r.out);

    EXPECT_EQ(r.status, 2);
    // The last line keeps the reason the question gave.
    EXPECT_TRUE(r.out.endsWith("Can't read file \"" + Path("locked.zq") + "\": Permission denied\n")) << qPrintable(r.out);

    // Silent: no question, no retry; the file is named all the same, with
    // the reason.
    for (const QStringList& args : {QStringList{"l", "-f", "locked.zq"}, QStringList{"x", "-f", "locked.zq", "out"}}) {
        r = AsNobody(m_dir, kZq, args);
        EXPECT_EQ(r.out, "Can't read file \"" + Path("locked.zq") + "\": Permission denied\n") << qPrintable(args.join(' '));
        EXPECT_EQ(r.status, 2) << qPrintable(args.join(' '));
    }
    EXPECT_FALSE(QFileInfo::exists(Path("out")));
}
