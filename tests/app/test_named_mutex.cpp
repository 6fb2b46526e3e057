// The named mutex across processes: helper processes (NamedMutexHelper) hold
// handles of one name while the test watches who is first and who holds the
// lock. Every test uses names of its own and runtime and cache folders of
// its own.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>
#include <vector>

#include <sys/ipc.h>
#include <sys/sem.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/NamedMutex.h"
#include "app/RuntimeFolder.h"
#include "support/SecondUser.h"
#include "support/SkippedPart.h"
#include "support/TestTimeouts.h"

namespace
{
// One helper process holding a handle of `name`.
class Holder
{
public:
    explicit Holder(const QString& name)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(ZQ_NAMED_MUTEX_HELPER), {name});
    }
    ~Holder()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(CeilingMs(10000));
        }
    }

    // The next line of output, or "" when none comes within `ms`.
    QString Line(int ms = 20000)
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
    void Send(const char* command)
    {
        m_process.write(command);
        m_process.write("\n");
        m_process.waitForBytesWritten(CeilingMs(10000));
    }
    // Ends the input: the helper releases its handle and exits.
    bool Finish()
    {
        m_process.closeWriteChannel();
        return m_process.waitForFinished(CeilingMs(20000)) && m_process.exitCode() == 0;
    }
    void Kill()
    {
        m_process.kill(); // SIGKILL: no destructor runs
        m_process.waitForFinished(CeilingMs(10000));
    }

private:
    QProcess m_process;
};

class NamedMutex : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_runtime.isValid());
        ASSERT_TRUE(m_cache.isValid());
        m_hadXdg = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
        m_oldXdg = qgetenv("XDG_RUNTIME_DIR");
        m_hadCache = qEnvironmentVariableIsSet("XDG_CACHE_HOME");
        m_oldCache = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_cache.path()));
    }
    void TearDown() override
    {
        if (m_hadXdg)
            qputenv("XDG_RUNTIME_DIR", m_oldXdg);
        else
            qunsetenv("XDG_RUNTIME_DIR");
        if (m_hadCache)
            qputenv("XDG_CACHE_HOME", m_oldCache);
        else
            qunsetenv("XDG_CACHE_HOME");
    }
    static QString UniqueName(const char* what)
    {
        static int counter = 0;
        return QStringLiteral("ZqTest%1x%2x%3")
            .arg(QString::fromLatin1(what))
            .arg(QCoreApplication::applicationPid())
            .arg(++counter);
    }

    QTemporaryDir m_runtime;
    QTemporaryDir m_cache;
    bool m_hadXdg = false;
    QByteArray m_oldXdg;
    bool m_hadCache = false;
    QByteArray m_oldCache;
};
} // namespace

TEST_F(NamedMutex, OfEightStartedAtOnceExactlyOneIsFirstAndAfterAllEndTheNextIs)
{
    const QString name = UniqueName("Eight");
    std::vector<std::unique_ptr<Holder>> holders;
    for (int i = 0; i < 8; ++i)
        holders.push_back(std::make_unique<Holder>(name));
    int first = 0;
    for (auto& h : holders) {
        const QString line = h->Line();
        ASSERT_TRUE(line == "first 1" || line == "first 0") << line.toStdString();
        first += line == "first 1";
    }
    EXPECT_EQ(1, first);

    for (auto& h : holders)
        EXPECT_TRUE(h->Finish());
    Holder next(name);
    EXPECT_EQ("first 1", next.Line());
    EXPECT_TRUE(next.Finish());
    CNamedMutex again(name);
    EXPECT_TRUE(again.IsFirst());
}

TEST_F(NamedMutex, AKilledHolderFreesTheLockAndIsNoLongerCounted)
{
    const QString name = UniqueName("Kill");
    Holder owner(name);
    ASSERT_EQ("first 1", owner.Line());
    owner.Send("lock");
    ASSERT_EQ("locked 0", owner.Line());

    Holder waiter(name);
    ASSERT_EQ("first 0", waiter.Line());
    waiter.Send("lock");
    EXPECT_EQ("", waiter.Line(300)); // excluded while the owner lives

    owner.Kill();
    EXPECT_EQ("locked 0", waiter.Line());
    waiter.Kill();

    // Both holders died without closing their handles: nobody counts.
    Holder fresh(name);
    EXPECT_EQ("first 1", fresh.Line());
    fresh.Send("lock");
    EXPECT_EQ("locked 0", fresh.Line());
    EXPECT_TRUE(fresh.Finish());
}

