#include "zqformat/ZqInt.h"

#include <cstring>
#include <limits>

#include "zqformat/ZqBaseRW.h"

namespace {


// Incremental decoder shared by the memory and stream forms. Magnitudes are
// built unsigned; a bit that would land at or above bit 63 makes the encoding
// malformed instead of wrapping around.
class CDecoder
{
public:
    enum State { More, Done, Bad };

    State Feed(unsigned char b)
    {
        if (m_count == 0)
        {
            m_first = b;
            m_mag = (b & 0x7E) >> 1;
            m_shift = 6;
        }
        else
        {
            quint64 bits = b & 0x7F;
            if (bits)
            {
                if (m_shift >= 63 || (bits >> (63 - m_shift)) != 0)
                    return Bad;
                m_mag |= bits << m_shift;
            }
            if (m_shift < 64)
                m_shift += 7;
        }
        ++m_count;
        return (b & 0x80) ? More : Done;
    }

    int Count() const { return m_count; }
    bool Negative() const { return m_first & 1; }
    quint64 Magnitude() const { return m_mag; }

private:
    unsigned char m_first = 0;
    quint64 m_mag = 0;
    int m_shift = 0;
    int m_count = 0;
};

// Decodes an integer from the n > 0 bytes at p as CDecoder does: its
// length; 0 when the bytes end before it does; minus the length up to the
// byte that makes it malformed. The magnitude in `magnitude`, the sign in
// bit 0 of p[0].
inline qint64 DecodeShown(const unsigned char* p, qint64 n, quint64& magnitude)
{
    const unsigned char first = p[0];
    magnitude = (first & 0x7E) >> 1;
    if (!(first & 0x80))
        return 1;
    int shift = 6;
    for (qint64 i = 1; i < n; ++i)
    {
        const unsigned char b = p[i];
        const quint64 bits = b & 0x7F;
        if (bits)
        {
            if (shift >= 63 || (bits >> (63 - shift)) != 0)
                return -(i + 1);
            magnitude |= bits << shift;
        }
        if (!(b & 0x80))
            return i + 1;
        if (shift < 64)
            shift += 7;
    }
    return 0;
}

} // namespace

const CZqInt& CZqInt::Null()
{
    static const CZqInt null = [] {
        CZqInt n;
        n.SetNull();
        return n;
    }();
    return null;
}

int CZqInt::Encode(unsigned char* out) const
{
    if (m_null)
    {
        out[0] = NULLVAL;
        return 1;
    }
    if (m_value == std::numeric_limits<qint64>::min())
        return -1;
    quint64 m = m_value < 0 ? quint64(0) - quint64(m_value) : quint64(m_value);
    unsigned char b = static_cast<unsigned char>(((m & 0x3F) << 1) | (m_value < 0 ? 1 : 0));
    m >>= 6;
    int n = 0;
    while (m != 0)
    {
        out[n++] = b | 0x80;
        b = static_cast<unsigned char>(m & 0x7F);
        m >>= 7;
    }
    out[n++] = b;
    return n;
}

qint64 CZqInt::Serialize(char* buf, qint64 size) const
{
    unsigned char tmp[MaxSerSize];
    int n = Encode(tmp);
    if (n < 0 || !buf || size < n)
        return -1;
    memcpy(buf, tmp, size_t(n));
    return n;
}

qint64 CZqInt::SerializeAlign(char* buf, qint64 size, int pad) const
{
    qint64 n = Serialize(buf, size);
    if (n < 0 || pad <= 0)
        return n;
    qint64 total = qMin<qint64>(n + pad, size);
    if (total <= n)
        return n;
    buf[n - 1] = char(static_cast<unsigned char>(buf[n - 1]) | 0x80);
    for (qint64 i = n; i < total - 1; ++i)
        buf[i] = char(0x80);
    buf[total - 1] = 0x00;
    return total;
}

qint64 CZqInt::DeSerialize(const char* buf, qint64 size)
{
    if (!buf || size <= 0)
        return -1;
    CDecoder d;
    for (qint64 i = 0; i < size; ++i)
    {
        CDecoder::State s = d.Feed(static_cast<unsigned char>(buf[i]));
        if (s == CDecoder::Bad)
            return -1;
        if (s == CDecoder::Done)
        {
            Store(d.Negative(), d.Magnitude(), i + 1);
            return i + 1;
        }
    }
    return -1;
}

