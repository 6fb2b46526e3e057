#pragma once
// z7::CCrcOutStream: passes what the plug-in writes on to the stream it was
// given and keeps the CRC-32 (the zlib polynomial) and the count of all of
// it, so that the data can be checked against what the archive says of it
// where the plug-in could not check it itself.
//
// Contract: used by one thread at a time (the plug-in's). Write passes on
// what the stream given answers; only what that stream took is counted.
// Never throws.
#include "backends/sevenzip/Com.h"

namespace z7 {

class CCrcOutStream final : public CUnknownImpl<ISequentialOutStream>
{
public:
    explicit CCrcOutStream(CPtr<ISequentialOutStream> out);

    quint32 Crc() const { return m_crc; }
    std::uint64_t Size() const { return m_size; }

    HRESULT QueryInterface(const GUID& iid, void** out) override;
    HRESULT Write(const void* data, std::uint32_t size, std::uint32_t* processed) override;

private:
    ~CCrcOutStream() override = default;

    CPtr<ISequentialOutStream> m_out;
    quint32 m_crc = 0;
    std::uint64_t m_size = 0;
};

} // namespace z7
