// The named mutex across processes: helper processes (NamedMutexHelper) hold
// handles of one name while the test watches who is first and who holds the
// lock. Every test uses names of its own and a runtime folder of its own.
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

#include <sys/stat.h>
#include <unistd.h>

#include "app/NamedMutex.h"
#include "app/RuntimeFolder.h"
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
        m_hadXdg = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
        m_oldXdg = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    }
    void TearDown() override
    {
        if (m_hadXdg)
            qputenv("XDG_RUNTIME_DIR", m_oldXdg);
        else
            qunsetenv("XDG_RUNTIME_DIR");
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
    bool m_hadXdg = false;
    QByteArray m_oldXdg;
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

TEST_F(NamedMutex, WithoutAPrivateRuntimeFolderAFolderOfTheUserIsMade)
{
    const QString fallback = QDir::tempPath() + "/zq-runtime-" + QString::number(::geteuid());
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
    QFile::remove(CNamedMutexImpl::KeyFilePath(name));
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
