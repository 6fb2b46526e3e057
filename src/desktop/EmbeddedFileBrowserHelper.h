#pragma once
// EmbeddedFileBrowserHelper: shows a folder in the desktop's file browser.
//
// Contract: GUI thread; returns once the folder was handed to the desktop's
// opener (CDesktopOpener), never waits for the browser. The folder is made
// absolute and handed over as one argument, so "#", "?", "%" and blanks in
// its name stay part of the path. When the opener fails later, `onFailure`
// is called with the folder and the opener's message while `context` lives.
// Nothing throws.
#include <QString>
#include <QStringList>

#include "desktop/DesktopOpener.h"

class QObject;

class EmbeddedFileBrowserHelper
{
public:
    EmbeddedFileBrowserHelper() = delete;

    // `files` is not used: the browser shows the folder. 0 when the folder
    // was handed over, -1 for an empty folder name.
    static int BrowseSelectedFiles(const QStringList& files, const QString& folder, QObject* context = nullptr,
                                   CDesktopOpener::FailureFn onFailure = {});
};
