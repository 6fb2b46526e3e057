#pragma once
// CSourceFile: a file that an archive writer stores, read from start to end
// with as few looks at the file as its checks need: one open (which also
// says whether the file is there) and one status of the open descriptor,
// which both tells a regular file and gives the stamp that the change check
// after reading compares (SourceChange.h). The pieces are read from that
// descriptor. A read that fails goes on through a CRetryFile of the file
// factory, opened by the name at the same position, so that the user is
// asked whether to try again as with every other read.
//
// Contract: used by one thread at a time (the archiving thread); blocks on
// the file system. Open returns 0; Rc::kCannotReadFile, with the file noted
// (FailureNote.h) and without a question, when the file is gone, is a
// folder or no regular file; other open failures go through the retry
// question (and end as kCannotReadFile, noted, when declined where that
// returns). Read returns the bytes read (0 at the end), or -1 with the file
// noted. A declined retry may throw as CRetryFile::CheckThrow does. The
// descriptor is closed by Close or the destructor.
#include <QSharedPointer>
#include <QString>

#include "foundation/SourceChange.h"

class CRetryFile;

class CSourceFile
{
public:
    explicit CSourceFile(const QString& path);
    ~CSourceFile();
    CSourceFile(const CSourceFile&) = delete;
    CSourceFile& operator=(const CSourceFile&) = delete;

    int Open();
    qint64 Read(char* data, qint64 capacity);
    void Close();
    // The open file's stamp, taken before the first byte was read.
    const CSourceStamp& Stamp() const { return m_stamp; }

private:
    // Opens the factory's retry file at m_done: false (noted) when that fails.
    bool FallBackToRetryFile();

    QString m_path;
    int m_fd = -1;
    qint64 m_done = 0;
    CSourceStamp m_stamp;
    QSharedPointer<CRetryFile> m_retry;
};
