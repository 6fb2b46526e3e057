#pragma once
// Our own walk over the headers of a plain tar archive, for the one the
// plug-in could not read whole: it stops at the first damaged header (or
// takes the file for no archive when that header comes before its first
// entry), and every entry after it would be lost. As tar itself does, the
// walk takes a header whose checksum is wrong for damaged and goes on at the
// next 512-byte block that holds a header with a right checksum; what lies
// between (the damaged header, the extended headers that belonged to it and
// the data of its entry) is left out. The plug-in then opens the archive
// again without those blocks (CSplicedInStream), listing and extracting
// every entry whose header is sound, and each range left out is kept as a
// damaged entry: named by its name where one can be read, with the reason.
//
// Damage in an extended header (a pax record block, a long name) costs the
// entry it belongs to where its plain header's fields stand in for what it
// held (a long name, a pax path or size); where it held only what the plain
// header also says, the entry is kept under its plain name and still named
// as damaged. Pax records that no longer read as a whole are read record by
// record: where the records of a path, link path or size are sound on their
// own, the entry is read with them alone (and named as damaged); where one
// of those is itself damaged, the entry goes. Bytes after the last pax
// record of a block are no record: they are read as zeros and cost nothing.
// A size that says there are records where none begins (their block
// overwritten with zeros) is damage: the records are lost. A damaged global
// header (also one whose records do not read) is left out and costs no
// entry.
//
// A tar ends with two zero blocks (one that ends the file is taken for the
// end too, as tar takes it). A lone zero block followed by more is a header
// overwritten with zeros, damaged as any other: what lies between it and
// the next sound header tells what it was, an extended header where that
// reads as one (pax records, or a GNU long name whose first 100 bytes the
// next header keeps), otherwise the header of the entry whose data it is.
//
// Pax records are read by their lengths, whatever their values hold. The
// plug-in takes a value holding a NUL (a binary extended attribute) for
// damage: such records, which give no name, are left out of the header it
// reads; a header that keeps none (or was written without any), which it
// also takes for damage, is left out whole.
//
// Contract: plain functions on the reader's thread; nothing thrown (a failed
// read ends the walk there). `device` is a readable random-access device
// over the tar; its position is left wherever the reads end. Bounded by the
// size of the device: each block is looked at a bounded number of times.
#include "backends/sevenzip/SplicedInStream.h"

#include <QIODevice>
#include <QString>
#include <QVector>

// One place where the walk found damage.
struct CTarDamage
{
    qint64 offset = 0; // the damaged header's block
    QString name;      // the entry it framed, where readable; empty: none
    QString reason;
    bool written = false; // its entry is still read, under its plain header
};

// Where an entry lies in the device walked: from its first extended
// header (or its header) to the end of its data's blocks, [begin, end).
struct CTarEntrySpan
{
    qint64 begin = 0;
    qint64 end = 0;
};

struct CTarScan
{
    // The pieces of the tar without the ranges left out, with the unused
    // bytes after pax records read as zeros and pax headers without the
    // records the plug-in cannot take; empty when the walk found nothing to
    // change (or no sound header at all).
    QVector<z7::CStreamPiece> pieces;
    // What the walk found damaged; also where no sound header of an entry
    // follows, for a caller that knows the file for a tar (one whose only
    // header was overwritten with zeros).
    QVector<CTarDamage> damage;
    // The first block is a header, sound or damaged, and a sound one of an
    // entry follows somewhere: the file is a tar.
    bool isTar = false;
    // The entries of the tar as the walk keeps it (as the plug-in lists
    // them over `pieces`, or over the device where they are empty), in
    // their order, where they lie in the device; the last one ends at the
    // device's end where it is cut.
    QVector<CTarEntrySpan> entries;
};

// Bytes at the front that are no tar header (not even a damaged one: bytes
// put in before the archive, or its first header lost) are left out up to
// the first sound header after them, and named as an archive reason (no
// entry can be told from them): for a file `namedTar` (its name says tar)
// wherever a sound header follows, for any other only where the tar from
// there reads on to the file's end.
CTarScan ScanTar(QIODevice& device, bool namedTar = false);

// Whether the 512-byte block is laid out as a tar header whatever one field
// says: the magic, or most of the numeric fields, where a header has them.
bool TarBlockLooksLikeHeader(const char* block);

// Whether the 512-byte block is a tar header whose checksum is right.
bool TarHeaderChecksumIsRight(const char* block);

// Where the tar that begins at `at` ends by its own framing: after the two
// zero blocks that follow its last entry (a writer may pad it further with
// zeros); -1 where a header on the way is not sound or the device ends
// first.
qint64 TarArchiveEnd(QIODevice& device, qint64 at);

// The reason given for an entry whose header is damaged, and for one kept
// under its plain header whose extended header is damaged.
QString TarDamagedHeaderReason();
// The reason given for bytes at the front that are no tar header, the
// first sound one at `firstHeader`.
QString TarForeignFrontReason(qint64 firstHeader);
QString TarDamagedExtendedHeaderReason();
