#include "backends/zip/ZipHeaderMends.h"

#include <algorithm>
#include <cstring>

#include <QVector>

#include <zlib.h>

#include "backends/zip/ZipLayout.h"
#include "backends/zip/ZipWTools.h"
#include "backends/zip/ZipWindowReader.h"

namespace {

using ZipLocal::Le16;
using ZipLocal::Le32;
using ZipLocal::Le64;

constexpr int kEndSize = 22;
constexpr int kEndDirectoryOffset = 16;
constexpr int kRecordSize = 46;
constexpr int kRecordDiskOffset = 34;
constexpr int kRecordLocalOffset = 42;
// The fields both copies keep, from the flags on: flags, method, time,
// date, CRC, packed and unpacked size; where each starts in a central
// record and in a local header.
constexpr int kRecordFieldsOffset = 8;
constexpr int kLocalFieldsOffset = ZipLocal::kFlagsOffset;
constexpr int kFieldCount = 7;
constexpr int kFieldAt[kFieldCount] = {0, 2, 4, 6, 8, 12, 16};
constexpr int kFieldWidth[kFieldCount] = {2, 2, 2, 2, 4, 4, 4};
constexpr int kCrcField = 4;
constexpr int kPackedField = 5;
constexpr int kUnpackedField = 6;
constexpr quint32 kInZip64 = 0xFFFFFFFFu;
constexpr quint16 kZip64FieldId = 0x0001;
constexpr int kFlagEncrypted = 0x01;
constexpr int kFlagStrongEncryption = 0x40;
constexpr int kMethodStored = 0;
constexpr int kMethodDeflated = 8;
constexpr qint64 kChunk = 1 << 16;

// One copy of an entry's fields: their values (sizes as meant, also where
// a Zip64 field holds them) and where each lies in the file.
struct CCopy
{
    quint64 value[kFieldCount] = {};
    qint64 at[kFieldCount] = {};
    int width[kFieldCount] = {};
    bool described = false;
};

// The data of the first extra block with `id`, or null (its length in
// `length`).
const char* ExtraBlock(const char* extra, int extraLength, int id, int& length)
{
    for (int at = 0; at + 4 <= extraLength;) {
        const int blockLength = Le16(extra + at + 2);
        if (at + 4 + blockLength > extraLength)
            return nullptr;
        if (Le16(extra + at) == id) {
            length = blockLength;
            return extra + at + 4;
        }
        at += 4 + blockLength;
    }
    return nullptr;
}

// Fills `copy` from the fields at `fields` (file offset `fieldsAt`), with
// the sizes that say 0xFFFFFFFF taken from the Zip64 block of `extra`
// (`extraAt` in the file): false where that block is missing.
bool ReadCopy(CCopy& copy, const char* fields, qint64 fieldsAt, const char* extra, int extraLength, qint64 extraAt)
{
    for (int k = 0; k < kFieldCount; ++k) {
        copy.value[k] = kFieldWidth[k] == 2 ? quint64(Le16(fields + kFieldAt[k])) : Le32(fields + kFieldAt[k]);
        copy.at[k] = fieldsAt + kFieldAt[k];
        copy.width[k] = kFieldWidth[k];
    }
    copy.described = (copy.value[0] & ZipLocal::kFlagDataDescriptor) != 0;
    // The Zip64 block holds the unpacked size first, then the packed one,
    // each only where its 32-bit field says so.
    int length = 0;
    const char* block = nullptr;
    int used = 0;
    for (int k : {kUnpackedField, kPackedField}) {
        if (copy.value[k] != kInZip64)
            continue;
        if (!block && !(block = extra ? ExtraBlock(extra, extraLength, kZip64FieldId, length) : nullptr))
            return false;
        if (used + 8 > length)
            return false;
        copy.value[k] = Le64(block + used);
        copy.at[k] = extraAt + (block - extra) + used;
        copy.width[k] = 8;
        used += 8;
    }
    return true;
}

// Whether field k of the two copies says the same. A local header that
// defers its CRC and sizes to a descriptor may leave them zero.
bool Agree(const CCopy& central, const CCopy& local, int k)
{
    if (k >= kCrcField && local.described && local.value[k] == 0)
        return true;
    return central.value[k] == local.value[k];
}

// Whether the data at `dataStart`, up to `limit`, is what `fields` say: not
// encrypted, stored or deflated, of the packed size given, unpacking to the
// unpacked size given with the CRC given.
bool DataConfirms(CZipWindowReader& reader, qint64 dataStart, qint64 limit, const quint64* fields)
{
    const int flags = int(fields[0]);
    const int method = int(fields[1]);
    const quint64 packed = fields[kPackedField];
    const quint64 unpacked = fields[kUnpackedField];
    if ((flags & (kFlagEncrypted | kFlagStrongEncryption)) != 0 || dataStart < 0 || limit < dataStart
        || packed > quint64(limit - dataStart))
        return false;
    if (method == kMethodStored && packed != unpacked)
        return false;
    if (method != kMethodStored && method != kMethodDeflated)
        return false;
    z_stream z;
    std::memset(&z, 0, sizeof(z));
    if (method == kMethodDeflated && inflateInit2(&z, -MAX_WBITS) != Z_OK)
        return false;
    uLong crc = crc32(0L, Z_NULL, 0);
    quint64 produced = 0;
    bool ended = method == kMethodStored;
    bool failed = false;
    QByteArray out(method == kMethodDeflated ? int(kChunk) : 0, Qt::Uninitialized);
    for (qint64 at = dataStart; at < dataStart + qint64(packed) && !failed;) {
        const qint64 want = qMin(kChunk, dataStart + qint64(packed) - at);
        int got = 0;
        const char* bytes = reader.BytesAt(at, want, got, want);
        if (got != want) {
            failed = true;
            break;
        }
        at += got;
        if (method == kMethodStored) {
            crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes), uInt(got));
            produced += quint64(got);
            continue;
        }
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes));
        z.avail_in = uInt(got);
        while (z.avail_in > 0 && !ended && !failed) {
            z.next_out = reinterpret_cast<Bytef*>(out.data());
            z.avail_out = uInt(out.size());
            const int rc = inflate(&z, Z_NO_FLUSH);
            const uInt made = uInt(out.size()) - z.avail_out;
            crc = crc32(crc, reinterpret_cast<const Bytef*>(out.constData()), made);
            produced += made;
            // More than announced is no confirmation: it stops here.
            if (produced > unpacked || (rc != Z_OK && rc != Z_STREAM_END) || (rc == Z_OK && made == 0))
                failed = true;
            ended = rc == Z_STREAM_END;
        }
        // The stream must end exactly with the packed size.
        if (ended && (z.avail_in > 0 || at != dataStart + qint64(packed)))
            failed = true;
    }
    if (method == kMethodDeflated)
        inflateEnd(&z);
    return !failed && ended && produced == unpacked && quint32(crc) == quint32(fields[kCrcField]);
}

