/*
 * Finds or creates the user's folders and checks type and owner before returning a path.
 * PrivateRuntimeFolder falls back to PrivateCacheFolder, which passes the program's level and then
 * the leaf through MakeOwnFolder.
 */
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
    // lstat examines a link itself, so a link to a folder fails S_ISDIR.
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
}

// Creates `path` 0700 when missing; true when it is then a folder of this
// user's own.
bool MakeOwnFolder(const QString& path, struct stat& st)
{
    const QByteArray native = QFile::encodeName(path);
    // EEXIST is no failure yet: IsOwnFolder judges what already has the name.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    return IsOwnFolder(native, st);
}
} // namespace

QString PrivateCacheFolder(const QString& leaf)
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
    if (!MakeOwnFolder(program, st))
        return QString();
    const QString folder = program + QLatin1Char('/') + leaf;
    if (!MakeOwnFolder(folder, st))
        return QString();
    // `st` describes the leaf now, since the second call overwrote it. Mode 0750 & 077 is 050, so
    // chmod runs; 0700 gives 0 and skips it.
    if ((st.st_mode & 077) != 0 && ::chmod(QFile::encodeName(folder).constData(), 0700) != 0)
        return QString();
    return folder;
}

QString PrivateRuntimeFolder()
{
    struct stat st;
    const QByteArray xdg = qgetenv("XDG_RUNTIME_DIR");
    if (xdg.startsWith('/') && IsOwnFolder(xdg, st) && (st.st_mode & 077) == 0)
        return QFile::decodeName(xdg);
    return PrivateCacheFolder(QStringLiteral("runtime"));
}
