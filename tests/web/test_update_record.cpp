// The update record and the update time stamps: version text and order,
// which stored records count as valid, the 24-hour rules under an injected
// clock, and the record's lock shared by two processes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "foundation/ZqArcSettings.h"
#include "support/IsolatedSettingsAtStart.h"
#include "web/SampleHash.h"
#include "web/UpdateInfo.h"
#include "web/UpdateTimeStamp.h"

namespace
{
// Takes any int, negative ones too, so tests can build versions that the text parser would not
// produce.
Version V(int a, int b, int c, int d)
{
    Version v;
    v.major = a;
    v.minor = b;
    v.build = c;
    v.revision = d;
    return v;
}

// A settings store of the test's own, a private runtime folder for the
// record's lock, and a clock the test sets.
class UpdateRecord : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_oldXdg = qgetenv("XDG_RUNTIME_DIR");
        m_hadXdg = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
        ASSERT_TRUE(QDir().mkpath(m_dir.filePath("run")));
        // mkpath() leaves the mode to the umask, while a runtime folder has to be open to its
        // owner alone.
        QFile::setPermissions(m_dir.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_dir.filePath("run")));
        m_store = std::make_unique<CZqArcSettings>(m_dir.filePath("user.conf"), m_dir.filePath("system.conf"));
    }
    void TearDown() override
    {
        // The store goes first, while the runtime variable still points into m_dir and the folder
        // still exists.
        m_store.reset();
        if (m_hadXdg)
            qputenv("XDG_RUNTIME_DIR", m_oldXdg);
        else
            qunsetenv("XDG_RUNTIME_DIR");
    }

    // Writes a raw value as an earlier run left it.
    void Raw(const QString& key, const QVariant& value)
    {
        m_store->SetUserValue(key, value);
        // Puts the value into the file, so that other store objects and processes can read it as
        // well.
        m_store->Sync();
    }
    QVariant Stored(const QString& key) { return m_store->GetUserValue(key); }

    CUpdateTimeStamp Stamp(const QString& prefix = QStringLiteral("UpdateCheck"))
    {
        // The clock is read through `this` at each call, so raising m_now also moves the time for
        // stamps that already exist. Stamps made with the same prefix share their stored keys.
        return CUpdateTimeStamp(prefix, m_store.get(), [this] { return m_now; });
    }

    QTemporaryDir m_dir;
    QByteArray m_oldXdg;
    bool m_hadXdg = false;
    std::unique_ptr<CZqArcSettings> m_store;
    // Milliseconds. Far more than a day above 0, so a stamp of "0" always counts as long past.
    qint64 m_now = 1700000000000;
};
} // namespace

TEST(UpdateVersion, TextReadsItsLeadingNumericFields)
{
    struct Case
    {
        const char* text;
        Version expected;
    } cases[] = {
        {"1.5.87.4900", V(1, 5, 87, 4900)},
        {"1.5", V(1, 5, 0, 0)},
        {"12abc", V(12, 0, 0, 0)},
        {"1..2", V(1, 0, 2, 0)},
        {"1.5.87.4900.7", V(1, 5, 87, 4900)},
        {"-1", V(0, 0, 0, 0)},
        {"abc1.2", V(0, 0, 0, 0)},
        {"", V(0, 0, 0, 0)},
        {"<html><body>1.2.3</body></html>", V(0, 0, 0, 0)},
        {"2.0.", V(2, 0, 0, 0)},
        {"1.2.3.4\n", V(1, 2, 3, 4)},
    };
    for (const Case& c : cases) {
        Version v = V(9, 9, 9, 9);
        EXPECT_EQ(SUpdateInfo::Str2Ver(v, QByteArray(c.text)), 0);
        EXPECT_EQ(SUpdateInfo::Ver2Str(v), SUpdateInfo::Ver2Str(c.expected)) << c.text;
        Version fromString = V(9, 9, 9, 9);
        SUpdateInfo::Str2Ver(fromString, QString::fromLatin1(c.text));
        EXPECT_EQ(SUpdateInfo::Ver2Str(fromString), SUpdateInfo::Ver2Str(c.expected)) << c.text;
    }
    // Writing keeps a negative field as it is, although reading "-1" gives 0, so such a version
    // does not survive the round trip.
    EXPECT_EQ(SUpdateInfo::Ver2Str(V(1, -2, 3, 4)), "1.-2.3.4");
}

