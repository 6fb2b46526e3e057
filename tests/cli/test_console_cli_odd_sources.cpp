// zq a with sources that are not plain files under UTF-8 names: names that
// are not UTF-8, paths longer than the system reaches, pipes, devices and
// sockets, the archive itself, a source given twice or inside another one.
// In both formats every file is stored and comes back under its own bytes,
// or is named with its reason and the run ends with status 5; nothing waits
// on a pipe.
#include "cli/CliKit.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>

#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include "foundation/FileNameBytes.h"

namespace cli
{
namespace
{

struct Format
{
    const char* option;
    const char* ext;
};
const Format kFormats[] = {{"-tzq", "zq"}, {"-tzip", "zip"}};

QString Name(const QByteArray& bytes)
{
    return FileNameBytes::Decode(bytes);
}

// Relative path bytes -> content ("<dir>" for folders) of everything below
// `root`, read by the system's own listing: names that are not UTF-8 included.
void RawTree(const QByteArray& root, const QByteArray& rel, QMap<QByteArray, QByteArray>& out)
{
    const QByteArray folder = rel.isEmpty() ? root : root + "/" + rel;
    DIR* dir = ::opendir(folder.constData());
    ASSERT_NE(dir, nullptr) << folder.constData();
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        const QByteArray path = rel.isEmpty() ? name : rel + "/" + name;
        struct stat st;
        ASSERT_EQ(::lstat((root + "/" + path).constData(), &st), 0);
        if (S_ISDIR(st.st_mode)) {
            out.insert(path, "<dir>");
            RawTree(root, path, out);
            continue;
        }
        QFile file(Name(root + "/" + path));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toHex().constData();
        out.insert(path, file.readAll());
    }
    ::closedir(dir);
}

QMap<QByteArray, QByteArray> RawTree(const QString& root)
{
    QMap<QByteArray, QByteArray> out;
    RawTree(QFile::encodeName(root), QByteArray(), out);
    return out;
}

class ConsoleCliOddSources : public ConsoleCli
{
protected:
    void TearDown() override
    {
        // Names that are not UTF-8 and a tree deeper than the system's path
        // length are beyond QDir's reach.
        Tool(QDir::tempPath(), "rm", {"-rf", "--", m_dir});
    }

    void MakeFifo(const QString& rel) { ASSERT_EQ(::mkfifo(QFile::encodeName(Path(rel)).constData(), 0644), 0); }

    void MakeSocket(const QString& rel)
    {
        const QByteArray name = QFile::encodeName(Path(rel));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        ASSERT_LT(size_t(name.size()), sizeof(address.sun_path));
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        ::close(fd); // the socket file stays
    }

    // A file below `rel` whose path is longer than the system reaches,
    // made folder by folder relative to the one before; its path.
    QByteArray MakeDeepFile(const QString& rel)
    {
        const QByteArray part(200, 'd');
        int fd = ::open(QFile::encodeName(Path(rel)).constData(), O_RDONLY | O_DIRECTORY);
        EXPECT_GE(fd, 0);
        QByteArray path = QFile::encodeName(Path(rel));
        for (int i = 0; i < 25 && fd >= 0; ++i) {
            EXPECT_EQ(::mkdirat(fd, part.constData(), 0755), 0);
            const int next = ::openat(fd, part.constData(), O_RDONLY | O_DIRECTORY);
            ::close(fd);
            fd = next;
            path += "/" + part;
        }
        const int file = ::openat(fd, "far.txt", O_WRONLY | O_CREAT, 0644);
        EXPECT_GE(file, 0);
        EXPECT_EQ(::write(file, "far\n", 4), 4);
        ::close(file);
        ::close(fd);
        return path;
    }

    // The archive's own listing; extraction into `out` must succeed.
    Result Extract(const QString& archive, const QString& out)
    {
        const Result x = Zq(m_dir, {"x", "-f", archive, out});
        EXPECT_EQ(x.status, 0) << qPrintable(x.out);
        return x;
    }

