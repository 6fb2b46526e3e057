#pragma once
// File-system utilities: file times and attributes, free space, the desktop
// trash, moving a byte range inside a file, removing, counting and summing
// folder trees, and renaming or deleting the volumes of a Zq set.
//
// Contract: every function may run on any thread and takes no locks (but
// for the record of the program's temporary folders, below); none
// throws. Failures are returned (-1, false or an all-ones value as each
// function says). The tree walks never enter a link to a folder, so a link
// cycle cannot make them loop.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

struct stat;

class QFileInfo;

// Folder listing filter of every walk an operation makes: folders, files,
// hidden entries and special ones (dangling links, FIFOs, sockets, devices),
// without "." and "..". Without QDir::System a dangling link or a FIFO would
// be invisible to the walk: its folder could not be removed, and copies and
// sizes would leave it out without a word.
inline const QDir::Filters ProcessingFileSystemFilter =
    QDir::AllDirs | QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

// Which time QSetFileTime sets; the platform keeps no creation time, so a
// creation time lands on the modification time.
enum FileTimeType
{
    FileTimeCreation = 0,
    FileTimeLastAccess = 1,
    FileTimeLastModification = 2,
};

// Folder listing filter of what the user browses (the folder walker, the
// folder tree): folders and files without "." and "..", hidden entries only
// while the user shows them. Start-up adds QDir::Hidden when the setting
// "ShowHiddenFiles" is on; the show-hidden command adds or removes it.
// Written on the main thread only, read there by the listings.
extern QDir::Filters WalkerFileSystemFilter;
// Adds or removes QDir::Hidden in WalkerFileSystemFilter. Main thread only.
void SetWalkerShowsHidden(bool show);

// Windows file time of 1970-01-01 00:00:00 UTC (100 ns steps since 1601).
inline constexpr quint64 kFileTimeUnixEpoch = Q_UINT64_C(116444736000000000);

struct FileAttributes
{
    QFile::Permissions permissions;
    qint64 modificationTime = 0;  // milliseconds since 1970-01-01 UTC
};

// Sets one time of a file (milliseconds since 1970, may be negative; 0 keeps
// the current time). Opens the file for writing, so a missing file is
// created. 0 on success, -1 on failure.
int QSetFileTime(const QString& path, qint64 milliseconds, int type);
// Sets access and modification time of an open descriptor; 0 keeps the
// current value exactly; a creation time wins over modification.
int ApiSetFileTime(int descriptor, qint64 creation, qint64 access, qint64 modification);
// Sets the modification time (milliseconds since 1970, may be negative) of
// the folder at `path`, through a descriptor opened without following a
// link: a link or anything else that is not a folder is left alone. 0 on
// success, -1 otherwise.
int SetFolderTime(const QString& path, qint64 modification);
// Whole seconds since 1970 of a file time, rounded toward the past.
qint64 FileTimeToUnixSeconds(quint64 fileTime);
QDateTime FromFileTime(quint64 fileTime);
quint64 ToFileTime(const QDateTime& dateTime);

FileAttributes MyGetFileAttributes(const QString& path);
bool MySetFileAttributes(const QString& path, const FileAttributes& attributes);

// Bytes available to the user on the file system holding path; -1 when the
// path cannot be examined.
qint64 MyGetFreeSpace(const QString& path);

