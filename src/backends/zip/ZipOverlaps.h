#pragma once
// Entries of a ZIP archive whose data lies inside another entry's: several
// central records that name one local header, or one whose local header
// starts inside the data of an entry before it. Each such entry is that
// other entry's data again (a few hundred bytes can stand for gigabytes so):
// only the other one is written, and they are named as damaged. Of entries
// that share a local header the one it names is written, else the first.
//
// Contract: plain function on the reader's thread; nothing thrown. Reads
// the local headers of shared offsets through `device` (a readable
// random-access device over the archive; its position is left wherever
// the reads end). Time and memory grow with the number of entries.
#include <QByteArray>
#include <QHash>
#include <QIODevice>
#include <QSet>
#include <QVector>

struct CZipEntrySpan
{
    quint64 offset = ~quint64(0); // of its local header; ~0: not known
    quint64 packed = 0;           // size of its stored data
    QByteArray name;              // as its central record gives it; empty: not known
};

struct CZipOverlaps
{
    // Entry -> the entry whose data it is again (the one written).
    QHash<int, int> overlaps;
    // Entries written for a shared local header that names none of them
    // (or any entry, FindZipOverlaps's `everyName`): the name that header
    // gives.
    QHash<int, QByteArray> localNames;
    // With `everyName`: entries where no local header lies at their offset
    // (or whose name there cannot be read), which no reader can read.
    QSet<int> unread;
    bool IsEmpty() const { return overlaps.isEmpty() && localNames.isEmpty() && unread.isEmpty(); }
};

// With `everyName`, every entry whose local header names it otherwise
// goes to `localNames` too (one small read per entry), not only those
// written for a shared local header, and one without a local header to
// `unread`.
CZipOverlaps FindZipOverlaps(QIODevice& device, const QVector<CZipEntrySpan>& entries, bool everyName = false);

// The reason an entry whose local header names it otherwise is named with.
QString ZipLocalNameReason(const QByteArray& localName);
