#pragma once
// The byte layout of a ZIP archive as every ZIP path reads it: the local
// header and its data descriptor, the central record, the end record, the
// Zip64 locator and Zip64 end record; the walk of an extra field's blocks
// and the reading of a Zip64 block; the most an entry's data can unpack
// to; and the one rule for whether a central record and its local header
// say the same, its name included.
//
// Each record has its signature, its size, the offsets of its fields and a
// parse function from bytes to a struct: false where fewer bytes than the
// fixed part are given or the signature is another. A parse reads no
// length it finds and checks no value beyond the signature: what a field
// says is the caller's to weigh.
//
// Contract: constants and pure inline functions; any thread; nothing
// thrown. The pointers given must hold the bytes their size says.
#include <QByteArray>
#include <QtGlobal>

#include <cstring>
#include <initializer_list>

#include "backends/DeflateBound.h"
#include "foundation/ByteFields.h"

namespace ZipLocal {
const qint64 kHeaderSize = 30;
const int kVersionOffset = 4;
const int kFlagsOffset = 6;
const int kMethodOffset = 8;
// The DOS time, then the DOS date (one 32-bit field as read here).
const int kTimeOffset = 10;
const int kCrcOffset = 14;
const int kPackedOffset = 18;
const int kUnpackedOffset = 22;
const int kNameLengthOffset = 26;
const int kExtraLengthOffset = 28;
const char kSignature[] = {'P', 'K', '\x03', '\x04'};
// General-purpose flags: the data is encrypted; the CRC and sizes follow
// the data in a descriptor (the header may leave them zero); strong
// encryption.
const int kFlagEncrypted = 0x0001;
const int kFlagDataDescriptor = 0x0008;
const int kFlagStrongEncryption = 0x0040;
// A descriptor with its signature: signature, CRC, packed and unpacked size
// (ZipDescriptor.h reads each of its forms).
const char kDescriptorSignature[] = {'P', 'K', '\x07', '\x08'};
const int kDescriptorSize = 16;
// The sizes and the local-header offset that say this are kept in the
// entry's Zip64 block.
const quint32 kInZip64 = 0xFFFFFFFFu;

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

// The fixed part of a local header.
struct CHeader
{
    int version = 0;
    int flags = 0;
    int method = 0;
    quint32 dosTime = 0; // time in the low, date in the high 16 bits
    quint32 crc = 0;
    quint32 packed = 0;
    quint32 unpacked = 0;
    int nameLength = 0;
    int extraLength = 0;
};

inline bool Parse(const char* p, qint64 size, CHeader& out)
{
    if (!p || size < kHeaderSize || std::memcmp(p, kSignature, sizeof(kSignature)) != 0)
        return false;
    out.version = Le16(p + kVersionOffset);
    out.flags = Le16(p + kFlagsOffset);
    out.method = Le16(p + kMethodOffset);
    out.dosTime = Le32(p + kTimeOffset);
    out.crc = Le32(p + kCrcOffset);
    out.packed = Le32(p + kPackedOffset);
    out.unpacked = Le32(p + kUnpackedOffset);
    out.nameLength = Le16(p + kNameLengthOffset);
    out.extraLength = Le16(p + kExtraLengthOffset);
    return true;
}

// Where the data of the local header `header` (at `at` in the file) starts.
inline qint64 DataStart(qint64 at, const CHeader& header)
{
    return at + kHeaderSize + header.nameLength + header.extraLength;
}

const int kMethodStored = 0;
const int kMethodDeflated = 8;

// The most bytes the data of an entry of `method` that takes `packed`
// bytes unpacks to: stored data is as long as it is stored (an encryption
// header only adds to that), deflated data at most DeflateBound says. -1
// where nothing bounds it here (another method, or a packed size beyond
// any archive read: 1 TiB).
inline qint64 MostUnpacked(int method, quint64 packed)
{
    if (packed > quint64(1) << 40)
        return -1;
    if (method == kMethodStored)
        return qint64(packed);
    if (method == kMethodDeflated)
        return DeflateBound::MostInflated(qint64(packed));
    return -1;
}
} // namespace ZipLocal

