// The folder size computer: counts and sizes of folders on disk and of item
// tree nodes, links as files, special files counted, and a stop that ends
// the reports.
#include <gtest/gtest.h>

#include <atomic>

#include <QEventLoop>
#include <QFile>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/QTree.h"
#include "operations/DirectorySizeComputer.h"
#include "support/TestFiles.h"
#include "support/TestTimeouts.h"

namespace
{
// The -1 defaults keep an unfilled measure apart from an empty folder's real result of 0, 0, 0.
struct Measure
{
    qint64 size = -1;
    qint32 folders = -1;
    qint32 files = -1;
};

// `completed` and `measures` grow together in one handler, so `measures[i]` belongs to
// `completed[i]`. `done` is a count and not a flag, so a repeated signal shows as 2.
struct Reports
{
    QStringList started;
    QStringList completed;
    QList<Measure> measures;
    int done = 0;
};

// Runs a computer over `paths` to its end on the event loop, as a dialog
// would: the creator connects first and never starts it.
Reports MeasurePaths(const QStringList& paths)
{
    Reports reports;
    QEventLoop loop;
    auto* computer = new CDirectorySizeComputer(paths, nullptr);
    // With `loop` as the context object, the handlers run in the thread that owns the loop even
    // though the signals come from the measuring thread. `reports` therefore needs no lock.
    QObject::connect(computer, qOverload<QString>(&CDirectorySizeComputer::computingStarted), &loop,
                     [&](QString path) { reports.started.append(path); });
    QObject::connect(computer,
                     qOverload<QString, qint64, qint32, qint32>(&CDirectorySizeComputer::computingCompleted), &loop,
                     [&](QString path, qint64 size, qint32 folders, qint32 files) {
                         reports.completed.append(path);
                         reports.measures.append({size, folders, files});
                     });
    QObject::connect(computer, &CDirectorySizeComputer::done, &loop, [&] {
        ++reports.done;
        loop.quit();
    });
    // If done() does not come, the loop still ends. `done` then stays 0 and the caller's check
    // fails instead of the test hanging.
    QTimer::singleShot(CeilingMs(20000), &loop, &QEventLoop::quit);
    loop.exec();
    // The computer was made without a parent, so it is deleted by hand here.
    delete computer;
    return reports;
}

// The same run over item tree nodes, through the signal overloads that carry an item. An item is
// recorded by its `m_Name`, so a disk folder appears as its last path part and not as the full
// path.
Reports MeasureNodes(const CTreeItemList& nodes)
{
    Reports reports;
    QEventLoop loop;
    auto* computer = new CDirectorySizeComputer(nodes, nullptr);
    QObject::connect(computer, qOverload<CItemDescrPtr>(&CDirectorySizeComputer::computingStarted), &loop,
                     [&](CItemDescrPtr item) { reports.started.append(item->m_Path.m_Name); });
    QObject::connect(computer,
                     qOverload<CItemDescrPtr, qint64, qint32, qint32>(&CDirectorySizeComputer::computingCompleted),
                     &loop, [&](CItemDescrPtr item, qint64 size, qint32 folders, qint32 files) {
                         reports.completed.append(item->m_Path.m_Name);
                         reports.measures.append({size, folders, files});
                     });
    QObject::connect(computer, &CDirectorySizeComputer::done, &loop, [&] {
        ++reports.done;
        loop.quit();
    });
    QTimer::singleShot(CeilingMs(20000), &loop, &QEventLoop::quit);
    loop.exec();
    delete computer;
    return reports;
}

void ExpectMeasure(const Measure& m, qint64 size, qint32 folders, qint32 files)
{
    EXPECT_EQ(m.size, size);
    EXPECT_EQ(m.folders, folders);
    EXPECT_EQ(m.files, files);
}

// Builds a tree node by hand, as a listing would hold it. With a parent given, the node is also
// linked below it, which is how the nested archive folders of the tests are made.
CTreeItemPtr Node(const QString& name, quint32 attr, qint64 size, const CTreeItemPtr& parent = CTreeItemPtr())
{
    CTreeItemPtr node(new CTreeItem);
    node->m_Item->m_Path.SetFullPath(name);
    node->m_Item->m_Attr = attr;
    node->m_Item->m_Size = size;
    if (parent)
        CTreeItem::Link(node, parent);
    return node;
}
} // namespace

