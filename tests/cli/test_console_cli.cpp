// The console archiver run as a user runs it: the built zq in a fresh
// folder, with its input from a pipe or from a pseudo-terminal, its time zone
// fixed to UTC. Round trips through Zq and ZIP, archives made by Debian's 7z,
// zip and tar, exact listings, every exit status, list files, and the
// terminal questions (replace, rename, skip, read-only, password without
// echo, end of input).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <pty.h>
#include <termios.h>
#include <sys/wait.h>
#include <unistd.h>

#include "backends/zq/ArcZq.h"
#include "operations/ArchiveWorker.h"
#include "operations/ProgressEmiter.h"
#include "support/RarFixtureWriter.h"
#include "support/ScriptedQuestions.h"
#include "support/WorkerRunner.h"
#include "support/TestFiles.h"
#include "cli/CliKit.h"

using namespace cli;
using TestFiles::Read;

// --- Command line and exit statuses -------------------------------------------------------

TEST_F(ConsoleCli, UsageAndWrongUse)
{
    struct Case
    {
        QStringList args;
        int status;
        QString out;
    } cases[] = {
        {{}, 1, kUsage},
        {{"x"}, 1, QString("Wrong parameters!\n") + kUsage},
        {{"xl", "a.zq", "out"}, 1, QString("Wrong parameters!\n") + kUsage},
        {{"l", "src/a.txt", "-f"}, 1, QString("Wrong parameters!\n") + kUsage},
        {{"x", "-enc", "a.zq", "out"}, 1, "Unknown parameter: -enc\n"},
        {{"a", "-enc=cp866", "a.zq", "src"}, 1, "Unknown parameter: -enc=cp866\n"},
        {{"a", "-tzip", "-pass=secret", "new", "missing"}, 1, "Cannot create encrypted zip archive\n"},
        {{"x", "missing.zq", "out"}, 2, "Archive \"" + Path("missing.zq") + "\" not found\n"},
        {{"a", "new.zq", "src", "gone"}, 2, "File or folder \"" + Path("gone") + "\" not found\n"},
        {{"L", "nodir/missing.zq"}, 3, "Path \"" + Path("nodir") + "\" not found\n"},
        // An empty argument names nothing: wrong use, not a missing folder.
        {{"l", ""}, 1, QString("Wrong parameters!\n") + kUsage},
        {{"x", "", "out"}, 1, QString("Wrong parameters!\n") + kUsage},
        {{"a", "new.zq", ""}, 1, QString("Wrong parameters!\n") + kUsage},
        {{"a", "-f", "", "src"}, 1, QString("Wrong parameters!\n") + kUsage},
        {{"a", "", "src"}, 1, QString("Wrong parameters!\n") + kUsage},
        {{"l", "@"}, 1, QString("Wrong parameters!\n") + kUsage},
        // A list file that cannot be read lists nothing: wrong use, naming
        // the list file and the reason.
        {{"l", "@missing.lst"}, 1,
         "List file \"" + Path("missing.lst") + "\" could not be read: No such file or directory\n"
             + "Wrong parameters!\n" + kUsage},
        {{"x", "-f", "@src", "out"}, 1,
         "List file \"" + Path("src") + "\" could not be read: Is a directory\nWrong parameters!\n" + kUsage},
        {{"a", "new.zq", "@missing.lst"}, 1,
         "List file \"" + Path("missing.lst") + "\" could not be read: No such file or directory\n"
             + "Wrong parameters!\n" + kUsage},
        // Nothing in the list is an archive: nothing to extract.
        {{"x", "src/a.txt", "out"}, 5, "Can't open \"" + Path("src/a.txt") + "\" as an archive.\n"},
    };
    for (const Case& c : cases) {
        const Result r = Zq(m_dir, c.args);
        EXPECT_EQ(r.status, c.status) << qPrintable(c.args.join(' '));
        EXPECT_EQ(r.out, c.out) << qPrintable(c.args.join(' '));
        EXPECT_EQ(r.err, "") << qPrintable(c.args.join(' '));
    }
    EXPECT_FALSE(QFileInfo::exists(Path("new.zq")));
    EXPECT_FALSE(QFileInfo::exists(Path(".zq")));
    EXPECT_FALSE(QFileInfo::exists(Path("out")));
}

// --- Round trips ------------------------------------------------------------------------------

