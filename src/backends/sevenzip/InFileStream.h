#pragma once
// z7::CInFileStream: a seekable input stream over one archive file, the only
// way in which the plug-in reads archives (it opens no file itself). The file
// is a retrying file of the file factory, so a failed open, seek or read on
// an operation worker asks the user whether to try again.
//
// Contract: used by one thread at a time (the thread that runs the plug-in
// call, or one of the plug-in's decoder threads while that call waits).
// Seek only notes the position; the file moves there at the next Read.
// Reads smaller than a window of the file are served from the last window
// read (the file is read a window at a time, without a buffer of its own),
// so the small reads and seeks back and forth over an archive's headers cost
// no system call each; the archive is not expected to change meanwhile.
// Read, Seek and GetSize return a failure result instead of throwing; an
// exception from the file layer is kept in the exception slot and reported
// to the plug-in as E_ABORT, for the host to rethrow once the plug-in call
// has returned (a declined retry: -1 on the main thread, -9 on a worker).
#include "backends/sevenzip/Com.h"

#include "foundation/RetryFile.h"

#include <QByteArray>
#include <QSharedPointer>
#include <QString>

#include <memory>

namespace z7 {

class CInFileStream final : public CUnknownImpl<IInStream, IStreamGetSize>
{
public:
    explicit CInFileStream(std::shared_ptr<CExceptionSlot> slot);

    // Opens the file for reading; false when it cannot be opened. May throw
    // the result code of a declined retry.
    bool Open(const QString& path);
    const QString& FilePath() const { return m_path; }
    // The file underneath (null before Open).
    const QSharedPointer<CRetryFile>& File() const { return m_file; }

    HRESULT QueryInterface(const GUID& iid, void** out) override;
    HRESULT Read(void* data, std::uint32_t size, std::uint32_t* processed) override;
    HRESULT Seek(std::int64_t offset, std::uint32_t origin, std::uint64_t* newPosition) override;
    HRESULT GetSize(std::uint64_t* size) override;

private:
    ~CInFileStream() override = default;

    std::shared_ptr<CExceptionSlot> m_slot;
    QSharedPointer<CRetryFile> m_file;
    QString m_path;
    // Where the plug-in stands. The file is moved there only when it reads:
    // the plug-in seeks to where it already is, or seeks several times
    // before it reads, for most items.
    qint64 m_position = 0;
    // m_windowSize bytes of the file from m_windowAt on, as last read, at
    // the start of m_window.
    QByteArray m_window;
    qint64 m_windowAt = 0;
    qint64 m_windowSize = 0;

public:
    // Reads of this size and larger go to the file directly.
    static constexpr int WindowBytes = 64 << 10;
};

} // namespace z7
