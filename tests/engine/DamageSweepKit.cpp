#include "engine/DamageSweepKit.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QtEndian>

#include <algorithm>
#include <random>

#include "backends/zq/ArcZq.h"
#include "operations/ProgressEmiter.h"
#include "support/FakeUnarc.h"
#include "support/SkippedPart.h"
#include "support/RarFixtureWriter.h"
#include "support/TestFiles.h"
#include "support/ZipTestKit.h"

namespace DamageSweep
{
namespace
{
const char* const kPassword = "sweep-pass";

quint32 Le32(const QByteArray& b, qint64 at)
{
    return at + 4 <= b.size() ? qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(b.constData() + at)) : 0;
}

quint16 Le16(const QByteArray& b, qint64 at)
{
    return at + 2 <= b.size() ? qFromLittleEndian<quint16>(reinterpret_cast<const uchar*>(b.constData() + at)) : 0;
}

quint64 Le64(const QByteArray& b, qint64 at)
{
    return at + 8 <= b.size() ? qFromLittleEndian<quint64>(reinterpret_cast<const uchar*>(b.constData() + at)) : 0;
}

int SourceIndex(const QList<Source>& sources, const QString& path)
{
    const QString n = Normal(path);
    for (int i = 0; i < sources.size(); ++i)
        if (Normal(sources.at(i).path) == n)
            return i;
    return -1;
}

bool Tool(const QString& dir, const QString& program, const QStringList& args)
{
    const ZipTestKit::CToolResult r = ZipTestKit::RunTool(program, args, dir);
    EXPECT_EQ(0, r.exitCode) << qPrintable(program + " " + args.join(' ')) << "\n" << r.output.constData();
    return r.exitCode == 0;
}

// The files with fixed times, so that every run makes the same archives
// (the same header sizes and offsets, so the same positions).
void WriteSources(const QString& root, const QList<Source>& sources)
{
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(Q_INT64_C(1614834367123), Qt::UTC);
    for (const Source& s : sources) {
        TestFiles::Write(root + "/" + s.path, s.data);
        QFile file(root + "/" + s.path);
        if (file.open(QIODevice::ReadWrite)) {
            file.setFileTime(when, QFileDevice::FileModificationTime);
            file.setFileTime(when, QFileDevice::FileAccessTime);
        }
    }
}

Fixture Make(const QString& family, const QString& name, const QString& dir, const QString& file,
             const QList<Source>& sources, const QList<Peer>& peers)
{
    Fixture f;
    f.family = family;
    f.name = name;
    f.parts << file;
    f.bytes << TestFiles::Read(dir + "/" + file);
    f.sources = sources;
    f.peers = peers;
    return f;
}

void Add(Fixture& f, qint64 begin, qint64 end, const QString& kind, int entry = -1, int part = 0)
{
    if (end > begin)
        f.spans << Span{part, begin, end, kind, entry};
}

// Where each source's bytes stand in a part that stores them as they are.
void AddStoredData(Fixture& f, int part = 0)
{
    for (int i = 0; i < f.sources.size(); ++i) {
        const int at = f.bytes.at(part).indexOf(f.sources.at(i).data);
        if (at >= 0 && !f.sources.at(i).data.isEmpty())
            Add(f, at, at + f.sources.at(i).data.size(), "data", i, part);
    }
}

// --- tar ----------------------------------------------------------------------

qint64 TarSize(const QByteArray& h)
{
    if (static_cast<unsigned char>(h.at(124)) & 0x80) {
        qint64 size = 0;
        for (int i = 125; i < 136; ++i)
            size = (size << 8) | static_cast<unsigned char>(h.at(i));
        return size;
    }
    return h.mid(124, 12).replace('\0', ' ').trimmed().toLongLong(nullptr, 8);
}

QString PaxPath(const QByteArray& records)
{
    for (const QByteArray& line : records.split('\n')) {
        const int space = line.indexOf(' ');
        if (space > 0 && line.mid(space + 1).startsWith("path="))
            return QString::fromUtf8(line.mid(space + 6));
    }
    return QString();
}

void MapTar(Fixture& f)
{
    const QByteArray& t = f.bytes.first();
    qint64 at = 0;
    QList<Span> pending; // extension headers waiting for their entry
    QString longName;
    while (at + 512 <= t.size()) {
        const QByteArray h = t.mid(at, 512);
        if (h == QByteArray(512, '\0')) {
            Add(f, at, t.size(), "end blocks");
            return;
        }
        const char type = h.at(156);
        const qint64 size = TarSize(h);
        const qint64 data = at + 512;
        const qint64 next = data + (size + 511) / 512 * 512;
        if (type == 'x' || type == 'L') {
            pending << Span{0, at, data, "extension header", -1} << Span{0, data, data + size, "extension data", -1};
            // The rest of the records' last block is used by nothing.
            Add(f, data + size, next, "extension padding");
            if (type == 'L')
                longName = QString::fromUtf8(t.mid(data, size).replace('\0', ""));
            else
                longName = PaxPath(t.mid(data, size));
        } else if (type == 'g') {
            Add(f, at, data, "global header");
            Add(f, data, data + size, "global data");
            Add(f, data + size, next, "extension padding");
        } else {
            QString path = longName;
            if (path.isEmpty()) {
                const QByteArray prefix = h.mid(345, 155).replace('\0', "");
                path = QString::fromUtf8(h.left(100).replace('\0', ""));
                if (!prefix.isEmpty())
                    path = QString::fromUtf8(prefix) + "/" + path;
            }
            const int entry = (type == '0' || type == '\0') ? SourceIndex(f.sources, path) : -1;
            const bool after = !pending.isEmpty();
            for (Span s : pending) {
                s.entry = entry;
                f.spans << s;
            }
            const QString header = entry < 0 ? QString("folder header") : after ? "header after extension header" : "header";
            Add(f, at, at + 100, entry < 0 ? header : after ? "name after extension header" : "name", entry);
            Add(f, at + 100, data, header, entry);
            Add(f, data, data + size, "data", entry);
            Add(f, data + size, next, "padding");
            pending.clear();
            longName.clear();
        }
        at = next;
    }
}

// --- ZIP ----------------------------------------------------------------------

// `diskStarts`: where each part of a set whose offsets count within their
// part starts in `f`'s bytes, the parts joined; empty for a single file.
void MapZip(Fixture& f, const QList<qint64>& diskStarts = {})
{
    const QByteArray& z = f.bytes.first();
    const int end = z.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (end < 0)
        return;
    const auto onDisk = [&diskStarts](int disk) { return disk < diskStarts.size() ? diskStarts.at(disk) : 0; };
    Add(f, end, z.size(), "end record");
    qint64 directory = onDisk(Le16(z, end + 6)) + Le32(z, end + 16);
    int count = Le16(z, end + 10);
    const int locator = z.lastIndexOf(QByteArray("PK\x06\x07", 4), end);
    if (locator >= 0) {
        const qint64 record = qint64(Le64(z, locator + 8));
        Add(f, record, end, "end record");
        directory = qint64(Le64(z, record + 48));
        count = int(Le64(z, record + 32));
    }
    qint64 at = directory;
    for (int i = 0; i < count && at + 46 <= z.size(); ++i) {
        const int nameLength = Le16(z, at + 28);
        const int extraLength = Le16(z, at + 30);
        const int commentLength = Le16(z, at + 32);
        const QString name = QString::fromUtf8(z.mid(at + 46, nameLength));
        const int entry = name.endsWith('/') ? -1 : SourceIndex(f.sources, name);
        qint64 packed = Le32(z, at + 20);
        qint64 local = onDisk(Le16(z, at + 34)) + Le32(z, at + 42);
        // Zip64 extra field: the sizes and offset that do not fit.
        for (qint64 e = at + 46 + nameLength; e + 4 <= at + 46 + nameLength + extraLength;) {
            const int id = Le16(z, e);
            const int length = Le16(z, e + 2);
            if (id == 1) {
                qint64 field = e + 4;
                if (Le32(z, at + 24) == 0xFFFFFFFFu)
                    field += 8;
                if (Le32(z, at + 20) == 0xFFFFFFFFu) {
                    packed = qint64(Le64(z, field));
                    field += 8;
                }
                if (Le32(z, at + 42) == 0xFFFFFFFFu)
                    local = qint64(Le64(z, field));
            }
            e += 4 + length;
        }
        const QString kind = entry < 0 ? "folder record" : "central record";
        Add(f, at, at + 46 + nameLength + extraLength + commentLength, kind, entry);
        // A file's Unix mode (the high half of the external attributes of
        // a record made on Unix): no check of the format sees it, and its
        // type bits make the file another kind of entry.
        if (entry >= 0 && uchar(z.at(int(at) + 5)) == 3)
            f.fields << Span{0, at + 40, at + 42, "central record mode", entry};
        at += 46 + nameLength + extraLength + commentLength;

        const qint64 data = local + 30 + Le16(z, local + 26) + Le16(z, local + 28);
        Add(f, local, local + 30, entry < 0 ? "folder entry" : "local header", entry);
        Add(f, local + 30, local + 30 + Le16(z, local + 26), entry < 0 ? "folder entry" : "name", entry);
        Add(f, local + 30 + Le16(z, local + 26), data, entry < 0 ? "folder entry" : "local header", entry);
        Add(f, data, data + packed, "data", entry);
        if (Le16(z, local + 6) & 8) {
            const bool signature = z.mid(data + packed, 4) == QByteArray("PK\x07\x08", 4);
            const int length = (signature ? 4 : 0) + (locator >= 0 ? 20 : 12);
            Add(f, data + packed, data + packed + length, "data descriptor", entry);
        }
    }
}

// --- 7z -----------------------------------------------------------------------

void Map7z(Fixture& f, const QString& dir)
{
    const QByteArray& s = f.bytes.first();
    const qint64 next = qint64(Le64(s, 12));
    const qint64 nextSize = qint64(Le64(s, 20));
    Add(f, 0, 32, "start header");
    Add(f, 32 + next, 32 + next + nextSize, "header");
    if (f.solid || !f.password.isEmpty()) {
        Add(f, 32, 32 + next, f.solid ? "solid block" : "data");
        return;
    }
    // The packed streams of a non-solid archive follow the start header in
    // the order the listing gives the files.
    const ZipTestKit::CToolResult r = ZipTestKit::RunTool("7z", {"l", "-slt", f.parts.first()}, dir);
    qint64 at = 32;
    QString path;
    for (const QByteArray& line : r.output.split('\n')) {
        const QString text = QString::fromUtf8(line).trimmed();
        if (text.startsWith("Path = "))
            path = text.mid(7);
        else if (text.startsWith("Packed Size = ") && !text.mid(14).isEmpty()) {
            const qint64 packed = text.mid(14).toLongLong();
            Add(f, at, at + packed, "data", SourceIndex(f.sources, path));
            at += packed;
        }
    }
}

// --- ISO 9660 -----------------------------------------------------------------

void MapIsoTree(Fixture& f, qint64 extent, qint64 size, QSet<qint64>& seen, const QString& folder)
{
    const QByteArray& iso = f.bytes.first();
    if (seen.contains(extent) || extent <= 0 || extent * 2048 + size > iso.size())
        return;
    seen.insert(extent);
    const qint64 begin = extent * 2048;
    qint64 at = begin;
    int index = 0;
    while (at < begin + size) {
        const int length = static_cast<unsigned char>(iso.at(at));
        if (length == 0) {
            const qint64 sector = (at / 2048 + 1) * 2048;
            Add(f, at, sector, "unused");
            at = sector;
            continue;
        }
        const qint64 child = Le32(iso, at + 2);
        const qint64 childSize = Le32(iso, at + 10);
        const bool isDir = (iso.at(at + 25) & 2) != 0;
        const int nameLength = static_cast<unsigned char>(iso.at(at + 32));
        if (index < 2 || isDir) {
            Add(f, at, at + length, "folder record");
            if (index >= 2)
                MapIsoTree(f, child, childSize, seen, folder);
        } else {
            // The file whose content stands at the record's extent.
            int entry = -1;
            for (int i = 0; i < f.sources.size(); ++i)
                if (iso.mid(child * 2048, f.sources.at(i).data.size()) == f.sources.at(i).data)
                    entry = i;
            Add(f, at, at + 33, "directory record", entry);
            Add(f, at + 33, at + 33 + nameLength, "name", entry);
            Add(f, at + 33 + nameLength, at + length, "system use", entry);
            if (entry >= 0)
                Add(f, child * 2048, child * 2048 + childSize, "data", entry);
        }
        ++index;
        at += length;
    }
}

void MapIso(Fixture& f)
{
    const QByteArray& iso = f.bytes.first();
    QSet<qint64> seen;
    for (int sector = 16; (sector + 1) * 2048 <= iso.size(); ++sector) {
        const qint64 vd = qint64(sector) * 2048;
        if (iso.mid(vd + 1, 5) != "CD001")
            break;
        const int type = static_cast<unsigned char>(iso.at(vd));
        Add(f, vd, vd + 156, "volume descriptor");
        Add(f, vd + 156, vd + 190, "root record");
        Add(f, vd + 190, vd + 883, "volume descriptor");
        // Application use and reserved bytes.
        Add(f, vd + 883, vd + 2048, "unused");
        if (type == 255)
            break;
        if (type != 1 && type != 2)
            continue;
        const qint64 tableSize = Le32(iso, vd + 132);
        Add(f, qint64(Le32(iso, vd + 140)) * 2048, qint64(Le32(iso, vd + 140)) * 2048 + tableSize, "path table");
        const qint64 m = qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(iso.constData() + vd + 148));
        Add(f, m * 2048, m * 2048 + tableSize, "path table");
        MapIsoTree(f, Le32(iso, vd + 156 + 2), Le32(iso, vd + 156 + 10), seen, QString());
    }
}

