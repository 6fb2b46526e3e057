#pragma once
// The whole run of ZqManager after main: the process-wide services, the
// route its command line asks for (StartupRoute), the event loop and the
// exit status (the event loop's result; a command-line operation's result
// code when it failed; 1 when a "/view" file or the file given for the
// open action is gone; 0 after the usage text ("--help"); 0 when a downloaded
// update was handed to the desktop at start-up or the update download
// process ends).
//
// Contract: MyMain is called once by main on the main thread, after the
// thread checker has recorded that thread; it blocks for the whole run and
// returns the exit status. The other functions run on the GUI thread while
// the application object exists. Nothing throws.
#include <QString>
#include <QStringList>

class QApplication;
class ZqARC;

int MyMain(int argc, char** argv);

// Creates a main window on the start location of the command line (see
// WindowStartPath), shows and focuses it and runs its first-start actions.
// The caller owns the window.
ZqARC* ShowZqManager(int argc, const QStringList& argv, QApplication& app, bool welcome);

// Creates a main window on the last location, shows and focuses it and
// shows `paths` selected (the results of a command-line operation); no
// first-start actions run. The caller owns the window.
ZqARC* ShowZqManagerWithSelectedItemsByPath(QApplication& app, const QStringList& paths);

// "/view" named a file that is gone: tells the user, drops the file from
// the recent archives and returns the exit status 1.
int ReportMissingViewFile(const QString& file);

// The file that the open action would take does not exist: tells the user
// that it was not found and returns the exit status 1.
int ReportMissingFile(const QString& file);

// "--help": prints the usage text (GuiUsage.h) in the stored interface
// language on standard output, with an application object of its own that
// needs no display; returns the exit status (0, or 1 when the text could not
// be written). Called before any other application object exists.
int PrintUsage(int argc, char** argv);
