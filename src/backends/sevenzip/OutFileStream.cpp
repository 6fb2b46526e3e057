#include "backends/sevenzip/OutFileStream.h"

#include <cerrno>

namespace z7 {

COutFileStream::COutFileStream(QSharedPointer<CRetryFile> file)
    : m_file(std::move(file))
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
        *processed = 0;
    if (size == 0)
        return S_OK;
    errno = 0;
    const qint64 written = m_file->write(static_cast<const char*>(data), qint64(size));
    if (written != qint64(size)) {
        const int error = errno;
        if (written > 0 && processed)
            *processed = std::uint32_t(written);
        return error == ENOSPC || error == EDQUOT ? E_DISK_FULL : E_FAIL;
    }
    if (processed)
        *processed = size;
    return S_OK;
}

} // namespace z7
