#pragma once
// The record interface of the Zq format. Every structured datum of an archive
// (block framing, catalog, item records, encryption chunks) is a sequence of
// records written to an IZqBaseW or read from an IZqBaseR.
//
// Result convention of every operation: a positive value is the number of
// bytes written or consumed; 0 or a negative value is a failure (-1 for a
// record's own failures; a stream's own non-positive result passes through).
// Records are plain values used by one thread at a time. Input bytes are
// untrusted: a decoder never reads past its buffer or stream and reports
// malformed or out-of-bound input as -1.
#include <QtGlobal>

class IZqBaseR;
class IZqBaseW;

// Encoding of a NULL integer and of an empty text.
const unsigned char NULLVAL = 0x01;
// End marker of a chunk sequence (a zero chunk length).
const unsigned char ENDBINVAL = 0x00;

class ISerializable
{
public:
    virtual ~ISerializable() = default;

    // Writes the record at buf (size bytes of room).
    virtual qint64 Serialize(char* buf, qint64 size) const = 0;
    // Reads the record from at most size bytes at buf.
    virtual qint64 DeSerialize(const char* buf, qint64 size) = 0;
    // Stream forms and size. A record that offers no stream form or size
    // keeps these, which throw -1 (Throwex).
    virtual qint64 Serialize(IZqBaseW& out) const;
    virtual qint64 DeSerialize(IZqBaseR& in);
    virtual qint64 GetSerSize() const;
};
