#include "backends/sevenzip/MemberDataEnd.h"

#include <QByteArray>

#include <lzma.h>
#include <zlib.h>

#include <cstring>

#include "backends/sevenzip/TarResync.h"
#include "foundation/ByteFields.h"

namespace {
const qint64 kChunk = 64 * 1024;
const QByteArray kGzipMagic = QByteArrayLiteral("\x1f\x8b\x08");
const QByteArray kXzMagic = QByteArray("\xfd" "7zXZ\0", 6);
const QByteArray kBzip2Magic = QByteArrayLiteral("BZh");
const QByteArray kZstdMagic = QByteArrayLiteral("\x28\xb5\x2f\xfd");
// The most memory an xz or lzma stream's decoder may take: its header says
// how much, and a damaged one is not trusted with more.
const uint64_t kXzMemoryLimit = uint64_t(256) << 20;

// Feeds the bytes from `from` up to `limit` to `step`, a chunk at a time,
// until it says the stream ended (true) or failed (false); the offset after
// the last byte it took, or -1.
template <typename Step>
qint64 DecodedEnd(QIODevice& device, qint64 from, qint64 limit, Step step)
{
    QByteArray out(int(kChunk), Qt::Uninitialized);
    for (qint64 at = from; at < limit;) {
        QByteArray in;
        if (!ByteFields::ReadAt(device, at, qMin(kChunk, limit - at), in))
            return -1;
        qint64 taken = 0;
        const int ended = step(in, out, taken);
        at += taken;
        if (ended != 0)
            return ended > 0 ? at : -1;
    }
    return -1;
}

qint64 GzipEnd(QIODevice& device, qint64 from, qint64 limit)
{
    z_stream z;
    std::memset(&z, 0, sizeof(z));
    // 16: a gzip header and trailer around the deflate stream.
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK)
        return -1;
    const qint64 end = DecodedEnd(device, from, limit, [&z](QByteArray& in, QByteArray& out, qint64& taken) {
        z.next_in = reinterpret_cast<Bytef*>(in.data());
        z.avail_in = uInt(in.size());
        int rc = Z_OK;
        while (rc == Z_OK && z.avail_in > 0) {
            z.next_out = reinterpret_cast<Bytef*>(out.data());
            z.avail_out = uInt(out.size());
            rc = inflate(&z, Z_NO_FLUSH);
        }
        taken = in.size() - qint64(z.avail_in);
        return rc == Z_STREAM_END ? 1 : rc == Z_OK || rc == Z_BUF_ERROR ? 0 : -1;
    });
    inflateEnd(&z);
    return end;
}

// An xz stream ends after its footer; an lzma stream (`alone`) where its
// header's size is decoded, or at its end marker.
qint64 LzmaEnd(QIODevice& device, qint64 from, qint64 limit, bool alone)
{
    lzma_stream s = LZMA_STREAM_INIT;
    const lzma_ret init = alone ? lzma_alone_decoder(&s, kXzMemoryLimit) : lzma_stream_decoder(&s, kXzMemoryLimit, 0);
    if (init != LZMA_OK)
        return -1;
    const qint64 end = DecodedEnd(device, from, limit, [&s](QByteArray& in, QByteArray& out, qint64& taken) {
        s.next_in = reinterpret_cast<const uint8_t*>(in.constData());
        s.avail_in = size_t(in.size());
        lzma_ret rc = LZMA_OK;
        while (rc == LZMA_OK && s.avail_in > 0) {
            s.next_out = reinterpret_cast<uint8_t*>(out.data());
            s.avail_out = size_t(out.size());
            rc = lzma_code(&s, LZMA_RUN);
        }
        taken = in.size() - qint64(s.avail_in);
        return rc == LZMA_STREAM_END ? 1 : rc == LZMA_OK ? 0 : -1;
    });
    lzma_end(&s);
    return end;
}

// An lzma stream carries no magic: its 13-byte header is told by what its
// writers put there, as the decoders that take it without being told do:
// properties within their range, a dictionary of 2^n or 2^n + 2^(n-1)
// bytes (4 KiB at least: no writer uses less), an unpacked size unknown or
// under 256 GiB, and the range coder's first byte, which is zero.
bool IsLzmaHeader(const QByteArray& head)
{
    const int kHeaderSize = 13;
    const int kMaxProperties = 9 * 5 * 5;
    if (head.size() < kHeaderSize + 1 || quint8(head.at(0)) >= kMaxProperties || head.at(kHeaderSize) != 0)
        return false;
    const quint32 dictionary = ByteFields::Le32(head.constData() + 1);
    const quint32 lowest = dictionary & (0u - dictionary);
    if (dictionary < 4096 || (dictionary != 0xFFFFFFFFu && dictionary != lowest && dictionary != lowest * 3))
        return false;
    const quint64 unpacked = ByteFields::Le64(head.constData() + 5);
    return unpacked == ~quint64(0) || unpacked < (quint64(1) << 38);
}

