// The walker manager with scripted walkers: which walkers a navigation asks
// and with what, which code it ends with, when it reports a pending
// navigation, and what a change of walker does to the shared state.
#include <gtest/gtest.h>

#include <QDir>
#include <QMap>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <vector>

#include "browsing/BaseWalker.h"
#include "browsing/WalkerMan.h"
#include "browsing/WalkerResult.h"
#include "engine/ArchiveCache.h"
#include "foundation/FileSystemTools.h"
#include "support/TestFiles.h"

namespace
{
// A walker with scripted answers; every question is written to a log shared
// by the walkers of one test, as "NAME:path" or "NAME:#row".
class FakeWalker : public CBaseWalker
{
public:
    FakeWalker(const QString& name, QStringList* log, bool arc = false)
        : m_Name(name)
        , m_Log(log)
        , m_Arc(arc)
    {
    }

    // Logs the question first, then answers from the script by exact path; a path without an entry
    // gets byDefault.
    int StartSetCurrentItem(const QString& path, const QString&, bool) override
    {
        m_Log->append(m_Name + ":" + path);
        const int result = pathResults.value(path, byDefault);
        // Signals completion before the pending code has even been returned, the earliest moment a
        // walker can report it.
        if (result == Walk::kPending && finishAtOnce)
            emit SigProjectionFinished(projectionResult);
        return result;
    }
    int StartSetCurrentItem(int row) override
    {
        m_Log->append(m_Name + ":#" + QString::number(row));
        return rowResults.value(row, Walk::kNotMine);
    }
    // Only appends, so it counts on the list being empty when called. The row search test lists
    // anew for each case and would otherwise find the first case's entry at row 1 again.
    void GenerateDescrList() override
    {
        ++listed;
        for (const auto& row : rows) {
            auto item = QSharedPointer<CItemDescr>::create();
            item->m_Path.SetFullPath(row.second);
            item->m_Path.m_Name = row.first;
            m_DescrList.append(item);
        }
    }
    void clear() override { ++cleared; }
    bool IsArc() const override { return m_Arc; }
    QSharedPointer<IUnarc> GetUnarc() const override { return QSharedPointer<IUnarc>(); }
    QString GetProjectionFullPath() const override { return projectionFull; }
    QString GetProjectionRestPath() const override { return projectionRest; }
    QString GetProjectionRelatedPath() const override { return projectionRelated; }
    int StartFSProjection(int row) override
    {
        m_Log->append(m_Name + ":project#" + QString::number(row));
        if (finishAtOnce)
            emit SigProjectionFinished(projectionResult);
        return Walk::kPending;
    }

    QMap<QString, int> pathResults;
    QMap<int, int> rowResults;
    int byDefault = Walk::kNotMine;
    std::vector<std::pair<QString, QString> > rows; // name, full path
    // While this is false a pending answer stays open, since nothing reports its end.
    bool finishAtOnce = false;
    int projectionResult = 0;
    // After a successful projection the manager goes on to the full path, a "/" and the rest, such
    // as an unpacked inner archive followed by "x".
    QString projectionFull, projectionRest, projectionRelated;
    int listed = 0;
    int cleared = 0;

private:
    QString m_Name;
    QStringList* m_Log;
    bool m_Arc;
};

using FakePtr = QSharedPointer<FakeWalker>;

// Keeps the process current directory as it was before each test.
class WalkerManTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A change of walker also moves the process current directory, which the other tests in
        // this process share.
        m_Cwd = QDir::currentPath();
        fs = FakePtr::create("fs", &log);
        arc = FakePtr::create("arc", &log, true);
        third = FakePtr::create("third", &log);
        // The default walker is the current one at the start. The order of the other two is the
        // order in which a search asks them.
        man.push_defptr(fs);
        man.push_back(arc);
        man.push_back(third);
        log.clear();
    }
    // By now a test's temporary folder is deleted, and the process may still stand in it.
    void TearDown() override { QDir::setCurrent(m_Cwd); }

    // Makes `walker` current by a navigation it takes.
    void MakeCurrent(const FakePtr& walker, const QString& path)
    {
        // Walkers asked before this one decline through byDefault. The answer is taken back and
        // the log emptied afterwards, so the test goes on without traces of this step. A failed
        // ASSERT leaves only this helper, not the test body.
        walker->pathResults[path] = Walk::kDone;
        ASSERT_EQ(Walk::kDone, man.StartSetCurrentItem(path, QString(), false));
        ASSERT_EQ(walker, man.GetCurrentWalker());
        walker->pathResults.remove(path);
        log.clear();
    }

    // Declared before the walkers, which hold a pointer to it, so it is destroyed after them.
    QStringList log;
    FakePtr fs, arc, third;
    CWalkerMan man;
    QString m_Cwd;
};

