#pragma once
// What a run of ZqManager is, decided from its command line alone: the scan
// for "/welcome" and "/view" and the routing by the effective argument count
// and the preferred open action. MyMain applies the decision.
//
// Contract: pure; any thread. `argv` is the whole argument vector, the
// program first (a file argument is always argv[1]); `fileExists` is asked
// only about the file of a "/view" command line and the file that would get
// the open action, `isFolder` only about the latter when it exists. Nothing
// throws.
#include <QString>
#include <QStringList>

#include <functional>

enum class EStartRoute
{
    MainWindow,      // a main window: ShowZqManager(windowArgc, argv, welcome)
    MissingViewFile, // "/view" of a file that is gone: message, then exitStatus
    MissingFile,     // the file the open action would take does not exist:
                     // message, then exitStatus
    Command,         // three or more effective arguments: the command-line processor
    DownloadUpdate,  // argv[1] exactly "download_update": the download process
    AskOpenAction,   // the preferred open action is "ask": the open-action question
                     // (a folder is no archive: it opens in the window instead)
    ExtractFile,     // the preferred open action extracts argv[1] (openAction 1, 2, 3 or 5)
    Cancelled        // the open-action question was cancelled: nothing runs, status 0
};

struct SStartRoute
{
    EStartRoute route = EStartRoute::MainWindow;
    bool welcome = false;   // "/welcome" was found
    int windowArgc = 1;     // the argument count the main window is shown with
    int effectiveArgc = 1;  // argc less "/welcome" or a valid "/view"
    int openAction = -1;    // ExtractFile: the action
    int exitStatus = 0;     // MissingViewFile, MissingFile: 1
    QString file;           // argv[1], for every route that concerns a file
};

// Whether `path` names something the program can open: it exists, or it
// leads through a file (a folder inside an archive, "backup.zip/docs").
// Looks at the file system.
bool PathCanBeOpened(const QString& path);

// Whether the command line asks for the usage text ("--help" as the first
// argument), which is printed before anything else starts.
bool AsksForUsage(const QStringList& argv);

SStartRoute RouteCommandLine(const QStringList& argv, const std::function<bool(const QString&)>& fileExists,
                             const std::function<bool(const QString&)>& isFolder, int preferredAction);

// The route that the answer of the open-action question gives an
// AskOpenAction route: -1 Cancelled; 1, 2, 3 and 5 ExtractFile with that
// action; any other answer (0 views) MainWindow, counts and flags kept.
SStartRoute RouteOpenActionChoice(const SStartRoute& asked, int choice);

// The location a main window opens: empty (the last location) with the
// welcome flag or unless exactly one argument is given; otherwise argv[1],
// made absolute. A "\" in it is part of the name, not a separator.
QString WindowStartPath(const QStringList& argv, int argc, bool welcome);