TEST_F(NamedMutex, UnlockReleasesOnlyALockThisHandleHolds)
{
    const QString name = UniqueName("Unlock");
    CNamedMutex holder(name);
    CNamedMutex other(name);
    EXPECT_TRUE(holder.IsFirst());
    EXPECT_FALSE(other.IsFirst());

    ASSERT_EQ(0, holder.Lock());
    EXPECT_EQ(-1, holder.Lock()); // would wait for itself
    EXPECT_EQ(-1, other.Unlock());

    Holder waiter(name);
    ASSERT_EQ("first 0", waiter.Line());
    waiter.Send("lock");
    EXPECT_EQ("", waiter.Line(300));
    EXPECT_EQ(0, holder.Unlock());
    EXPECT_EQ("locked 0", waiter.Line());
    EXPECT_EQ(-1, holder.Unlock());
    waiter.Send("unlock");
    EXPECT_EQ("unlocked 0", waiter.Line());
    EXPECT_TRUE(waiter.Finish());
}

TEST_F(NamedMutex, TheKeyFileIsPrivateAndALinkInItsPlaceIsNotFollowed)
{
    const QString name = UniqueName("Key");
    const QString path = CNamedMutexImpl::KeyFilePath(name);
    EXPECT_EQ(QDir(m_runtime.path()).filePath("system_sem_" + QString(name).remove(QRegularExpression("[^A-Za-z]"))),
              path.left(path.size() - 40));
    {
        CNamedMutex mutex(name);
        EXPECT_TRUE(mutex.IsFirst());
        struct stat st;
        ASSERT_EQ(0, ::lstat(QFile::encodeName(path).constData(), &st));
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(0600u, st.st_mode & 07777u);
    }

    // A link planted under the key file's name is refused, not followed:
    // the handle works without a semaphore and creates nothing elsewhere.
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath("target");
    const QString plantedName = UniqueName("Planted");
    const QString planted = CNamedMutexImpl::KeyFilePath(plantedName);
    ASSERT_TRUE(QFile::link(target, planted));
    CNamedMutex refused(plantedName);
    EXPECT_FALSE(refused.IsFirst());
    EXPECT_EQ(-1, refused.Lock());
    EXPECT_EQ(-1, refused.Unlock());
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_TRUE(QFileInfo(planted).isSymLink());
}

TEST_F(NamedMutex, NamesThatDifferOnlyInOtherCharactersHaveTheirOwnKeyFiles)
{
    const QString a = CNamedMutexImpl::KeyFilePath("Zq-1");
    const QString b = CNamedMutexImpl::KeyFilePath("Zq-2");
    EXPECT_NE(a, b);
    EXPECT_TRUE(QFileInfo(a).fileName().startsWith("system_sem_Zq"));
    EXPECT_EQ(QFileInfo(a).fileName().size(), QFileInfo(b).fileName().size());
}

TEST_F(NamedMutex, WithoutAPrivateRuntimeFolderAFolderOfTheUserIsMadeInTheirCache)
{
    // Never a fixed name in the shared temporary folder, where another user
    // could make it first.
    const QString fallback = m_cache.filePath("ZqManager/runtime");
    const auto check = [&] {
        EXPECT_EQ(fallback, PrivateRuntimeFolder());
        struct stat st;
        ASSERT_EQ(0, ::lstat(QFile::encodeName(fallback).constData(), &st));
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(0700u, st.st_mode & 07777u);
        EXPECT_EQ(::geteuid(), st.st_uid);
    };
    qunsetenv("XDG_RUNTIME_DIR");
    check();
    // A runtime folder open to others is not private.
    QTemporaryDir open;
    ASSERT_EQ(0, ::chmod(QFile::encodeName(open.path()).constData(), 0777));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(open.path()));
    check();
    qputenv("XDG_RUNTIME_DIR", "relative/run");
    check();

    const QString name = UniqueName("Fallback");
    CNamedMutex mutex(name);
    EXPECT_TRUE(mutex.IsFirst());
    EXPECT_TRUE(CNamedMutexImpl::KeyFilePath(name).startsWith(fallback + "/"));
    EXPECT_TRUE(QFileInfo::exists(CNamedMutexImpl::KeyFilePath(name)));
    EXPECT_TRUE(mutex.IsUsable());
    EXPECT_EQ(0, mutex.Lock());
    EXPECT_EQ(0, mutex.Unlock());
}

