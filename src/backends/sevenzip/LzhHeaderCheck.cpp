#include "backends/sevenzip/LzhHeaderCheck.h"

#include "foundation/ByteFields.h"

namespace {
const int kLevelAt = 20;

quint16 Le16(const QByteArray& b, int at)
{
    return quint16(ByteFields::Le16(b.constData() + at));
}

quint32 Le32(const QByteArray& b, int at)
{
    return ByteFields::Le32(b.constData() + at);
}

// The CRC-16 that lzh archives use (reflected polynomial 0xA001, start 0).
quint16 Crc16(const QByteArray& data)
{
    quint16 crc = 0;
    for (const char c : data) {
        crc ^= static_cast<unsigned char>(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0xA001) : quint16(crc >> 1);
    }
    return crc;
}

using ByteFields::ReadAt;
} // namespace

CLzhHeaderCheck CheckLzhHeaders(QIODevice& device)
{
    CLzhHeaderCheck check;
    const qint64 end = device.size();
    qint64 at = 0;
    QByteArray head;
    while (at < end) {
        // The zero byte where the next header's size would stand.
        if (!ReadAt(device, at, 1, head))
            break;
        if (head.at(0) == 0) {
            check.ended = true;
            break;
        }
        if (!ReadAt(device, at, kLevelAt + 2, head))
            break;
        const int level = static_cast<unsigned char>(head.at(kLevelAt));
        QByteArray header;
        qint64 next = -1;
        bool sound = false;
        if (level == 0 || level == 1) {
            // Size and byte sum of the base header, which follows them.
            const int size = static_cast<unsigned char>(head.at(0));
            if (!ReadAt(device, at, size + 2, header)) {
                check.sound << false;
                break;
            }
            int sum = 0;
            for (int i = 2; i < size + 2; ++i)
                sum += static_cast<unsigned char>(header.at(i));
            sound = (sum & 0xFF) == static_cast<unsigned char>(header.at(1));
            // At level 1 the extension headers count in the packed size.
            next = at + size + 2 + qint64(Le32(header, 7));
        } else if (level == 2) {
            const int size = Le16(head, 0);
            if (size < 26 || !ReadAt(device, at, size, header)) {
                check.sound << false;
                break;
            }
            // The header's CRC stands in its extension header of type 0,
            // and was taken with its own two bytes zero.
            int crcAt = -1;
            // Each extension header: its type, its data and the size of the
            // next one; the base header ends with the size of the first.
            for (int field = 24; field + 2 <= size;) {
                const int length = Le16(header, field);
                const int ext = field + 2;
                if (length < 3 || ext + length > size)
                    break;
                if (header.at(ext) == 0 && length >= 5)
                    crcAt = ext + 1;
                field = ext + length - 2;
            }
            if (crcAt >= 0 && crcAt + 2 <= size) {
                const quint16 stored = Le16(header, crcAt);
                header[crcAt] = 0;
                header[crcAt + 1] = 0;
                sound = Crc16(header) == stored;
            } else {
                // A level 2 header without its CRC: nothing to check.
                sound = crcAt < 0;
            }
            next = at + size + qint64(Le32(header, 7));
        } else {
            check.sound << false;
            break;
        }
        check.sound << sound;
        if (next <= at)
            break;
        at = next;
    }
    return check;
}
