#pragma once
// Whether the graphical program can reach its X display, asked before the
// toolkit starts: the toolkit ends the process with an abort (and a core
// dump) when the X server it is given cannot be reached, where the program
// must end with a message and a failure status instead.
//
// Contract: main thread, before the application object exists. Blocks for as
// long as one connection attempt to the X server takes. Never throws.
#include <QString>

// True when the program does not run on X (another platform is chosen with
// "-platform" or QT_QPA_PLATFORM) or when the X display it would use can be
// reached. False otherwise, with `display` set to that display's name (empty
// when none is set at all). The display is the one "-display" or DISPLAY
// names, as the toolkit reads them from the same arguments.
bool XDisplayReachable(int argc, const char* const* argv, QString& display);
