#include "app/RuntimeFolder.h"

#include <QDir>
#include <QFile>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
// A folder itself (not a link to one) that belongs to this user.
bool IsOwnFolder(const QByteArray& path, struct stat& st)
{
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
}
} // namespace

QString PrivateRuntimeFolder()
{
    struct stat st;
    const QByteArray xdg = qgetenv("XDG_RUNTIME_DIR");
    if (xdg.startsWith('/') && IsOwnFolder(xdg, st) && (st.st_mode & 077) == 0)
        return QFile::decodeName(xdg);

    const QString fallback = QDir::tempPath() + QStringLiteral("/zq-runtime-") + QString::number(::geteuid());
    const QByteArray path = QFile::encodeName(fallback);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return QString();
    if (!IsOwnFolder(path, st))
        return QString();
    // Ours, but opened up by someone's chmod: close it again.
    if ((st.st_mode & 077) != 0 && ::chmod(path.constData(), 0700) != 0)
        return QString();
    return fallback;
}
