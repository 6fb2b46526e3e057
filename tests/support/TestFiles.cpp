/*
 * Reads, writes and compares files for tests, and takes snapshots of folder trees as sorted lists
 * of text, so two states can be compared with a plain equality. Failed reads come back as marker
 * texts, while failed writes are reported as test failures. RewriteKeepingTime changes a file's
 * content so that only its change time gives it away.
 */
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TestFiles
{
QByteArray Read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A failed ASSERT leaves only this function; the calling test runs on unless it checks for the
// failure.
void Write(const QString& path, const QByteArray& bytes)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(bytes.size(), f.write(bytes));
}

namespace
{
// One number makes times comparable: 2 s and 5 ns give 2000000005.
qint64 ChangeNs(const struct stat& st)
{
    return qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
}
} // namespace

void RewriteKeepingTime(const QString& path, const QByteArray& bytes)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat before;
    ASSERT_EQ(0, ::stat(native.constData(), &before));
    // The file is overwritten without being cut, so shorter content would leave old bytes at the
    // end.
    ASSERT_EQ(qint64(before.st_size), qint64(bytes.size()));
    // A change made within the same clock step as the file's last one
    // would carry the same change time.
    const QByteArray probe = native + ".clock";
    bool moved = false;
    // The probe is made afresh beside the file on each round, so its change time shows that file
    // system's present clock. The loop ends once this is strictly later than the file's.
    for (int i = 0; i < 1000000 && !moved; ++i) {
        struct stat st;
        QFile f(QString::fromLocal8Bit(probe));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        ASSERT_EQ(0, ::stat(probe.constData(), &st));
        ::unlink(probe.constData());
        moved = ChangeNs(st) > ChangeNs(before);
    }
    ASSERT_TRUE(moved) << "the file system's clock did not move";

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_EQ(bytes.size(), f.write(bytes));
    // Closing flushes the data first; a write after the times are restored would move the
    // modification time again.
    f.close();
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(0, ::utimensat(AT_FDCWD, native.constData(), times, 0));
}

QStringList Tree(const QString& root)
{
    QStringList found;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    // Cuts the root and one slash, so `root` must not end in a slash: "/tmp/a/b/c" under "/tmp/a"
    // becomes "b/c".
    while (it.hasNext())
        found << it.next().mid(root.size() + 1);
    found.sort();
    return found;
}

QStringList TreeState(const QString& root, const std::function<bool(const QString&)>& skip)
{
    QStringList state;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st = {};
        // Links are described themselves, not their targets. Skipping a folder does not skip its
        // contents: each entry below it is put to `skip` separately.
        if ((skip && skip(path)) || ::lstat(QFile::encodeName(path).constData(), &st) != 0)
            continue;
        state << QStringLiteral("%1 %2 %3 %4.%5")
                     .arg(path)
                     .arg(st.st_mode & S_IFMT, 0, 8)
                     .arg(qint64(st.st_size))
                     .arg(qint64(st.st_mtim.tv_sec))
                     .arg(qint64(st.st_mtim.tv_nsec));
    }
    state.sort();
    return state;
}

QByteArray LinkText(const QString& path)
{
    char buffer[4096];
    const ssize_t n = ::readlink(QFile::encodeName(path).constData(), buffer, sizeof buffer);
    // readlink adds no terminating zero, so the length must come from its result.
    return n < 0 ? QByteArray("<no link>") : QByteArray(buffer, int(n));
}

// Compares device and inode without following links: two hard links match, a symbolic link and its
// target do not.
bool SameFile(const QString& a, const QString& b)
{
    struct stat sa, sb;
    return ::lstat(QFile::encodeName(a).constData(), &sa) == 0 && ::lstat(QFile::encodeName(b).constData(), &sb) == 0
           && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// The same seed and length give the same bytes on every run.
QByteArray RandomBytes(int n, quint32 seed)
{
    QRandomGenerator rng(seed);
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = char(rng.bounded(256));
    return b;
}
} // namespace TestFiles