namespace ZipCentral {
const quint32 kSignature = 0x02014b50u;
const char kSignatureBytes[] = {'P', 'K', '\x01', '\x02'};
// The fixed part, which the name, the extra field and the comment follow.
const int kSize = 46;
// The high byte of "version made by": the system that made the entry.
const int kHostOffset = 5;
const int kFlagsOffset = 8;
const int kMethodOffset = 10;
// The DOS time, then the DOS date (one 32-bit field as read here).
const int kTimeOffset = 12;
const int kCrcOffset = 16;
const int kPackedOffset = 20;
const int kUnpackedOffset = 24;
const int kNameLengthOffset = 28;
const int kExtraLengthOffset = 30;
const int kCommentLengthOffset = 32;
const int kDiskOffset = 34;
const int kExternalAttributesOffset = 38;
const int kLocalOffset = 42;

struct CRecord
{
    int host = 0;
    int flags = 0;
    int method = 0;
    quint32 dosTime = 0; // time in the low, date in the high 16 bits
    quint32 crc = 0;
    quint32 packed = 0;
    quint32 unpacked = 0;
    int nameLength = 0;
    int extraLength = 0;
    int commentLength = 0;
    int disk = 0;
    quint32 externalAttributes = 0;
    quint32 localOffset = 0;
    // The whole record: fixed part, name, extra field and comment.
    int Size() const { return kSize + nameLength + extraLength + commentLength; }
};

inline bool Parse(const char* p, qint64 size, CRecord& out)
{
    using ZipLocal::Le16;
    using ZipLocal::Le32;
    if (!p || size < kSize || Le32(p) != kSignature)
        return false;
    out.host = int(uchar(p[kHostOffset]));
    out.flags = Le16(p + kFlagsOffset);
    out.method = Le16(p + kMethodOffset);
    out.dosTime = Le32(p + kTimeOffset);
    out.crc = Le32(p + kCrcOffset);
    out.packed = Le32(p + kPackedOffset);
    out.unpacked = Le32(p + kUnpackedOffset);
    out.nameLength = Le16(p + kNameLengthOffset);
    out.extraLength = Le16(p + kExtraLengthOffset);
    out.commentLength = Le16(p + kCommentLengthOffset);
    out.disk = Le16(p + kDiskOffset);
    out.externalAttributes = Le32(p + kExternalAttributesOffset);
    out.localOffset = Le32(p + kLocalOffset);
    return true;
}

// The size of the whole record at `p` (its fixed part there) by its three
// lengths, whatever its signature.
inline int RecordSize(const char* p)
{
    return kSize + ZipLocal::Le16(p + kNameLengthOffset) + ZipLocal::Le16(p + kExtraLengthOffset)
           + ZipLocal::Le16(p + kCommentLengthOffset);
}
} // namespace ZipCentral

namespace ZipEnd {
const quint32 kSignature = 0x06054b50u;
const char kSignatureBytes[] = {'P', 'K', '\x05', '\x06'};
// Without its comment, which follows (up to 64 KiB of it).
const int kSize = 22;
const int kDiskOffset = 4;
const int kDirectoryDiskOffset = 6;
const int kCountOnDiskOffset = 8;
const int kCountOffset = 10;
const int kDirectorySizeOffset = 12;
const int kDirectoryOffsetOffset = 16;
const int kCommentLengthOffset = 20;
// How far before the end of a file its end record may start.
const int kLargestTail = kSize + 0xFFFF;

struct CRecord
{
    int disk = 0;
    int directoryDisk = 0;
    int countOnDisk = 0;
    int count = 0;
    quint32 directorySize = 0;
    quint32 directoryOffset = 0;
    int commentLength = 0;
};

inline bool Parse(const char* p, qint64 size, CRecord& out)
{
    using ZipLocal::Le16;
    using ZipLocal::Le32;
    if (!p || size < kSize || Le32(p) != kSignature)
        return false;
    out.disk = Le16(p + kDiskOffset);
    out.directoryDisk = Le16(p + kDirectoryDiskOffset);
    out.countOnDisk = Le16(p + kCountOnDiskOffset);
    out.count = Le16(p + kCountOffset);
    out.directorySize = Le32(p + kDirectorySizeOffset);
    out.directoryOffset = Le32(p + kDirectoryOffsetOffset);
    out.commentLength = Le16(p + kCommentLengthOffset);
    return true;
}
} // namespace ZipEnd

