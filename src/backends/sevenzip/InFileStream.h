#pragma once
// z7::CInFileStream: a seekable input stream over one archive file, the only
// way in which the plug-in reads archives (it opens no file itself).
//
// Contract: used by one thread at a time (the thread that runs the plug-in
// call, or one of the plug-in's decoder threads while that call waits).
// Read, Seek and GetSize return a failure result instead of throwing; an
// exception from the file layer is kept in the exception slot and reported
// to the plug-in as E_ABORT, for the host to rethrow once the plug-in call
// has returned.
#include "backends/sevenzip/Com.h"

#include <QFile>
#include <QString>

#include <memory>

namespace z7 {

class CInFileStream final : public CUnknownImpl<IInStream, IStreamGetSize>
{
public:
    explicit CInFileStream(std::shared_ptr<CExceptionSlot> slot);

    // Opens the file for reading; false when it cannot be opened.
    bool Open(const QString& path);
    const QString& FilePath() const { return m_path; }

    HRESULT QueryInterface(const GUID& iid, void** out) override;
    HRESULT Read(void* data, std::uint32_t size, std::uint32_t* processed) override;
    HRESULT Seek(std::int64_t offset, std::uint32_t origin, std::uint64_t* newPosition) override;
    HRESULT GetSize(std::uint64_t* size) override;

private:
    ~CInFileStream() override = default;

    std::shared_ptr<CExceptionSlot> m_slot;
    QFile m_file;
    QString m_path;
};

} // namespace z7