struct PathCase
{
    const char* what;
    const char* current;      // "fs" or "arc": the walker shown when asked
    // 0 takes the path, -1 declines it, 1 means nothing changed and 2 that the end comes later;
    // the other negative values are failures.
    int fs, arc, third;        // each walker's answer for the path
    const char* asked;         // the log, joined by ","
    int expected;
    const char* currentAfter; // the walker shown afterwards
};

TEST_F(WalkerManTest, PathSearchAsksTheCurrentWalkerThenTheOthersUntilOneTakesItOrStops)
{
    const QString path = "/nowhere/x";
    // The current walker is asked first and not again later, then the others in order of
    // registration. -3, -6, -9 and -21 end the search, while -2 is passed over like -1. When
    // nobody takes the path the last walker's code is the result: -1, -1, -4 gives -4.
    const PathCase cases[] = {
        {"current takes it", "fs", 0, 0, 0, "fs:/nowhere/x", 0, "fs"},
        {"next takes it", "fs", -1, 0, 0, "fs:/nowhere/x,arc:/nowhere/x", 0, "arc"},
        {"pending stops", "fs", -1, 2, 0, "fs:/nowhere/x,arc:/nowhere/x", 2, "fs"},
        {"damaged stops", "fs", -1, -3, 0, "fs:/nowhere/x,arc:/nowhere/x", -3, "fs"},
        {"wrong password stops", "fs", -1, -6, 0, "fs:/nowhere/x,arc:/nowhere/x", -6, "fs"},
        {"cancel stops", "fs", -1, -9, 0, "fs:/nowhere/x,arc:/nowhere/x", -9, "fs"},
        {"html page stops", "fs", -1, -21, 0, "fs:/nowhere/x,arc:/nowhere/x", -21, "fs"},
        {"other negative goes on", "fs", -1, -2, 0, "fs:/nowhere/x,arc:/nowhere/x,third:/nowhere/x", 0, "third"},
        {"nobody takes it", "fs", -1, -1, -1, "fs:/nowhere/x,arc:/nowhere/x,third:/nowhere/x", -1, "fs"},
        {"last walker's code", "fs", -1, -1, -4, "fs:/nowhere/x,arc:/nowhere/x,third:/nowhere/x", -4, "fs"},
        {"unchanged from current ends it", "arc", 0, 1, 0, "arc:/nowhere/x", 1, "arc"},
        {"stop code from current ends it", "arc", 0, -6, 0, "arc:/nowhere/x", -6, "arc"},
        {"current is skipped later", "arc", 0, -1, 0, "arc:/nowhere/x,fs:/nowhere/x", 0, "fs"},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The manager carries over from row to row, and a row may end on another walker, so the
        // starting one is set up again.
        if (QLatin1String(c.current) == QLatin1String("arc"))
            MakeCurrent(arc, "/a.zip");
        else if (man.GetCurrentWalker() != fs)
            MakeCurrent(fs, "/");
        log.clear();
        fs->pathResults[path] = c.fs;
        arc->pathResults[path] = c.arc;
        third->pathResults[path] = c.third;

        EXPECT_EQ(c.expected, man.StartSetCurrentItem(path, QString(), false));
        EXPECT_EQ(QString(c.asked), log.join(','));
        const QMap<QString, FakePtr> byName{{"fs", fs}, {"arc", arc}, {"third", third}};
        EXPECT_EQ(byName.value(c.currentAfter), man.GetCurrentWalker());
        if (c.expected == 0) {
            EXPECT_EQ(path, man.GetCurrentPath().FullPath());
        }
        fs->pathResults.remove(path);
        arc->pathResults.remove(path);
        third->pathResults.remove(path);
    }
}

