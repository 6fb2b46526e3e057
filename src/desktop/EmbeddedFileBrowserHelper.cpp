#include "desktop/EmbeddedFileBrowserHelper.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

int EmbeddedFileBrowserHelper::BrowseSelectedFiles(const QStringList&, const QString& folder)
{
    if (folder.isEmpty())
        return -1;
    const QUrl url = QUrl::fromLocalFile(QFileInfo(folder).absoluteFilePath());
    return QDesktopServices::openUrl(url) ? 0 : -1;
}
