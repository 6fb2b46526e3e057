#pragma once
// FailureNote: the file and the system's reason behind a failed long
// operation, for the message that reports its result code. The lowest layer
// that sees a failure (a volume or archive file that cannot be created or
// written, a source that cannot be read or that changed while it was read)
// notes it where the errno is still at hand; the worker that runs the
// operation takes the note when the operation ends with a failure and shows
// it with the result code.
//
// Contract:
// - One note per thread (thread-local): the writers and readers of an
//   operation run on its worker thread. Note() keeps the first note until
//   Clear() or Take(): the first failure is the cause, later ones follow
//   from it.
// - `message` is the result code whose text introduces the note ("Can't read
//   file", "Can't write file", ...); `archive` marks a failure of the archive
//   being written, which is reported under the archive's final name rather
//   than a temporary one.
// - Never throws; any thread.
#include <QFileDevice>
#include <QString>

struct CFailureNote
{
    QString path;
    QString reason;
    int message = 0;
    bool archive = false;

    bool IsEmpty() const { return path.isEmpty(); }
};

namespace FailureNote {
void Note(const QString& path, const QString& reason, int message, bool archive = false);
// The reason is the system's text for `systemError` (strerror).
void NoteErrno(const QString& path, int systemError, int message, bool archive = false);
// Notes a failed write or flush of `file`: `systemError` is errno taken right
// after it (cleared before it), since a write that stored part of its data
// before failing leaves the device's own error text empty.
void NoteFileError(const QString& path, const QFileDevice& file, int systemError, int message, bool archive = false);
// The note of this thread, forgotten.
CFailureNote Take();
void Clear();
// The system's text for an error number; empty for 0.
QString SystemReason(int systemError);
// The system's text for an error number, in the interface's language where
// the program translates it (the common errors of files and folders), else
// the C library's own text (strerror); without an installed translation, as
// in the console, always the C library's text. Any thread.
QString SystemText(int systemError);
} // namespace FailureNote
