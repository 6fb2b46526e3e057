#include "backends/zip/ZipListingWalk.h"

#include "backends/zip/ZipDescriptor.h"
#include "backends/zip/ZipDirectoryFind.h"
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

constexpr int kHostDos = 0;
constexpr int kHostUnix = 3;
// General-purpose flags read the same by every reader: encrypted, the
// deflate options, a descriptor after the data, UTF-8 names.
constexpr int kKnownFlags = 0x0001 | 0x0002 | 0x0004 | 0x0008 | 0x0800;
constexpr int kMethodAes = 99;
// DOS attributes an entry may carry here: read-only, hidden, system,
// folder, archive.
constexpr quint32 kPlainAttributes = 0x37;
constexpr quint32 kAttributeFolder = 0x10;

// The extended timestamp's modification time, where the field gives one.
// False where an extra field is one the walk does not know, or its blocks
// do not fill it.
bool ReadExtra(const char* extra, int length, bool& timed, qint64& seconds)
{
    timed = false;
    bool known = true;
    const int walked = ZipExtra::Walk(extra, length, [&](int id, const char* data, int size, int) {
        if (id != ZipExtra::kTimestampId) {
            known = id == ZipExtra::kZip64Id || id == ZipExtra::kUnixOwnerId || id == ZipExtra::kUnixOwnerOldId;
            return known;
        }
        // A second timestamp field, or one without a modification time or
        // with one before 1970, is left to the plug-in.
        known = !timed && size >= 5 && (uchar(data[0]) & 1) != 0 && qint32(Le32(data + 1)) >= 0;
        if (known) {
            timed = true;
            seconds = qint32(Le32(data + 1));
        }
        return known;
    });
    return known && walked == length;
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
bool LocalSizes(const ZipLocal::CHeader& header, const char* extra, int extraLength, quint64& size, quint64& packed)
{
    packed = header.packed;
    size = header.unpacked;
    int length = 0;
    const char* block = ZipExtra::Find(extra, extraLength, ZipExtra::kZip64Id, length);
    return ZipExtra::Chains(extra, extraLength) && ZipExtra::ReadZip64(block, length, {&size, &packed});
}

// Where the archive's directory lies, as its end records give it: false
// where they are not those of one sound file.
bool FindDirectory(QIODevice& device, qint64 fileSize, qint64& directory, qint64& directoryEnd, quint64& count)
{
    if (fileSize < ZipEnd::kSize)
        return false;
    const qint64 tailLength = qMin<qint64>(fileSize, ZipEnd::kLargestTail + ZipLocator64::kSize + ZipEnd64::kSize);
    const qint64 tailStart = fileSize - tailLength;
    if (!device.seek(tailStart))
        return false;
    const QByteArray tail = device.read(tailLength);
    if (tail.size() != tailLength)
        return false;
    // The last end signature in the file must be the end record, and its
    // comment must end the file: a signature inside the comment, bytes
    // after it, or an end record found only as mended are for the plug-in
    // to weigh.
    const ZipDirectoryFind::CEndRecord found = ZipDirectoryFind::EndRecord(
        tail.constData(), int(tailLength), [](int, const ZipEnd::CRecord&) { return false; });
    if (!found.Found() || found.signatureMended || !found.last
        || found.at + ZipEnd::kSize + found.fields.commentLength != tailLength)
        return false;
    const int end = found.at;
    const ZipEnd::CRecord& record = found.fields;
    const char* e = tail.constData() + end;
    if (record.disk != 0 || record.directoryDisk != 0 || record.countOnDisk != record.count)
        return false;
    count = quint64(record.count);
    quint64 size = record.directorySize;
    quint64 offset = record.directoryOffset;
    directoryEnd = tailStart + end;
    ZipLocator64::CRecord locator;
    if (end >= ZipLocator64::kSize && ZipLocator64::Parse(e - ZipLocator64::kSize, ZipLocator64::kSize, locator)) {
        // The Zip64 end record, without extensible data, right before its
        // locator, on the one disk there is.
        const qint64 zip64At = directoryEnd - ZipLocator64::kSize - ZipEnd64::kSize;
        if (end < ZipLocator64::kSize + ZipEnd64::kSize || locator.disk != 0 || locator.disks != 1
            || locator.endOffset != quint64(zip64At))
            return false;
        ZipEnd64::CRecord z;
        if (!ZipEnd64::Parse(e - ZipLocator64::kSize - ZipEnd64::kSize, ZipEnd64::kSize, z)
            || z.recordSize != ZipEnd64::kPlainRecordSize || z.disk != 0 || z.directoryDisk != 0
            || z.countOnDisk != z.count)
            return false;
        // The plain record's fields say the same or defer to the Zip64 one.
        if ((count != 0xFFFF && count != z.count) || (size != ZipLocal::kInZip64 && size != z.directorySize)
            || (offset != ZipLocal::kInZip64 && offset != z.directoryOffset))
            return false;
        count = z.count;
        size = z.directorySize;
        offset = z.directoryOffset;
        directoryEnd = zip64At;
    }
    if (count == 0 || offset > quint64(directoryEnd) || quint64(directoryEnd) - offset != size
        || count > size / ZipCentral::kSize)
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
        const char* head = records.BytesAt(at, ZipCentral::kSize, got);
        ZipCentral::CRecord fields;
        if (!ZipCentral::Parse(head, got, fields))
            return false;
        const int recordSize = fields.Size();
        if (at + recordSize > directoryEnd)
            return false;
        const char* record = records.BytesAt(at, recordSize, got);
        if (got != recordSize)
            return false;

        CEntry entry;
        entry.host = fields.host;
        if ((entry.host != kHostDos && entry.host != kHostUnix) || (fields.flags & ~kKnownFlags) != 0
            || fields.method == kMethodAes || fields.disk != 0)
            return false;
        CMyFileHdr hdr;
        if (LoadMyHdr(hdr, nullptr, record, record + recordSize, false) != 0)
            return false;
        entry.name = ZipRecordNameBytes(record, entry.nameSize);
        const char* extra = entry.name + entry.nameSize;
        bool timed = false;
        qint64 seconds = 0;
        if (!ReadExtra(extra, fields.extraLength, timed, seconds)
            || (!timed && !DosTime(fields.dosTime, offset, seconds)))
            return false;
        entry.modified = FromFileTime(ToFileTime(QDateTime::fromSecsSinceEpoch(seconds)));

        // A name that leaves nothing once its folder's "/" goes, that ends
        // as a DOS path does, or that holds a NUL is named by the plug-in's
        // rules.
        const char last = entry.nameSize > 0 ? entry.name[entry.nameSize - 1] : '\0';
        if (entry.nameSize == 0 || (entry.nameSize == 1 && last == '/') || last == '\\'
            || std::memchr(entry.name, '\0', size_t(entry.nameSize)))
            return false;
        entry.externalAttributes = fields.externalAttributes;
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
        entry.crc = fields.crc;
        entry.encrypted = (fields.flags & ZipLocal::kFlagEncrypted) != 0;

        // The local header: right where the previous entry ended, saying
        // what the record says.
        if (hdr.localHeaderOffset != quint64(expected) || hdr.compressedSize > quint64(fileSize))
            return false;
        const char* localHead = locals.LocalHeader(expected);
        ZipLocal::CHeader own;
        if (!ZipLocal::Parse(localHead, ZipLocal::kHeaderSize, own))
            return false;
        if (own.flags != fields.flags || own.method != fields.method || own.nameLength != entry.nameSize)
            return false;
        const char* localName = locals.BytesAt(expected + ZipLocal::kHeaderSize, own.nameLength + own.extraLength, got);
        if (got != own.nameLength + own.extraLength
            || std::memcmp(localName, entry.name, size_t(entry.nameSize)) != 0)
            return false;
        // Every field the two copies share says the same.
        quint64 localSize = 0;
        quint64 localPacked = 0;
        const bool described = (fields.flags & ZipLocal::kFlagDataDescriptor) != 0;
        if (!LocalSizes(own, localName + own.nameLength, own.extraLength, localSize, localPacked))
            return false;
        const quint64 central[ZipCopies::kFieldCount] = {
            quint64(fields.flags), quint64(fields.method), fields.dosTime & 0xFFFF, fields.dosTime >> 16,
            fields.crc,            hdr.compressedSize,     hdr.uncompressedSize};
        const quint64 copy[ZipCopies::kFieldCount] = {
            quint64(own.flags), quint64(own.method), own.dosTime & 0xFFFF, own.dosTime >> 16,
            own.crc,            localPacked,         localSize};
        if (!ZipCopies::AllAgree(central, copy))
            return false;
        const qint64 dataEnd = ZipLocal::DataStart(expected, own) + qint64(hdr.compressedSize);
        expected = dataEnd;
        if (described) {
            // The descriptor right after the data says what the record
            // says, with 32-bit sizes, with or without its signature, and
            // reads so in exactly one of its forms.
            const char* bytes =
                locals.BytesAt(dataEnd, ZipDescriptor::kLargest, got, ZipDescriptor::kLargest + ZipLocal::kHeaderSize);
            int forms = 0;
            int narrow = 0;
            for (int form = 0; form < 4; ++form) {
                ZipDescriptor::CFields d;
                if (ZipDescriptor::Read(bytes, got, form, d) && d.crc == entry.crc && d.packed == hdr.compressedSize
                    && d.unpacked == hdr.uncompressedSize) {
                    ++forms;
                    narrow = (form & ZipDescriptor::kWide) != 0 ? 0 : d.Size();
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