// --- UDF ----------------------------------------------------------------------

// The files' data where it stands; of the rest, the runs of bytes other than
// zeros (descriptors, close ones taken together) are the structure, and the
// zeros between are unused.
void MapUdf(Fixture& f)
{
    AddStoredData(f);
    QList<Span> data = f.spans;
    std::sort(data.begin(), data.end(), [](const Span& a, const Span& b) { return a.begin < b.begin; });
    const QByteArray& b = f.bytes.first();
    auto mapRest = [&f, &b](qint64 from, qint64 to) {
        const qint64 kGap = 512;
        qint64 at = from;
        while (at < to) {
            qint64 begin = at;
            while (begin < to && b.at(int(begin)) == 0)
                ++begin;
            Add(f, at, begin, "unused");
            if (begin >= to)
                break;
            qint64 end = begin;
            for (qint64 zeros = 0; end < to && zeros < kGap; ++end)
                zeros = b.at(int(end)) == 0 ? zeros + 1 : 0;
            while (end > begin && b.at(int(end - 1)) == 0)
                --end;
            Add(f, begin, end, "udf structure");
            at = end;
        }
    };
    qint64 at = 0;
    for (const Span& s : data) {
        mapRest(at, s.begin);
        at = s.end;
    }
    mapRest(at, b.size());
}

// --- RAR ----------------------------------------------------------------------

// Where each file's header stands right before its stored data (RAR,
// ARJ and LZH writers): the bytes between one entry's data and the next
// are the next one's header (with the headers of folders and empty files
// before it).
// The part's data spans must be mapped already.
void MapHeadersBetweenData(Fixture& f, bool archiveHeader, int part)
{
    QList<Span> data;
    for (const Span& s : f.spans)
        if (s.part == part)
            data << s;
    std::sort(data.begin(), data.end(), [](const Span& a, const Span& b) { return a.begin < b.begin; });
    qint64 at = 0;
    for (const Span& s : data) {
        const bool archive = archiveHeader && at == 0;
        Add(f, at, s.begin, archive ? "archive header" : "header", archive ? -1 : s.entry, part);
        at = s.end;
    }
    Add(f, at, f.bytes.at(part).size(), "end block", -1, part);
}

void MapHeadersBeforeData(Fixture& f, bool archiveHeader)
{
    AddStoredData(f);
    MapHeadersBetweenData(f, archiveHeader, 0);
}

// A RAR set whose writer fills each part with `limit` bytes of stored data
// in the entries' order, a file running on into the next part where it
// does not fit: each piece of data where it stands in its part, and each
// part's headers between them (a part begins with its own archive header).
void MapRarParts(Fixture& f, qint64 limit)
{
    int part = 0;
    qint64 used = 0;
    for (int i = 0; i < f.sources.size(); ++i) {
        const QByteArray& data = f.sources.at(i).data;
        for (qint64 offset = 0; offset < data.size();) {
            if (used == limit) {
                ++part;
                used = 0;
            }
            const qint64 length = qMin<qint64>(data.size() - offset, limit - used);
            const int at = f.bytes.at(part).indexOf(data.mid(int(offset), int(length)));
            if (at >= 0)
                Add(f, at, at + length, "data", i, part);
            offset += length;
            used += length;
        }
    }
    for (int p = 0; p < f.bytes.size(); ++p)
        MapHeadersBetweenData(f, true, p);
}

// Each lzh header (level 2, as the fixture's writer makes them) as its own
// entry's, an empty file's included: a walk of the headers, each one's path
// from its folder and name extension headers. False where a header is of
// another level.
bool MapLzhHeaders(Fixture& f)
{
    const QByteArray& b = f.bytes.first();
    QList<Span> spans;
    qint64 at = 0;
    while (at + 26 <= b.size() && b.at(int(at)) != 0) {
        const qint64 size = Le16(b, at);
        if (static_cast<unsigned char>(b.at(int(at + 20))) != 2 || size < 26 || at + size > b.size())
            return false;
        QByteArray folder;
        QByteArray name;
        for (qint64 field = at + 24; field + 2 <= at + size;) {
            const int length = Le16(b, field);
            if (length < 3 || field + 2 + length > at + size)
                break;
            const char type = b.at(int(field + 2));
            if (type == 1)
                name = b.mid(int(field + 3), length - 3);
            else if (type == 2)
                folder = b.mid(int(field + 3), length - 3).replace('\xff', '/');
            field += length;
        }
        const QString path = QString::fromUtf8(folder + name);
        spans << Span{0, at, at + size, "header", name.isEmpty() ? -1 : SourceIndex(f.sources, path)};
        at += size + Le32(b, at + 7);
    }
    f.spans << spans;
    AddStoredData(f);
    Add(f, at, b.size(), "end block");
    return true;
}

// --- gzip and bzip2 -------------------------------------------------------------

// A gzip member at `at`: its header (with the stored name, where there is
// one), its deflate stream and its trailer (CRC and size); the end of the
// member, found as the start of the next one or the end of the file.
void MapGzipMembers(Fixture& f, const QList<qint64>& members)
{
    const QByteArray& g = f.bytes.first();
    for (int i = 0; i < members.size(); ++i) {
        const qint64 at = members.at(i);
        const qint64 end = i + 1 < members.size() ? members.at(i + 1) : g.size();
        const int flags = static_cast<unsigned char>(g.at(int(at + 3)));
        qint64 header = at + 10;
        Add(f, at, header, "gzip header", 0);
        if (flags & 8) {
            const qint64 name = g.indexOf('\0', int(header)) + 1;
            Add(f, header, name, "gzip name", 0);
            header = name;
        }
        Add(f, header, end - 8, "deflate stream", 0);
        Add(f, end - 8, end, "gzip trailer", 0);
    }
}

// The bit offsets of a 48-bit marker in a bit stream.
QList<qint64> BitMarkers(const QByteArray& b, quint64 marker)
{
    QList<qint64> found;
    quint64 window = 0;
    const quint64 mask = (quint64(1) << 48) - 1;
    for (qint64 bit = 0; bit < qint64(b.size()) * 8; ++bit) {
        window = ((window << 1) | ((static_cast<unsigned char>(b.at(int(bit / 8))) >> (7 - bit % 8)) & 1)) & mask;
        if (bit >= 47 && window == marker)
            found << bit - 47;
    }
    return found;
}

// A bzip2 file of one or more streams: each stream's "BZh" header, each
// block's marker and CRC, the compressed data between them, and the end
// marker with the stream's CRC. Markers lie at any bit, so a span holds
// the bytes a marker touches.
void MapBzip2(Fixture& f)
{
    const QByteArray& b = f.bytes.first();
    QList<QPair<qint64, QString>> marks; // bit offset, kind
    for (qint64 bit : BitMarkers(b, Q_UINT64_C(0x314159265359)))
        marks << qMakePair(bit, QString("block header"));
    for (qint64 bit : BitMarkers(b, Q_UINT64_C(0x177245385090)))
        marks << qMakePair(bit, QString("stream end"));
    std::sort(marks.begin(), marks.end());
    qint64 at = 0; // the first byte not yet mapped
    for (const auto& mark : marks) {
        const qint64 first = mark.first / 8;
        // A stream opens with its four header bytes right before its first block.
        if (mark.second == "block header" && first >= at + 4 && b.mid(int(first - 4), 3) == "BZh" && mark.first % 8 == 0) {
            Add(f, at, first - 4, "data", 0);
            Add(f, first - 4, first, "bzip2 header", 0);
        } else {
            Add(f, at, first, "data", 0);
        }
        // Marker and CRC: 80 bits; the stream end's padding up to the byte.
        const qint64 last = (mark.first + 80 + 7) / 8;
        Add(f, std::max(first, at), last, mark.second, 0);
        at = last;
    }
    Add(f, at, b.size(), "data", 0);
}

// --- ar (deb) -----------------------------------------------------------------

// The global header, then each member's 60-byte header (its name first),
// its data and the byte that pads it to an even size.
void MapAr(Fixture& f)
{
    const QByteArray& a = f.bytes.first();
    Add(f, 0, 8, "ar header");
    for (qint64 at = 8; at + 60 <= a.size();) {
        const QString name = QString::fromLatin1(a.mid(int(at), 16)).trimmed().remove(QRegularExpression("/$"));
        const qint64 size = a.mid(int(at + 48), 10).trimmed().toLongLong();
        const int entry = SourceIndex(f.sources, name);
        Add(f, at, at + 16, "member name", entry);
        Add(f, at + 16, at + 60, "member header", entry);
        Add(f, at + 60, at + 60 + size, "data", entry);
        Add(f, at + 60 + size, at + 60 + size + size % 2, "padding");
        at += 60 + size + size % 2;
    }
}

// --- split sets ---------------------------------------------------------------

} // namespace

Fixture SplitInto(const Fixture& whole, const QString& name, qint64 partSize)
{
    Fixture f = whole;
    f.family = "split";
    f.name = name;
    f.parts.clear();
    f.bytes.clear();
    f.spans.clear();
    const QByteArray& b = whole.bytes.first();
    for (qint64 at = 0, part = 0; at < b.size(); at += partSize, ++part) {
        f.parts << QString("%1.%2").arg(whole.parts.first()).arg(part + 1, 3, 10, QChar('0'));
        f.bytes << b.mid(int(at), int(partSize));
    }
    for (const Span& s : whole.spans)
        for (int part = 0; part < f.parts.size(); ++part) {
            const qint64 begin = std::max(s.begin, part * partSize);
            const qint64 end = std::min(s.end, (part + 1) * partSize);
            Add(f, begin - part * partSize, end - part * partSize, s.kind, s.entry, part);
        }
    return f;
}

namespace
{
// The fixture `joined` (a set's parts joined, `sizes` long each) as those
// parts, the last first: a set whose last part is the one opened.
Fixture LastPartFirst(const Fixture& joined, const QStringList& names, const QList<qint64>& sizes)
{
    // The set's part `part` is the fixture's part (part + 1) % count.
    const int count = sizes.size();
    Fixture f = joined;
    f.parts = QStringList{names.last()} + names.mid(0, count - 1);
    f.bytes.clear();
    f.spans.clear();
    qint64 start = 0;
    for (int part = 0; part < count; start += sizes.at(part), ++part)
        f.bytes.insert(part + 1 == count ? 0 : part, joined.bytes.first().mid(int(start), int(sizes.at(part))));
    start = 0;
    for (int part = 0; part < count; start += sizes.at(part), ++part)
        for (const Span& s : joined.spans) {
            const qint64 begin = std::max(s.begin, start);
            const qint64 end = std::min(s.end, start + sizes.at(part));
            Add(f, begin - start, end - start, s.kind, s.entry, (part + 1) % count);
        }
    return f;
}

QByteArray Content(int n, bool text)
{
    const QByteArray noise = TestFiles::RandomBytes(300 + 420 * n, quint32(900 + n));
    return text ? noise.toBase64().left(300 + 420 * n) : noise;
}

// The volumes written, in order; empty on failure.
QStringList PackZq(const QString& archive, const QString& dir, EnCompressMethod method, qint64 volume,
                   const QString& password)
{
    CArcZq arc;
    arc.SetMethod(method);
    arc.SetVolumeSize(volume);
    arc.m_Emiter->m_password = password;
    int result = arc.CreateArcImpl(archive);
    if (result == 0)
        result = arc.AddItem2Archive(dir + "/src", QString());
    if (result == 0)
        result = RunOnWorker(arc.m_Emiter, [&arc]() { return arc.WriteItems2Arc(); });
    // A single volume is the archive itself.
    QStringList volumes = arc.GetResultList();
    if (volumes.isEmpty())
        volumes << archive;
    arc.CloseArc();
    EXPECT_EQ(0, result) << qPrintable(archive);
    return result == 0 ? volumes : QStringList();
}
} // namespace

