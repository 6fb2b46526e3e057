#include "backends/zip/ZipListingWalk.h"

#include "backends/zip/ZipLayout.h"
#include "backends/zip/ZipWTools.h"
#include "backends/zip/ZipWindowReader.h"
#include "foundation/FileSystemTools.h"

#include <cstring>

namespace ZipListingWalk {

namespace {

using ZipLocal::Le16;
using ZipLocal::Le32;
using ZipLocal::Le64;

constexpr int kRecordHead = 46;
constexpr int kEndSize = 22;
constexpr int kZip64LocatorSize = 20;
constexpr int kZip64EndSize = 56;
constexpr quint32 kEndSig = 0x06054b50;
constexpr quint32 kZip64LocatorSig = 0x07064b50;
constexpr quint32 kZip64EndSig = 0x06064b50;
constexpr quint32 kCentralSig = 0x02014b50;
constexpr quint32 kDescriptorSig = 0x08074b50;

constexpr int kHostDos = 0;
constexpr int kHostUnix = 3;
// General-purpose flags read the same by every reader: encrypted, the
// deflate options, a descriptor after the data, UTF-8 names.
constexpr int kKnownFlags = 0x0001 | 0x0002 | 0x0004 | 0x0008 | 0x0800;
constexpr int kFlagEncrypted = 0x0001;
constexpr int kMethodAes = 99;
// DOS attributes an entry may carry here: read-only, hidden, system,
// folder, archive.
constexpr quint32 kPlainAttributes = 0x37;
constexpr quint32 kAttributeFolder = 0x10;

constexpr quint16 kZip64Field = 0x0001;
constexpr quint16 kTimestampField = 0x5455;
constexpr quint16 kUnixOwnerField = 0x7875;
constexpr quint16 kUnixOwnerOldField = 0x7855;

// The extended timestamp's modification time, where the field gives one.
// False where an extra field is one the walk does not know, or its blocks
// do not fill it.
bool ReadExtra(const char* extra, int length, bool& timed, qint64& seconds)
{
    timed = false;
    int at = 0;
    while (at + 4 <= length) {
        const quint16 id = quint16(Le16(extra + at));
        const int size = Le16(extra + at + 2);
        if (at + 4 + size > length)
            return false;
        const char* data = extra + at + 4;
        if (id == kTimestampField) {
            // A second timestamp field, or one without a modification
            // time or with one before 1970, is left to the plug-in.
            if (timed || size < 5 || (uchar(data[0]) & 1) == 0)
                return false;
            const qint32 value = qint32(Le32(data + 1));
            if (value < 0)
                return false;
            timed = true;
            seconds = value;
        } else if (id != kZip64Field && id != kUnixOwnerField && id != kUnixOwnerOldField) {
            return false;
        }
        at += 4 + size;
    }
    return at == length;
}

// The DOS date and time as the listing shows them: local time, turned into
// UTC by the clock's offset from UTC now (`offset`, in seconds), whatever
// it was on that date, as the plug-in reads them. False where they are no
// valid date and time.
bool DosTime(quint32 dos, int offset, qint64& seconds)
{
    const QDate date(int(dos >> 25) + 1980, int((dos >> 21) & 0x0F), int((dos >> 16) & 0x1F));
    const QTime time(int((dos >> 11) & 0x1F), int((dos >> 5) & 0x3F), int(dos & 0x1F) * 2);
    if (!date.isValid() || !time.isValid())
        return false;
    seconds = QDateTime(date, time, Qt::UTC).toSecsSinceEpoch() - offset;
    return true;
}

// The local header's sizes, each whose 32-bit field defers to its Zip64
// field read there (the unpacked size first); false where that field is
// missing or short, or the extra field's blocks do not fill it.
bool LocalSizes(const char* header, const char* extra, int extraLength, quint64& size, quint64& packed)
{
    packed = Le32(header + 18);
    size = Le32(header + 22);
    int length = 0;
    const char* block = nullptr;
    int at = 0;
    while (at + 4 <= extraLength) {
        const int blockLength = Le16(extra + at + 2);
        if (at + 4 + blockLength > extraLength)
            return false;
        if (!block && Le16(extra + at) == kZip64Field) {
            block = extra + at + 4;
            length = blockLength;
        }
        at += 4 + blockLength;
    }
    if (at != extraLength)
        return false;
    int used = 0;
    for (quint64* value : {&size, &packed}) {
        if (*value != 0xFFFFFFFFu)
            continue;
        if (!block || used + 8 > length)
            return false;
        *value = Le64(block + used);
        used += 8;
    }
    return true;
}

// Where the archive's directory lies, as its end records give it: false
// where they are not those of one sound file.
bool FindDirectory(QIODevice& device, qint64 fileSize, qint64& directory, qint64& directoryEnd, quint64& count)
{
    if (fileSize < kEndSize)
        return false;
    const qint64 tailLength = qMin<qint64>(fileSize, kEndSize + 0xFFFF + kZip64LocatorSize + kZip64EndSize);
    const qint64 tailStart = fileSize - tailLength;
    if (!device.seek(tailStart))
        return false;
    const QByteArray tail = device.read(tailLength);
    if (tail.size() != tailLength)
        return false;
    // The last end signature in the file must be the end record, and its
    // comment must end the file: a signature inside the comment, or bytes
    // after it, are for the plug-in to weigh.
    int end = -1;
    for (int at = int(tailLength) - kEndSize; at >= 0; --at) {
        if (Le32(tail.constData() + at) == kEndSig) {
            end = at;
            break;
        }
    }
    if (end < 0 || end + kEndSize + Le16(tail.constData() + end + 20) != tailLength)
        return false;
    const char* e = tail.constData() + end;
    if (Le16(e + 4) != 0 || Le16(e + 6) != 0 || Le16(e + 8) != Le16(e + 10))
        return false;
    count = quint64(Le16(e + 10));
    quint64 size = Le32(e + 12);
    quint64 offset = Le32(e + 16);
    directoryEnd = tailStart + end;
    if (end >= kZip64LocatorSize && Le32(e - kZip64LocatorSize) == kZip64LocatorSig) {
        // The Zip64 end record, without extensible data, right before its
        // locator, on the one disk there is.
        const char* locator = e - kZip64LocatorSize;
        const qint64 zip64At = directoryEnd - kZip64LocatorSize - kZip64EndSize;
        if (end < kZip64LocatorSize + kZip64EndSize || Le32(locator + 4) != 0 || Le32(locator + 16) != 1
            || Le64(locator + 8) != quint64(zip64At))
            return false;
        const char* z = locator - kZip64EndSize;
        if (Le32(z) != kZip64EndSig || Le64(z + 4) != quint64(kZip64EndSize - 12) || Le32(z + 16) != 0
            || Le32(z + 20) != 0 || Le64(z + 24) != Le64(z + 32))
            return false;
        // The plain record's fields say the same or defer to the Zip64 one.
        const quint64 count64 = Le64(z + 32);
        const quint64 size64 = Le64(z + 40);
        const quint64 offset64 = Le64(z + 48);
        if ((count != 0xFFFF && count != count64) || (size != 0xFFFFFFFFu && size != size64)
            || (offset != 0xFFFFFFFFu && offset != offset64))
            return false;
        count = count64;
        size = size64;
        offset = offset64;
        directoryEnd = zip64At;
    }
    if (count == 0 || offset > quint64(directoryEnd) || quint64(directoryEnd) - offset != size
        || count > size / kRecordHead)
        return false;
    directory = qint64(offset);
    return true;
}

} // namespace

bool Walk(QIODevice& device, const std::function<void(const CEntry&)>& take)
{
    const qint64 fileSize = device.size();
    qint64 directory = 0;
    qint64 directoryEnd = 0;
    quint64 count = 0;
    if (!FindDirectory(device, fileSize, directory, directoryEnd, count))
        return false;

    const int offset = QDateTime::currentDateTime().offsetFromUtc();
    CZipWindowReader records(device);
    CZipWindowReader locals(device);
    qint64 at = directory;
    // Where the next entry's local header must start: right after the
    // previous entry, the first one at the file's start.
    qint64 expected = 0;
    for (quint64 i = 0; i < count; ++i) {
        int got = 0;
        const char* head = records.BytesAt(at, kRecordHead, got);
        if (got != kRecordHead || Le32(head) != kCentralSig)
            return false;
        const int recordSize = ZipRecordSize(head);
        if (at + recordSize > directoryEnd)
            return false;
        const char* record = records.BytesAt(at, recordSize, got);
        if (got != recordSize)
            return false;

        CEntry entry;
        entry.host = int(uchar(record[5]));
        const int flags = Le16(record + 8);
        const int method = Le16(record + 10);
        if ((entry.host != kHostDos && entry.host != kHostUnix) || (flags & ~kKnownFlags) != 0 || method == kMethodAes
            || Le16(record + 34) != 0)
            return false;
        CMyFileHdr hdr;
        if (LoadMyHdr(hdr, nullptr, record, record + recordSize, false) != 0)
            return false;
        entry.name = ZipRecordNameBytes(record, entry.nameSize);
        const char* extra = entry.name + entry.nameSize;
        const int extraLength = Le16(record + 30);
        bool timed = false;
        qint64 seconds = 0;
        if (!ReadExtra(extra, extraLength, timed, seconds) || (!timed && !DosTime(Le32(record + 12), offset, seconds)))
            return false;
        entry.modified = FromFileTime(ToFileTime(QDateTime::fromSecsSinceEpoch(seconds)));

        // A name that leaves nothing once its folder's "/" goes, that ends
        // as a DOS path does, or that holds a NUL is named by the plug-in's
        // rules.
        const char last = entry.nameSize > 0 ? entry.name[entry.nameSize - 1] : '\0';
        if (entry.nameSize == 0 || (entry.nameSize == 1 && last == '/') || last == '\\'
            || std::memchr(entry.name, '\0', size_t(entry.nameSize)))
            return false;
        entry.externalAttributes = Le32(record + 38);
        const quint32 dosAttributes = entry.externalAttributes & 0xFFFF;
        const quint32 mode = entry.externalAttributes >> 16;
        const bool folderByAttributes = (dosAttributes & kAttributeFolder) != 0
                                        || (entry.host == kHostUnix && (mode & 0170000) == 0040000);
        entry.dir = last == '/';
        if ((dosAttributes & ~kPlainAttributes) != 0 || folderByAttributes != entry.dir
            || (entry.dir && hdr.uncompressedSize != 0))
            return false;
        entry.size = hdr.uncompressedSize;
        entry.packedSize = hdr.compressedSize;
        entry.crc = Le32(record + 16);
        entry.encrypted = (flags & kFlagEncrypted) != 0;

        // The local header: right where the previous entry ended, saying
        // what the record says.
        if (hdr.localHeaderOffset != quint64(expected) || hdr.compressedSize > quint64(fileSize))
            return false;
        const char* localHead = locals.LocalHeader(expected);
        if (!localHead)
            return false;
        char local[ZipLocal::kHeaderSize];
        std::memcpy(local, localHead, sizeof(local));
        const int localNameLength = Le16(local + ZipLocal::kNameLengthOffset);
        const int localExtraLength = Le16(local + ZipLocal::kExtraLengthOffset);
        if (Le16(local + 6) != flags || Le16(local + 8) != method || localNameLength != entry.nameSize)
            return false;
        const char* localName = locals.BytesAt(expected + ZipLocal::kHeaderSize, localNameLength + localExtraLength, got);
        if (got != localNameLength + localExtraLength || std::memcmp(localName, entry.name, size_t(entry.nameSize)) != 0)
            return false;
        // Every field the two copies share says the same; a header that
        // defers its CRC and sizes to a descriptor may leave them zero.
        quint64 localSize = 0;
        quint64 localPacked = 0;
        const quint32 localCrc = Le32(local + ZipLocal::kCrcOffset);
        const bool described = (flags & ZipLocal::kFlagDataDescriptor) != 0;
        if (!LocalSizes(local, localName + localNameLength, localExtraLength, localSize, localPacked)
            || Le32(local + 10) != Le32(record + 12))
            return false;
        const auto agree = [described](quint64 own, quint64 central) {
            return own == central || (described && own == 0);
        };
        if (!agree(localCrc, entry.crc) || !agree(localSize, hdr.uncompressedSize)
            || !agree(localPacked, hdr.compressedSize))
            return false;
        const qint64 dataEnd = ZipLocal::DataStart(expected, local) + qint64(hdr.compressedSize);
        expected = dataEnd;
        if (described) {
            // The descriptor right after the data says what the record
            // says, with 32-bit sizes, with or without its signature, and
            // reads so in exactly one of its forms.
            const int kWide = 24;
            const char* d = locals.BytesAt(dataEnd, kWide, got, kWide + ZipLocal::kHeaderSize);
            int forms = 0;
            int narrow = 0;
            for (const bool signature : {true, false}) {
                for (const bool wide : {false, true}) {
                    const int fields = signature ? 4 : 0;
                    const int size = fields + (wide ? 20 : 12);
                    if (got < size || (signature && Le32(d) != kDescriptorSig) || Le32(d + fields) != entry.crc)
                        continue;
                    const quint64 packed = wide ? Le64(d + fields + 4) : Le32(d + fields + 4);
                    const quint64 unpacked = wide ? Le64(d + fields + 12) : Le32(d + fields + 8);
                    if (packed == hdr.compressedSize && unpacked == hdr.uncompressedSize) {
                        ++forms;
                        narrow = wide ? 0 : size;
                    }
                }
            }
            if (forms != 1 || narrow == 0)
                return false;
            expected += narrow;
        }
        if (expected > directory)
            return false;
        take(entry);
        at += recordSize;
    }
    return at == directoryEnd && expected == directory;
}

} // namespace ZipListingWalk
