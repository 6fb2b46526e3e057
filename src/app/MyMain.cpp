#include "app/MyMain.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>
#include <QFileInfo>
#include <QScopedPointer>

#include <cstdio>
#include <vector>

#include "app/CmdProcessor.h"
#include "app/GuiUsage.h"
#include "app/GuiCommandLine.h"
#include "app/NamedMutex.h"
#include "app/StartupCode.h"
#include "app/StartupRoute.h"
#include "app/TempFoldersCleanup.h"
#include "app/TerminationSignals.h"
#include "app/ZqARC.h"
#include "backends/ReaderPrototypes.h"
#include "backends/sevenzip/Init7Z.h"
#include "desktop/DisplayCheck.h"
#include "dialogs/ErrorDialogHook.h"
#include "dialogs/ScreenFit.h"
#include "dialogs/OpenActionDlg.h"
#include "engine/AskFileInfo.h"
#include "engine/ItemDescr.h"
#include "engine/UnarcMan.h"
#include "foundation/ErrorHandler.h"
#include "foundation/FileFactory.h"
#include "foundation/FileSystemTools.h"
#include "foundation/ZqArcSettings.h"
#include "foundation/ZqLocalizationManager.h"
#include "web/UpdateDownloader.h"
#include "web/UpdateInstaller.h"
#include "web/Updater.h"

