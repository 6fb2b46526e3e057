#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QUuid>

#include <sys/stat.h>

#include <cstring>

#include "foundation/FileCrc32.h"
#include "foundation/FileSystemTools.h"

namespace {

bool WriteFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    return f.write(data) == data.size();
}

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

qint64 StatMTimeMs(const QString& path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
}

class FileSystemTools : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString P(const QString& rel) const { return m_dir.path() + "/" + rel; }
    QTemporaryDir m_dir;
};

TEST_F(FileSystemTools, FileDataMoveMatchesMemmoveInBothDirections)
{
    const qint64 MiB = 1048576;
    struct
    {
        qint64 dst, src, len;
    } cases[] = {
        {100, 0, MiB * 5 / 2},        // overlapping, backward
        {0, 100, MiB * 5 / 2},        // overlapping, forward
        {1, 0, MiB},                  // exactly one chunk, backward
        {MiB + 7, 3, 2 * MiB + 5},    // backward with a remainder piece
        {10, 0, 1000},                // short overlapping range in one piece
        {0, 10, 1000},
        {3 * MiB, 0, MiB / 2},        // disjoint
        {MiB * 3 / 2, 0, MiB * 3 / 2},  // destination right after the range
    };
    QByteArray original(4 * MiB, Qt::Uninitialized);
    QRandomGenerator rng(12345);
    rng.fillRange(reinterpret_cast<quint32*>(original.data()), original.size() / 4);

    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "dst " << c.dst << " src " << c.src << " len " << c.len);
        const QString path = P("move.bin");
        ASSERT_TRUE(WriteFile(path, original));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        EXPECT_EQ(FileDataMove(f, c.dst, c.src, c.len), c.len);
        f.close();

        QByteArray expected = original;
        std::memmove(expected.data() + c.dst, expected.constData() + c.src, size_t(c.len));
        const QByteArray actual = ReadFile(path);
        ASSERT_EQ(actual.size(), expected.size());
        EXPECT_TRUE(actual == expected);
    }

    const QString path = P("move.bin");
    ASSERT_TRUE(WriteFile(path, original.left(1000)));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    EXPECT_EQ(FileDataMove(f, 50, 50, 100), 0);
    EXPECT_EQ(FileDataMove(f, 10, 50, 0), 0);
    f.close();
    EXPECT_TRUE(ReadFile(path) == original.left(1000));

    QFile closed(path);  // not open: every seek fails
    EXPECT_EQ(FileDataMove(closed, 0, 10, 100), -1);
}

TEST_F(FileSystemTools, Crc32OfKnownContents)
{
    ASSERT_TRUE(WriteFile(P("check"), "123456789"));
    EXPECT_EQ(ComputeFileCrc32(P("check")), 0xCBF43926u);
    ASSERT_TRUE(WriteFile(P("abc"), "abc"));
    EXPECT_EQ(ComputeFileCrc32(P("abc")), 0x352441C2u);
    ASSERT_TRUE(WriteFile(P("empty"), ""));
    EXPECT_EQ(ComputeFileCrc32(P("empty")), 0u);
    EXPECT_EQ(ComputeFileCrc32(P("missing")), 0xFFFFFFFFu);

    // Over several 1 MiB pieces: the pieces chain into one CRC. A run of
    // "123456789" repeated is checked against a second file read whole.
    QByteArray big;
    while (big.size() < 3 * 1048576 + 17)
        big += "123456789";
    ASSERT_TRUE(WriteFile(P("big"), big));
    QByteArray halves = big;
    ASSERT_TRUE(WriteFile(P("big2"), halves));
    EXPECT_EQ(ComputeFileCrc32(P("big")), ComputeFileCrc32(P("big2")));
    EXPECT_NE(ComputeFileCrc32(P("big")), 0xFFFFFFFFu);
    halves[2 * 1048576 + 3] = 'x';
    ASSERT_TRUE(WriteFile(P("big2"), halves));
    EXPECT_NE(ComputeFileCrc32(P("big")), ComputeFileCrc32(P("big2")));

    // With the size: the same sums, the bytes read, and no answer for a file
    // that cannot be read.
    const struct
    {
        const char* name;
        quint32 crc;
        qint64 size;
    } sized[] = {
        {"check", 0xCBF43926u, 9},
        {"empty", 0u, 0},
        {"big", ComputeFileCrc32(P("big")), big.size()},
    };
    for (const auto& c : sized) {
        SCOPED_TRACE(c.name);
        quint32 crc = 1;
        qint64 size = -1;
        EXPECT_TRUE(ComputeFileCrc32AndSize(P(c.name), crc, size));
        EXPECT_EQ(crc, c.crc);
        EXPECT_EQ(size, c.size);
    }
    quint32 crc = 0;
    qint64 size = 0;
    EXPECT_FALSE(ComputeFileCrc32AndSize(P("missing"), crc, size));
    EXPECT_FALSE(ComputeFileCrc32AndSize(m_dir.path(), crc, size)) << "a folder reads nothing";
}

