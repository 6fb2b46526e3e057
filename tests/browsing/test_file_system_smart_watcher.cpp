// The directory watcher's pacing, on a scripted clock: bursts of changes are
// reported at their start, at most once per quiet time while they last and
// once more soon after they end.
#include <gtest/gtest.h>

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <vector>

#include "browsing/FileSystemSmartWatcher.h"
#include "support/TestFiles.h"
#include "support/TestTimeouts.h"

namespace
{
// A clock that moves only when told; due timers fire in order as it moves.
struct ClockState
{
    qint64 now = 0;
    struct Timer
    {
        qint64 due;
        std::function<void()> fire;
    };
    std::vector<Timer> timers;

    // Fires the timers due up to and including the given time, the earliest first. Timers due at
    // the same moment fire in the order they were added, because min_element returns the first of
    // equals.
    void AdvanceTo(qint64 to)
    {
        for (;;) {
            // Searched again on each pass, since a callback may have set a new timer that is also
            // due before the target time.
            auto next = std::min_element(timers.begin(), timers.end(),
                                         [](const Timer& a, const Timer& b) { return a.due < b.due; });
            if (next == timers.end() || next->due > to)
                break;
            // The clock stands at the timer's due time while it fires, so a report made there is
            // stamped with that time and not with the target.
            now = next->due;
            // The callback is moved out and its entry erased before the call. It may add a timer,
            // which can move the vector's storage and make the iterator invalid.
            std::function<void()> fire = std::move(next->fire);
            timers.erase(next);
            fire();
        }
        now = to;
    }
};

// The watcher owns its clock, while the test keeps a share of the state behind it and can so move
// the time from outside.
class ScriptedClock : public IWatcherClock
{
public:
    explicit ScriptedClock(std::shared_ptr<ClockState> state)
        : m_State(std::move(state))
    {
    }
    qint64 NowMs() override { return m_State->now; }
    // The delay counts from the scripted present. The object argument is ignored, so a timer here
    // is not dropped when that object goes away.
    void SingleShot(int ms, QObject*, std::function<void()> fire) override
    {
        m_State->timers.push_back({m_State->now + ms, std::move(fire)});
    }

private:
    std::shared_ptr<ClockState> m_State;
};

struct Report
{
    qint64 at;
    QString folder;
};

class WatcherPacing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QObject::connect(&watcher, &CFileSystemSmartWatcher::directoryChanged,
                         [this](const QString& folder) { reports.push_back({clock->now, folder}); });
    }
    // Changes of `folder` every `step` ms from `from` to `to` (inclusive).
    void Burst(const QString& folder, qint64 from, qint64 to, qint64 step)
    {
        for (qint64 t = from; t <= to; t += step) {
            // Time moves first, so timers due by then fire before the new change is reported to
            // the watcher.
            clock->AdvanceTo(t);
            watcher.OnDirChange(folder);
        }
    }

    // Must be declared before the watcher, whose initialiser copies this pointer.
    std::shared_ptr<ClockState> clock = std::make_shared<ClockState>();
    CFileSystemSmartWatcher watcher{nullptr, std::make_unique<ScriptedClock>(clock)};
    std::vector<Report> reports;
};

TEST_F(WatcherPacing, BurstsAreReportedAtOnceThenOncePerQuietTimeAndSoonAfterTheyEnd)
{
    struct Case
    {
        const char* what;
        qint64 length, step;
    };
    const Case cases[] = {
        {"ten changes in 100 ms", 90, 10},
        {"a change every 50 ms for 1.2 s", 1200, 50},
        {"a change every 200 ms for 2 s", 2000, 200},
    };
    // Cases start 20 seconds apart and run on for 5 seconds after their last change, so one case's
    // pacing does not reach into the next.
    qint64 start = 10000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reports.clear();
        Burst("/d", start, start + c.length, c.step);
        clock->AdvanceTo(start + c.length + 5000);

        ASSERT_GE(reports.size(), 2u);
        EXPECT_EQ(start, reports.front().at); // the first at once
        for (size_t i = 1; i < reports.size(); ++i) {
            const qint64 gap = reports[i].at - reports[i - 1].at;
            EXPECT_GE(gap, CFileSystemSmartWatcher::kQuietMs) << i;
            EXPECT_LE(gap, 700) << i;
        }
        // The last change falls on a whole step. The remainder is 0 in all three cases; a length
        // of 95 with a step of 10 would give 90.
        const qint64 lastChange = start + c.length - (c.length % c.step);
        EXPECT_GE(reports.back().at, lastChange); // the final state is seen
        EXPECT_LE(reports.back().at, lastChange + 600);
        for (const Report& r : reports)
            EXPECT_EQ("/d", r.folder);
        start += 20000;
    }
    // With the changes over, no timer may be left, so the watcher does not keep waking itself.
    EXPECT_TRUE(clock->timers.empty());
}

// The change at 0 is reported at once, and the nine from 10 to 90 are merged into one report at
// 510. Starting at 0 also shows that a clock reading of zero does not hold back the first report.
TEST_F(WatcherPacing, TenChangesInOneHundredMillisecondsGiveTwoReports)
{
    Burst("/d", 0, 90, 10);
    clock->AdvanceTo(3000);
    ASSERT_EQ(2u, reports.size());
    EXPECT_EQ(0, reports[0].at);
    EXPECT_EQ(510, reports[1].at);
}

// The second change comes 50 ms after the first, soon enough to be held back in the same folder. A
// different folder must not wait.
TEST_F(WatcherPacing, AnotherFolderIsReportedAtOnce)
{
    clock->AdvanceTo(1000);
    watcher.OnDirChange("/d");
    clock->AdvanceTo(1050);
    watcher.OnDirChange("/e");
    ASSERT_EQ(2u, reports.size());
    EXPECT_EQ(1050, reports[1].at);
    EXPECT_EQ("/e", reports[1].folder);
}

TEST(WatcherList, ClearWatchListRemovesEveryFolderAndAcceptsAnEmptyList)
{
    CFileSystemSmartWatcher watcher;
    // Clearing before anything is watched must leave the list empty and do no harm.
    watcher.ClearWatchList();
    EXPECT_TRUE(watcher.Watcher().directories().isEmpty());
    QTemporaryDir a, b;
    ASSERT_TRUE(watcher.Watcher().addPath(a.path()));
    ASSERT_TRUE(watcher.Watcher().addPath(b.path()));
    watcher.ClearWatchList();
    EXPECT_TRUE(watcher.Watcher().directories().isEmpty());
}

TEST(WatcherList, RealChangeOfAWatchedFolderIsReported)
{
    CFileSystemSmartWatcher watcher;
    QTemporaryDir dir;
    ASSERT_TRUE(watcher.Watcher().addPath(dir.path()));
    // The spy is attached before the file is written, so the signal cannot be missed. The wait
    // then runs the event loop and returns as soon as the signal comes.
    QSignalSpy changed(&watcher, &CFileSystemSmartWatcher::directoryChanged);
    TestFiles::Write(dir.filePath("new.txt"), "x");
    ASSERT_TRUE(changed.wait(CeilingMs(10000)));
    EXPECT_EQ(dir.path(), changed.at(0).at(0).toString());
}
} // namespace
