// The repack worker: files added to a ZIP in place and to a Zq by a rebuild,
// replacing entries of the same name without a question, into an in-archive
// folder, with the old or a new password, and a failed or cancelled rebuild
// leaving the old archive byte for byte.
#include <gtest/gtest.h>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

#include "engine/Arc.h"
#include "engine/Unarc.h"
#include "operations/ProgressEmiter.h"
#include "operations/RepackWorker.h"
#include "support/FileSizeLimit.h"
#include "support/QuestionHelpers.h"
#include "support/RebuildKit.h"
#include "support/ScriptedQuestions.h"
#include "support/WorkerRunner.h"
#include "support/ZipTestKit.h"

namespace
{
using ZipTestKit::ReadFile;
using ZipTestKit::WriteFile;
using Contents = QMap<QString, QByteArray>;

class RepackWorkerTest : public ::testing::TestWithParam<const char*>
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

    QString Kind() const { return GetParam(); }
    QString P(const QString& relative) const { return m_dir.filePath(relative); }
    QString Write(const QString& relative, const QByteArray& data)
    {
        EXPECT_TRUE(WriteFile(P(relative), data));
        return P(relative);
    }

    // out/x.<kind> holding a.txt and d/b.txt: a ZIP made by zip, a Zq by our
    // writer (with `password`).
    QString MakeArchive(const QString& password = QString())
    {
        Write("src/a.txt", "alpha");
        Write("src/d/b.txt", "beta");
        QDir().mkpath(P("out"));
        const QString archive = P("out/x." + Kind());
        if (Kind() == "zip")
            EXPECT_EQ(0, ZipTestKit::RunTool("zip", {"-r", "-q", archive, "a.txt", "d"}, P("src")).exitCode);
        else
            EXPECT_EQ(0, RebuildKit::MakeZq(archive, {P("src/a.txt"), P("src/d")}, 0, password));
        return archive;
    }
    static Contents Original()
    {
        return {{"a.txt", "alpha"}, {"d", "<dir>"}, {"d/b.txt", "beta"}};
    }

    // A worker for the reader's own writer, the result in place of the old
    // archive; a new password goes to the writer's emitter first.
    QSharedPointer<CRepackWorker> Worker(const IUnarcPtr& reader, const QStringList& files,
                                             const QString& inArcFolder = QString(),
                                             const QString& newPassword = QString())
    {
        QSharedPointer<IArc> writer = reader->GetArc();
        writer->m_Emiter->m_password = newPassword;
        return QSharedPointer<CRepackWorker>::create(reader, writer, reader->m_ArcPath, files, inArcFolder,
                                                         false);
    }

    // Every entry's stored time by its in-archive path.
    QMap<QString, QDateTime> Times(const QString& archive)
    {
        QMap<QString, QDateTime> times;
        IUnarcPtr reader = RebuildKit::Open(Kind(), archive);
        EXPECT_TRUE(reader);
        if (!reader)
            return times;
        for (const CTreeItemPtr& node : qAsConst(reader->m_ItemList))
            times.insert(node->m_Item->m_Path.FullPath(), node->m_Item->m_Modified);
        reader->CloseArc();
        return times;
    }

    static int SetFolderOrFileTime(const QString& path, const QDateTime& time)
    {
        const timespec times[2] = {{time_t(time.toSecsSinceEpoch()), 0}, {time_t(time.toSecsSinceEpoch()), 0}};
        return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0);
    }

    QTemporaryDir m_dir;
};

// A file whose name the archive holds replaces that entry without a
// question; a new one is added beside it; nothing else is left in the folder.
TEST_P(RepackWorkerTest, ExistingNameIsReplacedWithoutAQuestion)
{
    const QString archive = MakeArchive();
    const QString a = Write("new/a.txt", "ALPHA NEW");
    const QString c = Write("new/c.txt", "gamma");
    IUnarcPtr reader = RebuildKit::Open(Kind(), archive);
    ASSERT_TRUE(reader);

    auto worker = Worker(reader, {a, c});
    EXPECT_EQ(0, RunWorkerThread(*worker));
    Contents expected = Original();
    expected["a.txt"] = "ALPHA NEW";
    expected["c.txt"] = "gamma";
    EXPECT_EQ(expected, RebuildKit::Contents(Kind(), archive));
    EXPECT_TRUE(ScriptedQuestions::Asked().isEmpty());
    EXPECT_EQ(RebuildKit::Names(P("out")), QStringList(QFileInfo(archive).fileName()));
    EXPECT_EQ(QStringList({archive + "/a.txt", archive + "/c.txt"}), worker->GetResultList(false));
}

