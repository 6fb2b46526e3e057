/*
 * Assembles ZIP archives in memory field by field, so that tests can choose flags, extra fields
 * and descriptors freely. Build() walks the entries once and fills two buffers in step: local
 * headers with their data, and directory records, which are appended after the last entry and
 * followed by the end record. Data is stored uncompressed, so both size fields carry the same
 * number. Entries are taken as given, duplicate names included.
 */
#include "ZipFixtureWriter.h"

#include <QFile>

#include <zlib.h>

namespace
{
// 2020-01-01 12:00:00 in DOS form.
constexpr quint16 kDosTime = quint16(12 << 11);
// The year counts from 1980 above four bits of month and five of day: 40 << 9 | 1 << 5 | 1 is
// 0x5021.
constexpr quint16 kDosDate = quint16(((2020 - 1980) << 9) | (1 << 5) | 1);

// Low byte first, as ZIP wants it. Higher bits are dropped: a length of 65536 would be written as
// 0.
void Put16(QByteArray& out, quint32 v)
{
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

void Put32(QByteArray& out, quint32 v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}
} // namespace

CZipFixtureEntry CZipFixtureWriter::Entry(const QByteArray& name, const QByteArray& data)
{
    CZipFixtureEntry e;
    e.name = name;
    e.data = data;
    // A trailing slash marks a folder; 0x10 is the DOS directory attribute.
    if (name.endsWith('/'))
        e.external = 0x10;
    return e;
}

QByteArray CZipFixtureWriter::UnicodePathField(const QByteArray& storedName, const QString& name, int version)
{
    const QByteArray utf8 = name.toUtf8();
    // Taken over the stored name, not the Unicode one: readers use it to tell whether the field
    // still belongs to that name.
    const quint32 crc = quint32(crc32(0L, reinterpret_cast<const Bytef*>(storedName.constData()), uInt(storedName.size())));
    // Version byte and four CRC bytes, then the name: 6 bytes of UTF-8 give 11.
    const int length = 5 + utf8.size();
    QByteArray out;
    for (const quint32 v : {quint32(0x7075), quint32(length)}) {
        out += char(v & 0xFF);
        out += char((v >> 8) & 0xFF);
    }
    out += char(version);
    for (int i = 0; i < 4; ++i)
        out += char((crc >> (8 * i)) & 0xFF);
    return out + utf8;
}

QByteArray CZipFixtureWriter::Build(const QList<CZipFixtureEntry>& entries)
{
    QByteArray out;
    QByteArray central;
    for (const CZipFixtureEntry& e : entries)
    {
        const quint32 crc = quint32(crc32(0L, reinterpret_cast<const Bytef*>(e.data.constData()), uInt(e.data.size())));
        const quint16 flags = quint16((e.utf8Flag ? 0x800 : 0) | (e.descriptor ? 0x8 : 0) | e.flags);
        const quint32 dosTime = e.dosTime != 0 ? e.dosTime : (quint32(kDosDate) << 16) | kDosTime;
        // Taken before the entry adds any bytes, so it points at its local header. After a first
        // entry with a 5-byte name, 3 data bytes and no extras, the second starts at 30 + 5 + 3 =
        // 38.
        const quint32 offset = quint32(out.size());

        Put32(out, 0x04034b50);
        Put16(out, 20);
        Put16(out, flags);
        Put16(out, 0); // stored
        Put32(out, dosTime);
        Put32(out, e.descriptor ? 0 : crc);
        const bool wide = e.descriptor && e.wideDescriptor;
        QByteArray localExtra = e.extra;
        if (wide)
        {
            // The Zip64 field holds two 8-byte sizes, zero here because the descriptor carries
            // them. It goes into a copy, so the directory record keeps the entry's own extra
            // bytes.
            Put16(localExtra, 0x0001);
            Put16(localExtra, 16);
            localExtra.append(QByteArray(16, '\0'));
        }
        Put32(out, wide ? 0xFFFFFFFFu : e.descriptor ? 0 : quint32(e.data.size()));
        Put32(out, wide ? 0xFFFFFFFFu : e.descriptor ? 0 : quint32(e.data.size()));
        Put16(out, quint32(e.name.size()));
        Put16(out, quint32(localExtra.size()));
        out.append(e.name);
        out.append(localExtra);
        out.append(e.data);
        if (e.descriptor)
        {
            if (e.descriptorSignature)
                Put32(out, 0x08074b50);
            Put32(out, crc);
            // Compressed size, then plain size. The wide form adds a zero upper half to each,
            // making 20 bytes with the CRC instead of 12.
            for (int size = 0; size < 2; ++size)
            {
                Put32(out, quint32(e.data.size()));
                if (wide)
                    Put32(out, 0);
            }
        }

        Put32(central, 0x02014b50);
        Put16(central, e.madeBy);
        Put16(central, 20);
        Put16(central, flags);
        Put16(central, 0);
        Put32(central, dosTime);
        // The directory has the real CRC and sizes even where the local header defers them to the
        // descriptor.
        Put32(central, crc);
        Put32(central, quint32(e.data.size()));
        Put32(central, quint32(e.data.size()));
        Put16(central, quint32(e.name.size()));
        Put16(central, quint32(e.extra.size()));
        Put16(central, 0); // comment
        Put16(central, 0); // disk
        Put16(central, 0); // internal attributes
        Put32(central, e.external);
        Put32(central, offset);
        central.append(e.name);
        central.append(e.extra);
    }
    const quint32 centralOffset = quint32(out.size());
    out.append(central);
    Put32(out, 0x06054b50);
    Put16(out, 0);
    Put16(out, 0);
    // Entries on this disk, then in total. An empty list still yields a 22-byte archive made of
    // this end record alone.
    Put16(out, quint32(entries.size()));
    Put16(out, quint32(entries.size()));
    Put32(out, quint32(central.size()));
    Put32(out, centralOffset);
    Put16(out, 0);
    return out;
}

bool CZipFixtureWriter::Write(const QString& path, const QList<CZipFixtureEntry>& entries)
{
    const QByteArray bytes = Build(entries);
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}