struct RowCase
{
    const char* what;
    const char* name;
    const char* full;
    // 0 and 1 end the navigation here; -1 has the row's full path offered to the walkers instead.
    int rowAnswer;        // the current walker's answer for the row
    int fs, arc, third;   // answers for the row's path
    const char* asked;
    int expected;
};

TEST_F(WalkerManTest, RowSearchOffersTheRowsPathToEveryWalkerWhenTheCurrentOneDeclines)
{
    // For an unknown file the name decides the code: nobody takes b.zip or b.txt, but the archive
    // name gives -3 where the plain one gives -1. When fs declines the row it is asked twice, once
    // for the row and once for its path.
    const RowCase cases[] = {
        {"folder entered", "d", "/w/d", 0, -1, -1, -1, "fs:#1", 0},
        {"vanished entry", "d", "/w/d", 1, -1, -1, -1, "fs:#1", 1},
        {"archive opened", "a.zip", "/w/a.zip", -1, -1, 0, -1, "fs:#1,fs:/w/a.zip,arc:/w/a.zip", 0},
        {"archive password", "a.zip", "/w/a.zip", -1, -1, -6, 0, "fs:#1,fs:/w/a.zip,arc:/w/a.zip", -6},
        {"unknown archive-named file", "b.zip", "/w/b.zip", -1, -1, -1, -1,
         "fs:#1,fs:/w/b.zip,arc:/w/b.zip,third:/w/b.zip", -3},
        {"unknown plain file", "b.txt", "/w/b.txt", -1, -1, -1, -1, "fs:#1,fs:/w/b.txt,arc:/w/b.txt,third:/w/b.txt",
         -1},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The case that opens the archive ends with arc as the current walker, so fs is put back
        // first.
        if (man.GetCurrentWalker() != fs)
            MakeCurrent(fs, "/w");
        fs->rows = {{"..", "/.."}, {c.name, c.full}};
        // Rows are looked up in the manager's listing, so it has to be made again after `rows`
        // changes.
        man.GenerateDescrList();
        log.clear();
        fs->rowResults[1] = c.rowAnswer;
        fs->pathResults[c.full] = c.fs;
        arc->pathResults[c.full] = c.arc;
        third->pathResults[c.full] = c.third;

        EXPECT_EQ(c.expected, man.StartSetCurrentItem(1));
        EXPECT_EQ(QString(c.asked), log.join(','));
        fs->pathResults.clear();
        arc->pathResults.clear();
        third->pathResults.clear();
    }
}

TEST_F(WalkerManTest, RowOutOfRangeChangesNothingAndAsksNobody)
{
    fs->rows = {{"..", "/.."}};
    man.GenerateDescrList();
    log.clear();
    EXPECT_EQ(Walk::kUnchanged, man.StartSetCurrentItem(1));
    EXPECT_EQ(Walk::kUnchanged, man.StartSetCurrentItem(-1));
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(WalkerManTest, DotRowAtAnArchiveRootLeavesForTheFolderThatHoldsTheArchive)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString archive = dir.filePath("x.zip");
    TestFiles::Write(archive, "PK");
    // Set before MakeCurrent, since the change of walker makes the listing from it.
    arc->rows = {{".", archive + "/."}, {"inner", archive + "/inner"}};
    MakeCurrent(arc, archive);
    {
        // The cache is shared by the whole process and is used under its mutex. The entry is
        // pushed after MakeCurrent because a change of walker empties the cache.
        QMutexLocker lock(&CArchiveCache::GetInstance().m_Mutex);
        CArchiveCache::GetInstance().Push(archive + "/inner.zip", archive);
    }
    // Compared as a difference below, so calls made during the setup do not matter.
    const int clearedBefore = arc->cleared;
    fs->pathResults[dir.path()] = Walk::kDone;

    EXPECT_EQ(Walk::kDone, man.StartSetCurrentItem(0));
    // Once arc declines the row, the row's own path "x.zip/." is not offered to anyone: fs is
    // asked straight away for the folder holding the archive.
    EXPECT_EQ("arc:#0,fs:" + dir.path(), log.join(','));
    EXPECT_EQ(fs, man.GetCurrentWalker());
    EXPECT_EQ(dir.path(), man.GetCurrentPath().FullPath());
    EXPECT_EQ(clearedBefore + 1, arc->cleared);
    EXPECT_TRUE(CArchiveCache::GetInstance().m_Entries.isEmpty());
}

