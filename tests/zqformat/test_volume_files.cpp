// The volume writer and reader on real files: names, full volumes, the part
// name of volume 1, capacities, opening any volume of a set, missing and
// malformed volumes, and the format version.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThread>

#include "VolumeKit.h"
#include "foundation/FailureNote.h"
#include "foundation/FileFactory.h"
#include "foundation/StaleTempFiles.h"
#include "support/ClosedFolder.h"
#include "support/ChildProcesses.h"
#include "zqformat/ZqVolLayout.h"
#include "zqformat/ZqVolR.h"
#include "zqformat/ZqVolW.h"

using namespace volkit;

namespace {

typedef QSharedPointer<CZqVolW> VolWPtr;

VolWPtr NewVolWriter(const QString& path, qint64 volSize, int items = 3)
{
    return VolWPtr(new CZqVolW(path, items, volSize, 4, 256, 64, false, QString(), nullptr));
}

// Writes a set of `volumes` volumes whose data areas hold `fill` bytes each
// (the last one fewer), straight through the storage.
void WriteSet(const QString& path, int volumes, qint64 volSize, const QByteArray& data)
{
    VolWPtr w = NewVolWriter(path, volSize);
    qint64 done = 0;
    while (done < data.size()) {
        const qint64 r = w->write(data.constData() + done, data.size() - done);
        ASSERT_GE(r, 0);
        done += r;
        if (done < data.size()) {
            ASSERT_EQ(-19, w->GetErrorCode());
            ASSERT_EQ(0, w->CloseVolume());
            ASSERT_EQ(0, w->CreateVolume(QString(), w->GetCurVolNum() + 1));
        }
    }
    ASSERT_EQ(volumes, w->GetVolCount());
    ASSERT_EQ(64, w->close(nullptr, 0));
}

// Puts a different header text into the first volume (same size).
void PatchHeader(const QString& path, const QByteArray& from, const QByteArray& to)
{
    QByteArray bytes = ReadFile(path);
    QByteArray head = bytes.left(255);
    head.replace(from, to);
    head = head.trimmed();
    head.append(QByteArray(255 - head.size(), ' '));
    bytes.replace(0, 255, head);
    ASSERT_TRUE(WriteFile(path, bytes));
}

int OpenResult(const QString& path)
{
    try {
        CZqVolR r(path, QString(), nullptr);
        return 0;
    } catch (long long code) {
        return int(code);
    }
}

} // namespace

TEST(VolumeFiles, FullVolumeCapacityAndTheNextWrite)
{
    QTemporaryDir dir;
    VolWPtr w = NewVolWriter(dir.path() + "/x.zq", 1000);
    EXPECT_EQ(1000 - 320, w->capacity());
    EXPECT_EQ(1000 - 320, w->GetTheorCapacity(1));
    const QByteArray data = RandomBytes(680, 1);
    // Exactly the room left: no error, and the capacity of a fresh volume.
    EXPECT_EQ(680, w->write(data.constData(), 680));
    EXPECT_EQ(0, w->GetErrorCode());
    EXPECT_EQ(1000 - 320, w->capacity());
    EXPECT_EQ(0, w->write("z", 1));
    EXPECT_EQ(-19, w->GetErrorCode());
    // A write that does not fit takes what fits.
    ASSERT_EQ(0, w->CloseVolume());
    ASSERT_EQ(0, w->CreateVolume(QString(), 1));
    EXPECT_EQ(680, w->write(RandomBytes(700, 2).constData(), 700));
    EXPECT_EQ(-19, w->GetErrorCode());
    EXPECT_EQ(0, w->write("z", 0));
    EXPECT_EQ(0, w->GetErrorCode());
    EXPECT_EQ(64, w->close(nullptr, 0));
    EXPECT_EQ(QStringList({"x.part0001.zq", "x.part0002.zq"}), Files(dir.path()));
    EXPECT_EQ(1000, QFileInfo(dir.path() + "/x.part0002.zq").size());
}

