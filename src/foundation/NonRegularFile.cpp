/*
 * Tells why a path cannot serve as a plain file. The mode overload turns type bits into words, the
 * path overload feeds it from stat(), and ReadFailureReason puts the system's own error before the
 * kind. In all three an empty string means there is nothing to report.
 */
#include "foundation/FailureNote.h"
#include "foundation/NonRegularFile.h"

#include <QCoreApplication>
#include <QFile>

#include <sys/stat.h>

#include <cstring>

#include "foundation/FileSystemTools.h"

QString SpecialFileKind(unsigned mode)
{
    const mode_t type = mode_t(mode) & S_IFMT;
    // Type bits of 0 mean that the mode carries no type, so nothing is claimed about it.
    if (type == 0 || S_ISREG(type) || S_ISDIR(type) || S_ISLNK(type))
        return QString();
    if (S_ISFIFO(type))
        return QCoreApplication::translate("SpecialFileKind", "a named pipe, not a regular file");
    if (S_ISSOCK(type))
        return QCoreApplication::translate("SpecialFileKind", "a socket, not a regular file");
    if (S_ISCHR(type))
        return QCoreApplication::translate("SpecialFileKind", "a character device, not a regular file");
    if (S_ISBLK(type))
        return QCoreApplication::translate("SpecialFileKind", "a block device, not a regular file");
    return QCoreApplication::translate("SpecialFileKind", "not a regular file");
}

QString SpecialFileKind(const QString& path)
{
    struct stat st;
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return QString();
    return SpecialFileKind(unsigned(st.st_mode));
}

QString ReadFailureReason(const QString& path)
{
    // An empty path skips the open and ends with an empty reason, as the path overload refuses it
    // too.
    const int error = path.isEmpty() ? 0 : ReadOpenError(path);
    if (error != 0)
        return FailureNote::SystemText(error);
    return SpecialFileKind(path);
}
