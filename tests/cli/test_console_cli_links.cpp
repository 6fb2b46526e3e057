// zq x on archives that hold links, executables and private modes, made by
// tar, zip, 7z and zq itself: links come out as links, a tar hard link as
// the file it names, files and folders get the permissions they were stored
// with, and nothing is ever written through a link out of the destination.
#include "cli/CliKit.h"

#include "support/TestFiles.h"

#include <QDirIterator>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace cli
{
namespace
{

class ConsoleCliLinks : public ConsoleCli
{
protected:
    void MakeLink(const QString& text, const QString& rel)
    {
        ASSERT_EQ(0, ::symlink(QFile::encodeName(text).constData(), QFile::encodeName(Path(rel)).constData()));
    }

    // Folders closed by their modes are opened again, so that the
    // temporary folder can go whoever runs the test.
    void TearDown() override
    {
        QDirIterator it(m_dir, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            ::chmod(QFile::encodeName(it.next()).constData(), 0700);
    }

    void Chmod(const QString& rel, mode_t mode)
    {
        ASSERT_EQ(0, ::chmod(QFile::encodeName(Path(rel)).constData(), mode)) << qPrintable(rel);
    }

    // Relative path -> permission bits (with setuid, setgid and sticky) of
    // everything below `root`.
    static QMap<QString, int> Modes(const QString& root)
    {
        QMap<QString, int> modes;
        QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            struct stat st;
            if (::lstat(QFile::encodeName(path).constData(), &st) == 0)
                modes.insert(path.mid(root.size() + 1), int(st.st_mode & 07777));
        }
        return modes;
    }
};

} // namespace

TEST_F(ConsoleCliLinks, LinksAndExecutablesComeOutAsStored)
{
    Write(Path("t/run.sh"), "#!/bin/sh\n");
    ASSERT_TRUE(QFile::setPermissions(Path("t/run.sh"), QFile::permissions(Path("t/run.sh")) | QFile::ExeOwner
                                                            | QFile::ExeGroup | QFile::ExeOther));
    MakeLink("a.txt", "t/rel");
    MakeLink("/nonexistent/place", "t/abs");
    ASSERT_TRUE(Tool(m_dir, "sh", {"-c", "cp src/a.txt t/a.txt && ln t/a.txt t/hard"}));
    ASSERT_TRUE(Tool(m_dir, "tar", {"cf", "x.tar", "t"}));
    ASSERT_TRUE(Tool(m_dir, "zip", {"-qry", "x.zip", "t"}));
    ASSERT_TRUE(Tool(m_dir, "7z", {"a", "-bd", "-bso0", "-snl", "x.7z", "t"}));
    for (const QString archive : {"x.tar", "x.zip", "x.7z"}) {
        SCOPED_TRACE(qPrintable(archive));
        const QString out = "out-" + archive;
        const Result r = Zq(m_dir, {"x", "-f", archive, out});
        EXPECT_EQ(0, r.status) << qPrintable(r.out);
        EXPECT_EQ(QByteArray("a.txt"), TestFiles::LinkText(Path(out + "/t/rel")));
        EXPECT_EQ(QByteArray("/nonexistent/place"), TestFiles::LinkText(Path(out + "/t/abs")));
        EXPECT_EQ("hello\n", TestFiles::Read(Path(out + "/t/hard")));
        if (archive == "x.tar") {
            EXPECT_TRUE(TestFiles::SameFile(Path(out + "/t/a.txt"), Path(out + "/t/hard")));
        }
        EXPECT_TRUE(QFileInfo(Path(out + "/t/run.sh")).permissions() & QFile::ExeOther);
        EXPECT_FALSE(QFileInfo(Path(out + "/t/a.txt")).permissions() & QFile::ExeOwner);
    }
}

// "link -> <outside>" followed by "link/pwned": the link is only data, the
// entry behind it is refused, the run ends with status 5 and nothing is
// written outside the destination.
TEST_F(ConsoleCliLinks, EntryBehindALinkNeverLeavesTheDestination)
{
    const QString outside = Path("outside");
    ASSERT_TRUE(QDir().mkpath(outside));
    ASSERT_TRUE(QDir().mkpath(Path("s2/link")));
    MakeLink(outside, "s1link");
    Write(Path("s2/link/pwned"), "pwned\n");
    Write(Path("s2/ok.txt"), "fine\n");
    ASSERT_TRUE(Tool(m_dir, "sh", {"-c", "tar cf x.tar --transform=s,s1link,link, s1link"
                                         " && tar rf x.tar -C s2 link/pwned ok.txt"}));
    ASSERT_TRUE(Tool(m_dir, "sh", {"-c", "mkdir z && ln -s \"$PWD/outside\" z/link && cd z && zip -qy ../x.zip link"
                                         " && cd ../s2 && zip -q ../x.zip link/pwned ok.txt"}));
    for (const QString archive : {"x.tar", "x.zip"}) {
        SCOPED_TRACE(qPrintable(archive));
        const QString out = "out-" + archive;
        const Result r = Zq(m_dir, {"x", "-f", archive, out});
        EXPECT_EQ(5, r.status) << qPrintable(r.out);
        EXPECT_TRUE(r.out.contains("\n\"link/pwned\": Can't create target file. (its path leads through a symbolic "
                                   "link out of the destination folder)\n"))
            << qPrintable(r.out);
        EXPECT_TRUE(TestFiles::Tree(outside).isEmpty()) << qPrintable(TestFiles::Tree(outside).join(','));
        // Whatever the run kept, "link" is no folder holding the entry.
        EXPECT_FALSE(QFileInfo(Path(out + "/link")).isDir() && !QFileInfo(Path(out + "/link")).isSymLink());
    }
}

// A tar hard link is made only to a file this extraction wrote inside the
// destination; one naming anything else is named with the file it names.
TEST_F(ConsoleCliLinks, AHardLinkToNoExtractedFileSaysWhatItNames)
{
    ASSERT_TRUE(Tool(m_dir, "python3", {"-c", "import io, tarfile\n"
                                              "with tarfile.open('hl.tar', 'w') as t:\n"
                                              "    i = tarfile.TarInfo('a.txt'); i.size = 2; t.addfile(i, io.BytesIO(b'hi'))\n"
                                              "    for n, l in (('out', '../../etc/passwd'), ('gone', 'missing.txt'),"
                                              " ('ok', 'a.txt')):\n"
                                              "        h = tarfile.TarInfo(n); h.type = tarfile.LNKTYPE; h.linkname = l\n"
                                              "        t.addfile(h)\n"}));
    const Result r = Zq(m_dir, {"x", "-f", "hl.tar", "dest"});
    EXPECT_EQ(5, r.status) << qPrintable(r.out);
    EXPECT_TRUE(r.out.contains("/dest/out\": Can't create target file. (it links to \"../../etc/passwd\": its path "
                               "leads outside the destination folder)\n"))
        << qPrintable(r.out);
    EXPECT_TRUE(r.out.contains("/dest/gone\": Can't create target file. (it links to \"missing.txt\", a file this "
                               "extraction did not write)\n"))
        << qPrintable(r.out);
    EXPECT_EQ(TestFiles::Tree(Path("dest")), QStringList({"a.txt", "ok"}));
}

// Two names can lead to one file through a link inside the destination (a
// link entry to a folder, one to an ancestor, a chain of two, a link entry
// and a file of its name). Whichever entry reached the file first keeps it;
// the later one is named and the run ends with status 5, not "Complete!"
// over a replaced entry.
TEST_F(ConsoleCliLinks, AnEntryThroughALinkNeverReplacesAnEarlierOne)
{
    struct Case {
        const char* name;
        const char* entries; // python: (name, kind, text); kind f file, d folder, l link
        const char* named;   // the entry left out, as the destination holds it
        const char* kept;    // where the first entry's data must still be
        const char* data;
    };
    const Case cases[] = {
        {"file, then through a link to its folder",
         "('sub/x','f','orig'), ('l','l','sub'), ('l/x','f','over')", "l/x", "sub/x", "orig"},
        {"through a link, then the file itself",
         "('sub/','d',''), ('l','l','sub'), ('l/x','f','first'), ('sub/x','f','second')", "sub/x", "sub/x", "first"},
        {"through a chain of two links",
         "('sub/x','f','orig'), ('l1','l','l2'), ('l2','l','sub'), ('l1/x','f','over')", "l1/x", "sub/x", "orig"},
        {"through a link to an ancestor",
         "('sub/x','f','orig'), ('sub/up','l','..'), ('sub/up/sub/x','f','over')", "sub/up/sub/x", "sub/x", "orig"},
        {"a link, then a file of its name",
         "('t.txt','f','orig'), ('l','l','t.txt'), ('l','f','over')", "l", "t.txt", "orig"},
        {"a link, then a link of its name",
         "('t.txt','f','orig'), ('u.txt','f','u'), ('l','l','t.txt'), ('l','l','u.txt')", "l", "l", "orig"},
    };
    const QString maker = QStringLiteral(
        "import io, sys, tarfile, zipfile\n"
        "entries = [%1]\n"
        "with tarfile.open('c.tar', 'w', format=tarfile.GNU_FORMAT) as t:\n"
        "    for n, k, x in entries:\n"
        "        i = tarfile.TarInfo(n.rstrip('/'))\n"
        "        if k == 'd': i.type = tarfile.DIRTYPE; i.mode = 0o755; t.addfile(i)\n"
        "        elif k == 'l': i.type = tarfile.SYMTYPE; i.linkname = x; t.addfile(i)\n"
        "        else: i.size = len(x); i.mode = 0o644; t.addfile(i, io.BytesIO(x.encode()))\n"
        "with zipfile.ZipFile('c.zip', 'w') as z:\n"
        "    for n, k, x in entries:\n"
        "        i = zipfile.ZipInfo(n); i.create_system = 3\n"
        "        i.external_attr = {'d': 0o40755, 'l': 0o120777, 'f': 0o100644}[k] << 16\n"
        "        z.writestr(i, x)\n");
    for (const Case& c : cases) {
        ASSERT_TRUE(Tool(m_dir, "python3", {"-W", "ignore", "-c", maker.arg(QLatin1String(c.entries))}));
        for (const QString archive : {"c.tar", "c.zip"}) {
            SCOPED_TRACE(std::string(c.name) + " in " + archive.toStdString());
            const QString out = Path("out");
            ASSERT_TRUE(QDir(out).removeRecursively());
            const Result r = Zq(m_dir, {"x", "-f", archive, out});
            EXPECT_EQ(5, r.status) << qPrintable(r.out);
            EXPECT_TRUE(r.out.contains("\n\"" + out + "/" + c.named
                                       + "\": Can't create target file. (an earlier item of the same name was "
                                         "extracted and is kept)\n"))
                << qPrintable(r.out);
            if (QString(c.kept) == "l")
                EXPECT_EQ(QByteArray("t.txt"), TestFiles::LinkText(Path("out/l")));
            else
                EXPECT_EQ(QByteArray(c.data), TestFiles::Read(Path("out/") + c.kept));
        }
    }
}

// A link the user made in the destination leads a Zq archive's "l/x" onto
// its "sub/x": one of the two is written, the other named.
TEST_F(ConsoleCliLinks, ALinkInTheDestinationLeadsNoEntryOverAnother)
{
    Write(Path("z/sub/x"), "orig\n");
    Write(Path("z/l/x"), "over\n");
    ASSERT_EQ(0, Zq(Path("z"), {"a", "../c.zq", "l", "sub"}).status);
    ASSERT_TRUE(QDir().mkpath(Path("out/sub")));
    MakeLink("sub", "out/l");
    const Result r = Zq(m_dir, {"x", "-f", "c.zq", "out"});
    EXPECT_EQ(5, r.status) << qPrintable(r.out);
    EXPECT_TRUE(r.out.contains("\": Can't create target file. (an earlier item of the same name was extracted and "
                               "is kept)\n"))
        << qPrintable(r.out);
}

// Private and read-only files and folders keep their modes through every
// way in and out: zq's own Zq and ZIP archives (read back by zq, unzip and
// 7z), a ZIP made by 7z and a tar made by tar. Setuid is never restored, and
// a folder stored as 0500 still receives what belongs in it.
TEST_F(ConsoleCliLinks, PermissionsComeOutAsStored)
{
    const struct
    {
        const char* path;
        mode_t mode;
    } files[] = {{"m/f600", 0600}, {"m/f640", 0640}, {"m/f444", 0444}, {"m/f700", 0700},
                 {"m/f755", 0755}, {"m/priv/in", 0600}, {"m/ro/in", 0644}};
    for (const auto& f : files) {
        Write(Path(f.path), f.path);
        Chmod(f.path, f.mode);
    }
    Chmod("m/priv", 0700);
    Chmod("m/ro", 0500);
    QMap<QString, int> expected = Modes(Path("m"));
    ASSERT_EQ(expected.value("ro"), 0500);

    ASSERT_EQ(0, Zq(m_dir, {"a", "-f", "m.zq", "m"}).status);
    ASSERT_EQ(0, Zq(m_dir, {"a", "-f", "-tzip", "m.zip", "m"}).status);
    ASSERT_TRUE(Tool(m_dir, "7z", {"a", "-bd", "-bso0", "m7.zip", "m"}));
    // tar keeps setuid in the archive; extraction drops it.
    Write(Path("m/suid"), "s");
    Chmod("m/suid", 04755);
    ASSERT_TRUE(Tool(m_dir, "tar", {"cf", "m.tar", "m"}));
    for (const QString archive : {"m.zq", "m.zip", "m7.zip", "m.tar"}) {
        SCOPED_TRACE(qPrintable(archive));
        const QString out = Path("out-" + archive);
        const Result r = Zq(m_dir, {"x", "-f", archive, out});
        EXPECT_EQ(0, r.status) << qPrintable(r.out);
        QMap<QString, int> got = Modes(out + "/m");
        if (archive == "m.tar") {
            EXPECT_EQ(got.take("suid"), 0755);
        }
        EXPECT_EQ(got, expected);
        EXPECT_EQ("m/ro/in", TestFiles::Read(out + "/m/ro/in"));
    }
    // What zq stored, other programs read back the same way.
    const QStringList tools[] = {{"unzip", "-q", "../m.zip"}, {"7z", "x", "-bd", "-bso0", "../m.zip"}};
    for (const QStringList& tool : tools) {
        SCOPED_TRACE(qPrintable(tool.first()));
        const QString out = Path("by-" + tool.first());
        ASSERT_TRUE(QDir().mkpath(out));
        ASSERT_TRUE(Tool(out, tool.first(), tool.mid(1)));
        QMap<QString, int> got = Modes(out + "/m");
        // 7z opens folders it creates to their owner.
        if (tool.first() == "7z")
            got["ro"] = 0500;
        EXPECT_EQ(got, expected);
    }
}

// An archive that stores no modes (a ZIP made on FAT) leaves the umask's
// rule: files 0666 and folders 0777, less the umask.
TEST_F(ConsoleCliLinks, WithoutStoredModesTheUmaskRules)
{
    ASSERT_TRUE(Tool(m_dir, "python3", {"-c", "import zipfile\n"
                                              "with zipfile.ZipFile('fat.zip', 'w') as z:\n"
                                              "    for n, d in (('d/', ''), ('d/f.txt', 'x')):\n"
                                              "        i = zipfile.ZipInfo(n); i.create_system = 0\n"
                                              "        i.external_attr = 0x10 if n.endswith('/') else 0\n"
                                              "        z.writestr(i, d)\n"}));
    const mode_t mask = ::umask(022);
    ::umask(mask);
    const Result r = Zq(m_dir, {"x", "-f", "fat.zip", "out"});
    EXPECT_EQ(0, r.status) << qPrintable(r.out);
    const QMap<QString, int> want{{"d", int(0777 & ~mask)}, {"d/f.txt", int(0666 & ~mask)}};
    EXPECT_EQ(Modes(Path("out")), want);
}

} // namespace cli

