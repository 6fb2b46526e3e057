/*
 * Assembles each entry's header as bytes, protects it with a byte sum (levels 0 and 1) or a CRC
 * (level 2), and appends the data unchanged. Levels 0 and 1 finish in branches of their own, and
 * what follows them is level 2. Numbers go through Le, low byte first.
 */
#include "support/LzhFixtureWriter.h"

#include "backends/sevenzip/LzhHeaderCheck.h"

namespace {
QByteArray Le(quint32 value, int bytes)
{
    QByteArray out;
    for (int i = 0; i < bytes; ++i)
        out += char((value >> (8 * i)) & 0xFF);
    return out;
}

QByteArray Utf16(const QString& text)
{
    QByteArray out;
    for (const QChar c : text)
        out += Le(c.unicode(), 2);
    return out;
}

// Extension headers: type and data, each followed by the size of the next
// one (0 after the last); the size of the first is returned in `first`.
QByteArray Extensions(const QList<QByteArray>& extensions, int& first)
{
    QByteArray out;
    // A size counts type, data and the two-byte size field that follows: the mode extension has 3
    // bytes, so its size is 5.
    first = extensions.isEmpty() ? 0 : extensions.first().size() + 2;
    for (int i = 0; i < extensions.size(); ++i)
        out += extensions.at(i) + Le(i + 1 < extensions.size() ? quint32(extensions.at(i + 1).size() + 2) : 0, 2);
    return out;
}

const quint32 kTime = 0x5A6B0000u;
} // namespace

CLzhFixtureEntry CLzhFixtureWriter::Link(int level, const QByteArray& nameAndTarget)
{
    CLzhFixtureEntry e;
    e.level = level;
    e.name = nameAndTarget;
    e.mode = 0120777;
    e.method = "-lhd-";
    return e;
}

QByteArray CLzhFixtureWriter::Build(const QList<CLzhFixtureEntry>& entries)
{
    QByteArray archive;
    for (const CLzhFixtureEntry& e : entries) {
        const quint16 dataCrc = LzhCrc16(e.data);
        if (e.level == 0) {
            // Stored data makes the packed and original sizes equal. The name length and the
            // header size take one byte each, so the name must be short enough to keep the body
            // within 255 bytes.
            QByteArray body = e.method + Le(quint32(e.data.size()), 4) + Le(quint32(e.data.size()), 4) + Le(kTime, 4)
                              + char(0x20) + char(0) + char(e.name.size()) + e.name + Le(dataCrc, 2);
            if (e.mode)
                body += QByteArray("U") + char(0) + Le(kTime, 4) + Le(e.mode, 2) + Le(0, 2) + Le(0, 2);
            int sum = 0;
            for (const char c : body)
                sum += static_cast<unsigned char>(c);
            archive += QByteArray(1, char(body.size())) + char(sum & 0xFF) + body + e.data;
            continue;
        }
        QList<QByteArray> extensions;
        // The CRC extension must stay first in the list, because its place in the finished header
        // is fixed below.
        if (e.level == 2) {
            extensions << QByteArray(1, '\0') + Le(0, 2); // the header's CRC, taken below
            extensions << char(1) + e.name;
            if (!e.folder.isEmpty())
                extensions << char(2) + e.folder;
            if (!e.name16.isNull())
                extensions << char(0x44) + Utf16(e.name16);
            if (!e.folder16.isNull())
                extensions << char(0x45) + Utf16(e.folder16);
        }
        if (e.mode)
            extensions << char(0x50) + Le(e.mode, 2);
        int first = 0;
        const QByteArray tail = Extensions(extensions, first);
        if (e.level == 1) {
            // The extension headers follow the base header and count in
            // the packed size.
            QByteArray body = e.method + Le(quint32(e.data.size() + tail.size()), 4) + Le(quint32(e.data.size()), 4)
                              + Le(kTime, 4) + char(0x20) + char(1) + char(e.name.size()) + e.name + Le(dataCrc, 2)
                              + 'U' + Le(quint32(first), 2);
            int sum = 0;
            for (const char c : body)
                sum += static_cast<unsigned char>(c);
            // The size byte and the sum cover the base header alone. With a mode the tail is 5
            // bytes, so 10 bytes of data are announced as 15 packed and 10 original.
            archive += QByteArray(1, char(body.size())) + char(sum & 0xFF) + body + tail + e.data;
            continue;
        }
        // The fixed part is 26 bytes, given a five-character method: size 2, method 5, two sizes
        // and the time 12, attribute and level 2, data CRC 2, system letter 1, first extension
        // size 2.
        const int size = 26 + tail.size();
        QByteArray header = Le(quint32(size), 2) + e.method + Le(quint32(e.data.size()), 4)
                            + Le(quint32(e.data.size()), 4) + Le(kTime, 4) + char(0x20) + char(2) + Le(dataCrc, 2)
                            + 'U' + Le(quint32(first), 2) + tail;
        // The CRC extension comes first: its two bytes follow its type.
        header.replace(27, 2, Le(LzhCrc16(header), 2));
        archive += header + e.data;
    }
    return archive + char(0);
}
