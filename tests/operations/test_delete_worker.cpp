// The delete worker: on disk (permanently, with its read-only, delete and
// skip questions, or to the desktop trash) and in archives (a ZIP edited in
// place, a Zq rebuilt and put in place of the old archive, volumes kept),
// with names that would lead out of the rebuild's copy left alone and a
// failed or cancelled rebuild leaving the old archive as it was.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>

#include "backends/zq/ArcZq.h"
#include "foundation/FileSystemTools.h"
#include "operations/DeleteWorker.h"
#include "operations/ProgressEmiter.h"
#include "support/FileSizeLimit.h"
#include "support/RebuildKit.h"
#include "support/ScriptedQuestions.h"
#include "support/WorkerRunner.h"
#include "support/ZipTestKit.h"

namespace
{
using ZipTestKit::ReadFile;
using ZipTestKit::WriteFile;

class DeleteWorkerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ScriptedQuestions::Reset();
    }
    void TearDown() override
    {
        ScriptedQuestions::Reset();
        RebuildKit::RemoveOwnScratchFolders();
    }

    QString P(const QString& relative) const { return m_dir.filePath(relative); }
    QString Write(const QString& relative, const QByteArray& data)
    {
        EXPECT_TRUE(WriteFile(P(relative), data));
        return P(relative);
    }
    static bool Exists(const QString& path) { return QFileInfo(path).exists() || QFileInfo(path).isSymLink(); }

    // The questions asked, as "function mode subject-name".
    static QStringList Asked()
    {
        QStringList asked;
        for (const CAskedQuestion& q : ScriptedQuestions::Asked())
            asked.append(QString("%1 %2 %3").arg(q.function).arg(q.mode).arg(QFileInfo(q.subject).fileName()));
        return asked;
    }

    QTemporaryDir m_dir;
};

// --- On disk ---------------------------------------------------------------------

// A read-only child answered Skip stays, and so does its folder, without a
// question about the folder; everything else goes.
TEST_F(DeleteWorkerTest, SkippedReadOnlyChildKeepsItsFolder)
{
    const QString ro = Write("d/ro.txt", "keep me");
    ASSERT_TRUE(QFile::setPermissions(ro, QFile::ReadOwner | QFile::ReadGroup));
    Write("d/a.txt", "a");
    Write("d/sub/b.txt", "b");
    Write("other.txt", "o");
    ScriptedQuestions::PushDelete(CFMD_SKIP);

    CDeleteWorker worker({P("d"), P("other.txt")}, nullptr, true, false);
    EXPECT_EQ(0, RunWorkerThread(worker));
    EXPECT_EQ(QByteArray("keep me"), ReadFile(ro));
    EXPECT_EQ(RebuildKit::Names(P("d")), QStringList("ro.txt"));
    EXPECT_FALSE(Exists(P("other.txt")));
    EXPECT_EQ(Asked(), QStringList(QString("AskDelete %1 ro.txt").arg(DDM_READONLY_DELETE)));
}

// The progress names each item as it is deleted, on disk and in an archive
// changed in place, never only what an earlier step handled.
TEST_F(DeleteWorkerTest, ProgressNamesTheItemBeingDeleted)
{
    Write("d/one.txt", "1");
    Write("d/two.txt", "2");
    {
        CDeleteWorker worker({P("d/one.txt"), P("d/two.txt")}, nullptr, true, false);
        QSharedPointer<IBaseProgressEmiter> emiter(new IBaseProgressEmiter);
        worker.SetProgressEmiter(emiter);
        QSignalSpy reports(emiter.data(), &IBaseProgressEmiter::FileProcessingSig);
        EXPECT_EQ(0, RunWorkerThread(worker));
        QStringList names;
        for (const QList<QVariant>& report : qAsConst(reports))
            names << QFileInfo(report.at(0).toString()).fileName();
        EXPECT_EQ(QStringList({"one.txt", "two.txt"}), names);
    }
    Write("src/a.txt", "alpha");
    Write("src/d/b.txt", "beta");
    QDir().mkpath(P("out"));
    ASSERT_EQ(0, ZipTestKit::RunTool("zip", {"-r", "-q", P("out/x.zip"), "a.txt", "d"}, P("src")).exitCode);
    IUnarcPtr reader = RebuildKit::Open("zip", P("out/x.zip"));
    ASSERT_TRUE(reader);
    CDeleteWorker worker({"d/b.txt"}, nullptr, true, reader);
    QSignalSpy reports(reader->m_Emiter.data(), &IBaseProgressEmiter::FileProcessingSig);
    EXPECT_EQ(0, RunWorkerThread(worker));
    QStringList names;
    for (const QList<QVariant>& report : qAsConst(reports))
        names << QFileInfo(report.at(0).toString()).fileName();
    EXPECT_TRUE(names.contains("b.txt")) << qPrintable(names.join(','));
}

