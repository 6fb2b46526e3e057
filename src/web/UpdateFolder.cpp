#include "web/UpdateFolder.h"

#include <QDir>
#include <QFile>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Creates `path` 0700 when missing; true when it is then a folder itself
// (not a link to one) that belongs to this user.
bool OwnFolder(const QString& path, struct stat& st)
{
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    return ::lstat(native.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
}
} // namespace

QString PrivateUpdateFolder()
{
    QString cache = QFile::decodeName(qgetenv("XDG_CACHE_HOME"));
    if (!cache.startsWith(QLatin1Char('/'))) {
        const QString home = QFile::decodeName(qgetenv("HOME"));
        if (!home.startsWith(QLatin1Char('/')))
            return QString();
        cache = home + QStringLiteral("/.cache");
    }
    if (!QDir().mkpath(cache))
        return QString();
    struct stat st;
    const QString program = cache + QStringLiteral("/ZqManager");
    if (!OwnFolder(program, st))
        return QString();
    const QString updates = program + QStringLiteral("/updates");
    if (!OwnFolder(updates, st))
        return QString();
    if ((st.st_mode & 077) != 0 && ::chmod(QFile::encodeName(updates).constData(), 0700) != 0)
        return QString();
    return updates;
}
