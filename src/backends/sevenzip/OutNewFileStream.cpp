/*
 * Holds a file's bytes in memory while they fit a limit and, from the first write that exceeds it,
 * sends them to a descriptor. The switch is one-way: m_through stays set, the held bytes go out
 * first, and later writes bypass the buffer. Once m_failure is set, Write returns early and still
 * reports the full size.
 */
#include "backends/sevenzip/OutNewFileStream.h"

#include "engine/ExtractedFileWriter.h"

#include <cerrno>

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
    // With a limit of 100 and 60 bytes kept, 40 more still fit; 41 switch to the file.
    if (!m_through && m_kept.size() + qint64(size) <= m_keptLimit) {
        m_kept.append(bytes, int(size));
        return S_OK;
    }
    if (!m_through) {
        m_through = true;
        if (m_fd < 0) {
            m_fd = CreateExtractedFile(m_createPath);
            if (m_fd < 0) {
                // A failure of 0 would read as success, hence EIO.
                m_failure = errno != 0 ? errno : EIO;
                return S_OK;
            }
            m_created = true;
        }
        // WriteThrough overwrites m_failure, so going on after a failed first part could erase its
        // error.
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
    // A second call returns false, so the caller hears of a created file only once.
    const bool created = m_created;
    m_created = false;
    return created;
}

bool COutNewFileStream::WriteThrough(const char* data, qint64 size)
{
    m_failure = WriteWhole(m_fd, data, size);
    return m_failure == 0;
}

} // namespace z7
