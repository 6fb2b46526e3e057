#pragma once
// The variable-length signed integer in which the Zq format stores every
// integer, with a NULL value.
//
// Encoding (sign and magnitude, least significant group first): first byte
// bit 7 = more follows, bits 6..1 = magnitude bits 5..0, bit 0 = sign; each
// further byte bit 7 = more follows, bits 6..0 = the next 7 magnitude bits.
// NULL is "minus zero" (0x01, or any longer form with zero magnitude and the
// sign set). Range: -(2^63-1) .. 2^63-1; a magnitude beyond it is malformed.
//
// It offers the record operations of ISerializable without deriving from it:
// every item record holds several of these, and a table pointer would make
// each half as large again (16 bytes instead of 24).
#include "zqformat/Serializable.h"

class CZqInt
{
public:
    // The longest encoding the writer produces.
    static const int MaxSerSize = 10;

    CZqInt() = default;
    explicit CZqInt(qint64 value) : m_value(value) {}

    // A process-wide NULL instance (list terminator).
    static const CZqInt& Null();

    qint64 value() const { return m_value; }
    bool IsNull() const { return m_null; }
    // Sets a value (not NULL). The decoded length is kept.
    void SetValue(qint64 value)
    {
        m_value = value;
        m_null = false;
    }
    void SetNull()
    {
        m_value = 0;
        m_null = true;
    }
    // Bytes from which the value was last decoded; -1 when set in memory.
    int GetDecLen() const { return m_decLen; }

    // Writes the minimal encoding; size must cover it. Returns its length,
    // -1 when it does not fit or the value is -2^63 (not representable).
    qint64 Serialize(char* buf, qint64 size) const;
    // Decodes from at most size bytes. Returns the bytes consumed, or -1 for
    // an empty or cut buffer or a magnitude above 2^63-1.
    qint64 DeSerialize(const char* buf, qint64 size);
    // Encodes into a local buffer and writes it with one call; that call's
    // result.
    qint64 Serialize(IZqBaseW& out) const;
    // Consumes no byte past the integer: decodes the bytes the stream shows
    // (IZqBaseR::peek) in place, and reads one byte per call beyond them.
    // The bytes consumed, or -1 when a read does not deliver exactly one byte
    // or the encoding is malformed.
    qint64 DeSerialize(IZqBaseR& in);
    // Decodes from the size bytes a stream shows (IZqBaseR::peek) as
    // DeSerialize(IZqBaseR&) would, for a caller that takes the bytes used
    // itself: the length; 0 when the bytes end before the integer does
    // (nothing changed); minus the bytes up to and with the one that makes
    // the encoding malformed (what a stream gives up for it).
    qint64 DeSerializeShown(const char* buf, qint64 size);
    // Reads `count` integers one after the other into parts, as that many
    // DeSerialize calls do (the same bytes consumed, the same values, the
    // first failure ending it with -1), decoding them in place at once when
    // the stream shows them all. The sum of their lengths, or -1.
    static qint64 DeSerializeEach(IZqBaseR& in, CZqInt* const* parts, int count);
    // The decoded length when known, else 1 for NULL, else the minimal size.
    qint64 GetSerSize() const;
    // Minimal encoding size of a non-NULL value (1 to 10).
    static int GetSerSize(qint64 value);
    // Writes the encoding padded to exactly minimal + pad bytes with zero
    // magnitude bits (the value decodes unchanged); the padding stops at the
    // end of the buffer. Returns the bytes written, or -1.
    qint64 SerializeAlign(char* buf, qint64 size, int pad) const;

private:
    int Encode(unsigned char* out) const;
    void Store(bool negative, quint64 magnitude, qint64 length);

    qint64 m_value = 0;
    bool m_null = false;
    int m_decLen = -1;
};