void RemoveTree(const QString& dir)
{
    if (!QDir(dir).removeRecursively())
        ZipTestKit::RunTool("rm", {"-rf", dir});
}

QString Normal(const QString& path)
{
    QStringList parts = path.toLower().split('/', Qt::SkipEmptyParts);
    for (QString& p : parts) {
        p.remove(QRegularExpression(";1$"));
        if (p.endsWith('.'))
            p.chop(1);
    }
    return parts.join('/');
}

QList<Source> Sources(bool longName)
{
    QList<Source> s{{"src/a.txt", Content(0, true)},          {"src/b.bin", Content(1, false)},
                    {"src/sub/c.txt", Content(2, true)},      {"src/sub/deeper/d.bin", Content(3, false)},
                    {"src/e.txt", Content(4, true)},          {"src/sub/deeper/f.txt", Content(5, true)}};
    if (longName)
        s << Source{"src/" + QString(120, 'l') + "/g.bin", Content(6, false)};
    return s;
}

QList<Fixture> MakeFixtures(const QString& family, const QString& dir)
{
    QList<Fixture> out;
    const QList<Source> plain = Sources(false);
    const QList<Source> longNames = Sources(true);
    WriteSources(dir, family == "tar" ? longNames : plain);
    const QString pass = kPassword;
    QStringList paths;
    for (const Source& s : family == "tar" ? longNames : plain)
        paths << s.path;

    if (family == "tar") {
        const struct
        {
            const char* name;
            QStringList options;
            bool longs;
        } forms[] = {{"tar-ustar", {"--format=ustar"}, false},
                     {"tar-gnu-long", {"--format=gnu"}, true},
                     {"tar-pax", {"--format=posix"}, true},
                     {"tar-pax-global", {"--format=posix", "--pax-option=comment=sweep"}, true}};
        for (const auto& form : forms) {
            const QList<Source>& sources = form.longs ? longNames : plain;
            QStringList files;
            for (const Source& s : sources)
                files << s.path;
            const QString file = QString(form.name) + ".tar";
            if (!Tool(dir, "tar", form.options + QStringList{"-cf", file} + files))
                return {};
            Fixture f = Make("tar", form.name, dir, file, sources, {Peer::Tar, Peer::SevenZ});
            MapTar(f);
            out << f;
        }
        QStringList files;
        for (const Source& s : plain)
            files << s.path;
        if (!Tool(dir, "tar", QStringList{"--format=gnu", "-czf", "tar-gz.tar.gz"} + files))
            return {};
        // A compressed tar is read as what it is, one compressed file: the
        // tar inside is the entry.
        const QByteArray inner = ZipTestKit::RunTool("gzip", {"-dc", "tar-gz.tar.gz"}, dir).output;
        Fixture f = Make("tar", "tar-gz", dir, "tar-gz.tar.gz", {Source{"tar-gz.tar", inner}},
                         {Peer::SevenZ, Peer::Gzip});
        const int header = f.bytes.first().indexOf('\0', 10) + 1;
        Add(f, 0, header, "gzip header", 0);
        Add(f, header, f.bytes.first().size() - 8, "deflate stream", 0);
        Add(f, f.bytes.first().size() - 8, f.bytes.first().size(), "gzip trailer", 0);
        out << f;
    } else if (family == "compressed") {
        // A compressed file is one entry: what it unpacks to, under the
        // name it keeps (gzip) or its own name without the suffix.
        const QByteArray a = TestFiles::Read(dir + "/src/a.txt");
        const QByteArray b = TestFiles::Read(dir + "/src/b.bin");
        // Three bzip2 blocks of 100 kB at level 1.
        TestFiles::Write(dir + "/bz2-blocks", TestFiles::RandomBytes(210000, 77));
        if (!Tool(dir, "sh", {"-c", "gzip -c src/a.txt > gz-one.gz"})
            || !Tool(dir, "sh", {"-c", "gzip -nc src/a.txt > gz-members.gz && gzip -nc src/b.bin >> gz-members.gz"})
            || !Tool(dir, "sh", {"-c", "bzip2 -1 -c bz2-blocks > bz2-blocks.bz2"})
            || !Tool(dir, "sh", {"-c", "bzip2 -c src/a.txt > bz2-streams.bz2 && bzip2 -c src/b.bin >> bz2-streams.bz2"})
            || !Tool(dir, "tar", QStringList{"--format=gnu", "-cjf", "tar-bz2.tar.bz2", "src"}))
            return {};
        Fixture one = Make("compressed", "gz-one", dir, "gz-one.gz", {Source{"a.txt", a}},
                           {Peer::SevenZ, Peer::Gzip});
        MapGzipMembers(one, {0});
        out << one;
        Fixture members = Make("compressed", "gz-members", dir, "gz-members.gz", {Source{"gz-members", a + b}},
                               {Peer::SevenZ, Peer::Gzip});
        MapGzipMembers(members, {0, TestFiles::Read(dir + "/gz-members.gz").indexOf(QByteArray("\x1f\x8b\x08", 3), 10)});
        out << members;
        const QByteArray blocks = TestFiles::Read(dir + "/bz2-blocks");
        Fixture bz = Make("compressed", "bz2-blocks", dir, "bz2-blocks.bz2", {Source{"bz2-blocks", blocks}},
                          {Peer::SevenZ, Peer::Bzip2});
        MapBzip2(bz);
        out << bz;
        Fixture streams = Make("compressed", "bz2-streams", dir, "bz2-streams.bz2", {Source{"bz2-streams", a + b}},
                               {Peer::SevenZ, Peer::Bzip2});
        MapBzip2(streams);
        out << streams;
        const QByteArray inner = ZipTestKit::RunTool("bzip2", {"-dc", "tar-bz2.tar.bz2"}, dir).output;
        Fixture tar = Make("compressed", "tar-bz2", dir, "tar-bz2.tar.bz2", {Source{"tar-bz2.tar", inner}},
                           {Peer::SevenZ, Peer::Bzip2});
        MapBzip2(tar);
        out << tar;
    } else if (family == "deb") {
        // A package's entries are its control and data tars (stored, so that
        // the sweep reaches their headers); its version member is not listed.
        QDir().mkpath(dir + "/pkg/DEBIAN");
        TestFiles::Write(dir + "/pkg/DEBIAN/control", "Package: sweep\nVersion: 1.0\nArchitecture: all\n"
                                                       "Maintainer: Sweep <sweep@example.invalid>\nDescription: sweep\n");
        if (!Tool(dir, "cp", {"-a", "src", "pkg/"})
            || !Tool(dir, "dpkg-deb", {"-Znone", "--root-owner-group", "--build", "pkg", "deb-stored.deb"}))
            return {};
        QList<Source> members;
        for (const char* member : {"control.tar", "data.tar"})
            members << Source{member, ZipTestKit::RunTool("ar", {"p", "deb-stored.deb", member}, dir).output};
        Fixture f = Make("deb", "deb-stored", dir, "deb-stored.deb", members, {Peer::SevenZ, Peer::Ar});
        MapAr(f);
        out << f;
    } else if (family == "arj" || family == "lzh") {
        // Stored entries (so that the data lies as it is), among them an
        // empty file, and a folder two levels down.
        const QList<Source> withEmpty = plain + QList<Source>{Source{"src/sub/empty.txt", QByteArray()}};
        WriteSources(dir, withEmpty);
        const bool arj = family == "arj";
        const QString file = arj ? "arj-stored.arj" : "lzh-stored.lzh";
        if (arj ? !Tool(dir, "arj", {"a", "-m0", "-r", "-y", file, "src"})
                : !Tool(dir, "jlha", {"az2q", file, "src"}))
            return {};
        Fixture f = Make(family, QFileInfo(file).completeBaseName(), dir, file, withEmpty,
                         {Peer::SevenZ, arj ? Peer::Arj : Peer::Lha});
        // An arj archive opens with a header of its own; lzh has none.
        if (arj || !MapLzhHeaders(f))
            MapHeadersBeforeData(f, arj);
        out << f;
    } else if (family == "split") {
        // A 7z and a ZIP archive cut into numbered parts, as a file
        // splitter makes them.
        if (!Tool(dir, "7z", QStringList{"a", "-bd", "-bso0", "-ms=off", "split-7z.7z"} + paths)
            || !Tool(dir, "zip", QStringList{"-q", "-0", "split-zip.zip"} + paths))
            return {};
        Fixture seven = Make("split", "split-7z", dir, "split-7z.7z", plain, {Peer::SevenZ});
        Map7z(seven, dir);
        out << SplitInto(seven, "split-7z", 2600);
        Fixture zip = Make("split", "split-zip", dir, "split-zip.zip", plain, {Peer::SevenZ});
        MapZip(zip);
        out << SplitInto(zip, "split-zip", 3500);
        // A ZIP set as the writer splits it (the smallest parts it makes,
        // 64 KiB): split-z01.z01, then split-z01.zip, the part opened, with
        // the directory. One entry runs over the boundary; those after it
        // lie on the last part.
        const Source wide{"src/wide.bin", TestFiles::RandomBytes(66000, 77)};
        WriteSources(dir, {wide});
        const QStringList inSet = paths.mid(0, 2) + QStringList{wide.path} + paths.mid(2);
        if (Tool(dir, "zip", QStringList{"-q", "-0", "-s", "64k", "split-z01.zip"} + inSet)) {
            QList<Source> sources = plain;
            sources.insert(2, wide);
            const QStringList names{"split-z01.z01", "split-z01.zip"};
            Fixture joined = Make("split", "split-z01", dir, names.first(), sources, {Peer::SevenZ});
            const QByteArray last = TestFiles::Read(dir + "/" + names.last());
            const QList<qint64> sizes{joined.bytes.first().size(), last.size()};
            joined.bytes.first() += last;
            MapZip(joined, {0, sizes.first()});
            out << LastPartFirst(joined, names, sizes);
        } else {
            TestSupport::SkipPart("split-z01", "the zip tool here does not write split sets (zip -s failed)");
        }
    } else if (family == "zip") {
        if (!Tool(dir, "zip", QStringList{"-q", "-0", "zip-stored.zip"} + paths)
            || !Tool(dir, "zip", QStringList{"-q", "zip-deflated.zip"} + paths)
            || !Tool(dir, "zip", QStringList{"-q", "-fz", "zip-zip64.zip"} + paths)
            || !Tool(dir, "sh", {"-c", "zip -q - " + paths.join(' ') + " | cat > zip-descriptors.zip"})
            || !Tool(dir, "zip", QStringList{"-q", "-P", pass, "zip-zipcrypto.zip"} + paths)
            || !Tool(dir, "7z", QStringList{"a", "-bd", "-bso0", "-tzip", "-mem=AES256", "-p" + pass, "zip-aes.zip"} + paths)
            || !Tool(dir, "zip", QStringList{"-q", "zip-mixed.zip"} + paths.mid(0, 3))
            || !Tool(dir, "zip", QStringList{"-q", "-P", pass, "zip-mixed.zip"} + paths.mid(3)))
            return {};
        for (const char* name : {"zip-stored", "zip-deflated", "zip-descriptors", "zip-zip64", "zip-zipcrypto", "zip-aes",
                                 "zip-mixed"}) {
            Fixture f = Make("zip", name, dir, QString(name) + ".zip", plain, {Peer::Unzip, Peer::SevenZ});
            if (f.name == "zip-zipcrypto" || f.name == "zip-aes" || f.name == "zip-mixed")
                f.password = pass;
            MapZip(f);
            out << f;
        }
    } else if (family == "7z") {
        const struct
        {
            const char* name;
            QStringList options;
        } forms[] = {{"7z-nonsolid", {"-ms=off"}},
                     {"7z-solid", {"-ms=on"}},
                     {"7z-encrypted-headers", {"-mhe=on", "-p" + pass}},
                     {"7z-empty-items", {"-ms=off"}}};
        // Entries without data: an empty file (no stream of its own, only
        // header bits) and an empty folder.
        const QList<Source> withEmpty = plain + QList<Source>{Source{"src/sub/empty.txt", QByteArray()}};
        WriteSources(dir, withEmpty);
        QDir().mkpath(dir + "/src/sub/void");
        for (const auto& form : forms) {
            const bool empty = QString(form.name) == "7z-empty-items";
            const QString file = QString(form.name) + ".7z";
            const QStringList items = empty ? paths + QStringList{"src/sub/empty.txt", "src/sub/void"} : paths;
            if (!Tool(dir, "7z", QStringList{"a", "-bd", "-bso0"} + form.options + QStringList{file} + items))
                return {};
            Fixture f = Make("7z", form.name, dir, file, empty ? withEmpty : plain, {Peer::SevenZ});
            f.solid = f.name == "7z-solid";
            if (f.name == "7z-encrypted-headers")
                f.password = pass;
            Map7z(f, dir);
            out << f;
        }
    } else if (family == "iso") {
        const struct
        {
            const char* name;
            QStringList options;
        } forms[] = {{"iso-plain", {}}, {"iso-rock-ridge", {"-R"}}, {"iso-joliet", {"-J"}}, {"iso-udf", {"-udf", "-no-pad"}}};
        for (const auto& form : forms) {
            const QString file = QString(form.name) + ".iso";
            // The image's root holds src/, as the other archives do.
            if (!Tool(dir, "genisoimage", QStringList{"-quiet"} + form.options + QStringList{"-o", file, "-graft-points",
                                                                                      "src/=src"}))
                return {};
            Fixture f = Make("iso", form.name, dir, file, plain, {Peer::SevenZ, Peer::Xorriso});
            MapIso(f);
            out << f;
        }
        // An image with a UDF tree alone: the same image with its volume
        // recognition sequence in place of the ISO 9660 descriptors (which
        // xorriso needs: it reads no UDF).
        Fixture udf = Make("iso", "udf-only", dir, "iso-udf.iso", plain, {Peer::SevenZ});
        udf.parts = QStringList{"udf-only.iso"};
        QByteArray& image = udf.bytes.first();
        for (qint64 sector = 16; sector < 32 && (sector + 1) * 2048 <= image.size(); ++sector) {
            const QByteArray id = image.mid(int(sector * 2048 + 1), 5);
            if (id == "CD001" || id == "BEA01" || id == "NSR02" || id == "TEA01")
                image.replace(int(sector * 2048), 2048, QByteArray(2048, '\0'));
        }
        int at = 16 * 2048;
        for (const char* id : {"BEA01", "NSR02", "TEA01"}) {
            image.replace(at + 1, 5, id);
            image[at + 6] = 1;
            at += 2048;
        }
        MapUdf(udf);
        out << udf;
    } else if (family == "zq") {
        const struct
        {
            const char* name;
            EnCompressMethod method;
            qint64 volume;
            bool encrypted;
        } forms[] = {{"zq-stored", CM_STORE, 0, false},
                     {"zq-lzma", CM_SMART, 0, false},
                     {"zq-encrypted", CM_SMART, 0, true},
                     {"zq-two-volumes", CM_STORE, 6000, false}};
        for (const auto& form : forms) {
            const QStringList volumes = PackZq(dir + "/" + form.name + ".zq", dir, form.method, form.volume,
                                               form.encrypted ? pass : QString());
            if (volumes.isEmpty() || (form.volume > 0) != (volumes.size() > 1)) {
                ADD_FAILURE() << form.name << ": " << qPrintable(volumes.join(", "));
                return {};
            }
            Fixture f = Make("zq", form.name, dir, QFileInfo(volumes.first()).fileName(), plain, {});
            if (form.encrypted)
                f.password = pass;
            for (const QString& volume : volumes.mid(1)) {
                f.parts << QFileInfo(volume).fileName();
                f.bytes << TestFiles::Read(volume);
            }
            for (int part = 0; part < f.parts.size(); ++part) {
                if (form.method == CM_STORE)
                    AddStoredData(f, part);
                // The rest: the catalog and the blocks' framing (compressed
                // or encrypted data frames all the entries of its block).
                QList<Span> data = f.spans;
                std::sort(data.begin(), data.end(), [](const Span& a, const Span& b) { return a.begin < b.begin; });
                qint64 at = 0;
                for (const Span& s : data) {
                    if (s.part == part) {
                        Add(f, at, s.begin, "structure", -1, part);
                        at = s.end;
                    }
                }
                Add(f, at, f.bytes.at(part).size(), form.method == CM_STORE ? "structure" : "block", -1, part);
            }
            out << f;
        }
    } else if (family == "rar") {
        for (int version : {4, 5}) {
            for (bool encrypted : {false, true}) {
                QList<CRarFixtureEntry> entries;
                QList<Source> sources = plain;
                for (int i = 0; i < sources.size(); ++i) {
                    CRarFixtureEntry e;
                    e.name = sources.at(i).path;
                    e.data = sources.at(i).data;
                    e.encrypted = encrypted && i == 2;
                    sources[i].unreadable = e.encrypted;
                    entries << e;
                }
                CRarFixtureOptions options;
                options.version = version;
                options.backslashes = false;
                const QString name = QString("rar%1%2").arg(version).arg(encrypted ? "-one-encrypted" : "");
                if (CRarFixtureWriter::Write(dir + "/" + name + ".rar", entries, options).isEmpty()) {
                    ADD_FAILURE() << "cannot write " << qPrintable(name);
                    return {};
                }
                Fixture f = Make("rar", name, dir, name + ".rar", sources, {Peer::SevenZ});
                if (encrypted)
                    f.password = pass;
                MapHeadersBeforeData(f, true);
                out << f;
            }
            // A set of parts, two files running on from one part into the
            // next.
            const qint64 limit = 3000;
            QList<CRarFixtureEntry> entries;
            for (const Source& s : plain) {
                CRarFixtureEntry e;
                e.name = s.path;
                e.data = s.data;
                entries << e;
            }
            CRarFixtureOptions options;
            options.version = version;
            options.backslashes = false;
            options.partDataSize = limit;
            const QString name = QString("rar%1-parts").arg(version);
            const QStringList written = CRarFixtureWriter::Write(dir + "/" + name + ".rar", entries, options);
            if (written.size() < 3) {
                ADD_FAILURE() << "cannot write " << qPrintable(name) << ": " << written.size() << " parts";
                return {};
            }
            Fixture f = Make("rar", name, dir, QFileInfo(written.first()).fileName(), plain, {Peer::SevenZ});
            for (const QString& part : written.mid(1)) {
                f.parts << QFileInfo(part).fileName();
                f.bytes << TestFiles::Read(part);
            }
            MapRarParts(f, limit);
            out << f;
        }
    }
    return out;
}

