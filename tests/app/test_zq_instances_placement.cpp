// The window placement across instances: the cascade of a new window away
// from the windows of other processes, the list's life, and two processes
// saving at once. Every test has a runtime folder (so a mutex) and a
// settings file of its own; helper processes (PlacementHelper) stand for
// other running instances.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

#include "app/ZqInstancesPlacement.h"
#include "foundation/SettingsKeys.h"
#include "foundation/ZqArcSettings.h"
#include "support/TestTimeouts.h"

namespace
{
using Placements = CZqInstancesPlacement::Placements;

long long Me()
{
    return static_cast<long long>(QCoreApplication::applicationPid());
}

// Another instance: a helper process that joined the placement over `file`.
class Instance
{
public:
    // Starts the helper without waiting for it, so two instances built one after the other run
    // side by side; a test waits by reading their lines. The helper's error output goes straight
    // to the test's own, which keeps standard output free for the line protocol that Line() reads.
    Instance(const QString& file, int saves, QPoint at)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(ZQ_PLACEMENT_HELPER),
                        {file, QString::number(saves), QString::number(at.x()), QString::number(at.y())});
    }
    // A test that stops early on a failed ASSERT leaves its helper running. It is killed here,
    // before the fixture's folders are deleted.
    ~Instance()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(CeilingMs(10000));
        }
    }
    // Returns the helper's next line, or an empty string when none came in time or the helper
    // ended, so a comparison fails instead of hanging. `ms` bounds the whole call: the remaining
    // time is worked out again on each pass, because waitForReadyRead may return with just part of
    // a line.
    QString Line(int ms = 60000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!m_process.canReadLine()) {
            const int left = ms - int(timer.elapsed());
            if (left <= 0 || !m_process.waitForReadyRead(left))
                break;
        }
        return m_process.canReadLine() ? QString::fromUtf8(m_process.readLine()).trimmed() : QString();
    }
    // "pid PID" comes first.
    long long Pid()
    {
        // Has to be the first read from the helper, since lines come strictly in order. Any other
        // line, or a timeout, gives -1.
        const QString line = Line();
        return line.startsWith("pid ") ? line.mid(4).toLongLong() : -1;
    }
    // One question and one answer over the pipes. Earlier lines such as "saved 1" must have been
    // read before, or they would be taken for the answer and give false.
    bool Only()
    {
        m_process.write("only\n");
        m_process.waitForBytesWritten(CeilingMs(10000));
        return Line() == "only 1";
    }
    bool Finish()
    {
        // The end of its input is the helper's signal to leave. The tests read the list after this
        // returns, so the helper's own clean-up is done by then.
        m_process.closeWriteChannel();
        return m_process.waitForFinished(CeilingMs(20000)) && m_process.exitCode() == 0;
    }

private:
    QProcess m_process;
};

class Placement : public ::testing::Test
{
protected:
    // The variable is changed before a test body builds its CZqInstancesPlacement, and helpers
    // started later inherit it, so the test and its helpers meet at the same mutex.
    void SetUp() override
    {
        ASSERT_TRUE(m_runtime.isValid());
        ASSERT_TRUE(m_config.isValid());
        // qgetenv gives an empty array both for an unset and for an empty variable; the flag tells
        // them apart for TearDown.
        m_hadXdg = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
        m_oldXdg = qgetenv("XDG_RUNTIME_DIR");
        // The mutex's key file, so the mutex itself, is this test's alone.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
        m_store = std::make_unique<CZqArcSettings>(File(), File() + ".system");
    }
    void TearDown() override
    {
        // The settings object goes first, while the folder that holds its file still exists; the
        // folders are members and are deleted with the fixture.
        m_store.reset();
        if (m_hadXdg)
            qputenv("XDG_RUNTIME_DIR", m_oldXdg);
        else
            qunsetenv("XDG_RUNTIME_DIR");
    }
    QString File() const { return m_config.filePath("ZqManager.conf"); }
    CZqArcSettings& Store() { return *m_store; }
    Placements Stored(const CZqInstancesPlacement& placement)
    {
        Placements placements;
        placement.Read(placements);
        return placements;
    }

    QTemporaryDir m_runtime;
    QTemporaryDir m_config;
    std::unique_ptr<CZqArcSettings> m_store;
    bool m_hadXdg = false;
    QByteArray m_oldXdg;
};
} // namespace

// The rows fix the rule: a window is too close when the x and y distances add up to less than 40,
// and the new place is the other window's plus (20, 20), not the start plus (20, 20). From (80,
// 81) to (100, 100) it is 20 + 19 = 39, so the point becomes (120, 120); from (120, 80) it is 20 +
// 20 = 40 and it stays.
TEST_F(Placement, ANewWindowCascadesAwayFromTheWindowsOfOtherInstances)
{
    CZqInstancesPlacement placement(Store());
    const struct
    {
        const char* what;
        Placements others;
        QPoint start;
        QPoint expected;
    } cases[] = {
        {"alone", {}, {100, 100}, {100, 100}},
        {"on another's window", {{1, {100, 100}}}, {100, 100}, {120, 120}},
        {"a chain of two", {{1, {100, 100}}, {2, {120, 120}}}, {100, 100}, {140, 140}},
        {"a chain in the other id order", {{2, {100, 100}}, {1, {120, 120}}}, {100, 100}, {140, 140}},
        {"39 apart moves", {{1, {100, 100}}}, {139, 100}, {120, 120}},
        {"39 apart the other way", {{1, {100, 100}}}, {80, 81}, {120, 120}},
        {"40 apart stays", {{1, {100, 100}}}, {140, 100}, {140, 100}},
        {"40 apart on both axes stays", {{1, {100, 100}}}, {120, 80}, {120, 80}},
        {"its own entry is no other window", {{Me(), {100, 100}}}, {100, 100}, {100, 100}},
        {"its own entry among others", {{Me(), {120, 120}}, {1, {100, 100}}}, {100, 100}, {120, 120}},
    };
    for (const auto& c : cases) {
        // Replaces the whole list, so no row sees the entries of the row before.
        placement.Store(c.others);
        QPoint point = c.start;
        placement.ValidatePosition(point);
        EXPECT_EQ(c.expected, point) << c.what;
        EXPECT_EQ(c.others, Stored(placement)) << c.what << ": nothing is stored";
    }
}