// Links go as links (their targets stay); a folder holding a dangling link
// and a FIFO goes too.
TEST_F(DeleteWorkerTest, LinksAndSpecialFilesGoAndTargetsStay)
{
    Write("target/kept.txt", "kept");
    ASSERT_TRUE(QFile::link(P("target"), P("top-link")));
    ASSERT_TRUE(QDir().mkpath(P("d")));
    ASSERT_TRUE(QFile::link(P("target"), P("d/folder-link")));
    ASSERT_TRUE(QFile::link(P("nowhere"), P("d/dangling")));
    ASSERT_EQ(0, ::mkfifo(QFile::encodeName(P("d/fifo")).constData(), 0600));

    CDeleteWorker worker({P("top-link"), P("d")}, nullptr, true, false);
    EXPECT_EQ(0, RunWorkerThread(worker));
    EXPECT_FALSE(Exists(P("top-link")));
    EXPECT_FALSE(Exists(P("d")));
    EXPECT_EQ(QByteArray("kept"), ReadFile(P("target/kept.txt")));
    EXPECT_TRUE(Asked().isEmpty());
}

// Without a preset Yes to all, every item is asked about, except items in
// the program's own temporary folders; a folder that merely is called "tmp"
// does not count. A declined item stays and the run goes on.
TEST_F(DeleteWorkerTest, OnlyTheProgramsOwnTemporaryFoldersSkipTheQuestion)
{
    const QString scratch = GenerateTempPathString();
    ASSERT_FALSE(scratch.isEmpty());
    ASSERT_TRUE(WriteFile(scratch + "/copy.txt", "copy"));
    const QString lookalike = Write("tmp/look.txt", "look");
    const QString declined = Write("declined.txt", "no");
    ScriptedQuestions::PushDelete(CFMD_YES);  // look.txt
    ScriptedQuestions::PushDelete(CFMD_SKIP); // declined.txt

    CDeleteWorker worker({scratch + "/copy.txt", lookalike, declined}, nullptr, false, false);
    EXPECT_EQ(0, RunWorkerThread(worker));
    EXPECT_FALSE(Exists(scratch + "/copy.txt"));
    EXPECT_FALSE(Exists(lookalike));
    EXPECT_TRUE(Exists(declined));
    EXPECT_EQ(Asked(), QStringList({QString("AskDelete %1 look.txt").arg(DDM_DELETE_PERMANENTLY),
                                    QString("AskDelete %1 declined.txt").arg(DDM_DELETE_PERMANENTLY)}));
    QDir(scratch).removeRecursively();
}

// Cancel in a delete or a read-only question ends the run as cancelled and
// deletes nothing more.
TEST_F(DeleteWorkerTest, CancelEndsTheRunAsCancelled)
{
    const struct
    {
        bool confirmed;
        bool readOnly;
    } cases[] = {{false, false}, {true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.confirmed);
        ScriptedQuestions::Reset();
        const QString first = Write("first.txt", "1");
        const QString second = Write("second.txt", "2");
        if (c.readOnly) {
            ASSERT_TRUE(QFile::setPermissions(first, QFile::ReadOwner));
        }
        ScriptedQuestions::PushDelete(CFMD_CANCEL);

        CDeleteWorker worker({first, second}, nullptr, c.confirmed, false);
        EXPECT_EQ(-9, RunWorkerThread(worker));
        EXPECT_TRUE(Exists(first));
        EXPECT_TRUE(Exists(second));
        QFile::setPermissions(first, QFile::ReadOwner | QFile::WriteOwner);
    }
}