TEST(UpdateVersion, ComparisonLeavesTheRevisionOut)
{
    // The first differing field of major, minor and build decides: 2.0.0 is above 1.9.99 although
    // its minor is lower. Revisions 4890 and 1 of the same build compare as equal, so a new
    // revision alone is no newer version.
    struct Case
    {
        Version a, b;
        int expected;
    } cases[] = {
        {V(1, 5, 86, 4890), V(1, 5, 86, 1), 0},
        {V(1, 5, 86, 0), V(1, 5, 87, 0), -1},
        {V(2, 0, 0, 0), V(1, 9, 99, 99), 1},
        {V(1, 6, 0, 0), V(1, 5, 99, 0), 1},
        {V(-1, 0, 0, 0), V(0, 0, 0, 0), -1},
        {V(0, 0, 0, 0), V(0, 0, 0, 0), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SUpdateInfo::CompareVersions(c.a, c.b), c.expected)
            << SUpdateInfo::Ver2Str(c.a).toStdString() << " vs " << SUpdateInfo::Ver2Str(c.b).toStdString();
        // Swapping the sides must flip the sign, and equal versions stay at 0.
        EXPECT_EQ(SUpdateInfo::CompareVersions(c.b, c.a), -c.expected);
    }
}

TEST_F(UpdateRecord, StoredRecordsAreValidOnlyWhenComplete)
{
    // A valid record has state 1 or 2, an address, a version that is not all zero, a size above 0
    // and a lower-case hash of full length. State 2 also needs a file path, which a pending record
    // does not have yet. A version with only a revision is valid here, although CompareVersions()
    // would call it equal to 0.0.0.0.
    struct Case
    {
        const char* what;
        const char* version;
        const char* url;
        const char* path;
        qint64 size;
        QString sha256;
        int state;
        bool valid;
    } cases[] = {
        {"pending", "1.5.87.0", "https://u.example/z", "", 100, kHash, 1, true},
        {"downloaded", "1.5.87.0", "https://u.example/z", "/c/z.bin", 100, kHash, 2, true},
        {"state 0", "1.5.87.0", "https://u.example/z", "/c/z.bin", 100, kHash, 0, false},
        {"state 3", "1.5.87.0", "https://u.example/z", "/c/z.bin", 100, kHash, 3, false},
        {"no url", "1.5.87.0", "", "", 100, kHash, 1, false},
        {"version 0.0.0.0", "0.0.0.0", "https://u.example/z", "", 100, kHash, 1, false},
        {"revision only", "0.0.0.1", "https://u.example/z", "", 100, kHash, 1, true},
        {"downloaded without a path", "1.5.87.0", "https://u.example/z", "", 100, kHash, 2, false},
        {"downloaded without a hash", "1.5.87.0", "https://u.example/z", "/c/z.bin", 100, QString(), 2, false},
        {"upper-case hash", "1.5.87.0", "https://u.example/z", "/c/z.bin", 100, kHash.toUpper(), 2, false},
        {"short hash", "1.5.87.0", "https://u.example/z", "", 100, kHash.left(63), 1, false},
        {"no size", "1.5.87.0", "https://u.example/z", "", 0, kHash, 1, false},
    };
    for (const Case& c : cases) {
        // Every row writes all six keys, so nothing from the row before can make a record look
        // complete.
        Raw("UpdateInfo/Version", c.version);
        Raw("UpdateInfo/Url", c.url);
        Raw("UpdateInfo/FilePath", c.path);
        Raw("UpdateInfo/Size", c.size);
        Raw("UpdateInfo/Sha256", c.sha256);
        Raw("UpdateInfo/State", c.state);
        // The object holds the record's lock as long as it lives, so it has to end with each pass
        // before the next one is built.
        SUpdateInfo info(m_store.get());
        EXPECT_EQ(info.load(), c.valid) << c.what;
        EXPECT_EQ(info.valid(), c.valid) << c.what;
        if (!c.valid) {
            // Reset in memory only: the store keeps what was there.
            EXPECT_EQ(info.state, 0) << c.what;
            EXPECT_TRUE(info.url.isEmpty()) << c.what;
            EXPECT_EQ(SUpdateInfo::Ver2Str(info.version), "0.0.0.0") << c.what;
            EXPECT_EQ(Stored("UpdateInfo/State").toInt(), c.state) << c.what;
        }
    }
}

