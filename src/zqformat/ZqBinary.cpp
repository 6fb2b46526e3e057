#include "zqformat/ZqBinary.h"

#include "zqformat/ZqBaseRW.h"
#include "zqformat/ZqMemStream.h"

namespace {
// Chunk bytes are read in pieces of at most this size, so that memory grows
// only as fast as the stream actually delivers data.
const qint64 kPiece = 8 << 20;
} // namespace

qint64 CZqBinary::DeSerialize(IZqBaseR& in)
{
    m_data.clear();
    m_total = CZqInt();
    const qint64 r = ReadInto(in, m_data);
    if (!m_data.isEmpty())
        m_total.SetValue(m_data.size());
    return r;
}

qint64 CZqBinary::ReadInto(IZqBaseR& in, QByteArray& data)
{
    // Bytes of data in use; the rest of its size is room from before.
    int used = 0;
    const auto finish = [&data, &used](qint64 result) {
        data.resize(used);
        return result;
    };
    qint64 consumed = 0;
    for (;;)
    {
        CZqInt len;
        qint64 r = len.DeSerialize(in);
        if (r <= 0 || len.IsNull() || len.value() < 0)
            return finish(-1);
        consumed += r;
        const qint64 n = len.value();
        if (n == 0)
            return finish(r == 1 ? consumed : -1);
        if (n > CZqBinary::MaxBytes - used)
            return finish(-1);
        for (qint64 left = n; left > 0;)
        {
            const qint64 piece = qMin(left, kPiece);
            if (data.size() < used + piece)
                data.resize(used + int(piece));
            if (in.read(data.data() + used, piece) != piece)
                return finish(-1);
            used += int(piece);
            left -= piece;
        }
        consumed += n;
    }
}

qint64 CZqBinary::Serialize(char* buf, qint64 size) const
{
    CZqMemW w(buf, size);
    if (!m_data.isEmpty())
    {
        if (CZqInt(m_data.size()).Serialize(w) <= 0)
            return -1;
        if (w.write(m_data.constData(), m_data.size()) != m_data.size())
            return -1;
    }
    const char end = char(ENDBINVAL);
    if (w.write(&end, 1) != 1)
        return -1;
    return w.written();
}

qint64 CZqBinary::DeSerialize(const char* buf, qint64 size)
{
    CZqMemR r(buf, size);
    return DeSerialize(r);
}
