/*
 * Builds RAR 4 and RAR 5 archives byte by byte, with all data stored uncompressed. Layout first
 * cuts the entries into pieces, one list for each part; Rar4Part or Rar5Part then turns each list
 * into the bytes of one part, and Write puts them into files. Layout and the part writers each
 * call Stored for the same entry, so it must return the same bytes every time. Salts, check values
 * and encrypted headers are repeatable filler: they give the archive the shape of an encrypted
 * one, with no real encryption behind it.
 */
#include "support/RarFixtureWriter.h"

#include <QFile>
#include <QFileInfo>

#include <zlib.h>

namespace
{
// One stretch of an entry's data inside one part.
struct Piece
{
    // Index into the entry list; it also seeds the entry's filler.
    int entry = 0;
    // Offset and length count the bytes that Stored returns, padding included: an encrypted entry
    // of 20 bytes spans 32.
    qint64 offset = 0;
    qint64 length = 0;
    bool splitBefore = false;
    bool splitAfter = false;
};

quint32 Crc32(const QByteArray& bytes)
{
    return quint32(crc32(0L, reinterpret_cast<const Bytef*>(bytes.constData()), uInt(bytes.size())));
}

// Writes the lowest byte first and drops whatever lies above the given width: 0x1234 in two bytes
// becomes 34 12.
void PutLe(QByteArray& out, quint64 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

// Seven bits a byte, lowest first, with the high bit set while more follow: 300 becomes AC 02. The
// loop tests at its end so that zero still writes one byte.
void PutVint(QByteArray& out, quint64 value)
{
    do
    {
        quint8 byte = value & 0x7F;
        value >>= 7;
        if (value)
            byte |= 0x80;
        out.append(char(byte));
    } while (value);
}

// Deterministic filler (salts, IVs, encrypted padding).
QByteArray Filler(int size, quint32 seed)
{
    QByteArray out;
    out.reserve(size);
    // Depends on size and seed alone; the arithmetic is unsigned, so overflow wraps in a defined
    // way.
    quint32 x = seed * 2654435761u + 12345u;
    for (int i = 0; i < size; ++i)
    {
        x = x * 1103515245u + 12345u;
        out.append(char((x >> 16) & 0xFF));
    }
    return out;
}

// What is stored for an entry: its data, or for an encrypted entry the data
// padded to whole 16-byte blocks.
QByteArray Stored(const CRarFixtureEntry& e, int index)
{
    if (e.directory)
        return QByteArray();
    QByteArray d = e.data;
    if (e.encrypted)
    {
        // The outer modulo keeps whole blocks unpadded: 20 bytes get 12 more, 32 get none. Empty
        // data would get none either, so it is given one full block below.
        int pad = (16 - d.size() % 16) % 16;
        if (d.isEmpty())
            pad = 16;
        d += Filler(pad, quint32(index) + 77);
    }
    return d;
}

// Lays the entries out over parts. `limit` <= 0: everything in one part.
QList<QList<Piece>> Layout(const QList<CRarFixtureEntry>& entries, qint64 limit)
{
    // With a limit of 100 and entries of 60 and 150 bytes, part one holds 60 + 40, part two 100
    // and part three the last 10. The limit counts stored data only, so a part's file is larger by
    // its headers.
    QList<QList<Piece>> parts;
    parts.append(QList<Piece>());
    qint64 used = 0;
    for (int i = 0; i < entries.size(); ++i)
    {
        const qint64 total = Stored(entries[i], i).size();
        qint64 offset = 0;
        for (;;)
        {
            const qint64 remaining = total - offset;
            // An exact fit stays in this part. As used never exceeds a positive limit, a folder or
            // an empty entry always fits and opens no new part.
            if (limit <= 0 || remaining <= limit - used)
            {
                Piece p;
                p.entry = i;
                p.offset = offset;
                p.length = remaining;
                p.splitBefore = offset > 0;
                parts.last().append(p);
                used += remaining;
                break;
            }
            const qint64 space = limit - used;
            // A part that is exactly full gets no empty piece; the entry simply starts in the next
            // one.
            if (space > 0)
            {
                Piece p;
                p.entry = i;
                p.offset = offset;
                p.length = space;
                p.splitBefore = offset > 0;
                p.splitAfter = true;
                parts.last().append(p);
                offset += space;
            }
            parts.append(QList<Piece>());
            used = 0;
        }
    }
    return parts;
}

// ---------------------------------------------------------------- version 4

const char kRar4Marker[] = {0x52, 0x61, 0x72, 0x21, 0x1A, 0x07, 0x00};

// A block whose first two bytes are the low 16 bits of the CRC-32 of the rest.
QByteArray Rar4Block(const QByteArray& afterCrc)
{
    QByteArray out;
    PutLe(out, Crc32(afterCrc) & 0xFFFF, 2);
    out += afterCrc;
    return out;
}

QByteArray Rar4Header(quint8 type, quint16 flags, const QByteArray& fields)
{
    QByteArray b;
    b.append(char(type));
    PutLe(b, flags, 2);
    // The size includes the 7 fixed bytes: CRC 2, type 1, flags 2 and this field 2. The main
    // header with its 6 bytes of fields gives 13.
    PutLe(b, 7 + fields.size(), 2);
    b += fields;
    return Rar4Block(b);
}

// Drops trailing slashes, since a folder is marked by its flags and not by its name. The unicode
// result tells the caller to set the matching header flag; a name in plain ASCII leaves it false.
QByteArray Rar4Name(const CRarFixtureEntry& e, const CRarFixtureOptions& o, bool& unicode)
{
    QString name = e.name;
    while (name.endsWith('/'))
        name.chop(1);
    const bool unixHost = e.hostOs == 3;
    if (o.backslashes && !unixHost)
        name.replace('/', '\\');
    const QByteArray utf8 = name.toUtf8();
    unicode = false;
    for (char c : utf8)
        if (quint8(c) >= 0x80)
            unicode = true;
    return utf8;
}

QByteArray Rar4Part(const QList<CRarFixtureEntry>& entries, const QList<Piece>& pieces,
                    const CRarFixtureOptions& o, int partIndex, int partCount)
{
    // A size limit makes the archive a volume even when everything fits into one part, which
    // agrees with Write naming that file as a part.
    const bool multi = partCount > 1 || o.partDataSize > 0;
    QByteArray out(kRar4Marker, sizeof(kRar4Marker));

    quint16 mainFlags = 0;
    if (multi)
    {
        mainFlags |= 0x0001 | 0x0010; // volume, new part naming
        if (partIndex == 0)
            mainFlags |= 0x0100;      // first volume
    }
    if (o.encryptedHeaders)
        mainFlags |= 0x0080;
    QByteArray mainFields;
    PutLe(mainFields, 0, 2);
    PutLe(mainFields, 0, 4);
    out += Rar4Header(0x73, mainFlags, mainFields);

    if (o.encryptedHeaders)
    {
        // Each following header would be a salt and whole AES blocks.
        out += Filler(8 + 48 * (pieces.size() + 1), quint32(partIndex) + 5);
        // The rest is one block of filler, sized by the number of pieces, so no entry name or data
        // appears in the output.
        return out;
    }

    for (const Piece& p : pieces)
    {
        const CRarFixtureEntry& e = entries[p.entry];
        const QByteArray stored = Stored(e, p.entry);
        const QByteArray chunk = stored.mid(int(p.offset), int(p.length));
        bool unicode = false;
        const QByteArray name = Rar4Name(e, o, unicode);
        // A negative host means the default, whose number differs by format: 2 here, 0 in version
        // 5. The Unix host is likewise 3 here and 1 there.
        const int host = e.hostOs >= 0 ? e.hostOs : 2;
        // Attributes given by the entry win. Otherwise a Unix host gets a file mode in octal and
        // the others the DOS folder or archive bit.
        quint32 attributes = e.attributes ? e.attributes : (e.directory ? 0x10 : 0x20);
        if (host == 3 && !e.attributes)
            attributes = e.directory ? 0040755 : 0100644;

        quint16 flags = 0x8000; // the data size field follows
        if (p.splitBefore)
            flags |= 0x0001;
        if (p.splitAfter)
            flags |= 0x0002;
        if (e.encrypted)
            flags |= 0x0004 | 0x0400; // encrypted, with salt
        // All three dictionary size bits set together are how this format marks a folder.
        if (e.directory)
            flags |= 0x00E0;
        if (unicode)
            flags |= 0x0200;

        // A piece that is not the last one carries the CRC of its own bytes.
        const quint32 crc = p.splitAfter ? Crc32(chunk) : Crc32(e.directory ? QByteArray() : e.data);

        QByteArray f;
        // The packed size is that of this piece, while the unpacked size is the whole entry's and
        // repeats in each part.
        PutLe(f, quint64(chunk.size()), 4);
        PutLe(f, quint64(e.directory ? 0 : e.data.size()), 4);
        f.append(char(host));
        PutLe(f, crc, 4);
        PutLe(f, CRarFixtureWriter::DosTime(e.modified.isNull() ? CRarFixtureWriter::DefaultTime() : e.modified), 4);
        f.append(char(e.encrypted ? 29 : 20));
        f.append(char(0x30));
        PutLe(f, quint64(name.size()), 2);
        PutLe(f, attributes, 4);
        f += name;
        // The salt is part of the header, so it has to be added before Rar4Header works out size
        // and CRC.
        if (e.encrypted)
            f += Filler(8, quint32(p.entry) + 3);
        out += Rar4Header(0x74, flags, f);
        out += chunk;
    }

    QByteArray endFields;
    quint16 endFlags = 0x4000;
    if (multi && partIndex + 1 < partCount)
        endFlags |= 0x0001; // another part follows
    out += Rar4Header(0x7B, endFlags, endFields);
    return out;
}

// ---------------------------------------------------------------- version 5

const char kRar5Marker[] = {0x52, 0x61, 0x72, 0x21, 0x1A, 0x07, 0x01, 0x00};

// CRC-32 (4 bytes), size of the rest (vint), the rest (type onwards).
QByteArray Rar5Header(const QByteArray& rest)
{
    // The CRC covers the size field too, so the size must be written first. A rest of 3 bytes
    // gives 4 + 1 + 3 = 8 bytes in all.
    QByteArray sized;
    PutVint(sized, quint64(rest.size()));
    sized += rest;
    QByteArray out;
    PutLe(out, Crc32(sized), 4);
    out += sized;
    return out;
}

QByteArray Rar5Part(const QList<CRarFixtureEntry>& entries, const QList<Piece>& pieces,
                    const CRarFixtureOptions& o, int partIndex, int partCount)
{
    const bool multi = partCount > 1 || o.partDataSize > 0;
    QByteArray out(kRar5Marker, sizeof(kRar5Marker));

    if (o.encryptedHeaders)
    {
        QByteArray h;
        PutVint(h, 4);  // archive encryption header
        PutVint(h, 0);  // header flags
        PutVint(h, 0);  // encryption version (AES-256)
        PutVint(h, 1);  // password check data present
        h.append(char(15));
        h += Filler(16, 9);      // salt
        h += Filler(12, 10);     // check value
        out += Rar5Header(h);
        // Every later header: a 16-byte IV and whole AES blocks.
        out += Filler(16 + 64 * (pieces.size() + 2), quint32(partIndex) + 11);
        return out;
    }

    {
        QByteArray h;
        PutVint(h, 1); // main archive header
        PutVint(h, 0);
        quint64 archiveFlags = 0;
        if (multi)
            archiveFlags |= 0x0001;
        // Only parts after the first carry their number: the second part writes 1. The flag and
        // the field must go together, as the flag tells a reader whether to expect the field.
        if (multi && partIndex > 0)
            archiveFlags |= 0x0002;
        PutVint(h, archiveFlags);
        if (archiveFlags & 0x0002)
            PutVint(h, quint64(partIndex));
        out += Rar5Header(h);
    }

    for (const Piece& p : pieces)
    {
        const CRarFixtureEntry& e = entries[p.entry];
        const QByteArray stored = Stored(e, p.entry);
        const QByteArray chunk = stored.mid(int(p.offset), int(p.length));
        QString name = e.name;
        while (name.endsWith('/'))
            name.chop(1);
        const QByteArray nameBytes = name.toUtf8();
        const int host = e.hostOs >= 0 ? e.hostOs : 0;
        quint32 attributes = e.attributes ? e.attributes : (e.directory ? 0x10 : 0x20);
        if (host == 1 && !e.attributes)
            attributes = e.directory ? 0040755 : 0100644;

        // Collects optional records, each preceded by its own size, counted from the record's type
        // onwards.
        QByteArray extra;
        if (e.encrypted)
        {
            QByteArray rec;
            PutVint(rec, 1);  // file encryption record
            PutVint(rec, 0);  // version: AES-256
            PutVint(rec, 1);  // password check data present
            rec.append(char(15));
            rec += Filler(16, quint32(p.entry) + 21); // salt
            rec += Filler(16, quint32(p.entry) + 22); // IV
            rec += Filler(12, quint32(p.entry) + 23); // check value
            PutVint(extra, quint64(rec.size()));
            extra += rec;
        }

        if (e.redirection)
        {
            const QByteArray target = e.redirectionTarget.toUtf8();
            QByteArray rec;
            PutVint(rec, 5);  // file system redirection record
            PutVint(rec, quint64(e.redirection));
            PutVint(rec, 0);  // flags: the target is no folder
            PutVint(rec, quint64(target.size()));
            rec += target;
            PutVint(extra, quint64(rec.size()));
            extra += rec;
        }

        const QDateTime t = e.modified.isNull() ? CRarFixtureWriter::DefaultTime() : e.modified;
        if (e.time5 != CRarFixtureEntry::Time5::Header)
        {
            const bool unixForm = e.time5 == CRarFixtureEntry::Time5::UnixRecord;
            QByteArray rec;
            PutVint(rec, 3);                        // file time record
            PutVint(rec, unixForm ? 0x03 : 0x02);   // modification time, Unix form or not
            // The Unix form holds whole seconds in 4 bytes. The other counts 100 ns steps from
            // 1601, which is 11644473600 seconds before 1970, and adds 0.1234567 s so that the
            // fraction shows: epoch second 0 becomes 116444736001234567.
            if (unixForm)
                PutLe(rec, quint64(t.toSecsSinceEpoch()), 4);
            else
                PutLe(rec, quint64(t.toSecsSinceEpoch() + 11644473600LL) * 10000000u + 1234567u, 8);
            PutVint(extra, quint64(rec.size()));
            extra += rec;
        }

        if (e.fileVersion)
        {
            QByteArray rec;
            PutVint(rec, 4);  // file version record
            PutVint(rec, 0);  // flags
            PutVint(rec, quint64(e.fileVersion));
            PutVint(extra, quint64(rec.size()));
            extra += rec;
        }

        // Set for folders too, so the data size below is always written, as 0 for them.
        quint64 headerFlags = 0x0002; // data area present (possibly empty)
        if (!extra.isEmpty())
            headerFlags |= 0x0001;
        if (p.splitBefore)
            headerFlags |= 0x0008;
        if (p.splitAfter)
            headerFlags |= 0x0010;

        // The time is stored once: in the header itself, or in the extra record written above.
        quint64 fileFlags = e.time5 == CRarFixtureEntry::Time5::Header ? 0x0002 : 0; // modification time present
        if (e.directory)
            fileFlags |= 0x0001;
        else
            fileFlags |= 0x0004;    // CRC-32 present

        QByteArray h;
        PutVint(h, 2); // file header
        PutVint(h, headerFlags);
        // Optional fields appear only when their flag is set and in this fixed order. The size of
        // the extra area stands here, its bytes at the very end of the header.
        if (headerFlags & 0x0001)
            PutVint(h, quint64(extra.size()));
        PutVint(h, quint64(chunk.size()));
        PutVint(h, fileFlags);
        PutVint(h, quint64(e.directory ? 0 : e.data.size()));
        PutVint(h, attributes);
        if (fileFlags & 0x0002)
            PutLe(h, quint64(t.toSecsSinceEpoch()), 4);
        if (fileFlags & 0x0004)
            PutLe(h, p.splitAfter ? Crc32(chunk) : Crc32(e.data), 4);
        PutVint(h, 0); // compression: version 0, not solid, method 0 (store), smallest dictionary
        PutVint(h, quint64(host));
        PutVint(h, quint64(nameBytes.size()));
        h += nameBytes;
        h += extra;
        out += Rar5Header(h);
        out += chunk;
    }

    {
        QByteArray h;
        PutVint(h, 5); // end of archive
        PutVint(h, 0);
        PutVint(h, (multi && partIndex + 1 < partCount) ? 1 : 0);
        out += Rar5Header(h);
    }
    return out;
}
} // namespace

// Any version other than 5 builds version 4. An empty entry list still gives one part, with its
// main header and end block.
QList<QByteArray> CRarFixtureWriter::Build(const QList<CRarFixtureEntry>& entries, const CRarFixtureOptions& options)
{
    const QList<QList<Piece>> parts = Layout(entries, options.partDataSize);
    QList<QByteArray> out;
    for (int i = 0; i < parts.size(); ++i)
    {
        if (options.version == 5)
            out.append(Rar5Part(entries, parts[i], options, i, parts.size()));
        else
            out.append(Rar4Part(entries, parts[i], options, i, parts.size()));
    }
    return out;
}

// Returns the paths in part order. A file that cannot be opened or is written short gives an empty
// list, and the parts written before it stay on disk.
QStringList CRarFixtureWriter::Write(const QString& path, const QList<CRarFixtureEntry>& entries,
                                     const CRarFixtureOptions& options)
{
    const QList<QByteArray> parts = Build(entries, options);
    const bool multi = options.partDataSize > 0;
    QStringList written;
    for (int i = 0; i < parts.size(); ++i)
    {
        // Parts are numbered from 1 in file names but from 0 inside Build.
        const QString target = multi ? PartPath(path, i + 1, options.partDigits) : path;
        QFile f(target);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(parts[i]) != parts[i].size())
            return QStringList();
        written.append(target);
    }
    return written;
}

