#pragma once
// The byte layout of a ZIP archive's local headers and data descriptors as
// the readers look at it, and the little-endian reads they share.
//
// Contract: constants and pure inline functions; any thread. The pointers
// given must hold the bytes read (a local header: kHeaderSize of them).
#include <QtGlobal>

#include "foundation/ByteFields.h"

namespace ZipLocal {
const qint64 kHeaderSize = 30;
const int kFlagsOffset = 6;
const int kCrcOffset = 14;
const int kNameLengthOffset = 26;
const int kExtraLengthOffset = 28;
const char kSignature[] = {'P', 'K', '\x03', '\x04'};
// The general-purpose flag that moves CRC and sizes to a descriptor after
// the data.
const int kFlagDataDescriptor = 0x08;
// A descriptor with its signature: signature, CRC, packed and unpacked size.
const char kDescriptorSignature[] = {'P', 'K', '\x07', '\x08'};
const int kDescriptorSize = 16;

// Signed, since the readers add and compare lengths and offsets as int.
inline int Le16(const char* p)
{
    return int(ByteFields::Le16(p));
}

using ByteFields::Le32;
using ByteFields::Le64;

// Where the data of the local header `header` (at `at` in the file) starts:
// after the header, its name and its extra field.
inline qint64 DataStart(qint64 at, const char* header)
{
    return at + kHeaderSize + Le16(header + kNameLengthOffset) + Le16(header + kExtraLengthOffset);
}
} // namespace ZipLocal
