// Temporary files of killed runs: the names the writers give their
// temporary files carry the writing process's id, and a later run removes
// exactly those of processes that are gone (same user, regular file, no
// lock on it), never a live process's file, a locked one, a link, a folder,
// a file below the folder or any other name.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "foundation/StaleTempFiles.h"
#include "foundation/TempFileBeside.h"
#include "support/ChildProcesses.h"
#include "support/TestFiles.h"

namespace {

QStringList Entries(const QString& dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

TEST(StaleTempFiles, OnlyOwnNamesOfGoneProcessesAreRemoved)
{
    QTemporaryDir tmp;
    const QString d = tmp.path();
    const QString dead = QString::number(ChildProcesses::DeadPid());
    ChildProcesses::LiveProcess live;
    const QString alive = QString::number(live.pid);
    const QString own = QString::number(getpid());

    const QStringList stale = {
        ".zq-" + dead + "-0123456789ab.tmp",
        ".x_zq-" + dead + "-0123456789ab.zq",
        ".x y_zq-" + dead + "-0123456789ab.part0001.zq",
        ".x y_zq-" + dead + "-0123456789ab.part0002.zq",
        ".a_zq-1-0123456789ab_zq-" + dead + "-0123456789ab.part12.zq", // the base holds a tag itself
        QFile::decodeName(".caf\xe9_zq-" + dead.toLatin1() + "-0123456789ab.zq"), // a base that is not UTF-8
    };
    const QStringList kept = {
        ".zq-" + alive + "-0123456789ab.tmp",          // its process lives
        ".x_zq-" + alive + "-0123456789ab.zq",
        ".zq-" + own + "-0123456789ab.tmp",            // this process's own
        ".zq-" + dead + "-aaaaaaaaaaaa.tmp",           // locked below
        ".zq-0123456789abcdef.tmp",                    // other names
        ".zq-" + dead + "-0123456789AB.tmp",
        ".zq-" + dead + "-0123456789ab.tmp.bak",
        "zq-" + dead + "-0123456789ab.tmp",
        "x_zq-" + dead + "-0123456789ab.zq",
        ".x_zq-" + dead + "-0123456789ab.zip",
        ".arc_12_-34.zq",
        "._zq-" + dead + "-0123456789ab.zq",                // no base
        ".x_zq-" + dead + "-0123456789ab.part.zq",          // a part without its number
        ".x_zq-" + dead + "-0123456789ab.tmp",              // a volume's tag, a file's ending
        ".zq-12345678901-0123456789ab.tmp",                 // eleven digits of pid
        ".zq--0123456789ab.tmp",
        ".zq-" + dead + "-0123456789a.tmp",
        ".zq-" + dead + "-0123456789ab.tmp\n",              // not that name exactly
        "arc_123.zq",
    };
    for (const QString& name : stale + kept)
        TestFiles::Write(d + "/" + name, "x");
    // A link and a folder under a stale name, and a stale name one level down.
    TestFiles::Write(d + "/target", "keep");
    ASSERT_EQ(0, symlink("target", QFile::encodeName(d + "/.zq-" + dead + "-bbbbbbbbbbbb.tmp").constData()));
    ASSERT_TRUE(QDir().mkpath(d + "/.zq-" + dead + "-cccccccccccc.tmp"));
    TestFiles::Write(d + "/sub/.zq-" + dead + "-0123456789ab.tmp", "x");

    const int locked = open(QFile::encodeName(d + "/.zq-" + dead + "-aaaaaaaaaaaa.tmp").constData(), O_RDONLY);
    ASSERT_GE(locked, 0);
    ASSERT_EQ(0, flock(locked, LOCK_EX));

    const QStringList before = Entries(d);
    EXPECT_EQ(stale.size(), RemoveStaleTempFiles(d));
    close(locked);

    QStringList expected = before;
    for (const QString& name : stale)
        expected.removeAll(name);
    EXPECT_EQ(expected, Entries(d));
    EXPECT_TRUE(QFileInfo::exists(d + "/sub/.zq-" + dead + "-0123456789ab.tmp"));
    EXPECT_EQ("keep", TestFiles::Read(d + "/target"));

    // Once its lock is gone, the dead process's file goes too.
    EXPECT_EQ(1, RemoveStaleTempFiles(d));
    EXPECT_FALSE(QFileInfo::exists(d + "/.zq-" + dead + "-aaaaaaaaaaaa.tmp"));
}

TEST(StaleTempFiles, TheWritersTemporaryFileCarriesTheTagAndIsLockedWhileOpen)
{
    QTemporaryDir tmp;
    QSharedPointer<CRetryFile> file = CreateTempFileBeside(tmp.path() + "/a.zip");
    ASSERT_TRUE(file);
    const QString name = QFileInfo(file->fileName()).fileName();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\.zq-%1-[0-9a-f]{12}\\.tmp$").arg(getpid())).match(name).hasMatch())
        << name.toStdString();
    const int other = open(QFile::encodeName(file->fileName()).constData(), O_RDONLY);
    ASSERT_GE(other, 0);
    EXPECT_NE(0, flock(other, LOCK_EX | LOCK_NB));
    file->close();
    EXPECT_EQ(0, flock(other, LOCK_EX | LOCK_NB));
    close(other);
}

} // namespace