TEST(VolumeFiles, SingleVolumeWhateverTheSize)
{
    for (qint64 size : {qint64(0), qint64(-5), qint64(1) << 40}) {
        QTemporaryDir dir;
        WriteSet(dir.path() + "/sub/x.zq", 1, size, RandomBytes(100000, 3));
        if (HasFatalFailure())
            return;
        EXPECT_EQ(QStringList({"x.zq"}), Files(dir.path() + "/sub"));
        const QByteArray bytes = ReadFile(dir.path() + "/sub/x.zq");
        EXPECT_EQ(100000 + 320, bytes.size());
        EXPECT_TRUE(bytes.endsWith("zq:ae"));
    }
}

TEST(VolumeFiles, NamesFollowTheGivenPartWidth)
{
    QTemporaryDir dir;
    const QByteArray data = RandomBytes(2500, 4);
    {
        VolWPtr w = NewVolWriter(dir.path() + "/x.part01.zq", 1000);
        EXPECT_EQ(dir.path() + "/x.zq", w->GetCurrentFullPath());
        EXPECT_EQ(dir.path() + "/x.part01.zq", w->GenFirstVolName(true));
        EXPECT_EQ(dir.path() + "/x.part03.zq", w->GenVolName(2));
        EXPECT_EQ(dir.path() + "/x.part123.zq", w->GenVolName(122));
    }
    QTemporaryDir dir2;
    WriteSet(dir2.path() + "/x.part01.zq", 4, 1000, data);
    EXPECT_EQ(QStringList({"x.part01.zq", "x.part02.zq", "x.part03.zq", "x.part04.zq"}), Files(dir2.path()));
    // A name without ".zq" keeps its whole name as the base.
    QTemporaryDir dir3;
    NewVolWriter(dir3.path() + "/x.dat", 0).reset();
    EXPECT_EQ(QStringList({"x.dat.zq"}), Files(dir3.path()));
}

TEST(VolumeFiles, TakenPartOneNameIsAskedForThenReplaced)
{
    QTemporaryDir dir;
    ASSERT_TRUE(WriteFile(dir.path() + "/x.part0001.zq", "someone else's file"));
    VolWPtr w = NewVolWriter(dir.path() + "/x.zq", 1000);
    const QByteArray data = RandomBytes(1000, 5);
    ASSERT_EQ(680, w->write(data.constData(), data.size()));
    const qint64 before = QFileInfo(dir.path() + "/x.zq").size();
    EXPECT_EQ(-18, w->CloseVolume());
    EXPECT_EQ(-18, w->GetErrorCode());
    EXPECT_EQ(before, QFileInfo(dir.path() + "/x.zq").size()); // nothing written
    EXPECT_EQ(QByteArray("someone else's file"), ReadFile(dir.path() + "/x.part0001.zq"));
    w->SetFPM(1);
    ASSERT_EQ(0, w->CloseVolume());
    EXPECT_EQ(dir.path() + "/x.part0001.zq", w->GetCurrentFullPath());
    ASSERT_EQ(0, w->CreateVolume(QString(), 1));
    EXPECT_EQ(320, w->write(data.constData() + 680, 320));
    EXPECT_EQ(64, w->close(nullptr, 0));
    EXPECT_EQ(QStringList({"x.part0001.zq", "x.part0002.zq"}), Files(dir.path()));
    EXPECT_EQ(1000, QFileInfo(dir.path() + "/x.part0001.zq").size());
}

// The writer works under fresh names and creates every volume as a new
// file: a link planted at a volume's name is never opened or written
// through, and the write fails instead.
TEST(VolumeFiles, LinksPlantedAtVolumeNamesAreNeverWrittenThrough)
{
    QTemporaryDir dir;
    const QString victim = dir.path() + "/victim";
    ASSERT_TRUE(WriteFile(victim, "keep"));

    const QString first = dir.path() + "/one/x.zq";
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/one"));
    ASSERT_TRUE(QFile::link(victim, first));
    EXPECT_THROW(NewVolWriter(first, 1000), long long);
    EXPECT_TRUE(QFileInfo(first).isSymLink());

    ASSERT_TRUE(QDir().mkpath(dir.path() + "/two"));
    VolWPtr w = NewVolWriter(dir.path() + "/two/x.zq", 1000);
    const QByteArray data = RandomBytes(1000, 6);
    ASSERT_EQ(680, w->write(data.constData(), data.size()));
    ASSERT_EQ(0, w->CloseVolume());
    const QString second = w->GenVolName(1);
    ASSERT_TRUE(QFile::link(victim, second));
    EXPECT_EQ(-1, w->CreateVolume(QString(), 1));
    EXPECT_TRUE(QFileInfo(second).isSymLink());

    EXPECT_EQ(QByteArray("keep"), ReadFile(victim));
}

