/*
 * Checks how folder rows are measured in background threads and how their sizes come back.
 * Request() returns how many rows it took and hands them to one CDirectorySizeComputer; the
 * computer's reports are queued to the requests object, which stores the size in the row's record
 * and emits completed. Nothing arrives until the event loop runs, so the tests look at the
 * immediate state first and then call Drain(). Reset() is the other way out: it gives up the
 * running computers and whatever they still report.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMap>
#include <QTemporaryDir>
#include <QTimer>

#include "app/FolderSizeRequests.h"
#include "operations/DirectorySizeComputer.h"
#include "support/TestFiles.h"
#include "support/TestTimeouts.h"

namespace {

CTreeItemPtr DiskNode(const QString& path)
{
    auto node = CTreeItemPtr::create();
    node->m_Item->InitByPath(path);
    return node;
}

// The ".." row, which a request must skip without counting it.
CTreeItemPtr DotsNode()
{
    auto node = CTreeItemPtr::create();
    node->m_Item->Set2Dots(QStringLiteral("/"));
    return node;
}

struct Seen
{
    QList<CItemDescrPtr> started;
    QMap<CItemDescrPtr, qint64> completed;
    // Counts signals, because the map is keyed by record and would hide a second completion of the
    // same one.
    int completedCount = 0;
};

void Watch(CFolderSizeRequests& requests, Seen& seen)
{
    QObject::connect(&requests, &CFolderSizeRequests::started, [&seen](CItemDescrPtr item) { seen.started << item; });
    QObject::connect(&requests, &CFolderSizeRequests::completed, [&seen](CItemDescrPtr item, qint64 size) {
        seen.completed.insert(item, size);
        ++seen.completedCount;
    });
}

bool AnyThreadRunning(const CFolderSizeRequests& requests)
{
    // Looks at the threads themselves, as RunningCount() already drops to 0 at Reset() while a
    // thread may still be winding down.
    for (auto* computer : requests.findChildren<CDirectorySizeComputer*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (computer->isRunning())
            return true;
    }
    return false;
}

// Runs the event loop until no computer runs and every report that was
// queued has been delivered (or 20 s passed).
void Drain(CFolderSizeRequests& requests)
{
    QElapsedTimer timer;
    timer.start();
    while ((requests.RunningCount() > 0 || AnyThreadRunning(requests)) && timer.elapsed() < CeilingMs(20000)) {
        // A short nested loop delivers queued reports between two looks at the threads; sleeping
        // here would keep them waiting.
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // A thread may end just after the last round with its reports still queued, so they are
    // delivered here. Objects given to deleteLater() need the explicit call that follows, since
    // processEvents() leaves them.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct Tree
{
    // Folder a adds up to 1000 + 2048 = 3048 bytes, the second part in a subfolder, so a sum
    // without recursion would show.
    Tree()
    {
        EXPECT_TRUE(dir.isValid());
        TestFiles::Write(dir.filePath("a/one"), QByteArray(1000, 'x'));
        TestFiles::Write(dir.filePath("a/sub/two"), QByteArray(2048, 'y'));
        TestFiles::Write(dir.filePath("b/three"), QByteArray(5, 'z'));
        QDir().mkpath(dir.filePath("empty"));
    }
    QTemporaryDir dir;
};

TEST(FolderSizeRequests, SizesLandInTheRecordsAndAnEmptyFolderGivesAnEmptyCell)
{
    Tree tree;
    CFolderSizeRequests requests;
    Seen seen;
    Watch(requests, seen);
    const CTreeItemPtr a = DiskNode(tree.dir.filePath("a"));
    const CTreeItemPtr b = DiskNode(tree.dir.filePath("b"));
    const CTreeItemPtr empty = DiskNode(tree.dir.filePath("empty"));
    EXPECT_EQ(requests.Request({a, b, empty, DotsNode()}), 3);
    // One computer serves the whole request, however many rows it holds.
    EXPECT_EQ(requests.RunningCount(), 1);
    Drain(requests);

    EXPECT_EQ(seen.started.size(), 3);
    // The default of -1 tells a missing result from the true size 0 of the empty folder.
    EXPECT_EQ(seen.completed.value(a->m_Item, -1), 3048);
    EXPECT_EQ(seen.completed.value(b->m_Item, -1), 5);
    EXPECT_EQ(seen.completed.value(empty->m_Item, -1), 0);
    EXPECT_EQ(a->m_Item->m_Size, 3048);
    EXPECT_TRUE(a->m_Item->m_Attr & ITEM_ATTR_SIZE_COMPUTED);
    EXPECT_EQ(CFolderSizeRequests::SizeCellText(0), QString());
    // 3048 / 1024 = 2.976..., shown with two decimals.
    EXPECT_EQ(CFolderSizeRequests::SizeCellText(3048), QStringLiteral("2.98 KB"));
    EXPECT_EQ(requests.RunningCount(), 0);
}

TEST(FolderSizeRequests, NothingLeftStartsNoComputerAndARowIsNeverMeasuredTwiceAtOnce)
{
    Tree tree;
    CFolderSizeRequests requests;
    Seen seen;
    Watch(requests, seen);
    EXPECT_EQ(requests.Request({}), 0);
    EXPECT_EQ(requests.Request({DotsNode()}), 0);
    EXPECT_EQ(requests.RunningCount(), 0);

    const CTreeItemPtr a = DiskNode(tree.dir.filePath("a"));
    const CTreeItemPtr b = DiskNode(tree.dir.filePath("b"));
    // The same record through two rows of one request: one measuring.
    EXPECT_EQ(requests.Request({a, CTreeItemPtr::create(a->m_Item)}), 1);
    // While it runs, a second request for it starts only the new row.
    EXPECT_EQ(requests.Request({a, b}), 1);
    // Both records are still being measured, so nothing is taken and no third computer starts: the
    // count below stays at the two from the requests before.
    EXPECT_EQ(requests.Request({a, b}), 0);
    EXPECT_EQ(requests.RunningCount(), 2);
    Drain(requests);
    EXPECT_EQ(seen.completedCount, 2);
    // Once done, a new request measures it again.
    EXPECT_EQ(requests.Request({a}), 1);
    Drain(requests);
    EXPECT_EQ(seen.completedCount, 3);
}

// Results of a computer whose location was left change nothing, even when
// they are already waiting in the event queue at the change.
TEST(FolderSizeRequests, ResultsAfterALocationChangeAreDropped)
{
    Tree tree;
    CFolderSizeRequests requests;
    Seen seen;
    Watch(requests, seen);
    const CTreeItemPtr a = DiskNode(tree.dir.filePath("a"));
    // Kept to show later that the record still has the size it was listed with.
    const qint64 listedSize = a->m_Item->m_Size;
    ASSERT_EQ(requests.Request({a}), 1);
    auto* computer = requests.findChild<CDirectorySizeComputer*>();
    ASSERT_NE(computer, nullptr);
    // The handler runs when Drain() first delivers the started report. By then wait() has let the
    // thread finish, so Reset() meets a completed report that is already posted, which stopping
    // the thread could no longer prevent.
    QObject::connect(&requests, &CFolderSizeRequests::started, computer, [&] {
        computer->wait(); // every report is now queued to the requests object
        requests.Reset();
    });
    Drain(requests);
    EXPECT_EQ(seen.started.size(), 1);
    EXPECT_EQ(seen.completedCount, 0);
    EXPECT_EQ(a->m_Item->m_Size, listedSize);
    EXPECT_FALSE(a->m_Item->m_Attr & ITEM_ATTR_SIZE_COMPUTED);
    EXPECT_EQ(requests.RunningCount(), 0);
}

// A location change while the computer walks a large tree stops it.
TEST(FolderSizeRequests, ResetStopsARunningComputer)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // 40 folders of 50 files each, to keep the computer busy when Reset() comes.
    for (int i = 0; i < 2000; ++i)
        TestFiles::Write(dir.filePath(QStringLiteral("big/d%1/f%2").arg(i % 40).arg(i)), "x");
    CFolderSizeRequests requests;
    Seen seen;
    Watch(requests, seen);
    ASSERT_EQ(requests.Request({DiskNode(dir.filePath("big"))}), 1);
    // No event loop has run since the request, so no result can have been delivered before the
    // reset.
    requests.Reset();
    EXPECT_EQ(requests.RunningCount(), 0);
    Drain(requests);
    EXPECT_EQ(seen.completedCount, 0);
}

} // namespace
