#pragma once
// Where a ZIP archive's directory lies, as its end record and the central
// headers before it tell: the end record found in a file's last bytes,
// the run of central headers that ends right where the end record starts,
// and whether an end record's count of entries counts the headers found.
// Every reader of a directory (one file, a set's last part, a set's
// directory joined from its parts, the listing walk's gate) finds it by
// these, each deciding for itself what it takes of a damaged one.
//
// Contract: plain functions on the calling thread; nothing thrown, no
// state. EndRecord reads only the bytes it is given (and asks its caller
// about the directory); RunEndingAt reads `file` and leaves its position
// wherever its reads end.
#include <QHash>
#include <QIODevice>

#include <functional>

#include "backends/zip/ZipLayout.h"

namespace ZipDirectoryFind {

// The end record found in the last bytes of a file.
struct CEndRecord
{
    // Where it starts in those bytes; -1 where none was found.
    int at = -1;
    // Its fields as they stand (a damaged signature read as whole).
    ZipEnd::CRecord fields;
    // Its comment length runs past the file's end: it was found as the
    // one whose directory ends right before it, its comment length alone
    // damaged.
    bool commentCut = false;
    // Its signature alone is damaged: found where it ends the file.
    bool signatureMended = false;
    // No end signature lies after it.
    bool last = false;

    bool Found() const { return at >= 0; }
};

// Whether the directory that `fields` give ends right where the end record
// at `at` (in the bytes given to EndRecord) starts, with a central header's
// signature where that directory starts.
using DirectoryEndsAt = std::function<bool(int at, const ZipEnd::CRecord& fields)>;

// The end record in `tail`, the last `length` bytes of a file (up to
// ZipEnd::kLargestTail of them, and what may lie before it): the last
// signature whose comment fits in them; else, where no comment fits, the
// last one whose directory ends right before it (its comment length
// damaged); else a record without a comment whose signature alone is
// damaged and that ends the file right after a Zip64 locator or after its
// directory.
CEndRecord EndRecord(const char* tail, int length, const DirectoryEndsAt& directoryEndsAt);

// Where the run of central headers starts that ends right at `end` of
// `file`: the earliest header from which each header's lengths lead to
// the next one's signature and the last one's to `end`; -1 where no header
// ends there (or reading fails). `next` receives every header that leads
// so to `end`, with where the header after it starts (`end` after the
// last). The bytes are read backwards from `end` in pieces, no further
// than a header that leads to the run can lie (nor than the largest
// directory read, kMaxCentralDirSize): linear in the directory found.
qint64 RunEndingAt(QIODevice& file, qint64 end, QHash<qint64, qint64>& next);

// Whether `stated`, an end record's count of entries, counts `found`
// headers: writers without Zip64 records keep the count of a larger
// directory modulo 65536.
bool CountsHeaders(quint64 stated, quint64 found);

} // namespace ZipDirectoryFind
