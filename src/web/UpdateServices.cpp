/*
 * Holds the replaceable outside parts of the update code and the helpers built around them.
 * UpdatePublicKey, UpdateSpawn and UpdateRunDialog look at the shared record on each call and fall
 * back to the real thing when nothing is set. The other helpers work from the settings, the
 * application version and the file on disk.
 */
#ifndef ZQ_CONSOLE
#include "web/UpdateServices.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDialog>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "desktop/Spawner.h"
#include "foundation/SettingsKeys.h"
#include "foundation/ZqArcSettings.h"
#include "web/UpdateManifest.h"

SUpdateServices& UpdateServices()
{
    static SUpdateServices services;
    return services;
}

QByteArray UpdatePublicKey()
{
    const SUpdateServices& s = UpdateServices();
    // The flag decides, not the key's content: a given key of the wrong length is still returned,
    // and no signature then holds.
    return s.keyGiven ? s.publicKey : CompiledUpdatePublicKey();
}

int UpdateSpawn(const QString& path, const QString& arguments)
{
    const SUpdateServices& s = UpdateServices();
    return s.spawn ? s.spawn(path, arguments) : CSpawner::exec(path, arguments, 0);
}

int UpdateRunDialog(QDialog& dialog)
{
    const SUpdateServices& s = UpdateServices();
    return s.runDialog ? s.runDialog(dialog) : dialog.exec();
}

int UpdateStallTimeout()
{
    constexpr int kDefault = 30000;
    bool ok = false;
    const int ms = CZqArcSettings::instance().GetUserValue(QLatin1String(Const::UpdateStallTimeout), kDefault).toInt(&ok);
    return ok && ms > 0 ? ms : kDefault;
}

Version RunningVersion()
{
    Version v;
    SUpdateInfo::Str2Ver(v, QCoreApplication::applicationVersion());
    return v;
}

bool UpdateFileMatches(const QString& path, qint64 size, const QString& sha256)
{
    if (path.isEmpty() || size <= 0 || !SUpdateInfo::IsSha256Hex(sha256))
        return false;
    // O_NOFOLLOW makes open fail when the last path part is a link. Type, size and hash are then
    // all taken through this descriptor, so they concern one file even if the path is replaced
    // meanwhile.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    QFile file;
    // file.open comes last: after a wrong type or size the descriptor is still this function's to
    // close, while after success QFile closes it.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size != size ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The end position must equal the size, which catches a file that grew or shrank after fstat.
    if (!hash.addData(&file) || file.pos() != size)
        return false;
    return QString::fromLatin1(hash.result().toHex()) == sha256;
}
#endif
