// The private folder of downloaded updates: created 0700 under the cache
// home, closed again when opened up, and refused when a level is a link.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include "web/UpdateFolder.h"

namespace
{
// A test fixture that points XDG_CACHE_HOME into a temporary folder, so PrivateUpdateFolder()
// builds its path there and not in the user's cache. SetUp() does not create the "cache" level, so
// the first test also shows that missing parents are made.
class UpdateFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_old = qgetenv("XDG_CACHE_HOME");
        // qgetenv() gives an empty array for an unset variable too, so this flag tells TearDown()
        // whether to restore or to unset.
        m_had = qEnvironmentVariableIsSet("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_dir.filePath("cache")));
    }
    void TearDown() override
    {
        if (m_had)
            qputenv("XDG_CACHE_HOME", m_old);
        else
            qunsetenv("XDG_CACHE_HOME");
    }
    static mode_t Mode(const QString& path)
    {
        struct stat st;
        // lstat() does not follow a link, so a link cannot pass with its target's mode. A failed
        // call gives 0, which never equals the expected 0700.
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 0777) : 0;
    }

    QTemporaryDir m_dir;
    QByteArray m_old;
    bool m_had = false;
};
} // namespace

TEST_F(UpdateFolder, IsCreatedPrivateAndClosedAgainWhenOpenedUp)
{
    const QString expected = m_dir.filePath("cache/ZqManager/updates");
    EXPECT_EQ(PrivateUpdateFolder(), expected);
    EXPECT_EQ(Mode(expected), mode_t(0700));
    ASSERT_EQ(::chmod(QFile::encodeName(expected).constData(), 0777), 0);
    EXPECT_EQ(PrivateUpdateFolder(), expected);
    EXPECT_EQ(Mode(expected), mode_t(0700));
}

TEST_F(UpdateFolder, ALinkedLevelIsRefused)
{
    // Elsewhere, where another could have placed it.
    ASSERT_TRUE(QDir().mkpath(m_dir.filePath("elsewhere/updates")));
    for (const char* level : {"cache/ZqManager", "cache/ZqManager/updates"}) {
        // Clears the link left by the previous pass; only the link goes, its target stays for the
        // next one.
        QDir(m_dir.filePath("cache")).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(m_dir.filePath("cache/ZqManager")));
        const QString link = m_dir.filePath(QString::fromLatin1(level));
        // QFile::link() fails when the name exists, so the folder just made has to make way in the
        // first pass.
        QDir(link).removeRecursively();
        ASSERT_TRUE(QFile::link(m_dir.filePath("elsewhere/updates"), link)) << level;
        EXPECT_TRUE(PrivateUpdateFolder().isEmpty()) << level;
    }
    // A plain file where the folder should be is refused too.
    QDir(m_dir.filePath("cache")).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(m_dir.filePath("cache/ZqManager")));
    QFile file(m_dir.filePath("cache/ZqManager/updates"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_TRUE(PrivateUpdateFolder().isEmpty());
}

TEST_F(UpdateFolder, FallsBackToTheHomeCacheWithoutAnAbsoluteCacheHome)
{
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(m_dir.filePath("home")));
    qputenv("XDG_CACHE_HOME", "relative/cache");
    EXPECT_EQ(PrivateUpdateFolder(), m_dir.filePath("home/.cache/ZqManager/updates"));
    // TearDown() restores only XDG_CACHE_HOME, so HOME has to be put back here.
    qputenv("HOME", oldHome);
}
