#include "backends/sevenzip/TarResync.h"

#include <QByteArray>
#include <QCoreApplication>

#include "foundation/FileNameBytes.h"

#include <cstring>

namespace {

const qint64 kBlock = 512;
const int kChecksumOffset = 148;
const int kChecksumSize = 8;
const int kSizeOffset = 124;
const int kSizeSize = 12;
const int kTypeOffset = 156;
const int kModeOffset = 100;
const int kMTimeOffset = 136;
const int kMagicOffset = 257;
// Old GNU sparse headers: a flag in the header, and in each extension block,
// says that one more block of the sparse map follows.
const int kGnuSparseExtendedOffset = 482;
const int kGnuSparseBlockExtendedOffset = 504;
// The map's entries (an offset and a length, 12 bytes each): 4 in the
// header, 21 in each extension block.
const int kGnuSparseMapOffset = 386;
const int kGnuSparseHeaderEntries = 4;
const int kGnuSparseBlockEntries = 21;
const int kSparseFieldSize = 12;
const int kGnuSparseRealSizeOffset = 483;
const int kNameOffset = 0;
const int kNameSize = 100;
const int kLinkNameOffset = 157;
const int kPrefixOffset = 345;
const int kPrefixSize = 155;
// The most bytes of an extended header read for the name it holds: a name
// is a few KiB at most, and a larger block is not read into memory for one.
const qint64 kMostExtendedBytes = qint64(1) << 20;
// How far into a file not named as a tar a sound header is looked for
// behind bytes that are no tar header.
const qint64 kMostForeignFront = qint64(1) << 20;

// An octal field (NUL or space ended) or a base-256 one (first byte 0x80);
// -1 when it is neither.
qint64 NumberField(const char* field, int size)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(field);
    if (p[0] == 0x80) {
        qint64 value = 0;
        for (int i = 1; i < size; ++i) {
            if (value > (qint64(1) << 54))
                return -1;
            value = (value << 8) | p[i];
        }
        return value;
    }
    int i = 0;
    while (i < size && p[i] == ' ')
        ++i;
    qint64 value = 0;
    bool digits = false;
    for (; i < size && p[i] >= '0' && p[i] <= '7'; ++i) {
        if (value > (qint64(1) << 60))
            return -1;
        value = value * 8 + (p[i] - '0');
        digits = true;
    }
    if (i < size && p[i] != ' ' && p[i] != '\0')
        return -1;
    return digits ? value : 0;
}

bool ReadBlock(QIODevice& device, qint64 at, QByteArray& block)
{
    if (at + kBlock > device.size() || !device.seek(at))
        return false;
    block = device.read(kBlock);
    return block.size() == kBlock;
}

bool IsZeroBlock(const QByteArray& block)
{
    return block.count('\0') == block.size();
}

bool IsExtendedType(char type)
{
    return type == 'x' || type == 'X' || type == 'L' || type == 'K';
}

// The text of a NUL-padded field, up to its first NUL.
QByteArray FieldText(const char* field, int size)
{
    const void* nul = std::memchr(field, '\0', size_t(size));
    return QByteArray(field, nul ? int(static_cast<const char*>(nul) - field) : size);
}

// The name a header block holds (with its POSIX prefix); empty when none.
QByteArray HeaderName(const QByteArray& block)
{
    QByteArray name = FieldText(block.constData() + kNameOffset, kNameSize);
    // Only a POSIX header ("ustar" and a NUL) has a prefix; a GNU one keeps
    // other fields there.
    if (std::memcmp(block.constData() + kMagicOffset, "ustar\0", 6) == 0) {
        const QByteArray prefix = FieldText(block.constData() + kPrefixOffset, kPrefixSize);
        if (!prefix.isEmpty() && !name.isEmpty())
            name = prefix + '/' + name;
    }
    return name;
}

QString NameText(QByteArray name)
{
    while (name.endsWith('/'))
        name.chop(1);
    return FileNameBytes::Decode(name);
}

// What an extended header says of its entry.
struct CExtended
{
    bool readable = false; // its records (or long name) read as such
    QByteArray name;       // the entry's name it gives; empty: none
    // It gives a field that the plain header only stands in for (a long
    // name or link name, a pax path, link path or size).
    bool standsIn = false;
    // Where its records end in its data; what follows up to the end of its
    // last block is unused.
    qint64 recordsEnd = -1;
    // Read leniently: its sound records of a path, link path or size, and
    // whether such a record is there but not sound.
    QByteArray soundRecords;
    bool unsoundRecord = false;
    // The records as the plug-in is given them: without those whose value
    // holds a NUL (binary extended attributes, SCHILY.xattr.*), which it
    // takes for damage although the record's length frames them.
    QByteArray forPlugin;
    bool recordsLeftOut = false;
};