// The fields of the descriptor after the data of the entry whose packed
// size `packed` leads to it (with or without its signature), else those of
// one with its signature right before `nextHeader`; false where neither is.
bool DescriptorFields(CZipWindowReader& reader, qint64 dataStart, quint64 packed, qint64 nextHeader, quint64* fields)
{
    const qint64 places[] = {packed <= quint64(INT64_MAX - dataStart) ? dataStart + qint64(packed) : -1,
                             nextHeader - ZipLocal::kDescriptorSize};
    for (qint64 place : places) {
        if (place < dataStart)
            continue;
        int got = 0;
        const char* bytes = reader.BytesAt(place, ZipLocal::kDescriptorSize, got, ZipLocal::kDescriptorSize);
        if (got < ZipLocal::kDescriptorSize - 4)
            continue;
        const bool withSignature =
            got == ZipLocal::kDescriptorSize
            && std::memcmp(bytes, ZipLocal::kDescriptorSignature, sizeof(ZipLocal::kDescriptorSignature)) == 0;
        const char* values = withSignature ? bytes + 4 : bytes;
        // Its own packed size must lead to it.
        if (Le32(values + 4) != quint32(place - dataStart))
            continue;
        fields[kCrcField] = Le32(values);
        fields[kPackedField] = Le32(values + 4);
        fields[kUnpackedField] = Le32(values + 8);
        return true;
    }
    return false;
}

// The bytes that put `value` into the field of `copy` (its width); empty
// where the value does not fit there.
QByteArray FieldBytes(quint64 value, int width)
{
    if (width < 8 && (value >> (8 * width)) != 0)
        return QByteArray();
    QByteArray bytes(width, '\0');
    for (int i = 0; i < width; ++i)
        bytes[i] = char((value >> (8 * i)) & 0xFF);
    return bytes;
}

// Patches that give `loser` the values of `winner` in every field where
// they disagree; empty where one of them cannot be written.
QList<CZipPatch> Overwrite(const CCopy& central, const CCopy& local, bool centralLoses, const quint64* winner)
{
    QList<CZipPatch> patches;
    const CCopy& loser = centralLoses ? central : local;
    for (int k = 0; k < kFieldCount; ++k) {
        // A local header that defers its CRC and sizes keeps them zero.
        if (!centralLoses && k >= kCrcField && (winner[0] & ZipLocal::kFlagDataDescriptor) != 0
            && loser.value[k] == 0)
            continue;
        if (loser.value[k] == winner[k])
            continue;
        const QByteArray bytes = FieldBytes(winner[k], loser.width[k]);
        if (bytes.isEmpty())
            return QList<CZipPatch>();
        patches.append(qMakePair(loser.at[k], bytes));
    }
    return patches;
}