TEST(DirectorySizeComputer, MeasuresPathsInOrderWithLinksAndSpecialFilesAsFiles)
{
    QTemporaryDir tmp;
    const QString root = tmp.path();
    QDir().mkpath(root + "/empty");
    TestFiles::Write(root + "/tree/a.txt", QByteArray(10, 'a'));
    TestFiles::Write(root + "/tree/.hidden", QByteArray(20, 'b'));
    TestFiles::Write(root + "/tree/sub/c.txt", QByteArray(30, 'c'));
    TestFiles::Write(root + "/single.bin", QByteArray(7, 's'));
    // Links count as files of their own size (the length of the path they
    // hold, as du counts them), never of their target's, and are never
    // entered; a dangling link and a FIFO are counted too.
    TestFiles::Write(root + "/links/target/inner.txt", QByteArray(100, 'i'));
    // 1 MiB, and outside links/, so following to-file instead of counting the link itself would
    // make the sum of links/ far too large.
    TestFiles::Write(root + "/big.bin", QByteArray(1 << 20, 'B'));
    ASSERT_TRUE(QFile::link(root + "/big.bin", root + "/links/to-file"));
    ASSERT_TRUE(QFile::link(root + "/links/target", root + "/links/to-folder"));
    ASSERT_TRUE(QFile::link(root + "/nowhere", root + "/links/dangling"));
    // Opening a FIFO for reading blocks until a writer appears, so a computer that opened the
    // files it counts would hang here. It adds one file and 0 bytes.
    ASSERT_EQ(::mkfifo(QFile::encodeName(root + "/links/fifo").constData(), 0600), 0);

    const QStringList paths = {root + "/empty", root + "/tree", root + "/single.bin", root + "/links",
                               root + "/links/to-file"};
    const Reports r = MeasurePaths(paths);
    EXPECT_EQ(r.started, paths);
    // An assert, because the fixed indexes below need all five measures to be there.
    ASSERT_EQ(r.completed, paths);
    EXPECT_EQ(r.done, 1);
    // The measured folder does not count itself, so an empty one gives 0 folders.
    ExpectMeasure(r.measures[0], 0, 0, 0);
    // 2 files plus a subfolder with 1 file: 3 files, 1 folder.
    ExpectMeasure(r.measures[1], 60, 1, 3);
    ExpectMeasure(r.measures[2], 7, 0, 1);
    // target/ (1 folder) with inner.txt, the three links, the fifo.
    const auto held = [&](const char* target) { return qint64(QFile::encodeName(root + target).size()); };
    // A link's size is the byte length of the absolute path it holds, hence encodeName() and not
    // the QString length. With a root of 10 bytes the links hold 18, 23 and 18 bytes, and the sum
    // is 100 + 59 = 159.
    ExpectMeasure(r.measures[3], 100 + held("/big.bin") + held("/links/target") + held("/nowhere"), 1, 5);
    // A link given by itself: its own size too.
    ExpectMeasure(r.measures[4], held("/big.bin"), 0, 1);
}