// A ZIP damaged on disk after it was opened (its end cut off, or bytes that
// are no archive): a file dropped into it ends the run as damaged, the
// archive named, and it stays byte for byte, nothing beside it.
TEST_P(RepackWorkerTest, AnArchiveDamagedSinceItWasOpenedIsNamedAndKept)
{
    if (Kind() != "zip")
        GTEST_SKIP() << "a rebuild writes the entries its reader opened, not the file as it is now";
    const QString archive = MakeArchive();
    const QByteArray sound = ReadFile(archive);
    const QString c = Write("new/c.txt", "gamma");
    const struct
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"end cut off", sound.left(sound.size() - 10)},
        {"no archive", QByteArray("this is not an archive at all")},
    };
    for (const auto& damage : cases) {
        SCOPED_TRACE(damage.name);
        ASSERT_TRUE(WriteFile(archive, sound));
        IUnarcPtr reader = RebuildKit::Open(Kind(), archive);
        ASSERT_TRUE(reader);
        ASSERT_TRUE(WriteFile(archive, damage.bytes));
        auto worker = Worker(reader, {c});
        EXPECT_EQ(-3, RunWorkerThread(*worker, CFMD_SKIP_ALL));
        EXPECT_EQ(archive, worker->GetFailureNote().path);
        EXPECT_EQ(damage.bytes, ReadFile(archive));
        EXPECT_EQ(RebuildKit::Names(P("out")), QStringList(QFileInfo(archive).fileName()));
    }
}

// The window's thread lists its reader's tree while the worker changes the
// archive: the worker has that thread clear the reader (clear() asserts its
// owner thread) and waits for it, so the archive is closed before it is
// changed and the change goes through.
TEST_P(RepackWorkerTest, AReaderListedByTheMainThreadIsClearedThere)
{
    const QString archive = MakeArchive();
    IUnarcPtr reader = RebuildKit::Open(Kind(), archive);
    ASSERT_TRUE(reader);
    reader->SetOwnerThread(QThread::currentThread());

    auto worker = Worker(reader, {Write("new/c.txt", "gamma")});
    EXPECT_EQ(0, RunWorkerThread(*worker));
    EXPECT_FALSE(reader->m_Opened);
    EXPECT_TRUE(reader->m_ItemList.isEmpty());
    Contents expected = Original();
    expected["c.txt"] = "gamma";
    EXPECT_EQ(expected, RebuildKit::Contents(Kind(), archive));
}

// Files added into an in-archive folder are listed there, also a folder that
// the archive did not have yet.
TEST_P(RepackWorkerTest, FilesGoIntoTheInArchiveFolder)
{
    for (const QString& folder : {QString("d"), QString("d/new/")}) {
        SCOPED_TRACE(folder.toStdString());
        const QString archive = MakeArchive();
        const QString e = Write("new/e.txt", "epsilon");
        IUnarcPtr reader = RebuildKit::Open(Kind(), archive);
        ASSERT_TRUE(reader);

        auto worker = Worker(reader, {e}, folder);
        EXPECT_EQ(0, RunWorkerThread(*worker));
        const Contents contents = RebuildKit::Contents(Kind(), archive);
        QString inside = folder;
        if (inside.endsWith('/'))
            inside.chop(1);
        EXPECT_EQ(QByteArray("epsilon"), contents.value(inside + "/e.txt"));
        EXPECT_EQ(QByteArray("beta"), contents.value("d/b.txt"));
        EXPECT_FALSE(contents.contains("e.txt"));
        EXPECT_EQ(QStringList(archive + "/" + inside + "/e.txt"), worker->GetResultList(false));
        EXPECT_EQ(archive + "/" + folder, worker->GetTargetPath());
        QFile::remove(archive);
    }
}

