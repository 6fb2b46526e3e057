/*
 * Passes a folder to the desktop's opener and maps the immediate answer to 0 or -1; later failures
 * reach only onFailure.
 */
#include "desktop/EmbeddedFileBrowserHelper.h"

#include <QFileInfo>

int EmbeddedFileBrowserHelper::BrowseSelectedFiles(const QStringList&, const QString& folder, QObject* context,
                                                   CDesktopOpener::FailureFn onFailure)
{
    if (folder.isEmpty())
        return -1;
    return CDesktopOpener::Open(QFileInfo(folder).absoluteFilePath(), context, std::move(onFailure)) ? 0 : -1;
}
