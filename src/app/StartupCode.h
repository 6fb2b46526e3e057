#pragma once
// The start-up code: a few letters that say how this run of ZqManager began
// (first launch, no argument, the open action or the command, and the kind
// of archive named), for the update check to send to the maker's endpoint.
//
// Contract: StartupCode is pure, any thread. InitStartupParam runs once on
// the main thread during start-up, reads the settings and stores the code
// that StartupParam returns afterwards. Nothing throws.
#include <QString>
#include <QStringList>

// `argv` is the whole argument vector, the program first.
QString StartupCode(const QStringList& argv, bool firstLoad, int preferredAction);

int InitStartupParam(int argc, const char* const* argv);
QString StartupParam();