// A volume written under its temporary name is asked about, and its
// failure noted, by the name the user knows: the archive's.
TEST(VolumeFiles, AVolumeThatCannotBeMadeIsNamedByTheArchivesName)
{
    struct Case
    {
        const char* name;
        const char* shown;
    };
    const QList<Case> names{{".x_zq-123-0123456789ab.zq", "x.zq"},
                            {".my data_zq-9-abcdefabcdef.part0002.zq", "my data.part0002.zq"},
                            {".zq-123-0123456789ab.tmp", ".zq-123-0123456789ab.tmp"},
                            {"plain.zq", "plain.zq"},
                            {".x_zq-123-0123456789ab.zip", ".x_zq-123-0123456789ab.zip"},
                            {".a_zq-1-0123456789ab_zq-9-abcdefabcdef.part12.zq", "a_zq-1-0123456789ab.part12.zq"},
                            {"._zq-9-abcdefabcdef.zq", "._zq-9-abcdefabcdef.zq"},
                            {".x_zq-9-abcdefabcdef.part.zq", ".x_zq-9-abcdefabcdef.part.zq"},
                            {".x_zq-12345678901-abcdefabcdef.zq", ".x_zq-12345678901-abcdefabcdef.zq"}};
    for (const Case& c : names)
        EXPECT_EQ("/d/" + QString(c.shown), TempVolumeTarget("/d/" + QString(c.name))) << c.name;

    QTemporaryDir dir;
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/ro"));
    const CClosedFolder closed(dir.path() + "/ro");
    if (!closed.IsClosed())
        GTEST_SKIP() << "no folder can be closed here";
    QStringList asked;
    const QMetaObject::Connection answering = QObject::connect(
        &CFileFactory::GetInstance(), &CFileFactory::SigOperationError,
        [&asked](QString path, int, int, int& answer) {
            asked << path;
            answer = 0;
        });
    CFailureNote note;
    int thrown = 0;
    QThread* worker = QThread::create([&] {
        FailureNote::Clear();
        try {
            NewVolWriter(dir.path() + "/ro/.x_zq-123-0123456789ab.zq", 1000);
        } catch (long long code) {
            thrown = int(code);
        }
        note = FailureNote::Take();
    });
    worker->start();
    while (!worker->isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    worker->wait();
    delete worker;
    QObject::disconnect(answering);
    EXPECT_NE(0, thrown);
    EXPECT_EQ(QStringList{dir.path() + "/ro/x.zq"}, asked);
    EXPECT_EQ(dir.path() + "/ro/x.zq", note.path);
}

TEST(VolumeFiles, ReopeningVolumeOneForTheCatalog)
{
    QTemporaryDir dir;
    VolWPtr w = NewVolWriter(dir.path() + "/x.zq", 1000);
    ASSERT_TRUE(w->data_seek(100));
    w->SetCurVolCapDelta(-100);
    EXPECT_EQ(580, w->capacity());
    EXPECT_EQ(580, w->write(RandomBytes(600, 6).constData(), 600));
    ASSERT_EQ(0, w->CloseVolume());
    ASSERT_EQ(0, w->CreateVolume(QString(), 1));
    ASSERT_EQ(10, w->write("0123456789", 10));
    EXPECT_EQ(64, w->close(nullptr, 0));
    ASSERT_EQ(0, w->Switch2Volume(0));
    EXPECT_EQ(680, w->capacity()); // nothing left here: a fresh volume's room
    ASSERT_TRUE(w->data_seek(0));
    w->SetCurVolCap(100);
    ASSERT_EQ(100, w->write(QByteArray(100, 'C').constData(), 100));
    EXPECT_EQ(0, w->close(nullptr, 0));
    const QByteArray v1 = ReadFile(dir.path() + "/x.part0001.zq");
    ASSERT_EQ(1000, v1.size());
    EXPECT_EQ(QByteArray(100, 'C'), v1.mid(256, 100));
    EXPECT_TRUE(v1.endsWith("zq:ve"));
    EXPECT_TRUE(ReadFile(dir.path() + "/x.part0002.zq").endsWith("zq:ae"));
}

// Volumes carry the writer's temporary name until the set is complete; a
// clean-up that cannot see the writing process (another pid namespace, a
// shared folder) takes them for a dead run's by their name. Each volume
// holds its lock from its creation until the writer goes, also once it was
// closed and while volume 1 is reopened for the catalog.
TEST(VolumeFiles, VolumesStayLockedAgainstTheStaleCleanUpUntilTheWriterGoes)
{
    QTemporaryDir dir;
    const QString base = ".x_zq-" + QString::number(ChildProcesses::DeadPid()) + "-0123456789ab";
    VolWPtr w = NewVolWriter(dir.path() + "/" + base + ".zq", 1000);
    EXPECT_EQ(0, RemoveStaleTempFiles(dir.path()));
    ASSERT_EQ(680, w->write(RandomBytes(700, 9).constData(), 700));
    ASSERT_EQ(0, w->CloseVolume());
    ASSERT_EQ(0, w->CreateVolume(QString(), 1));
    ASSERT_EQ(10, w->write("0123456789", 10));
    EXPECT_EQ(0, RemoveStaleTempFiles(dir.path()));
    EXPECT_EQ(64, w->close(nullptr, 0));
    EXPECT_EQ(0, RemoveStaleTempFiles(dir.path()));
    ASSERT_EQ(0, w->Switch2Volume(0));
    EXPECT_EQ(0, w->close(nullptr, 0));
    EXPECT_EQ(0, RemoveStaleTempFiles(dir.path()));
    const auto hidden = [&dir] { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); };
    EXPECT_EQ(QStringList({base + ".part0001.zq", base + ".part0002.zq"}), hidden());

    // Once the writer is gone, so are the locks: the volumes of a run that
    // really died are removed.
    w.reset();
    EXPECT_EQ(2, RemoveStaleTempFiles(dir.path()));
    EXPECT_EQ(QStringList(), hidden());
}

