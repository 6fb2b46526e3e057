#pragma once

#include <QByteArray>
#include <QIODevice>

// Fields of on-disk headers, read as the formats store them (little-endian),
// and the bounded read that header checks share. Any thread; no state.
namespace ByteFields
{
inline quint32 Le16(const char* p)
{
    return quint32(uchar(p[0])) | (quint32(uchar(p[1])) << 8);
}

inline quint32 Le32(const char* p)
{
    return Le16(p) | (Le16(p + 2) << 16);
}

inline quint64 Le64(const char* p)
{
    return quint64(Le32(p)) | (quint64(Le32(p + 4)) << 32);
}

// `size` bytes at `offset` of `device` into `out`: false where they do not
// all lie in the device or cannot be read.
inline bool ReadAt(QIODevice& device, qint64 offset, qint64 size, QByteArray& out)
{
    if (offset < 0 || size < 0 || offset + size > device.size() || !device.seek(offset))
        return false;
    out = device.read(size);
    return out.size() == size;
}
} // namespace ByteFields
