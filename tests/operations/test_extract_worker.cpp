// The extraction worker with a scripted reader: opening an unopened reader,
// whole and partial extraction, failures and the clean-up after them, the
// answers it forwards, and the run again with the alternative reader, which
// finds the chosen items by their paths.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>

#include "operations/ExtractWorker.h"
#include "operations/ProgressEmiter.h"
#include "support/FakeUnarc.h"
#include "support/ScriptedQuestions.h"
#include "support/WorkerRunner.h"

namespace
{
CFakeEntry Entry(const QString& path, const QByteArray& data = QByteArray(), bool dir = false)
{
    CFakeEntry e;
    e.path = path;
    e.data = data;
    e.dir = dir;
    return e;
}

QSharedPointer<CFakeArchive> Archive(const QList<CFakeEntry>& entries)
{
    auto archive = QSharedPointer<CFakeArchive>::create();
    archive->entries = entries;
    return archive;
}

QList<CFakeEntry> Layout()
{
    return {Entry("top.txt", "top"), Entry("docs", {}, true), Entry("docs/a.txt", "alpha"),
            Entry("docs/b.txt", "beta")};
}

// Relative paths of everything below root, sorted.
QStringList Listing(const QString& root)
{
    QStringList paths;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        paths.append(QDir(root).relativeFilePath(it.next()));
    paths.sort();
    return paths;
}

// Opens and lists the reader on the main thread, as the open manager does.
IUnarcPtr OpenedReader(const QSharedPointer<CFakeArchive>& archive, const QString& path = "/arch/x.zip")
{
    IUnarcPtr reader = MakeFakeReader(archive);
    EXPECT_EQ(reader->OpenArc(path), 0);
    EXPECT_EQ(reader->GenerateAFS(), 0);
    return reader;
}

class ExtractWorkerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ScriptedQuestions::Reset();
    }
    void TearDown() override { ScriptedQuestions::Reset(); }

    QString Dest() const { return m_dir.filePath("dest"); }

    QTemporaryDir m_dir;
};
} // namespace

// A reader that is not open yet is opened with the worker's source path and
// listed; a password question on the way is answered through the worker.
TEST_F(ExtractWorkerTest, OpensAnUnopenedReaderForChosenItems)
{
    auto archive = Archive(Layout());
    archive->password = "pw";
    IUnarcPtr reader = MakeFakeReader(archive);
    reader->m_ArcPath = "/arch/x.zip";
    ScriptedQuestions::PushPassword("pw");

    const QList<int> items = {1}; // docs
    CExtractWorker worker(reader, Dest(), &items);
    EXPECT_EQ(RunWorkerThread(worker), 0);
    EXPECT_EQ(archive->openedPaths.value(0), "/arch/x.zip");
    EXPECT_EQ(archive->lists, 1);
    EXPECT_EQ(Listing(Dest()), QStringList({"docs", "docs/a.txt", "docs/b.txt"}));
    EXPECT_TRUE(worker.GetResultList(true).contains(Dest() + "/docs/a.txt"));
    EXPECT_EQ(worker.GetSourcePath(), "/arch/x.zip");
    EXPECT_EQ(worker.GetTargetPath(), Dest());
    EXPECT_FALSE(worker.IsWritingWorker());
}

TEST_F(ExtractWorkerTest, WholeArchiveOrChosenItems)
{
    auto archive = Archive(Layout());
    {
        CExtractWorker worker(OpenedReader(archive), Dest(), nullptr);
        EXPECT_EQ(RunWorkerThread(worker), 0);
        EXPECT_EQ(Listing(Dest()), QStringList({"docs", "docs/a.txt", "docs/b.txt", "top.txt"}));
    }
    QDir(Dest()).removeRecursively();
    IUnarcPtr reader = OpenedReader(archive);
    const QList<int> items = {reader->GetListID("docs/b.txt"), reader->GetListID("top.txt")};
    CExtractWorker worker(reader, Dest(), &items);
    EXPECT_EQ(RunWorkerThread(worker), 0);
    EXPECT_EQ(Listing(Dest()), QStringList({"docs", "docs/b.txt", "top.txt"}));
}

// No target folder: an error (the target folder cannot be made), and the
// archive is not even opened.
TEST_F(ExtractWorkerTest, EmptyTargetFails)
{
    auto archive = Archive(Layout());
    IUnarcPtr reader = MakeFakeReader(archive);
    reader->m_ArcPath = "/arch/x.zip";
    CExtractWorker worker(reader, QString(), nullptr);
    EXPECT_EQ(RunWorkerThread(worker), -22);
    EXPECT_TRUE(archive->openedPaths.isEmpty());
}