    static QString Named(const QString& path, const QString& text) { return "\n\"" + path + "\": " + text + "\n"; }
};

} // namespace

// A name that is not UTF-8 is stored as its bytes and comes back under them,
// in a folder and given directly; its listing shows the byte's code.
TEST_F(ConsoleCliOddSources, NamesThatAreNotUtf8ComeBackUnderTheirOwnBytes)
{
    const QString latin = Name("tree/caf\xe9.txt");
    Write(Path(latin), "latin-1\n");
    Write(Path(Name("tree/a\xff.txt")), "byte ff\n");
    Write(Path(Name("loose\x80.bin")), "loose\n");
    Write(Path(Name("tree/ok-\xc3\xa9.txt")), "utf-8\n");
    const QMap<QByteArray, QByteArray> want = RawTree(Path("tree"));
    ASSERT_EQ(want.size(), 3);

    for (const Format& f : kFormats) {
        SCOPED_TRACE(f.ext);
        const QString archive = QString("odd.") + f.ext;
        const Result made = Zq(m_dir, {"a", "-f", f.option, archive, "tree", Name("loose\x80.bin")});
        EXPECT_EQ(made.status, 0) << qPrintable(made.out);
        EXPECT_TRUE(made.out.contains("Archiving: a\\xff.txt")) << qPrintable(made.out);

        const Result listed = Zq(m_dir, {"l", archive});
        EXPECT_TRUE(listed.out.contains("tree/caf\\xe9.txt")) << qPrintable(listed.out);

        const QString out = QString("out-") + f.ext;
        Extract(archive, out);
        QMap<QByteArray, QByteArray> got = RawTree(Path(out));
        EXPECT_EQ(got.take("loose\x80.bin"), QByteArray("loose\n"));
        EXPECT_EQ(got.take("tree"), QByteArray("<dir>"));
        QMap<QByteArray, QByteArray> inTree;
        for (auto it = got.begin(); it != got.end(); ++it)
            inTree.insert(it.key().mid(5), it.value());
        EXPECT_EQ(inTree, want);
    }
}

