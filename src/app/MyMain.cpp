#include "app/MyMain.h"

#include <QApplication>
#include <QFileInfo>
#include <QScopedPointer>

#include <cstdio>

#include "app/NamedMutex.h"
#include "app/StartupRoute.h"
#include "app/ZqARC.h"
#include "backends/ReaderPrototypes.h"
#include "backends/sevenzip/Init7Z.h"
#include "dialogs/ErrorDialogHook.h"
#include "engine/AskFileInfo.h"
#include "engine/ItemDescr.h"
#include "engine/UnarcMan.h"
#include "foundation/ErrorHandler.h"
#include "foundation/FileFactory.h"
#include "foundation/FileSystemTools.h"
#include "foundation/ZqArcSettings.h"
#include "foundation/ZqLocalizationManager.h"

namespace
{
// The routes whose operations this version does not carry yet: the command
// line's extraction and archiving, the extracting open actions and the
// update download. Said on the error output; nothing was done.
int StartupRouteUnavailable(EStartRoute route)
{
    const char* what = "this command line";
    switch (route) {
    case EStartRoute::Command:
        what = "extracting or archiving from the command line";
        break;
    case EStartRoute::ExtractFile:
        what = "the open action that extracts the archive";
        break;
    case EStartRoute::DownloadUpdate:
        what = "downloading an update";
        break;
    default:
        break;
    }
    std::fprintf(stderr, "ZqManager: %s is not available in this version.\n", what);
    return 1;
}
} // namespace

int ReportMissingViewFile(const QString& file)
{
    CErrorHandler::GetInstance().ShowErrorImpl(
        QCoreApplication::translate("MyMain", "The file cannot be opened."),
        QCoreApplication::translate(
            "MyMain", "This shortcut will no longer work properly and will be removed from recent archive list."),
        false, false, file);
    CZqArcSettings::instance().RemoveArchiveFromRecent(file);
    return 1;
}

ZqARC* ShowZqManager(int argc, const QStringList& argv, QApplication& app, bool welcome)
{
    auto* window = new ZqARC(WindowStartPath(argv, argc, welcome), nullptr, Qt::WindowFlags());
    QObject::connect(&app, &QApplication::focusChanged, window, &ZqARC::OnFocusChanged);
    window->show();
    window->setFocus(Qt::OtherFocusReason);
    window->TryFirstLoadActions(welcome);
    return window;
}

int MyMain(int argc, char** argv)
{
    // Held for the whole run, so later instances know they are not first.
    CNamedMutex instanceMutex(QStringLiteral("ZqManagerMutex"));

    // The application object takes its own options out of argv; the command
    // line is read from this copy.
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromUtf8(argv[i]);

    QApplication app(argc, argv);
    // Errors are shown in the error dialog from here on (it also registers
    // the program's pictures).
    InstallErrorHandlerDlg();
    CZqLocalizationManager::instance().InstallLocaleFromSettings();
    QCoreApplication::setApplicationVersion(QStringLiteral("1.5.86.4890"));
    QCoreApplication::addLibraryPath(QStringLiteral("/usr/lib/zq/plugins"));
    RegisterQuestionMetaTypes();
    RegisterItemDescrMetaType();
    // The settings store exists from here on; what the user browses
    // follows the hidden-files choice from the first listing.
    CZqArcSettings& settings = CZqArcSettings::instance();
    SetWalkerShowsHidden(settings.DoShowHiddenFiles());
    Init7Z();
    CFileFactory::GetInstance();
    CUnarcMan::instance().SetPrototypes(ReaderPrototypes());

    // The first instance (instanceMutex.IsFirst()) is where a downloaded
    // update will be offered for installation, before any argument is read.
    const SStartRoute route = RouteCommandLine(
        args, [](const QString& file) { return QFileInfo::exists(file); }, settings.GetPreferredOpenAction());

    int status = 0;
    QScopedPointer<ZqARC> window;
    switch (route.route) {
    case EStartRoute::MissingViewFile:
        status = ReportMissingViewFile(route.file);
        break;
    case EStartRoute::Command:
    case EStartRoute::ExtractFile:
    case EStartRoute::DownloadUpdate:
        status = StartupRouteUnavailable(route.route);
        break;
    case EStartRoute::AskOpenAction:
        // Until the open-action question exists, asking opens the file in
        // the program, as its answer "open" would.
    case EStartRoute::MainWindow:
        window.reset(ShowZqManager(route.windowArgc, args, app, route.welcome));
        status = app.exec();
        break;
    }

    window.reset();
    // The readers hold the plug-in's objects: let them go while the
    // application still exists.
    CUnarcMan::instance().SetPrototypes({});
    return status;
}
