// The archiving worker on a real folder with a scripted writer: what it
// packs, what it refuses, the free-space check, the folder of the target,
// and above all what a failed or cancelled run leaves behind (nothing new,
// and an existing archive byte for byte as it was).
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include "engine/ArchiveCache.h"
#include "foundation/ThreadChecker.h"
#include "operations/ArchiveWorker.h"
#include "operations/ProgressEmiter.h"
#include "support/FakeArc.h"
#include "support/ScriptedQuestions.h"
#include "support/WorkerRunner.h"

namespace
{

class CRequestRecordingWorker : public CArchiveWorker
{
public:
    using CArchiveWorker::CArchiveWorker;

    QStringList requests; // usage requests sent

protected:
    void SendUsageRequest(const QString& endpointPath) override { requests.append(endpointPath); }
};

// Every file and link below `root` (relative path -> content; links as
// "-> target").
QMap<QString, QByteArray> TreeContents(const QString& root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        QByteArray content;
        if (info.isSymLink()) {
            content = "-> " + info.symLinkTarget().toUtf8();
        } else {
            QFile f(path);
            EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(path);
            content = f.readAll();
        }
        files.insert(QDir(root).relativeFilePath(path), content);
    }
    return files;
}

class ArchiveWorkerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ScriptedQuestions::Reset();
        m_script = QSharedPointer<CFakeArcScript>::create();
        m_writer = QSharedPointer<CFakeArc>::create(m_script);
    }
    void TearDown() override { ScriptedQuestions::Reset(); }

    QString Path(const QString& relative) const { return m_dir.filePath(relative); }

    QString Write(const QString& relative, const QByteArray& data)
    {
        const QString path = Path(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
        return path;
    }

    QSharedPointer<CRequestRecordingWorker> Worker(const QString& target, const QStringList& sources)
    {
        return QSharedPointer<CRequestRecordingWorker>::create(m_writer, target, sources);
    }

    QTemporaryDir m_dir;
    QSharedPointer<CFakeArcScript> m_script;
    QSharedPointer<CFakeArc> m_writer;
};
} // namespace

// A new archive in a folder that does not exist yet: the folder is there
// before the writer opens the archive, every item is written, the writer is
// ready for another use, the archive's cache entries are dropped, and
// nothing but the archive is left in its folder.
TEST_F(ArchiveWorkerTest, PacksIntoANewFolderAndResetsTheWriter)
{
    const QString a = Write("src/a.txt", "alpha");
    Write("src/sub/b.txt", "beta");
    const QString target = Path("out/deeper/x.tar.zq");
    m_writer->m_Emiter->m_password = "secret";
    m_writer->m_AskBeforeReplace = false;

    const QString cached = Write("cache/copy.bin", "copy");
    {
        CArchiveCache& cache = CArchiveCache::GetInstance();
        QMutexLocker lock(&cache.m_Mutex);
        cache.Push(target + "/inner.txt", cached);
        cache.Push(Path("other.zq") + "/inner.txt", cached);
    }

    auto worker = Worker(target, {a, Path("src/sub")});
    EXPECT_EQ(RunWorkerThread(*worker), 0);

    EXPECT_TRUE(m_script->folderExistedAtCreate);
    EXPECT_EQ(m_script->writtenItems, QStringList({"a.txt", "sub", "sub/b.txt"}));
    EXPECT_TRUE(m_script->registeredWhileWriting);
    EXPECT_EQ(QDir(Path("out/deeper")).entryList(QDir::Files | QDir::Hidden), QStringList("x.tar.zq"));
    EXPECT_EQ(worker->GetResultList(false), QStringList(target));
    EXPECT_TRUE(worker->IsWritingWorker());

    EXPECT_TRUE(m_writer->m_Items.isEmpty());
    EXPECT_TRUE(m_writer->m_Emiter->m_password.isEmpty());
    EXPECT_TRUE(m_writer->m_AskBeforeReplace);
    EXPECT_GE(m_script->closes, 1);

    EXPECT_TRUE(CArchiveCache::GetInstance()[target + "/inner.txt"].isEmpty());
    EXPECT_EQ(CArchiveCache::GetInstance()[Path("other.zq") + "/inner.txt"], cached);
    EXPECT_EQ(worker->requests, QStringList("/builtin/stats/compress/null/null/tar.zq"));
}