class DeleteToTrashTest : public DeleteWorkerTest
{
protected:
    void SetUp() override
    {
        DeleteWorkerTest::SetUp();
        m_hadData = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        m_oldData = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(P("data")));
    }
    void TearDown() override
    {
        if (m_hadData)
            qputenv("XDG_DATA_HOME", m_oldData);
        else
            qunsetenv("XDG_DATA_HOME");
        DeleteWorkerTest::TearDown();
    }
    QString Trashed(const QString& name) const { return P("data/Trash/files/" + name); }

    bool m_hadData = false;
    QByteArray m_oldData;
};

// Files and folders land in the trash; a read-only item is still asked about.
TEST_F(DeleteToTrashTest, ItemsLandInTheTrash)
{
    Write("f.txt", "file");
    Write("tree/sub/g.txt", "deep");
    const QString ro = Write("ro.txt", "ro");
    ASSERT_TRUE(QFile::setPermissions(ro, QFile::ReadOwner));
    ScriptedQuestions::PushDelete(CFMD_YES);

    CDeleteWorker worker({P("f.txt"), P("tree"), ro}, nullptr, true, true);
    EXPECT_TRUE(worker.DeleteToTrash());
    EXPECT_EQ(0, RunWorkerThread(worker));
    EXPECT_EQ(QByteArray("file"), ReadFile(Trashed("f.txt")));
    EXPECT_EQ(QByteArray("deep"), ReadFile(Trashed("tree/sub/g.txt")));
    EXPECT_EQ(QByteArray("ro"), ReadFile(Trashed("ro.txt")));
    EXPECT_FALSE(Exists(P("f.txt")) || Exists(P("tree")) || Exists(ro));
    EXPECT_EQ(Asked(), QStringList(QString("AskDelete %1 ro.txt").arg(DDM_READONLY_DELETE)));
}

// Items the trash refuses (dangling links cannot be trashed), with the
// reason, are never deleted instead: Skip all asks once and silences the later failures;
// Cancel ends the run as cancelled.
TEST_F(DeleteToTrashTest, RefusedItemsAreSkippedOrCancelNeverDeleted)
{
    for (EnProcessingFileMode answer : {CFMD_SKIP_ALL, CFMD_CANCEL}) {
        SCOPED_TRACE(int(answer));
        QFile::remove(P("dangling1"));
        QFile::remove(P("dangling2"));
        ASSERT_TRUE(QFile::link(P("nowhere"), P("dangling1")));
        ASSERT_TRUE(QFile::link(P("nowhere"), P("dangling2")));
        const QString file = Write("f.txt", "file");

        CDeleteWorker worker({P("dangling1"), P("dangling2"), file}, nullptr, true, true);
        QSignalSpy skips(worker.ProgressEmitter(), &IBaseProgressEmiter::SkipSig);
        const qint64 result = RunWorkerThread(worker, answer);
        EXPECT_EQ(1, skips.count());
        ASSERT_FALSE(skips.isEmpty());
        EXPECT_EQ(DDM_UNABLE_TO_TRASH, skips.first().at(1).toInt());
        // The question says why the trash refused it.
        EXPECT_FALSE(skips.first().at(0).value<CAskFileInfo>().reason.isEmpty());
        EXPECT_TRUE(QFileInfo(P("dangling1")).isSymLink());
        if (answer == CFMD_SKIP_ALL) {
            EXPECT_EQ(0, result);
            EXPECT_TRUE(QFileInfo(P("dangling2")).isSymLink());
            EXPECT_FALSE(Exists(file));
        } else {
            EXPECT_EQ(-9, result);
            EXPECT_TRUE(Exists(file));
        }
    }
}

// --- In archives -----------------------------------------------------------------