TEST_F(FileSystemTools, FreeSpaceUsesFragmentSizeTimesAvailableBlocks)
{
    const qint64 ours = MyGetFreeSpace(m_dir.path());
    const qint64 reference = QStorageInfo(m_dir.path()).bytesAvailable();
    ASSERT_GT(ours, 0);
    // Other programs write meanwhile; the units must agree, not the last byte.
    EXPECT_LT(qAbs(ours - reference), qint64(256) * 1048576) << ours << " vs " << reference;
    EXPECT_EQ(MyGetFreeSpace(P("no/such/path")), -1);
}

TEST_F(FileSystemTools, TreeWalksDoNotFollowLinkCycles)
{
    ASSERT_TRUE(QDir().mkpath(P("root/sub/deeper")));
    ASSERT_TRUE(WriteFile(P("root/f1"), "abc"));
    ASSERT_TRUE(WriteFile(P("root/.hidden"), "hh"));
    ASSERT_TRUE(WriteFile(P("root/sub/f2"), "12345"));
    ASSERT_TRUE(WriteFile(P("root/sub/deeper/f3"), "x"));
    ASSERT_TRUE(QFile::link(P("root"), P("root/sub/loop")));       // back to the top
    ASSERT_TRUE(QFile::link(".", P("root/sub/deeper/self")));      // to itself
    ASSERT_TRUE(QFile::link(P("root/f1"), P("root/sub/filelink")));  // link to a file

    // root: f1 .hidden sub | sub: f2 deeper loop filelink | deeper: f3 self
    EXPECT_EQ(GetFSChildrenCnt(P("root")), 3 + 4 + 2);
    volatile int stop = 0;
    // f1 3 + .hidden 2 + f2 5 + f3 1, and each link with its own size (the
    // length of the path it holds), never its target's
    const auto held = [](const QString& target) { return qint64(QFile::encodeName(target).size()); };
    EXPECT_EQ(GetFSChildrenSize(P("root"), stop), 11 + held(P("root")) + held(".") + held(P("root/f1")));
    stop = 1;
    EXPECT_EQ(GetFSChildrenSize(P("root"), stop), 0);

    const QString before = QDir::currentPath();
    GetFSChildrenCnt(P("root"));
    EXPECT_EQ(QDir::currentPath(), before);
}

TEST_F(FileSystemTools, ChildrenCountOfSimpleTree)
{
    ASSERT_TRUE(QDir().mkpath(P("t/sub")));
    ASSERT_TRUE(WriteFile(P("t/a"), "1"));
    ASSERT_TRUE(WriteFile(P("t/.b"), "1"));
    ASSERT_TRUE(WriteFile(P("t/sub/c"), "1"));
    EXPECT_EQ(GetFSChildrenCnt(P("t")), 4);
    EXPECT_EQ(GetFSChildrenCnt(P("nothing")), 0);
}

