#pragma once
// Helpers shared by the fuzz targets (tests/<folder>/fuzz_*.cpp).
//
// Contract: called from the one thread that runs the target's inputs (the
// replay driver's main thread or libFuzzer's). Nothing here throws; a broken
// oracle ends the process with Fail(), which both drivers report as a crash.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace FuzzKit
{
// Once per process: the calling thread becomes the program's main thread, an
// application object exists, and the private scratch folder is made (in
// /dev/shm when it exists, else in the temporary folder) and removed when
// the process ends normally. Qt's own messages are silenced.
void Init();

// The scratch folder of this process.
QString Scratch();
// Scratch()/name, emptied (or made) for the next input.
QString FreshDir(const QString& name);
// Writes the bytes to path; false when that fails.
bool WriteFile(const QString& path, const QByteArray& bytes);

// The input as the parts of a multi-part archive: it is cut at every
// occurrence of kPartMark (the marks themselves are dropped), into at most
// kMaxParts parts (the rest stays in the last one).
inline constexpr const char kPartMark[] = "<zq-next-part>";
inline constexpr int kMaxParts = 8;
QList<QByteArray> SplitParts(const char* data, size_t size);

// The content that every file of the Zq and ZIP seed archives holds: byte i
// of any file is PatternByte(i). An input that decodes "successfully" to
// different bytes was decoded wrongly.
inline char PatternByte(qint64 i)
{
    return char((i * 131 + (i >> 9) + 7) & 0xFF);
}
QByteArray Pattern(qint64 size);
// True when `n` bytes at `data` are the pattern from position `at` on.
bool IsPattern(const char* data, qint64 n, qint64 at);

// Every entry below root, links not followed: one line per entry, its path
// relative to root, its type and (for a file) its size and content hash. The
// entries below root/`skip` (a relative folder; empty: none) are left out.
QStringList TreeListing(const QString& root, const QString& skip = QString());

// Writes the parts of a multi-part input (SplitParts) into dir as the files
// of one archive, named by `partName(dir, index)` (index from 0) when there
// is more than one part and `dir/single` when there is one; returns the
// paths in order.
QStringList WriteParts(const QString& dir, const QList<QByteArray>& parts, const QString& single,
                       QString (*partName)(const QString& dir, int index));

// Builds a tree below root from text lines (at most kMaxTreeLines of them):
// "d PATH" a folder, "f PATH" a file holding "x", "l PATH TARGET" a
// symbolic link with any target text. PATH is relative, without ".." or a
// NUL; other lines are passed over.
inline constexpr int kMaxTreeLines = 32;
void BuildTree(const QString& root, const QStringList& lines);

// The input of the extraction-rule targets: a fresh scratch folder `name`
// holding the destination "dest" (returned in `dest`) and its neighbour
// "out"; the input's lines up to the first empty one build a tree below it
// (BuildTree; a newline at the very end starts no such section), and the
// lines after it are returned.
QStringList TreeInput(const QString& name, const char* data, size_t size, QString& dest);

// Reports a broken oracle and aborts.
[[noreturn]] void Fail(const char* what);
} // namespace FuzzKit