// Records whose value gives the entry's own name: one that holds a NUL is
// no name, and stays for the plug-in to refuse.
bool IsNameKey(const QByteArray& key)
{
    return key == "path" || key == "linkpath";
}

// Keys whose values are numbers: one that is not does not read.
bool IsNumericKey(const QByteArray& key)
{
    return key == "atime" || key == "mtime" || key == "ctime" || key == "size" || key == "uid" || key == "gid";
}

// A decimal number, signed, with a fraction or not ("-12.5", "1700000000").
bool IsPaxNumber(const QByteArray& value)
{
    int at = value.startsWith('-') ? 1 : 0;
    const int dot = value.indexOf('.');
    const int whole = (dot < 0 ? value.size() : dot) - at;
    if (whole <= 0)
        return false;
    for (; at < value.size(); ++at) {
        if (at != dot && (value.at(at) < '0' || value.at(at) > '9'))
            return false;
    }
    return dot < 0 || dot + 1 < value.size();
}

// Reads pax records ("<length> <key>=<value>\n"); NUL padding may end them.
void ReadPaxRecords(const QByteArray& data, CExtended& extended)
{
    int at = 0;
    QByteArray kept;
    while (at < data.size() && data.at(at) != '\0') {
        const int space = data.indexOf(' ', at);
        if (space < 0)
            return;
        bool ok = false;
        const int length = data.mid(at, space - at).toInt(&ok);
        if (!ok || length <= space - at + 1 || length > data.size() - at || data.at(at + length - 1) != '\n')
            return;
        const QByteArray record = data.mid(space + 1, at + length - 1 - (space + 1));
        const int equals = record.indexOf('=');
        if (equals <= 0)
            return;
        const QByteArray key = record.left(equals);
        if (IsNumericKey(key) && !IsPaxNumber(record.mid(equals + 1)))
            return;
        if (key == "path")
            extended.name = record.mid(equals + 1);
        if (key == "path" || key == "linkpath" || key == "size")
            extended.standsIn = true;
        // A record is read by its length, whatever its value holds.
        if (IsNameKey(key) || !record.mid(equals + 1).contains('\0'))
            kept += data.mid(at, length);
        at += length;
    }
    // A size that says there are records where none begins (the block of
    // records overwritten with zeros): what they held is lost.
    if (at == 0 && !data.isEmpty())
        return;
    extended.readable = true;
    extended.recordsEnd = at;
    extended.forPlugin = kept;
    extended.recordsLeftOut = kept.size() != at;
}

// What an extended header of `type` says whose data is the `size` bytes at
// `from`.
CExtended ReadExtended(QIODevice& device, char type, qint64 from, qint64 size)
{
    CExtended extended;
    // A long name or link name always stands in for the plain header's.
    extended.standsIn = type == 'L' || type == 'K';
    if (size < 0 || size > kMostExtendedBytes || from + size > device.size() || !device.seek(from))
        return extended;
    const QByteArray data = device.read(size);
    if (data.size() != size)
        return extended;
    if (type == 'L') {
        extended.name = FieldText(data.constData(), data.size());
        extended.readable = !extended.name.isEmpty();
    } else if (type == 'K') {
        extended.readable = true;
    } else {
        ReadPaxRecords(data, extended);
    }
    return extended;
}

// Pax records that do not read, read leniently, record by line (the length
// or separator of one record may be what is damaged): the records of a
// path, link path or size that are sound on their own, the path they give,
// and whether such a record is there but damaged. Not readable: nothing
// could be read at all.
CExtended ReadRecordsLeniently(QIODevice& device, qint64 from, qint64 size)
{
    CExtended extended;
    if (size < 0 || size > kMostExtendedBytes || !device.seek(from))
        return extended;
    const QByteArray data = device.read(size);
    if (data.size() != size)
        return extended;
    extended.readable = true;
    for (const QByteArray& line : data.split('\n')) {
        const bool path = line.contains("path=");
        if (!path && !line.contains("size="))
            continue;
        // A damaged path record still names the entry.
        if (path && !line.contains("linkpath="))
            extended.name = line.mid(line.indexOf("path=") + 5).split('\0').first();
        const int space = line.indexOf(' ');
        const int equals = line.indexOf('=');
        bool ok = false;
        const int length = space > 0 ? line.left(space).toInt(&ok) : 0;
        const QByteArray key = space > 0 && equals > space ? line.mid(space + 1, equals - space - 1) : QByteArray();
        if (!ok || length != line.size() + 1 || (key != "path" && key != "linkpath" && key != "size")
            || (key == "size" && !IsPaxNumber(line.mid(equals + 1)))) {
            extended.unsoundRecord = true;
            continue;
        }
        extended.soundRecords += line + '\n';
        extended.standsIn = true;
    }
    return extended;
}