TEST(DirectorySizeComputer, NothingToMeasureEmitsNothing)
{
    QEventLoop loop;
    int signalsSeen = 0;
    auto* computer = new CDirectorySizeComputer(QStringList(), nullptr);
    QObject::connect(computer, &CDirectorySizeComputer::done, &loop, [&] { ++signalsSeen; });
    // An empty run emits no done(), so the end of the thread itself has to end the loop. A done()
    // emitted before that would be queued ahead of finished() and still be counted.
    QObject::connect(computer, &QThread::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(CeilingMs(5000), &loop, &QEventLoop::quit);
    loop.exec();
    // Tells a thread that ended from a loop that the time limit ended.
    EXPECT_TRUE(computer->isFinished());
    delete computer;
    EXPECT_EQ(signalsSeen, 0);
}

TEST(DirectorySizeComputer, MeasuresTreeNodesFromListedSizesAndDiskFolders)
{
    QTemporaryDir tmp;
    TestFiles::Write(tmp.path() + "/disk/one", QByteArray(5, '1'));
    TestFiles::Write(tmp.path() + "/disk/deep/two", QByteArray(6, '2'));

    // The archived flag marks folders whose content is taken from the tree. Without it, as for
    // `disk` below, the folder is read from the disk.
    const quint32 arcDir = ITEM_ATTR_DIRECTORY | ITEM_ATTR_ARCHIVED;
    CTreeItemPtr archived = Node("docs", arcDir, 0);
    // The returned pointers are not kept; these nodes are reached through `archived`.
    Node("a.txt", ITEM_ATTR_ARCHIVED, 1000, archived);
    Node("b.txt", ITEM_ATTR_ARCHIVED, 24, archived);
    CTreeItemPtr sub = Node("sub", arcDir, 0, archived);
    Node("c.txt", ITEM_ATTR_ARCHIVED, 1, sub);
    CTreeItemPtr emptyArchived = Node("nothing", arcDir, 0);
    CTreeItemPtr single = Node("file.dat", ITEM_ATTR_ARCHIVED, 77);
    // The parent entry is a folder without the archived flag, yet it must not be walked on disk:
    // it is reported in its turn with zeros.
    CTreeItemPtr dots = Node("..", ITEM_ATTR_DIRECTORY, 0);
    CTreeItemPtr disk = Node(tmp.path() + "/disk", ITEM_ATTR_DIRECTORY, 0);

    const Reports r = MeasureNodes({archived, emptyArchived, single, dots, disk});
    EXPECT_EQ(r.started, QStringList({"docs", "nothing", "file.dat", "..", "disk"}));
    ASSERT_EQ(r.completed, r.started);
    // 1000 + 24 + 1 bytes in three files, with `sub` as the one folder.
    ExpectMeasure(r.measures[0], 1025, 1, 3);
    ExpectMeasure(r.measures[1], 0, 0, 0);
    ExpectMeasure(r.measures[2], 77, 0, 1);
    ExpectMeasure(r.measures[3], 0, 0, 0);
    // 5 + 6 bytes found on disk; the node's listed size of 0 plays no part.
    ExpectMeasure(r.measures[4], 11, 1, 2);
    EXPECT_EQ(r.done, 1);
}

TEST(DirectorySizeComputer, KnowsItsItemsByIdentity)
{
    CTreeItemPtr node = Node("x", ITEM_ATTR_ARCHIVED, 1);
    CDirectorySizeComputer computer(CTreeItemList{node}, nullptr);
    EXPECT_TRUE(computer.IsItemProcessed(node->m_Item));
    // A copy with equal fields is another object, so it does not count as processed.
    EXPECT_FALSE(computer.IsItemProcessed(CItemDescrPtr::create(*node->m_Item)));
}

// The measuring thread finishes the first folder, then holds until the
// destructor has raised the stop flag: nothing more may be reported, and
// done() still comes from the thread while the destructor waits.
TEST(DirectorySizeComputer, DestroyedMidRunReportsNothingMore)
{
    QTemporaryDir tmp;
    QStringList paths;
    for (int i = 0; i < 3; ++i) {
        paths.append(tmp.path() + QString("/d%1").arg(i));
        for (int f = 0; f < 50; ++f)
            TestFiles::Write(paths.last() + QString("/f%1").arg(f), "x");
    }
    // Atomic, because the direct handlers change the counters on the measuring thread while the
    // test reads them on its own.
    std::atomic<int> completed{0};
    std::atomic<int> doneCount{0};
    QSemaphore firstDone;
    auto* computer = new CDirectorySizeComputer(paths, nullptr);
    // The direct connection runs the handler on the emitting thread, so its wait holds up the
    // measuring itself. Queued, it would wait on the main thread, and the delete that ends the
    // wait would not be reached.
    QObject::connect(
        computer, qOverload<QString, qint64, qint32, qint32>(&CDirectorySizeComputer::computingCompleted), computer,
        [&, computer](QString, qint64, qint32, qint32) {
            ++completed;
            firstDone.release();
            while (!computer->IsMustStop())
                QThread::msleep(1);
        },
        Qt::DirectConnection);
    // Direct as well: the main thread handles no events while it is inside the destructor, so a
    // queued call would not arrive.
    QObject::connect(computer, &CDirectorySizeComputer::done, computer, [&] { ++doneCount; }, Qt::DirectConnection);

    QEventLoop loop;
    QTimer poll;
    // The main thread polls without blocking, so the time limit below can still end the loop.
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (firstDone.tryAcquire())
            loop.quit();
    });
    poll.start(1);
    QTimer::singleShot(CeilingMs(20000), &loop, &QEventLoop::quit);
    loop.exec();
    ASSERT_EQ(completed.load(), 1);
    // Raises the stop flag, which frees the held handler, and waits for the thread. The counters
    // are final afterwards, and the locals the handlers refer to are still alive.
    delete computer;
    EXPECT_EQ(completed.load(), 1);
    EXPECT_EQ(doneCount.load(), 1);
}
