#pragma once
// The permissions of extracted files and folders. An item gets the
// permission bits its archive stores for it, less setuid, setgid and sticky
// and less the process's umask, as a file the user creates would: an
// archive that stores 0777 makes 0755 under umask 022 and 0700 under 077,
// never anything world-writable that the umask forbids; 0600 stays 0600. An
// archive that stores no mode for an item (mode 0) leaves it as the system
// created it (0666 for a file, 0777 for a folder, less the umask).
//
// A folder gets its mode only once everything in it is written, so that a
// folder stored as 0500 or 0444 does not block its own extraction:
// CFolderModes collects the folders of an extraction and applies their
// modes at its end, deepest first, each through a descriptor of the folder
// itself, opened without following a link in its place.
//
// Contract: any thread; no lock; never throws. A CFolderModes is used by
// one extraction at a time. ProcessUmask is read once and then kept; the
// programs read it in main before any thread exists (KeepUmaskBeforeThreads
// excepted, as its comment says).
#include <QList>
#include <QPair>
#include <QString>

// The umask of the process, read once.
int ProcessUmask();

// Reads the umask by setting it and setting it back (umask(2) has no other
// way), and keeps it for ProcessUmask, which then reads nothing. While the
// mask is changed a file that another thread creates would get the wrong
// one: only for main, before any thread exists.
void KeepUmaskBeforeThreads();

// The permission bits (within 0777, less the umask) of a stored POSIX
// mode; -1 for none.
int StoredPermissions(quint64 storedMode);

// Gives the open file `fd` the permissions of its stored mode; nothing
// happens for a mode of 0. False when the system refuses.
bool ApplyStoredPermissions(int fd, quint64 storedMode);

class CFolderModes
{
public:
    // The folder `path` (absolute) is to get the permissions of
    // `storedMode`; a mode of 0 is not noted.
    void Note(const QString& path, quint64 storedMode);
    // Applies every noted mode, deepest folder first, to what is still a
    // folder (never through a link) at its path, and forgets them.
    void Apply();
    void Clear() { m_folders.clear(); }
    bool IsEmpty() const { return m_folders.isEmpty(); }

private:
    QList<QPair<QString, int>> m_folders;
};
