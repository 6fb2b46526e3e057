#pragma once
// z7::COutFileStream: the output stream through which the plug-in writes one
// extracted file, over a retrying file of the file factory.
//
// Contract: used by one thread at a time (the plug-in may write from one of
// its decoder threads while the extraction call waits). Write returns
// E_DISK_FULL when the file system is full and E_FAIL for other write
// failures; it never throws.
#include "backends/sevenzip/Com.h"
#include "foundation/RetryFile.h"

#include <QSharedPointer>

namespace z7 {

class COutFileStream final : public CUnknownImpl<ISequentialOutStream>
{
public:
    // `file` is open for writing.
    explicit COutFileStream(QSharedPointer<CRetryFile> file);

    HRESULT QueryInterface(const GUID& iid, void** out) override;
    HRESULT Write(const void* data, std::uint32_t size, std::uint32_t* processed) override;

private:
    ~COutFileStream() override = default;

    QSharedPointer<CRetryFile> m_file;
};

} // namespace z7
