/*
 * Turns a position record into bytes and back: the buffer forms wrap their memory in a stream and
 * hand over to the stream forms, which handle the three integers in one fixed order.
 */
#include "zqformat/ZqVirtPointer.h"

#include "zqformat/ZqMemStream.h"

namespace {
qint64 OrZero(const CZqInt& v) { return v.IsNull() ? 0 : v.value(); }
} // namespace

CZqBasicPointer CZqVirtPointer::ToBasic() const
{
    return CZqBasicPointer(OrZero(m_volume), OrZero(m_position), OrZero(m_offset));
}

qint64 CZqVirtPointer::Serialize(IZqBaseW& out) const
{
    const CZqInt* parts[] = {&m_volume, &m_position, &m_offset};
    qint64 sum = 0;
    for (const CZqInt* p : parts)
    {
        qint64 r = p->Serialize(out);
        // Parts written before the failing one stay in the stream.
        if (r <= 0)
            return r;
        sum += r;
    }
    return sum;
}

qint64 CZqVirtPointer::DeSerialize(IZqBaseR& in)
{
    // Same order as in Serialize: nothing in the bytes tells which part is which.
    CZqInt* const parts[] = {&m_volume, &m_position, &m_offset};
    return CZqInt::DeSerializeEach(in, parts, 3);
}

qint64 CZqVirtPointer::GetSerSize() const
{
    return m_volume.GetSerSize() + m_position.GetSerSize() + m_offset.GetSerSize();
}

qint64 CZqVirtPointer::Serialize(char* buf, qint64 size) const
{
    CZqMemW w(buf, size);
    return Serialize(w);
}

qint64 CZqVirtPointer::DeSerialize(const char* buf, qint64 size)
{
    CZqMemR r(buf, size);
    return DeSerialize(r);
}
