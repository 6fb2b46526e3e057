#include "foundation/FailureNote.h"

#include <cstring>

namespace {
thread_local CFailureNote t_note;
} // namespace

void FailureNote::Note(const QString& path, const QString& reason, int message, bool archive)
{
    if (!t_note.IsEmpty() || path.isEmpty())
        return;
    t_note.path = path;
    t_note.reason = reason;
    t_note.message = message;
    t_note.archive = archive;
}

void FailureNote::NoteErrno(const QString& path, int systemError, int message, bool archive)
{
    Note(path, SystemReason(systemError), message, archive);
}

void FailureNote::NoteFileError(const QString& path, const QFileDevice& file, int systemError, int message,
                                bool archive)
{
    Note(path, systemError != 0 ? SystemReason(systemError) : file.errorString(), message, archive);
}

CFailureNote FailureNote::Take()
{
    CFailureNote note = t_note;
    t_note = CFailureNote();
    return note;
}

void FailureNote::Clear()
{
    t_note = CFailureNote();
}

QString FailureNote::SystemReason(int systemError)
{
    if (systemError == 0)
        return QString();
    return QString::fromLocal8Bit(std::strerror(systemError));
}
