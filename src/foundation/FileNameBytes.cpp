#include "foundation/FileNameBytes.h"

#include <QTextCodec>

#include <cstring>

namespace
{
constexpr ushort kRawFirst = 0xDC80;
constexpr ushort kRawLast = 0xDCFF;

// Length of the valid UTF-8 sequence at p (at most `left` bytes), 0 when
// the byte there does not start one.
int SequenceLength(const uchar* p, int left)
{
    const uchar c = p[0];
    if (c < 0x80)
        return 1;
    int length = 0;
    uint min = 0;
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
        min = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        min = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        min = 0x10000;
    } else {
        return 0;
    }
    if (left < length)
        return 0;
    uint code = c & (0xFF >> (length + 1));
    for (int i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (p[i] & 0x3F);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

bool IsRawByte(const QChar* p, const QChar* begin)
{
    const ushort u = p->unicode();
    return u >= kRawFirst && u <= kRawLast && (p == begin || !p[-1].isHighSurrogate());
}

// The locale codec: the mapping above for whole texts. A converter with a
// state (a stream decoding piece by piece) gets plain UTF-8, so that a
// character cut between two pieces still decodes; only a piece that holds
// bytes UTF-8 refuses, with nothing pending from the piece before, is mapped
// byte for byte instead. Qt checks each name of a folder listing through
// such a state and leaves out every name it finds invalid.
class CFileNameCodec : public QTextCodec
{
public:
    CFileNameCodec() = default;

    QByteArray name() const override { return QByteArrayLiteral("UTF-8 file names"); }
    // A number of its own: UTF-8's (106) would make Qt hand this codec to
    // everyone asking for plain UTF-8 by number.
    int mibEnum() const override { return 31313; }

protected:
    QString convertToUnicode(const char* in, int length, ConverterState* state) const override
    {
        if (!state)
            return FileNameBytes::Decode(in, length);
        const int invalidBefore = state->invalidChars;
        const int pendingBefore = state->remainingChars;
        QString text = Utf8()->toUnicode(in, length, state);
        if (state->invalidChars == invalidBefore || pendingBefore != 0)
            return text;
        state->invalidChars = invalidBefore;
        state->remainingChars = 0;
        return FileNameBytes::Decode(in, length);
    }
    QByteArray convertFromUnicode(const QChar* in, int length, ConverterState* state) const override
    {
        if (state)
            return Utf8()->fromUnicode(in, length, state);
        return FileNameBytes::Encode(QStringView(in, length));
    }

private:
    // Looked up on the first call that carries a state (a folder listing):
    // finding a codec by number loads the character-set tables, a cost a
    // run that lists no folder need not pay.
    static QTextCodec* Utf8()
    {
        static QTextCodec* const utf8 = QTextCodec::codecForMib(106);
        return utf8;
    }
};
} // namespace

namespace FileNameBytes
{
bool IsUtf8(const char* bytes, int size)
{
    const uchar* p = reinterpret_cast<const uchar*>(bytes);
    for (int i = 0; i < size;) {
        // Most names are ASCII: eight of its bytes are passed at a time.
        const quint64 kHighBits = 0x8080808080808080ULL;
        quint64 word = 0;
        if (size - i >= int(sizeof(word))) {
            std::memcpy(&word, p + i, sizeof(word));
            if ((word & kHighBits) == 0) {
                i += int(sizeof(word));
                continue;
            }
        }
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        const int n = SequenceLength(p + i, size - i);
        if (n == 0)
            return false;
        i += n;
    }
    return true;
}

QString Decode(const char* bytes, int size)
{
    if (!bytes)
        return QString();
    if (IsUtf8(bytes, size))
        return QString::fromUtf8(bytes, size);
    const uchar* p = reinterpret_cast<const uchar*>(bytes);
    QString text;
    text.reserve(size);
    int run = 0; // start of the valid bytes not yet added
    for (int i = 0; i < size;) {
        const int n = SequenceLength(p + i, size - i);
        if (n > 0) {
            i += n;
            continue;
        }
        text += QString::fromUtf8(bytes + run, i - run);
        text += QChar(ushort(kRawFirst - 0x80 + p[i]));
        run = ++i;
    }
    text += QString::fromUtf8(bytes + run, size - run);
    return text;
}

bool HoldsRawBytes(const QString& text)
{
    const QChar* begin = text.constData();
    for (const QChar* p = begin; p != begin + text.size(); ++p) {
        if (IsRawByte(p, begin))
            return true;
    }
    return false;
}

namespace
{
// The length of the UTF-8 sequence of a code below the surrogates or above
// them (not a surrogate).
int Utf8Length(ushort u)
{
    return u < 0x80 ? 1 : u < 0x800 ? 2 : 3;
}
} // namespace

int EncodedSize(QStringView text)
{
    // Below the surrogates every code is one UTF-8 sequence of a length it
    // gives itself; a pair, a raw byte or a lone surrogate leaves it to
    // Encode.
    int size = 0;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u >= 0xD800 && u <= 0xDFFF)
            return Encode(text).size();
        size += Utf8Length(u);
    }
    return size;
}

int EncodePlain(QStringView text, char* out, int capacity)
{
    int size = 0;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u >= 0xD800 && u <= 0xDFFF)
            return -1;
        const int length = Utf8Length(u);
        if (capacity - size < length)
            return -1;
        char* p = out + size;
        if (length == 1) {
            p[0] = char(u);
        } else if (length == 2) {
            p[0] = char(0xC0 | (u >> 6));
            p[1] = char(0x80 | (u & 0x3F));
        } else {
            p[0] = char(0xE0 | (u >> 12));
            p[1] = char(0x80 | ((u >> 6) & 0x3F));
            p[2] = char(0x80 | (u & 0x3F));
        }
        size += length;
    }
    return size;
}

QByteArray Encode(QStringView text)
{
    const QChar* begin = text.data();
    const QChar* end = begin + text.size();
    // Every path Qt opens or examines comes here: a text without a code in
    // the raw-byte range (almost every name) is plain UTF-8, found in one
    // pass.
    const QChar* scan = begin;
    while (scan != end && ushort(scan->unicode() - kRawFirst) > ushort(kRawLast - kRawFirst))
        ++scan;
    if (scan == end)
        return text.toUtf8();
    bool raw = false;
    for (; scan != end && !raw; ++scan)
        raw = IsRawByte(scan, begin);
    if (!raw)
        return text.toUtf8();
    QByteArray bytes;
    bytes.reserve(text.size() * 3);
    const QChar* run = begin;
    for (const QChar* p = begin; p != end; ++p) {
        if (!IsRawByte(p, begin))
            continue;
        bytes += QStringView(run, int(p - run)).toUtf8();
        bytes += char(p->unicode() - kRawFirst + 0x80);
        run = p + 1;
    }
    bytes += QStringView(run, int(end - run)).toUtf8();
    return bytes;
}

void InstallAsLocaleCodec()
{
    // Qt keeps every codec made for the life of the process.
    static CFileNameCodec* const codec = new CFileNameCodec;
    QTextCodec::setCodecForLocale(codec);
}
} // namespace FileNameBytes