// Absolute path with links, "." and ".." resolved as far as the path
// exists: the missing tail is appended to the resolved part that exists.
QString ResolvedPath(const QString& path);
// Creates one of the program's own temporary folders: the system temporary
// folder, "/", "Zq-" and a new braced UUID, private (0700), and records it
// for this process, holding its lock while the process lives. Its path, or an empty string when it cannot be created.
QString CreateZqTempFolder();
// True when path is one of the program's own temporary folders or lies below
// one, judged by whole path components after resolving links, "." and "..":
// only a folder that CreateZqTempFolder made in this process counts, and
// only while it is still a real folder of this user (not a link). Takes a
// short lock on the record of the folders made.
bool IsInsideZqTempFolder(const QString& path);
// A fresh private folder for a worker's scratch copy of an archive: one of
// the program's own temporary folders (CreateZqTempFolder), so it is made
// 0700 under a UUID nobody else holds, counts for IsInsideZqTempFolder and
// is recorded with the folders that the program removes when it exits.
// Empty when no folder could be made.
QString GenerateTempPathString();
// The full paths of the temporary folders CreateZqTempFolder made in this
// process, whatever has become of them since (callers check what is there).
QStringList ZqTempFoldersMadeHere();
// Removes the program's own temporary folders that a process which has
// ended left behind (killed, or crashed): every folder of the system
// temporary folder named exactly "Zq-" and a braced UUID that is a real
// folder of this user (never a link) and whose lock no living process holds
// (each process holds the lock of each folder it made, from before the
// folder has its name). Folders made by this process are never touched.
// Any thread; blocks on the file system; returns the number removed.
int RemoveDeadZqTempFolders();

// Whether the user's desktop trash (the freedesktop home trash under
// $XDG_DATA_HOME, or ~/.local/share) can take items: its data folder exists
// or can be made, and is writable.
bool IsTrashAvailable();
// Moves a file, a folder tree or a link (not what it points to) into the
// desktop trash with its restore record. False when the item is missing or
// the move fails; a failed move never deletes anything. `reason` (when not
// null) receives the system's reason for a failure.
bool MoveToTrash(const QString& path, QString* reason = nullptr);
int TryMakeWritable(const QString& path);

// Moves length bytes inside an open file from source to destination (the
// ranges may overlap). Returns the bytes moved, or -1 on a failed seek, read
// or write.
qint64 FileDataMove(QFile& file, qint64 destination, qint64 source, qint64 length);

// Removes a folder of the program's own (temporary folders, what a failed
// extraction made) with everything in it; links inside are removed, never
// entered. A folder the running user owns and its mode closes (0500, as
// an archive may store it) is opened to its owner first. False when
// something could not be removed.
bool RecursiveRemoveDir(const QString& path);
// True when something occupies path: an entry that exists, or a link whose
// target is missing (a dangling link still holds the name).
bool PathTaken(const QString& path);
// Whether whoever runs the program can read what `path` holds: a folder can
// be listed, anything else may be opened for reading (asked without opening
// it, so a pipe is never waited on).
bool CanReadContent(const QString& path);
// Whether the status of a regular file already shows that the user `euid`
// (the running program's effective user, geteuid) may read it: the user
// owns it and its mode lets owner, group and everybody else read it, so
// that no mapping of the user's ids (a shared file system's) takes the
// right away. False says nothing: ask CanReadContent then. Never blocks.
bool ReadableByItsMode(const struct stat& st, unsigned euid);
// Longest leading part of path that exists (and is a folder when onlyFolders).
QString GetFSPart(const QString& path, bool onlyFolders);
// Number of entries below a folder, recursively (hidden entries count).
qint64 GetFSChildrenCnt(const QString& path);
// Total size of the files below a folder; stops early with the sum so far
// once stop becomes non-zero (written by another thread).
qint64 GetFSChildrenSize(const QString& path, volatile int& stop);
// The size an entry counts with in a folder's size: a symbolic link's own
// (the length of the path it holds, as du counts it), never its target's;
// any other entry's QFileInfo::size().
qint64 OwnEntrySize(const QFileInfo& info);
// The system's error number when path cannot be opened for reading (EACCES
// for a file without read permission), 0 when it can.
int ReadOpenError(const QString& path);

// Renames the volumes of the Zq set named by oldPath, volume 1, 2 and on,
// onto the volume names of the set named by newPath, until a volume is
// missing or a rename fails; a file of a new name is replaced in one step.
// True when every volume found was renamed (false when volume 1 is missing).
bool RenameZqMV(const QString& newPath, const QString& oldPath);
// Deletes the volumes of the Zq set that path names until one is missing
// or a deletion fails; the success of the last deletion tried.
bool RemoveZqMV(const QString& path);