TEST_F(UpdateRecord, SavedRecordReadsBackAndAnEmptyStoreReadsAsNone)
{
    {
        // The inner block matters: its end gives the lock back before the second SUpdateInfo below
        // asks for it.
        SUpdateInfo info(m_store.get());
        EXPECT_FALSE(info.load());
        EXPECT_EQ(info.state, 0);
        info.version = V(1, 5, 87, 4900);
        info.url = QStringLiteral("https://u.example/zq-1.5.87.bin");
        info.filePath = QStringLiteral("/cache/zq-1.5.87.bin");
        // Above 4,294,967,295, so a size squeezed into 32 bits on its way through the store would
        // not read back equal.
        info.size = 123456789012;
        info.sha256 = kHash;
        info.state = SUpdateInfo::Downloaded;
        info.save();
    }
    EXPECT_EQ(Stored("UpdateInfo/Version").toString(), "1.5.87.4900");
    // A fresh store object reads what the first one synced.
    CZqArcSettings other(m_dir.filePath("user.conf"), m_dir.filePath("system.conf"));
    SUpdateInfo info(&other);
    ASSERT_TRUE(info.load());
    EXPECT_EQ(SUpdateInfo::Ver2Str(info.version), "1.5.87.4900");
    EXPECT_EQ(info.url, "https://u.example/zq-1.5.87.bin");
    EXPECT_EQ(info.filePath, "/cache/zq-1.5.87.bin");
    EXPECT_EQ(info.size, 123456789012);
    EXPECT_EQ(info.sha256, kHash);
    EXPECT_EQ(info.state, 2);
}

TEST_F(UpdateRecord, TimePassesOnlyAfterMoreThanTheInterval)
{
    CUpdateTimeStamp stamp = Stamp();
    EXPECT_TRUE(stamp.IsTimePassed(CUpdateTimeStamp::kDayMs)) << "never done";
    stamp.SaveTimeStamp();
    EXPECT_EQ(Stored("UpdateCheck/LastTime").toString(), QString::number(m_now));
    // Exactly one interval later is still too early, since the difference must be greater than the
    // interval; one more millisecond passes.
    m_now += CUpdateTimeStamp::kDayMs;
    EXPECT_FALSE(stamp.IsTimePassed(CUpdateTimeStamp::kDayMs));
    m_now += 1;
    EXPECT_TRUE(stamp.IsTimePassed(CUpdateTimeStamp::kDayMs));
    // A stamp that cannot be read counts as never done, so a damaged setting leads to a check and
    // does not block checks for good.
    for (const char* unreadable : {"abc", "", "12x"}) {
        Raw("UpdateCheck/LastTime", unreadable);
        EXPECT_TRUE(stamp.IsTimePassed(CUpdateTimeStamp::kDayMs)) << unreadable;
    }
    // The other group is untouched.
    EXPECT_FALSE(Stored("UpdateInstall/LastTime").isValid());
}

TEST_F(UpdateRecord, AnswerAboutANewerVersionHoldsForADay)
{
    const Version running = V(1, 5, 86, 4890);
    CUpdateTimeStamp stamp = Stamp();
    EXPECT_TRUE(stamp.CanCheckByAnswer(running, CUpdateTimeStamp::kDayMs)) << "no answer yet";

    stamp.SaveUserChooseDate();
    // The date and the answer are saved by separate calls, and the rule needs both. Either order
    // works: the agreement further down is saved the other way round.
    stamp.SaveUserChoose(V(1, 5, 87, 0), UUC_DECLINED);
    EXPECT_EQ(Stored("UpdateCheck/ChooseVersion").toString(), "1.5.87.0");
    EXPECT_EQ(Stored("UpdateCheck/UserChoose").toInt(), 1);

    m_now += 2 * 3600 * 1000;
    EXPECT_FALSE(stamp.CanCheckByAnswer(running, CUpdateTimeStamp::kDayMs));
    EXPECT_EQ(stamp.userChoose, UUC_DECLINED);
    // Together with the 2 hours above this makes 25 hours since the answer, so the day is over.
    m_now += 23 * 3600 * 1000;
    EXPECT_TRUE(stamp.CanCheckByAnswer(running, CUpdateTimeStamp::kDayMs));
    EXPECT_EQ(Stored("UpdateCheck/UserChoose").toInt(), 1) << "an answer still ahead is kept";

    // Once the answered version runs, the answer is cleared.
    EXPECT_TRUE(stamp.CanCheckByAnswer(V(1, 5, 87, 3), CUpdateTimeStamp::kDayMs));
    // The clearing reaches the store and not only the object, so a later start does not meet the
    // old answer again.
    EXPECT_EQ(Stored("UpdateCheck/UserChoose").toInt(), 0);

    // An agreement holds back the same way; a missing date is long past.
    stamp.SaveUserChoose(V(1, 5, 87, 0), UUC_AGREED);
    stamp.SaveUserChooseDate();
    EXPECT_FALSE(stamp.CanCheckByAnswer(running, CUpdateTimeStamp::kDayMs));
    // An unreadable date lets the check through even though an agreement is still stored.
    Raw("UpdateCheck/ChooseDate", "not a number");
    EXPECT_TRUE(stamp.CanCheckByAnswer(running, CUpdateTimeStamp::kDayMs));
}

