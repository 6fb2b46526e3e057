#include "foundation/SourceChange.h"

#include <cerrno>

#include <sys/stat.h>

#include <QFile>

#include "foundation/FailureNote.h"
#include "foundation/ResultCodes.h"

QString SourceChangedReason()
{
    return QStringLiteral("it changed while it was read");
}

int CheckSourceUnchanged(const QString& path, qint64 listedSize, const QDateTime& listedTime, qint64 bytesRead)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        FailureNote::NoteErrno(path, errno, Rc::kCannotReadFile);
        return Rc::kCannotReadFile;
    }
    const qint64 nowMs = qint64(st.st_mtim.tv_sec) * 1000 + qint64(st.st_mtim.tv_nsec) / 1000000;
    const bool changed = bytesRead != listedSize || qint64(st.st_size) != listedSize
                         || (listedTime.isValid() && nowMs != listedTime.toMSecsSinceEpoch());
    if (!changed)
        return 0;
    FailureNote::Note(path, SourceChangedReason(), Rc::kCannotReadFile);
    return Rc::kFailed;
}