QList<Position> Positions(const Fixture& f, int dataStride, int perKindCap, int shiftCap)
{
    QList<Position> flips;
    QList<Position> cuts;
    auto touched = [&f](int part, qint64 from, qint64 to) {
        QList<int> entries;
        for (const Span& s : f.spans)
            if (s.part == part && s.entry >= 0 && s.begin < to && s.end > from && !entries.contains(s.entry))
                entries << s.entry;
        return entries;
    };
    QSet<QPair<int, qint64>> taken;
    for (const Span& s : f.spans) {
        const bool data = s.kind == "data" || s.kind == "solid block" || s.kind == "deflate stream";
        // Bytes that no field uses: a few of them.
        const bool unused = s.kind == "unused" || s.kind.endsWith("padding");
        const int step = data ? dataStride : unused ? 17 : 1;
        for (qint64 at = s.begin; at < s.end; at += step) {
            if (taken.contains({s.part, at}))
                continue;
            taken.insert({s.part, at});
            flips << Position{s.part, at, false, s.kind, touched(s.part, at, at + 1)};
        }
        if (data && s.end - s.begin > 1) {
            const qint64 middle = (s.begin + s.end) / 2;
            cuts << Position{s.part, middle, true, "cut inside data", touched(s.part, middle, f.bytes.at(s.part).size())};
        } else if (!data) {
            // A name opens its header: a cut there is a cut at the header.
            const QString at = s.kind.startsWith("name") ? QString("header") : s.kind;
            cuts << Position{s.part, s.begin, true, "cut at " + at, touched(s.part, s.begin, f.bytes.at(s.part).size())};
        }
    }
    // Bytes no span maps, a few of them.
    auto mapped = [&f](int part, qint64 at) {
        for (const Span& s : f.spans)
            if (s.part == part && s.begin <= at && at < s.end)
                return true;
        return false;
    };
    for (int part = 0; part < f.bytes.size(); ++part)
        for (qint64 at = 0; at < f.bytes.at(part).size(); at += 61)
            if (!mapped(part, at))
                flips << Position{part, at, false, "unmapped", touched(part, at, at + 1)};
    // One cut of each kind and place; a cut at the same offset once.
    QList<Position> out;
    QSet<QPair<int, qint64>> cutAt;
    for (const Position& c : cuts) {
        if (c.offset > 0 && !cutAt.contains({c.part, c.offset})) {
            cutAt.insert({c.part, c.offset});
            out << c;
        }
    }
    // Runs put in and taken out where the cuts are, and at the start.
    QList<Position> shifts;
    for (int part = 0; shiftCap >= 0 && part < f.bytes.size(); ++part) {
        QList<Position> places{Position{part, 0, true, "cut at start", {}}};
        for (const Position& c : out)
            if (c.part == part)
                places << c;
        const qint64 size = f.bytes.at(part).size();
        for (const Position& c : places) {
            const QString where = c.kind.mid(4); // "at <kind>", "inside data", "at start"
            for (int run : kShiftRuns) {
                // Bytes put in change the entry whose own bytes lie on
                // both sides of them (inside a span, or between two of its
                // spans: its data and the trailer that checks it).
                QList<int> split;
                for (const Span& s : f.spans) {
                    if (s.part != part || s.entry < 0 || s.begin >= c.offset || s.end < c.offset
                        || split.contains(s.entry))
                        continue;
                    for (const Span& t : f.spans)
                        if (t.part == part && t.entry == s.entry && t.begin <= c.offset && t.end > c.offset) {
                            split << s.entry;
                            break;
                        }
                }
                shifts << Position{part, c.offset, false, QString("%1 bytes inserted %2").arg(run).arg(where), split};
                shifts.last().shift = run;
                if (c.offset + run > size)
                    continue;
                shifts << Position{part, c.offset, false, QString("%1 bytes deleted %2").arg(run).arg(where),
                                   touched(part, c.offset, c.offset + run)};
                shifts.last().shift = -run;
            }
        }
    }
    if (perKindCap <= 0 && shiftCap <= 0)
        return out + flips + shifts;
    // `centred`: each one taken from the middle of its share, so that one
    // run of a kind lies amid the archive, between entries.
    const auto spread = [&out](const QList<Position>& positions, int cap, bool centred) {
        QMap<QString, QList<Position>> kinds;
        for (const Position& p : positions)
            kinds[p.kind] << p;
        for (const QList<Position>& group : kinds) {
            const int n = group.size();
            const int take = cap > 0 ? std::min(n, cap) : n;
            for (int i = 0; i < take; ++i)
                out << group.at(int((qint64(i) * 2 + (centred ? 1 : 0)) * n / (2 * take)));
        }
    };
    spread(flips, perKindCap, false);
    spread(shifts, shiftCap, true);
    return out;
}