// The local header at `at`, with its name; false where there is none.
bool ReadLocal(QIODevice& file, qint64 at, QByteArray& header, QByteArray& name)
{
    if (at < 0 || !file.seek(at))
        return false;
    header = file.read(ZipLocal::kHeaderSize);
    if (header.size() != ZipLocal::kHeaderSize
        || std::memcmp(header.constData(), ZipLocal::kSignature, sizeof(ZipLocal::kSignature)) != 0)
        return false;
    const int length = Le16(header.constData() + ZipLocal::kNameLengthOffset);
    name = file.read(length);
    return name.size() == length;
}

// Of headers that share one local header, each whose name that header does
// not give is pointed at the local header right after the shared entry's
// data (and descriptor) where that one gives its name and no header points
// at it: where a writer puts the next entry. Reads nothing where no two
// headers share an offset.
QList<CZipPatch> SharedOffsetMends(QIODevice& file, const CZipCentralDir& dir)
{
    QList<CZipPatch> patches;
    QVector<QPair<quint64, int>> byOffset;
    for (int i = 0; i < dir.Records().size(); ++i) {
        CMyFileHdr hdr;
        if (dir.Record(i) + kRecordSize <= dir.End() && LoadMyHdr(hdr, nullptr, dir.Record(i), dir.End(), false) == 0)
            byOffset.append(qMakePair(hdr.localHeaderOffset, i));
    }
    std::sort(byOffset.begin(), byOffset.end());
    const auto pointedAt = [&byOffset](quint64 offset) {
        const auto it = std::lower_bound(byOffset.constBegin(), byOffset.constEnd(), qMakePair(offset, -1));
        return it != byOffset.constEnd() && it->first == offset;
    };
    for (int run = 0; run < byOffset.size();) {
        int next = run + 1;
        while (next < byOffset.size() && byOffset.at(next).first == byOffset.at(run).first)
            ++next;
        QByteArray header, name;
        if (next - run < 2 || byOffset.at(run).first > quint64(INT64_MAX)
            || !ReadLocal(file, qint64(byOffset.at(run).first), header, name)) {
            run = next;
            continue;
        }
        // The entry the shared header is: the one whose name it gives.
        int owner = -1;
        for (int k = run; k < next && owner < 0; ++k)
            if (ZipRecordName(dir.Record(byOffset.at(k).second)) == name)
                owner = byOffset.at(k).second;
        CMyFileHdr hdr;
        if (owner < 0 || LoadMyHdr(hdr, nullptr, dir.Record(owner), dir.End(), false) != 0
            || hdr.compressedSize > quint64(INT64_MAX) / 2) {
            run = next;
            continue;
        }
        qint64 after = ZipLocal::DataStart(qint64(byOffset.at(run).first), header.constData()) + qint64(hdr.compressedSize);
        if ((Le16(dir.Record(owner) + kRecordFieldsOffset) & ZipLocal::kFlagDataDescriptor) != 0) {
            char signature[4];
            after += file.seek(after) && file.read(signature, 4) == 4
                             && std::memcmp(signature, ZipLocal::kDescriptorSignature, 4) == 0
                         ? ZipLocal::kDescriptorSize
                         : ZipLocal::kDescriptorSize - 4;
        }
        QByteArray orphan, orphanName;
        if (pointedAt(quint64(after)) || !ReadLocal(file, after, orphan, orphanName)) {
            run = next;
            continue;
        }
        for (int k = run; k < next; ++k) {
            const char* record = dir.Record(byOffset.at(k).second);
            if (byOffset.at(k).second != owner && ZipRecordName(record) == orphanName
                && Le32(record + kRecordLocalOffset) != kInZip64 && quint64(after) <= 0xFFFFFFFEu) {
                patches.append(qMakePair(dir.RecordAt(byOffset.at(k).second) + kRecordLocalOffset,
                                         FieldBytes(quint64(after), 4)));
                break;
            }
        }
        run = next;
    }
    return patches;
}

} // namespace

