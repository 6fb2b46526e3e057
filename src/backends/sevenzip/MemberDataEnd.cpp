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
// The most memory an xz stream's decoder may take: its header says how
// much, and a damaged one is not trusted with more.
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

qint64 XzEnd(QIODevice& device, qint64 from, qint64 limit)
{
    lzma_stream s = LZMA_STREAM_INIT;
    if (lzma_stream_decoder(&s, kXzMemoryLimit, 0) != LZMA_OK)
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
} // namespace

CMemberDataEnd MemberDataEnd(QIODevice& device, qint64 from, qint64 limit)
{
    CMemberDataEnd result;
    QByteArray magic;
    if (!ByteFields::ReadAt(device, from, kXzMagic.size(), magic))
        return result;
    result.exact = true;
    if (magic.startsWith(kGzipMagic)) {
        result.end = GzipEnd(device, from, limit);
    } else if (magic == kXzMagic) {
        result.end = XzEnd(device, from, limit);
    } else {
        result.exact = false;
        result.end = TarArchiveEnd(device, from);
    }
    if (result.end > limit)
        result.end = -1;
    return result;
}
