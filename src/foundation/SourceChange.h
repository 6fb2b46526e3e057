#pragma once
// CheckSourceUnchanged: whether a file stored into an archive is still the
// file that was listed, once all of it was read. An entry records the size
// and time of the listing; a file that was cut, grew or was rewritten in
// between would be stored as data that never existed together, so both
// archive writers fail such a file instead of storing it.
//
// A rewrite in place can keep the size and put the old modification time
// back (touch -r does exactly that); the change time, which nobody can set,
// and the file's identity (device and inode, which a replacement by rename
// changes) still show it. So a reader takes the file's stamp
// (SourceStampOf) on the descriptor it reads from, before the first byte,
// and hands it to the check.
//
// Contract: any thread; reads the file's status only. Returns 0 when the
// bytes read match the listed size, the file's size and modification time
// (to the millisecond; an invalid listed time is not compared) still match
// the listing, and its device, inode and change time (to the nanosecond)
// are still those of the stamp (an invalid stamp is not compared);
// otherwise -1, with the file noted (FailureNote.h) as having changed while
// it was read (introduced by "Can't read file"), or -11 with the system's
// reason when the file is gone.
#include <QDateTime>
#include <QString>

struct CSourceStamp
{
    bool valid = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 changedNs = 0;   // change time, nanoseconds since 1970
};

// The stamp of the open file `descriptor`; invalid when it cannot be read.
CSourceStamp SourceStampOf(int descriptor);
// The stamp in a status the caller already holds (fstat of the descriptor).
CSourceStamp SourceStampOf(const struct stat& status);

int CheckSourceUnchanged(const QString& path, qint64 listedSize, const QDateTime& listedTime, qint64 bytesRead,
                         const CSourceStamp& stamp = CSourceStamp());
// The same check in two halves, for a check made on another thread than the
// one that reports it: SourceChangeOf notes nothing (0, -1, or -11 with the
// system's error number in `systemError`); NoteSourceChange notes what it
// found as CheckSourceUnchanged does and returns it.
int SourceChangeOf(const QString& path, qint64 listedSize, const QDateTime& listedTime, qint64 bytesRead,
                   const CSourceStamp& stamp, int& systemError);
int NoteSourceChange(const QString& path, int result, int systemError);

// The reason noted for a file that changed while it was read.
QString SourceChangedReason();
