#pragma once
// z7::COutMemStream: an output stream that collects what the plug-in writes
// in memory, up to a limit.
//
// Contract: used by one thread at a time. A write beyond the limit fails
// with E_OUTOFMEMORY and keeps nothing of that write; with `dropBeyondLimit`
// it succeeds instead, still keeping nothing of it, and Overflowed() tells.
// Never throws.
#include "backends/sevenzip/Com.h"

#include <QByteArray>

namespace z7 {

class COutMemStream final : public CUnknownImpl<ISequentialOutStream>
{
public:
    explicit COutMemStream(qint64 limit = qint64(1) << 30, bool dropBeyondLimit = false);

    const QByteArray& Data() const { return m_data; }
    bool Overflowed() const { return m_overflowed; }

    HRESULT QueryInterface(const GUID& iid, void** out) override;
    HRESULT Write(const void* data, std::uint32_t size, std::uint32_t* processed) override;

private:
    ~COutMemStream() override = default;

    qint64 m_limit;
    bool m_dropBeyondLimit;
    bool m_overflowed = false;
    QByteArray m_data;
};

} // namespace z7
