#pragma once
// Byte runs and checksums that several reader and writer tests build their
// sources from and compare by. Any thread; no blocking.
#include <QByteArray>
#include <QDateTime>
#include <zlib.h>

namespace SampleBytes
{
// A fixed modification time for source files, in whole seconds.
inline const QDateTime kMTime = QDateTime::fromSecsSinceEpoch(1600000000, Qt::UTC);

// `size` bytes of a linear congruential run from `seed`: the same bytes on
// every run, and hardly compressible.
inline QByteArray Pseudorandom(int size, quint32 seed)
{
    QByteArray data(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i) {
        seed = seed * 1103515245u + 12345u;
        data[i] = char(seed >> 16);
    }
    return data;
}

// The CRC-32 of `data`, as zip and rar record it.
inline quint32 Crc(const QByteArray& data)
{
    return quint32(crc32(0L, reinterpret_cast<const Bytef*>(data.constData()), uInt(data.size())));
}
} // namespace SampleBytes
