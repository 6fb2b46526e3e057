#pragma once
// Our own walk over the headers of a plain tar archive, for the one the
// plug-in read up to a damaged header only: it stops there, and every entry
// after it would be lost. As tar itself does, the walk takes a header whose
// checksum is wrong for damaged and goes on at the next 512-byte block that
// holds a header with a right checksum; what lies between (the damaged
// header and the data of its entry) is left out. The plug-in then opens the
// archive again without those blocks (CSplicedInStream), listing and
// extracting every entry whose header is sound.
//
// Contract: plain function on the reader's thread; nothing thrown (a failed
// read ends the walk there). `device` is a readable random-access device
// over the tar; its position is left wherever the reads end. Bounded by the
// size of the device: each block is looked at at most twice.
#include "backends/sevenzip/SplicedInStream.h"

#include <QIODevice>

// The pieces of the tar without the blocks of its damaged headers and the
// entries they began; empty when no damaged header is followed by a sound
// one (nothing to mend). `dropped` gets the number of ranges left out.
QVector<z7::CStreamPiece> TarPiecesWithoutDamagedHeaders(QIODevice& device, int* dropped = nullptr);

// The same for a file whose first block looks like a tar header but is
// damaged (TarBlockLooksLikeHeader): the file from the next sound header
// on, and without the later damaged ones. Empty when the first block is a
// sound header, looks like no header, or no sound header follows it.
QVector<z7::CStreamPiece> TarPiecesPastDamagedStart(QIODevice& device);

// Whether the 512-byte block is laid out as a tar header whatever one field
// says: the magic, or most of the numeric fields, where a header has them.
bool TarBlockLooksLikeHeader(const char* block);

// Whether the 512-byte block is a tar header whose checksum is right.
bool TarHeaderChecksumIsRight(const char* block);