// What the writer refuses while collecting ends the run before anything is
// written; an existing target stays as it was.
TEST_F(ArchiveWorkerTest, RefusedSourcesEndTheRunWithTheirCode)
{
    struct Case
    {
        const char* name;
        QStringList sources; // "@target" stands for the target archive
        bool targetExists;
        qint64 expected;
    };
    const QString file = Write("src/a.txt", "alpha");
    const QString fileLink = Path("src/link.txt");
    const QString folderLink = Path("src/link.dir");
    ASSERT_TRUE(QFile::link(file, fileLink));
    ASSERT_TRUE(QFile::link(Path("src"), folderLink));
    const QString missing = Path("src/missing.txt");

    const Case cases[] = {
        {"only the target", {"@target"}, true, -16},
        {"only links", {fileLink, folderLink}, false, -17},
        {"the target before links", {fileLink, "@target"}, true, -16},
        {"no sources", {}, false, -27},
        {"a missing source", {missing}, false, -11},
        {"a missing source among good ones", {file, missing}, false, -11},
        {"a missing source and an existing target", {missing, file}, true, -11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString target = Path("x.zq");
        QFile::remove(target);
        if (c.targetExists)
            Write("x.zq", "OLD ARCHIVE");
        QStringList sources;
        for (const QString& s : c.sources)
            sources.append(s == "@target" ? target : s);
        const auto before = TreeContents(m_dir.path());

        auto worker = Worker(target, sources);
        // Links left out are named first (the skip question), then the run ends.
        EXPECT_EQ(RunWorkerThread(*worker, CFMD_SKIP), c.expected);
        EXPECT_EQ(TreeContents(m_dir.path()), before);
        EXPECT_TRUE(m_writer->m_Items.isEmpty());
    }
}

// A folder that holds the existing target is packed without the target,
// which is named as left out (the skip question), and the new archive then
// takes the target's place.
TEST_F(ArchiveWorkerTest, FolderHoldingTheTargetIsPackedWithoutIt)
{
    Write("data/a.txt", "alpha");
    const QString target = Write("data/x.zq", "OLD ARCHIVE");

    auto worker = Worker(target, {Path("data")});
    EXPECT_EQ(RunWorkerThread(*worker, CFMD_SKIP), 0);
    EXPECT_EQ(m_writer->m_Emiter->SkippedFailure(), -16);
    EXPECT_EQ(m_script->writtenItems, QStringList({"data", "data/a.txt"}));
    QFile archive(target);
    ASSERT_TRUE(archive.open(QIODevice::ReadOnly));
    EXPECT_TRUE(archive.readAll().startsWith("data\n"));
    EXPECT_EQ(QDir(Path("data")).entryList(QDir::Files | QDir::Hidden), QStringList({"a.txt", "x.zq"}));
}

// A file where the target's folder should be: -22, and the writer is never
// asked to create the archive.
TEST_F(ArchiveWorkerTest, UncreatableTargetFolderIsAnError)
{
    const QString source = Write("src/a.txt", "alpha");
    Write("blocker", "a file, not a folder");
    auto worker = Worker(Path("blocker/sub/x.zq"), {source});
    EXPECT_EQ(RunWorkerThread(*worker), -22);
    EXPECT_TRUE(m_script->createdPaths.isEmpty());
}

// Whatever way a run fails (the writer fails, the user cancels, the writer
// fails to close), in one file or across volumes, over an existing archive
// or not: the folder afterwards holds exactly what it held before.
TEST_F(ArchiveWorkerTest, FailedOrCancelledRunLeavesTheFolderAsItWas)
{
    QByteArray content(300000, 'z');
    for (int i = 0; i < content.size(); ++i)
        content[i] = char('a' + i % 26);
    const QString source = Write("src/data.bin", content);
    const QByteArray oldArchive = "OLD ARCHIVE \x01\x02\x03 that must survive";

    enum Failure { Fail, Cancel, FailToClose };
    const struct
    {
        const char* name;
        Failure failure;
        qint64 volumeSize;
        bool targetExists;
        qint64 expected;
    } cases[] = {
        {"fail, one file, new", Fail, 0, false, -12},
        {"fail, one file, existing", Fail, 0, true, -12},
        {"fail, volumes, new", Fail, 100000, false, -12},
        {"fail, volumes, existing", Fail, 100000, true, -12},
        {"cancel, one file, new", Cancel, 0, false, -9},
        {"cancel, one file, existing", Cancel, 0, true, -9},
        {"cancel, volumes, new", Cancel, 100000, false, -9},
        {"cancel, volumes, existing", Cancel, 100000, true, -9},
        {"close fails, one file, existing", FailToClose, 0, true, -12},
        {"close fails, volumes, new", FailToClose, 100000, false, -12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString target = Path("out/x.zq");
        QDir(Path("out")).removeRecursively();
        QDir().mkpath(Path("out"));
        if (c.targetExists)
            Write("out/x.zq", oldArchive);
        const auto before = TreeContents(m_dir.path());

        m_script = QSharedPointer<CFakeArcScript>::create();
        m_script->volumeSize = c.volumeSize;
        m_script->chunk = 16384;
        if (c.failure == Fail)
            m_script->failAfter = 250000; // in the third volume
        else if (c.failure == Cancel)
            m_script->abortAfter = 250000;
        else
            m_script->closeResult = -12;
        m_writer = QSharedPointer<CFakeArc>::create(m_script);

        auto worker = Worker(target, {source});
        EXPECT_EQ(RunWorkerThread(*worker), c.expected);
        EXPECT_EQ(TreeContents(m_dir.path()), before);
        EXPECT_EQ(worker->GetResultList(false), QStringList(target));
    }
}

// A multi-volume archive over an existing one-file archive: the volumes get
// the target's volume names and the old file goes.
TEST_F(ArchiveWorkerTest, VolumesTakeTheTargetsVolumeNames)
{
    const QString source = Write("src/data.bin", QByteArray(250000, 'v'));
    const QString target = Write("out/x.zq", "OLD ARCHIVE");
    m_script->volumeSize = 100000;

    auto worker = Worker(target, {source});
    EXPECT_EQ(RunWorkerThread(*worker), 0);
    const QStringList volumes = {Path("out/x.part0001.zq"), Path("out/x.part0002.zq"), Path("out/x.part0003.zq")};
    EXPECT_EQ(worker->GetResultList(false), volumes);
    EXPECT_EQ(QDir(Path("out")).entryList(QDir::Files | QDir::Hidden),
              QStringList({"x.part0001.zq", "x.part0002.zq", "x.part0003.zq"}));
    EXPECT_EQ(QFileInfo(volumes.at(0)).size(), 100000);
}

// A file that already has one of the new set's volume names is replaced
// only when the user agrees; refusing cancels and leaves everything as it
// was.
TEST_F(ArchiveWorkerTest, ExistingVolumeNamesAreReplacedOnlyWithConsent)
{
    const QString source = Write("src/data.bin", QByteArray(150000, 'v'));
    const QString target = Path("out/x.zq");
    for (EnProcessingFileMode answer : {CFMD_CANCEL, CFMD_REPLACE_ALL}) {
        SCOPED_TRACE(answer);
        QDir(Path("out")).removeRecursively();
        Write("out/x.part0002.zq", "someone else's volume");
        const auto before = TreeContents(m_dir.path());
        ScriptedQuestions::Reset();
        CBidFileInfo bid;
        bid.overwrite = answer;
        ScriptedQuestions::PushOverwrite(bid);
        m_script->volumeSize = 100000;

        auto worker = Worker(target, {source});
        const qint64 result = RunWorkerThread(*worker);
        ASSERT_EQ(ScriptedQuestions::Asked().size(), 1);
        EXPECT_EQ(ScriptedQuestions::Asked().first().function, "AskOverwriteFile");
        EXPECT_EQ(ScriptedQuestions::Asked().first().mode, int(OWM_REPLACE_ALL));
        if (answer == CFMD_CANCEL) {
            EXPECT_EQ(result, -9);
            EXPECT_EQ(TreeContents(m_dir.path()), before);
        } else {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(QDir(Path("out")).entryList(QDir::Files | QDir::Hidden),
                      QStringList({"x.part0001.zq", "x.part0002.zq"}));
            EXPECT_EQ(QFileInfo(Path("out/x.part0002.zq")).size(), 150000 + 9 - 100000);
        }
    }
}

// Pause, resume, cancel and the answers go to the writer's emitter.
TEST_F(ArchiveWorkerTest, ControlsAndAnswersReachTheWritersEmitter)
{
    CArchiveWorker worker(m_writer, Path("x.zq"), {Path("a")});
    IBaseProgressEmiter* e = m_writer->m_Emiter.data();
    EXPECT_EQ(worker.ProgressEmitter(), e);
    worker.SetPaused(true);
    EXPECT_EQ(e->GetState(), CBreaker::BREAKER_PAUSED);
    worker.SetPaused(false);
    EXPECT_EQ(e->GetState(), CBreaker::BREAKER_RUN);
    worker.BidPassword("pw");
    EXPECT_EQ(e->m_password, "pw");
    worker.BidOverwriteReadOnly(CFMD_CANCEL);
    EXPECT_EQ(e->m_overwriteAnswer, CFMD_CANCEL);
    CBidFileInfo bid;
    bid.overwrite = CFMD_RENAME;
    bid.newName = "y.txt";
    worker.BidOverwrite(bid);
    EXPECT_EQ(e->m_overwriteAnswer, CFMD_RENAME);
    EXPECT_EQ(e->m_newName, "y.txt");
    worker.Abort();
    EXPECT_EQ(e->GetState(), CBreaker::BREAKER_ABORT);
    EXPECT_EQ(e->m_skipAnswer, CFMD_CANCEL);
    worker.Restore();
    EXPECT_EQ(e->GetState(), CBreaker::BREAKER_RUN);
}
