#pragma once
// CRarOutFile: the file that the RAR layer writes one extracted entry to, a
// retrying file from the file factory. A file it created and did not finish
// (a failure, or a code thrown while it was being written) is removed when
// the object goes away, so an interrupted extraction leaves no partial file.
//
// Contract: one thread; Create and Write report failures by their result,
// never by throwing.
#include <QDateTime>
#include <QSharedPointer>
#include <QString>

class CRetryFile;

class CRarOutFile
{
public:
    CRarOutFile() = default;
    ~CRarOutFile();

    // Creates (or truncates) the file for writing.
    bool Create(const QString& path);
    // Writes all of `size` bytes; false on a short write.
    bool Write(const char* data, qint64 size);
    // Flushes, sets the modification time (when valid) and the permissions
    // of the stored POSIX mode (0: none; engine/ExtractedModes.h) and
    // closes; the file is then kept. False when the data could not be
    // flushed.
    bool Finish(const QDateTime& modified, quint32 storedMode);
    // The system's error number of the last failure (0: none).
    int SystemError() const { return m_SystemError; }

private:
    CRarOutFile(const CRarOutFile&) = delete;
    CRarOutFile& operator=(const CRarOutFile&) = delete;

    QSharedPointer<CRetryFile> m_File;
    QString m_Path;
    bool m_Kept = false;
    int m_SystemError = 0;
};
