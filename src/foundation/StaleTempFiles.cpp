#include "foundation/StaleTempFiles.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The pid is group 1 in both.
const QRegularExpression& TempNamePattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("^(?:\\.zq-(\\d{1,10})-[0-9a-f]{12}\\.tmp|\\..+_zq-(\\d{1,10})-[0-9a-f]{12}(?:\\.part\\d+)?\\.zq)$"));
    return pattern;
}

bool ProcessGone(qint64 pid)
{
    if (pid <= 0 || pid > 0x7fffffff || pid == qint64(::getpid()))
        return false;
    return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Removes `path` when it is still the regular file of this user seen by
// lstat and nobody holds a lock on it.
bool RemoveIfUnlocked(const QByteArray& path)
{
    struct stat before;
    if (::lstat(path.constData(), &before) != 0 || !S_ISREG(before.st_mode) || before.st_uid != ::geteuid())
        return false;
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool removed = false;
    struct stat opened;
    if (::fstat(fd, &opened) == 0 && SameFile(before, opened) && HoldTempFileLock(fd)) {
        struct stat now;
        // Still the same file under that name right before it goes.
        if (::lstat(path.constData(), &now) == 0 && SameFile(now, opened))
            removed = ::unlink(path.constData()) == 0;
    }
    ::close(fd);
    return removed;
}

} // namespace

bool HoldTempFileLock(int descriptor)
{
    return descriptor >= 0 && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0;
}

CTempFileLock::CTempFileLock(int descriptor)
{
    if (descriptor < 0)
        return;
    m_descriptor = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
    if (m_descriptor >= 0 && !HoldTempFileLock(m_descriptor)) {
        ::close(m_descriptor);
        m_descriptor = -1;
    }
}

CTempFileLock::~CTempFileLock()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

QString NewTempTag()
{
    const quint64 random = QRandomGenerator::system()->generate64() & Q_UINT64_C(0xffffffffffff);
    return QStringLiteral("%1-%2").arg(qint64(::getpid())).arg(random, 12, 16, QLatin1Char('0'));
}

QString TempVolumeTarget(const QString& path)
{
    static const QRegularExpression volume(
        QStringLiteral("^\\.(.+)_zq-\\d{1,10}-[0-9a-f]{12}((?:\\.part\\d+)?\\.zq)$"));
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const QRegularExpressionMatch match = volume.match(path.mid(slash + 1));
    if (!match.hasMatch())
        return path;
    return path.left(slash + 1) + match.captured(1) + match.captured(2);
}

int RemoveStaleTempFiles(const QString& folder)
{
    int removed = 0;
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString& name : names) {
        const QRegularExpressionMatch match = TempNamePattern().match(name);
        if (!match.hasMatch())
            continue;
        const QString pid = match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
        if (!ProcessGone(pid.toLongLong()))
            continue;
        if (RemoveIfUnlocked(QFile::encodeName(folder + QLatin1Char('/') + name)))
            ++removed;
    }
    return removed;
}
