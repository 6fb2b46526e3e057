#include "zqformat/ZqStoreProbe.h"

#include <QByteArray>
#include <QFile>
#include <cmath>

#include "zqformat/ZqLzmaCoder.h"

namespace {

// Below this many bits per byte a sample surely compresses.
const double kRandomEntropy = 7.5;
// A sample whose LZMA stream keeps more than this share of it is not worth
// compressing.
const double kKeptShare = 0.97;

double ByteEntropy(const unsigned char* data, qint64 len)
{
    qint64 counts[256] = {};
    for (qint64 i = 0; i < len; ++i)
        ++counts[data[i]];
    double bits = 0;
    for (qint64 c : counts) {
        if (c == 0)
            continue;
        const double p = double(c) / double(len);
        bits -= p * std::log2(p);
    }
    return bits;
}

} // namespace

bool CZqStoreProbe::IsIncompressible(const char* data, qint64 len)
{
    if (!data || len <= 0)
        return false;
    if (ByteEntropy(reinterpret_cast<const unsigned char*>(data), len) < kRandomEntropy)
        return false;
    CZqLzmaEncoder encoder;
    if (encoder.Init(1, len, 1, CZqLzmaEncoder::LiblzmaOnly) != 0)
        return false;
    const qint64 room = len + len / 8 + 1024;
    QByteArray out(int(room), '\0');
    const qint64 packed = encoder.Encode(data, len, out.data(), room, nullptr, nullptr);
    return packed > 0 && double(packed) > kKeptShare * double(len);
}

bool CZqStoreProbe::IsIncompressible(const QString& path, qint64 size)
{
    if (size < MinSize)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray sample(SampleSize, '\0');
    // The start, and the middle of a file long enough to have one apart
    // from it: a file stored needs both to be incompressible.
    QList<qint64> offsets{0};
    if (size >= 2 * qint64(SampleSize))
        offsets << (size / 2);
    for (qint64 offset : offsets) {
        if (!file.seek(offset))
            return false;
        const qint64 got = file.read(sample.data(), SampleSize);
        if (got <= 0 || !IsIncompressible(sample.constData(), got))
            return false;
    }
    return true;
}
