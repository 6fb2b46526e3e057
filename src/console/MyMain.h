#pragma once
// The whole run of the console archiver: the core application, the English
// texts, the meta types of queued signals, the archive formats and readers,
// the command line and its operation, then the closing message and the exit
// status (0 success; 1 wrong use; 2 a path not found; 3 its folder not found;
// 4 cancelled, or a password needed while not silent; 5 a password needed
// in silent mode, or any other failure).
//
// Contract: called once by main on the main thread, after the thread checker
// has recorded that thread. Returns the exit status; nothing throws.
#include <QList>
#include <QSharedPointer>

class IUnarc;

int MyMain(int argc, char** argv);

// The readers the open manager tries, in order: Zq, 7-Zip (with a ZIP reader
// as its alternative for *.zip), RAR, ZIP. A reader that cannot be made (the
// 7-Zip plug-in missing) is left out.
QList<QSharedPointer<IUnarc> > ConsoleReaderPrototypes();
