/*
 * Walks the chain of arj headers by byte offset to collect the Unix fields, and separately
 * searches for the archive's start when other bytes precede it. ReadArjHeaders moves one running
 * offset past each basic header, its extended headers and the packed data, so a wrong step
 * misplaces what follows. HardLinkIn decodes the link name from one extended header at a time.
 * ReadArjHeaders starts at offset 0 of its device and does not call ArjArchiveStart itself.
 */
#include "backends/sevenzip/ArjUnixFields.h"

#include "foundation/ByteFields.h"

#include <algorithm>

#include <zlib.h>

namespace {
const int kMaxBasicHeaderSize = 2600;
const int kMaxEntries = 1 << 20;
const unsigned char kHostUnix = 2;
const unsigned char kFileTypeComment = 2;   // the archive's own header
const unsigned char kFileTypeFolder = 3;
const unsigned char kFileTypeHardLink = 6;
const int kHostAt = 3;
const int kFlagsAt = 4;
const unsigned char kFlagVolume = 0x04;      // continued in the next volume
const unsigned char kFlagExtFile = 0x08;     // continued from the one before
const int kFileTypeAt = 6;
const int kTimeAt = 8;
const int kPackedSizeAt = 12;
const int kModeAt = 26;
// The smallest first part accepted. It covers the fixed fields read below, the last being the two
// mode bytes at 26 and 27, so those reads need no length check of their own.
const int kMinFirstSize = 30;

using ByteFields::ReadAt;

// Does no bounds check: the caller must know that `at` + 2 bytes exist.
quint16 Le16(const QByteArray& b, int at)
{
    return quint16(ByteFields::Le16(b.constData() + at));
}

// The hard link that a Unix extended header names. Its data: the tag 'U',
// a flags byte, then a byte whose three high bits give the kind (1: a hard
// link) and whose five low bits the length of the name that follows, 31
// meaning that a 16-bit length follows first.
QByteArray HardLinkIn(const QByteArray& ext)
{
    if (ext.size() < 3 || ext.at(0) != 'U')
        return QByteArray();
    const unsigned char kind = static_cast<unsigned char>(ext.at(2));
    if ((kind >> 5) != 1)
        return QByteArray();
    // For 0x25 the kind is 1 and the length 5, so the name is bytes 3 to 7. For 0x3F the length is
    // read from bytes 3 and 4, and the name starts at 5.
    int at = 3;
    int length = kind & 0x1F;
    if (length == 0x1F) {
        if (ext.size() < at + 2)
            return QByteArray();
        length = Le16(ext, at);
        at += 2;
    }
    if (length == 0 || ext.size() < at + length)
        return QByteArray();
    return ext.mid(at, length);
}
} // namespace

CArjHeaders ReadArjHeaders(QIODevice& device)
{
    CArjHeaders out;
    qint64 at = 0;
    bool first = true;
    while (out.entries.size() < kMaxEntries) {
        QByteArray head;
        if (!ReadAt(device, at, 4, head) || static_cast<unsigned char>(head.at(0)) != 0x60
            || static_cast<unsigned char>(head.at(1)) != 0xEA)
            return out;
        const int size = Le16(head, 2);
        if (size == 0) {
            // A size of 0 before the main header was seen does not count as a proper end.
            out.ended = !first;
            return out;
        }
        QByteArray basic;
        if (size > kMaxBasicHeaderSize || !ReadAt(device, at + 4, size, basic))
            return out;
        const int firstSize = static_cast<unsigned char>(basic.at(0));
        if (firstSize < kMinFirstSize || firstSize > size)
            return out;
        // Steps over the marker and size (4), the basic header and its CRC (4): a 40-byte header
        // at 0 puts the extended headers at 48.
        at += 4 + size + 4;
        // Extended headers: each its size, its data and a CRC; size 0 ends them.
        QByteArray hardLinkTo;
        for (;;) {
            QByteArray extSize;
            if (!ReadAt(device, at, 2, extSize))
                return out;
            const int length = Le16(extSize, 0);
            at += 2;
            if (length == 0)
                break;
            QByteArray ext;
            if (!ReadAt(device, at, length, ext))
                return out;
            // The first extended header that yields a link name wins; later ones are only stepped
            // over.
            if (hardLinkTo.isEmpty())
                hardLinkTo = HardLinkIn(ext);
            at += length + 4;
        }
        const unsigned char type = static_cast<unsigned char>(basic.at(kFileTypeAt));
        if (first) {
            first = false;
            if (type != kFileTypeComment)
                return out;
            // The main header gives no entry, and no packed data is skipped after it.
            continue;
        }
        const qint64 packed = ByteFields::Le32(basic.constData() + kPackedSizeAt);
        at += packed;
        CArjUnixFields fields;
        fields.name = basic.mid(firstSize);
        fields.name.truncate(fields.name.indexOf('\0'));
        fields.folder = type == kFileTypeFolder;
        fields.otherVolume = (static_cast<unsigned char>(basic.at(kFlagsAt)) & (kFlagVolume | kFlagExtFile)) != 0;
        if (static_cast<unsigned char>(basic.at(kHostAt)) == kHostUnix) {
            fields.unixHost = true;
            fields.modified = qint64(ByteFields::Le32(basic.constData() + kTimeAt));
            // The mask drops the file type bits: 0100644 becomes 0644.
            fields.mode = Le16(basic, kModeAt) & 07777;
            if (type == kFileTypeHardLink)
                fields.hardLinkTo = hardLinkTo;
        }
        out.entries.append(fields);
    }
    return out;
}

qint64 ArjArchiveStart(QIODevice& device)
{
    // Reads far enough that a header of the largest size beginning just before the limit is still
    // whole in the buffer.
    const qint64 reach = std::min(device.size(), kMostArjFront + 4 + kMaxBasicHeaderSize + 4);
    QByteArray front;
    if (reach < 4 || !ReadAt(device, 0, int(reach), front))
        return -1;
    for (int at = 1; at + 4 <= front.size() && at < kMostArjFront; ++at) {
        at = front.indexOf("\x60\xEA", at);
        if (at < 0)
            break;
        if (at + 4 > front.size())
            break;
        // A rejected match only moves the search one byte on, since the two marker bytes can also
        // occur by chance in a program's code.
        const int size = Le16(front, at + 2);
        if (size < kMinFirstSize || size > kMaxBasicHeaderSize || at + 4 + size + 4 > front.size())
            continue;
        const char* basic = front.constData() + at + 4;
        const quint32 crc = quint32(crc32(0L, reinterpret_cast<const Bytef*>(basic), uInt(size)));
        if (crc == ByteFields::Le32(basic + size) && static_cast<unsigned char>(basic[kFileTypeAt]) == kFileTypeComment)
            return at;
    }
    return -1;
}
