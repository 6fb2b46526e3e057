#pragma once
// A mask/value pair of integers, encoded as the mask followed by the value.
#include "zqformat/ZqInt.h"

class CZqFlags : public ISerializable
{
public:
    using ISerializable::DeSerialize;
    using ISerializable::Serialize;

    CZqFlags() = default;
    CZqFlags(qint64 mask, qint64 value) : m_mask(mask), m_value(value) {}

    const CZqInt& mask() const { return m_mask; }
    const CZqInt& value() const { return m_value; }
    CZqInt& mask() { return m_mask; }
    CZqInt& value() { return m_value; }

    // Each form: the mask, then the value; the first non-positive part
    // result is returned, else the sum.
    qint64 Serialize(char* buf, qint64 size) const override;
    qint64 DeSerialize(const char* buf, qint64 size) override;
    qint64 Serialize(IZqBaseW& out) const override;
    qint64 DeSerialize(IZqBaseR& in) override;
    qint64 GetSerSize() const override { return m_mask.GetSerSize() + m_value.GetSerSize(); }

private:
    CZqInt m_mask;
    CZqInt m_value;
};