namespace
{
// The record named `name` (a folder's, in capitals) in a directory extent of
// an image; -1 when there is none.
qint64 IsoRecord(const QByteArray& iso, qint64 extent, const QByteArray& name)
{
    const qint64 begin = extent * 2048;
    for (qint64 at = begin; at < begin + 2048 && at < iso.size();) {
        const int length = static_cast<unsigned char>(iso.at(at));
        if (length == 0)
            break;
        if (iso.mid(at + 33, static_cast<unsigned char>(iso.at(at + 32))) == name)
            return at;
        at += length;
    }
    return -1;
}

// The file identifier descriptor of a UDF image naming `name` (in 8-bit
// characters) whose tag is sound; -1 when there is none.
qint64 UdfFid(const QByteArray& image, const QByteArray& name)
{
    const QByteArray wanted = char(8) + name;
    for (qint64 at = 0; at + 38 < image.size(); at += 4) {
        if (image.at(int(at)) != 1 || image.at(int(at + 1)) != 1)
            continue;
        const int identifier = static_cast<unsigned char>(image.at(int(at + 19)));
        const int implementation = Le16(image, at + 36);
        if (identifier == wanted.size() && image.mid(int(at + 38 + implementation), identifier) == wanted)
            return at;
    }
    return -1;
}

// Puts back the CRC and checksum of the UDF descriptor tag at `at`.
void PutUdfTag(QByteArray& image, qint64 at)
{
    quint16 crc = 0;
    for (int i = 0; i < Le16(image, at + 10); ++i) {
        crc ^= quint16(static_cast<unsigned char>(image.at(int(at + 16 + i)))) << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    qToLittleEndian<quint16>(crc, reinterpret_cast<uchar*>(image.data() + at + 8));
    unsigned char sum = 0;
    for (int i = 0; i < 16; ++i)
        if (i != 4)
            sum = static_cast<unsigned char>(sum + static_cast<unsigned char>(image.at(int(at + i))));
    image[int(at + 4)] = char(sum);
}

void PutTarChecksum(QByteArray& tar, qint64 header)
{
    tar.replace(int(header + 148), 8, QByteArray(8, ' '));
    int sum = 0;
    for (int i = 0; i < 512; ++i)
        sum += static_cast<unsigned char>(tar.at(int(header + i)));
    tar.replace(int(header + 148), 8, QByteArray::number(sum, 8).rightJustified(6, '0') + QByteArray("\0 ", 2));
}
} // namespace

QList<CraftedCase> Crafted(const Fixture& f)
{
    QList<CraftedCase> cases;
    const QByteArray& b = f.bytes.first();
    if (f.name == "iso-plain" || f.name == "iso-rock-ridge") {
        // The SUB folder's record points back at the root.
        const qint64 root = Le32(b, 16 * 2048 + 156 + 2);
        const qint64 src = IsoRecord(b, root, "SRC");
        const qint64 sub = src < 0 ? -1 : IsoRecord(b, Le32(b, src + 2), "SUB");
        if (sub >= 0) {
            QByteArray bytes = b;
            qToLittleEndian<quint32>(quint32(root), reinterpret_cast<uchar*>(bytes.data() + sub + 2));
            qToBigEndian<quint32>(quint32(root), reinterpret_cast<uchar*>(bytes.data() + sub + 6));
            cases << CraftedCase{Position{0, sub + 2, false, "crafted: self-linked folder", {}}, {bytes}};
        }
    }
    if (f.name == "iso-plain" || f.name == "iso-rock-ridge" || f.name == "iso-udf") {
        // A byte of the zero padding after the last record of SUB's
        // directory, where a record's length would stand: a record of no
        // name, which a reader may list as a file of the folder's own name.
        const qint64 root = Le32(b, 16 * 2048 + 156 + 2);
        const qint64 src = IsoRecord(b, root, "SRC");
        const qint64 sub = src < 0 ? -1 : IsoRecord(b, Le32(b, src + 2), "SUB");
        qint64 end = sub < 0 ? -1 : Le32(b, sub + 2) * 2048;
        while (end >= 0 && end < b.size() && b.at(end) != 0)
            end += static_cast<unsigned char>(b.at(end));
        if (end > 0 && end % 2048 != 0 && end < b.size()) {
            QByteArray bytes = b;
            bytes[int(end)] = char(0xd6);
            cases << CraftedCase{Position{0, end, false, "crafted: a length byte in a directory's padding", {}}, {bytes}};
        }
        // The name length of the first file record in SUB lost: a record of
        // no name, whose data a reader may list under the folder's own name.
        const qint64 file = sub < 0 ? -1 : IsoRecord(b, Le32(b, sub + 2), "C.TXT;1");
        if (file >= 0) {
            QByteArray bytes = b;
            bytes[int(file + 32)] = '\0';
            cases << CraftedCase{Position{0, file + 32, false, "crafted: a record's name length lost",
                                          {SourceIndex(f.sources, "src/sub/c.txt")}},
                                 {bytes}};
        }
    }
    if (f.name == "udf-only") {
        // The sub folder's identifier leads back to the src folder that
        // holds it, its tag sound: a tree without end.
        const qint64 src = UdfFid(b, "src");
        const qint64 sub = UdfFid(b, "sub");
        EXPECT_TRUE(src >= 0 && sub >= 0) << "no folder identifiers in " << qPrintable(f.name);
        if (src >= 0 && sub >= 0) {
            QByteArray bytes = b;
            bytes.replace(int(sub + 24), 4, b.mid(int(src + 24), 4));
            PutUdfTag(bytes, sub);
            cases << CraftedCase{Position{0, sub + 24, false, "crafted: a folder that leads back to its own folder", {}},
                                 {bytes}};
        }
    }
    if (f.name == "iso-joliet") {
        // A file record of the primary tree whose extent differs in its two
        // byte orders (a tree the plug-in cannot read), and a byte in the
        // padding of the Joliet root's sector (a tree in doubt): the Joliet
        // tree is still the one to read.
        const qint64 root = Le32(b, 16 * 2048 + 156 + 2);
        const qint64 src = IsoRecord(b, root, "SRC");
        const qint64 file = src < 0 ? -1 : IsoRecord(b, Le32(b, src + 2), "A.TXT;1");
        const qint64 padding = Le32(b, 17 * 2048 + 156 + 2) * 2048 + 1162;
        if (file >= 0 && padding < b.size() && b.at(int(padding)) == 0) {
            QByteArray bytes = b;
            bytes[int(file + 8)] = char(bytes.at(int(file + 8)) ^ 0x61);
            bytes[int(padding)] = char(0x46);
            cases << CraftedCase{Position{0, file + 8, false,
                                          "crafted: a primary record's byte orders and the Joliet root's padding", {}},
                                 {bytes}};
        }
    }
    if (f.name == "iso-rock-ridge") {
        // Lengths of the SUB folder's and a file's Rock Ridge entries that no
        // longer fit the record's system use area: past its end, swallowing
        // the entries after it up to its end, or below the entry's fixed
        // fields. A name read through them would be garbage. The same in
        // the root's "." and ".." records, whose damage costs no entry.
        const qint64 root = Le32(b, 16 * 2048 + 156 + 2);
        const qint64 src = IsoRecord(b, root, "SRC");
        const qint64 srcExtent = src < 0 ? -1 : Le32(b, src + 2);
        const struct
        {
            qint64 extent;
            QByteArray name;
            QString where;
        } records[] = {{srcExtent, "SUB", ""},
                       {srcExtent, "A.TXT;1", ""},
                       {root, QByteArray(1, '\0'), " in the root's \".\" record"},
                       {root, QByteArray(1, '\1'), " in the root's \"..\" record"}};
        for (const auto& named : records) {
            const QByteArray& name = named.name;
            const qint64 record = named.extent < 0 ? -1 : IsoRecord(b, named.extent, name);
            if (record < 0)
                continue;
            const int length = static_cast<unsigned char>(b.at(record));
            const int used = 33 + name.size() + (name.size() % 2 == 0 ? 1 : 0);
            for (qint64 at = record + used; at + 4 <= record + length && b.at(at) != 0;) {
                const QByteArray signature = b.mid(at, 2);
                const int entry = static_cast<unsigned char>(b.at(at + 2));
                if (entry < 4)
                    break;
                const int toTheEnd = int(record + length - at);
                QList<QPair<QByteArray, int>> lengths{{"past the area", 0xb9}, {"below its fields", 3}};
                if (signature == "NM")
                    lengths << qMakePair(QByteArray("to the area's end"), toTheEnd);
                for (const auto& l : lengths) {
                    QByteArray bytes = b;
                    bytes[int(at + 2)] = char(l.second);
                    cases << CraftedCase{Position{0, at + 2, false,
                                                  QString("crafted: Rock Ridge %1 length %2%3")
                                                      .arg(QString::fromLatin1(signature), QString::fromLatin1(l.first),
                                                           named.where),
                                                  {}},
                                         {bytes}};
                }
                at += entry;
            }
        }
    }
    if (f.name == "lzh-stored") {
        // The header of the first file after the first one: its packed size
        // damaged (its own check then fails), and the archive cut right
        // after its data, which is whole.
        int files = 0;
        for (qint64 at = 0; at + 26 <= b.size() && b.at(int(at)) != 0;) {
            const qint64 size = Le16(b, at);
            const qint64 packed = Le32(b, at + 7);
            if (size < 26)
                break;
            if (b.mid(int(at + 2), 5) != "-lhd-" && ++files == 2) {
                QByteArray bytes = b.left(int(at + size + packed));
                bytes[int(at + 8)] = char(bytes.at(int(at + 8)) ^ 0x14);
                int entry = -1;
                for (int i = 0; i < f.sources.size() && entry < 0; ++i)
                    if (f.sources.at(i).data == b.mid(int(at + size), int(packed)))
                        entry = i;
                cases << CraftedCase{Position{0, at + 8, false, "crafted: a header's packed size, cut after its data",
                                              entry >= 0 ? QList<int>{entry} : QList<int>{}},
                                     {bytes}};
                break;
            }
            at += size + packed;
        }
    }
    if (f.name == "zip-stored" || f.name == "zip-deflated") {
        // The second central record names the first entry's local header.
        const int first = b.indexOf(QByteArray("PK\x01\x02", 4));
        const int second = first < 0 ? -1 : b.indexOf(QByteArray("PK\x01\x02", 4), first + 4);
        if (second > 0) {
            QByteArray bytes = b;
            bytes.replace(second + 42, 4, b.mid(first + 42, 4));
            const int entry = SourceIndex(f.sources, QString::fromUtf8(b.mid(second + 46, Le16(b, second + 28))));
            cases << CraftedCase{Position{0, second + 42, false, "crafted: central records sharing a local header",
                                          {entry}},
                                 {bytes}};
        }
    }
    if (f.name == "zip-stored") {
        // Two places at once: the first central record's unpacked size,
        // which has the archive read again by its local headers, and a byte
        // of a later entry's data, which only that entry's CRC sees.
        const int first = b.indexOf(QByteArray("PK\x01\x02", 4));
        const int local = b.indexOf(QByteArray("src/e.txt"));
        const int header = local < 30 ? -1 : local - 30;
        if (first > 0 && header >= 0 && b.mid(header, 4) == QByteArray("PK\x03\x04", 4)) {
            const int data = header + 30 + Le16(b, header + 26) + Le16(b, header + 28);
            const int middle = data + int(Le32(b, header + 18)) / 2;
            QByteArray bytes = b;
            bytes[first + 26] = char(bytes.at(first + 26) ^ 0x5A);
            bytes[middle] = char(bytes.at(middle) ^ 0x5A);
            cases << CraftedCase{Position{0, first + 26, false, "crafted: a central record and another entry's data",
                                          {SourceIndex(f.sources, "src/a.txt"), SourceIndex(f.sources, "src/e.txt")}},
                                 {bytes}};
        }
        // The first record's Unix mode calls its file a folder (one byte
        // that a flip to 0xFF does not make).
        if (first > 0 && Le16(b, first + 4) >> 8 == 3) {
            QByteArray mode = b;
            mode[first + 41] = char(0x41);
            cases << CraftedCase{Position{0, first + 41, false, "crafted: a central record's mode of a folder",
                                          {SourceIndex(f.sources, "src/a.txt")}},
                                 {mode}};
        }
    }
    if (f.name == "zip-descriptors") {
        // The first central record overwritten with zeros, right after the
        // last entry's descriptor: the entries are found by their local
        // headers, and that entry ends at its descriptor.
        const int record = b.indexOf(QByteArray("PK\x01\x02", 4));
        if (record > 0) {
            QByteArray bytes = b;
            const int length = 46 + Le16(b, record + 28) + Le16(b, record + 30) + Le16(b, record + 32);
            bytes.replace(record, length, QByteArray(length, '\0'));
            cases << CraftedCase{Position{0, record, false, "crafted: the first central record of zeros", {}}, {bytes}};
        }
    }
    if (f.name == "zip-stored" || f.name == "zip-mixed") {
        // The third central record overwritten with zeros, so that the
        // entries are found by their local headers, and the second local
        // header's CRC: the second record, still whole, is that header's
        // other copy, which the data confirms.
        int record = -1;
        for (int i = 0; i < 3; ++i)
            record = b.indexOf(QByteArray("PK\x01\x02", 4), record + 1);
        const int second = b.indexOf(QByteArray("PK\x03\x04", 4), 1);
        if (record > 0 && second > 0) {
            QByteArray bytes = b;
            const int length = 46 + Le16(b, record + 28) + Le16(b, record + 30) + Le16(b, record + 32);
            bytes.replace(record, length, QByteArray(length, '\0'));
            bytes[second + 14] = char(bytes.at(second + 14) ^ 0x01);
            cases << CraftedCase{Position{0, second + 14, false,
                                          "crafted: a local header's CRC and a later record of zeros", {}},
                                 {bytes}};
        }
    }
    if (f.name == "zip-zip64") {
        // A local header's extra field overwritten with zeros: the sizes it
        // defers to its Zip64 block are nowhere in it, and its central
        // record's, which the entry's data confirms, are read in their place.
        const int local = b.indexOf(QByteArray("src/sub/c.txt"));
        const int header = local < 30 ? -1 : local - 30;
        const int extra = header < 0 ? 0 : Le16(b, header + 28);
        if (header >= 0 && b.mid(header, 4) == QByteArray("PK\x03\x04", 4) && extra > 0) {
            QByteArray bytes = b;
            const int at = local + Le16(b, header + 26);
            bytes.replace(at, extra, QByteArray(extra, '\0'));
            cases << CraftedCase{Position{0, at, false, "crafted: a local header's extra field of zeros", {}}, {bytes}};
        }
        // The same of the central record of src/e.txt, whose unpacked size
        // lies in its Zip64 block: the local header's sizes, which the data
        // confirms, are read.
        for (int record = b.indexOf(QByteArray("PK\x01\x02", 4)); record >= 0;
             record = b.indexOf(QByteArray("PK\x01\x02", 4), record + 4)) {
            const int nameLength = Le16(b, record + 28);
            const int recordExtra = Le16(b, record + 30);
            if (b.mid(record + 46, nameLength) != "src/e.txt" || recordExtra == 0)
                continue;
            QByteArray bytes = b;
            const int extraAt = record + 46 + nameLength;
            bytes.replace(extraAt, recordExtra, QByteArray(recordExtra, '\0'));
            cases << CraftedCase{Position{0, extraAt, false, "crafted: a central record's extra field of zeros", {}},
                                 {bytes}};
        }
    }
    // Damage at several places at once that cost entries no place reached:
    // bytes flipped (an offset from a structure and the value xored in) and
    // the file cut (at a structure; none where `cutAt` is 0), with the
    // entries the places reach. Structures: 'L' the nth local header, 'D'
    // its data, 'C' the nth central record, 'Z' the Zip64 locator, 'E' the
    // end record.
    struct Place
    {
        char anchor;
        int nth;
        int offset;
        int value;
    };
    struct SeveralPlaces
    {
        const char* fixture;
        const char* kind;
        QList<Place> flips;
        Place cutAt;
        QStringList touched;
    };
    const SeveralPlaces kSeveral[] = {
        // Entries with descriptors: the first one's data ends its deflated
        // stream early, and the file is cut after the third entry.
        {"zip-descriptors", "crafted: data and a cut after a later entry", {{'D', 0, 163, 140}}, {'L', 3, 0, 0},
         {"src/a.txt", "src/sub/deeper/d.bin", "src/e.txt", "src/sub/deeper/f.txt"}},
        // The first local header's packed size, its data, and the comment
        // length of a later central record.
        {"zip-deflated", "crafted: a record's comment length and the first local header",
         {{'C', 4, 32, 32}, {'L', 0, 20, 85}, {'D', 0, 102, 39}}, {0, 0, 0, 0}, {"src/a.txt", "src/e.txt"}},
        // The first entry's method in its central record and its unpacked
        // size in its local header: only a mix of the two copies fits its
        // data.
        {"zip-deflated", "crafted: each copy of an entry damaged in another field", {{'C', 0, 10, 150}, {'L', 0, 24, 172}},
         {0, 0, 0, 0}, {}},
        // The Zip64 locator's disk number, a record's unpacked size and
        // another entry's data.
        {"zip-zip64", "crafted: the Zip64 locator's disk, a record and data",
         {{'Z', 0, 4, 63}, {'C', 2, 27, 252}, {'D', 3, 1239, 137}}, {0, 0, 0, 0}, {"src/sub/c.txt", "src/sub/deeper/d.bin"}},
        // The Zip64 locator's offset of the Zip64 end record, and a record's
        // unpacked size: the directory is still found, right before the
        // locator.
        {"zip-zip64", "crafted: the Zip64 locator's offset and a record", {{'Z', 0, 8, 186}, {'C', 2, 27, 252}},
         {0, 0, 0, 0}, {"src/sub/c.txt"}},
        // A traditionally encrypted entry's time in its central record: the
        // password's check byte is the local header's time.
        {"zip-zipcrypto", "crafted: a record's time that the check byte contradicts", {{'C', 2, 13, 152}}, {0, 0, 0, 0},
         {}},
        // The last entry's local header calls it unencrypted: the data that
        // the password opens confirms its central record.
        {"zip-zipcrypto", "crafted: a local header's flags that the password's data contradicts", {{'L', 5, 6, 19}},
         {0, 0, 0, 0}, {}},
        // The first local header's signature and a later record's extra
        // length: the directory is no list to follow, and the entries are
        // found from the second local header on, which a reader may take
        // for the start of the archive.
        {"zip-deflated", "crafted: the first local header's signature and a record's extra length",
         {{'L', 0, 0, 190}, {'C', 4, 31, 41}}, {0, 0, 0, 0}, {"src/a.txt", "src/e.txt"}},
        {"zip-zipcrypto", "crafted: the first local header's signature and a record's extra length",
         {{'L', 0, 0, 190}, {'C', 4, 31, 41}}, {0, 0, 0, 0}, {"src/a.txt", "src/e.txt"}},
        // The same with the first local header's extra length, and the next
        // record's name length: the directory ends after its first record.
        {"zip-deflated", "crafted: the first local header's extra length and the next record's name length",
         {{'L', 0, 29, 49}, {'C', 1, 29, 70}}, {0, 0, 0, 0}, {"src/a.txt", "src/b.bin"}},
        // The end record's comment length runs past the file's end, and the
        // second local header's name is damaged: the directory still names
        // the entry, and its data is whole.
        {"zip-zipcrypto", "crafted: the end record's comment length and a local header's name",
         {{'E', 0, 20, 35}, {'L', 1, 34, 68}}, {0, 0, 0, 0}, {}},
        // The end record's count of entries on its disk, and the first
        // local header's name: the directory, whole, still names the entry.
        {"zip-deflated", "crafted: the end record's count on its disk and a local header's name",
         {{'E', 0, 9, 45}, {'L', 0, 31, 151}}, {0, 0, 0, 0}, {}},
        // A record's name whose damage made a backslash of a letter
        // before a slash ("sr\/a.txt"): opening and extraction name the
        // entry alike.
        {"zip-stored", "crafted: a record's name with a backslash before a slash", {{'C', 0, 48, 63}}, {0, 0, 0, 0},
         {"src/a.txt"}},
        // A local header's first extra block length, damaged in one byte:
        // the walk of its blocks runs through that block's data, and its
        // Zip64 block is found only by the length that chains the rest.
        {"zip-zip64", "crafted: a local header's extra block length that hides its Zip64 block", {{'L', 4, 41, 12}},
         {0, 0, 0, 0}, {}},
        // Without a directory, the entries are found by their local
        // headers. The first one's Zip64 field id: its deflated stream
        // still ends where the next header starts, and every later entry
        // keeps its sizes in its Zip64 field.
        {"zip-zip64", "crafted: the first local header's Zip64 field, cut at the directory", {{'L', 0, 67, 57}},
         {'C', 0, 0, 0}, {}},
        // A local header's packed size that no longer defers to its Zip64
        // block, and a later record's name length and local-header offset
        // (the first entry's): the directory, its offset mended, still lost
        // headers, and the entries are found by their local headers, the
        // damaged one read as its whole record, which its data confirms, says.
        {"zip-zip64", "crafted: a local header's packed size and a record that shares the first local header",
         {{'L', 2, 19, 8}, {'C', 4, 28, 9}, {'C', 4, 42, 0xC7}, {'C', 4, 43, 0x0E}}, {0, 0, 0, 0}, {}},
        // A local header's packed size, cut at the end record: the entries
        // after it lie at the next header.
        {"zip-zip64", "crafted: a local header's packed size, cut at the end record", {{'L', 2, 18, 245}},
         {'E', 0, 0, 0}, {"src/sub/c.txt"}},
        // An entry's CRC in its record and its unpacked size in its
        // descriptor: the data confirms the record's sizes with the
        // descriptor's CRC.
        {"zip-descriptors", "crafted: a record's CRC and its descriptor's unpacked size",
         {{'C', 0, 16, 184}, {'L', 1, -4, 92}}, {0, 0, 0, 0}, {}},
        // A WinZip-AES record's vendor id and its packed size: a reader
        // that checks the vendor refuses the whole directory.
        {"zip-aes", "crafted: a record's AES vendor id and packed size", {{'C', 0, 97, 213}, {'C', 0, 20, 125}},
         {0, 0, 0, 0}, {"src/a.txt"}},
        // A local header's flags that call its entry encrypted, cut at the
        // last local header: the entries after it are still found.
        {"zip-descriptors", "crafted: a local header's flags, cut at the last local header", {{'L', 2, 6, 27}},
         {'L', 5, 0, 0}, {"src/sub/c.txt", "src/sub/deeper/f.txt"}},
        // A local header's unpacked size, cut at the directory: with no
        // other copy of the header, the data that checks with its CRC up
        // to where its packed size ends it gives that size (stored, the
        // packed size; deflated, the stream's; WinZip-AES, the data the
        // password opens).
        {"zip-stored", "crafted: a local header's unpacked size, cut at the directory", {{'L', 1, 23, 32}},
         {'C', 0, 0, 0}, {}},
        {"zip-deflated", "crafted: a local header's unpacked size, cut at the directory", {{'L', 0, 25, 16}},
         {'C', 0, 0, 0}, {}},
        {"zip-aes", "crafted: a local header's unpacked size, cut at the directory", {{'L', 0, 22, 103}},
         {'C', 0, 0, 0}, {}},
        // An entry in the middle whose deflated data and descriptor are
        // both damaged, cut at the directory: nothing tells where it ends
        // but the next local header.
        {"zip-descriptors", "crafted: an entry's data and descriptor, cut at the directory",
         {{'D', 1, 1, 64}, {'L', 2, -8, 33}}, {'C', 0, 0, 0}, {"src/b.bin"}},
    };
    const auto where = [&b](const Place& place) {
        const QByteArray signature = place.anchor == 'C'   ? QByteArray("PK\x01\x02", 4)
                                     : place.anchor == 'Z' ? QByteArray("PK\x06\x07", 4)
                                     : place.anchor == 'E' ? QByteArray("PK\x05\x06", 4)
                                                           : QByteArray("PK\x03\x04", 4);
        int at = -1;
        for (int i = 0; i <= place.nth; ++i)
            at = b.indexOf(signature, at + 1);
        if (at >= 0 && place.anchor == 'D')
            at += 30 + Le16(b, at + 26) + Le16(b, at + 28);
        return at < 0 ? -1 : at + place.offset;
    };
    for (const SeveralPlaces& several : kSeveral) {
        if (f.name != several.fixture)
            continue;
        QByteArray bytes = b;
        for (const Place& flip : several.flips) {
            const int at = where(flip);
            EXPECT_TRUE(at >= 0 && at < b.size()) << several.kind;
            if (at >= 0 && at < b.size())
                bytes[at] = char(bytes.at(at) ^ flip.value);
        }
        if (several.cutAt.anchor != 0) {
            const int cut = where(several.cutAt);
            EXPECT_GT(cut, 0) << several.kind;
            bytes.truncate(qMax(cut, 0));
        }
        QList<int> touched;
        for (const QString& path : several.touched)
            touched << SourceIndex(f.sources, path);
        cases << CraftedCase{Position{0, where(several.flips.first()), false, several.kind, touched}, {bytes}};
    }
    if (f.name == "split-zip" && f.bytes.size() > 1) {
        // The first part's first local header damaged and the part cut
        // short, every later part at hand: the set reads as an archive that
        // lost bytes, and the entries whose bytes lay in the part's lost
        // end are named from the open on. The cut is inside the first
        // entry's data ('D') or in the next local header ('L'), whose
        // signature a reader may take for the archive's start. Cut at a
        // later header, with the first signature whole, the directory and
        // the entries on the later parts lie before the offsets their
        // records give.
        struct CutFirstPart
        {
            const char* kind;
            int offset;
            int value;
            Place cutAt;
        };
        const CutFirstPart kCutFirstParts[] = {
            {"crafted: first part without its first signature, cut", 3, 68, {'D', 0, 150, 0}},
            {"crafted: first part's first signature, cut in the next header", 1, 80, {'L', 1, 30, 0}},
            {"crafted: first local header's CRC, first part cut at a later header", 16, 73, {'L', 2, 0, 0}},
            // Its unpacked size, the part cut right after the header: the
            // records mended by their local headers bring the directory back.
            {"crafted: first local header's size, first part cut after it", 23, 40, {'L', 0, 30, 0}},
            // Its signature, or its name length, and a cut at or in a later
            // header: the first entry's header is still where it was.
            {"crafted: first local header's signature, first part cut in a later header", 2, 99, {'L', 2, 30, 0}},
            {"crafted: first local header's name length, first part cut at a later header", 26, 231, {'L', 2, 0, 0}},
        };
        for (const CutFirstPart& row : kCutFirstParts) {
            const int cut = where(row.cutAt);
            EXPECT_TRUE(cut > row.offset && cut < b.size()) << row.kind;
            if (cut <= row.offset || cut >= b.size())
                continue;
            QList<QByteArray> parts = f.bytes;
            parts[0][row.offset] = char(parts[0].at(row.offset) ^ row.value);
            parts[0].truncate(cut);
            QList<int> touched;
            for (const Span& span : f.spans)
                if (span.part == 0 && span.entry >= 0 && span.end > cut && !touched.contains(span.entry))
                    touched << span.entry;
            for (const Span& span : f.spans)
                if (span.part == 0 && span.entry >= 0 && span.begin <= row.offset && row.offset < span.end
                    && !touched.contains(span.entry))
                    touched << span.entry;
            cases << CraftedCase{Position{0, row.offset, false, row.kind, touched}, parts};
        }
        // The second part's first local header's CRC damaged, the part cut
        // at the next local header: no entry after the cut is left to show
        // where the lost bytes were, and the directory is still read where
        // it lies, so that the entry's record mends its header.
        const QByteArray signature("PK\x03\x04", 4);
        const int header = f.bytes.size() > 2 ? f.bytes.at(1).indexOf(signature) : -1;
        const int next = header < 0 ? -1 : f.bytes.at(1).indexOf(signature, header + 4);
        EXPECT_GT(next, 0) << "no two local headers in the second part";
        if (next > 0) {
            QList<QByteArray> parts = f.bytes;
            parts[1][header + 15] = char(parts[1].at(header + 15) ^ 0x27);
            parts[1].truncate(next);
            QList<int> touched;
            for (const Span& span : f.spans)
                if (span.part == 1 && span.entry >= 0 && (span.end > next || (span.begin <= header + 15 && header + 15 < span.end))
                    && !touched.contains(span.entry))
                    touched << span.entry;
            cases << CraftedCase{Position{1, header + 15, false,
                                          "crafted: second part's first local header's CRC, the part cut at the next", touched},
                                 parts};
        }
    }
    if (f.name == "split-z01" && f.bytes.size() == 2) {
        // Local headers' CRCs damaged on the last part (the one opened,
        // which the set's reader reads as its own stream) and on the part
        // before it, with the damaged entry's record comment length: each
        // entry's data confirms its record, and it is written whole.
        const int onLast = b.indexOf(QByteArray("src/e.txt"));
        const int onFirst = f.bytes.at(1).indexOf(QByteArray("src/a.txt"));
        const int lastHeader = onLast - 30;
        const int firstHeader = onFirst - 30;
        const int record = b.indexOf(QByteArray("PK\x01\x02", 4));
        const int eRecord = record < 0 ? -1 : b.indexOf(QByteArray("src/e.txt"), record) - 46;
        const QByteArray signature("PK\x03\x04", 4);
        const bool found = lastHeader >= 0 && b.mid(lastHeader, 4) == signature && firstHeader >= 0
                           && f.bytes.at(1).mid(firstHeader, 4) == signature && eRecord > record;
        EXPECT_TRUE(found)
            << "the set's local headers or records are not where they were";
        struct Flip
        {
            int part;
            int at;
            int value;
        };
        const QList<QPair<const char*, QList<Flip>>> kRows{
            {"crafted: a local header's CRC on the last part", {{0, lastHeader + 16, 180}}},
            {"crafted: a local header's CRC on the last part and its record's comment length",
             {{0, lastHeader + 16, 180}, {0, eRecord + 33, 84}}},
            {"crafted: local headers' CRCs on both parts", {{0, lastHeader + 16, 180}, {1, firstHeader + 16, 180}}},
        };
        for (int r = 0; found && r < kRows.size(); ++r) {
            QList<QByteArray> parts = f.bytes;
            for (const Flip& flip : kRows.at(r).second)
                parts[flip.part][flip.at] = char(parts[flip.part].at(flip.at) ^ flip.value);
            const Flip& first = kRows.at(r).second.first();
            cases << CraftedCase{Position{first.part, first.at, false, kRows.at(r).first, {}}, parts};
        }
    }
    if (f.name == "tar-ustar") {
        // A doubled slash in a name: the same path to every reader.
        const int at = b.indexOf(QByteArray("src/a.txt\0", 10));
        if (at >= 0 && at % 512 == 0) {
            QByteArray bytes = b;
            bytes.replace(at, 11, QByteArray("src//a.txt\0", 11));
            PutTarChecksum(bytes, at);
            cases << CraftedCase{Position{0, at, false, "crafted: doubled slash in a name", {}}, {bytes}};
            // A checksum that ends in a carriage return where tar writes a
            // NUL: tar reads it as the blank it is.
            QByteArray blank = b;
            blank[at + 154] = '\r';
            cases << CraftedCase{Position{0, at + 154, false, "crafted: a checksum ended by a carriage return", {}},
                                 {blank}};
        }
    }
    if (f.name == "tar-gnu-long") {
        // The long name made longer than a reader keeps (17 kB): the entry
        // cannot come out under its own name.
        const int at = b.indexOf(QByteArray("././@LongLink"));
        if (at >= 0 && at % 512 == 0) {
            const int size = b.mid(at + 124, 12).replace('\0', "").trimmed().toInt(nullptr, 8);
            const QByteArray name = b.mid(at + 512, size);
            const QByteArray longer = QByteArray("d/").repeated(8500) + name;
            QByteArray header = b.mid(at, 512);
            header.replace(124, 12, QByteArray::number(longer.size(), 8).rightJustified(11, '0') + '\0');
            QByteArray bytes = b.left(at) + header + longer + QByteArray((512 - longer.size() % 512) % 512, '\0')
                               + b.mid(at + 512 + (size + 511) / 512 * 512);
            PutTarChecksum(bytes, at);
            const int entry = SourceIndex(f.sources, QString::fromUtf8(name.left(name.indexOf('\0'))));
            cases << CraftedCase{Position{0, at + 124, false, "crafted: long name longer than a reader keeps",
                                          entry >= 0 ? QList<int>{entry} : QList<int>{}},
                                 {bytes}};
        }
    }
    // A set without one of its later parts, and with an empty middle part.
    for (int part = 1; part < f.parts.size(); ++part) {
        QList<int> after;
        for (const Span& s : f.spans)
            if (s.part >= part && s.entry >= 0 && !after.contains(s.entry))
                after << s.entry;
        QList<QByteArray> missing = f.bytes;
        missing[part] = QByteArray();
        const bool last = part + 1 == f.parts.size();
        cases << CraftedCase{Position{part, 0, true, last ? "crafted: missing last part" : "crafted: missing middle part",
                                      after},
                             missing};
        if (!last) {
            QList<QByteArray> empty = f.bytes;
            empty[part] = QByteArray("");
            cases << CraftedCase{Position{part, 0, true, "crafted: empty middle part", after}, empty};
        }
    }
    if (f.name == "rar4") {
        // The last file header's type byte: a block of no known type.
        qint64 last = -1;
        for (qint64 at = 7; at + 7 <= b.size();) {
            const int size = Le16(b, at + 5);
            const qint64 more = (Le16(b, at + 3) & 0x8000) ? Le32(b, at + 7) : 0;
            if (size == 0)
                break;
            if (static_cast<unsigned char>(b.at(int(at + 2))) == 0x74)
                last = at;
            at += size + more;
        }
        if (last > 0) {
            QByteArray bytes = b;
            bytes[int(last + 2)] = char(0x8B);
            cases << CraftedCase{Position{0, last + 2, false, "crafted: file header of no known type", {}}, {bytes}};
        }
    }
    return cases;
}

QList<CraftedCase> Multiple(const Fixture& f, quint32 seed, int count)
{
    QList<CraftedCase> cases;
    QList<Position> flips;
    QList<Position> cuts;
    for (const Position& p : Positions(f, 1, 0))
        (p.cut ? cuts : flips) << p;
    if (flips.size() < 3)
        return cases;
    std::mt19937 random(seed ^ qHash(f.name));
    auto pick = [&random](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(random)); };
    for (int i = 0; i < count; ++i) {
        // A third of the cases a cut and a flip before it, the rest two or
        // three flips.
        const bool withCut = !cuts.isEmpty() && pick(3) == 0;
        const Position cut = withCut ? cuts.at(pick(cuts.size())) : Position{};
        QList<Position> chosen;
        const int flipCount = withCut ? 1 : 2 + pick(2);
        for (int tries = 0; chosen.size() < flipCount && tries < 100; ++tries) {
            const Position& p = flips.at(pick(flips.size()));
            bool taken = withCut && (p.part != cut.part || p.offset >= cut.offset);
            for (const Position& c : chosen)
                taken = taken || (c.part == p.part && c.offset == p.offset);
            if (!taken)
                chosen << p;
        }
        if (chosen.isEmpty())
            continue;
        CraftedCase c;
        c.parts = f.bytes;
        QStringList kinds;
        QStringList places;
        for (const Position& p : chosen) {
            const char value = char(1 + pick(255));
            QByteArray& b = c.parts[p.part];
            b[int(p.offset)] = char(b.at(int(p.offset)) ^ value);
            kinds << p.kind;
            places << QString("%1:%2^%3").arg(p.part).arg(p.offset).arg(int(uchar(value)));
            c.position.places << DamagePlace{FieldKind(f, p.part, p.offset, p.offset + std::max(1, p.zero), p.kind),
                                             false, p.touched};
            for (int e : p.touched)
                if (!c.position.touched.contains(e))
                    c.position.touched << e;
        }
        if (withCut) {
            c.parts[cut.part].truncate(int(cut.offset));
            kinds << cut.kind;
            places << QString("%1:cut%2").arg(cut.part).arg(cut.offset);
            c.position.places << DamagePlace{cut.kind, true, cut.touched};
            for (int e : cut.touched)
                if (!c.position.touched.contains(e))
                    c.position.touched << e;
        }
        c.position.part = chosen.first().part;
        c.position.offset = chosen.first().offset;
        c.position.cut = withCut;
        c.position.kind = kinds.join(" + ");
        c.position.place = places.join(' ');
        cases << c;
    }
    return cases;
}

