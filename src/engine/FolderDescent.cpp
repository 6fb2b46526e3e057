#include "engine/FolderDescent.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace FolderDescent {

namespace {

// Closes the handle it holds when it goes.
class CHandle
{
public:
    explicit CHandle(int fd = -1)
        : m_fd(fd)
    {
    }
    ~CHandle() { Reset(-1); }
    CHandle(const CHandle&) = delete;
    CHandle& operator=(const CHandle&) = delete;
    int Get() const { return m_fd; }
    void Reset(int fd)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }
    // Hands the handle over without closing it.
    int Release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }

private:
    int m_fd;
};

const int kOpenFolder = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

bool IsCleanName(const QChar* name, int size)
{
    if (size == 0)
        return false;
    if (name[0] == QLatin1Char('.') && (size == 1 || (size == 2 && name[1] == QLatin1Char('.'))))
        return false;
    return true;
}

} // namespace

Result MakeFoldersBelow(const QString& base, const QString& folder,
                        const std::function<void(const QString&, bool)>& made)
{
    if (base.isEmpty() || folder.size() <= base.size() + 1 || !folder.startsWith(base)
        || folder.at(base.size()) != QLatin1Char('/'))
        return kNotTaken;
    // The base is the caller's own folder: a link there is its choice.
    CHandle at(::open(QFile::encodeName(base).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (at.Get() < 0)
        return kNotTaken;
    const QChar* const text = folder.constData();
    const int size = folder.size();
    int start = base.size() + 1;
    bool first = true;
    while (start < size) {
        int end = start;
        while (end < size && text[end] != QLatin1Char('/'))
            ++end;
        if (!IsCleanName(text + start, end - start))
            return kNotTaken;
        const QByteArray name = QFile::encodeName(QString::fromRawData(text + start, end - start));
        // mkdirat never follows a link that holds the name; the open below
        // refuses one. Either way such a name is left to the caller.
        if (::mkdirat(at.Get(), name.constData(), 0777) == 0) {
            if (made)
                made(QString(text, end), first);
            first = false;
        } else if (errno != EEXIST) {
            return kNotTaken;
        }
        const int next = ::openat(at.Get(), name.constData(), kOpenFolder);
        if (next < 0)
            return kNotTaken;
        at.Reset(next);
        start = end + 1;
    }
    return kMade;
}

namespace {

// The identity of an open object; false when the system cannot tell it.
bool IdentityOf(int fd, dev_t& device, ino_t& inode)
{
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return false;
    device = st.st_dev;
    inode = st.st_ino;
    return true;
}

} // namespace

bool IsFolderAtOrBelow(int fd, int ancestorFd)
{
    dev_t ancestorDevice;
    ino_t ancestorInode;
    if (!IdentityOf(ancestorFd, ancestorDevice, ancestorInode))
        return false;
    CHandle at(::fcntl(fd, F_DUPFD_CLOEXEC, 0));
    if (at.Get() < 0)
        return false;
    dev_t device;
    ino_t inode;
    if (!IdentityOf(at.Get(), device, inode))
        return false;
    // Every step goes one level up, and the root is its own parent: the
    // walk ends within the depth of the tree.
    for (;;) {
        if (device == ancestorDevice && inode == ancestorInode)
            return true;
        CHandle up(::openat(at.Get(), "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (up.Get() < 0)
            return false;
        dev_t upDevice;
        ino_t upInode;
        if (!IdentityOf(up.Get(), upDevice, upInode))
            return false;
        if (upDevice == device && upInode == inode)
            return false;
        device = upDevice;
        inode = upInode;
        at.Reset(up.Get());
        // `up` must not close what `at` holds now.
        up.Release();
    }
}

SOpenedFolder OpenFolderBelow(int baseFd, const QString& base, const QString& folder)
{
    SOpenedFolder result;
    CHandle at(::fcntl(baseFd, F_DUPFD_CLOEXEC, 0));
    if (at.Get() < 0) {
        result.error = errno;
        return result;
    }
    if (folder != base
        && (folder.size() <= base.size() + 1 || !folder.startsWith(base) || folder.at(base.size()) != QLatin1Char('/'))) {
        result.error = EINVAL;
        return result;
    }
    const QChar* const text = folder.constData();
    const int size = folder.size();
    for (int start = folder == base ? size : base.size() + 1; start < size;) {
        int end = start;
        while (end < size && text[end] != QLatin1Char('/'))
            ++end;
        if (!IsCleanName(text + start, end - start)) {
            result.error = EINVAL;
            return result;
        }
        const QByteArray name = QFile::encodeName(QString::fromRawData(text + start, end - start));
        int next = ::openat(at.Get(), name.constData(), kOpenFolder);
        if (next < 0 && errno == ENOENT) {
            // A free name is made a folder; mkdirat never follows a link
            // that holds it, and one made meanwhile is found by the open.
            if (::mkdirat(at.Get(), name.constData(), 0777) != 0 && errno != EEXIST) {
                result.error = errno;
                return result;
            }
            next = ::openat(at.Get(), name.constData(), kOpenFolder);
        }
        if (next < 0 && (errno == ELOOP || errno == ENOTDIR)) {
            struct stat st;
            if (::fstatat(at.Get(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
                result.error = errno;
                return result;
            }
            if (!S_ISLNK(st.st_mode)) {
                result.error = ENOTDIR;
                return result;
            }
            // A link: followed only to a folder inside the base.
            next = ::openat(at.Get(), name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (next < 0) {
                if (errno == ENOENT) {
                    result.status = kDangling;
                    return result;
                }
                result.error = errno;
                return result;
            }
            CHandle followed(next);
            if (!IsFolderAtOrBelow(followed.Get(), baseFd)) {
                result.status = kLeadsOutside;
                return result;
            }
            result.linkMet = true;
            next = followed.Release();
        }
        if (next < 0) {
            result.error = errno;
            return result;
        }
        at.Reset(next);
        start = end + 1;
    }
    result.status = kOpened;
    result.fd = at.Release();
    return result;
}

} // namespace FolderDescent