// Writes the checksum of the header block into its field.
void PutChecksum(QByteArray& header)
{
    header.replace(kChecksumOffset, kChecksumSize, QByteArray(kChecksumSize, ' '));
    int sum = 0;
    for (const char c : qAsConst(header))
        sum += static_cast<unsigned char>(c);
    header.replace(kChecksumOffset, kChecksumSize,
                   QByteArray::number(sum, 8).rightJustified(6, '0') + QByteArray("\0 ", 2));
}

// An extended header (type 'x') whose data is `records`, padded to whole
// blocks.
QByteArray PaxHeaderOf(const QByteArray& records)
{
    QByteArray header(int(kBlock), '\0');
    const auto put = [&](int offset, const QByteArray& text) { header.replace(offset, text.size(), text); };
    put(kNameOffset, "PaxHeader");
    put(kModeOffset, "0000644");
    put(kSizeOffset, QByteArray::number(records.size(), 8).rightJustified(11, '0'));
    put(kMTimeOffset, "00000000000");
    header[kTypeOffset] = 'x';
    put(kMagicOffset, QByteArray("ustar\0" "00", 8));
    PutChecksum(header);
    const int padded = int((records.size() + kBlock - 1) / kBlock * kBlock);
    return header + records + QByteArray(padded - records.size(), '\0');
}

