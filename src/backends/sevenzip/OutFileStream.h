#pragma once
// z7::COutFileStream: the output stream through which the plug-in writes one
// extracted file, over a retrying file of the file factory.
//
// A failed write fails the file, not the extraction: the system's error
// number goes to the shared `failure` (the first one counts), and this and
// all later data of the item are taken without being written, so that the
// plug-in goes on with the next item (in a solid block it must decode the
// rest anyway). The extraction callback reads `failure` when the item ends.
//
// Contract: used by one thread at a time (the plug-in may write from one of
// its decoder threads while the extraction call waits). Write always
// returns S_OK; it never throws.
#include "backends/sevenzip/Com.h"
#include "foundation/RetryFile.h"

#include <QSharedPointer>

#include <memory>

namespace z7 {

class COutFileStream final : public CUnknownImpl<ISequentialOutStream>
{
public:
    // `file` is open for writing; `failure` starts at 0.
    COutFileStream(QSharedPointer<CRetryFile> file, std::shared_ptr<int> failure);

    HRESULT QueryInterface(const GUID& iid, void** out) override;
    HRESULT Write(const void* data, std::uint32_t size, std::uint32_t* processed) override;

private:
    ~COutFileStream() override = default;

    QSharedPointer<CRetryFile> m_file;
    std::shared_ptr<int> m_failure;
};

} // namespace z7
