#pragma once
// Size arithmetic of the envelope that wraps every block in the data area of
// an encrypted Zq archive:
//
//   marker 0x00 | length N (CZqInt) | N sealed bytes (ciphertext + 16-byte tag) | end 0x00
//
// with N = size of the plain block (type field with its padding, length,
// payload, 0x00, checksum) + 16. The length field is normally minimal. When a
// block has to end exactly at the end of its room (the volume's data area)
// and the minimal envelope falls one byte short of it (the length field's
// size jumps by one byte at N = 64, 8192, 1048576, ...), the length field is
// written one byte longer, in the padded CZqInt form that decodes to the same
// value; the encrypting storage picks that padding with LengthPad, so a
// block writer may size a room-filling block whose minimal envelope is one
// byte short of the room.
//
// Pure functions; any thread.
#include <QtGlobal>

namespace ZqEnvelope {

// Authentication tag of a sealed block.
const int TagSize = 16;

// Value of the length field for a plain block of `plain` bytes.
inline qint64 LengthValue(qint64 plain)
{
    return plain + TagSize;
}

// Bytes an envelope with a minimal length field adds to a plain block of
// `plain` bytes: marker, length field, tag, end byte.
int Overhead(qint64 plain);

// Padding of the length field (0 or 1) for a plain block of `plain` bytes
// that starts with `room` bytes left before the end of the data area: 1 when
// the minimal envelope would leave exactly one byte unused, which no block can
// ever fill.
int LengthPad(qint64 plain, qint64 room);

} // namespace ZqEnvelope