// The archive itself among the files is named with the reason (the skip
// question, -16) and left out; the rest is added. Declining the question
// changes nothing; the archive alone is refused with -16.
TEST_P(RepackWorkerTest, TheArchiveItselfAmongTheFilesIsNamed)
{
    struct Case
    {
        const char* name;
        bool withOther;
        EnProcessingFileMode answer;
        int result;
    };
    const Case cases[] = {
        {"skipped", true, CFMD_SKIP, 0},
        {"declined", true, CFMD_CANCEL, -9},
        {"alone", false, CFMD_SKIP, -16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString archive = MakeArchive();
        const QByteArray before = ReadFile(archive);
        QStringList files{archive};
        if (c.withOther)
            files << Write("new/c.txt", "gamma");
        IUnarcPtr reader = RebuildKit::Open(Kind(), archive);
        ASSERT_TRUE(reader);
        QStringList named;
        QObject context;
        QObject::connect(reader->m_Emiter.data(), &IBaseProgressEmiter::SkipSig, &context,
                         [&](CAskFileInfo item, int) {
                             named << item.GetFullPath() + " " + QString::number(item.failure);
                         });
        auto worker = Worker(reader, files);
        EXPECT_EQ(c.result, RunWorkerThread(*worker, c.answer));
        if (c.withOther) {
            EXPECT_EQ(QStringList(archive + " -16"), named);
        }
        if (c.result == 0) {
            Contents expected = Original();
            expected["c.txt"] = "gamma";
            EXPECT_EQ(expected, RebuildKit::Contents(Kind(), archive));
        } else {
            EXPECT_EQ(before, ReadFile(archive));
        }
        reader.reset();
        QFile::remove(archive);
    }
}

// Nothing to add: -27 and the archive stays as it was.
TEST_P(RepackWorkerTest, NoFilesChangeNothing)
{
    const QString archive = MakeArchive();
    const QByteArray before = ReadFile(archive);
    IUnarcPtr reader = RebuildKit::Open(Kind(), archive);
    ASSERT_TRUE(reader);
    auto worker = Worker(reader, {});
    EXPECT_EQ(-27, RunWorkerThread(*worker));
    EXPECT_EQ(before, ReadFile(archive));
}

// Under a file-size limit that stands in for a small disk: sources far
// larger than the space left are added when their archive fits (nothing is
// refused for the sources' size); when the archive does not fit, its write
// fails, the old archive stays byte for byte with nothing new beside it, and
// the failure names the archive and the system's reason.
TEST_P(RepackWorkerTest, OnlyAnArchiveThatDoesNotFitFails)
{
    const qint64 space = 1 << 20;
    const QStringList zeros = {Write("new/z1.bin", QByteArray(space, 0)), Write("new/z2.bin", QByteArray(space, 0)),
                               Write("new/z3.bin", QByteArray(space, 0))};
    const QString noise = Write("new/noise.bin", ZipTestKit::Noise(space, 7));
    const QString archive = MakeArchive();
    for (bool fits : {true, false}) {
        SCOPED_TRACE(fits);
        const QByteArray before = ReadFile(archive);
        IUnarcPtr reader = RebuildKit::Open(Kind(), archive);
        ASSERT_TRUE(reader);
        auto worker = Worker(reader, fits ? zeros : QStringList(noise));
        {
            CFileSizeLimit disk(space);
            ASSERT_TRUE(disk.IsSet());
            // A failed write ends with the writer's own code.
            EXPECT_EQ(fits ? 0 : Kind() == "zip" ? -12 : -1, RunWorkerThread(*worker));
        }
        EXPECT_EQ(RebuildKit::Names(P("out")), QStringList(QFileInfo(archive).fileName()));
        if (fits) {
            const Contents contents = RebuildKit::Contents(Kind(), archive);
            EXPECT_EQ(QByteArray(space, 0), contents.value("z3.bin"));
            EXPECT_EQ(QByteArray("alpha"), contents.value("a.txt"));
            EXPECT_LT(QFileInfo(archive).size(), space);
            continue;
        }
        EXPECT_EQ(before, ReadFile(archive));
        const CFailureNote note = worker->GetFailureNote();
        EXPECT_EQ(note.path, archive);
        EXPECT_EQ(note.reason, FailureNote::SystemReason(EFBIG));
        EXPECT_EQ(note.message, -12);
        // What the user is shown: "Can't write file", the archive, the reason.
        const WorkerFailure shown = DescribeWorkerFailure(worker);
        EXPECT_EQ(shown.code, -12);
        EXPECT_EQ(shown.path, archive);
        EXPECT_EQ(shown.reason, note.reason);
    }
}

// Adding a file changes nothing the user did not touch: every entry the
// archive held keeps its stored time, the folder that received the file
// and a folder deeper down included (a rebuild extracts folders without
// their times, and a file pasted into a folder moves its time on disk).
TEST_P(RepackWorkerTest, EntriesThatWereNotChangedKeepTheirStoredTimes)
{
    Write("src/a.txt", "alpha");
    Write("src/d/b.txt", "beta");
    Write("src/d/e/f.txt", "phi");
    // Whole even seconds, which every format keeps.
    const QDateTime old(QDate(2001, 2, 3), QTime(4, 5, 6));
    for (const char* path : {"src/a.txt", "src/d/b.txt", "src/d/e/f.txt", "src/d/e", "src/d"})
        ASSERT_EQ(0, SetFolderOrFileTime(P(path), old));
    QDir().mkpath(P("out"));
    const QString archive = P("out/x." + Kind());
    if (Kind() == "zip")
        ASSERT_EQ(0, ZipTestKit::RunTool("zip", {"-r", "-q", archive, "a.txt", "d"}, P("src")).exitCode);
    else
        ASSERT_EQ(0, RebuildKit::MakeZq(archive, {P("src/a.txt"), P("src/d")}));
    const QMap<QString, QDateTime> before = Times(archive);
    ASSERT_EQ(before.value("d"), old);
    ASSERT_EQ(before.value("d/e"), old);

    const QString g = Write("new/g.txt", "gamma");
    IUnarcPtr reader = RebuildKit::Open(Kind(), archive);
    ASSERT_TRUE(reader);
    auto worker = Worker(reader, {g}, "d");
    ASSERT_EQ(0, RunWorkerThread(*worker));
    QMap<QString, QDateTime> after = Times(archive);
    EXPECT_TRUE(after.take("d/g.txt").isValid());
    EXPECT_EQ(after, before);
}

INSTANTIATE_TEST_SUITE_P(Formats, RepackWorkerTest, ::testing::Values("zip", "zq"));

class RepackRebuildTest : public RepackWorkerTest
{
};

// An encrypted Zq rebuilt without a new password keeps the old one; with a
// new one, the whole archive takes it and the old one no longer opens it.
TEST_P(RepackRebuildTest, EncryptedArchiveOpensWithTheRightPassword)
{
    for (const QString& newPassword : {QString(), QString("fresh")}) {
        SCOPED_TRACE(newPassword.toStdString());
        const QString archive = MakeArchive("old");
        const QString c = Write("new/c.txt", "gamma");
        IUnarcPtr reader = RebuildKit::Open(Kind(), archive, "old");
        ASSERT_TRUE(reader);

        auto worker = Worker(reader, {c}, QString(), newPassword);
        EXPECT_EQ(0, RunWorkerThread(*worker));
        const QString right = newPassword.isEmpty() ? "old" : newPassword;
        Contents expected = Original();
        expected["c.txt"] = "gamma";
        EXPECT_EQ(expected, RebuildKit::Contents(Kind(), archive, right));
        if (!newPassword.isEmpty()) {
            EXPECT_TRUE(RebuildKit::Contents(Kind(), archive, "old").contains("<unreadable>"));
        }
        QFile::remove(archive);
    }
}

// A rebuild whose write fails (the disk fills up) or that is cancelled
// while the new archive is written leaves the old archive byte for byte and
// nothing new beside it.
TEST_P(RepackRebuildTest, FailedOrCancelledRebuildKeepsTheOldArchive)
{
    const QString archive = MakeArchive();
    const QByteArray before = ReadFile(archive);
    const QString big = Write("new/big.bin", ZipTestKit::Noise(3 << 20, 5));
    for (bool cancel : {false, true}) {
        SCOPED_TRACE(cancel);
        IUnarcPtr reader = RebuildKit::Open(Kind(), archive);
        ASSERT_TRUE(reader);
        auto worker = Worker(reader, {big});
        QObject context;
        if (cancel) {
            CRepackWorker* w = worker.data();
            QObject::connect(
                reader->m_Emiter.data(), &IBaseProgressEmiter::SetOverallCodingProgressSig, &context,
                [w](verylong) { w->Abort(); }, Qt::DirectConnection);
            EXPECT_EQ(-9, RunWorkerThread(*worker));
            EXPECT_TRUE(worker->GetFailureNote().IsEmpty());
        } else {
            // The copy of the new file fits; the archive holding it does not.
            CFileSizeLimit disk(3 << 20);
            ASSERT_TRUE(disk.IsSet());
            EXPECT_EQ(-1, RunWorkerThread(*worker));
            EXPECT_EQ(worker->GetFailureNote().path, archive);
        }
        EXPECT_EQ(before, ReadFile(archive));
        EXPECT_EQ(RebuildKit::Names(P("out")), QStringList("x.zq"));
    }
}

// An in-archive folder that would lead out of the rebuild's copy puts
// nothing anywhere: the run fails and the archive stays as it was.
TEST_P(RepackRebuildTest, FolderLeadingOutOfTheCopyIsRefused)
{
    const QString archive = MakeArchive();
    const QByteArray before = ReadFile(archive);
    const QString name = "zq-escape-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString c = Write("new/c.txt", "gamma");
    IUnarcPtr reader = RebuildKit::Open(Kind(), archive);
    ASSERT_TRUE(reader);

    auto worker = Worker(reader, {c}, "../" + name);
    EXPECT_EQ(-23, RunWorkerThread(*worker));
    EXPECT_FALSE(QFileInfo::exists(QDir::tempPath() + "/" + name));
    EXPECT_EQ(before, ReadFile(archive));
}

// A volume set is rebuilt under its own volume names.
TEST_P(RepackRebuildTest, VolumeSetKeepsItsNames)
{
    Write("src/big.bin", ZipTestKit::Noise(200000, 9));
    QDir().mkpath(P("out"));
    ASSERT_EQ(0, RebuildKit::MakeZq(P("out/x.zq"), {P("src/big.bin")}, 64 * 1024));
    const QStringList before = RebuildKit::Names(P("out"));
    ASSERT_GE(before.size(), 3);
    const QString first = P("out/x.part0001.zq");
    IUnarcPtr reader = RebuildKit::Open(Kind(), first);
    ASSERT_TRUE(reader);

    const QString c = Write("new/c.txt", "gamma");
    QSharedPointer<IArc> writer = reader->GetArc();
    CRepackWorker worker(reader, writer, P("out/x.zq"), {c}, QString(), false);
    EXPECT_EQ(0, RunWorkerThread(worker));
    EXPECT_EQ(before, RebuildKit::Names(P("out")));
    const Contents contents = RebuildKit::Contents(Kind(), first);
    EXPECT_EQ(QByteArray("gamma"), contents.value("c.txt"));
    EXPECT_EQ(ReadFile(P("src/big.bin")), contents.value("big.bin"));
}

// A source that vanishes during the copy into the rebuild's folder asks the
// retry question; refusing it cancels the run (the copy runs on the
// worker's own registered thread) and the old archive stays as it was.
TEST_P(RepackRebuildTest, RefusedRetryInTheCopyCancels)
{
    const QString archive = MakeArchive();
    const QByteArray before = ReadFile(archive);
    const QString first = Write("new/1.txt", "one");
    const QString second = Write("new/2.txt", "two");
    IUnarcPtr reader = RebuildKit::Open(Kind(), archive);
    ASSERT_TRUE(reader);
    auto worker = Worker(reader, {first, second});
    QObject context;
    // The copy announces its total (the two new files, 6 bytes) once it has
    // listed them; the extraction before it announces the archive's (9).
    QObject::connect(
        reader->m_Emiter.data(), &IBaseProgressEmiter::SetOverallProgressSig, &context,
        [second](verylong total) {
            if (total == 6)
                QFile::remove(second);
        },
        Qt::DirectConnection);
    QuestionHelpers::RetryAnswers refuse(0);

    EXPECT_EQ(-9, RunWorkerThread(*worker));
    EXPECT_EQ(QStringList(second), refuse.asked);
    EXPECT_EQ(before, ReadFile(archive));
    EXPECT_EQ(RebuildKit::Names(P("out")), QStringList("x.zq"));
}

// A file added to a Zq archive one entry of which is damaged: whatever the
// answer to that entry's question, the archive is not written anew without
// it. "Ignore" and "Ignore all" end the run as damaged, the archive named
// with the reason; "Abort" cancels; the archive stays byte for byte either
// way, and nothing is left beside it.
TEST_P(RepackRebuildTest, DamagedEntryLeavesTheArchiveAsItWas)
{
    QDir().mkpath(P("out"));
    const QString archive = P("out/x.zq");
    ASSERT_TRUE(RebuildKit::MakeDamagedZq(archive, P("src")));
    const QByteArray before = ReadFile(archive);
    const QString c = Write("new/c.txt", "gamma");
    for (EnProcessingFileMode answer : {CFMD_SKIP, CFMD_SKIP_ALL, CFMD_CANCEL}) {
        SCOPED_TRACE(int(answer));
        IUnarcPtr reader = RebuildKit::Open(Kind(), archive);
        ASSERT_TRUE(reader);
        auto worker = Worker(reader, {c});
        const qint64 result = RunWorkerThread(*worker, answer);
        if (answer == CFMD_CANCEL) {
            EXPECT_EQ(-9, result);
        } else {
            EXPECT_EQ(-3, result);
            const CFailureNote note = worker->GetFailureNote();
            EXPECT_EQ(archive, note.path);
            EXPECT_TRUE(note.reason.endsWith("the archive was left as it was")) << note.reason.toStdString();
        }
        EXPECT_EQ(before, ReadFile(archive));
        EXPECT_EQ(RebuildKit::Names(P("out")), QStringList("x.zq"));
    }
}

INSTANTIATE_TEST_SUITE_P(Zq, RepackRebuildTest, ::testing::Values("zq"));
} // namespace
