/*
 * Passes the bytes it is handed to a retry file and keeps the first write error in a shared int,
 * while the caller is told that every write succeeded in full.
 */
#include "backends/sevenzip/OutFileStream.h"

#include <cerrno>

namespace z7 {

COutFileStream::COutFileStream(QSharedPointer<CRetryFile> file, std::shared_ptr<int> failure)
    : m_file(std::move(file))
    , m_failure(std::move(failure))
{
}

HRESULT COutFileStream::QueryInterface(const GUID& iid, void** out)
{
    if (iid == IID_IUnknown || iid == IID_ISequentialOutStream)
        return Give(static_cast<ISequentialOutStream*>(this), out);
    *out = nullptr;
    return E_NOINTERFACE;
}

HRESULT COutFileStream::Write(const void* data, std::uint32_t size, std::uint32_t* processed)
{
    if (processed)
        *processed = size;
    // After a failure later data is dropped, so the first error code stays.
    if (size == 0 || *m_failure != 0)
        return S_OK;
    // Cleared so that an older errno is not taken for this write's; a short write that sets none
    // becomes EIO.
    errno = 0;
    const qint64 written = m_file->write(static_cast<const char*>(data), qint64(size));
    if (written != qint64(size))
        *m_failure = errno != 0 ? errno : EIO;
    return S_OK;
}

} // namespace z7
