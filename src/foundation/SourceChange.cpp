/*
 * Takes a file's identity and change time from its status, then compares them, the size and the
 * modification time with a fresh status once reading is over. SourceChangeOf only finds the result
 * and NoteSourceChange only reports it; CheckSourceUnchanged runs both in that order, handing the
 * system's error number from one to the other.
 */
#include "foundation/SourceChange.h"

#include <cerrno>

#include <sys/stat.h>

#include <QCoreApplication>
#include <QFile>

#include "foundation/FailureNote.h"
#include "foundation/LocalTimeCache.h"
#include "foundation/ResultCodes.h"

CSourceStamp SourceStampOf(const struct stat& st)
{
    CSourceStamp stamp;
    stamp.valid = true;
    stamp.device = quint64(st.st_dev);
    stamp.inode = quint64(st.st_ino);
    stamp.changedNs = qint64(st.st_ctim.tv_sec) * 1000000000 + qint64(st.st_ctim.tv_nsec);
    return stamp;
}

QString SourceChangedReason()
{
    return QCoreApplication::translate("SourceChangedReason", "it changed while it was read");
}

CSourceStamp SourceStampOf(int descriptor)
{
    struct stat st;
    // A negative descriptor or a failed fstat gives a stamp whose valid is false, which makes
    // SourceChangeOf skip the device, inode and change time.
    if (descriptor < 0 || ::fstat(descriptor, &st) != 0)
        return CSourceStamp();
    return SourceStampOf(st);
}

int SourceChangeOf(const QString& path, qint64 listedSize, const QDateTime& listedTime, qint64 bytesRead,
                   const CSourceStamp& stamp, int& systemError)
{
    systemError = 0;
    // The name itself, not what a link at it names: a file swapped for a link
    // after it was listed would otherwise pass as the file the link leads
    // to, and that file's contents be stored under the listed name.
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) {
        systemError = errno;
        return Rc::kCannotReadFile;
    }
    // Whole milliseconds, the precision of QDateTime: 5 s and 1999999 ns become 5001, so finer
    // digits cannot count as a change.
    const qint64 nowMs = qint64(st.st_mtim.tv_sec) * 1000 + qint64(st.st_mtim.tv_nsec) / 1000000;
    const CSourceStamp now = SourceStampOf(st);
    // The bytes read and the present size are each held against the listing, since a file can grow
    // after its last read.
    const bool changed = bytesRead != listedSize || qint64(st.st_size) != listedSize
                         || (listedTime.isValid() && nowMs != LocalTimeToMSecs(listedTime))
                         || (stamp.valid
                             && (now.device != stamp.device || now.inode != stamp.inode
                                 || now.changedNs != stamp.changedNs));
    return changed ? Rc::kFailed : 0;
}

int NoteSourceChange(const QString& path, int result, int systemError)
{
    // Both failures are noted under kCannotReadFile, but a changed file still returns kFailed to
    // the caller.
    if (result == Rc::kCannotReadFile)
        FailureNote::NoteErrno(path, systemError, Rc::kCannotReadFile);
    else if (result != 0)
        FailureNote::Note(path, SourceChangedReason(), Rc::kCannotReadFile);
    return result;
}

int CheckSourceUnchanged(const QString& path, qint64 listedSize, const QDateTime& listedTime, qint64 bytesRead,
                         const CSourceStamp& stamp)
{
    int systemError = 0;
    const int result = SourceChangeOf(path, listedSize, listedTime, bytesRead, stamp, systemError);
    return NoteSourceChange(path, result, systemError);
}
