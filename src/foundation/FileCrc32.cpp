#include "foundation/FileCrc32.h"

#include <QFile>

#include <zlib.h>

quint32 ComputeFileCrc32(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0xFFFFFFFFu;

    uLong crc = crc32(0L, Z_NULL, 0);
    QByteArray buffer;
    buffer.resize(1048576);
    for (;;) {
        const qint64 got = file.read(buffer.data(), buffer.size());
        if (got <= 0)
            break;
        crc = crc32(crc, reinterpret_cast<const Bytef*>(buffer.constData()), uInt(got));
    }
    file.close();
    return quint32(crc);
}
