#include "engine/ExtractedModes.h"

#include <algorithm>
#include <atomic>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>

namespace {

// The umask as the kernel reports it, without changing it; -1 where the
// report is not available.
int UmaskFromStatus()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix("Umask:");
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (!line.startsWith(prefix))
            continue;
        bool ok = false;
        const int mask = line.mid(prefix.size()).trimmed().toInt(&ok, 8);
        return ok ? (mask & 0777) : -1;
    }
    return -1;
}

std::atomic<int> g_keptUmask{-1};

// umask(2) only reads the mask by setting another and setting it back.
int UmaskBySettingIt()
{
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return int(mask & 0777);
}

int ReadUmask()
{
    // umask(2) only reads the mask by setting another: while it is changed,
    // a file that another thread creates would get the wrong one. The
    // kernel's status report reads it without a change; the set-and-restore
    // is the last resort where /proc is missing, and main reads the mask
    // before any thread exists, so that even then no other thread can run.
    const int reported = UmaskFromStatus();
    return reported >= 0 ? reported : UmaskBySettingIt();
}

// A folder's permissions through a descriptor of the folder itself: a link
// that took its place meanwhile is not followed.
void ApplyFolderPermissions(const QByteArray& path, int permissions)
{
    int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        ::fchmod(fd, mode_t(permissions));
        ::close(fd);
        return;
    }
    // A folder that its present mode closes to reading (0311) still has a
    // path descriptor; its mode is changed through the descriptor's name.
    fd = ::open(path.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    const QByteArray byDescriptor = "/proc/self/fd/" + QByteArray::number(fd);
    ::chmod(byDescriptor.constData(), mode_t(permissions));
    ::close(fd);
}

} // namespace

int ProcessUmask()
{
    const int kept = g_keptUmask.load(std::memory_order_acquire);
    if (kept >= 0)
        return kept;
    static const int mask = ReadUmask();
    return mask;
}

void KeepUmaskBeforeThreads()
{
    g_keptUmask.store(UmaskBySettingIt(), std::memory_order_release);
}

int StoredPermissions(quint64 storedMode)
{
    if (storedMode == 0)
        return -1;
    return int(storedMode & 0777) & ~ProcessUmask();
}

bool ApplyStoredPermissions(int fd, quint64 storedMode)
{
    const int permissions = StoredPermissions(storedMode);
    if (permissions < 0)
        return true;
    return fd >= 0 && ::fchmod(fd, mode_t(permissions)) == 0;
}

void CFolderModes::Note(const QString& path, quint64 storedMode)
{
    const int permissions = StoredPermissions(storedMode);
    if (permissions >= 0 && !path.isEmpty())
        m_folders.append(qMakePair(path, permissions));
}

void CFolderModes::Apply()
{
    // Longest path first: a folder below another is done before the folder
    // that holds it may close.
    std::stable_sort(m_folders.begin(), m_folders.end(),
                     [](const QPair<QString, int>& a, const QPair<QString, int>& b) {
                         return a.first.size() > b.first.size();
                     });
    for (const QPair<QString, int>& folder : qAsConst(m_folders))
        ApplyFolderPermissions(QFile::encodeName(folder.first), folder.second);
    m_folders.clear();
}
