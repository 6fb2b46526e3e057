#pragma once
// CheckSourceUnchanged: whether a file stored into an archive is still the
// file that was listed, once all of it was read. An entry records the size
// and time of the listing; a file that was cut, grew or was rewritten in
// between would be stored as data that never existed together, so both
// archive writers fail such a file instead of storing it.
//
// Contract: any thread; reads the file's status only. Returns 0 when the
// bytes read match the listed size and the file's size and modification
// time (to the millisecond; an invalid listed time is not compared) still
// match the listing; otherwise -1, with the file noted (FailureNote.h) as
// having changed while it was read (introduced by "Can't read file"), or
// -11 with the system's reason when the file is gone.
#include <QDateTime>
#include <QString>

int CheckSourceUnchanged(const QString& path, qint64 listedSize, const QDateTime& listedTime, qint64 bytesRead);

// The reason noted for a file that changed while it was read.
QString SourceChangedReason();