namespace cli
{

// Stored modes come out less the umask, as a file the user makes would: an
// archive that stores 0777 or 0666 (or a 1777 folder) makes nothing
// writable by others that the umask forbids, a private mode stays private,
// and with umask 0 every stored permission bit comes back.
TEST_F(ConsoleCliLinks, StoredModesAreMaskedByTheUmask)
{
    const struct
    {
        const char* path;
        mode_t stored;
        bool folder;
    } entries[] = {{"m/open.sh", 0777, false},    {"m/shared.txt", 0666, false}, {"m/private.txt", 0600, false},
                   {"m/tool", 0755, false},       {"m/pub/in.txt", 0644, false}, {"m/all/x", 0640, false},
                   {"m/pub", 01777, true},        {"m/all", 0777, true},         {"m", 0755, true}};
    for (const auto& e : entries)
        if (!e.folder)
            Write(Path(e.path), "x");
    for (const auto& e : entries)
        Chmod(e.path, e.stored);
    ASSERT_EQ(Zq(m_dir, {"a", "-f", "m.zq", "m"}).status, 0);
    ASSERT_EQ(Zq(m_dir, {"a", "-f", "-tzip", "m.zip", "m"}).status, 0);
    ASSERT_TRUE(Tool(m_dir, "7z", {"a", "-bd", "-bso0", "m.7z", "m"}));

    for (const mode_t mask : {mode_t(022), mode_t(077), mode_t(0)}) {
        for (const QString archive : {"m.zq", "m.zip", "m.7z"}) {
            const QString out = QString("out-%1-%2").arg(int(mask), 3, 8, QChar('0')).arg(archive);
            SCOPED_TRACE(qPrintable(out));
            QProcess p;
            p.setWorkingDirectory(m_dir);
            p.setProcessEnvironment(ZqEnvironment());
            p.start("sh", {"-c", QString("umask %1 && exec \"$0\" x -f \"$1\" \"$2\"").arg(int(mask), 3, 8, QChar('0')),
                           kZq, archive, out});
            const Result r = Collect(p, QByteArray());
            EXPECT_EQ(r.status, 0) << qPrintable(r.out);
            QMap<QString, int> want;
            for (const auto& e : entries)
                want.insert(e.path, int(e.stored & 0777 & ~mask));
            EXPECT_EQ(Modes(Path(out)), want);
        }
    }
}

} // namespace cli
