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

} // namespace FolderDescent