// "a.rar" with n = 3 and two digits becomes "a.part03.rar". A name without the extension just gets
// the suffix.
QString CRarFixtureWriter::PartPath(const QString& path, int n, int digits)
{
    QString base = path;
    if (base.endsWith(".rar", Qt::CaseInsensitive))
        base.chop(4);
    return QString("%1.part%2.rar").arg(base).arg(n, digits, 10, QChar('0'));
}

QDateTime CRarFixtureWriter::DefaultTime()
{
    // The second is even because the DOS form keeps two-second steps, so this time survives it
    // unchanged.
    return QDateTime(QDate(2021, 3, 4), QTime(5, 6, 58), Qt::LocalTime);
}

// Packs year from 1980, month, day, hour, minute and half the seconds into 32 bits; 5:06:58 on 4
// March 2021 gives 0x526428DD. An odd second is rounded down, and a year before 1980 does not fit.
quint32 CRarFixtureWriter::DosTime(const QDateTime& local)
{
    const QDateTime t = local.toLocalTime();
    const QDate d = t.date();
    const QTime c = t.time();
    return (quint32(d.year() - 1980) << 25) | (quint32(d.month()) << 21) | (quint32(d.day()) << 16) |
           (quint32(c.hour()) << 11) | (quint32(c.minute()) << 5) | quint32(c.second() / 2);
}