class DeleteInArchiveTest : public DeleteWorkerTest
{
protected:
    // A Zq archive out/x.zq (or its volumes) of a.txt, d/b.txt, d/c.bin.
    QString MakeZq(qint64 volumeSize = 0, const QString& password = QString())
    {
        Write("src/a.txt", "alpha");
        Write("src/d/b.txt", "beta");
        Write("src/d/c.bin", ZipTestKit::Noise(volumeSize > 0 ? int(volumeSize) * 3 : 1000, 3));
        QDir().mkpath(P("out"));
        EXPECT_EQ(0, RebuildKit::MakeZq(P("out/x.zq"), {P("src/a.txt"), P("src/d")}, volumeSize, password));
        return volumeSize > 0 ? P("out/x.part0001.zq") : P("out/x.zq");
    }
    QMap<QString, QByteArray> Expected(bool withA, bool withB) const
    {
        QMap<QString, QByteArray> m;
        if (withA)
            m.insert("a.txt", "alpha");
        m.insert("d", "<dir>");
        if (withB)
            m.insert("d/b.txt", "beta");
        m.insert("d/c.bin", ReadFile(P("src/d/c.bin")));
        return m;
    }
};

// A ZIP made by zip is changed where it is: the entry is gone and nothing
// else is left in its folder.
TEST_F(DeleteInArchiveTest, ZipArchiveChangesInPlace)
{
    Write("src/a.txt", "alpha");
    Write("src/d/b.txt", "beta");
    QDir().mkpath(P("out"));
    ASSERT_EQ(0, ZipTestKit::RunTool("zip", {"-r", "-q", P("out/x.zip"), "a.txt", "d"}, P("src")).exitCode);
    IUnarcPtr reader = RebuildKit::Open("zip", P("out/x.zip"));
    ASSERT_TRUE(reader);

    CDeleteWorker worker({"d/b.txt"}, nullptr, true, reader);
    EXPECT_EQ(0, RunWorkerThread(worker));
    const QByteArray listing = ZipTestKit::RunTool("unzip", {"-l", P("out/x.zip")}).output;
    EXPECT_TRUE(listing.contains("a.txt")) << listing.constData();
    EXPECT_FALSE(listing.contains("d/b.txt")) << listing.constData();
    EXPECT_EQ(RebuildKit::Names(P("out")), QStringList("x.zip"));
    EXPECT_EQ(P("out/x.zip/d"), worker.GetTargetPath());
}

// A Zq is rebuilt without the items and takes the old archive's name; its
// password stays; the folder holds nothing else.
TEST_F(DeleteInArchiveTest, ZqArchiveIsRebuiltInPlaceOfTheOld)
{
    const QString archive = MakeZq(0, "secret");
    IUnarcPtr reader = RebuildKit::Open("zq", archive, "secret");
    ASSERT_TRUE(reader);

    CDeleteWorker worker({"a.txt", "d/b.txt"}, nullptr, true, reader);
    EXPECT_EQ(0, RunWorkerThread(worker));
    EXPECT_EQ(RebuildKit::Names(P("out")), QStringList("x.zq"));
    EXPECT_EQ(RebuildKit::Contents("zq", archive, "secret"), Expected(false, false));
    EXPECT_EQ("secret", worker.GetPassword());
    EXPECT_TRUE(RebuildKit::Contents("zq", archive, "wrong").contains("<unreadable>"));
}

// The window's thread lists its reader's tree while the worker changes the
// archive: the worker has that thread clear the reader (clear() asserts its
// owner thread) and waits for it, for a ZIP changed in place and a Zq
// rebuilt alike.
TEST_F(DeleteInArchiveTest, AReaderListedByTheMainThreadIsClearedThere)
{
    Write("src/a.txt", "alpha");
    Write("src/d/b.txt", "beta");
    QDir().mkpath(P("out"));
    ASSERT_EQ(0, ZipTestKit::RunTool("zip", {"-r", "-q", P("out/x.zip"), "a.txt", "d"}, P("src")).exitCode);
    const QString zq = MakeZq();
    for (const QString& archive : {P("out/x.zip"), zq}) {
        const QString kind = QFileInfo(archive).suffix();
        SCOPED_TRACE(kind.toStdString());
        IUnarcPtr reader = RebuildKit::Open(kind, archive);
        ASSERT_TRUE(reader);
        reader->SetOwnerThread(QThread::currentThread());

        CDeleteWorker worker({"a.txt"}, nullptr, true, reader);
        EXPECT_EQ(0, RunWorkerThread(worker));
        EXPECT_FALSE(reader->m_Opened);
        EXPECT_TRUE(reader->m_ItemList.isEmpty());
        EXPECT_FALSE(RebuildKit::Contents(kind, archive).contains("a.txt"));
        EXPECT_TRUE(RebuildKit::Contents(kind, archive).contains("d/b.txt"));
    }
}