TEST_F(FileSystemTools, RecursiveRemoveDirNeverEntersLinks)
{
    ASSERT_TRUE(QDir().mkpath(P("outside")));
    ASSERT_TRUE(WriteFile(P("outside/keep"), "k"));
    ASSERT_TRUE(QDir().mkpath(P("tree/a/b")));
    ASSERT_TRUE(WriteFile(P("tree/a/b/ro"), "r"));
    ASSERT_TRUE(QFile::setPermissions(P("tree/a/b/ro"), QFile::ReadOwner));
    ASSERT_TRUE(WriteFile(P("tree/.hidden"), "h"));
    ASSERT_TRUE(QFile::link(P("outside"), P("tree/a/out")));
    // A folder closed by its mode, as an extraction may leave one.
    ASSERT_TRUE(QDir().mkpath(P("tree/closed")));
    ASSERT_TRUE(WriteFile(P("tree/closed/in"), "c"));
    ASSERT_TRUE(QFile::setPermissions(P("tree/closed"), QFile::ReadOwner | QFile::ExeOwner));

    EXPECT_TRUE(RecursiveRemoveDir(P("tree")));
    EXPECT_FALSE(QFileInfo::exists(P("tree")));
    EXPECT_TRUE(QFileInfo::exists(P("outside/keep")));

    // A link given as the folder itself is removed, its target is not entered.
    ASSERT_TRUE(QFile::link(P("outside"), P("linkdir")));
    EXPECT_TRUE(RecursiveRemoveDir(P("linkdir")));
    EXPECT_FALSE(QFileInfo(P("linkdir")).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(P("outside/keep")));

    EXPECT_TRUE(RecursiveRemoveDir(P("missing")));

    // A file where a folder is expected blocks the removal of its folder.
    ASSERT_TRUE(WriteFile(P("plain"), "p"));
    EXPECT_FALSE(RecursiveRemoveDir(P("plain")));
    EXPECT_TRUE(QFileInfo::exists(P("plain")));

    // A tree as deep as an archive's path could make it, with files on the
    // way and at the bottom, goes whole.
    const QString deep = P("deep/") + QString("d/").repeated(1000);
    ASSERT_TRUE(QDir().mkpath(deep));
    ASSERT_TRUE(WriteFile(deep + "bottom", "b"));
    ASSERT_TRUE(WriteFile(P("deep/") + QString("d/").repeated(500) + "middle", "m"));
    EXPECT_TRUE(RecursiveRemoveDir(P("deep")));
    EXPECT_FALSE(QFileInfo::exists(P("deep")));
}

// Dangling links and FIFOs are entries of the walks like any other: they are
// removed, counted and add their own size (a FIFO nothing, a link the length
// of the path it holds).
TEST_F(FileSystemTools, WalksSeeDanglingLinksAndFifos)
{
    ASSERT_TRUE(QDir().mkpath(P("special/sub")));
    ASSERT_TRUE(WriteFile(P("special/sub/f"), "12"));
    ASSERT_TRUE(QFile::link(P("gone"), P("special/dangling")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(P("special/sub/fifo")).constData(), 0600), 0);

    EXPECT_EQ(GetFSChildrenCnt(P("special")), 4);
    volatile int stop = 0;
    EXPECT_EQ(GetFSChildrenSize(P("special"), stop), 2 + QFile::encodeName(P("gone")).size());
    EXPECT_TRUE(RecursiveRemoveDir(P("special")));
    EXPECT_FALSE(QFileInfo(P("special")).exists());
}

TEST_F(FileSystemTools, GetFSPartStopsAtFirstMissingComponent)
{
    ASSERT_TRUE(QDir().mkpath(P("home/u")));
    ASSERT_TRUE(WriteFile(P("home/u/file.zip"), "z"));
    EXPECT_EQ(GetFSPart(P("home/u/missing/x"), false), P("home/u"));
    EXPECT_EQ(GetFSPart(P("home/u/file.zip/inner"), false), P("home/u/file.zip"));
    EXPECT_EQ(GetFSPart(P("home/u/file.zip/inner"), true), P("home/u"));
    EXPECT_EQ(GetFSPart(P("home//u/"), false), P("home/u"));
    EXPECT_EQ(GetFSPart("/no-such-top-level-folder/x", false), QString("/"));
    EXPECT_EQ(GetFSPart("", false), QString());
    EXPECT_EQ(GetFSPart("//server/share/x", false), QString("//server"));
}

