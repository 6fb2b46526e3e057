// Every exit status zq gives, each made by its own input and read with the
// line that says why: one row per way of reaching it, so that each row of
// the exit-status table in the README is held to what zq does.
#include "cli/CliKit.h"

#include <vector>

#include <QDir>
#include <QFile>
#include <QProcess>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "support/SkippedPart.h"
#include "support/TestFiles.h"

using namespace cli;

namespace
{
struct StatusRow
{
    QString label;
    QStringList args;
    QByteArray input;    // on a pipe that then ends
    int status;
    QString line;        // said exactly once, as a line of its own or its start
    bool badZipLibrary = false; // the ZIP library cannot be loaded
    // A shell redirection of zq's standard streams ("<&-": input closed);
    // where it takes the output away, `line` is empty and nothing is read.
    QString streams = QString();
};

// A socket file at `path`; the socket itself is closed again.
bool BindSocketFile(const QString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (size_t(name.size()) >= sizeof address.sun_path) {
        ::close(fd);
        return false;
    }
    std::copy(name.begin(), name.end(), address.sun_path);
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}
} // namespace

class ExitStatuses : public ConsoleCli
{
protected:
    void TearDown() override
    {
        for (const QString& mounted : m_mounted)
            Tool(m_dir, "umount", {mounted});
        ConsoleCli::TearDown();
    }

    // A small file system of its own at `rel`; false where none can be
    // mounted (not root, no tmpfs).
    bool Mount(const QString& rel, const QString& options)
    {
        QDir().mkpath(Path(rel));
        if (!Tool(m_dir, "mount", {"-t", "tmpfs", "-o", options, "tmpfs", Path(rel)}))
            return false;
        m_mounted << Path(rel);
        return true;
    }

    Result Run(const StatusRow& row)
    {
        QProcess p;
        p.setWorkingDirectory(m_dir);
        QProcessEnvironment env = ZqEnvironment();
        // The loader finds a library of that name here first, and cannot
        // load it.
        if (row.badZipLibrary)
            env.insert("LD_LIBRARY_PATH", Path("badlib"));
        p.setProcessEnvironment(env);
        if (row.streams.isEmpty())
            p.start(kZq, row.args);
        else
            p.start("sh", QStringList{"-c", "exec \"$0\" \"$@\" " + row.streams, kZq} + row.args);
        return Collect(p, row.input);
    }

    QStringList m_mounted;
};

