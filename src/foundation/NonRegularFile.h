#pragma once
// What a path names when it is neither a regular file nor a folder (a pipe,
// a device, a socket), and why a file cannot be read. Such a file has no
// contents an archive can hold or be read from, and opening a pipe may wait
// for ever, so callers refuse it by its kind before opening it.
//
// Contract: any thread; looks at the file's status only (and opens it
// without waiting, for the system's reason); never throws.
#include <QString>

// "a named pipe, not a regular file", "a socket, not a regular file", "a
// character device, not a regular file", "a block device, not a regular
// file" or "not a regular file" for the type bits of `mode`; empty for a
// regular file, a folder or a link.
QString SpecialFileKind(unsigned mode);
// The same for what `path` names, links followed; empty when it cannot be
// looked at.
QString SpecialFileKind(const QString& path);
// Why `path` cannot be read as a file: the system's reason when it cannot
// be opened for reading (ReadOpenError), else its kind when it is a special
// file; empty when neither holds.
QString ReadFailureReason(const QString& path);