TEST_F(FileSystemTools, FileTimesAreSixtyFourBit)
{
    EXPECT_EQ(ToFileTime(QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC)), kFileTimeUnixEpoch);
    EXPECT_EQ(FromFileTime(kFileTimeUnixEpoch).toMSecsSinceEpoch(), 0);

    const QDateTime samples[] = {
        QDateTime(QDate(1601, 1, 1), QTime(0, 0, 1), Qt::UTC),
        QDateTime(QDate(1900, 6, 15), QTime(12, 30, 45), Qt::UTC),
        QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59), Qt::UTC),
        QDateTime(QDate(2038, 1, 19), QTime(3, 14, 8), Qt::UTC),
        QDateTime(QDate(2106, 2, 7), QTime(6, 28, 16), Qt::UTC),
        QDateTime(QDate(2300, 1, 1), QTime(0, 0), Qt::UTC),
    };
    for (const QDateTime& dt : samples) {
        SCOPED_TRACE(dt.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(FromFileTime(ToFileTime(dt)).toMSecsSinceEpoch(), dt.toMSecsSinceEpoch());
    }
    // Whole seconds only, rounded toward the past also before 1970.
    EXPECT_EQ(FromFileTime(kFileTimeUnixEpoch - 1).toMSecsSinceEpoch(), -1000);
    EXPECT_EQ(FromFileTime(kFileTimeUnixEpoch + 19999999).toMSecsSinceEpoch(), 1000);
    // Repeated and alternating values each give their own local time.
    for (const int i : {1, 1, 3, 3, 1, 0}) {
        const QDateTime got = FromFileTime(ToFileTime(samples[i]));
        EXPECT_EQ(got.toMSecsSinceEpoch(), samples[i].toMSecsSinceEpoch());
        EXPECT_EQ(got.timeSpec(), Qt::LocalTime);
    }
}

TEST_F(FileSystemTools, QSetFileTimeSetsOneTime)
{
    const qint64 t2001 = Q_INT64_C(978307200123);
    EXPECT_EQ(QSetFileTime(P("created"), t2001, FileTimeLastModification), 0);
    EXPECT_TRUE(QFileInfo::exists(P("created")));
    EXPECT_EQ(StatMTimeMs(P("created")), t2001);

    EXPECT_EQ(QSetFileTime(P("created"), Q_INT64_C(1000000000000), FileTimeCreation), 0);
    EXPECT_EQ(StatMTimeMs(P("created")), Q_INT64_C(1000000000000));

    // Setting the access time keeps the modification time as it was, its
    // milliseconds included.
    EXPECT_EQ(QSetFileTime(P("created"), t2001, FileTimeLastModification), 0);
    EXPECT_EQ(QSetFileTime(P("created"), Q_INT64_C(1100000000000), FileTimeLastAccess), 0);
    EXPECT_EQ(StatMTimeMs(P("created")), t2001);

    const qint64 before1970 = Q_INT64_C(-1000000000500);   // 1938
    const qint64 after2106 = Q_INT64_C(5000000000000) + 250;  // 2128
    for (qint64 t : {before1970, after2106}) {
        EXPECT_EQ(QSetFileTime(P("created"), t, FileTimeLastModification), 0);
        EXPECT_EQ(StatMTimeMs(P("created")), t);
    }

    ASSERT_TRUE(QDir().mkpath(P("folder")));
    EXPECT_EQ(QSetFileTime(P("folder"), t2001, FileTimeLastModification), -1);
    EXPECT_EQ(QSetFileTime(P("created"), t2001, 7), -1);
}

TEST_F(FileSystemTools, FileAttributesCopyToFoldersAndReadOnlyFiles)
{
    ASSERT_TRUE(WriteFile(P("src"), "s"));
    ASSERT_EQ(QSetFileTime(P("src"), Q_INT64_C(1234567890123), FileTimeLastModification), 0);
    ASSERT_TRUE(QFile::setPermissions(P("src"), QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup));
    const FileAttributes attrs = MyGetFileAttributes(P("src"));
    EXPECT_EQ(attrs.modificationTime, Q_INT64_C(1234567890123));

    ASSERT_TRUE(WriteFile(P("dst"), "d"));
    EXPECT_TRUE(MySetFileAttributes(P("dst"), attrs));
    EXPECT_EQ(StatMTimeMs(P("dst")), Q_INT64_C(1234567890123));
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(P("dst")).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0440u);

    ASSERT_TRUE(QDir().mkpath(P("dir")));
    FileAttributes dirAttrs = MyGetFileAttributes(P("dir"));
    dirAttrs.modificationTime = Q_INT64_C(1500000000000);
    EXPECT_TRUE(MySetFileAttributes(P("dir"), dirAttrs));
    EXPECT_EQ(StatMTimeMs(P("dir")), Q_INT64_C(1500000000000));

    EXPECT_FALSE(MySetFileAttributes(P("missing"), attrs));
    EXPECT_FALSE(QFileInfo::exists(P("missing")));
}