TEST_F(Placement, TheFirstInstanceStartsFromAnEmptyListAndEachRemovesOnlyItsOwnEntry)
{
    // Reads the saved bytes past the placement class, so it also works when no instance exists.
    // Sync comes first to pick up what other processes wrote.
    const auto raw = [&] {
        Store().Sync();
        QByteArray bytes = Store().GetUserValue(QLatin1String(Const::WindowsPlacements)).toByteArray();
        QDataStream stream(&bytes, QIODevice::ReadOnly);
        Placements placements;
        stream >> placements;
        return placements;
    };
    {
        // The inner block ends this instance's life before the raw list is checked. `other` is
        // declared later and so is destroyed earlier, while `first` still holds the mutex name.
        CZqInstancesPlacement first(Store());
        first.SavePosition({10, 10});
        Placements left = Stored(first);
        left.insert(1, {5, 5}); // a process that died without removing its entry
        first.Store(left);

        // A second instance joins the list as it is and leaves only its entry.
        Instance other(File(), 1, {300, 300});
        const long long pid = other.Pid();
        // The wait for "saved 1" makes sure the helper's entry is in the list before it is
        // compared.
        ASSERT_EQ("saved 1", other.Line());
        EXPECT_EQ((Placements{{1, {5, 5}}, {Me(), {10, 10}}, {pid, {300, 300}}}), Stored(first));
        EXPECT_TRUE(other.Finish());
        EXPECT_EQ((Placements{{1, {5, 5}}, {Me(), {10, 10}}}), Stored(first));
    }
    // Entry 1 outlives both instances, as each took out its own entry alone; it is what `next`
    // then has to drop.
    EXPECT_EQ((Placements{{1, {5, 5}}}), raw());

    // The first holder of the mutex name drops what dead processes left.
    CZqInstancesPlacement next(Store());
    EXPECT_TRUE(Stored(next).isEmpty());
    EXPECT_TRUE(raw().isEmpty());

    // A value of another type reads as an empty list and is overwritten.
    Store().SetUserValue(QLatin1String(Const::WindowsPlacements), QStringLiteral("not a list"));
    EXPECT_TRUE(Stored(next).isEmpty());
    next.SavePosition({7, 8});
    EXPECT_EQ((Placements{{Me(), {7, 8}}}), raw());
}

TEST_F(Placement, IsOnlyOneAloneAndWithASecondInstance)
{
    CZqInstancesPlacement placement(Store());
    EXPECT_FALSE(placement.IsOnlyOne()) << "no entry yet";
    placement.SavePosition({0, 0});
    EXPECT_TRUE(placement.IsOnlyOne());

    Instance other(File(), 1, {50, 50});
    ASSERT_GT(other.Pid(), 0);
    // Without this wait the count could be taken before the second entry is written.
    ASSERT_EQ("saved 1", other.Line());
    EXPECT_FALSE(placement.IsOnlyOne());
    EXPECT_FALSE(other.Only());
    EXPECT_TRUE(other.Finish());
    EXPECT_TRUE(placement.IsOnlyOne());

    // An entry of a process that died keeps IsOnlyOne false.
    Placements stored = Stored(placement);
    stored.insert(1, {1, 1});
    placement.Store(stored);
    EXPECT_FALSE(placement.IsOnlyOne());
}

// A save reads the shared list, changes one entry and writes the list back. If two processes
// interleaved these steps, one would write back a list without the other's entry; 200 saves on
// each side give them many chances to collide.
TEST_F(Placement, TwoProcessesSavingAtOnceKeepBothEntries)
{
    CZqInstancesPlacement placement(Store());
    placement.SavePosition({1, 1});
    Instance a(File(), 200, {1000, 0});
    Instance b(File(), 200, {0, 1000});
    const long long pidA = a.Pid();
    const long long pidB = b.Pid();
    ASSERT_GT(pidA, 0);
    ASSERT_GT(pidB, 0);
    EXPECT_EQ("saved 200", a.Line());
    EXPECT_EQ("saved 200", b.Line());
    // The first save is at the given point and each later one moves x on by 1, so the 200th lies
    // 199 further: 1000 + 199 = 1199 for `a` and 0 + 199 = 199 for `b`.
    EXPECT_EQ((Placements{{Me(), {1, 1}}, {pidA, {1199, 0}}, {pidB, {199, 1000}}}), Stored(placement));
    EXPECT_TRUE(a.Finish());
    EXPECT_TRUE(b.Finish());
    EXPECT_EQ((Placements{{Me(), {1, 1}}}), Stored(placement));
}
