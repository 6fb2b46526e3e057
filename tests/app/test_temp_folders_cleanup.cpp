// The exit clean-up of temporary folders: only the folders this process made
// go, when its last main window closes; folders of other processes, folders
// that merely look like ours and links at our names stay, and nothing is
// removed through a link.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUuid>

#include <memory>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/TempFoldersCleanup.h"
#include "foundation/FileSystemTools.h"

namespace
{
bool Exists(const QString& path)
{
    return PathTaken(path);
}

void Touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("data");
}

// A folder of our own kind that a child process made (and recorded there).
QString FolderOfAnotherProcess()
{
    int fds[2];
    if (::pipe(fds) != 0)
        return QString();
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        const QByteArray path = QFile::encodeName(CreateZqTempFolder());
        const ssize_t written = ::write(fds[1], path.constData(), size_t(path.size()));
        ::_exit(written == path.size() ? 0 : 1);
    }
    ::close(fds[1]);
    QByteArray path;
    char buffer[512];
    ssize_t got;
    while ((got = ::read(fds[0], buffer, sizeof buffer)) > 0)
        path.append(buffer, int(got));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? QFile::decodeName(path) : QString();
}

QString LookAlikeName()
{
    return QDir::temp().filePath(QStringLiteral("Zq-") + QUuid::createUuid().toString());
}
} // namespace

TEST(TempFoldersCleanup, OnlyThisProcesssOwnFoldersGoWhenTheLastWindowCloses)
{
    // Earlier tests of this program may have left folders of their own.
    CTempFoldersCleanup::RemoveOwnTempFolders();

    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    Touch(outside.filePath("precious"));

    // Ours: a tree with a link inside that leads out.
    const QString own = CreateZqTempFolder();
    ASSERT_FALSE(own.isEmpty());
    ASSERT_TRUE(QDir(own).mkpath("sub/deeper"));
    Touch(own + "/sub/deeper/file");
    ASSERT_TRUE(QFile::link(outside.path(), own + "/sub/out"));
    const QString ownEmpty = CreateZqTempFolder();
    ASSERT_FALSE(ownEmpty.isEmpty());

    // Ours once, now a link at its name.
    const QString replaced = CreateZqTempFolder();
    ASSERT_TRUE(QDir().rmdir(replaced));
    ASSERT_TRUE(QFile::link(outside.path(), replaced));

    // Not ours: another process's, one only named like ours, a link named so.
    const QString another = FolderOfAnotherProcess();
    ASSERT_FALSE(another.isEmpty());
    Touch(another + "/kept");
    const QString lookAlike = LookAlikeName();
    ASSERT_TRUE(QDir().mkdir(lookAlike));
    Touch(lookAlike + "/kept");
    const QString link = LookAlikeName();
    ASSERT_TRUE(QFile::link(outside.path(), link));

    {
        auto first = std::make_unique<CTempFoldersCleanup>();
        {
            CTempFoldersCleanup second;
        }
        EXPECT_TRUE(Exists(own)) << "another window is still open";
        first.reset();
    }

    EXPECT_FALSE(Exists(own));
    EXPECT_FALSE(Exists(ownEmpty));
    EXPECT_TRUE(QFileInfo(replaced).isSymLink());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(another + "/kept"));
    EXPECT_TRUE(QFileInfo::exists(lookAlike + "/kept"));
    EXPECT_TRUE(QFileInfo::exists(outside.filePath("precious")));
    // The link at an old name of ours is still there.
    EXPECT_EQ(1, CTempFoldersCleanup::RemoveOwnTempFolders());

    QFile::remove(replaced);
    QFile::remove(link);
    QDir(another).removeRecursively();
    QDir(lookAlike).removeRecursively();
}
