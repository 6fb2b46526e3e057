#include "app/TempFoldersCleanup.h"

#include <QFile>
#include <QString>

#include <sys/stat.h>
#include <unistd.h>

#include "foundation/FileSystemTools.h"

int CTempFoldersCleanup::s_holders = 0;

CTempFoldersCleanup::CTempFoldersCleanup()
{
    ++s_holders;
}

CTempFoldersCleanup::~CTempFoldersCleanup()
{
    if (--s_holders == 0)
        RemoveOwnTempFolders(); // at exit nobody is left to tell
}

int CTempFoldersCleanup::RemoveOwnTempFolders()
{
    int left = 0;
    for (const QString& path : ZqTempFoldersMadeHere()) {
        struct stat st;
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
            continue; // already gone
        // A link or anything else now at the name is not the folder that was
        // made; a folder of another user was not made by this process.
        if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() || !RecursiveRemoveDir(path))
            ++left;
    }
    return left;
}
