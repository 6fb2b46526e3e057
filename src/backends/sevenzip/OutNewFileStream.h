#pragma once
// z7::COutNewFileStream: the output stream of a file that the extraction has
// just created under its own name. It keeps what the plug-in writes in
// memory, so that the file's data, time, permissions and closing can be
// finished off the extracting thread (engine/ExtractedFileWriter.h); a file
// larger than what is kept is written through its descriptor as it comes,
// from the first byte past that size.
//
// A failed write fails the file, not the extraction, as with
// COutFileStream: the first system error number is kept (Failure()), and
// later data is taken without being written.
//
// Contract: used by one thread at a time (the plug-in may write from one of
// its decoder threads). Write always returns S_OK; it never throws. The
// descriptor stays the caller's: this never closes it.
#include "backends/sevenzip/Com.h"

#include <QByteArray>

namespace z7 {

class COutNewFileStream final : public CUnknownImpl<ISequentialOutStream>
{
public:
    COutNewFileStream(int fd, qint64 keptLimit);

    HRESULT QueryInterface(const GUID& iid, void** out) override;
    HRESULT Write(const void* data, std::uint32_t size, std::uint32_t* processed) override;

    // The data not yet written to the descriptor (all of it while it fits).
    QByteArray TakeKept();
    // Every byte the plug-in gave, written or kept.
    qint64 Size() const { return m_size; }
    // The system's error number of the first failed write; 0: none.
    int Failure() const { return m_failure; }

private:
    ~COutNewFileStream() override = default;
    bool WriteThrough(const char* data, qint64 size);

    int m_fd;
    qint64 m_keptLimit;
    QByteArray m_kept;
    qint64 m_size = 0;
    bool m_through = false;
    int m_failure = 0;
};

} // namespace z7
