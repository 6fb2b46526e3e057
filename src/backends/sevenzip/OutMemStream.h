#pragma once
// z7::COutMemStream: an output stream that collects what the plug-in writes
// in memory, up to a limit.
//
// Contract: used by one thread at a time. A write beyond the limit fails
// with E_OUTOFMEMORY and keeps nothing of that write. Never throws.
#include "backends/sevenzip/Com.h"

#include <QByteArray>

namespace z7 {

class COutMemStream final : public CUnknownImpl<ISequentialOutStream>
{
public:
    explicit COutMemStream(qint64 limit = qint64(1) << 30);

    const QByteArray& Data() const { return m_data; }

    HRESULT QueryInterface(const GUID& iid, void** out) override;
    HRESULT Write(const void* data, std::uint32_t size, std::uint32_t* processed) override;

private:
    ~COutMemStream() override = default;

    qint64 m_limit;
    QByteArray m_data;
};

} // namespace z7
