#include "zqformat/ZqBlockFrame.h"

#include <zlib.h>

int CZqBlockFrame::IntSize(qint64 value)
{
    quint64 m = value < 0 ? quint64(-(value + 1)) + 1 : quint64(value);
    int n = 1;
    m >>= 6;
    while (m != 0) {
        ++n;
        m >>= 7;
    }
    return n;
}

qint64 CZqBlockFrame::PlainOverhead(int type, qint64 payload)
{
    return TypeSize(type) + IntSize(payload) + TrailerSize;
}

qint64 CZqBlockFrame::EnvelopeOverhead(qint64 plainSize, bool encrypted)
{
    if (!encrypted)
        return 0;
    return EnvelopeFixed + IntSize(plainSize + TagSize);
}

CZqBlockLayout CZqBlockFrame::FitExactly(int type, qint64 T, bool encrypted)
{
    CZqBlockLayout layout;
    qint64 P = T - PlainOverhead(type, T) - EncrOverhead(type, T, encrypted);
    while (P > 0 && Span(type, P, 0, encrypted) > T)
        --P;
    // The padding must land exactly on T. With an envelope the padding can
    // lengthen the envelope's own length field; a smaller payload may fit.
    for (int tries = 0; P > 0 && tries < 64; ++tries, --P) {
        const qint64 slack = T - Span(type, P, 0, encrypted);
        if (slack >= 0 && Span(type, P, int(slack), encrypted) == T) {
            layout.payload = int(P);
            layout.slack = int(slack);
            return layout;
        }
    }
    return CZqBlockLayout();
}

CZqBlockLayout CZqBlockFrame::Size(int type, int requested, qint64 room, bool encrypted)
{
    if (requested <= 0 || room <= 0)
        return CZqBlockLayout();
    const qint64 C = room;
    qint64 T = Span(type, requested, 0, encrypted);
    if (T > C)
        T = C;
    if (C - T <= MaxLeftover)
        T = C;
    CZqBlockLayout layout = FitExactly(type, T, encrypted);
    if (layout.payload > 0 || T != C)
        return layout;
    // An envelope whose length field would grow by the last byte cannot end
    // exactly at C. Leave the smallest rest that the next block fills exactly.
    const qint64 minBlock = Span(type, 1, 0, encrypted);
    for (qint64 rest = minBlock; rest <= minBlock + 64 && C - rest >= minBlock; ++rest) {
        if (FitExactly(type, rest, encrypted).payload <= 0)
            continue;
        layout = FitExactly(type, C - rest, encrypted);
        if (layout.payload > 0)
            return layout;
    }
    return CZqBlockLayout();
}

int CZqBlockFrame::ShortBlockPad(int type, qint64 payload, qint64 room, bool encrypted)
{
    if (payload < 0 || room <= 0)
        return 0;
    const qint64 plainSpan = Span(type, payload, 0, encrypted);
    if (plainSpan >= room)
        return 0;
    const qint64 left = room - plainSpan;
    if (Size(type, MinUsefulPayload, left, encrypted).payload >= MinUsefulPayload)
        return 0; // another block can still fill the rest exactly
    int below = 0;
    for (qint64 pad = 1; pad <= left; ++pad) {
        const qint64 s = Span(type, payload, int(pad), encrypted);
        if (s == room)
            return int(pad);
        if (s > room)
            break;
        below = int(pad);
    }
    // Only an envelope can jump past the end (its length field grows by a
    // byte); the encrypting storage then pads that field by the one byte
    // left, so the block still ends the volume.
    if (encrypted && room - Span(type, payload, below, encrypted) == 1)
        return below;
    return 0;
}

int CZqBlockFrame::EncodeType(int type, int pad, char* out, int size)
{
    if (type < 0 || pad < 0 || !out)
        return -1;
    unsigned char bytes[16];
    int n = 0;
    quint64 m = quint64(type);
    unsigned char b = static_cast<unsigned char>((m & 0x3F) << 1);
    m >>= 6;
    while (m != 0) {
        bytes[n++] = static_cast<unsigned char>(b | 0x80);
        b = static_cast<unsigned char>(m & 0x7F);
        m >>= 7;
    }
    bytes[n++] = b;
    if (n + pad > size)
        return -1;
    for (int i = 0; i < n; ++i)
        out[i] = char(bytes[i]);
    if (pad > 0) {
        // Zero magnitude bits after the minimal form: the value is unchanged.
        out[n - 1] = char(bytes[n - 1] | 0x80);
        for (int i = 0; i < pad - 1; ++i)
            out[n + i] = char(0x80);
        out[n + pad - 1] = 0;
    }
    return n + pad;
}

quint32 CZqBlockFrame::Adler(const char* data, qint64 len)
{
    uLong a = adler32(0L, Z_NULL, 0);
    if (data && len > 0)
        a = adler32_z(a, reinterpret_cast<const Bytef*>(data), z_size_t(len));
    return quint32(a);
}

void CZqBlockFrame::EncodeTrailer(quint32 adler, char* out)
{
    out[0] = 0;
    out[1] = char((adler >> 24) & 0xFF);
    out[2] = char((adler >> 16) & 0xFF);
    out[3] = char((adler >> 8) & 0xFF);
    out[4] = char(adler & 0xFF);
}

quint32 CZqBlockFrame::DecodeChecksum(const char* in)
{
    const unsigned char* u = reinterpret_cast<const unsigned char*>(in);
    return (quint32(u[0]) << 24) | (quint32(u[1]) << 16) | (quint32(u[2]) << 8) | quint32(u[3]);
}