// The header's checksum field with any white space in it read as the
// spaces tar writes there: tar itself takes a tab, line feed, carriage
// return, vertical tab or form feed around the digits for a space.
QByteArray PlainChecksumField(const char* block)
{
    QByteArray field(block + kChecksumOffset, kChecksumSize);
    for (char& c : field)
        if (c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r')
            c = ' ';
    return field;
}

// Where the entry that starts with the sound header at `at` ends (the next
// header); -1 when that is past the end of the device, -2 when its size
// field is no number.
qint64 EntryEnd(QIODevice& device, qint64 at, const QByteArray& header)
{
    const char type = header.at(kTypeOffset);
    qint64 size = NumberField(header.constData() + kSizeOffset, kSizeSize);
    if (size < 0)
        return -2;
    // Links, devices, FIFOs and folders carry no data, whatever the size.
    if (type == '1' || type == '2' || type == '3' || type == '4' || type == '5' || type == '6')
        size = 0;
    qint64 next = at + kBlock;
    if (type == 'S' && header.at(kGnuSparseExtendedOffset) != '\0') {
        QByteArray extension;
        do {
            if (!ReadBlock(device, next, extension))
                return -1;
            next += kBlock;
        } while (extension.at(kGnuSparseBlockExtendedOffset) != '\0');
    }
    next += (size + kBlock - 1) / kBlock * kBlock;
    return next <= device.size() ? next : -1;
}

// One chunk of a sparse file's data: where it lies in the file, how long it
// is, and where its bytes lie in the archive (-1: zeros of our own).
struct CSparseChunk
{
    qint64 offset = 0;
    qint64 length = 0;
    qint64 stored = -1;
};

// The 12-byte octal field of a sparse map, as tar writes it.
QByteArray SparseField(qint64 value)
{
    return QByteArray::number(value, 8).rightJustified(11, '0') + '\0';
}

// An old GNU sparse entry (its map in the header, continued in extension
// blocks) as the plug-in reads it: it takes only chunks that begin and end
// on whole blocks of the file (but the last, which may end anywhere), with
// their bytes one after another. GNU tar reads any map, and each chunk's
// bytes in whole blocks of the archive: where every chunk but the last
// fills whole blocks the two layouts agree, but writers before GNU tar 1.14
// made chunks of any length and offset, each padded to whole blocks in the
// archive (the size counts the padding). Such an entry is given to the
// plug-in with its chunks widened to whole blocks of the file (the hole's
// zeros they take in are our own) and its map written anew: the header,
// its extension blocks and the data, as pieces in place of the entry's
// blocks [at, end). Empty where the plug-in reads the entry as it is, or
// where its map is no map (out of order, or not framing the size).
QVector<z7::CStreamPiece> RealignedSparseEntry(QIODevice& device, qint64 at, qint64 end, const QByteArray& header)
{
    const qint64 size = NumberField(header.constData() + kSizeOffset, kSizeSize);
    const qint64 realSize = NumberField(header.constData() + kGnuSparseRealSizeOffset, kSizeSize);
    QVector<CSparseChunk> chunks;
    bool ordered = true;
    // Reads one map entry; false where the map ends there.
    const auto entry = [&](const char* field) {
        if (field[kSparseFieldSize] == '\0')
            return false;
        const qint64 offset = NumberField(field, kSparseFieldSize);
        const qint64 length = NumberField(field + kSparseFieldSize, kSparseFieldSize);
        ordered = ordered && offset >= 0 && length >= 0 && length <= size && offset + length <= realSize
                  && (chunks.isEmpty() || offset >= chunks.last().offset + chunks.last().length);
        if (ordered)
            chunks.append({offset, length, -1});
        return ordered;
    };
    for (int i = 0; i < kGnuSparseHeaderEntries && entry(header.constData() + kGnuSparseMapOffset + 2 * kSparseFieldSize * i); ++i) {
    }
    qint64 dataStart = at + kBlock;
    if (header.at(kGnuSparseExtendedOffset) != '\0') {
        QByteArray extension;
        do {
            if (!ReadBlock(device, dataStart, extension))
                return {};
            dataStart += kBlock;
            for (int i = 0; i < kGnuSparseBlockEntries && entry(extension.constData() + 2 * kSparseFieldSize * i); ++i) {
            }
        } while (extension.at(kGnuSparseBlockExtendedOffset) != '\0');
    }
    if (!ordered || size < 0 || realSize < 0)
        return {};
    // Where each chunk's bytes lie: one after another, or each from a block
    // of its own.
    qint64 bytes = 0;
    qint64 padded = 0;
    bool taken = true; // as the plug-in takes it
    for (int i = 0; i < chunks.size(); ++i) {
        const CSparseChunk& chunk = chunks.at(i);
        taken = taken && chunk.offset % kBlock == 0 && (i + 1 == chunks.size() || chunk.length % kBlock == 0);
        bytes += chunk.length;
        padded += (chunk.length + kBlock - 1) / kBlock * kBlock;
    }
    if (bytes != size && padded != size)
        return {};
    if (taken && bytes == size)
        return {};
    qint64 from = dataStart;
    for (CSparseChunk& chunk : chunks) {
        chunk.stored = from;
        from += bytes == size ? chunk.length : (chunk.length + kBlock - 1) / kBlock * kBlock;
    }
    // The chunks widened to whole blocks of the file, those that then meet
    // joined, each as the pieces of its bytes.
    QVector<QPair<qint64, qint64>> map; // offset, length
    QVector<z7::CStreamPiece> data;
    qint64 given = 0; // where the bytes given so far end in the file
    const auto zeros = [&data, &given](qint64 to) {
        if (to > given)
            data.append({0, std::uint64_t(to - given), QByteArray(int(to - given), '\0')});
        given = qMax(given, to);
    };
    const auto mapEnd = [&map]() { return map.last().first + map.last().second; };
    for (const CSparseChunk& chunk : qAsConst(chunks)) {
        if (chunk.length == 0)
            continue;
        const qint64 start = chunk.offset / kBlock * kBlock;
        const qint64 stop = qMin(realSize, (chunk.offset + chunk.length + kBlock - 1) / kBlock * kBlock);
        if (!map.isEmpty() && start <= mapEnd()) {
            map.last().second = qMax(mapEnd(), stop) - map.last().first;
        } else {
            if (!map.isEmpty())
                zeros(mapEnd());
            map.append({start, stop - start});
            given = start;
        }
        zeros(chunk.offset);
        data.append({std::uint64_t(chunk.stored), std::uint64_t(chunk.length), QByteArray()});
        given = chunk.offset + chunk.length;
    }
    if (!map.isEmpty())
        zeros(mapEnd());
    // GNU tar ends the map with an empty chunk at the file's end.
    map.append({realSize, 0});
    qint64 total = 0;
    for (const auto& chunk : qAsConst(map))
        total += chunk.second;
    // The header with the first entries of the map, extension blocks with
    // the rest.
    QByteArray head = header;
    head.replace(kSizeOffset, kSizeSize, SparseField(total));
    head.replace(kGnuSparseMapOffset, 2 * kSparseFieldSize * kGnuSparseHeaderEntries,
                 QByteArray(2 * kSparseFieldSize * kGnuSparseHeaderEntries, '\0'));
    QByteArray extensions;
    for (int i = 0; i < map.size(); ++i) {
        const QByteArray field = SparseField(map.at(i).first) + SparseField(map.at(i).second);
        if (i < kGnuSparseHeaderEntries) {
            head.replace(kGnuSparseMapOffset + field.size() * i, field.size(), field);
            continue;
        }
        const int inBlock = (i - kGnuSparseHeaderEntries) % kGnuSparseBlockEntries;
        if (inBlock == 0) {
            if (!extensions.isEmpty())
                extensions[int(extensions.size() - kBlock) + kGnuSparseBlockExtendedOffset] = 1;
            extensions += QByteArray(int(kBlock), '\0');
        }
        extensions.replace(extensions.size() - kBlock + field.size() * inBlock, field.size(), field);
    }
    head[kGnuSparseExtendedOffset] = char(extensions.isEmpty() ? 0 : 1);
    PutChecksum(head);
    QVector<z7::CStreamPiece> pieces{{std::uint64_t(at), std::uint64_t(head.size() + extensions.size()), head + extensions}};
    pieces += data;
    const qint64 padding = (kBlock - total % kBlock) % kBlock;
    if (padding > 0)
        pieces.append({std::uint64_t(end), std::uint64_t(padding), QByteArray(int(padding), '\0')});
    return pieces;
}

// Where the archive's end that begins with the zero block at `at` ends: a
// tar ends with two zero blocks, so one followed by a block that is not
// zero is no end but a header overwritten with zeros (-1). Where less than
// a block follows it, it is the end where `oneEndsTheFile` (as tar takes
// it when it reads a tar through), else no end (a tar framed inside other
// data has both of its end blocks).
qint64 TarEndAt(QIODevice& device, qint64 at, bool oneEndsTheFile)
{
    QByteArray next;
    if (!ReadBlock(device, at + kBlock, next))
        return oneEndsTheFile ? at + kBlock : -1;
    return IsZeroBlock(next) ? at + 2 * kBlock : -1;
}

// Where the tar that begins at `at` ends, walking its sound headers: past
// its end blocks (TarEndAt, `oneEndsTheFile`), or, where
// `fileEndAfterEntry`, at the end of the file right after an entry; -1
// where a header on the way is not sound, the end blocks are no end, or
// the device ends first.
qint64 WalkToEnd(QIODevice& device, qint64 at, bool oneEndsTheFile, bool fileEndAfterEntry)
{
    QByteArray block;
    while (ReadBlock(device, at, block)) {
        if (IsZeroBlock(block))
            return TarEndAt(device, at, oneEndsTheFile);
        if (!TarHeaderChecksumIsRight(block.constData()))
            return -1;
        const qint64 next = EntryEnd(device, at, block);
        if (next < 0)
            return -1;
        at = next;
    }
    return fileEndAfterEntry && at == device.size() ? at : -1;
}

// What a header overwritten with zeros was, from the `size` bytes at `from`
// that lie between it and the next sound header (`following`): an extended
// header where they read as one (pax records, or a GNU long name or link
// name of which the plain header that follows keeps the first 100 bytes, as
// the GNU format does), otherwise the header of an entry whose data they
// are ('0').
char ZeroedHeaderType(QIODevice& device, qint64 from, qint64 size, const QByteArray& following)
{
    if (size <= 0 || size > kMostExtendedBytes || !device.seek(from))
        return '0';
    const QByteArray data = device.read(size);
    if (data.size() != size)
        return '0';
    CExtended records;
    ReadPaxRecords(data, records);
    if (records.readable && records.recordsEnd > 0)
        return 'x';
    const QByteArray text = FieldText(data.constData(), data.size());
    if (text.size() > kNameSize && data.count('\0') == data.size() - text.size()) {
        if (text.startsWith(QByteArray(following.constData() + kNameOffset, kNameSize)))
            return 'L';
        if (text.startsWith(QByteArray(following.constData() + kLinkNameOffset, kNameSize)))
            return 'K';
    }
    return '0';
}

// The next block after `from` that is a sound header, with the block; -1
// when none follows.
qint64 NextSoundHeader(QIODevice& device, qint64 from, QByteArray& block)
{
    for (qint64 probe = from; ReadBlock(device, probe, block); probe += kBlock) {
        if (!IsZeroBlock(block) && TarHeaderChecksumIsRight(block.constData()))
            return probe;
    }
    return -1;
}

// Whether the sound tar header at `at` begins a tar that reads on to its
// end: sound headers one after another up to its end blocks with nothing
// but zeros after them, or up to the end of the file right after an
// entry. Reads each header once and the zeros after the end.
bool ReadsToItsEnd(QIODevice& device, qint64 at)
{
    qint64 end = WalkToEnd(device, at, true, true);
    if (end < 0)
        return false;
    for (; end < device.size(); end += kBlock) {
        if (!device.seek(end))
            return false;
        const QByteArray rest = device.read(qMin(kBlock, device.size() - end));
        if (rest.isEmpty() || !IsZeroBlock(rest))
            return false;
    }
    return true;
}

// Where a tar begins whose front is bytes that are no tar header (bytes
// put in before it, or its first header lost with the start of its data):
// at the first sound header on a 512-byte block after them, as tar skips
// to the next header. A file named as a tar is taken for one from there;
// any other file only where the tar from there reads on to the file's end,
// so that a sound header somewhere inside another kind of file does not
// make it a tar; and there only within the first kMostForeignFront bytes,
// so that no other file is read through in search of one. -1: no tar.
qint64 TarAfterForeignFront(QIODevice& device, bool namedTar)
{
    QByteArray block;
    for (qint64 probe = kBlock; ReadBlock(device, probe, block); probe += kBlock) {
        if (!namedTar && probe >= kMostForeignFront)
            return -1;
        if (!IsZeroBlock(block) && TarHeaderChecksumIsRight(block.constData()))
            return namedTar || ReadsToItsEnd(device, probe) ? probe : -1;
    }
    return -1;
}

} // namespace