TEST_F(ExitStatuses, EveryStatusComesWithItsLine)
{
    ASSERT_EQ(Zq(m_dir, {"a", "-f", "demo", "src"}).status, 0);
    ASSERT_EQ(Zq(m_dir, {"a", "-f", "-pass=secret", "enc", "src/a.txt"}).status, 0);
    // Plain entries around an encrypted one, the first at the top and one
    // in a folder the extraction makes.
    ASSERT_TRUE(Tool(Path("src"), "zip", {"-q", "../mixed.zip", "a.txt", "docs/readme"}));
    ASSERT_TRUE(Tool(Path("src"), "zip", {"-q", "-P", "secret", "../mixed.zip", QString::fromUtf8("\xc3\xbc" "ber.txt")}));
    Write(Path("notarc.bin"), "no archive\n");
    QByteArray cut = TestFiles::Read(Path("demo.zq"));
    cut.chop(1);
    Write(Path("cut.zq"), cut);
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path("fifo.bin")).constData(), 0600), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path("fifo.zq")).constData(), 0600), 0);
    ASSERT_TRUE(BindSocketFile(Path("sock.zip")));
    ASSERT_TRUE(QFile::link("/dev/null", Path("null.zip")));
    // A path that cannot be made: a link that leads to itself.
    ASSERT_TRUE(QFile::link("loop", Path("loop")));
    Write(Path("keep/mine.txt"), "mine\n");
    Write(Path("badlib/libzip.so.4"), "");

    // An entry whose path leads out of the destination.
    ASSERT_TRUE(Tool(m_dir, "python3", {"-c", "import zipfile\n"
                                              "with zipfile.ZipFile('out.zip', 'w') as z:\n"
                                              "    z.writestr('../escape.txt', 'x')\n"
                                              "    z.writestr('in.txt', 'y')\n"}));
    // A source the format cannot store, and an archive among its own sources.
    Write(Path("links/f.txt"), "f\n");
    ASSERT_TRUE(QFile::link("f.txt", Path("links/l")));
    ASSERT_EQ(Zq(m_dir, {"a", "-f", "self/s.zq", "src/a.txt"}).status, 0);
    // A destination that holds the archive's files already: each question
    // is the user's to answer.
    ASSERT_EQ(Zq(m_dir, {"x", "-f", "demo.zq", "again"}).status, 0);
    ASSERT_TRUE(QFile::copy(Path("demo.zq"), Path("new\nline.zq")));
    // More than a small disk holds.
    Write(Path("noise/noise.bin"), Noise(2000000, 3));
    ASSERT_EQ(Zq(m_dir, {"a", "-f", "noise.zq", "noise"}).status, 0);
    const bool readOnlyDisk = Mount("rodisk", "size=1m,ro");
    const bool smallDisk = Mount("smalldisk", "size=512k");

    // Left by a run of zq that wrote beside the device: not this one's.
    const bool nullArchiveBefore = QFileInfo::exists("/dev/null.zq");
    const QString usage = "Extract: zq x <options> <archive path> <extract path>";
    std::vector<StatusRow> rows = {
        {"done, a", {"a", "-f", "new", "src"}, {}, 0, "Complete!"},
        {"done, x", {"x", "-f", "demo.zq", "out0"}, {}, 0, "Complete!"},
        {"done, a makes the archive's folder", {"a", "-f", "newdir/x.zq", "src/a.txt"}, {}, 0, "Complete!"},

        {"no command", {"q", "demo.zq"}, {}, 1, "Wrong parameters!"},
        {"no path", {"l"}, {}, 1, usage},
        {"an empty path", {"x", "demo.zq", ""}, {}, 1, "Wrong parameters!"},
        {"an unknown option", {"x", "-q", "demo.zq", "o"}, {}, 1, "Unknown parameter: -q"},
        {"an unknown code page", {"l", "-enc=bogus", "demo.zq"}, {}, 1, "Unknown code page: bogus"},
        {"a list file that cannot be read", {"l", "@nolist"}, {}, 1,
         "List file \"" + Path("nolist") + "\" could not be read"},
        {"-tzip with -pass=", {"a", "-tzip", "-pass=x", "z", "src"}, {}, 1, "Cannot create encrypted zip archive"},

        {"the archive not found", {"l", "missing.zq"}, {}, 2, "Archive \"" + Path("missing.zq") + "\" not found"},
        {"a source not found", {"a", "-f", "z", "nosrc"}, {}, 2,
         "File or folder \"" + Path("nosrc") + "\" not found"},
        {"a pipe as the archive, whatever its name", {"x", "-f", "fifo.bin", "o"}, {}, 2,
         "Can't read file \"" + Path("fifo.bin") + "\": a named pipe, not a regular file"},
        {"a device", {"l", "/dev/null"}, {}, 2, "Can't read file \"/dev/null\": a character device, not a regular file"},
        {"a link to a device", {"l", "null.zip"}, {}, 2,
         "Can't read file \"" + Path("null.zip") + "\": a character device, not a regular file"},
        {"a socket", {"l", "sock.zip"}, {}, 2,
         "Can't read file \"" + Path("sock.zip") + "\": a socket, not a regular file"},
        {"a device as the new archive", {"a", "-f", "/dev/null", "src"}, {}, 2,
         "Can't create archive file. \"/dev/null\": a character device, not a regular file"},
        {"a pipe as the new archive", {"a", "-f", "fifo.zq", "src"}, {}, 2,
         "Can't create archive file. \"" + Path("fifo.zq") + "\": a named pipe, not a regular file"},

        {"the archive's folder not found", {"l", "nodir/x.zq"}, {}, 3, "Path \"" + Path("nodir") + "\" not found"},
        {"a source's folder not found", {"a", "-f", "z", "nodir/src"}, {}, 3,
         "Path \"" + Path("nodir") + "\" not found"},

        {"Cancel answered", {"a", "demo", "src"}, "C\n", 4, "Replace(R), Rename(N), Cancel(C): "},
        {"no terminal for the password", {"l", "enc.zq"}, {}, 4,
         "There is no terminal to answer on: give the password with -pass=PASSWORD, or use -f to ask nothing."},
        {"no terminal for a question", {"a", "demo", "src"}, {}, 4,
         "There is no terminal to answer on: use -f to take every question's default answer."},
        {"ESC at an entry's password", {"x", "mixed.zip", "keep"}, "\x1b", 4, "Cancelled: 1 file kept."},

        {"not an archive", {"l", "notarc.bin"}, {}, 5, "Can't open \"" + Path("notarc.bin") + "\" as an archive."},
        {"a damaged archive", {"x", "-f", "cut.zq", "o5"}, {}, 5, kDamaged},
        {"a destination that is a file", {"x", "-f", "demo.zq", "src/a.txt"}, {}, 5,
         "Can't create target directory. \"" + Path("src/a.txt") + "\": Not a directory"},
        {"a destination that cannot be made", {"x", "-f", "demo.zq", "loop/out"}, {}, 5,
         "Can't create target directory. \"" + Path("loop/out") + "\": Too many levels of symbolic links"},
        {"a listing without the password", {"l", "-f", "enc.zq"}, {}, 5,
         "Cannot list the encrypted archive, password required. \"" + Path("enc.zq") + "\""},
        {"an extraction without the password", {"x", "-f", "enc.zq", "o6"}, {}, 5,
         "Cannot extract files from the encrypted archive, password required. \"" + Path("enc.zq") + "\""},
        {"a library that cannot be loaded", {"a", "-f", "-tzip", "z", "src"}, {}, 5,
         "Can't load library \"libzip.so.4\": ", true},

        {"an unknown option, a", {"a", "-q", "z", "src"}, {}, 1, "Unknown parameter: -q"},
        {"an option of another command", {"l", "-tzip", "demo.zq"}, {}, 1, "Unknown parameter: -tzip"},
        {"the archive not found, x", {"x", "-f", "missing.zip", "o"}, {}, 2,
         "Archive \"" + Path("missing.zip") + "\" not found"},
        {"the archive's folder not found, x", {"x", "-f", "nodir/x.zip", "o"}, {}, 3,
         "Path \"" + Path("nodir") + "\" not found"},
        {"Skip all answered", {"x", "demo.zq", "again"}, "SA\n", 0, "Complete!"},
        {"a wrong password, x", {"x", "-f", "-pass=wrong", "enc.zq", "o9"}, {}, 5,
         "Cannot extract files from the encrypted archive, wrong password. \"" + Path("enc.zq") + "\""},
        {"a wrong password, l", {"l", "-f", "-pass=wrong", "enc.zq"}, {}, 5, "Wrong password. \"" + Path("enc.zq") + "\""},
        {"a wrong password for one entry", {"x", "-f", "-pass=wrong", "mixed.zip", "o10"}, {}, 5,
         QString::fromUtf8("\"\xc3\xbc" "ber.txt\": Wrong password.")},
        {"an entry's password question answered Skip all", {"x", "mixed.zip", "o12"}, "\nSA\n", 5,
         "Wrong password. \"" + Path("mixed.zip") + "\""},
        {"a damaged archive, l", {"l", "cut.zq"}, {}, 5, kDamaged},
        {"an entry leading out of the destination", {"x", "-f", "out.zip", "o11"}, {}, 5,
         "\"../escape.txt\": Can't create target file. (its path leads outside the destination folder)"},
        {"a source the format cannot store", {"a", "-f", "links.zq", "links"}, {}, 5,
         "\"" + Path("links/l") + "\": This version does not support archiving of links."},
        {"the archive among its own sources", {"a", "-f", "self/s.zq", "self"}, {}, 5,
         "\"" + Path("self/s.zq") + "\": Can't pack archive to itself."},

        {"a folder as the archive, l", {"l", "src"}, {}, 5, "Can't open \"" + Path("src") + "\" as an archive."},
        {"a folder as the archive, x", {"x", "-f", "src", "o17"}, {}, 5,
         "Can't open \"" + Path("src") + "\" as an archive."},
        {"a destination whose parents are missing", {"x", "-f", "demo.zq", "gone/deeper/o18"}, {}, 0, "Complete!"},
        {"an archive and a destination named with a line end", {"x", "-f", "new\nline.zq", "o19\nend"}, {}, 0,
         "Complete!"},

        // Standard streams the caller closed or that cannot take the output.
        // A closed input is an input at its end, never a descriptor that a
        // file opened later takes over; output that is lost is no success,
        // though the work itself is done.
        {"input closed, a question", {"x", "demo.zq", "again"}, {}, 4,
         "There is no terminal to answer on: use -f to take every question's default answer.", false, "<&-"},
        {"input closed, nothing asked", {"x", "-f", "demo.zq", "o13"}, {}, 0, "Complete!", false, "<&-"},
        {"output closed, l", {"l", "demo.zq"}, {}, 5, {}, false, ">&-"},
        {"output closed, x", {"x", "-f", "demo.zq", "o14"}, {}, 5, {}, false, ">&-"},
        {"output on a full device, l", {"l", "demo.zq"}, {}, 5, {}, false, ">/dev/full"},
        {"output on a full device, x", {"x", "-f", "demo.zq", "o15"}, {}, 5, {}, false, ">/dev/full"},
        {"output on a full device, a", {"a", "-f", "full.zq", "src"}, {}, 5, {}, false, ">/dev/full"},
        {"every stream closed, a question", {"x", "demo.zq", "again"}, {}, 4, {}, false, "<&- >&- 2>&-"},
    };
    if (readOnlyDisk) {
        rows.push_back({"a destination on a read-only disk, x", {"x", "-f", "demo.zq", "rodisk/out"}, {}, 5,
                        "Can't create target directory. \"" + Path("rodisk/out") + "\": Read-only file system"});
        rows.push_back({"an archive on a read-only disk, a", {"a", "-f", "rodisk/new.zq", "src"}, {}, 5,
                        "Can't create archive file. \"" + Path("rodisk/new.zq") + "\": Read-only file system"});
    } else {
        TestSupport::SkipPart("read-only disk rows", "no read-only tmpfs can be mounted here (the suite is not root)");
    }
    if (smallDisk) {
        rows.push_back({"a full disk, x", {"x", "-f", "noise.zq", "smalldisk/out"}, {}, 5,
                        "\"" + Path("smalldisk/out/noise/noise.bin") + "\": Not enough free space on target disk."});
    } else {
        TestSupport::SkipPart("full disk row", "no small tmpfs can be mounted here (the suite is not root)");
    }
    for (const StatusRow& row : rows) {
        SCOPED_TRACE(qPrintable(row.label + ": zq " + row.args.join(' ')));
        const Result r = Run(row);
        EXPECT_EQ(r.status, row.status) << qPrintable(r.out);
        // The line stands at the start of a line of the output, once.
        const QString out = "\n" + r.out;
        if (row.line.isEmpty()) {
            EXPECT_EQ(r.out, "");
        } else {
            EXPECT_EQ(out.count("\n" + row.line), 1) << qPrintable(r.out);
        }
        EXPECT_EQ(r.err, "");
    }

    // What the rows left: a special file is never replaced, a cancel keeps
    // the file written into a folder that was there and removes the folder
    // it made, and the archive's folder was made.
    struct stat st = {};
    ASSERT_EQ(::lstat(QFile::encodeName(Path("fifo.zq")).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(QFileInfo::exists("/dev/null.zq"), nullArchiveBefore);
    EXPECT_EQ(Tree(Path("keep")), (QMap<QString, QByteArray>{{"a.txt", "hello\n"}, {"mine.txt", "mine\n"}}));
    EXPECT_TRUE(QFileInfo(Path("newdir/x.zq")).isFile());
    EXPECT_FALSE(QFileInfo::exists(Path("z.zip")));
    // The work whose report was lost is whole all the same, and the files
    // the run kept took in none of its messages.
    for (const char* out : {"o13", "o14", "o15", "again", "gone/deeper/o18", "o19\nend"})
        EXPECT_EQ(Tree(Path(out)), Tree(Path("out0"))) << qPrintable(out);
    EXPECT_EQ(Zq(m_dir, {"x", "-f", "full.zq", "o16"}).status, 0);
    EXPECT_EQ(Tree(Path("o16/src")), Tree(Path("src")));
}