TEST_F(WalkerManTest, WalkerSwitchEmptiesTheCacheClearsTheOldWalkerAndFollowsWithTheCurrentDirectory)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString archive = dir.filePath("sub/a.zip");
    TestFiles::Write(archive, "PK");
    {
        QMutexLocker lock(&CArchiveCache::GetInstance().m_Mutex);
        CArchiveCache::GetInstance().Push("/old/key", archive);
    }
    const QString location = archive + "/docs/deeper";
    arc->pathResults[location] = Walk::kDone;
    arc->rows = {{"..", location + "/.."}, {"f", location + "/f"}};
    const int fsListed = fs->listed;

    ASSERT_EQ(Walk::kDone, man.StartSetCurrentItem(location, QString(), false));
    EXPECT_EQ(arc, man.GetCurrentWalker());
    // Only the walker being left is cleared; clearing the new one would count in arc->cleared.
    EXPECT_EQ(1, fs->cleared);
    EXPECT_EQ(0, arc->cleared);
    EXPECT_TRUE(CArchiveCache::GetInstance().m_Entries.isEmpty());
    EXPECT_EQ(location, man.GetCurrentPath().FullPath());
    // The location lies inside the archive, so its full path and its file system part differ, and
    // the manager keeps both.
    EXPECT_EQ(GetFSPart(location, true), man.GetFSPath().FullPath());
    // Canonical paths are compared because the temporary folder may be reached through a link. The
    // process stands in "sub", the folder holding the archive, as the location itself is no
    // directory on disk.
    EXPECT_EQ(QDir(dir.filePath("sub")).canonicalPath(), QDir::current().canonicalPath());
    // The new walker's listing was made afresh; the old one was not listed.
    EXPECT_EQ(1, arc->listed);
    EXPECT_EQ(2, arc->GetDescrList().size());
    EXPECT_EQ(fsListed, fs->listed);
}

TEST_F(WalkerManTest, LaterVolumeOfAZqSetOpensFromItsFirstVolume)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TestFiles::Write(dir.filePath("x.part0001.zq"), "1");
    TestFiles::Write(dir.filePath("x.part0002.zq"), "2");
    // Only the first volume has an answer. The path with part0002 never reaches a walker, as the
    // log shows, and the recorded location is the first volume too.
    arc->pathResults[dir.filePath("x.part0001.zq")] = Walk::kDone;

    EXPECT_EQ(Walk::kDone, man.StartSetCurrentItem(dir.filePath("x.part0002.zq"), QString(), false));
    EXPECT_EQ("fs:" + dir.filePath("x.part0001.zq") + ",arc:" + dir.filePath("x.part0001.zq"), log.join(','));
    EXPECT_EQ(dir.filePath("x.part0001.zq"), man.GetCurrentPath().FullPath());
}

TEST_F(WalkerManTest, DotIsTheProcessCurrentDirectory)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    // Read back from the process rather than taken from dir.path(), which can differ when the
    // temporary folder lies behind a link.
    const QString absolute = QDir::current().absolutePath();
    fs->pathResults[absolute] = Walk::kDone;
    EXPECT_EQ(Walk::kDone, man.StartSetCurrentItem(".", QString(), false));
    EXPECT_EQ("fs:" + absolute, log.join(','));
    EXPECT_EQ(absolute, man.GetCurrentPath().FullPath());
}

