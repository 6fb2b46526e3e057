#include "foundation/StaleTempFiles.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The parts of a name of ours: the process id, and for a Zq volume what
// it stands for (BASE and its ending). The names are matched by hand: a
// pattern matcher's tables and code would be loaded into every run for
// the handful of names in the archive's folder.
struct CTempName
{
    qint64 pid = -1;
    QStringView base;
    QStringView ending;
};

bool IsAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool IsLowerHex(QChar c)
{
    return IsAsciiDigit(c) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
}

// Takes TAG ("<pid>-<12 lower-case hex digits>") off the end of `name`, the
// pid of at most ten digits: the pid, or -1 when `name` does not end so.
qint64 TakeTagFromEnd(QStringView& name)
{
    const int kHexDigits = 12;
    int end = int(name.size());
    if (end < kHexDigits + 2)
        return -1;
    for (int i = end - kHexDigits; i < end; ++i) {
        if (!IsLowerHex(name[i]))
            return -1;
    }
    end -= kHexDigits;
    if (name[end - 1] != QLatin1Char('-'))
        return -1;
    const int digitsEnd = --end;
    while (end > 0 && IsAsciiDigit(name[end - 1]))
        --end;
    if (digitsEnd - end < 1 || digitsEnd - end > 10)
        return -1;
    qint64 pid = 0;
    for (int i = end; i < digitsEnd; ++i)
        pid = pid * 10 + (name[i].unicode() - '0');
    name = name.left(end);
    return pid;
}

// ".zq-" TAG ".tmp", or "." BASE "_zq-" TAG [".part" DIGITS] ".zq", exactly.
bool ParseTempName(QStringView name, CTempName& out)
{
    const QLatin1String tmpStart(".zq-"), tmpEnd(".tmp"), volumeMark("_zq-"), volumeEnd(".zq"), part(".part");
    if (name.startsWith(tmpStart) && name.endsWith(tmpEnd)) {
        QStringView rest = name.mid(tmpStart.size(), name.size() - tmpStart.size() - tmpEnd.size());
        const qint64 pid = TakeTagFromEnd(rest);
        if (pid >= 0 && rest.isEmpty()) {
            out = CTempName();
            out.pid = pid;
            return true;
        }
    }
    if (!name.startsWith(QLatin1Char('.')) || !name.endsWith(volumeEnd))
        return false;
    QStringView rest = name.chopped(volumeEnd.size());
    int digits = int(rest.size());
    while (digits > 0 && IsAsciiDigit(rest[digits - 1]))
        --digits;
    if (digits < int(rest.size()) && rest.left(digits).endsWith(part))
        rest = rest.left(digits - part.size());
    const QStringView ending = name.mid(rest.size());
    const qint64 pid = TakeTagFromEnd(rest);
    if (pid < 0 || !rest.endsWith(volumeMark) || rest.size() < 1 + volumeMark.size() + 1)
        return false;
    out.pid = pid;
    out.base = rest.mid(1, rest.size() - 1 - volumeMark.size());
    out.ending = ending;
    return true;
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
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    CTempName name;
    if (!ParseTempName(QStringView(path).mid(slash + 1), name) || name.base.isEmpty())
        return path;
    return path.left(slash + 1) + name.base.toString() + name.ending.toString();
}

int RemoveStaleTempFiles(const QString& folder)
{
    // The folder is read as bytes: names of ours are ASCII where it counts,
    // and each is removed by the bytes it was listed under. (A listing
    // through Qt would load the character-set tables into every run to
    // check each name of the folder.)
    const QByteArray path = QFile::encodeName(folder.isEmpty() ? QStringLiteral(".") : folder);
    DIR* const dir = ::opendir(path.constData());
    if (!dir)
        return 0;
    int removed = 0;
    while (const struct dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] != '.')
            continue;
        const QString name = QString::fromLatin1(entry->d_name);
        CTempName parsed;
        if (!ParseTempName(name, parsed) || !ProcessGone(parsed.pid))
            continue;
        if (RemoveIfUnlocked(path + '/' + entry->d_name))
            ++removed;
    }
    ::closedir(dir);
    return removed;
}
