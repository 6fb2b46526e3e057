#include "backends/sevenzip/LzhHeaderCheck.h"

#include "backends/sevenzip/LzhNames.h"
#include "foundation/ByteFields.h"

#include <QSet>

#include <algorithm>

namespace {
const int kLevelAt = 20;
const int kPackedSizeAt = 7;
const int kOriginalSizeAt = 11;

quint16 Le16(const QByteArray& b, int at)
{
    return quint16(ByteFields::Le16(b.constData() + at));
}

quint32 Le32(const QByteArray& b, int at)
{
    return ByteFields::Le32(b.constData() + at);
}

using ByteFields::ReadAt;

// One header as read at its offset.
struct CHeader
{
    bool read = false;   // whole in the file, of a level this knows
    bool sound = false;  // passes its own check
    int level = -1;
    int size = 0;        // the header's own bytes; its data follows them
    QByteArray bytes;
    qint64 next = -1;    // where the next header stands, as its sizes say
    // Level 2: where the size that ends its chain of extension headers
    // stands, and whether the chain ends there as the header does.
    int chainEnd = -1;
    bool chainWhole = true;
};

CHeader ReadHeader(QIODevice& device, qint64 at)
{
    CHeader h;
    QByteArray head;
    if (!ReadAt(device, at, kLevelAt + 2, head))
        return h;
    h.level = static_cast<unsigned char>(head.at(kLevelAt));
    if (h.level == 0 || h.level == 1) {
        // Size and byte sum of the base header, which follows them.
        // A size that leaves out the level byte gives no header to read.
        h.size = static_cast<unsigned char>(head.at(0)) + 2;
        if (h.size < kLevelAt + 2 || !ReadAt(device, at, h.size, h.bytes))
            return h;
        int sum = 0;
        for (int i = 2; i < h.size; ++i)
            sum += static_cast<unsigned char>(h.bytes.at(i));
        h.sound = (sum & 0xFF) == static_cast<unsigned char>(h.bytes.at(1));
        // At level 1 the extension headers count in the packed size.
        h.next = at + h.size + qint64(Le32(h.bytes, kPackedSizeAt));
    } else if (h.level == 2) {
        h.size = Le16(head, 0);
        if (h.size < 26 || !ReadAt(device, at, h.size, h.bytes))
            return h;
        // The header's CRC stands in its extension header of type 0,
        // and was taken with its own two bytes zero.
        int crcAt = -1;
        // Each extension header: its type, its data and the size of the
        // next one; the base header ends with the size of the first.
        int field = 24;
        while (field + 2 <= h.size) {
            const int length = Le16(h.bytes, field);
            const int ext = field + 2;
            if (length < 3 || ext + length > h.size)
                break;
            if (h.bytes.at(ext) == 0 && length >= 5)
                crcAt = ext + 1;
            field = ext + length - 2;
        }
        // The chain ends with a size of 0 where the header ends (a byte
        // that pads the header may follow it); a size too small for an
        // extension header, or one that leads past the header's end, is
        // damaged, and so is the header.
        h.chainEnd = field;
        h.chainWhole = Le16(h.bytes, field) == 0 && h.size - (field + 2) <= 1;
        if (!h.chainWhole) {
            h.sound = false;
        } else if (crcAt >= 0 && crcAt + 2 <= h.size) {
            QByteArray zeroed = h.bytes;
            const quint16 stored = Le16(zeroed, crcAt);
            zeroed[crcAt] = 0;
            zeroed[crcAt + 1] = 0;
            h.sound = LzhCrc16(zeroed) == stored;
        } else {
            // A level 2 header without its CRC: nothing to check.
            h.sound = crcAt < 0;
        }
        h.next = at + h.size + qint64(Le32(h.bytes, kPackedSizeAt));
    } else {
        return h;
    }
    h.read = true;
    return h;
}

// Whether the archive goes on at `at` as it must after an entry: with a
// header that passes its check, the zero byte that ends the archive, or
// the end of a file cut right there.
bool GoesOnAt(QIODevice& device, qint64 at, qint64 end)
{
    if (at == end)
        return true;
    QByteArray byte;
    if (at > end || !ReadAt(device, at, 1, byte))
        return false;
    if (byte.at(0) == 0)
        return true;
    const CHeader h = ReadHeader(device, at);
    return h.read && h.sound;
}

// The length of the level-2 header at `at` as its chain of extension
// headers gives it, read on whatever the header's own size says: where
// the size that ends the chain (0) stands, and its two bytes; -1 where the
// chain does not end so within the largest header.
qint64 ChainLength(QIODevice& device, qint64 at)
{
    QByteArray bytes;
    if (!ReadAt(device, at, qMin<qint64>(kMaxLzhHeaderSize, device.size() - at), bytes) || bytes.size() < 26)
        return -1;
    int field = 24;
    for (int length = Le16(bytes, field); length != 0; length = Le16(bytes, field)) {
        if (length < 3 || field + 2 + length > bytes.size())
            return -1;
        field += length;
    }
    return field + 2;
}

// Each extension header: its type and data, then the size of the next one
// (0 after the last). `size` is the first one's, `take` gets each one
// without that size; the walk stays within [at, end).
template <class Read>
void WalkExtensions(qint64 at, qint64 end, int size, const Read& read, CLzhNameFields& fields)
{
    QByteArray extension;
    while (size >= 3 && at + size <= end && read(at, size, extension)) {
        fields.AddExtension(extension.left(size - 2));
        at += size;
        size = Le16(extension, size - 2);
    }
}

// The name of the header at `at`: at level 1 its extension headers follow
// it, counted in its packed size; at level 2 they are part of it.
CLzhName NameOf(QIODevice& device, qint64 at, const CHeader& h)
{
    CLzhNameFields fields;
    if (h.level == 2) {
        const auto inHeader = [&h](qint64 from, int size, QByteArray& out) {
            out = h.bytes.mid(int(from), size);
            return true;
        };
        WalkExtensions(26, h.size, Le16(h.bytes, 24), inHeader, fields);
    } else {
        fields.SetBase(h.bytes, h.level);
        if (h.level == 1 && h.size >= 2) {
            const auto inFile = [&device](qint64 from, int size, QByteArray& out) {
                return ReadAt(device, from, size, out);
            };
            WalkExtensions(at + h.size, h.next, Le16(h.bytes, h.size - 2), inFile, fields);
        }
    }
    return fields.Name();
}

// Methods that store the data as it is: their packed size is the
// original size.
bool Stored(const QByteArray& header)
{
    const QByteArray method = header.mid(2, 5);
    return method == "-lh0-" || method == "-lz4-" || method == "-lhd-";
}

// The method ids an lzh header may give.
bool KnownMethod(const QByteArray& method)
{
    static const char* const kMethods[] = {"-lh0-", "-lh1-", "-lh2-", "-lh3-", "-lh4-", "-lh5-", "-lh6-",
                                           "-lh7-", "-lhd-", "-lzs-", "-lz4-", "-lz5-"};
    for (const char* known : kMethods)
        if (method == known)
            return true;
    return false;
}

// A header at `at` that could start the archive: whole, sound, of a known
// method, and at levels 0 and 1 long enough for its name.
bool StartsArchive(QIODevice& device, qint64 at)
{
    const CHeader h = ReadHeader(device, at);
    if (!h.read || !h.sound || !KnownMethod(h.bytes.mid(2, 5)))
        return false;
    if (h.level == 2)
        return true;
    // Levels 0 and 1: the name, then the CRC (level 1: the OS id and the
    // first extension header's size too) end the base header.
    const int fixed = h.level == 0 ? 24 : 27;
    return h.size >= fixed + static_cast<unsigned char>(h.bytes.at(kLevelAt + 1));
}

// Whether `front` begins as an executable does (a self-extracting archive's
// program).
bool IsProgram(const QByteArray& front)
{
    return front.startsWith("MZ") || front.startsWith("\x7F" "ELF");
}
} // namespace