// A pipe, a socket or a device below a given folder is named with what it
// is and left out; everything else is stored (status 5). Given on its own,
// such a file cannot be read (status 2) at once, in both formats alike:
// nothing ever waits for a writer at the other end of a pipe.
TEST_F(ConsoleCliOddSources, PipesDevicesAndSocketsAreNamedAndNeverWaitedFor)
{
    Write(Path("tree/a.txt"), "alpha\n");
    MakeFifo("tree/pipe");
    MakeSocket("tree/sock");
    const bool device = ::mknod(QFile::encodeName(Path("tree/dev")).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    MakeFifo("lone-pipe");

    for (const Format& f : kFormats) {
        SCOPED_TRACE(f.ext);
        const QString archive = QString("x.") + f.ext;
        const Result made = Zq(m_dir, {"a", "-f", f.option, archive, "tree"});
        EXPECT_EQ(made.status, 5) << qPrintable(made.out);
        EXPECT_TRUE(made.out.contains(Named(Path("tree/pipe"), "Can't read file (a named pipe, not a regular file)")))
            << qPrintable(made.out);
        EXPECT_TRUE(made.out.contains(Named(Path("tree/sock"), "Can't read file (a socket, not a regular file)")))
            << qPrintable(made.out);
        if (device) {
            EXPECT_TRUE(made.out.contains(
                Named(Path("tree/dev"), "Can't read file (a character device, not a regular file)")))
                << qPrintable(made.out);
        }
        EXPECT_FALSE(made.out.contains("Complete!"));
        const QString out = QString("out-") + f.ext;
        Extract(archive, out);
        EXPECT_EQ(Tree(Path(out)), (QMap<QString, QByteArray>{{"tree", "<dir>"}, {"tree/a.txt", "alpha\n"}}));

        for (const QString& lone : {Path("lone-pipe"), QString("/dev/null")}) {
            SCOPED_TRACE(qPrintable(lone));
            const Result refused = Zq(m_dir, {"a", "-f", f.option, QString("lone.") + f.ext, lone, "tree/a.txt"});
            EXPECT_EQ(refused.status, 2) << qPrintable(refused.out) << qPrintable(refused.err);
            EXPECT_TRUE(refused.out.contains("Can't read file \"" + lone + "\": a ")) << qPrintable(refused.out);
            EXPECT_FALSE(QFileInfo::exists(Path(QString("lone.") + f.ext)));
        }
    }
}

// A pipe or a device given as the archive to list or extract is named with
// what it is and cannot be read (status 2), whatever its name says; nothing
// waits for a writer at the other end of the pipe.
TEST_F(ConsoleCliOddSources, APipeOrADeviceGivenAsTheArchiveIsNamedWithItsKind)
{
    MakeFifo("fifo.zip");
    MakeFifo("fifo.zq");
    ASSERT_TRUE(QFile::link("/dev/zero", Path("zero.zip")));
    const struct
    {
        const char* archive;
        const char* kind;
    } cases[] = {
        {"fifo.zip", "a named pipe, not a regular file"},
        {"fifo.zq", "a named pipe, not a regular file"},
        {"zero.zip", "a character device, not a regular file"},
    };
    for (const auto& c : cases) {
        for (const QStringList& args : {QStringList{"l", c.archive}, QStringList{"x", "-f", c.archive, "out"}}) {
            SCOPED_TRACE(qPrintable(args.join(' ')));
            const Result r = Zq(m_dir, args);
            EXPECT_EQ(r.status, 2) << qPrintable(r.out) << qPrintable(r.err);
            EXPECT_EQ(r.out, "Can't read file \"" + Path(c.archive) + "\": " + c.kind + "\n");
            EXPECT_FALSE(QFileInfo::exists(Path("out")));
        }
    }
}

// A path past the system's path length cannot be opened by its name: the
// first folder or file that crosses it is named and left out (status 5).
TEST_F(ConsoleCliOddSources, PathsLongerThanTheSystemReachesAreNamed)
{
    Write(Path("deep/near.txt"), "near\n");
    const QByteArray far = MakeDeepFile("deep");
    ASSERT_GT(far.size(), 4096);
    // The first component whose path reaches past the limit.
    int cut = far.indexOf('/', 4096 - 201);
    while (cut >= 0 && cut < 4096)
        cut = far.indexOf('/', cut + 1);
    const QString crossing = QFile::decodeName(far.left(cut));

    for (const Format& f : kFormats) {
        SCOPED_TRACE(f.ext);
        const QString archive = QString("deep.") + f.ext;
        const Result made = Zq(m_dir, {"a", "-f", f.option, archive, "deep/"});
        EXPECT_EQ(made.status, 5) << qPrintable(made.out.right(400));
        EXPECT_TRUE(made.out.contains(Named(crossing, "Can't read file (" + QString::fromLocal8Bit(std::strerror(ENAMETOOLONG)) + ")")))
            << qPrintable(made.out.right(400));
        const Result listed = Zq(m_dir, {"l", archive});
        EXPECT_TRUE(listed.out.contains("deep/near.txt")) << qPrintable(listed.out);
    }
}

// A folder mounted inside itself (a bind mount in a mount namespace of the
// run's own) leads back to the folder above it: it is named as a loop and
// left out, the rest is stored, and the run ends with status 5.
TEST_F(ConsoleCliOddSources, AFolderMountedInsideItselfIsNamedAsALoop)
{
    Write(Path("tree/a/f.txt"), "f\n");
    ASSERT_TRUE(QDir().mkpath(Path("tree/a/b")));
    for (const Format& f : kFormats) {
        SCOPED_TRACE(f.ext);
        const QString archive = QString("loop.") + f.ext;
        QProcess p;
        p.setWorkingDirectory(m_dir);
        p.setProcessEnvironment(ZqEnvironment());
        p.start("unshare", {"-m", "sh", "-c",
                            "mount --bind tree tree/a/b || exit 99; exec \"$0\" a -f \"$1\" \"$2\" tree", kZq,
                            f.option, archive});
        const Result made = Collect(p, QByteArray());
        if (made.status == 99 || (made.status == 1 && made.out.isEmpty()))
            GTEST_SKIP() << "no mount namespace here: " << qPrintable(made.err);
        EXPECT_EQ(made.status, 5) << qPrintable(made.out) << qPrintable(made.err);
        EXPECT_TRUE(made.out.contains(Named(Path("tree/a/b"), "Can't read file (self-linked directory)")))
            << qPrintable(made.out);
        const Result listed = Zq(m_dir, {"l", archive});
        EXPECT_TRUE(listed.out.contains("tree/a/f.txt")) << qPrintable(listed.out);
        EXPECT_FALSE(listed.out.contains("tree/a/b")) << qPrintable(listed.out);
    }
}

// The archive named among its own sources is named and left out; the rest is
// stored. Inside a given folder it is named the same way.
TEST_F(ConsoleCliOddSources, TheArchiveItselfIsNamedAsLeftOut)
{
    for (const Format& f : kFormats) {
        SCOPED_TRACE(f.ext);
        const QString archive = QString("self.") + f.ext;
        Write(Path("here/new.txt"), "new\n");
        ASSERT_EQ(Zq(m_dir + "/here", {"a", "-f", f.option, archive, "new.txt"}).status, 0);

        const Result given = Zq(m_dir + "/here", {"a", "-f", f.option, archive, archive, "new.txt"});
        EXPECT_EQ(given.status, 5) << qPrintable(given.out);
        EXPECT_TRUE(given.out.contains(Named(Path("here/") + archive, "Can't pack archive to itself.")))
            << qPrintable(given.out);
        Extract(Path("here/") + archive, QString("out-given-") + f.ext);
        EXPECT_EQ(Tree(Path(QString("out-given-") + f.ext)), (QMap<QString, QByteArray>{{"new.txt", "new\n"}}));

        const Result dot = Zq(m_dir + "/here", {"a", "-f", f.option, archive, "."});
        EXPECT_EQ(dot.status, 5) << qPrintable(dot.out);
        EXPECT_TRUE(dot.out.contains(Named(Path("here/./") + archive, "Can't pack archive to itself.")) ||
                    dot.out.contains(Named(Path("here/") + archive, "Can't pack archive to itself.")))
            << qPrintable(dot.out);
        QDir(Path("here")).removeRecursively();
    }
}

// A folder given twice, and a file given inside a folder and on its own, are
// stored once under each name: the archive extracts cleanly.
TEST_F(ConsoleCliOddSources, ASourceGivenTwiceIsStoredOnce)
{
    Write(Path("dup/a.txt"), "a\n");
    Write(Path("dup/sub/b.txt"), "b\n");
    Write(Path("other/dup/c.txt"), "c\n");
    Write(Path("other/a.txt"), "other a\n");
    for (const Format& f : kFormats) {
        SCOPED_TRACE(f.ext);
        const QString archive = QString("dd.") + f.ext;
        const Result made = Zq(m_dir, {"a", "-f", f.option, archive, "dup", "dup", "dup/a.txt", "dup/sub", "other/dup"});
        EXPECT_EQ(made.status, 0) << qPrintable(made.out);
        const Result listed = Zq(m_dir, {"l", archive});
        EXPECT_EQ(listed.out.count("dup/a.txt "), 1) << qPrintable(listed.out);
        EXPECT_EQ(listed.out.count("\na.txt "), 1) << qPrintable(listed.out);
        const QString out = QString("out-") + f.ext;
        Extract(archive, out);
        // Folders of the same name gather what both hold.
        EXPECT_EQ(Tree(Path(out)), (QMap<QString, QByteArray>{{"a.txt", "a\n"},
                                                               {"dup", "<dir>"},
                                                               {"dup/a.txt", "a\n"},
                                                               {"dup/c.txt", "c\n"},
                                                               {"dup/sub", "<dir>"},
                                                               {"dup/sub/b.txt", "b\n"},
                                                               {"sub", "<dir>"},
                                                               {"sub/b.txt", "b\n"}}));

        // Another file under a name already taken is named, not dropped.
        const Result clash = Zq(m_dir, {"a", "-f", f.option, QString("clash.") + f.ext, "dup/a.txt", "other/a.txt"});
        EXPECT_EQ(clash.status, 5) << qPrintable(clash.out);
        EXPECT_TRUE(clash.out.contains("\n\"" + Path("other/a.txt") + "\": ")) << qPrintable(clash.out);
    }
}

// Every kind of odd source in one tree: each file comes back under its own
// bytes or is named with its reason, and the run ends with status 5.
TEST_F(ConsoleCliOddSources, ATreeOfEveryOddSourceIsStoredOrNamed)
{
    Write(Path(Name("all/n\xe4me.txt")), "latin\n");
    Write(Path("all/plain.txt"), "plain\n");
    MakeFifo("all/pipe");
    MakeSocket("all/sock");
    ASSERT_EQ(::symlink("plain.txt", QFile::encodeName(Path("all/link")).constData()), 0);
    QDir().mkpath(Path("deep"));
    MakeDeepFile("deep");
    ASSERT_TRUE(QFile::rename(Path("deep"), Path("all/deep")));

    for (const Format& f : kFormats) {
        SCOPED_TRACE(f.ext);
        const QString archive = QString("all.") + f.ext;
        QFile::copy(Path("src/a.txt"), Path("all/") + archive);
        const Result made = Zq(m_dir + "/all", {"a", "-f", f.option, archive, ".", "plain.txt", "."});
        EXPECT_EQ(made.status, 5) << qPrintable(made.out.right(2000));
        for (const char* left : {"pipe", "sock"})
            EXPECT_TRUE(made.out.contains("\n\"" + Path("all/") + left + "\": Can't read file (a "))
                << left << qPrintable(made.out.right(2000));
        EXPECT_TRUE(made.out.contains(Named(Path("all/") + archive, "Can't pack archive to itself.")))
            << qPrintable(made.out.right(2000));
        EXPECT_TRUE(made.out.contains("\": Can't read file (" + QString::fromLocal8Bit(std::strerror(ENAMETOOLONG)) + ")\n"));
        if (QString(f.ext) == "zq") {
            EXPECT_TRUE(made.out.contains(Named(Path("all/link"), "This version does not support archiving of links.")));
        }

        // The folder given twice and a file of it given on its own are
        // stored once each.
        const QString out = QString("out-") + f.ext;
        Extract(Path("all/") + archive, out);
        QMap<QByteArray, QByteArray> got = RawTree(Path(out));
        QMap<QByteArray, QByteArray> want{{"all", "<dir>"},
                                          {"all/n\xe4me.txt", "latin\n"},
                                          {"all/plain.txt", "plain\n"},
                                          {"plain.txt", "plain\n"}};
        if (QString(f.ext) == "zip") {
            EXPECT_EQ(QFile::symLinkTarget(Path(out + "/all/link")), Path(out + "/all/plain.txt"));
            want.insert("all/link", "plain\n");
        }
        // The deep folders up to the limit, but not the file beyond it.
        for (auto it = got.begin(); it != got.end();) {
            if (it.key().startsWith("all/deep")) {
                EXPECT_EQ(it.value(), QByteArray("<dir>")) << it.key().constData();
                it = got.erase(it);
            } else {
                ++it;
            }
        }
        EXPECT_EQ(got, want);
        QFile::remove(Path("all/") + archive);
    }
    ASSERT_TRUE(QFile::rename(Path("all/deep"), Path("deep")));
}

} // namespace cli
