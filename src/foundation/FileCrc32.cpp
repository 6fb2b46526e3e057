#include "foundation/FileCrc32.h"

#include <QFile>

#include <zlib.h>

namespace {

// Sums the file from its start; false when it cannot be opened. `whole`
// tells whether the sum reached the file's end (no read failed).
bool SumFile(const QString& path, quint32& crc, qint64& size, bool& whole)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;

    uLong sum = crc32(0L, Z_NULL, 0);
    size = 0;
    QByteArray buffer;
    buffer.resize(1048576);
    for (;;) {
        const qint64 got = file.read(buffer.data(), buffer.size());
        if (got <= 0) {
            whole = got == 0;
            break;
        }
        sum = crc32(sum, reinterpret_cast<const Bytef*>(buffer.constData()), uInt(got));
        size += got;
    }
    file.close();
    crc = quint32(sum);
    return true;
}

} // namespace

quint32 ComputeFileCrc32(const QString& path)
{
    quint32 crc = 0;
    qint64 size = 0;
    bool whole = false;
    return SumFile(path, crc, size, whole) ? crc : 0xFFFFFFFFu;
}

bool ComputeFileCrc32AndSize(const QString& path, quint32& crc, qint64& size)
{
    bool whole = false;
    return SumFile(path, crc, size, whole) && whole;
}