TEST_F(UpdateRecord, CanCheckNeedsBothRulesAndSaveClearOpensAtOnce)
{
    const Version running = V(1, 5, 86, 0);
    CUpdateTimeStamp stamp = Stamp(QStringLiteral("UpdateInstall"));
    stamp.SaveTimeStamp();
    stamp.SaveUserChooseDate();
    stamp.SaveUserChoose(V(1, 5, 87, 0), UUC_DECLINED);
    m_now += 1000;
    // The second argument is the interval for LastTime, the third the one for the answer. Only
    // 1000 ms have gone by, so an interval of 10 has passed and one of a day has not; the next
    // three calls try the other combinations.
    EXPECT_FALSE(stamp.CanCheck(running, CUpdateTimeStamp::kDayMs, CUpdateTimeStamp::kDayMs));
    // The time rule alone passes, the answer still holds.
    EXPECT_FALSE(stamp.CanCheck(running, 10, CUpdateTimeStamp::kDayMs));
    // The answer alone passes, the time rule still holds.
    EXPECT_FALSE(stamp.CanCheck(running, CUpdateTimeStamp::kDayMs, 10));
    EXPECT_TRUE(stamp.CanCheck(running, 10, 10));

    stamp.SaveClear();
    // The cleared version is stored with three fields, unlike the four that Ver2Str() writes. The
    // parser fills the missing one with 0.
    EXPECT_EQ(Stored("UpdateInstall/ChooseVersion").toString(), "0.0.0");
    EXPECT_EQ(Stored("UpdateInstall/LastTime").toString(), "0");
    // The clock has not moved since the refusals above, so it is the clearing alone that opens
    // both rules, even with full-day intervals.
    EXPECT_TRUE(stamp.CanCheck(running, CUpdateTimeStamp::kDayMs, CUpdateTimeStamp::kDayMs));
    EXPECT_FALSE(Stored("UpdateCheck/LastTime").isValid()) << "the check stamp is another group";
}

TEST_F(UpdateRecord, LoadAnswerAndVersionReadsTheStoredAnswer)
{
    CUpdateTimeStamp stamp = Stamp();
    stamp.LoadAnswerAndVersion();
    EXPECT_EQ(stamp.userChoose, UUC_NONE);
    EXPECT_EQ(SUpdateInfo::Ver2Str(stamp.chooseVersion), "0.0.0.0");
    Raw("UpdateCheck/UserChoose", 2);
    Raw("UpdateCheck/ChooseVersion", "1.6.0.12");
    // A new object, so the values must come from the store and cannot be left over from the first
    // load.
    CUpdateTimeStamp again = Stamp();
    again.LoadAnswerAndVersion();
    EXPECT_EQ(again.userChoose, UUC_AGREED);
    EXPECT_EQ(SUpdateInfo::Ver2Str(again.chooseVersion), "1.6.0.12");
    // An answer that is not a number reads as no answer.
    Raw("UpdateCheck/UserChoose", "x");
    CUpdateTimeStamp garbled = Stamp();
    garbled.LoadAnswerAndVersion();
    EXPECT_EQ(garbled.userChoose, UUC_NONE);
}

namespace
{
qint64 MonotonicUs()
{
    // The monotonic clock is shared by all processes of the system and is not moved when the wall
    // time is set, so the times two children report can be compared.
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

// write() may take only part of the bytes, so the loop goes on from where it stopped. This runs in
// a forked child, so a failure ends that child with status 3, which the parent sees in waitpid().
void WriteAll(int fd, qint64 value)
{
    const char* p = reinterpret_cast<const char*>(&value);
    size_t left = sizeof value;
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n <= 0)
            _exit(3);
        p += n;
        left -= size_t(n);
    }
}

