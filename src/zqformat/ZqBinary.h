#pragma once
// A chunked byte string: one or more chunks, each a CZqInt length above 0 and
// that many bytes, then ENDBINVAL (a zero length written as the single byte
// 0x00). The data is the concatenation of the chunks. Writers produce the
// one-chunk layout directly; the reader accepts any number of chunks.
#include <QByteArray>

#include "zqformat/Serializable.h"
#include "zqformat/ZqInt.h"

class CZqBinary : public ISerializable
{
public:
    using ISerializable::DeSerialize;
    using ISerializable::Serialize;

    // The largest total a reader accepts. Blocks and envelopes hold a few
    // MiB at most; a larger announced length only comes from a damaged
    // archive and is refused before it drives an allocation.
    static const int MaxBytes = 64 << 20;

    const QByteArray& data() const { return m_data; }
    // Total data length read (sum of the chunk lengths).
    const CZqInt& total() const { return m_total; }

    // Memory forms: the one-chunk layout (a lone 0x00 for empty data), and
    // the same reader as the stream form.
    qint64 Serialize(char* buf, qint64 size) const override;
    qint64 DeSerialize(const char* buf, qint64 size) override;
    // The bytes consumed (lengths, chunk bytes, end marker), or -1 for a
    // NULL, negative or oversized length, a short chunk, an end marker longer
    // than one byte, or a stream that ends early.
    qint64 DeSerialize(IZqBaseR& in) override;
    // The stream form's data read into `data`, whose bytes are overwritten
    // and whose room is used again (a buffer kept for reuse: no fresh
    // allocation, no fresh pages where it is large enough); the same result
    // as DeSerialize. On failure `data` holds the bytes read before it.
    static qint64 ReadInto(IZqBaseR& in, QByteArray& data);

private:
    CZqInt m_total;
    QByteArray m_data;
};
