/*
 * Keeps one failure per thread, filled only by Note; NoteErrno and NoteFileError first turn an
 * error number into text and then pass it there. Since a filled slot refuses further notes, a
 * leftover from one operation would hide the next one's cause, so a thread has to call Take or
 * Clear in between.
 */
#include "foundation/FailureNote.h"

#include <cerrno>
#include <cstring>

#include <QCoreApplication>

namespace {
thread_local CFailureNote t_note;
} // namespace

void FailureNote::Note(const QString& path, const QString& reason, int message, bool archive)
{
    // The path doubles as the "filled" mark, so a note without one is dropped: stored, it would
    // still count as empty.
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
    // With errno 0, SystemReason would give an empty text, so the device's own error string stands
    // in.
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
    return SystemText(systemError);
}

QString FailureNote::SystemText(int systemError)
{
    // The C library's English texts, so that the source text is what an
    // untranslated program showed before.
    static const struct
    {
        int error;
        const char* text;
    } kTexts[] = {
        {ENAMETOOLONG, QT_TRANSLATE_NOOP("SystemError", "File name too long")},
        {EACCES, QT_TRANSLATE_NOOP("SystemError", "Permission denied")},
        {EPERM, QT_TRANSLATE_NOOP("SystemError", "Operation not permitted")},
        {ENOSPC, QT_TRANSLATE_NOOP("SystemError", "No space left on device")},
        {EDQUOT, QT_TRANSLATE_NOOP("SystemError", "Disk quota exceeded")},
        {EROFS, QT_TRANSLATE_NOOP("SystemError", "Read-only file system")},
        {ENOENT, QT_TRANSLATE_NOOP("SystemError", "No such file or directory")},
        {ENOTDIR, QT_TRANSLATE_NOOP("SystemError", "Not a directory")},
        {EISDIR, QT_TRANSLATE_NOOP("SystemError", "Is a directory")},
        {EEXIST, QT_TRANSLATE_NOOP("SystemError", "File exists")},
        {EIO, QT_TRANSLATE_NOOP("SystemError", "Input/output error")},
        {ELOOP, QT_TRANSLATE_NOOP("SystemError", "Too many levels of symbolic links")},
        {EFBIG, QT_TRANSLATE_NOOP("SystemError", "File too large")},
        {EINVAL, QT_TRANSLATE_NOOP("SystemError", "Invalid argument")},
    };
    for (const auto& known : kTexts) {
        if (known.error != systemError)
            continue;
        const QString translated = QCoreApplication::translate("SystemError", known.text);
        // translate() hands back the source text when it finds no translation. EACCES then yields
        // "Permission denied" again, and the loop is left for strerror, as it is for a number
        // outside the table.
        if (translated != QLatin1String(known.text))
            return translated;
        break;
    }
    // strerror's bytes are in the locale's encoding, hence the local 8-bit decoding.
    return QString::fromLocal8Bit(std::strerror(systemError));
}
