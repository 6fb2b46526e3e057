#include "backends/sevenzip/OutNewFileStream.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace z7 {

COutNewFileStream::COutNewFileStream(int fd, qint64 keptLimit, const QString& createPath)
    : m_fd(fd)
    , m_keptLimit(keptLimit)
    , m_createPath(createPath)
{
}

COutNewFileStream::~COutNewFileStream()
{
    CloseFile();
}

HRESULT COutNewFileStream::QueryInterface(const GUID& iid, void** out)
{
    if (iid == IID_IUnknown || iid == IID_ISequentialOutStream)
        return Give(static_cast<ISequentialOutStream*>(this), out);
    *out = nullptr;
    return E_NOINTERFACE;
}

HRESULT COutNewFileStream::Write(const void* data, std::uint32_t size, std::uint32_t* processed)
{
    if (processed)
        *processed = size;
    if (size == 0 || m_failure != 0)
        return S_OK;
    const char* bytes = static_cast<const char*>(data);
    m_size += size;
    if (!m_through && m_kept.size() + qint64(size) <= m_keptLimit) {
        m_kept.append(bytes, int(size));
        return S_OK;
    }
    if (!m_through) {
        m_through = true;
        if (m_fd < 0) {
            do
                m_fd = ::open(QFile::encodeName(m_createPath).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                              0666);
            while (m_fd < 0 && errno == EINTR);
            if (m_fd < 0) {
                m_failure = errno != 0 ? errno : EIO;
                return S_OK;
            }
            m_created = true;
        }
        const QByteArray kept = TakeKept();
        if (!WriteThrough(kept.constData(), kept.size()))
            return S_OK;
    }
    WriteThrough(bytes, qint64(size));
    return S_OK;
}

QByteArray COutNewFileStream::TakeKept()
{
    QByteArray kept;
    kept.swap(m_kept);
    return kept;
}

int COutNewFileStream::ReleaseFd()
{
    const int fd = m_fd;
    m_fd = -1;
    return fd;
}

bool COutNewFileStream::CloseFile()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    const bool created = m_created;
    m_created = false;
    return created;
}

bool COutNewFileStream::WriteThrough(const char* data, qint64 size)
{
    while (size > 0) {
        const ssize_t written = ::write(m_fd, data, size_t(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            m_failure = written < 0 && errno != 0 ? errno : EIO;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

} // namespace z7