TEST_F(WalkerManTest, CompletionReportedFromInsideTheCallArrivesOnceAfterItReturns)
{
    const QString typed = "/fx/a.zip/dir/b.zip/x";
    const QString projected = "/tmp/Zq-{p}/b.zip";
    // The typed path is answered as pending and the unpacked copy is reported at once. The search
    // then starts again with the projected path and the rest joined, which fs declines and arc
    // takes.
    arc->pathResults[typed] = Walk::kPending;
    arc->finishAtOnce = true;
    arc->projectionFull = projected;
    arc->projectionRest = "x";
    arc->projectionRelated = "dir";
    arc->pathResults[projected + "/x"] = Walk::kDone;
    QSignalSpy pathSet(&man, &CWalkerMan::SigPathSet);
    QSignalSpy projection(&man, &CWalkerMan::SigProjectionFinished);

    EXPECT_EQ(Walk::kPending, man.StartSetCurrentItem(typed, QString(), false));
    EXPECT_EQ(0, pathSet.count()); // queued: nothing before the call has returned
    EXPECT_EQ(fs, man.GetCurrentWalker());

    QCoreApplication::processEvents();
    ASSERT_EQ(1, pathSet.count());
    EXPECT_EQ(0, pathSet.at(0).at(0).toInt());
    // The projection was a step of a navigation, so only SigPathSet reports its end.
    EXPECT_EQ(0, projection.count());
    EXPECT_EQ("fs:" + typed + ",arc:" + typed + ",fs:" + projected + "/x,arc:" + projected + "/x", log.join(','));
    // Recorded as typed, through the archive's name, not the temporary copy.
    EXPECT_EQ(typed, man.GetCurrentPath().FullPath());
    EXPECT_EQ(arc, man.GetCurrentWalker());
    EXPECT_EQ(projected, man.GetProjectionFullPath());
    EXPECT_EQ("dir", man.GetProjectionRelatedPath());
    // A second pass of the event loop would deliver a repeated report, if there were one.
    QCoreApplication::processEvents();
    EXPECT_EQ(1, pathSet.count());
}

TEST_F(WalkerManTest, FailedProjectionReportsItsOwnCodeAndChangesNothing)
{
    // Each code must come out unchanged. fs stays the current walker throughout, so the rounds
    // start from the same state.
    for (int code : {-3, -6, -8, -9, -23}) {
        SCOPED_TRACE(code);
        const QString before = man.GetCurrentPath().FullPath();
        arc->pathResults["/fx/a.zip/b.zip"] = Walk::kPending;
        arc->finishAtOnce = true;
        arc->projectionResult = code;
        QSignalSpy pathSet(&man, &CWalkerMan::SigPathSet);
        ASSERT_EQ(Walk::kPending, man.StartSetCurrentItem("/fx/a.zip/b.zip", QString(), false));
        QCoreApplication::processEvents();
        ASSERT_EQ(1, pathSet.count());
        EXPECT_EQ(code, pathSet.at(0).at(0).toInt());
        EXPECT_EQ(before, man.GetCurrentPath().FullPath());
        EXPECT_EQ(fs, man.GetCurrentWalker());
    }
}

TEST_F(WalkerManTest, ExplicitProjectionEndsWithItsOwnSignalOnly)
{
    MakeCurrent(arc, "/fx/a.zip");
    arc->finishAtOnce = true;
    arc->projectionResult = -9;
    arc->projectionFull = "/tmp/Zq-{p}/doc.txt";
    QSignalSpy pathSet(&man, &CWalkerMan::SigPathSet);
    QSignalSpy projection(&man, &CWalkerMan::SigProjectionFinished);

    // arc lists no rows, yet row 3 reaches it: the manager passes the number on. The completion is
    // queued here as well.
    EXPECT_EQ(Walk::kPending, man.StartFSProjection(3, QString()));
    EXPECT_EQ(0, projection.count());
    QCoreApplication::processEvents();
    ASSERT_EQ(1, projection.count());
    EXPECT_EQ(-9, projection.at(0).at(0).toInt());
    // A projection asked for by itself is no navigation, so SigPathSet stays silent.
    EXPECT_EQ(0, pathSet.count());
    EXPECT_EQ("/tmp/Zq-{p}/doc.txt", man.GetProjectionFullPath());
    EXPECT_EQ("arc:project#3", log.join(','));
}

TEST_F(WalkerManTest, SecondDefaultWalkerIsAProgrammingError)
{
    // The exception is a plain long long, so a handler for std::exception would not catch it.
    EXPECT_THROW(man.push_defptr(FakePtr::create("again", &log)), long long);
}
} // namespace