// The counterpart of WriteAll(): collects the eight bytes even when they arrive in pieces. The
// value travels in memory form, which is fine between a process and its fork.
bool ReadAll(int fd, qint64* value)
{
    char* p = reinterpret_cast<char*>(value);
    size_t left = sizeof *value;
    while (left > 0) {
        const ssize_t n = ::read(fd, p, left);
        if (n <= 0)
            return false;
        p += n;
        left -= size_t(n);
    }
    return true;
}

// A child that holds a record for `holdMs` and reports, on `fd`, when it got
// the lock and when it is about to let it go. It never returns.
[[noreturn]] void HoldRecordInChild(CZqArcSettings* store, int fd, int holdMs)
{
    {
        // The constructor waits for the lock, so the time sent next is one at which the lock is
        // already held.
        SUpdateInfo info(store);
        WriteAll(fd, MonotonicUs());
        usleep(useconds_t(holdMs) * 1000);
        // Sent before the closing brace releases the lock. The real release is therefore never
        // earlier than the reported one, which the comparison in the test relies on.
        WriteAll(fd, MonotonicUs());
    }
    // _exit() runs no destructors, so the lock had to be released by the block above. It also
    // keeps the child from going on with the parent's tests and from deleting the temporary folder
    // the parent still uses.
    _exit(0);
}
} // namespace

TEST_F(UpdateRecord, TwoProcessesHoldTheRecordInTurn)
{
    // One pipe for each child, so their reports cannot mix.
    int first[2], second[2];
    ASSERT_EQ(pipe(first), 0);
    ASSERT_EQ(pipe(second), 0);
    const pid_t a = fork();
    ASSERT_GE(a, 0);
    if (a == 0)
        HoldRecordInChild(m_store.get(), first[1], 400);
    qint64 aLocked = 0, aReleasing = 0, bLocked = 0, bReleasing = 0;
    // Blocks until the first child has the lock. Forking the second child earlier would leave open
    // which of them gets it first.
    ASSERT_TRUE(ReadAll(first[0], &aLocked));
    // The first child holds the record now; the second must wait for it.
    const pid_t b = fork();
    ASSERT_GE(b, 0);
    if (b == 0)
        HoldRecordInChild(m_store.get(), second[1], 0);
    ASSERT_TRUE(ReadAll(first[0], &aReleasing));
    ASSERT_TRUE(ReadAll(second[0], &bLocked));
    ASSERT_TRUE(ReadAll(second[0], &bReleasing));
    int status = 0;
    ASSERT_EQ(waitpid(a, &status, 0), a);
    // Also catches a child that could not send its times and left with status 3.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_EQ(waitpid(b, &status, 0), b);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    for (int fd : {first[0], first[1], second[0], second[1]})
        ::close(fd);
    // Microseconds: the 400 ms the first child was told to hold the record.
    EXPECT_GE(aReleasing - aLocked, 400000);
    // The second child starts while the first still sleeps, so without a working lock its time
    // would lie well before aReleasing.
    EXPECT_GE(bLocked, aReleasing) << "the second process had the record while the first held it";

    // This process, too, waits for no one once both are gone.
    SUpdateInfo info(m_store.get());
    // Neither child saved anything, so there is no record to load; what counts is that the
    // constructor came back.
    EXPECT_FALSE(info.load());
}

TEST_F(UpdateRecord, TheOfferedFileNameTravelsWithTheRecord)
{
    {
        SUpdateInfo info(m_store.get());
        info.version = V(1, 5, 87, 1);
        info.url = QStringLiteral("https://u.example/z");
        info.size = 10;
        info.sha256 = kHash;
        info.name = QStringLiteral("zq-1.5.87.bin");
        // A pending record is valid without a file path, so the load below succeeds although none
        // was set.
        info.state = SUpdateInfo::DownloadPending;
        info.save();
    }
    EXPECT_EQ(Stored("UpdateInfo/Name").toString(), "zq-1.5.87.bin");
    SUpdateInfo info(m_store.get());
    ASSERT_TRUE(info.load());
    EXPECT_EQ(info.name, "zq-1.5.87.bin");
    // Clears the object only after its load was checked; the name must go with the other fields,
    // or it would stick to the next offer.
    info.reset();
    EXPECT_TRUE(info.name.isEmpty());
}
