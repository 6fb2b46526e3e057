#include "foundation/TempFileBeside.h"

#include <cerrno>

#include "foundation/FileFactory.h"
#include "foundation/FileSystemTools.h"
#include "foundation/PathStringTools.h"
#include "foundation/StaleTempFiles.h"

namespace {

// More taken names in a row than this means the folder is being flooded on
// purpose (or the name source repeats itself): give up rather than spin.
const int kMaxAttempts = 64;

QString RandomTempName()
{
    return QStringLiteral(".zq-%1.tmp").arg(NewTempTag());
}

} // namespace

QSharedPointer<CRetryFile> CreateTempFileBeside(const QString& path, QIODevice::OpenMode mode,
                                                const TempNameSource& names, int* systemError, bool asking)
{
    QString folder = GetPath(GetFullPath(path));
    if (folder.isEmpty()) {
        if (systemError)
            *systemError = ENOENT;
        return QSharedPointer<CRetryFile>();
    }
    AddSlashIfNeed(folder);
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        const QString candidate = folder + (names ? names() : RandomTempName());
        // Taken names are passed over before the open, so that they never
        // reach the retry question; the exclusive open below is what keeps
        // a name taken in between from being used. A single open without
        // the question tells a taken name by its error.
        if (!systemError && PathTaken(candidate))
            continue;
        QSharedPointer<CRetryFile> file = CFileFactory::GetInstance().GetNewFile(candidate);
        // The user knows the file by the name it will take.
        file->SetShownPath(path);
        const QIODevice::OpenMode newOnly = mode | QIODevice::NewOnly;
        const bool opened = !systemError ? file->open(newOnly)
                            : asking     ? file->OpenAsking(newOnly, *systemError)
                                         : file->OpenOnce(newOnly, *systemError);
        if (opened) {
            // Held until the file is closed: a later run removes the file
            // only when this process is gone and the lock with it.
            (void)HoldTempFileLock(file->handle());
            return file;
        }
        if (systemError ? *systemError != EEXIST : !PathTaken(candidate))
            return QSharedPointer<CRetryFile>(); // a real failure, already asked about
    }
    if (systemError)
        *systemError = EEXIST;
    return QSharedPointer<CRetryFile>();
}