TEST_F(ConsoleCli, ZqRoundTrip)
{
    Result r = Zq(m_dir, {"a", "demo", "src"});
    ASSERT_EQ(r.status, 0) << qPrintable(r.out + r.err);
    EXPECT_TRUE(r.out.contains("\nArchiving: readme\n"));
    EXPECT_TRUE(r.out.endsWith("\n\nComplete!\n")) << qPrintable(r.out);
    EXPECT_EQ(r.err, "");
    ASSERT_TRUE(QFileInfo::exists(Path("demo.zq")));

    r = Zq(m_dir, {"l", "demo.zq"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, ListingHead(Path("demo.zq")) + SourceRows());

    r = Zq(m_dir, {"x", "demo.zq", "out"});
    EXPECT_EQ(r.status, 0) << qPrintable(r.out);
    EXPECT_TRUE(r.out.contains("\nExtracting: a.txt\n"));
    EXPECT_EQ(r.out.count("Complete!"), 1);
    EXPECT_EQ(QDir(Path("out")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList("src"));
    EXPECT_EQ(Tree(Path("out/src")), Tree(Path("src")));
}

// A new archive's name ends in its format's extension: where that is not
// the name given, the name written is said in one line before the work.
TEST_F(ConsoleCli, AnArchiveWrittenUnderAnotherNameThanGivenIsNamed)
{
    const struct
    {
        QStringList options;
        QString given;
        QString written;
    } cases[] = {
        {{"-tzip"}, "demo.zq", "demo.zip"},
        {{}, "backup.tar", "backup.tar.zq"},
        {{"-tzip"}, "backup.7z", "backup.7z.zip"},
        {{}, "plain", "plain.zq"},
        {{"-tzq"}, "same.zq", ""},
        {{"-tzip"}, "same.ZIP", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(qPrintable(c.given));
        const Result r = Zq(m_dir, QStringList{"a", "-f"} + c.options + QStringList{c.given, "src/a.txt"});
        EXPECT_EQ(r.status, 0) << qPrintable(r.out);
        const QString line = "Archive \"" + Path(c.given) + "\" is written as \"";
        if (c.written.isEmpty()) {
            EXPECT_FALSE(r.out.contains(line)) << qPrintable(r.out);
            EXPECT_TRUE(QFileInfo::exists(Path(c.given)));
            continue;
        }
        EXPECT_TRUE(r.out.startsWith(line + Path(c.written) + "\"\n")) << qPrintable(r.out);
        EXPECT_TRUE(QFileInfo::exists(Path(c.written)));
        EXPECT_FALSE(QFileInfo::exists(Path(c.given)));
        EXPECT_EQ(Zq(m_dir, {"l", c.written}).status, 0);
    }
}

// Into a pipe, as on a terminal, each file is reported once while it is
// archived: its line, after an empty line, and nothing else (a large file
// read in many pieces and a small one alike).
TEST_F(ConsoleCli, ArchivingReportsEachFileOnce)
{
    Write(Path("src/big.bin"), Noise(3 * 1024 * 1024, 7));
    for (const QString format : {"-tzq", "-tzip"}) {
        SCOPED_TRACE(qPrintable(format));
        const Result r = Zq(m_dir, {"a", "-f", format, format == "-tzq" ? "once.zq" : "once.zip", "src"});
        ASSERT_EQ(r.status, 0) << qPrintable(r.out);
        const QStringList files = {"a.txt", "readme", "empty.txt", QString::fromUtf8("\xc3\xbc" "ber.txt"), "big.bin"};
        for (const QString& line : r.out.split('\n', Qt::SkipEmptyParts))
            EXPECT_TRUE(line.startsWith("Archiving: ") || line == "Complete!") << qPrintable(line);
        for (const QString& name : files)
            EXPECT_EQ(r.out.count("\nArchiving: " + name + "\n"), 1) << qPrintable(name + "\n" + r.out);
        EXPECT_EQ(r.out.count("Archiving: "), files.size()) << qPrintable(r.out);
    }
}

TEST_F(ConsoleCli, EncryptedZqRoundTripAndPasswordStatuses)
{
    Result r = Zq(m_dir, {"a", "-pass=s\xc3\xa9" "cret", "-f", "enc", "src"});
    ASSERT_EQ(r.status, 0) << qPrintable(r.out);
    // Each failure names the archive.
    const QString named = " \"" + Path("enc.zq") + "\"\n";
    const QString required = "Cannot extract files from the encrypted archive, password required." + named;
    const QString wrong = "Cannot extract files from the encrypted archive, wrong password." + named;
    struct Case
    {
        QStringList args;
        int status;
        QString outEnd; // the end of the output
    } cases[] = {
        // A listing says that it cannot list.
        {{"l", "-f", "enc.zq"}, 5, "Cannot list the encrypted archive, password required." + named},
        {{"l", "-f", "-pass=nope", "enc.zq"}, 5, "Wrong password." + named},
        {{"l", "enc.zq"}, 4, ""},
        {{"x", "-f", "enc.zq", "out"}, 5, required},
        {{"x", "-f", "-pass=nope", "enc.zq", "out"}, 5, wrong},
        {{"x", "enc.zq", "out"}, 4, ""},
        {{"l", "-pass=s\xc3\xa9" "cret", "enc.zq"}, 0, SourceRows()},
        {{"x", "-pass=s\xc3\xa9" "cret", "enc.zq", "out"}, 0, "\nComplete!\n"},
    };
    for (const Case& c : cases) {
        r = Zq(m_dir, c.args);
        EXPECT_EQ(r.status, c.status) << qPrintable(c.args.join(' ') + "\n" + r.out);
        EXPECT_TRUE(r.out.endsWith(c.outEnd)) << qPrintable(c.args.join(' ') + "\n" + r.out);
        EXPECT_FALSE(r.out.contains("secret")) << "a password was printed";
        EXPECT_EQ(r.err, "");
    }
    EXPECT_EQ(Tree(Path("out/src")), Tree(Path("src")));
}

TEST_F(ConsoleCli, ZipRoundTripAndPasswordStatuses)
{
    Result r = Zq(m_dir, {"a", "-tzip", "pack.zq", "src"});
    ASSERT_EQ(r.status, 0) << qPrintable(r.out);
    ASSERT_TRUE(QFileInfo::exists(Path("pack.zip")));
    EXPECT_FALSE(QFileInfo::exists(Path("pack.zq")));
    EXPECT_TRUE(Tool(m_dir, "unzip", {"-tq", "pack.zip"}));

    // ZIP names carry no reliable code page: the one named by -enc decodes
    // them (a guess from a single short name may be wrong).
    r = Zq(m_dir, {"l", "-enc=UTF-8", "pack.zip"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, ListingHead(Path("pack.zip")) + SourceRows());
    r = Zq(m_dir, {"x", "-enc=UTF-8", "pack.zip", "out"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(Tree(Path("out/src")), Tree(Path("src")));

    // A ZIP with encrypted entries made by Debian's zip: the listing needs no
    // password, the extraction does.
    ASSERT_TRUE(ZipCryptoRejecting(Path("src"), "../enc.zip", {"-q", "-r", "-P", "secret", "../enc.zip", "."}, "nope"));
    struct Case
    {
        QStringList args;
        int status;
        QString outEnd;
    } cases[] = {
        {{"x", "-f", "enc.zip", "e1"}, 5,
         "Cannot extract files from the encrypted archive, password required. \"" + Path("enc.zip") + "\"\n"},
        {{"x", "-f", "-pass=nope", "enc.zip", "e2"}, 5,
         "Cannot extract files from the encrypted archive, wrong password. \"" + Path("enc.zip") + "\"\n"},
        {{"x", "enc.zip", "e3"}, 4, ""},
        {{"x", "-pass=secret", "-enc=UTF-8", "enc.zip", "e4"}, 0, "\nComplete!\n"},
    };
    for (const Case& c : cases) {
        r = Zq(m_dir, c.args);
        EXPECT_EQ(r.status, c.status) << qPrintable(c.args.join(' ') + "\n" + r.out);
        EXPECT_TRUE(r.out.endsWith(c.outEnd)) << qPrintable(c.args.join(' ') + "\n" + r.out);
        EXPECT_EQ(r.err, "");
    }
    EXPECT_EQ(Tree(Path("e4")), Tree(Path("src")));
    // Failed extractions leave no partial files behind.
    EXPECT_FALSE(QFileInfo::exists(Path("e1/a.txt")));
    EXPECT_FALSE(QFileInfo::exists(Path("e2/a.txt")));
}

// Without a locale in the environment a password that is not ASCII is still
// the UTF-8 bytes that zip stored, as it is under a UTF-8 locale.
TEST_F(ConsoleCli, NonAsciiZipPasswordWithoutALocale)
{
    const QString password = QString::fromUtf8("Secret\xC3\xA4");
    ASSERT_TRUE(Tool(Path("src"), "zip", {"-q", "-r", "-P", password, "../enc.zip", "."}));
    for (const char* locale : {"C.UTF-8", "C", "POSIX"}) {
        SCOPED_TRACE(locale);
        QProcessEnvironment env = ZqEnvironment();
        env.remove("LANG");
        env.remove("LC_CTYPE");
        env.insert("LC_ALL", locale);
        const QString out = QStringLiteral("out-") + locale;
        QProcess p;
        p.setWorkingDirectory(m_dir);
        p.setProcessEnvironment(env);
        p.start(kZq, {"x", "-f", "-pass=" + password, "enc.zip", out});
        const Result r = Collect(p, QByteArray());
        EXPECT_EQ(r.status, 0) << qPrintable(r.out);
        EXPECT_EQ(Tree(Path(out)), Tree(Path("src")));
    }
}

TEST_F(ConsoleCli, MultiVolumeZqArchives)
{
    // The command line makes no volumes; the library does.
    Write(Path("big/data.bin"), Noise(700000, 7));
    for (const QString& password : {QString(), QString("pw")}) {
        const QString target = Path(password.isEmpty() ? "vol/set.zq" : "vol/enc.zq");
        QSharedPointer<IArc> writer(new CArcZq);
        writer->SetMethod(CM_STORE);
        writer->SetVolumeSize(200000);
        writer->m_Emiter->m_password = password;
        CArchiveWorker worker(writer, target, {Path("big/data.bin")});
        ASSERT_EQ(RunWorkerThread(worker), 0);
    }
    const QStringList volumes = QDir(Path("vol")).entryList({"set.part*.zq"}, QDir::Files, QDir::Name);
    ASSERT_GE(volumes.size(), 3);

    // Every volume given in a list file: one archive, extracted once.
    QByteArray list;
    for (const QString& v : volumes)
        list += "vol/" + v.toUtf8() + "\n";
    Write(Path("volumes.lst"), list);
    Result r = Zq(m_dir, {"x", "@volumes.lst", "out"});
    EXPECT_EQ(r.status, 0) << qPrintable(r.out);
    EXPECT_EQ(r.out, "\nExtracting: data.bin\n\nComplete!\n");
    EXPECT_EQ(Read(Path("out/data.bin")), Read(Path("big/data.bin")));

    // A later volume lists the whole set.
    r = Zq(m_dir, {"l", "vol/" + volumes.at(1)});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, ListingHead(Path("vol/" + volumes.at(1))) + Row("data.bin", " 684 KB")) << qPrintable(r.out);

    r = Zq(m_dir, {"x", "-f", "vol/enc.part0001.zq", "out2"});
    EXPECT_EQ(r.status, 5);
    r = Zq(m_dir, {"x", "-pass=pw", "vol/enc.part0002.zq", "out2"});
    EXPECT_EQ(r.status, 0) << qPrintable(r.out);
    EXPECT_EQ(Read(Path("out2/data.bin")), Read(Path("big/data.bin")));

    // A missing middle volume.
    QFile::remove(Path("vol/") + volumes.at(1));
    r = Zq(m_dir, {"x", "vol/" + volumes.at(0), "out3"});
    EXPECT_EQ(r.status, 5) << qPrintable(r.out);
}

TEST_F(ConsoleCli, ArchivesOfDebianTools)
{
    const QString umlaut = QString::fromUtf8("\xc3\xbc" "ber.txt");
    struct Case
    {
        QString archive;
        QString program;
        QStringList args;
    } cases[] = {
        {"t.7z", "7z", {"a", "-bd", "-bso0", "../t.7z", "a.txt", "docs", "empty.txt", umlaut}},
        {"t.zip", "zip", {"-q", "-r", "../t.zip", "a.txt", "docs", "empty.txt", umlaut}},
        {"t.tar", "tar", {"cf", "../t.tar", "a.txt", "docs", "empty.txt", umlaut}},
        // Capital extensions are archive names too.
        {"BACKUP.ZIP", "zip", {"-q", "-r", "../BACKUP.ZIP", "a.txt", "docs", "empty.txt", umlaut}},
    };
    const QString rows = Row("a.txt", " 6 bytes") + Row("docs/", " DIR") + Row("docs/readme", " 4.88 KB")
                         + Row("empty.txt", " 0 bytes") + Row(umlaut, " 7 bytes");
    for (const Case& c : cases) {
        ASSERT_TRUE(Tool(Path("src"), c.program, c.args)) << qPrintable(c.archive);
        const QString utf8 = "-enc=UTF-8";
        Result r = Zq(m_dir, {"l", utf8, c.archive});
        EXPECT_EQ(r.status, 0) << qPrintable(c.archive + "\n" + r.out);
        EXPECT_EQ(r.out, ListingHead(Path(c.archive)) + rows) << qPrintable(c.archive);
        EXPECT_EQ(r.err, "");

        const QString out = "out-" + c.archive;
        r = Zq(m_dir, {"x", utf8, c.archive, out});
        EXPECT_EQ(r.status, 0) << qPrintable(c.archive + "\n" + r.out);
        EXPECT_EQ(Tree(Path(out)), Tree(Path("src"))) << qPrintable(c.archive);
    }

    // A compressed tar is one compressed file, the tar; the tar then gives
    // the files.
    for (const QString& compressor : {QString("gzip"), QString("bzip2")}) {
        const QString name = compressor == "gzip" ? "t.tar.gz" : "t.tar.bz2";
        ASSERT_TRUE(Tool(m_dir, "sh", {"-c", compressor + " -c t.tar > " + name}));
        Result r = Zq(m_dir, {"l", name});
        EXPECT_EQ(r.status, 0) << qPrintable(r.out);
        EXPECT_TRUE(r.out.contains("\nt.tar ")) << qPrintable(r.out);
        const QString out = "out-" + name;
        r = Zq(m_dir, {"x", name, out});
        EXPECT_EQ(r.status, 0) << qPrintable(r.out);
        EXPECT_EQ(Read(Path(out + "/t.tar")), Read(Path("t.tar")));
        r = Zq(m_dir, {"x", out + "/t.tar", out + "/files"});
        EXPECT_EQ(r.status, 0) << qPrintable(r.out);
        EXPECT_EQ(Tree(Path(out + "/files")), Tree(Path("src"))) << qPrintable(name);
    }
}

namespace {
// The names in a folder as the system holds them, sorted.
QList<QByteArray> RawNames(const QByteArray& folder)
{
    QList<QByteArray> names;
    if (DIR* dir = ::opendir(folder.constData())) {
        while (const dirent* entry = ::readdir(dir))
            if (qstrcmp(entry->d_name, ".") != 0 && qstrcmp(entry->d_name, "..") != 0)
                names << QByteArray(entry->d_name);
        ::closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}
} // namespace

// Names that are not UTF-8 (a tar keeps a name's bytes as they were, and so
// do 7z archives of such files) come out under the very same bytes.
TEST_F(ConsoleCli, NamesThatAreNotUtf8KeepTheirBytes)
{
    const QList<QByteArray> names{QByteArray("a\xff.txt"), QByteArray("b\xc3\xa9\xe9.txt"),
                                  QByteArray("d\x80/in.txt")};
    const QByteArray raw = QFile::encodeName(Path("raw"));
    ASSERT_EQ(::mkdir(raw.constData(), 0777), 0);
    ASSERT_EQ(::mkdir((raw + "/d\x80").constData(), 0777), 0);
    for (const QByteArray& name : names) {
        const int fd = ::open((raw + "/" + name).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        ASSERT_GE(fd, 0) << name.constData();
        ASSERT_EQ(::write(fd, name.constData(), size_t(name.size())), name.size());
        ::close(fd);
    }
    ASSERT_TRUE(Tool(Path("raw"), "tar", {"cf", "../t.tar", "."}));
    ASSERT_TRUE(Tool(Path("raw"), "7z", {"a", "-bd", "-bso0", "../t.7z", "."}));
    for (const char* archive : {"t.tar", "t.7z"}) {
        SCOPED_TRACE(archive);
        const QString out = QString("out-") + archive;
        const Result r = Zq(m_dir, {"x", "-f", archive, out});
        EXPECT_EQ(r.status, 0) << qPrintable(r.out);
        const QByteArray base = QFile::encodeName(Path(out)) + "/";
        for (const QByteArray& name : names) {
            const int fd = ::open((base + name).constData(), O_RDONLY);
            EXPECT_GE(fd, 0) << "missing: " << name.toPercentEncoding().constData();
            if (fd < 0)
                continue;
            char content[64] = {};
            EXPECT_EQ(QByteArray(content, int(::read(fd, content, sizeof content))), name);
            ::close(fd);
        }
        EXPECT_EQ(RawNames(base), (QList<QByteArray>{names.at(0), names.at(1), "d\x80"})) << qPrintable(r.out);
    }
    // Removed here: a name Qt cannot list would keep the folder behind.
    EXPECT_TRUE(Tool(m_dir, "rm", {"-rf", "raw", "out-t.tar", "out-t.7z"}));
}

TEST_F(ConsoleCli, RarArchivesInParts)
{
    const QDateTime stamp(QDate(2022, 3, 4), QTime(5, 6, 8), Qt::UTC);
    QList<CRarFixtureEntry> entries;
    CRarFixtureEntry folder;
    folder.name = "docs";
    folder.directory = true;
    folder.modified = stamp;
    CRarFixtureEntry file;
    file.name = "docs/readme";
    file.data = Noise(3000, 5);
    file.modified = stamp;
    entries << folder << file;
    CRarFixtureOptions options;
    options.version = 5;
    options.partDataSize = 1000;
    const QStringList parts = CRarFixtureWriter::Write(Path("r.rar"), entries, options);
    ASSERT_GE(parts.size(), 3);

    Result r = Zq(m_dir, {"l", QFileInfo(parts.at(1)).fileName()});
    EXPECT_EQ(r.status, 0) << qPrintable(r.out);
    EXPECT_EQ(r.out, ListingHead(parts.at(1)) + Row("docs/", " DIR", " 04.03.2022 05:06:08")
                         + Row("docs/readme", " 2.93 KB", " 04.03.2022 05:06:08"));
    r = Zq(m_dir, {"x", QFileInfo(parts.at(0)).fileName(), "out"});
    EXPECT_EQ(r.status, 0) << qPrintable(r.out);
    EXPECT_EQ(Read(Path("out/docs/readme")), file.data);

    // An encrypted RAR entry cannot be read here: it is named with the
    // reason, and the plain entries before and after it are written.
    entries[1].encrypted = true;
    CRarFixtureEntry after = file;
    after.name = "docs/z.txt";
    after.data = "plain after";
    entries << after;
    for (int version : {4, 5}) {
        SCOPED_TRACE(version);
        CRarFixtureOptions plain;
        plain.version = version;
        CRarFixtureWriter::Write(Path("enc.rar"), entries, plain);
        QDir(Path("out2")).removeRecursively();
        r = Zq(m_dir, {"x", "-f", "enc.rar", "out2"});
        EXPECT_EQ(r.status, 5) << qPrintable(r.out);
        EXPECT_TRUE(r.out.contains("\n\"docs/readme\": Can't extract encrypted RAR archive: RAR decryption isn't "
                                   "supported.\n"))
            << qPrintable(r.out);
        EXPECT_FALSE(r.out.contains("Complete!"));
        EXPECT_FALSE(QFileInfo::exists(Path("out2/docs/readme")));
        EXPECT_EQ(Read(Path("out2/docs/z.txt")), after.data);
    }
}

TEST_F(ConsoleCli, ListFiles)
{
    ASSERT_EQ(Zq(m_dir, {"a", "-f", "one", "src/a.txt"}).status, 0);
    ASSERT_EQ(Zq(m_dir, {"a", "-tzip", "-f", "two", "src/docs"}).status, 0);
    Write(Path("sources.lst"), QString::fromUtf8("src/a.txt\nsrc/docs\n\n" + Path("src/\xc3\xbc" "ber.txt").toUtf8()
                                                 + "\n").toUtf8());
    Result r = Zq(m_dir, {"a", "-f", "three", "@sources.lst"});
    EXPECT_EQ(r.status, 0) << qPrintable(r.out);
    r = Zq(m_dir, {"l", "three.zq"});
    EXPECT_EQ(r.out, ListingHead(Path("three.zq")) + Row("a.txt", " 6 bytes") + Row("docs/", " DIR")
                         + Row("docs/readme", " 4.88 KB") + Row(QString::fromUtf8("\xc3\xbc" "ber.txt"), " 7 bytes"));

    Write(Path("archives.lst"), "one.zq\ntwo.zip\n");
    r = Zq(m_dir, {"l", "@archives.lst"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.count("\nArchive: "), 2);
    r = Zq(m_dir, {"x", "@archives.lst", "out"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.count("Complete!"), 1);
    EXPECT_EQ(Read(Path("out/a.txt")), "hello\n");
    EXPECT_EQ(Read(Path("out/docs/readme")), Read(Path("src/docs/readme")));

    // The second archive of the list is missing: nothing is extracted.
    Write(Path("archives2.lst"), "one.zq\nmissing.zip\n");
    r = Zq(m_dir, {"x", "@archives2.lst", "out2"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "Archive \"" + Path("missing.zip") + "\" not found\n");
    EXPECT_FALSE(QFileInfo::exists(Path("out2")));
}

// --- Failures ------------------------------------------------------------------------------------

TEST_F(ConsoleCli, DamagedArchivesEndWithAnErrorAndNeverWait)
{
    ASSERT_EQ(Zq(m_dir, {"a", "-f", "-tzip", "ok", "src"}).status, 0);
    // One entry's data damaged, the directory intact.
    QByteArray zip = Read(Path("ok.zip"));
    const int at = zip.indexOf("docs/readme") + 40;
    for (int i = 0; i < 64; ++i)
        zip[at + i] = char(zip[at + i] ^ 0x5A);
    Write(Path("bad.zip"), zip);
    Result r = Zq(m_dir, {"x", "bad.zip", "out"});
    EXPECT_EQ(r.status, 5) << qPrintable(r.out);
    EXPECT_TRUE(r.out.contains("\"src/docs/readme\": Archive is damaged or broken. (CRC error)\n")) << qPrintable(r.out);
    EXPECT_FALSE(r.out.contains("Complete!"));

    // A cut Zq archive, and two archives whose second is damaged.
    ASSERT_EQ(Zq(m_dir, {"a", "-f", "whole", "src"}).status, 0);
    const QByteArray zq = Read(Path("whole.zq"));
    Write(Path("cut.zq"), zq.left(zq.size() / 2));
    r = Zq(m_dir, {"l", "cut.zq"});
    EXPECT_EQ(r.status, 5) << qPrintable(r.out);
    Write(Path("list.lst"), "whole.zq\ncut.zq\n");
    r = Zq(m_dir, {"x", "@list.lst", "out2"});
    EXPECT_EQ(r.status, 5) << qPrintable(r.out);
    EXPECT_FALSE(QFileInfo::exists(Path("out2")));
}

TEST_F(ConsoleCli, ReplacingAnArchive)
{
    ASSERT_EQ(Zq(m_dir, {"a", "-f", "keep", "src/a.txt"}).status, 0);
    const QByteArray before = Read(Path("keep.zq"));

    // Cancelled, or no answer at all: the archive stays and the status is 4.
    for (const QByteArray& input : {QByteArray("c\n"), QByteArray(), QByteArray("what\nC\n")}) {
        const Result r = Zq(m_dir, {"a", "keep", "src"}, input);
        EXPECT_EQ(r.status, 4) << input.constData();
        EXPECT_TRUE(r.out.startsWith("Archive \"" + Path("keep") + "\" is written as \"" + Path("keep.zq") + "\"\n"
                                     "Archive \"keep.zq\" already exists.\nReplace(R), Rename(N), Cancel(C): "))
            << qPrintable(r.out);
        EXPECT_EQ(Read(Path("keep.zq")), before);
    }
    // A failed archiving over an existing archive leaves it as it was: the
    // only source is the archive itself.
    Result r = Zq(m_dir, {"a", "-f", "keep", "keep.zq"});
    EXPECT_EQ(r.status, 5) << qPrintable(r.out);
    EXPECT_EQ(Read(Path("keep.zq")), before);
    EXPECT_EQ(QDir(m_dir).entryList({"keep*"}), QStringList({"keep.zq"}));

    // Replaced silently with -f, and by the answer R.
    r = Zq(m_dir, {"a", "-f", "keep", "src"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(Read(Path("keep.zq")), before);
    r = Zq(m_dir, {"a", "keep", "src/a.txt"}, "r\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(Zq(m_dir, {"l", "keep.zq"}).out, ListingHead(Path("keep.zq")) + Row("a.txt", " 6 bytes"));

    // Rename to a name that exists too asks again.
    ASSERT_EQ(Zq(m_dir, {"a", "-f", "taken", "src/a.txt"}).status, 0);
    r = Zq(m_dir, {"a", "keep", "src/empty.txt"}, "n\ntaken.zq\nn\nfresh.zq\n");
    EXPECT_EQ(r.status, 0) << qPrintable(r.out);
    EXPECT_EQ(r.out.count("already exists."), 2);
    EXPECT_TRUE(QFileInfo::exists(Path("fresh.zq")));
}

// A name typed after "Rename" is settled as the given name is: it takes the
// format's extension, the file written is named when that differs from what
// was typed, and a typed name whose settled form exists is asked about again.
TEST_F(ConsoleCli, ATypedNewArchiveNameTakesTheFormatsExtension)
{
    ASSERT_EQ(Zq(m_dir, {"a", "-f", "keep.zq", "src/a.txt"}).status, 0);
    ASSERT_EQ(Zq(m_dir, {"a", "-f", "-tzip", "keep.zip", "src/a.txt"}).status, 0);
    ASSERT_EQ(Zq(m_dir, {"a", "-f", "taken.zq", "src/a.txt"}).status, 0);
    const struct
    {
        const char* label;
        QStringList options;
        const char* given;
        QByteArray answers;
        const char* typed;   // the name whose settled form is written
        const char* written; // the file that must hold the archive
        int questions;
    } cases[] = {
        {"zq, no extension", {}, "keep.zq", "n\nnewname\n", "newname", "newname.zq", 1},
        {"zq, other format's extension", {}, "keep.zq", "n\nother.zip\n", "other.zip", "other.zq", 1},
        {"zip, no extension", {"-tzip"}, "keep.zip", "n\nzname\n", "zname", "zname.zip", 1},
        {"zq, given without extension", {}, "keep", "N\nplain\n", "plain", "plain.zq", 1},
        {"settled form taken", {}, "keep.zq", "n\ntaken\nn\nfresh\n", "fresh", "fresh.zq", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const Result r = Zq(m_dir, QStringList{"a"} + c.options + QStringList{c.given, "src/a.txt"}, c.answers);
        EXPECT_EQ(r.status, 0) << qPrintable(r.out);
        EXPECT_EQ(r.out.count("already exists."), c.questions) << qPrintable(r.out);
        EXPECT_TRUE(r.out.contains("Archive \"" + Path(c.typed) + "\" is written as \"" + Path(c.written) + "\"\n"))
            << qPrintable(r.out);
        EXPECT_FALSE(QFileInfo::exists(Path(c.typed)));
        EXPECT_EQ(Zq(m_dir, {"l", c.written}).out, ListingHead(Path(c.written)) + Row("a.txt", " 6 bytes"));
    }
    // A typed name that has its format's extension is written as typed,
    // without a line about it.
    const Result r = Zq(m_dir, {"a", "keep.zq", "src/a.txt"}, "n\nexact.zq\n");
    EXPECT_EQ(r.status, 0) << qPrintable(r.out);
    EXPECT_FALSE(r.out.contains("is written as")) << qPrintable(r.out);
    EXPECT_TRUE(QFileInfo::exists(Path("exact.zq")));
}

// --- Terminal questions -----------------------------------------------------------------------

TEST_F(ConsoleCli, ReplaceRenameAndSkipOnATerminal)
{
    ASSERT_EQ(Zq(m_dir, {"a", "-f", "-tzip", "arc", "src/a.txt", "src/empty.txt"}).status, 0);
    const QString question = "File \"a.txt\" already exists.\n";
    const QString choices = "Replace(R), Replace all(RA), Skip(S), Skip all(SA), Rename(N), Rename all(NA): ";
    struct Case
    {
        QList<Step> steps;
        QByteArray content;    // of out/a.txt afterwards
        QString renamedFile;   // created by rename
        int status;
    } cases[] = {
        {{{choices, "r\n"}}, "hello\n", "", 0},
        {{{choices, "s\n"}}, "old", "", 0},
        {{{choices, "x\n"}, {choices, "n\n"}, {"Enter new name (empty string to cancel): \n", "\n"},
          {choices, "N\n"}, {"to cancel): \n", "other.txt\n"}},
         "old", "other.txt", 0},
        // End of input (Ctrl-D) cancels instead of asking again.
        {{{choices, "\x04"}}, "old", "", 4},
    };
    for (const Case& c : cases) {
        QDir(Path("out")).removeRecursively();
        Write(Path("out/a.txt"), "old", QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC));
        const Result r = ZqOnTerminal(m_dir, {"x", "arc.zip", "out"}, c.steps);
        EXPECT_EQ(r.err, "") << qPrintable(r.out);
        EXPECT_EQ(r.status, c.status) << qPrintable(r.out);
        EXPECT_TRUE(r.out.contains(question + "Old file: 3 bytes, ")) << qPrintable(r.out);
        EXPECT_EQ(Read(Path("out/a.txt")), c.content) << qPrintable(r.out);
        if (!c.renamedFile.isEmpty()) {
            EXPECT_EQ(Read(Path("out/" + c.renamedFile)), "hello\n");
        }
    }
}

TEST_F(ConsoleCli, ReplaceAllForReadOnlyTargetsIsRemembered)
{
    Write(Path("src/b.txt"), "bee\n");
    ASSERT_EQ(Zq(m_dir, {"a", "-f", "arc", "src/a.txt", "src/b.txt"}).status, 0);
    for (const char* name : {"a.txt", "b.txt"}) {
        Write(Path(QString("out/") + name), "old", QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC));
        QFile::setPermissions(Path(QString("out/") + name), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    }
    const Result r = ZqOnTerminal(m_dir, {"x", "arc.zq", "out"},
                                  {{"Rename all(NA): ", "ra\n"},
                                   {"Selected file is read-only.\nAre you sure you want to replace this file?\n"
                                    "Replace(R), Replace all(RA), Skip(S), Skip all(SA), Cancel(C): ",
                                    "RA\n"}});
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0) << qPrintable(r.out);
    EXPECT_EQ(r.out.count("already exists."), 1) << qPrintable(r.out);
    EXPECT_EQ(r.out.count("is read-only."), 1) << qPrintable(r.out);
    EXPECT_EQ(Read(Path("out/a.txt")), "hello\n");
    EXPECT_EQ(Read(Path("out/b.txt")), "bee\n");
}

TEST_F(ConsoleCli, PasswordsAreTypedWithoutEcho)
{
    ASSERT_EQ(Zq(m_dir, {"a", "-f", "-pass=Geheim", "enc", "src/a.txt"}).status, 0);
    const QString ask = "enc.zq\nArchive is password protected, type password (ESC to cancel): \n";
    const QString again = "Wrong password, try again (ESC to cancel): \n";

    Result r = ZqOnTerminal(m_dir, {"x", "enc.zq", "out"}, {{ask, "Geheim\n"}});
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0) << qPrintable(r.out);
    EXPECT_TRUE(r.out.contains(ask + "******\n")) << qPrintable(r.out);
    EXPECT_FALSE(r.out.contains("Geheim"));
    EXPECT_EQ(Read(Path("out/a.txt")), "hello\n");

    // A wrong password is asked again; ESC then cancels.
    r = ZqOnTerminal(m_dir, {"l", "enc.zq"}, {{ask, "wrong\n"}, {again, "abc\x1b"}});
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 4) << qPrintable(r.out);
    EXPECT_FALSE(r.out.contains("wrong\n"));
    EXPECT_FALSE(r.out.contains("abc"));

    // Editing with DEL, then the listing.
    r = ZqOnTerminal(m_dir, {"l", "enc.zq"}, {{ask, "Gehex\x7fim\n"}});
    EXPECT_EQ(r.status, 0) << qPrintable(r.out);
    EXPECT_TRUE(r.out.endsWith(Row("a.txt", " 6 bytes"))) << qPrintable(r.out);

    // Ctrl-C while echo is off cancels zq and gives the terminal its echo back.
    r = ZqOnTerminal(m_dir, {"x", "enc.zq", "out3"}, {{ask, "ab\x03"}});
    EXPECT_EQ(r.status, 4) << qPrintable(r.out);
    EXPECT_TRUE(r.echoAtEnd);
    EXPECT_FALSE(QFileInfo::exists(Path("out3/a.txt")));

    // The end of input declines the password.
    r = ZqOnTerminal(m_dir, {"x", "enc.zq", "out2"}, {{ask, "\x04"}});
    EXPECT_EQ(r.status, 4) << qPrintable(r.out);
    EXPECT_FALSE(QFileInfo::exists(Path("out2/a.txt")));
}
