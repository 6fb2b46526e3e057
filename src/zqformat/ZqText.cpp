#include "zqformat/ZqText.h"

#include <QByteArray>

#include "foundation/FileNameBytes.h"
#include "zqformat/ZqBaseRW.h"
#include "zqformat/ZqInt.h"
#include "zqformat/ZqMemStream.h"

qint64 CZqText::Serialize(IZqBaseW& out) const
{
    if (m_text.isEmpty())
    {
        const char null = char(NULLVAL);
        return out.write(&null, 1);
    }
    // Every record of a catalog is written more than once while it is made:
    // a usual name is encoded on the stack. A name that came from the file
    // system as bytes that are not UTF-8 is stored as those bytes, and read
    // back into the same text.
    char plain[512];
    const char* bytes = plain;
    int n = FileNameBytes::EncodePlain(m_text, plain, int(sizeof(plain)));
    QByteArray encoded;
    if (n < 0) {
        encoded = FileNameBytes::Encode(m_text);
        bytes = encoded.constData();
        n = encoded.size();
    }
    const qint64 r1 = CZqInt(n).Serialize(out);
    if (r1 <= 0)
        return r1;
    const qint64 r2 = out.write(bytes, n);
    if (r2 <= 0)
        return r2;
    return r2 == n ? r1 + r2 : -1;
}

namespace {

// The text's length field: the bytes it took, or -1; n the text's bytes.
qint64 ReadLength(IZqBaseR& in, qint64& n)
{
    CZqInt len;
    const qint64 r = len.DeSerialize(in);
    if (r <= 0)
        return -1;
    n = len.IsNull() ? 0 : len.value();
    if (n < 0 || n > CZqText::MaxBytes)
        return -1;
    return r;
}

// Where the stream shows the whole text, length field included: its
// bytes in `bytes` (n of them) and the record's length; 0 when it does not
// show all of it (nothing taken); -1 for a bad length (the bytes a stream
// gives up for it taken).
qint64 ShownText(IZqBaseR& in, const char*& bytes, qint64& n)
{
    qint64 avail = 0;
    const char* shown = in.peek(avail);
    if (!shown || avail <= 0)
        return 0;
    CZqInt len;
    const qint64 r = len.DeSerializeShown(shown, avail);
    if (r == 0)
        return 0;
    if (r < 0) {
        in.skip(-r);
        return -1;
    }
    n = len.IsNull() ? 0 : len.value();
    if (n < 0 || n > CZqText::MaxBytes) {
        in.skip(r);
        return -1;
    }
    if (avail - r < n)
        return 0;
    bytes = shown + r;
    return r + n;
}

// Reads a text record: decoded into `text`, or passed over when it is null
// (with the same checks and result).
qint64 TakeText(IZqBaseR& in, QString* text)
{
    {
        const char* bytes = nullptr;
        qint64 n = 0;
        const qint64 whole = ShownText(in, bytes, n);
        if (whole < 0)
            return -1;
        if (whole > 0) {
            if (text)
                *text = FileNameBytes::Decode(bytes, int(n));
            in.skip(whole);
            return whole;
        }
    }
    qint64 n = 0;
    const qint64 r = ReadLength(in, n);
    if (r < 0)
        return -1;
    if (!text) {
        for (qint64 left = n; left > 0;) {
            qint64 avail = 0;
            if (in.peek(avail) && avail > 0) {
                const qint64 step = qMin(avail, left);
                in.skip(step);
                left -= step;
                continue;
            }
            char scratch[256];
            const qint64 step = qMin<qint64>(left, sizeof scratch);
            if (in.read(scratch, step) != step)
                return -1;
            left -= step;
        }
        return r + n;
    }
    // Decoded where the stream shows the whole text.
    qint64 avail = 0;
    const char* shown = in.peek(avail);
    if (shown && avail >= n) {
        *text = FileNameBytes::Decode(shown, int(n));
        in.skip(n);
        return r + n;
    }
    QByteArray utf8(int(n), '\0');
    if (n > 0 && in.read(utf8.data(), n) != n)
        return -1;
    // The whole text, a NUL in it included: a name cut at its NUL would be
    // another item's name.
    *text = FileNameBytes::Decode(utf8.constData(), utf8.size());
    return r + n;
}

} // namespace

qint64 CZqText::Pass(IZqBaseR& in)
{
    return TakeText(in, nullptr);
}

qint64 CZqText::DeSerialize(IZqBaseR& in)
{
    return TakeText(in, &m_text);
}

qint64 CZqText::GetSerSize() const
{
    if (m_text.isEmpty())
        return 1;
    // Asked of every record more than once while a catalog is made: counted,
    // not encoded.
    const int n = FileNameBytes::EncodedSize(m_text);
    return CZqInt::GetSerSize(n) + n;
}

qint64 CZqText::Serialize(char* buf, qint64 size) const
{
    CZqMemW w(buf, size);
    return Serialize(w);
}

qint64 CZqText::DeSerialize(const char* buf, qint64 size)
{
    CZqMemR r(buf, size);
    return DeSerialize(r);
}