// The Zip64 locator, right before the end record.
namespace ZipLocator64 {
const quint32 kSignature = 0x07064b50u;
const char kSignatureBytes[] = {'P', 'K', '\x06', '\x07'};
const int kSize = 20;
// The disk of the Zip64 end record, where that record starts, the disks.
const int kDiskOffset = 4;
const int kEndOffset = 8;
const int kDisksOffset = 16;

struct CRecord
{
    quint32 disk = 0;
    quint64 endOffset = 0;
    quint32 disks = 0;
};

inline bool Parse(const char* p, qint64 size, CRecord& out)
{
    using ZipLocal::Le32;
    using ZipLocal::Le64;
    if (!p || size < kSize || Le32(p) != kSignature)
        return false;
    out.disk = Le32(p + kDiskOffset);
    out.endOffset = Le64(p + kEndOffset);
    out.disks = Le32(p + kDisksOffset);
    return true;
}
} // namespace ZipLocator64

// The Zip64 end record, which the locator leads to.
namespace ZipEnd64 {
const quint32 kSignature = 0x06064b50u;
const char kSignatureBytes[] = {'P', 'K', '\x06', '\x06'};
// Without its extensible data, which follows.
const int kSize = 56;
// The size it gives itself counts neither its signature nor that size:
// this one without extensible data says kPlainRecordSize.
const int kRecordSizeOffset = 4;
const quint64 kPlainRecordSize = kSize - 12;
const int kDiskOffset = 16;
const int kDirectoryDiskOffset = 20;
const int kCountOnDiskOffset = 24;
const int kCountOffset = 32;
const int kDirectorySizeOffset = 40;
const int kDirectoryOffsetOffset = 48;

struct CRecord
{
    quint64 recordSize = 0;
    quint32 disk = 0;
    quint32 directoryDisk = 0;
    quint64 countOnDisk = 0;
    quint64 count = 0;
    quint64 directorySize = 0;
    quint64 directoryOffset = 0;
};

inline bool Parse(const char* p, qint64 size, CRecord& out)
{
    using ZipLocal::Le32;
    using ZipLocal::Le64;
    if (!p || size < kSize || Le32(p) != kSignature)
        return false;
    out.recordSize = Le64(p + kRecordSizeOffset);
    out.disk = Le32(p + kDiskOffset);
    out.directoryDisk = Le32(p + kDirectoryDiskOffset);
    out.countOnDisk = Le64(p + kCountOnDiskOffset);
    out.count = Le64(p + kCountOffset);
    out.directorySize = Le64(p + kDirectorySizeOffset);
    out.directoryOffset = Le64(p + kDirectoryOffsetOffset);
    return true;
}
} // namespace ZipEnd64

