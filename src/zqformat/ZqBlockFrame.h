#pragma once
// Framing and sizing of the blocks of a Zq data area.
//
// A block is: type (a CZqInt, one byte for the block types, possibly padded),
// payload length (CZqInt), payload, the byte 0x00, and the Adler-32 of the
// payload most significant byte first. An encrypting storage wraps every
// block in an envelope: marker byte, CZqInt length (plain block + 16), the
// sealed block with its 16-byte tag, and an end byte.
//
// Sizing keeps every block inside one volume and makes the last block of a
// volume end exactly at the end of its data area, so that a reader reaches
// the end of a data area at a block boundary. A full block never leaves 4095
// bytes or fewer behind it (it takes the rest instead); a short block that
// would leave room too small for any further block takes that room as
// padding of its type field.
//
// Pure arithmetic and byte layout; any thread; nothing blocks or throws.
#include <QtGlobal>

struct CZqBlockLayout
{
    int payload = 0; // payload bytes of a full block; 0 when none fits
    int slack = 0;   // padding bytes of its type field
};

class CZqBlockFrame
{
public:
    // Block types as stored in the type field.
    enum Type
    {
        Stored = 1,
        LzmaStart = 2,
        LzmaNext = 3,
        Lzma2Start = 4,
        Lzma2Next = 5
    };

    // Whether a block of this type starts a chain (a continuation block
    // reads only after its chain's start block).
    static bool IsChainStart(qint64 type) { return type == Stored || type == LzmaStart || type == Lzma2Start; }

    // The 0x00 that ends the payload and the 4 checksum bytes.
    static const int TrailerSize = 5;
    // A full block never leaves this many bytes or fewer behind it.
    static const int MaxLeftover = 4095;
    // What an envelope adds besides its length field: marker, tag, end byte.
    static const int EnvelopeFixed = 1 + 16 + 1;
    // The tag that the block's size announcement includes.
    static const int TagSize = 16;
    // The smallest payload a following block must be able to carry: an LZMA
    // start block begins with its 5 property bytes.
    static const int MinUsefulPayload = 5;

    // Minimal CZqInt size of a non-negative value.
    static int IntSize(qint64 value);
    // Minimal size of the type field of a block type (1 for types 1 to 5).
    static int TypeSize(int type) { return IntSize(type); }

    // po(x): type field, length field, end byte and checksum of a block of x
    // payload bytes, without padding.
    static qint64 PlainOverhead(int type, qint64 payload);
    // Plain bytes of a block: payload, overhead and padding.
    static qint64 PlainSize(int type, qint64 payload, int pad) { return payload + PlainOverhead(type, payload) + pad; }
    // What an encrypting storage adds around a block of that many plain bytes
    // (0 when not encrypted).
    static qint64 EnvelopeOverhead(qint64 plainSize, bool encrypted);
    // eo(x) of a block of x payload bytes without padding.
    static qint64 EncrOverhead(int type, qint64 payload, bool encrypted)
    {
        return EnvelopeOverhead(PlainSize(type, payload, 0), encrypted);
    }
    // Bytes the block occupies in the volume, envelope included.
    static qint64 Span(int type, qint64 payload, int pad, bool encrypted)
    {
        const qint64 plain = PlainSize(type, payload, pad);
        return plain + EnvelopeOverhead(plain, encrypted);
    }

    // The sizing rule: the full block for a requested payload and the room
    // left in the volume (the room of a fresh volume when the current one is
    // exactly full). A full block occupies exactly its share of the room,
    // padding included. Payload 0 only when the room is too small for a
    // block with one payload byte.
    static CZqBlockLayout Size(int type, int requested, qint64 room, bool encrypted);

    // The largest block (by the sizing rule's search) that occupies exactly T
    // bytes; payload 0 when none does.
    static CZqBlockLayout FitExactly(int type, qint64 T, bool encrypted);

    // Padding for a short block of payload bytes that begins with room bytes
    // left in the volume: the bytes it would leave behind when they are too
    // few for a further block of MinUsefulPayload bytes (so that the volume
    // still ends at a block boundary), else 0. With an envelope whose length field would jump past
    // the end, the padding that leaves exactly one byte, which the encrypting
    // storage fills by writing that length field one byte longer. 0 also
    // when the block does not fit at all.
    static int ShortBlockPad(int type, qint64 payload, qint64 room, bool encrypted);

    // Encodes the type field with pad extra bytes (continuation bit on every
    // byte but the last, zero magnitude bits). The bytes written (1 + pad for
    // the block types), or -1 when size is too small.
    static int EncodeType(int type, int pad, char* out, int size);

    // zlib's Adler-32 with starting value 1.
    static quint32 Adler(const char* data, qint64 len);
    // The 5 trailer bytes: 0x00 and the checksum, most significant byte first.
    static void EncodeTrailer(quint32 adler, char* out);
    // The checksum from 4 bytes, most significant first.
    static quint32 DecodeChecksum(const char* in);
};
