#pragma once
// Whole-file and folder-tree helpers for tests that compare what landed on
// disk. Main or worker thread; no blocking beyond the file system.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace TestFiles
{
// The whole content of `path`, or "<missing>" when it cannot be opened, so a
// comparison with the expected bytes fails visibly.
QByteArray Read(const QString& path);

// Writes `bytes` to `path`, making its folders first. A file that cannot be
// written is a fatal failure of the running test.
void Write(const QString& path, const QByteArray& bytes);

// Every entry below `root` (hidden and system ones included), relative to
// `root` and sorted.
QStringList Tree(const QString& root);

// Every entry below `root` but those `skip` takes (by path), with its kind,
// size and time of change to the nanosecond, sorted: two states differ
// where anything below was made, written, removed or renamed, also a file
// made and removed again in between (its folder's time changed).
QStringList TreeState(const QString& root, const std::function<bool(const QString&)>& skip = nullptr);

// The text of the symbolic link at `path`, or "<no link>" when there is
// none.
QByteArray LinkText(const QString& path);

// Whether both paths name the same file (hard links of one another); false
// when either is missing. Links are not followed.
bool SameFile(const QString& a, const QString& b);

// Rewrites the file at `path` in place with `bytes` (its size: nothing is
// cut) and puts its old modification time back to the nanosecond, as
// `touch -r` does, so that only its change time tells. It first waits for
// the file system's clock to pass the file's change time, which it keeps in
// coarse steps. Failures are fatal failures of the running test.
void RewriteKeepingTime(const QString& path, const QByteArray& bytes);

// `n` bytes that do not compress, the same for the same seed.
QByteArray RandomBytes(int n, quint32 seed);
} // namespace TestFiles