namespace
{
// Bytes whose damage a reader meets as an entry's content, or that no
// field uses: no header, name or structure.
bool NoStructure(const QString& kind)
{
    return kind == "data" || kind == "solid block" || kind == "deflate stream" || kind == "block" || kind == "unused"
           || kind.endsWith("padding") || kind == "end blocks";
}

QList<int> Touched(const Fixture& f, int part, qint64 from, qint64 to)
{
    QList<int> entries;
    for (const Span& s : f.spans)
        if (s.part == part && s.entry >= 0 && s.begin < to && s.end > from && !entries.contains(s.entry))
            entries << s.entry;
    return entries;
}

// At most `cap` of each kind (all where `cap` is 0), spread evenly.
QList<Position> Thinned(const QList<Position>& positions, int cap)
{
    if (cap <= 0)
        return positions;
    QMap<QString, QList<Position>> kinds;
    for (const Position& p : positions)
        kinds[p.kind] << p;
    QList<Position> out;
    for (const QList<Position>& group : kinds) {
        const int n = group.size();
        const int take = std::min(n, cap);
        for (int i = 0; i < take; ++i)
            out << group.at(int((qint64(i) * 2 + 1) * n / (2 * take)));
    }
    return out;
}
} // namespace

QList<Position> BitFlips(const Fixture& f, int byteStride, int perKindCap)
{
    QList<Position> out;
    QSet<QPair<int, qint64>> taken;
    for (const Span& s : f.spans) {
        if (NoStructure(s.kind))
            continue;
        const bool name = s.kind.contains("name");
        const int step = name ? 1 : std::max(1, byteStride);
        for (qint64 at = s.begin; at < s.end; at += step) {
            if (taken.contains({s.part, at}))
                continue;
            taken.insert({s.part, at});
            for (int bit = 0; bit < 8; ++bit) {
                out << Position{s.part, at, false, "bit of " + s.kind, Touched(f, s.part, at, at + 1)};
                out.last().flip = 1 << bit;
            }
        }
    }
    return Thinned(out, perKindCap);
}