// A bzip2 stream's blocks and its end are aligned to bits, not bytes, and
// say nothing of their length: each begins with a 48-bit magic and a CRC
// (the block's; at the end, the CRC of the blocks' CRCs), and the end is
// padded to a byte. The blocks' magics are followed through the stream to
// its end, whose CRC must be the one the blocks give; the stream's data is
// not decoded. Reads the stream once.
qint64 Bzip2End(QIODevice& device, qint64 from, qint64 limit)
{
    const quint64 kBlockMagic = 0x314159265359ULL;
    const quint64 kEndMagic = 0x177245385090ULL;
    const quint64 kMagicMask = (quint64(1) << 48) - 1;
    const int kMagicBits = 48;
    const int kCrcBits = 32;
    // "BZh" and the block size, '1' to '9'.
    const qint64 kHeaderSize = 4;
    QByteArray head;
    if (!ByteFields::ReadAt(device, from, kHeaderSize, head) || head.at(3) < '1' || head.at(3) > '9')
        return -1;
    quint64 window = 0;
    int windowBits = 0;  // bits since the last CRC
    int crcBits = -1;    // the bits of a CRC read so far; -1: none is read
    bool ending = false; // the CRC read is the end's
    bool first = true;   // no magic seen yet: the stream begins with one
    quint32 crc = 0;
    quint32 combined = 0;
    for (qint64 at = from + kHeaderSize; at < limit;) {
        QByteArray in;
        if (!ByteFields::ReadAt(device, at, qMin(kChunk, limit - at), in))
            return -1;
        for (int i = 0; i < in.size(); ++i) {
            const quint8 byte = quint8(in.at(i));
            for (int shift = 7; shift >= 0; --shift) {
                const quint32 bit = (byte >> shift) & 1u;
                if (crcBits >= 0) {
                    crc = (crc << 1) | bit;
                    if (++crcBits < kCrcBits)
                        continue;
                    crcBits = -1;
                    if (ending)
                        return crc == combined ? at + i + 1 : -1;
                    combined = ((combined << 1) | (combined >> 31)) ^ crc;
                    windowBits = 0;
                    continue;
                }
                window = (window << 1) | bit;
                if (++windowBits < kMagicBits)
                    continue;
                const quint64 magic = window & kMagicMask;
                if (magic == kBlockMagic || magic == kEndMagic) {
                    ending = magic == kEndMagic;
                    first = false;
                    crcBits = 0;
                    crc = 0;
                } else if (first) {
                    return -1;
                }
            }
        }
        at += in.size();
    }
    return -1;
}

// A zstd frame's blocks say their own sizes: the frame ends after the block
// marked last, and the checksum where the frame's header says it has one.
// The blocks are followed by their headers; their data is not decoded.
qint64 ZstdEnd(QIODevice& device, qint64 from, qint64 limit)
{
    const quint8 kContentSizeShift = 6;
    const quint8 kSingleSegment = 0x20;
    const quint8 kReserved = 0x08;
    const quint8 kChecksum = 0x04;
    const quint8 kDictionaryId = 0x03;
    const int kRleBlock = 1;
    const int kReservedBlock = 3;
    const qint64 kMaxBlock = 128 * 1024;
    const int kBlockHeaderSize = 3;
    const int kChecksumSize = 4;
    static const int kDictionaryIdSizes[] = {0, 1, 2, 4};
    QByteArray descriptorByte;
    if (!ByteFields::ReadAt(device, from + kZstdMagic.size(), 1, descriptorByte))
        return -1;
    const quint8 descriptor = quint8(descriptorByte.at(0));
    if (descriptor & kReserved)
        return -1;
    const bool singleSegment = descriptor & kSingleSegment;
    const int contentSizeFlag = descriptor >> kContentSizeShift;
    const int contentSizeBytes = contentSizeFlag == 0 ? (singleSegment ? 1 : 0) : 1 << contentSizeFlag;
    // The window's size is given where the frame is not one segment.
    qint64 at = from + kZstdMagic.size() + 1 + (singleSegment ? 0 : 1) + kDictionaryIdSizes[descriptor & kDictionaryId] +
                contentSizeBytes;
    for (bool last = false; !last;) {
        QByteArray block;
        if (at + kBlockHeaderSize > limit || !ByteFields::ReadAt(device, at, kBlockHeaderSize, block))
            return -1;
        const quint32 header = ByteFields::Le16(block.constData()) | (quint32(quint8(block.at(2))) << 16);
        last = header & 1u;
        const int type = int((header >> 1) & 3u);
        const qint64 size = qint64(header >> 3);
        if (type == kReservedBlock || size > kMaxBlock)
            return -1;
        // A block of one byte repeated keeps that byte alone.
        at += kBlockHeaderSize + (type == kRleBlock ? 1 : size);
    }
    if (descriptor & kChecksum)
        at += kChecksumSize;
    return at <= limit ? at : -1;
}
} // namespace

CMemberDataEnd MemberDataEnd(QIODevice& device, qint64 from, qint64 limit)
{
    CMemberDataEnd result;
    // As much as the longest header told by it: an lzma stream's and the
    // range coder's first byte.
    const qint64 kHeadSize = 14;
    QByteArray head;
    if (!ByteFields::ReadAt(device, from, qMin(kHeadSize, device.size() - from), head) || head.size() < kXzMagic.size())
        return result;
    result.exact = true;
    if (head.startsWith(kGzipMagic)) {
        result.end = GzipEnd(device, from, limit);
    } else if (head.startsWith(kXzMagic)) {
        result.end = LzmaEnd(device, from, limit, false);
    } else if (head.startsWith(kBzip2Magic)) {
        result.end = Bzip2End(device, from, limit);
    } else if (head.startsWith(kZstdMagic)) {
        result.end = ZstdEnd(device, from, limit);
    } else {
        // A tar's header has a checksum; an lzma stream's header is only
        // told by its values, which a tar's name could give.
        result.exact = false;
        result.end = TarArchiveEnd(device, from);
        if (result.end < 0 && IsLzmaHeader(head)) {
            result.exact = true;
            result.end = LzmaEnd(device, from, limit, true);
        }
    }
    if (result.end > limit)
        result.end = -1;
    return result;
}
