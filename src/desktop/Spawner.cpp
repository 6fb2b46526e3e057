#include "desktop/Spawner.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace
{
// Only a text that starts as a web address is taken as one; everything else
// is a path, so a file name can never turn into another kind of address.
QUrl HandOverUrl(const QString& path)
{
    if (path.startsWith(QLatin1String("http://")) || path.startsWith(QLatin1String("https://")))
        return QUrl(path, QUrl::StrictMode);
    return QUrl::fromLocalFile(path);
}
} // namespace

int CSpawner::exec(const QString& path, const QString& arguments, int)
{
    if (path.isEmpty())
        return -1;
    return NotWinHandler(path, arguments.split(QLatin1Char(' '), Qt::SkipEmptyParts));
}

int NotWinHandler(const QString& path, const QStringList& arguments)
{
    if (path.isEmpty())
        return -1;
    if (!arguments.isEmpty())
        return QProcess::startDetached(path, arguments) ? 0 : -1;
    const QUrl url = HandOverUrl(path);
    if (!url.isValid())
        return -1;
    return QDesktopServices::openUrl(url) ? 0 : -1;
}