namespace
{
// The download process: it ends at once when there is nothing to fetch,
// else when its download is over. The downloader, and with it the download
// mutex, is gone before the process ends. A download that cannot start
// because its lock cannot be had is logged and ends with status 1, so that
// updates do not stop without a word.
int RunUpdateDownload(QApplication& app)
{
    CUpdateDownloader downloader;
    if (downloader.start() == CUpdateDownloader::NoLock) {
        qWarning("download_update: the update is not downloaded: the lock that keeps downloads apart cannot be "
                 "had (no private runtime folder, or its semaphore belongs to or is open to another user)");
        return 1;
    }
    if (downloader.error())
        return 0;
    QObject::connect(&downloader, &CUpdateDownloader::ended, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    app.exec();
    return 0;
}

// The command route and the open action's extraction: the operation's event
// loop, then the results. Returns the operation's exit code when it is not
// 0, else the result of the results window's loop.
int RunCommandLineOperation(QApplication& app, const std::vector<const char*>& argv,
                            const SStartRoute& route, QScopedPointer<ZqARC>& window)
{
    const int argc = int(argv.size());

    // No main window asks for the automatic check here, so the run does.
    CUpdater::instance().CheckForUpdate(false);
    app.setQuitOnLastWindowClosed(false);
    QScopedPointer<CCmdProcessor> processor(new CCmdProcessor);
    // The open action's extraction names its archive absolutely, so that no
    // file name is read as an option or a list file.
    const int started = route.route == EStartRoute::Command
                            ? processor->ProcessArguments(argc, argv.data())
                            : processor->ExtractFile(route.file, OpenActionDestination(
                                                                     route.openAction,
                                                                     QFileInfo(route.file).absoluteFilePath()));
    if (started == 0 && CTerminationSignals::Received() == 0)
        app.exec();
    const int exitCode = int(processor->GetThrExitCode());
    const QStringList results = processor->ResultList();
    processor.reset();

    int status = exitCode;
    if (!results.isEmpty() && CTerminationSignals::Received() == 0) {
        const QString folder = QFileInfo(results.first()).absolutePath();
        if (CZqArcSettings::instance().GetShowFilesMode() == 1) {
            QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
        } else {
            // The results are shown selected in a main window; the run ends
            // when it is closed.
            window.reset(ShowZqManagerWithSelectedItemsByPath(app, results));
            app.setQuitOnLastWindowClosed(true);
            const int loop = app.exec();
            if (status == 0)
                status = loop;
        }
    }
    return status;
}

// A run whose X display cannot be reached says so on standard error, in the
// user's language, and fails: there is no window to show it in.
int ReportUnreachableDisplay(int argc, char** argv, const QString& display)
{
    QCoreApplication core(argc, argv);
    CZqLocalizationManager::instance().InstallLocaleFromSettings();
    const QString line = QCoreApplication::translate("MyMain", "ZqManager: cannot connect to the X display \"%1\".")
                             .arg(display);
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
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

int ReportMissingFile(const QString& file)
{
    CErrorHandler::GetInstance().ShowErrorImpl(
        QCoreApplication::translate("MyMain", "The file cannot be opened."),
        QCoreApplication::translate("MyMain", "File or folder \"%1\" not found.")
            .arg(QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath())),
        false, false, file);
    return 1;
}

int PrintUsage(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    CZqLocalizationManager::instance().InstallLocaleFromSettings();
    const QByteArray text = GuiUsageText().toUtf8();
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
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

ZqARC* ShowZqManagerWithSelectedItemsByPath(QApplication& app, const QStringList& paths)
{
    auto* window = new ZqARC(QString(), nullptr, Qt::WindowFlags());
    QCoreApplication::processEvents();
    QObject::connect(&app, &QApplication::focusChanged, window, &ZqARC::OnFocusChanged);
    window->show();
    window->setFocus(Qt::OtherFocusReason);
    window->SelectItemsByPathList(paths, false);
    return window;
}

int MyMain(int argc, char** argv)
{
    // The application object takes its own options out of argv; the command
    // line is read from this copy.
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromUtf8(argv[i]);
    // The usage text needs no display and is no instance of the program.
    if (AsksForUsage(args))
        return PrintUsage(argc, argv);

    // Held for the whole run, so later instances know they are not first.
    CNamedMutex instanceMutex(QStringLiteral("ZqManagerMutex"));
    // The same, as the command-line processor reads it.
    QList<QByteArray> argBytes;
    std::vector<const char*> argvCopy;
    for (int i = 0; i < argc; ++i)
        argBytes << QByteArray(argv[i]);
    for (const QByteArray& arg : qAsConst(argBytes))
        argvCopy.push_back(arg.constData());

    // The toolkit aborts where its X display cannot be reached; the run
    // ends before it starts, with a message.
    {
        QString display;
        if (!XDisplayReachable(argc, argv, display))
            return ReportUnreachableDisplay(argc, argv, display);
    }
    QApplication app(argc, argv);
    // Ended by the session (logout, a closed terminal): the event loops end
    // and the program cleans up as at a normal exit.
    CTerminationSignals terminationSignals;
    // Errors are shown in the error dialog from here on (it also registers
    // the program's pictures).
    InstallErrorHandlerDlg();
    // No dialog opens taller or wider than the screen's work area.
    CScreenFit::Install(app);
    CZqLocalizationManager::instance().InstallLocaleFromSettings();
    QCoreApplication::setApplicationVersion(QStringLiteral("1.5.86.4890"));
    QCoreApplication::addLibraryPath(QStringLiteral("/usr/lib/zq/plugins"));
    RegisterQuestionMetaTypes();
    RegisterItemDescrMetaType();
    // The settings store exists from here on; what the user browses
    // follows the hidden-files choice from the first listing.
    CZqArcSettings& settings = CZqArcSettings::instance();
    SetWalkerShowsHidden(settings.DoShowHiddenFiles());
    Register7Z();
    CFileFactory::GetInstance();
    CUnarcMan::instance().SetPrototypes(ReaderPrototypes());

    const SStartRoute route = RouteCommandLine(
        args, [](const QString& file) { return PathCanBeOpened(file); },
        [](const QString& file) { return QFileInfo(file).isDir(); }, settings.GetPreferredOpenAction());
    // Only the first instance offers a downloaded update, before the command
    // line is acted on (never the windowless download process); the desktop
    // took the file when it says so.
    if (route.route != EStartRoute::DownloadUpdate && instanceMutex.IsFirst() && CUpdateInstaller::tryInstall())
        return 0;
    InitStartupParam(int(argvCopy.size()), argvCopy.data());
    // What an earlier run that was killed left in the temporary folder.
    RemoveDeadZqTempFolders();

    int status = 0;
    QScopedPointer<ZqARC> window;
    SStartRoute chosen = route;
    if (route.route == EStartRoute::AskOpenAction) {
        COpenActionDlg question(QFileInfo(route.file).filePath(), nullptr);
        const int choice = question.exec() == QDialog::Accepted ? question.Action() : COpenActionDlg::Cancelled;
        chosen = RouteOpenActionChoice(route, choice);
    }
    switch (chosen.route) {
    case EStartRoute::MissingViewFile:
        status = ReportMissingViewFile(route.file);
        break;
    case EStartRoute::MissingFile:
        status = ReportMissingFile(route.file);
        break;
    case EStartRoute::Command:
    case EStartRoute::ExtractFile:
        status = RunCommandLineOperation(app, argvCopy, chosen, window);
        break;
    case EStartRoute::DownloadUpdate:
        status = RunUpdateDownload(app);
        break;
    case EStartRoute::Cancelled:
        break;
    case EStartRoute::AskOpenAction: // answered above
    case EStartRoute::MainWindow:
        window.reset(ShowZqManager(chosen.windowArgc, args, app, chosen.welcome));
        if (CTerminationSignals::Received() == 0)
            status = app.exec();
        break;
    }

    window.reset();
    CUpdater::instance().stop();
    // The readers hold the plug-in's objects: let them go while the
    // application still exists.
    CUnarcMan::instance().SetPrototypes({});
    // Also the folders of windows that a signal ended before they closed.
    CTempFoldersCleanup::RemoveOwnTempFolders();
    if (const int signal = CTerminationSignals::Received())
        return 128 + signal;
    return status;
}