QList<Position> ZeroedBlocks(const Fixture& f, int perKindCap)
{
    const qint64 block = f.family == "tar" ? 512 : f.family == "iso" ? 2048 : 0;
    QList<Position> out;
    QSet<QPair<int, qint64>> taken;
    for (const Span& s : f.spans) {
        if (NoStructure(s.kind))
            continue;
        const QByteArray& b = f.bytes.at(s.part);
        // The blocks the span reaches, or the span itself.
        for (qint64 at = block ? s.begin / block * block : s.begin; at < s.end; at = block ? at + block : s.end) {
            const qint64 end = std::min<qint64>(b.size(), block ? at + block : s.end);
            if (taken.contains({s.part, at}) || end <= at || b.mid(int(at), int(end - at)).count('\0') == end - at)
                continue;
            taken.insert({s.part, at});
            out << Position{s.part, at, false, "zeroed " + s.kind, Touched(f, s.part, at, end)};
            out.last().zero = int(end - at);
        }
    }
    return Thinned(out, perKindCap);
}

QString FieldKind(const Fixture& f, int part, qint64 from, qint64 to, const QString& kind)
{
    for (const Span& s : f.fields)
        if (s.part == part && s.begin <= from && to <= s.end)
            return kind.startsWith("bit of ") ? "bit of " + s.kind : s.kind;
    return kind;
}

