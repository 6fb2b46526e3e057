/*
 * Forwards each write to the wrapped stream, then adds the accepted bytes to a running CRC-32 and
 * size.
 */
#include "backends/sevenzip/CrcOutStream.h"

#include <zlib.h>

#include <utility>

namespace z7 {

CCrcOutStream::CCrcOutStream(CPtr<ISequentialOutStream> out)
    : m_out(std::move(out))
{
}

HRESULT CCrcOutStream::QueryInterface(const GUID& iid, void** out)
{
    if (iid == IID_IUnknown || iid == IID_ISequentialOutStream)
        return Give(static_cast<ISequentialOutStream*>(this), out);
    *out = nullptr;
    return E_NOINTERFACE;
}

HRESULT CCrcOutStream::Write(const void* data, std::uint32_t size, std::uint32_t* processed)
{
    std::uint32_t taken = 0;
    const HRESULT hr = m_out->Write(data, size, &taken);
    // Covers `taken`, not `size`: of 100 bytes offered and 60 accepted, 60 count, even when hr is
    // a failure.
    m_crc = quint32(crc32(m_crc, static_cast<const Bytef*>(data), uInt(taken)));
    m_size += taken;
    if (processed)
        *processed = taken;
    return hr;
}

} // namespace z7