// The reader's failures are the worker's result, and what a broken run
// wrote (the partly written file, the folders it made) is removed.
TEST_F(ExtractWorkerTest, FailuresAreTheReadersAndLeaveNothingPartial)
{
    struct Case
    {
        const char* name;
        std::function<void(CFakeArchive&)> setUp;
        bool opened; // opened and listed before the worker runs
        qint64 expected;
    };
    const Case cases[] = {
        {"open fails", [](CFakeArchive& a) { a.openResult = -13; }, false, -13},
        {"listing fails", [](CFakeArchive& a) { a.listResult = -3; }, false, -3},
        {"no room for a file, skip cancelled",
         [](CFakeArchive& a) {
             a.freeSpace = 1;
             a.entries[3].size = 2 << 20;
         },
         true, -9},
        {"an item fails, skip cancelled", [](CFakeArchive& a) { a.entries[3].failResult = -12; }, true, -9},
        {"cancel inside a file",
         [](CFakeArchive& a) {
             a.entries[3].data = QByteArray(100000, 'b');
             a.entries[3].abortAfter = 50000;
             a.chunk = 8192;
         },
         true, -9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(Dest()).removeRecursively();
        auto archive = Archive(Layout());
        c.setUp(*archive);
        IUnarcPtr reader = MakeFakeReader(archive);
        reader->m_ArcPath = "/arch/x.zip";
        if (c.opened)
            reader = OpenedReader(archive);
        const QList<int> items = {1}; // docs
        CExtractWorker worker(reader, Dest(), c.opened ? nullptr : &items);
        EXPECT_EQ(RunWorkerThread(worker), c.expected);
        EXPECT_FALSE(QFileInfo::exists(Dest() + "/docs/b.txt"));
        EXPECT_FALSE(QFileInfo::exists(Dest() + "/docs"));
    }
}

// A skip or skip-all answer is stored as such; any other answer cancels
// everything.
TEST_F(ExtractWorkerTest, SkipAnswers)
{
    const struct
    {
        EnProcessingFileMode answer;
        int skip;
        int others;
    } cases[] = {{CFMD_SKIP, 2, -1}, {CFMD_SKIP_ALL, 3, -1}, {CFMD_RENAME_ALL, 12, 12}, {CFMD_CANCEL, 12, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        IUnarcPtr reader = MakeFakeReader(Archive(Layout()));
        CExtractWorker worker(reader, Dest(), nullptr);
        worker.BidSkip(c.answer);
        IBaseProgressEmiter* e = worker.ProgressEmitter();
        EXPECT_EQ(e->m_skipAnswer, c.skip);
        EXPECT_EQ(e->m_readOnlyAnswer, c.others);
        EXPECT_EQ(e->m_overwriteAnswer, c.others);
    }
}

TEST_F(ExtractWorkerTest, SwitchToTheAlternativeReaderKeepsTheSource)
{
    IUnarcPtr alone = OpenedReader(Archive(Layout()));
    CExtractWorker without(alone, Dest(), nullptr);
    EXPECT_FALSE(without.Switch2Alter());
    EXPECT_EQ(without.Reader(), alone);

    IUnarcPtr reader = OpenedReader(Archive(Layout()));
    IUnarcPtr alternative = MakeFakeReader(Archive(Layout()));
    reader->m_AlterArc = alternative;
    CExtractWorker worker(reader, Dest(), nullptr);
    reader.reset();
    EXPECT_TRUE(worker.Switch2Alter());
    EXPECT_EQ(worker.GetSourcePath(), "/arch/x.zip");
    EXPECT_EQ(worker.Reader(), alternative);
    EXPECT_EQ(worker.ProgressEmitter(), alternative->m_Emiter.data());
    EXPECT_FALSE(alternative->m_Opened);
}

// The first reader fails; the alternative reader lists the same archive in
// another order and with an extra entry. The run again extracts exactly the
// chosen items, found by path; an item the alternative does not list ends
// the run with -3 and extracts nothing.
TEST_F(ExtractWorkerTest, RunAgainWithTheAlternativeFindsTheItemsByPath)
{
    const QList<CFakeEntry> otherOrder = {Entry("docs/b.txt", "beta"), Entry("extra.txt", "x"),
                                          Entry("docs/a.txt", "alpha"), Entry("docs", {}, true),
                                          Entry("top.txt", "top")};
    const QList<CFakeEntry> missingOne = {Entry("top.txt", "top"), Entry("docs", {}, true),
                                          Entry("docs/b.txt", "beta")};
    const struct
    {
        const char* name;
        QList<CFakeEntry> alternativeEntries;
        qint64 expected;
        QStringList extracted;
        QList<int> alternativeIds;
    } cases[] = {
        {"other order", otherOrder, 0, {"docs", "docs/a.txt", "top.txt"}, {2, 4}},
        {"item missing", missingOne, -3, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(Dest()).removeRecursively();
        auto first = Archive(Layout());
        IUnarcPtr reader = OpenedReader(first);
        const QList<int> items = {reader->GetListID("docs/a.txt"), reader->GetListID("top.txt")};
        ASSERT_EQ(items, QList<int>({2, 0}));
        first->itemResults.insert(items.last(), -3); // the first one extracted
        auto second = Archive(c.alternativeEntries);
        reader->m_AlterArc = MakeFakeReader(second);

        CExtractWorker worker(reader, Dest(), &items);
        reader.reset();
        EXPECT_EQ(RunWorkerThread(worker), -9); // the failed item's skip question is cancelled
        EXPECT_TRUE(Listing(Dest()).isEmpty());
        ASSERT_TRUE(worker.Switch2Alter());
        EXPECT_EQ(RunWorkerThread(worker), c.expected);
        EXPECT_EQ(second->openedPaths, QStringList("/arch/x.zip"));
        EXPECT_EQ(second->extractedIds, c.alternativeIds);
        EXPECT_EQ(Listing(Dest()), c.extracted);
    }
}

// Pause, resume and cancel reach the reader's emitter.
TEST_F(ExtractWorkerTest, ControlsReachTheReadersEmitter)
{
    IUnarcPtr reader = MakeFakeReader(Archive(Layout()));
    CExtractWorker worker(reader, Dest(), nullptr);
    IBaseProgressEmiter* e = reader->m_Emiter.data();
    worker.SetPaused(true);
    EXPECT_EQ(e->GetState(), CBreaker::BREAKER_PAUSED);
    worker.Abort();
    EXPECT_EQ(e->GetState(), CBreaker::BREAKER_ABORT);
    EXPECT_EQ(e->m_overwriteAnswer, CFMD_CANCEL);
    worker.Restore();
    EXPECT_EQ(e->GetState(), CBreaker::BREAKER_RUN);
    worker.BidOverwriteReadOnly(CFMD_SKIP);
    EXPECT_EQ(e->m_readOnlyAnswer, CFMD_SKIP);
}