TEST(VolumeFiles, ReaderOpensAnyVolumeOfASet)
{
    QTemporaryDir dir;
    const QByteArray data = RandomBytes(1800, 7);
    WriteSet(dir.path() + "/x.zq", 3, 1000, data);
    if (HasFatalFailure())
        return;
    CZqVolR r(dir.path() + "/x.part0002.zq", QString(), nullptr);
    EXPECT_EQ(0, r.GetCurVolNum());
    EXPECT_EQ(dir.path() + "/x.part0001.zq", r.GetCurrentPath());
    EXPECT_TRUE(r.IsMultiVolume());
    EXPECT_EQ(1000, r.GetVolSize());
    EXPECT_EQ(3, r.GetItemsCnt());
    EXPECT_EQ(CZqBasicPointer(1, 256, 0), *r.GetHeaderPtr());
    // One read across both boundaries gives the bytes of all volumes. The
    // reader's data area runs up to the tail's NULL byte, which it reads.
    ASSERT_TRUE(r.data_seek(0));
    QByteArray got(680 + 1, '\0');
    ASSERT_EQ(681, r.read(got.data(), 681));
    EXPECT_EQ(data.left(680) + '\x01', got);
    QByteArray next(500, '\0');
    ASSERT_EQ(500, r.read(next.data(), 500));
    EXPECT_EQ(data.mid(680, 500), next);
    EXPECT_EQ(1, r.GetCurVolNum());
    // Switching to a volume reads its header and tail and goes to its data.
    ASSERT_EQ(0, r.Switch2Volume(2));
    EXPECT_EQ(256, r.pos());
    EXPECT_EQ(-13, r.Switch2Volume(3));
    EXPECT_EQ(2, r.GetCurVolNum());

    // Without part 1 the set cannot be opened.
    ASSERT_TRUE(QFile::remove(dir.path() + "/x.part0001.zq"));
    EXPECT_EQ(-13, OpenResult(dir.path() + "/x.part0002.zq"));
    EXPECT_EQ(-13, OpenResult(dir.path() + "/x.zq"));
}

