#pragma once
// EmbeddedFileBrowserHelper: shows a folder in the desktop's file browser.
//
// Contract: GUI thread; returns once the desktop took the address (or
// refused it), never waits for the browser. The folder becomes a file URL
// through QUrl::fromLocalFile after being made absolute, so "#", "?", "%" and
// blanks in its name stay part of the path. Nothing throws.
#include <QString>
#include <QStringList>

class EmbeddedFileBrowserHelper
{
public:
    EmbeddedFileBrowserHelper() = delete;

    // `files` is not used: the browser shows the folder. 0 when the desktop
    // took the address, -1 for an empty folder name or a refusal.
    static int BrowseSelectedFiles(const QStringList& files, const QString& folder);
};
