#pragma once
// The record form of a block-stream position: volume number (1-based),
// position of the chain's first block in that volume, offset into the chain's
// decoded data; three integers. A NULL part counts as 0; volume 0 points
// nowhere.
#include "zqformat/ZqBasicPointer.h"
#include "zqformat/ZqInt.h"

class CZqVirtPointer : public ISerializable
{
public:
    using ISerializable::DeSerialize;
    using ISerializable::Serialize;

    CZqVirtPointer() = default;
    explicit CZqVirtPointer(const CZqBasicPointer& p) : m_volume(p.volume), m_position(p.position), m_offset(p.offset) {}

    CZqInt m_volume;
    CZqInt m_position;
    CZqInt m_offset;

    void Set(const CZqBasicPointer& p)
    {
        m_volume.SetValue(p.volume);
        m_position.SetValue(p.position);
        m_offset.SetValue(p.offset);
    }
    // The position the block reader seeks to, NULL parts as 0.
    CZqBasicPointer ToBasic() const;

    // Each form: the three integers; the first non-positive part result,
    // else the sum.
    qint64 Serialize(char* buf, qint64 size) const override;
    qint64 DeSerialize(const char* buf, qint64 size) override;
    qint64 Serialize(IZqBaseW& out) const override;
    qint64 DeSerialize(IZqBaseR& in) override;
    qint64 GetSerSize() const override;
};