TEST(VolumeFiles, MissingLaterVolumeDuringRead)
{
    QTemporaryDir dir;
    WriteSet(dir.path() + "/x.zq", 3, 1000, RandomBytes(1800, 8));
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(QFile::remove(dir.path() + "/x.part0002.zq"));
    CZqVolR r(dir.path() + "/x.part0001.zq", QString(), nullptr);
    ASSERT_TRUE(r.data_seek(0));
    QByteArray got(2000, '\0');
    EXPECT_EQ(-13, r.read(got.data(), got.size()));
}

TEST(VolumeFiles, SingleVolumeUnderAnyName)
{
    QTemporaryDir dir;
    WriteSet(dir.path() + "/x.zq", 1, 0, RandomBytes(500, 9));
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(QFile::rename(dir.path() + "/x.zq", dir.path() + "/backup.bin"));
    CZqVolR r(dir.path() + "/backup.bin", QString(), nullptr);
    EXPECT_FALSE(r.IsMultiVolume());
    EXPECT_EQ(dir.path() + "/backup.bin", r.GetCurrentPath());
    EXPECT_EQ(500 + 320, r.GetVolSize());
}

TEST(VolumeFiles, MalformedFirstVolumes)
{
    QTemporaryDir dir;
    WriteSet(dir.path() + "/good.zq", 1, 0, RandomBytes(100, 10));
    if (HasFatalFailure())
        return;
    const QByteArray good = ReadFile(dir.path() + "/good.zq");
    struct Case
    {
        const char* name;
        QByteArray bytes;
        int expected;
    } cases[] = {
        {"empty", QByteArray(), -1},
        {"short22", good.left(22), -1},
        {"short38", good.left(38), -1},
        {"noTerminator", QByteArray(5000, 'z'), -1},
        {"noMagic", QByteArray("xx") + good.mid(2), -1},
        {"cutTail", good.left(good.size() - 30), -1},
        {"noTail", good.left(good.size() - 64) + QByteArray(64, ' '), -1},
        {"tailWithoutNull", good.left(good.size() - 64) + QByteArray(1, '\x02') + good.right(63), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.path() + "/" + c.name + ".zq";
        ASSERT_TRUE(WriteFile(path, c.bytes));
        EXPECT_EQ(c.expected, OpenResult(path));
    }
    // A volume that cannot even be rewound (a device, where seeking fails)
    // is unreadable: a failure code, never a positive one.
    ASSERT_TRUE(QFile::link("/dev/null", dir.path() + "/device.zq"));
    EXPECT_EQ(-1, OpenResult(dir.path() + "/device.zq"));
    // A tail without a catalog pointer: the next volume is looked for.
    QByteArray noPointer = good;
    noPointer.replace(good.size() - 62, 2, "k:");
    ASSERT_TRUE(WriteFile(dir.path() + "/nocat.zq", noPointer));
    EXPECT_EQ(-13, OpenResult(dir.path() + "/nocat.zq"));
}

TEST(VolumeFiles, VersionCheckOfTheFirstVolume)
{
    QTemporaryDir dir;
    WriteSet(dir.path() + "/x.zq", 1, 0, RandomBytes(100, 11));
    if (HasFatalFailure())
        return;
    const QByteArray original = ReadFile(dir.path() + "/x.zq");
    struct Case
    {
        QByteArray version;
        bool ok;
    } cases[] = {{"v:0.4", true}, {"v:0.4.1", true}, {"v:0.0", true}, {"v:0.10", false}, {"v:0.5", false},
                 {"v:1.0", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version.constData());
        ASSERT_TRUE(WriteFile(dir.path() + "/x.zq", original));
        PatchHeader(dir.path() + "/x.zq", "v:0.4", c.version);
        CZqVolR r(dir.path() + "/x.zq", QString(), nullptr);
        EXPECT_EQ(c.ok, r.CheckVer());
    }
}
