/*
 * Gathers a stream's bytes in one QByteArray, checking the limit before anything is appended, so a
 * write over it is not cut to fit.
 */
#include "backends/sevenzip/OutMemStream.h"

#include <new>

namespace z7 {

// The cap keeps the total within int, which the append takes.
COutMemStream::COutMemStream(qint64 limit, bool dropBeyondLimit)
    : m_limit(qMin(limit, qint64(0x7FFFFFFF)))
    , m_dropBeyondLimit(dropBeyondLimit)
{
}

HRESULT COutMemStream::QueryInterface(const GUID& iid, void** out)
{
    if (iid == IID_IUnknown || iid == IID_ISequentialOutStream)
        return Give(static_cast<ISequentialOutStream*>(this), out);
    *out = nullptr;
    return E_NOINTERFACE;
}

HRESULT COutMemStream::Write(const void* data, std::uint32_t size, std::uint32_t* processed)
{
    if (processed)
        *processed = 0;
    // With a limit of 10 and 8 bytes held, a write of 3 goes over, one of 2 fits.
    if (qint64(m_data.size()) + qint64(size) > m_limit) {
        if (!m_dropBeyondLimit)
            return E_OUTOFMEMORY;
        m_overflowed = true;
        if (processed)
            *processed = size;
        return S_OK;
    }
    try {
        m_data.append(static_cast<const char*>(data), int(size));
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    if (processed)
        *processed = size;
    return S_OK;
}

} // namespace z7
