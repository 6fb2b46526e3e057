#pragma once
// A position in the block stream of a Zq archive: the volume and file offset
// of the first block of a chain, and an offset into the chain's decoded bytes.
// A plain value; any thread may copy it.
#include <QtGlobal>

struct CZqBasicPointer
{
    // 1-based number of the volume holding the chain's first block;
    // 0 (with the other fields 0) means "no position".
    qint64 volume = 0;
    // Absolute file offset in that volume where the chain's first block begins.
    // The very end of a volume's data area stands for the next volume's first
    // block: the reading storage crosses the boundary by itself.
    qint64 position = 0;
    // Offset into the decoded bytes of the chain, from its first decoded byte.
    qint64 offset = 0;

    CZqBasicPointer() = default;
    CZqBasicPointer(qint64 vol, qint64 pos, qint64 off) : volume(vol), position(pos), offset(off) {}

    bool IsNull() const { return volume == 0; }

    bool operator==(const CZqBasicPointer& o) const
    {
        return volume == o.volume && position == o.position && offset == o.offset;
    }
    bool operator!=(const CZqBasicPointer& o) const { return !(*this == o); }
};