void CZqInt::Store(bool negative, quint64 magnitude, qint64 length)
{
    // The decoder keeps magnitudes at or below 2^63-1, so negation is exact.
    if (negative && magnitude == 0)
        SetNull();
    else
        SetValue(negative ? -qint64(magnitude) : qint64(magnitude));
    m_decLen = int(qMin<qint64>(length, std::numeric_limits<int>::max()));
}

qint64 CZqInt::Serialize(IZqBaseW& out) const
{
    unsigned char tmp[MaxSerSize];
    int n = Encode(tmp);
    if (n < 0)
        return -1;
    return out.write(reinterpret_cast<const char*>(tmp), n);
}

qint64 CZqInt::DeSerialize(IZqBaseR& in)
{
    CDecoder d;
    qint64 consumed = 0;
    // Decoded where the stream shows its bytes; read byte by byte past them.
    qint64 avail = 0;
    if (const char* shown = in.peek(avail)) {
        // An integer lies whole in the shown bytes unless it straddles the
        // end of a block: decoded there in one pass, else byte by byte.
        if (avail > 0) {
            quint64 magnitude = 0;
            const qint64 length = DecodeShown(reinterpret_cast<const unsigned char*>(shown), avail, magnitude);
            if (length != 0) {
                in.skip(length < 0 ? -length : length);
                if (length < 0)
                    return -1;
                Store(shown[0] & 1, magnitude, length);
                return length;
            }
        }
        for (qint64 i = 0; i < avail; ++i) {
            const CDecoder::State s = d.Feed(static_cast<unsigned char>(shown[i]));
            if (s == CDecoder::More)
                continue;
            in.skip(i + 1);
            if (s == CDecoder::Bad)
                return -1;
            Store(d.Negative(), d.Magnitude(), i + 1);
            return i + 1;
        }
        in.skip(avail);
        consumed = avail;
    }
    for (;;)
    {
        char c = 0;
        if (in.read(&c, 1) != 1)
            return -1;
        ++consumed;
        CDecoder::State s = d.Feed(static_cast<unsigned char>(c));
        if (s == CDecoder::Bad)
            return -1;
        if (s == CDecoder::Done)
            break;
    }
    Store(d.Negative(), d.Magnitude(), consumed);
    return consumed;
}

qint64 CZqInt::DeSerializeShown(const char* buf, qint64 size)
{
    if (!buf || size <= 0)
        return 0;
    quint64 magnitude = 0;
    const qint64 length = DecodeShown(reinterpret_cast<const unsigned char*>(buf), size, magnitude);
    if (length > 0)
        Store(buf[0] & 1, magnitude, length);
    return length;
}

qint64 CZqInt::DeSerializeEach(IZqBaseR& in, CZqInt* const* parts, int count)
{
    qint64 avail = 0;
    const char* shown = in.peek(avail);
    qint64 at = 0;
    int done = 0;
    if (shown) {
        const unsigned char* const bytes = reinterpret_cast<const unsigned char*>(shown);
        for (; done < count && at < avail; ++done) {
            quint64 magnitude = 0;
            const qint64 length = DecodeShown(bytes + at, avail - at, magnitude);
            if (length == 0)
                break;
            if (length < 0) {
                in.skip(at - length);
                return -1;
            }
            parts[done]->Store(bytes[at] & 1, magnitude, length);
            at += length;
        }
        in.skip(at);
    }
    // The rest (from an integer that goes on past the shown bytes) one by one.
    for (; done < count; ++done) {
        const qint64 r = parts[done]->DeSerialize(in);
        if (r <= 0)
            return -1;
        at += r;
    }
    return at;
}

qint64 CZqInt::GetSerSize() const
{
    if (m_decLen >= 0)
        return m_decLen;
    if (m_null)
        return 1;
    return GetSerSize(m_value);
}

int CZqInt::GetSerSize(qint64 value)
{
    quint64 m = value < 0 ? quint64(0) - quint64(value) : quint64(value);
    int n = 1;
    m >>= 6;
    while (m != 0)
    {
        ++n;
        m >>= 7;
    }
    return n;
}