// An extra field: blocks of an id (2 bytes), a data length (2 bytes) and
// that much data, one after another.
namespace ZipExtra {
const int kBlockHead = 4;
const int kZip64Id = 0x0001;
const int kTimestampId = 0x5455;
const int kUnicodePathId = 0x7075;
const int kUnixOwnerId = 0x7875;
const int kUnixOwnerOldId = 0x7855;
const int kAesId = 0x9901;

// Calls take(id, data, dataLength, at) for each block of the field
// (`length` bytes at `extra`; `at`, where the block starts in it) in
// order, until take returns false. Returns where the walk stopped: at
// `length` where the blocks fill the field exactly; before a block that
// runs past the field's end (which is not given), or before the last few
// bytes, too few for a block; at the block that take stopped on.
template <typename Take>
int Walk(const char* extra, int length, Take&& take)
{
    int at = 0;
    while (extra && at + kBlockHead <= length) {
        const int id = ZipLocal::Le16(extra + at);
        const int dataLength = ZipLocal::Le16(extra + at + 2);
        if (at + kBlockHead + dataLength > length || !take(id, extra + at + kBlockHead, dataLength, at))
            return at;
        at += kBlockHead + dataLength;
    }
    return at;
}

// Whether the blocks fill the field exactly.
inline bool Chains(const char* extra, int length)
{
    return Walk(extra, length, [](int, const char*, int, int) { return true; }) == length;
}

// The data of the first block with `id`, its length in `dataLength`; null
// where no block before the first one that runs past the field has it.
inline const char* Find(const char* extra, int length, int id, int& dataLength)
{
    const char* found = nullptr;
    Walk(extra, length, [&](int blockId, const char* data, int size, int) {
        if (blockId != id)
            return true;
        found = data;
        dataLength = size;
        return false;
    });
    return found;
}

// Reads a Zip64 block (`block`, `length` bytes of data; may be null): each
// of `values`, in the order the format keeps them (unpacked size, packed
// size, local-header offset), whose 32-bit field said kInZip64 takes the
// next 8 bytes of the block; `at`, where given, receives for each value
// where in the block it was read (-1: not from the block). False where the
// block is missing or too short for the values it must hold; the values
// are then left as far as they were read.
inline bool ReadZip64(const char* block, int length, std::initializer_list<quint64*> values, int* at = nullptr)
{
    int used = 0;
    int i = 0;
    for (quint64* value : values) {
        if (at)
            at[i] = -1;
        ++i;
        if (*value != ZipLocal::kInZip64)
            continue;
        if (!block || used + 8 > length)
            return false;
        *value = ZipLocal::Le64(block + used);
        if (at)
            at[i - 1] = used;
        used += 8;
    }
    return true;
}
} // namespace ZipExtra

// The fields that a local header and its central record both keep, in the
// order they lie in both, and the one rule for whether the two copies say
// the same.
namespace ZipCopies {
enum Field { kFlags, kMethod, kTime, kDate, kCrc, kPacked, kUnpacked, kFieldCount };
// Each field's place after the flags, and its width, in both records.
constexpr int kFieldAt[kFieldCount] = {0, 2, 4, 6, 8, 12, 16};
constexpr int kFieldWidth[kFieldCount] = {2, 2, 2, 2, 4, 4, 4};

// Whether field `k` says the same in the central record (`central`) and the
// local header (`local`), the sizes as meant (also where a Zip64 block
// holds them). A local header whose own flags defer the CRC and sizes to a
// descriptor after the data may leave those zero; nothing else lets the two
// copies differ.
inline bool Agree(const quint64* central, const quint64* local, int k)
{
    if (k >= kCrc && (local[kFlags] & ZipLocal::kFlagDataDescriptor) != 0 && local[k] == 0)
        return true;
    return central[k] == local[k];
}

// Whether every field says the same in both copies (Agree).
inline bool AllAgree(const quint64* central, const quint64* local)
{
    for (int k = 0; k < kFieldCount; ++k)
        if (!Agree(central, local, k))
            return false;
    return true;
}

// Whether the local header that gives `local` as its name is the one of
// the record named `central`: byte for byte, as both copies store one
// name, a folder's closing slash included. A header that gives another is
// not the entry's own or is damaged in its name: either way the entry is
// named with it. A null `local` (no header reads there) is no one's.
inline bool SameName(const QByteArray& central, const QByteArray& local)
{
    return !local.isNull() && central == local;
}
} // namespace ZipCopies