QString TarForeignFrontReason(qint64 firstHeader)
{
    return QCoreApplication::translate("ItemFailure", "no tar header before byte %1").arg(firstHeader);
}

QString TarDamagedHeaderReason()
{
    return QCoreApplication::translate("ItemFailure", "damaged header");
}

QString TarDamagedExtendedHeaderReason()
{
    return QCoreApplication::translate("ItemFailure", "its extended header is damaged");
}

bool TarBlockLooksLikeHeader(const char* block)
{
    // The magic of a POSIX or GNU header, or the numeric fields of any
    // header (mode, size, modification time, checksum) where they belong:
    // one damaged field leaves the others.
    if (std::memcmp(block + kMagicOffset, "ustar", 5) == 0)
        return true;
    const int numeric[][2] = {{kModeOffset, 8}, {kSizeOffset, kSizeSize}, {kMTimeOffset, 12}, {kChecksumOffset, kChecksumSize}};
    int octal = 0;
    for (const auto& field : numeric) {
        const unsigned char first = static_cast<unsigned char>(block[field[0]]);
        if (NumberField(block + field[0], field[1]) >= 0 && ((first >= '0' && first <= '7') || first == ' ' || first == 0x80))
            ++octal;
    }
    return octal >= 3;
}

bool TarHeaderChecksumIsRight(const char* block)
{
    const qint64 stored = NumberField(PlainChecksumField(block).constData(), kChecksumSize);
    if (stored <= 0)
        return false;
    qint64 sum = 0;
    qint64 signedSum = 0;
    for (int i = 0; i < kBlock; ++i) {
        const bool inField = i >= kChecksumOffset && i < kChecksumOffset + kChecksumSize;
        sum += inField ? ' ' : static_cast<unsigned char>(block[i]);
        signedSum += inField ? ' ' : static_cast<signed char>(block[i]);
    }
    return stored == sum || stored == signedSum;
}

