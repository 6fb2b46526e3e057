/*
 * Stores the pair as two integers back to back; the memory forms wrap the buffer in a memory
 * stream and run the stream forms, so the order is set in one place.
 */
#include "zqformat/ZqFlags.h"

#include "zqformat/ZqMemStream.h"

qint64 CZqFlags::Serialize(IZqBaseW& out) const
{
    qint64 r1 = m_mask.Serialize(out);
    if (r1 <= 0)
        return r1;
    qint64 r2 = m_value.Serialize(out);
    if (r2 <= 0)
        return r2;
    // Mask 1 and value 64 take 1 + 2 = 3 bytes.
    return r1 + r2;
}

qint64 CZqFlags::DeSerialize(IZqBaseR& in)
{
    CZqInt* const parts[] = {&m_mask, &m_value};
    return CZqInt::DeSerializeEach(in, parts, 2);
}

qint64 CZqFlags::Serialize(char* buf, qint64 size) const
{
    CZqMemW w(buf, size);
    return Serialize(w);
}

qint64 CZqFlags::DeSerialize(const char* buf, qint64 size)
{
    CZqMemR r(buf, size);
    return DeSerialize(r);
}