// Deleting from a Zq archive one entry of which is damaged never writes it
// anew without that entry: after "Ignore all" the run ends as damaged, the
// archive named, and the archive stays byte for byte.
TEST_F(DeleteInArchiveTest, DamagedEntryLeavesTheArchiveAsItWas)
{
    QDir().mkpath(P("out"));
    const QString archive = P("out/x.zq");
    ASSERT_TRUE(RebuildKit::MakeDamagedZq(archive, P("src")));
    const QByteArray before = ReadFile(archive);
    IUnarcPtr reader = RebuildKit::Open("zq", archive);
    ASSERT_TRUE(reader);

    CDeleteWorker worker({"r3.bin"}, nullptr, true, reader);
    EXPECT_EQ(-3, RunWorkerThread(worker, CFMD_SKIP_ALL));
    EXPECT_EQ(archive, worker.GetFailureNote().path);
    EXPECT_EQ(before, ReadFile(archive));
    EXPECT_EQ(RebuildKit::Names(P("out")), QStringList("x.zq"));
}

// The folder an item was deleted from, and every other entry, keeps its
// stored time in the rebuilt archive.
TEST_F(DeleteInArchiveTest, EntriesThatWereNotChangedKeepTheirStoredTimes)
{
    Write("src/a.txt", "alpha");
    Write("src/d/b.txt", "beta");
    Write("src/d/e/f.txt", "phi");
    const timespec old[2] = {{981173106, 0}, {981173106, 0}};
    for (const char* path : {"src/a.txt", "src/d/b.txt", "src/d/e/f.txt", "src/d/e", "src/d"})
        ASSERT_EQ(0, ::utimensat(AT_FDCWD, QFile::encodeName(P(path)).constData(), old, 0));
    QDir().mkpath(P("out"));
    ASSERT_EQ(0, RebuildKit::MakeZq(P("out/x.zq"), {P("src/a.txt"), P("src/d")}));
    const auto times = [this] {
        QMap<QString, qint64> found;
        IUnarcPtr reader = RebuildKit::Open("zq", P("out/x.zq"));
        EXPECT_TRUE(reader);
        if (reader)
            for (const CTreeItemPtr& node : qAsConst(reader->m_ItemList))
                found.insert(node->m_Item->m_Path.FullPath(), node->m_Item->m_Modified.toSecsSinceEpoch());
        return found;
    };
    QMap<QString, qint64> before = times();
    ASSERT_EQ(before.value("d"), 981173106);

    IUnarcPtr reader = RebuildKit::Open("zq", P("out/x.zq"));
    ASSERT_TRUE(reader);
    CDeleteWorker worker({"d/b.txt"}, nullptr, true, reader);
    ASSERT_EQ(0, RunWorkerThread(worker));
    before.remove("d/b.txt");
    EXPECT_EQ(times(), before);
}

// Deleting every item leaves nothing to archive: -27, and the archive is
// byte for byte what it was.
TEST_F(DeleteInArchiveTest, DeletingEveryItemKeepsTheArchive)
{
    const QString archive = MakeZq();
    const QByteArray before = ReadFile(archive);
    IUnarcPtr reader = RebuildKit::Open("zq", archive);
    ASSERT_TRUE(reader);

    CDeleteWorker worker({"a.txt", "d/"}, nullptr, true, reader);
    EXPECT_EQ(-27, RunWorkerThread(worker));
    EXPECT_EQ(before, ReadFile(archive));
    EXPECT_EQ(RebuildKit::Names(P("out")), QStringList("x.zq"));
}

