#include "app/StartupRoute.h"

#include <QFileInfo>

#include "foundation/PathStringTools.h"
#include "foundation/ZqArcSettings.h"

namespace
{
// The route of the preferred open action for `file` (which exists, or is
// "/welcome"); `openAction` is set for an extracting one.
EStartRoute RouteOpenAction(const QString& file, const std::function<bool(const QString&)>& isFolder,
                            int preferredAction, int& openAction)
{
    // The open action asks about or extracts an archive; a folder is shown
    // in the window, as the answer "view" would.
    if (isFolder(file))
        return EStartRoute::MainWindow;
    if (preferredAction == CZqArcSettings::POA_ASK)
        return EStartRoute::AskOpenAction;
    if (preferredAction == CZqArcSettings::POA_EXTRACT_TO_NAMED || preferredAction == CZqArcSettings::POA_EXTRACT_TO_NEW
        || preferredAction == CZqArcSettings::POA_EXTRACT_HERE
        || preferredAction == CZqArcSettings::POA_EXTRACT_TO_EXISTING) {
        openAction = preferredAction;
        return EStartRoute::ExtractFile;
    }
    return EStartRoute::MainWindow;
}
} // namespace

bool PathCanBeOpened(const QString& path)
{
    QFileInfo info(path);
    if (info.exists())
        return true;
    // The nearest part of the path that exists: a file there is an archive
    // whose inside the window shows (or names as unreadable).
    QString parent = info.absoluteFilePath();
    for (;;) {
        const int slash = parent.lastIndexOf(QLatin1Char('/'));
        if (slash <= 0)
            return false;
        parent.truncate(slash);
        const QFileInfo part(parent);
        if (part.exists())
            return part.isFile();
    }
}

bool AsksForUsage(const QStringList& argv)
{
    return argv.size() >= 2 && argv.at(1) == QLatin1String("--help");
}

SStartRoute RouteCommandLine(const QStringList& argv, const std::function<bool(const QString&)>& fileExists,
                             const std::function<bool(const QString&)>& isFolder, int preferredAction)
{
    SStartRoute r;
    const int argc = argv.size();
    r.effectiveArgc = argc;
    r.windowArgc = argc;
    if (argc >= 2)
        r.file = argv.at(1);

    if (argc >= 2) {
        for (const QString& arg : argv) {
            if (arg.compare(QLatin1String("/welcome"), Qt::CaseInsensitive) == 0) {
                r.welcome = true;
                --r.effectiveArgc;
                break;
            }
            if (argc == 3 && arg.compare(QLatin1String("/view"), Qt::CaseInsensitive) == 0) {
                --r.effectiveArgc;
                if (fileExists(r.file)) {
                    r.route = EStartRoute::MainWindow;
                    r.windowArgc = 2;
                } else {
                    r.route = EStartRoute::MissingViewFile;
                    r.exitStatus = 1;
                }
                return r;
            }
        }
    }

    if (r.effectiveArgc > 3) {
        r.route = EStartRoute::Command;
    } else if (r.effectiveArgc < 2) {
        r.route = EStartRoute::MainWindow;
    } else if (r.file == QLatin1String("download_update")) {
        r.route = EStartRoute::DownloadUpdate;
    } else if (r.file.compare(QLatin1String("/welcome"), Qt::CaseInsensitive) != 0 && !fileExists(r.file)) {
        // A path that does not exist is named as not found, instead of being
        // offered to the open action or opened as an empty place. ("/welcome"
        // in the file's place is the flag, not a path.)
        r.route = EStartRoute::MissingFile;
        r.exitStatus = 1;
    } else {
        r.route = RouteOpenAction(r.file, isFolder, preferredAction, r.openAction);
    }
    return r;
}

SStartRoute RouteOpenActionChoice(const SStartRoute& asked, int choice)
{
    SStartRoute r = asked;
    r.openAction = -1;
    if (choice == -1) {
        r.route = EStartRoute::Cancelled;
    } else if (choice == CZqArcSettings::POA_EXTRACT_TO_NAMED || choice == CZqArcSettings::POA_EXTRACT_TO_NEW ||
               choice == CZqArcSettings::POA_EXTRACT_HERE || choice == CZqArcSettings::POA_EXTRACT_TO_EXISTING) {
        r.route = EStartRoute::ExtractFile;
        r.openAction = choice;
    } else {
        r.route = EStartRoute::MainWindow;
    }
    return r;
}

QString WindowStartPath(const QStringList& argv, int argc, bool welcome)
{
    if (welcome || argc != 2 || argv.size() < 2)
        return QString();
    return GetFullPath(argv.at(1));
}