quint16 LzhCrc16(const QByteArray& data)
{
    quint16 crc = 0;
    for (const char c : data) {
        crc ^= static_cast<unsigned char>(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0xA001) : quint16(crc >> 1);
    }
    return crc;
}

CLzhHeaderCheck CheckLzhHeaders(QIODevice& device, qint64 start)
{
    CLzhHeaderCheck check;
    const qint64 end = device.size();
    qint64 at = start;
    QByteArray head;
    bool ended = false;
    while (at < end) {
        // The zero byte where the next header's size would stand.
        if (!ReadAt(device, at, 1, head))
            break;
        if (head.at(0) == 0) {
            ended = true;
            break;
        }
        if (!ReadAt(device, at, kLevelAt + 2, head))
            break;
        const CHeader h = ReadHeader(device, at);
        check.sound << (h.read && h.sound);
        if (!h.read)
            break;
        check.names << NameOf(device, at, h);
        qint64 next = h.next;
        // The plug-in reads a level-2 header by its chain of extension
        // headers, and refuses an archive where a size in the chain is
        // damaged. The chain and the header's own size disagree: where the
        // archive goes on after the chain, and no sound header stands where
        // the size leads (a size short by a byte or two leads to the zero
        // that ends the chain), the size is the damaged one, and the
        // plug-in reads the header as it is. Otherwise the plug-in is
        // given the chain ended where it breaks, the header as long as
        // that, and the header's bytes after it left out, so that the
        // entry's data follows. (A size whose low byte is 0 would read as
        // the archive's end.)
        if (!h.chainWhole) {
            const int length = h.chainEnd + 2;
            const bool ended = Le16(h.bytes, h.chainEnd) == 0;
            const qint64 chain = ChainLength(device, at);
            const qint64 byChain = chain < 0 ? -1 : at + chain + (next - at - h.size);
            const CHeader atNext = ReadHeader(device, next);
            if (byChain >= 0 && !(atNext.read && atNext.sound) && GoesOnAt(device, byChain, end)) {
                next = byChain;
            } else if (length == h.size || length % 256 != 0) {
                if (length < h.size) {
                    check.sizeMends << qMakePair(at, QByteArray(1, char(length & 0xFF)) + char(length >> 8));
                    check.bytesLeftOut << qMakePair(at + length, qint64(h.size - length));
                }
                if (!ended)
                    check.sizeMends << qMakePair(at + h.chainEnd, QByteArray(2, '\0'));
            }
        }
        // A damaged packed size sends the walk (and the plug-in) into the
        // entry's data, and every entry after it is lost. Where the entry
        // is stored, its original size gives the packed size; it is taken
        // where the archive goes on after it and not after the damaged one.
        // Level 1 counts its extension headers in, which nothing else gives.
        if (!h.sound && h.level != 1 && Stored(h.bytes)) {
            const quint32 original = Le32(h.bytes, kOriginalSizeAt);
            const qint64 fitting = at + h.size + qint64(original);
            // A zero byte inside the data passes for the archive's end; a
            // sound header where the original size leads, where the packed
            // size leads to no header, outweighs it.
            const auto soundAt = [&device](qint64 offset) {
                const CHeader later = ReadHeader(device, offset);
                return later.read && later.sound;
            };
            const bool nextEnds = GoesOnAt(device, next, end) && (next == end || !soundAt(fitting) || soundAt(next));
            if (fitting != next && !nextEnds && GoesOnAt(device, fitting, end)) {
                QByteArray packed(4, '\0');
                for (int i = 0; i < 4; ++i)
                    packed[i] = char(original >> (8 * i));
                check.sizeMends << qMakePair(at + kPackedSizeAt, packed);
                next = fitting;
            }
        }
        if (next <= at)
            break;
        at = next;
    }
    check.cut = !ended && !check.sound.contains(false);
    QSet<QString> soundNames;
    for (int i = 0; i < check.names.size() && i < check.sound.size(); ++i)
        if (check.sound.at(i))
            soundNames.insert(check.names.at(i).path);
    check.leftOut.fill(false, check.sound.size());
    for (int i = 0; i < check.names.size() && i < check.sound.size(); ++i)
        check.leftOut[i] = !check.sound.at(i) && soundNames.contains(check.names.at(i).path);
    return check;
}

CLzhArchiveStart LzhArchiveStart(QIODevice& device)
{
    CLzhArchiveStart start;
    const qint64 reach = std::min(device.size(), kMostLzhFront + 7);
    QByteArray front;
    if (reach < kLevelAt + 2 || !ReadAt(device, 0, int(reach), front))
        return start;
    // The method id stands two bytes into a header; one at the file's
    // first byte is the header that does not read.
    int tries = 0;
    for (int method = front.indexOf("-l", 3); method >= 3 && method - 2 < kMostLzhFront;
         method = front.indexOf("-l", method + 1)) {
        if (!KnownMethod(front.mid(method, 5)))
            continue;
        if (StartsArchive(device, method - 2)) {
            start.at = method - 2;
            break;
        }
        if (++tries == kMostLzhStartTries)
            break;
    }
    start.headerLost = start.at >= 0 && !IsProgram(front);
    if (start.headerLost) {
        const CHeader lost = ReadHeader(device, 0);
        if (lost.read && lost.next == start.at)
            start.lostName = NameOf(device, 0, lost).path;
    }
    return start;
}