namespace
{
// The kind of the byte at `at`, as Positions gives its flip.
QString KindAt(const Fixture& f, int part, qint64 at)
{
    for (const Span& s : f.spans)
        if (s.part == part && s.begin <= at && at < s.end)
            return s.kind;
    return "unmapped";
}
} // namespace

QList<CraftedCase> Walk(const Fixture& f, quint32 seed, int count)
{
    QList<CraftedCase> cases;
    QList<Position> flips;
    QList<Position> cuts;
    for (const Position& p : Positions(f, 1, 0))
        (p.cut ? cuts : flips) << p;
    if (flips.size() < 4)
        return cases;
    std::mt19937 random(seed ^ qHash(f.name) ^ 0x5eedu);
    auto pick = [&random](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(random)); };
    for (int i = 0; i < count; ++i) {
        const int placeCount = 2 + pick(3);
        // A cut, where there is one, is the walk's last place.
        const bool withCut = !cuts.isEmpty() && pick(4) == 0;
        const Position cut = withCut ? cuts.at(pick(cuts.size())) : Position{};
        QList<Position> chosen;
        for (int tries = 0; chosen.size() < placeCount - (withCut ? 1 : 0) && tries < 100; ++tries) {
            Position p = flips.at(pick(flips.size()));
            const int how = pick(6);
            if (how < 2) {
                p.flip = 1 + pick(255);
            } else if (how < 5) {
                p.flip = 1 << pick(8);
            } else {
                p.flip = 0;
                p.zero = int(std::min<qint64>(1 + pick(64), f.bytes.at(p.part).size() - p.offset));
                // A run is known by the bytes it changes: those at its ends
                // that were zero already (a header's unused tail before an
                // entry's data) are no damage of any field.
                const QByteArray& b = f.bytes.at(p.part);
                qint64 first = p.offset;
                qint64 end = p.offset + p.zero;
                while (first < end && b.at(int(first)) == '\0')
                    ++first;
                while (end > first && b.at(int(end - 1)) == '\0')
                    --end;
                if (first < end)
                    p.kind = FieldKind(f, p.part, first, end, KindAt(f, p.part, first));
                p.touched = Touched(f, p.part, first, end);
            }
            bool taken = withCut && p.part == cut.part && p.offset + std::max(1, p.zero) > cut.offset;
            for (const Position& c : chosen)
                taken = taken || (c.part == p.part && c.offset < p.offset + std::max(1, p.zero)
                                  && p.offset < c.offset + std::max(1, c.zero));
            if (!taken)
                chosen << p;
        }
        if (chosen.size() + (withCut ? 1 : 0) < 2)
            continue;
        CraftedCase c;
        c.parts = f.bytes;
        QStringList places;
        for (const Position& p : chosen) {
            QByteArray& b = c.parts[p.part];
            if (p.zero > 0) {
                b.replace(int(p.offset), p.zero, QByteArray(p.zero, '\0'));
                places << QString("%1:%2=0x%3").arg(p.part).arg(p.offset).arg(p.zero);
            } else {
                b[int(p.offset)] = char(b.at(int(p.offset)) ^ p.flip);
                places << QString("%1:%2^%3").arg(p.part).arg(p.offset).arg(p.flip);
            }
            c.position.places << DamagePlace{FieldKind(f, p.part, p.offset, p.offset + std::max(1, p.zero), p.kind),
                                             false, p.touched};
            for (int e : p.touched)
                if (!c.position.touched.contains(e))
                    c.position.touched << e;
        }
        if (withCut) {
            c.parts[cut.part].truncate(int(cut.offset));
            places << QString("%1:cut%2").arg(cut.part).arg(cut.offset);
            c.position.places << DamagePlace{cut.kind, true, cut.touched};
            for (int e : cut.touched)
                if (!c.position.touched.contains(e))
                    c.position.touched << e;
        }
        c.position.part = chosen.isEmpty() ? cut.part : chosen.first().part;
        c.position.offset = chosen.isEmpty() ? cut.offset : chosen.first().offset;
        c.position.cut = withCut;
        c.position.kind = QString("walk of %1 places").arg(c.position.places.size());
        c.position.place = places.join(' ');
        cases << c;
    }
    return cases;
}

bool KindChosen(const QString& kind)
{
    const QByteArray kinds = qgetenv("ZQ_DAMAGE_SWEEP_KINDS");
    if (kinds.isEmpty())
        return true;
    for (const QByteArray& pattern : kinds.split(','))
        if (QRegularExpression(QRegularExpression::wildcardToRegularExpression(QString::fromUtf8(pattern)))
                .match(kind)
                .hasMatch())
            return true;
    return false;
}

QList<QByteArray> Damaged(const Fixture& f, const Position& p)
{
    QList<QByteArray> parts = f.bytes;
    QByteArray& b = parts[p.part];
    if (p.cut)
        b.truncate(int(p.offset));
    else if (p.shift > 0)
        b.insert(int(p.offset), TestFiles::RandomBytes(p.shift, quint32(4000 + p.shift)));
    else if (p.shift < 0)
        b.remove(int(p.offset), -p.shift);
    else if (p.zero > 0)
        b.replace(int(p.offset), p.zero, QByteArray(p.zero, '\0'));
    else
        b[int(p.offset)] = char(b.at(int(p.offset)) ^ p.flip);
    return parts;
}

QList<int> Intact(const Fixture& f, const QMap<QString, QByteArray>& tree)
{
    QMap<QString, QByteArray> normal;
    for (auto it = tree.begin(); it != tree.end(); ++it)
        normal.insert(Normal(it.key()), it.value());
    QList<int> intact;
    for (int i = 0; i < f.sources.size(); ++i) {
        const auto it = normal.find(Normal(f.sources.at(i).path));
        if (it != normal.end() && it.value() == f.sources.at(i).data)
            intact << i;
    }
    return intact;
}

namespace
{
// How one peer extracts `archive` (in the working folder) into the folder
// `out` beside it.
struct PeerCommand
{
    QString tool;    // the peer's program, which must be installed
    QString program; // what runs it
    QStringList arguments;
    QString in;      // the working folder: the archive's, or `out`
};

PeerCommand PeerCommandFor(Peer peer, const Fixture& f, const QString& archive, const QString& out)
{
    // The password options only where there is one: unzip takes "-P -"
    // as a password, and then reads no plain entry.
    const QStringList unzipPass = f.password.isEmpty() ? QStringList() : QStringList{"-P", f.password};
    const QStringList sevenPass = f.password.isEmpty() ? QStringList() : QStringList{"-p" + f.password};
    // A compressed file's one entry is what it unpacks to, named as the
    // tool names it beside a copy of the file: by the name gzip's header
    // keeps (the one a user sees, as zq and 7z do), else the file's own
    // without the suffix. The sh keeps the tool's exit code.
    const auto decompress = [&](const QString& tool, const QString& options) {
        return PeerCommand{tool, "sh", {"-c", "cp \"../$1\" . && " + tool + " " + options + " -- \"$1\"", "sh", archive},
                           out};
    };
    switch (peer) {
    case Peer::Tar:
        return {"tar", "tar", {"-xf", archive, "-C", out}, QString()};
    case Peer::Unzip:
        return {"unzip", "unzip", QStringList{"-qq", "-o"} + unzipPass + QStringList{archive, "-d", out}, QString()};
    case Peer::SevenZ:
        return {"7z", "7z", QStringList{"x", "-y", "-bd"} + sevenPass + QStringList{"-o" + out, archive}, QString()};
    case Peer::Gzip:
        return decompress("gzip", "-dN");
    case Peer::Bzip2:
        return decompress("bzip2", "-d");
    case Peer::Ar:
        return {"ar", "ar", {"x", "../" + archive}, out};
    case Peer::Xorriso:
        // A directory that holds itself keeps it loading the tree for good:
        // ended, it has written nothing whole (these images load in well
        // under a second).
        return {"xorriso", "timeout",
                {"-k", "2", "5", "xorriso", "-osirrox", "on", "-indev", archive, "-extract", "/", out},
                QString()};
    case Peer::Lha:
        return {"lha", "lha", {"xqf", "../" + archive}, out};
    case Peer::Arj:
        return {"arj", "arj", {"x", "-y", archive, out + "/"}, QString()};
    }
    return {};
}
} // namespace

PeerResult PeerOracle::Run(const Fixture& f, const QList<QByteArray>& parts, const QString& dir)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(f.name.toUtf8());
    for (const QByteArray& p : parts)
        hash.addData(p);
    if (f.peers.isEmpty())
        return PeerResult();
    const QByteArray key = hash.result();
    const auto cached = m_cache.find(key);
    if (cached != m_cache.end())
        return cached.value();

    PeerResult best;
    RemoveTree(dir);
    QDir().mkpath(dir);
    for (int i = 0; i < parts.size(); ++i)
        if (!parts.at(i).isNull()) // a part left out
            TestFiles::Write(dir + "/" + f.parts.at(i), parts.at(i));
    const QString archive = f.parts.first();
    for (int i = 0; i < f.peers.size(); ++i) {
        const QString out = QString("out%1").arg(i);
        const PeerCommand c = PeerCommandFor(f.peers.at(i), f, archive, out);
        if (!ZipTestKit::HaveTool(c.tool))
            continue; // not installed here
        QDir().mkpath(dir + "/" + out);
        const ZipTestKit::CToolResult r = ZipTestKit::RunTool(c.program, c.arguments, dir + "/" + c.in);
        ++m_runs;
        PeerResult result;
        result.ran = true;
        result.exitCode = r.exitCode;
        result.intact = Intact(f, ZipTestKit::Tree(dir + "/" + out));
        if (!best.ran || result.intact.size() > best.intact.size())
            best = result;
        if (best.intact.size() == f.sources.size())
            break;
    }
    RemoveTree(dir);
    m_cache.insert(key, best);
    return best;
}
} // namespace DamageSweep