TEST_F(NamedMutex, ARuntimeFolderThatAnotherUserMadeIsRefusedAndTheHandleSaysSo)
{
    const TestSupport::SecondUser& other = TestSupport::SecondUser::Get();
    if (!other.available) {
        TestSupport::SkipPart("a runtime folder of another user", other.why);
        GTEST_SKIP() << other.why.toStdString();
    }
    qunsetenv("XDG_RUNTIME_DIR");
    // The other user got there first, with a folder of their own.
    const QString planted = m_cache.filePath("ZqManager/runtime");
    ASSERT_TRUE(QDir().mkpath(planted));
    ASSERT_EQ(0, ::chown(QFile::encodeName(planted).constData(), other.uid, other.gid));
    EXPECT_EQ(QString(), PrivateRuntimeFolder());
    {
        CNamedMutex mutex(UniqueName("Planted"));
        EXPECT_FALSE(mutex.IsUsable());
        EXPECT_FALSE(mutex.IsFirst());
        EXPECT_EQ(-1, mutex.Lock());
    }
    EXPECT_EQ(QStringList(), QDir(planted).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

// Removes the semaphore set of a key when the test ends, however it ends.
struct SetUnderKey
{
    key_t key;
    ~SetUnderKey()
    {
        const int id = ::semget(key, 0, 0);
        if (id >= 0)
            ::semctl(id, 0, IPC_RMID);
    }
};

TEST_F(NamedMutex, ASetThatAnotherUserMadeUnderTheKeyIsRefusedWithoutWaiting)
{
    const TestSupport::SecondUser& other = TestSupport::SecondUser::Get();
    if (!other.available) {
        TestSupport::SkipPart("a semaphore set of another user", other.why);
        GTEST_SKIP() << other.why.toStdString();
    }
    const QString name = UniqueName("Squat");
    {
        CNamedMutex earlier(name); // a run before: the key file stays, the set goes
        ASSERT_TRUE(earlier.IsUsable());
    }
    const key_t key = ::ftok(QFile::encodeName(CNamedMutexImpl::KeyFilePath(name)).constData(), 'S');
    ASSERT_NE(key_t(-1), key);
    SetUnderKey cleanup{key};
    // The keys in use are public: the other user makes a set under this one,
    // open to all, with every semaphore taken, as if a handle held it.
    ASSERT_EQ(0, other.RunAs([key] {
        const int id = ::semget(key, 3, IPC_CREAT | IPC_EXCL | 0666);
        if (id < 0)
            return 1;
        unsigned short values[3] = {1, 1, 1};
        return ::semctl(id, 0, SETALL, values) == 0 ? 0 : 2;
    }));

    // A process that starts now is neither held up nor fooled: it runs
    // without the set at once.
    Holder victim(name);
    EXPECT_EQ("first 0", victim.Line(CeilingMs(10000)));
    victim.Send("usable");
    EXPECT_EQ("usable 0", victim.Line());
    victim.Send("lock");
    EXPECT_EQ("locked -1", victim.Line());
    victim.Kill();

    // Once the set is gone, the name works again.
    const int squatted = ::semget(key, 0, 0);
    ASSERT_GE(squatted, 0);
    ASSERT_EQ(0, ::semctl(squatted, 0, IPC_RMID));
    CNamedMutex fresh(name);
    EXPECT_TRUE(fresh.IsUsable());
    EXPECT_TRUE(fresh.IsFirst());
}

TEST_F(NamedMutex, ASetOfTheUserThatIsOpenToOthersIsRefused)
{
    const QString name = UniqueName("Open");
    {
        CNamedMutex earlier(name);
        ASSERT_TRUE(earlier.IsUsable());
    }
    const key_t key = ::ftok(QFile::encodeName(CNamedMutexImpl::KeyFilePath(name)).constData(), 'S');
    ASSERT_NE(key_t(-1), key);
    SetUnderKey cleanup{key};
    ASSERT_GE(::semget(key, 3, IPC_CREAT | IPC_EXCL | 0666), 0);
    CNamedMutex mutex(name);
    EXPECT_FALSE(mutex.IsUsable());
    EXPECT_FALSE(mutex.IsFirst());
    EXPECT_EQ(-1, mutex.Lock());
}

TEST_F(NamedMutex, AHolderThatLockedOftenAndEndsLeavesAnotherHoldersLock)
{
    const QString name = UniqueName("Often");
    Holder often(name);
    ASSERT_EQ("first 1", often.Line());
    for (int i = 0; i < 20; ++i) {
        often.Send("lock");
        ASSERT_EQ("locked 0", often.Line());
        often.Send("unlock");
        ASSERT_EQ("unlocked 0", often.Line());
    }
    CNamedMutex holder(name);
    ASSERT_EQ(0, holder.Lock());
    EXPECT_TRUE(often.Finish());

    Holder waiter(name);
    ASSERT_EQ("first 0", waiter.Line());
    waiter.Send("lock");
    EXPECT_EQ("", waiter.Line(300));
    EXPECT_EQ(0, holder.Unlock());
    EXPECT_EQ("locked 0", waiter.Line());
    waiter.Kill();
}
