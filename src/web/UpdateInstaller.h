#ifndef ZQ_CONSOLE
#pragma once
// CUpdateInstaller: at the start of the first process, offers a downloaded
// update that is newer than the running program and due to be offered (the
// "UpdateInstall" 24-hour rules). The file is hashed again before the offer
// and again before the hand-over; a file that no longer matches the signed
// offer is forgotten. On Yes the file is handed to the desktop, which opens
// it with its default application.
//
// Contract: GUI thread, before any main window; blocks while the question
// is open and holds the update record's lock meanwhile. tryInstall returns
// true only when the desktop took the file (the caller then ends the
// program), false in every other case.
class CUpdateInstaller
{
public:
    CUpdateInstaller() = delete;

    static bool tryInstall();
};
#endif