// A volume set is rebuilt with the old volume size under the old volume
// names, and the worker then names its first volume.
TEST_F(DeleteInArchiveTest, VolumeSetKeepsItsNamesAndVolumeSize)
{
    const qint64 volume = 64 * 1024;
    const QString first = MakeZq(volume);
    const QStringList before = RebuildKit::Names(P("out"));
    ASSERT_GE(before.size(), 3);
    IUnarcPtr reader = RebuildKit::Open("zq", first);
    ASSERT_TRUE(reader);

    CDeleteWorker worker({"a.txt"}, nullptr, true, reader);
    EXPECT_EQ(0, RunWorkerThread(worker));
    EXPECT_EQ(before, RebuildKit::Names(P("out")));
    for (int i = 0; i + 1 < before.size(); ++i)
        EXPECT_EQ(volume, QFileInfo(P("out/" + before.at(i))).size()) << before.at(i).toStdString();
    EXPECT_EQ(RebuildKit::Contents("zq", first), Expected(false, true));
    EXPECT_EQ(first, worker.GetTargetPath().left(first.size()));
}

// An item name that leads out of the rebuild's copy names nothing there:
// the file it would reach stays, and the other items are deleted.
TEST_F(DeleteInArchiveTest, NamesLeadingOutOfTheCopyDeleteNothingOutside)
{
    const QString victimName = "zq-victim-" + QUuid::createUuid().toString(QUuid::WithoutBraces) + ".txt";
    const QString victim = QDir::tempPath() + "/" + victimName;
    ASSERT_TRUE(WriteFile(victim, "precious"));
    const QString archive = MakeZq();
    IUnarcPtr reader = RebuildKit::Open("zq", archive);
    ASSERT_TRUE(reader);

    CDeleteWorker worker({"../" + victimName, "/../../" + victimName, "a.txt"}, nullptr, true, reader);
    EXPECT_EQ(0, RunWorkerThread(worker));
    EXPECT_EQ(QByteArray("precious"), ReadFile(victim));
    EXPECT_EQ(RebuildKit::Contents("zq", archive), Expected(false, true));
    QFile::remove(victim);
}

// A rebuild whose write fails (the disk fills up: a file-size limit that
// the copy's files fit and the new archive does not) or that is cancelled
// while the new archive is written leaves the old archive byte for byte and
// nothing new; the failed write is named with the archive and the system's
// reason.
TEST_F(DeleteInArchiveTest, FailedOrCancelledRebuildKeepsTheOldArchive)
{
    const QString archive = MakeZq();
    const QByteArray before = ReadFile(archive);
    for (bool cancel : {false, true}) {
        SCOPED_TRACE(cancel);
        IUnarcPtr reader = RebuildKit::Open("zq", archive);
        ASSERT_TRUE(reader);
        CDeleteWorker worker({"a.txt"}, nullptr, true, reader);
        QObject context;
        if (cancel) {
            QObject::connect(
                reader->m_Emiter.data(), &IBaseProgressEmiter::SetOverallCodingProgressSig, &context,
                [&worker](verylong) { worker.Abort(); }, Qt::DirectConnection);
            EXPECT_EQ(-9, RunWorkerThread(worker));
            EXPECT_TRUE(worker.GetFailureNote().IsEmpty());
        } else {
            CFileSizeLimit disk(QFileInfo(P("src/d/c.bin")).size());
            ASSERT_TRUE(disk.IsSet());
            EXPECT_EQ(-1, RunWorkerThread(worker));
            const CFailureNote note = worker.GetFailureNote();
            EXPECT_EQ(note.path, archive);
            EXPECT_EQ(note.reason, FailureNote::SystemReason(EFBIG));
        }
        EXPECT_EQ(before, ReadFile(archive));
        EXPECT_EQ(RebuildKit::Names(P("out")), QStringList("x.zq"));
        EXPECT_EQ(archive, worker.GetTargetPath().left(archive.size()));
    }
}

// A worker with nothing to delete finishes at once.
TEST_F(DeleteWorkerTest, EmptyListDoesNothing)
{
    CDeleteWorker worker(QStringList(), nullptr, true, false);
    EXPECT_EQ(0, RunWorkerThread(worker));
    EXPECT_TRUE(Asked().isEmpty());
}
} // namespace