// "Inside the program's temporary folder" holds only below a Zq-{uuid}
// folder that this process made and that is still a real folder: not one of
// the same form made by anyone else, and not a link put in place of ours.
TEST_F(FileSystemTools, OnlyTemporaryFoldersThisProcessMadeCount)
{
    const QString own = CreateZqTempFolder();
    ASSERT_FALSE(own.isEmpty());
    const QFileInfo ownInfo(own);
    EXPECT_TRUE(ownInfo.isDir());
    EXPECT_FALSE(ownInfo.isSymLink());
    EXPECT_EQ(QDir(QDir::tempPath()).canonicalPath(), QDir(ownInfo.absolutePath()).canonicalPath());
    EXPECT_TRUE(ownInfo.fileName().startsWith("Zq-{"));
    struct stat st;
    ASSERT_EQ(0, ::stat(QFile::encodeName(own).constData(), &st));
    EXPECT_EQ(0700, int(st.st_mode & 07777));

    // Made by name only, as another program or user could make it.
    const QString stranger = QDir::tempPath() + "/Zq-" + QUuid::createUuid().toString();
    ASSERT_TRUE(QDir().mkpath(stranger + "/deeper"));
    // One of ours, then replaced by a link to a folder elsewhere.
    const QString replaced = CreateZqTempFolder();
    ASSERT_FALSE(replaced.isEmpty());
    ASSERT_TRUE(QDir().rmdir(replaced));
    ASSERT_TRUE(QFile::link(m_dir.path(), replaced));
    // And one replaced by a link to a stranger's folder of the same form.
    const QString relinked = CreateZqTempFolder();
    ASSERT_TRUE(QDir().rmdir(relinked));
    ASSERT_TRUE(QFile::link(stranger, relinked));

    struct Case
    {
        QString path;
        bool inside;
    } cases[] = {
        {own, true},
        {own + "/f", true},
        {own + "/a/b/c.txt", true},
        {own + "/a/../../x", false},
        {own + "x/f", false},
        {stranger, false},
        {stranger + "/deeper/f", false},
        {replaced, false},
        {replaced + "/f", false},
        {relinked + "/deeper/f", false},
        {QDir::tempPath() + "/f", false},
        {QString(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.inside, IsInsideZqTempFolder(c.path)) << c.path.toStdString();

    const QString another = CreateZqTempFolder();
    EXPECT_NE(own, another);
    QDir().rmdir(another);
    QFile::remove(replaced);
    QFile::remove(relinked);
    QDir(stranger).removeRecursively();
    QDir(own).removeRecursively();
}

// A worker's scratch folder is one of the program's own: private, fresh on
// every call, and inside the program's temporary folders.
TEST_F(FileSystemTools, ScratchFoldersArePrivateAndFresh)
{
    const QString first = GenerateTempPathString();
    const QString second = GenerateTempPathString();
    ASSERT_FALSE(first.isEmpty());
    ASSERT_FALSE(second.isEmpty());
    EXPECT_NE(first, second);
    for (const QString& folder : {first, second}) {
        const QFileInfo info(folder);
        EXPECT_TRUE(info.isDir() && !info.isSymLink());
        EXPECT_TRUE(info.fileName().startsWith("Zq-{") && info.fileName().endsWith("}"));
        EXPECT_EQ(QDir(QDir::tempPath()).canonicalPath(), QDir(info.absolutePath()).canonicalPath());
        struct stat st;
        ASSERT_EQ(0, ::stat(QFile::encodeName(folder).constData(), &st));
        EXPECT_EQ(0700, int(st.st_mode & 07777));
        EXPECT_TRUE(IsInsideZqTempFolder(folder + "/a/b"));
        QDir(folder).removeRecursively();
    }
}

TEST_F(FileSystemTools, ZqVolumeRenameAndRemove)
{
    for (int n = 1; n <= 3; ++n)
        ASSERT_TRUE(WriteFile(P(QString("t_5.part0%1.zq").arg(n)), QByteArray::number(n)));
    EXPECT_TRUE(RenameZqMV(P("a.zq"), P("t_5.part01.zq")));
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(ReadFile(P(QString("a.part%1.zq").arg(n))), QByteArray::number(n));
    EXPECT_FALSE(QFileInfo::exists(P("t_5.part01.zq")));
    EXPECT_FALSE(RenameZqMV(P("b.zq"), P("none.part1.zq")));
    // A set renamed onto an existing set replaces its volumes.
    for (int n = 1; n <= 2; ++n)
        ASSERT_TRUE(WriteFile(P(QString("n_7.part%1.zq").arg(n)), "new" + QByteArray::number(n)));
    EXPECT_TRUE(RenameZqMV(P("a.zq"), P("n_7.part1.zq")));
    EXPECT_EQ(QByteArray("new1"), ReadFile(P("a.part1.zq")));
    EXPECT_EQ(QByteArray("new2"), ReadFile(P("a.part2.zq")));
    EXPECT_EQ(QByteArray("3"), ReadFile(P("a.part3.zq")));

    ASSERT_TRUE(WriteFile(P("a.zq"), "single"));
    EXPECT_TRUE(RemoveZqMV(P("a.zq")));
    for (int n = 1; n <= 3; ++n)
        EXPECT_FALSE(QFileInfo::exists(P(QString("a.part%1.zq").arg(n))));
    EXPECT_TRUE(QFileInfo::exists(P("a.zq")));
    EXPECT_FALSE(RemoveZqMV(P("a.zq")));
}

// The desktop trash of a user whose data folder (XDG_DATA_HOME) is a
// temporary folder: items land in its Trash/files with a restore record.
class DesktopTrash : public FileSystemTools
{
protected:
    void SetUp() override
    {
        FileSystemTools::SetUp();
        m_oldData = qgetenv("XDG_DATA_HOME");
        m_hadData = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(P("data")));
    }
    void TearDown() override
    {
        if (m_hadData)
            qputenv("XDG_DATA_HOME", m_oldData);
        else
            qunsetenv("XDG_DATA_HOME");
    }
    QString Trashed(const QString& name) const { return P("data/Trash/files/" + name); }
    QString Record(const QString& name) const { return P("data/Trash/info/" + name + ".trashinfo"); }
    QByteArray m_oldData;
    bool m_hadData = false;
};

TEST_F(DesktopTrash, FilesFoldersAndLinksLandInTheTrashWithTheirRecords)
{
    EXPECT_TRUE(IsTrashAvailable());
    ASSERT_TRUE(WriteFile(P("-rf"), "dash"));
    ASSERT_TRUE(QDir().mkpath(P("tree/sub")));
    ASSERT_TRUE(WriteFile(P("tree/sub/f.txt"), "deep"));
    ASSERT_TRUE(QDir().mkpath(P("target")));
    ASSERT_TRUE(WriteFile(P("target/keep.txt"), "keep"));
    ASSERT_TRUE(QFile::link(P("target"), P("link")));

    // A name that starts with "-" is a name, not an option of anything.
    EXPECT_TRUE(MoveToTrash(P("-rf")));
    EXPECT_TRUE(MoveToTrash(P("tree")));
    EXPECT_TRUE(MoveToTrash(P("link")));

    EXPECT_FALSE(QFileInfo::exists(P("-rf")));
    EXPECT_FALSE(QFileInfo::exists(P("tree")));
    // The data folder did not exist: the trash was made there, and nothing
    // went to a "files" folder of the working folder instead.
    EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath("files/-rf")));
    EXPECT_FALSE(QFileInfo(P("link")).isSymLink());
    EXPECT_EQ(QByteArray("dash"), ReadFile(Trashed("-rf")));
    EXPECT_EQ(QByteArray("deep"), ReadFile(Trashed("tree/sub/f.txt")));
    EXPECT_TRUE(QFileInfo(Trashed("link")).isSymLink());
    for (const char* name : {"-rf", "tree", "link"}) {
        const QByteArray record = ReadFile(Record(name));
        EXPECT_TRUE(record.startsWith("[Trash Info]")) << name;
        EXPECT_TRUE(record.contains("Path=")) << name;
    }
    // The link went, not what it points to.
    EXPECT_EQ(QByteArray("keep"), ReadFile(P("target/keep.txt")));
}

TEST_F(DesktopTrash, AMissingItemFailsAndAFailedMoveDeletesNothing)
{
    EXPECT_FALSE(MoveToTrash(P("missing")));
    EXPECT_FALSE(MoveToTrash(QString()));

    // A trash that cannot be made (its data folder is a file): the item stays.
    ASSERT_TRUE(WriteFile(P("plain"), "not a folder"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(P("plain")));
    EXPECT_FALSE(IsTrashAvailable());
    ASSERT_TRUE(WriteFile(P("precious"), "bytes"));
    EXPECT_FALSE(MoveToTrash(P("precious")));
    EXPECT_EQ(QByteArray("bytes"), ReadFile(P("precious")));
}

}  // namespace
