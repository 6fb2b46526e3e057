#include "engine/ExtractedModes.h"

#include <algorithm>

#include <sys/stat.h>

#include <QFile>

int StoredPermissions(quint64 storedMode)
{
    if (storedMode == 0)
        return -1;
    return int(storedMode & 0777);
}

bool ApplyStoredPermissions(int fd, quint64 storedMode)
{
    const int permissions = StoredPermissions(storedMode);
    if (permissions < 0)
        return true;
    return fd >= 0 && ::fchmod(fd, mode_t(permissions)) == 0;
}

void CFolderModes::Note(const QString& path, quint64 storedMode)
{
    const int permissions = StoredPermissions(storedMode);
    if (permissions >= 0 && !path.isEmpty())
        m_folders.append(qMakePair(path, permissions));
}

void CFolderModes::Apply()
{
    // Longest path first: a folder below another is done before the folder
    // that holds it may close.
    std::stable_sort(m_folders.begin(), m_folders.end(),
                     [](const QPair<QString, int>& a, const QPair<QString, int>& b) {
                         return a.first.size() > b.first.size();
                     });
    for (const QPair<QString, int>& folder : qAsConst(m_folders)) {
        const QByteArray native = QFile::encodeName(folder.first);
        struct stat st;
        if (::lstat(native.constData(), &st) == 0 && S_ISDIR(st.st_mode))
            ::chmod(native.constData(), mode_t(folder.second));
    }
    m_folders.clear();
}