qint64 TarArchiveEnd(QIODevice& device, qint64 at)
{
    return WalkToEnd(device, at, false, false);
}

CTarScan ScanTar(QIODevice& device, bool namedTar)
{
    CTarScan scan;
    const qint64 total = device.size();
    QByteArray block;
    if (!ReadBlock(device, 0, block))
        return scan;
    // Where the walk begins: at the first block, or past bytes at the front
    // that are no tar header.
    qint64 start = 0;
    if (IsZeroBlock(block) ? TarEndAt(device, 0, true) >= 0
                           : !TarHeaderChecksumIsRight(block.constData())
                                     && !TarBlockLooksLikeHeader(block.constData())) {
        if (IsZeroBlock(block))
            return scan;
        start = TarAfterForeignFront(device, namedTar);
        if (start < 0)
            return scan;
        CTarDamage front;
        front.offset = -1;
        front.reason = TarForeignFrontReason(start);
        scan.damage.append(front);
    }
    bool soundEntry = false;
    QVector<z7::CStreamPiece> pieces;
    qint64 kept = start; // start of the piece being kept
    qint64 at = start;
    // The extended headers (long names, pax records) that belong to the
    // next plain header: where they begin, and what they say.
    qint64 extendedStart = -1;
    CExtended extended;
    // Leaves out [from, to) and goes on at `to`.
    const auto leaveOut = [&](qint64 from, qint64 to) {
        if (from > kept)
            pieces.append({std::uint64_t(kept), std::uint64_t(from - kept), QByteArray()});
        kept = to;
        at = to;
        extendedStart = -1;
        extended = CExtended();
    };
    // Bytes after the last pax record of a block are no record: whatever
    // they hold, they are read as the zeros they should be, and cost
    // nothing (tar itself does not read them).
    bool bytesReplaced = false;
    const auto clearUnused = [&](qint64 from, qint64 to) {
        if (to <= from || !device.seek(from))
            return;
        const QByteArray unused = device.read(to - from);
        if (unused.size() != to - from || unused.count('\0') == unused.size())
            return;
        if (from > kept)
            pieces.append({std::uint64_t(kept), std::uint64_t(from - kept), QByteArray()});
        pieces.append({std::uint64_t(from), std::uint64_t(to - from), QByteArray(int(to - from), '\0')});
        kept = to;
        bytesReplaced = true;
    };
    bool lostTail = false; // no sound header follows the last damage
    while (ReadBlock(device, at, block)) {
        // A zero block ends the archive unless it is a lone one: a header
        // overwritten with zeros, damaged as any other (the entries after
        // it are read, and it costs the entry it framed).
        const bool zeroed = IsZeroBlock(block);
        if (zeroed && TarEndAt(device, at, true) >= 0)
            break;
        char type = block.at(kTypeOffset);
        const bool sound = !zeroed && TarHeaderChecksumIsRight(block.constData());
        if (zeroed) {
            QByteArray following;
            const qint64 owner = NextSoundHeader(device, at + kBlock, following);
            type = owner < 0 ? '0' : ZeroedHeaderType(device, at + kBlock, owner - at - kBlock, following);
        }
        // A sound header whose checksum field holds other white space than
        // spaces is read with spaces there, as the plug-in reads no other.
        const QByteArray plain = PlainChecksumField(block.constData());
        if (sound && !IsExtendedType(type) && plain != block.mid(kChecksumOffset, kChecksumSize)) {
            if (at + kChecksumOffset > kept)
                pieces.append({std::uint64_t(kept), std::uint64_t(at + kChecksumOffset - kept), QByteArray()});
            pieces.append({std::uint64_t(at + kChecksumOffset), std::uint64_t(kChecksumSize), plain});
            kept = at + kChecksumOffset + kChecksumSize;
            bytesReplaced = true;
        }
        qint64 next = sound ? EntryEnd(device, at, block) : -2;
        if (next == -1) {
            // Cut inside the entry: the plug-in lists it, and names it.
            if (!IsExtendedType(type) && type != 'g')
                scan.entries.append({extendedStart >= 0 ? extendedStart : at, total});
            break;
        }
        CExtended found;
        if (sound && IsExtendedType(type) && next >= 0)
            found = ReadExtended(device, type, at + kBlock, NumberField(block.constData() + kSizeOffset, kSizeSize));
        // A global header whose records do not read is damaged as one
        // whose checksum is wrong: it is left out, and costs no entry.
        bool globalUnread = false;
        if (sound && type == 'g' && next >= 0) {
            const CExtended global =
                    ReadExtended(device, type, at + kBlock, NumberField(block.constData() + kSizeOffset, kSizeSize));
            if (global.recordsEnd >= 0)
                clearUnused(at + kBlock + global.recordsEnd, next);
            globalUnread = !global.readable;
        }
        if (sound && !globalUnread && (!IsExtendedType(type) || type == 'L' || type == 'K' || found.readable)
            && next >= 0) {
            if (IsExtendedType(type)) {
                if (extendedStart < 0)
                    extendedStart = at;
                if ((type == 'x' || type == 'X') && found.forPlugin.isEmpty()) {
                    // Pax records of none but values the plug-in cannot
                    // take (a file's one binary attribute), or none at all:
                    // they give nothing for it to read, and it takes a pax
                    // header without records for damage. The header is left
                    // out, and its entry read under its plain header.
                    if (at > kept)
                        pieces.append({std::uint64_t(kept), std::uint64_t(at - kept), QByteArray()});
                    kept = next;
                    bytesReplaced = true;
                } else if (found.recordsLeftOut) {
                    // The plug-in reads the header without those records.
                    if (at > kept)
                        pieces.append({std::uint64_t(kept), std::uint64_t(at - kept), QByteArray()});
                    const QByteArray header = PaxHeaderOf(found.forPlugin);
                    pieces.append({std::uint64_t(at), std::uint64_t(header.size()), header});
                    kept = next;
                    bytesReplaced = true;
                } else if (found.recordsEnd >= 0) {
                    clearUnused(at + kBlock + found.recordsEnd, next);
                }
                if (!found.name.isEmpty())
                    extended.name = found.name;
                extended.standsIn = extended.standsIn || found.standsIn;
            } else if (type != 'g') {
                soundEntry = true;
                scan.entries.append({extendedStart >= 0 ? extendedStart : at, next});
                extendedStart = -1;
                extended = CExtended();
                const QVector<z7::CStreamPiece> sparse =
                        type == 'S' ? RealignedSparseEntry(device, at, next, block) : QVector<z7::CStreamPiece>();
                if (!sparse.isEmpty()) {
                    if (at > kept)
                        pieces.append({std::uint64_t(kept), std::uint64_t(at - kept), QByteArray()});
                    pieces += sparse;
                    kept = next;
                    bytesReplaced = true;
                }
            }
            at = next;
            continue;
        }

        CTarDamage damage;
        damage.offset = at;
        damage.reason = TarDamagedHeaderReason();
        QByteArray following;
        if (IsExtendedType(type)) {
            // A damaged extended header (or one whose records do not read):
            // its data is what lies between it and the next sound header,
            // whatever its size field says, and what it says there gives
            // the name of its entry and whether its plain header stands in
            // for it.
            const qint64 from = extendedStart >= 0 ? extendedStart : at;
            const qint64 owner = NextSoundHeader(device, at + kBlock, following);
            const char ownerType = owner >= 0 ? following.at(kTypeOffset) : '\0';
            if (!sound || !found.readable)
                found = ReadExtended(device, type, at + kBlock, (owner >= 0 ? owner : total) - at - kBlock);
            // Records that do not read may have held a name: they stand in
            // for the plain header unless, read leniently, they name no
            // link, no size and no other path than the plain header's.
            // Where the records of those are sound on their own, the entry
            // is read with them alone.
            bool foundStandsIn = found.standsIn || !found.readable;
            QByteArray rebuilt;
            if (!found.readable && type == 'x' && owner >= 0) {
                const CExtended lenient = ReadRecordsLeniently(device, at + kBlock, owner - at - kBlock);
                if (!lenient.name.isEmpty())
                    found.name = lenient.name;
                foundStandsIn = !lenient.readable || lenient.unsoundRecord;
                if (!foundStandsIn && lenient.standsIn)
                    rebuilt = PaxHeaderOf(lenient.soundRecords);
            }
            const QByteArray name = !found.name.isEmpty() ? found.name : extended.name;
            const bool standsIn = foundStandsIn || extended.standsIn;
            if (owner < 0) {
                damage.name = NameText(name);
                scan.damage.append(damage);
                leaveOut(from, at);
                lostTail = true;
                break;
            }
            if (IsExtendedType(ownerType) || ownerType == 'g') {
                // Its entry is gone too; the next one begins here.
                damage.name = NameText(name);
                scan.damage.append(damage);
                leaveOut(from, owner);
                continue;
            }
            const qint64 ownerEnd = EntryEnd(device, owner, following);
            if (standsIn || ownerEnd < 0) {
                // Its plain header holds a stand-in (a short name, no size):
                // the entry goes with it.
                damage.name = NameText(name.isEmpty() ? HeaderName(following) : name);
                scan.damage.append(damage);
                if (ownerEnd < 0) {
                    leaveOut(from, owner);
                } else {
                    soundEntry = true;
                    leaveOut(from, ownerEnd);
                }
                continue;
            }
            // It said nothing that the plain header does not: the entry is
            // read under its plain header, and named as damaged.
            damage.name = NameText(!rebuilt.isEmpty() && !found.name.isEmpty() ? found.name : HeaderName(following));
            damage.reason = TarDamagedExtendedHeaderReason();
            damage.written = true;
            scan.damage.append(damage);
            leaveOut(from, owner);
            if (!rebuilt.isEmpty())
                pieces.append({std::uint64_t(owner), std::uint64_t(rebuilt.size()), rebuilt});
            continue;
        }

        // A damaged header of an entry (or a global header): its entry goes,
        // with the extended headers before it, up to the next sound header.
        const qint64 resume = NextSoundHeader(device, at + kBlock, following);
        qint64 from = at;
        // A global header frames no entry (the extended headers before one,
        // which are out of place, go with it).
        if (type != 'g') {
            const QByteArray name = !extended.name.isEmpty() ? extended.name : HeaderName(block);
            damage.name = NameText(name);
        }
        if (extendedStart >= 0)
            from = extendedStart;
        scan.damage.append(damage);
        if (resume < 0) {
            leaveOut(from, at);
            lostTail = true;
            break;
        }
        leaveOut(from, resume);
    }
    if (!soundEntry)
        return scan; // no entry that could be read: no tar of ours
    scan.isTar = true;
    if (scan.damage.isEmpty() && !bytesReplaced)
        return scan;
    if (lostTail) {
        // What is kept ends where a sound archive ends: with two zero blocks,
        // so that the cut made here is not taken for one of the file.
        pieces.append({std::uint64_t(kept), 2 * kBlock, QByteArray(int(2 * kBlock), '\0')});
    } else {
        pieces.append({std::uint64_t(kept), std::uint64_t(total - kept), QByteArray()});
    }
    scan.pieces = pieces;
    return scan;
}