QList<CZipPatch> ZipEndRecordMend(QIODevice& file, const CZipCentralDir& dir)
{
    if (!dir.IsWhole() || dir.EndRecordOffset() < 0)
        return QList<CZipPatch>();
    const qint64 end = dir.EndRecordOffset();
    const qint64 keep = file.pos();
    QByteArray record;
    if (file.seek(end))
        record = file.read(kEndSize);
    bool sound = record.size() == kEndSize && (Le16(record.constData() + 4) != 0 || Le16(record.constData() + 6) != 0);
    // Every entry must start on this disk and its local header lie where
    // its record says, or the archive may well span several files.
    for (int i = 0; sound && i < dir.Records().size(); ++i) {
        const char* r = dir.Record(i);
        CMyFileHdr hdr;
        char signature[4];
        sound = r + kRecordSize <= dir.End() && Le16(r + kRecordDiskOffset) == 0
                && LoadMyHdr(hdr, nullptr, r, dir.End(), false) == 0
                && hdr.localHeaderOffset <= quint64(file.size()) && file.seek(qint64(hdr.localHeaderOffset))
                && file.read(signature, 4) == 4 && std::memcmp(signature, ZipLocal::kSignature, 4) == 0;
    }
    file.seek(keep);
    if (!sound)
        return QList<CZipPatch>();
    return {qMakePair(end + 4, QByteArray(4, '\0'))};
}

QList<CZipPatch> ZipDirectoryMends(QIODevice& file, const CZipCentralDir& dir)
{
    const qint64 keep = file.pos();
    QList<CZipPatch> patches;
    for (qint64 at : dir.SignatureMends())
        patches.append(qMakePair(at, QByteArray("PK\x01\x02", 4)));
    if (dir.OffsetMended())
        patches.append(qMakePair(dir.EndRecordOffset() + kEndDirectoryOffset, FieldBytes(quint64(dir.Offset()), 4)));
    patches << ZipEndRecordMend(file, dir);
    patches << SharedOffsetMends(file, dir);
    file.seek(keep);
    return patches;
}

QList<CZipPatch> ZipConfirmedRecordMend(CZipWindowReader& reader, qint64 at, const QByteArray& local,
                                        const char* record, const char* end, qint64 recordAt, qint64 nextHeader)
{
    if (local.size() != ZipLocal::kHeaderSize || record + kRecordSize > end)
        return QList<CZipPatch>();
    const int nameLength = Le16(record + 28);
    const int extraLength = Le16(record + 30);
    const char* extra = record + kRecordSize + nameLength;
    CCopy central;
    if (!ReadCopy(central, record + kRecordFieldsOffset, recordAt + kRecordFieldsOffset,
                  extra + extraLength <= end ? extra : nullptr, extraLength, recordAt + kRecordSize + nameLength))
        return QList<CZipPatch>();
    const int localExtraLength = Le16(local.constData() + ZipLocal::kExtraLengthOffset);
    const qint64 localExtraAt = at + ZipLocal::kHeaderSize + Le16(local.constData() + ZipLocal::kNameLengthOffset);
    int got = 0;
    const char* localExtraBytes = reader.BytesAt(localExtraAt, localExtraLength, got, localExtraLength);
    const QByteArray localExtra = got == localExtraLength ? QByteArray(localExtraBytes, got) : QByteArray();
    CCopy own;
    if (!ReadCopy(own, local.constData() + kLocalFieldsOffset, at + kLocalFieldsOffset,
                  localExtra.isNull() ? nullptr : localExtra.constData(), localExtra.size(), localExtraAt))
        return QList<CZipPatch>();
    const qint64 dataStart = ZipLocal::DataStart(at, local.constData());
    // What the local header says, its deferred CRC and sizes as the
    // record says; and as the descriptor after the data says.
    quint64 fromLocal[kFieldCount];
    quint64 fromDescriptor[kFieldCount];
    for (int k = 0; k < kFieldCount; ++k) {
        fromLocal[k] = own.described && k >= kCrcField && own.value[k] == 0 ? central.value[k] : own.value[k];
        fromDescriptor[k] = own.value[k];
    }
    const bool described = central.described || own.described;
    const bool hasDescriptor =
        described && DescriptorFields(reader, dataStart, central.value[kPackedField], nextHeader, fromDescriptor);
    bool agree = true;
    for (int k = 0; k < kFieldCount; ++k)
        agree = agree && Agree(central, own, k)
                && (!hasDescriptor || k < kCrcField || fromDescriptor[k] == central.value[k]);
    if (agree)
        return QList<CZipPatch>();

    // The data ends before the next header; without one nothing confirms.
    const qint64 limit = nextHeader > at ? nextHeader : -1;

    const bool centralConfirmed = DataConfirms(reader, dataStart, limit, central.value);
    const bool localConfirmed = DataConfirms(reader, dataStart, limit, fromLocal);
    const bool descriptorConfirmed = hasDescriptor && DataConfirms(reader, dataStart, limit, fromDescriptor);
    // The record stands where the data confirms it, whatever else the
    // local header says.
    if (centralConfirmed)
        return Overwrite(central, own, false, central.value);
    if (localConfirmed)
        return Overwrite(central, own, true, fromLocal);
    if (descriptorConfirmed)
        return Overwrite(central, own, true, fromDescriptor);
    return QList<CZipPatch>();
}
