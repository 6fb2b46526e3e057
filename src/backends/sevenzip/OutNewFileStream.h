#pragma once
// z7::COutNewFileStream: the output stream of a new file of an extraction.
// It keeps what the plug-in writes in memory, so that the file's data,
// time, permissions and closing can be finished off the extracting thread
// (engine/ExtractedFileWriter.h). The file is either created already (its
// descriptor is given) or still to be created by the writer (its path is
// given); a file that grows past what is kept is written through its
// descriptor as it comes, and one still to be created is then created here,
// exclusively.
//
// A failed write (or create) fails the file, not the extraction, as with
// COutFileStream: the first system error number is kept (Failure()), and
// later data is taken without being written.
//
// Contract: used by one thread at a time (the plug-in may write from one of
// its decoder threads). Write always returns S_OK; it never throws. The
// stream owns the descriptor: it closes it when it goes, unless ReleaseFd
// took it.
#include "backends/sevenzip/Com.h"

#include <QByteArray>
#include <QString>

namespace z7 {

class COutNewFileStream final : public CUnknownImpl<ISequentialOutStream>
{
public:
    COutNewFileStream(int fd, qint64 keptLimit, const QString& createPath = QString());

    HRESULT QueryInterface(const GUID& iid, void** out) override;
    HRESULT Write(const void* data, std::uint32_t size, std::uint32_t* processed) override;

    // The data not yet written to the file (all of it while it fits).
    QByteArray TakeKept();
    // Where the data given so far lies, for reading it back: all of it in
    // Kept() until it grew past what is kept, then all of it in the file
    // (WentThrough(); written as it came, nothing held back).
    bool WentThrough() const { return m_through; }
    const QByteArray& Kept() const { return m_kept; }
    // Every byte the plug-in gave, written or kept.
    qint64 Size() const { return m_size; }
    // The system's error number of the first failed write; 0: none.
    int Failure() const { return m_failure; }
    // The descriptor, now the caller's (-1 when the file is still to be
    // created).
    int ReleaseFd();
    // Closes the descriptor; true when this stream created the file (which
    // the caller then removes).
    bool CloseFile();

private:
    ~COutNewFileStream() override;
    bool WriteThrough(const char* data, qint64 size);

    int m_fd;
    qint64 m_keptLimit;
    QString m_createPath;
    bool m_created = false;
    QByteArray m_kept;
    qint64 m_size = 0;
    bool m_through = false;
    int m_failure = 0;
};

} // namespace z7
