#pragma once
// Where the data of an archive's member ends by its own framing, for
// archives that frame their members by a size field alone (ar): a tar
// ends after its two zero blocks, a gzip stream after its trailer, an xz
// stream after its footer, a bzip2 stream after the CRC of its end, a zstd
// frame after its last block (and checksum), an lzma stream where its
// header's size is decoded or at its end marker. Where a damaged size
// cannot be told from bytes put in after the member, the member's own end
// tells which it is.
//
// Contract: plain function on the reader's thread; nothing thrown (a failed
// read ends the look). `device` is a readable random-access device; its
// position is left wherever the reads end. Reads the data from `from` at
// most up to `limit`, once; a gzip, xz or lzma stream is decoded (and what
// it decodes to dropped) to find its end, a bzip2 stream's and a zstd
// frame's blocks are followed by their own framing.
#include <QIODevice>

struct CMemberDataEnd
{
    // The offset just after the data's own end; -1 where the data is none
    // of these, is damaged, or does not end by the limit.
    qint64 end = -1;
    // The data ends exactly there (a compressed stream): nothing of it
    // follows. A tar may be padded with zeros after its end.
    bool exact = false;
};

// The end of the tar, gzip, xz, bzip2 or lzma stream or zstd frame that
// begins at `from`, read no further than `limit`.
CMemberDataEnd MemberDataEnd(QIODevice& device, qint64 from, qint64 limit);
