#include "backends/zip/ZipHeaderMends.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>

#include <QMap>
#include <QSet>
#include <QVector>

#include <zlib.h>

#include "backends/zip/ZipAesDecoder.h"
#include "backends/zip/ZipDescriptor.h"
#include "backends/zip/ZipDirectoryFind.h"
#include "backends/zip/ZipLayout.h"
#include "backends/zip/ZipWTools.h"
#include "backends/zip/ZipWindowReader.h"

namespace {

using ZipLocal::Le16;
using ZipLocal::Le32;
using ZipLocal::Le64;
using ZipCopies::kCrc;
using ZipCopies::kFieldCount;
using ZipCopies::kPacked;
using ZipCopies::kUnpacked;
using ZipLocal::kFlagEncrypted;
using ZipLocal::kFlagStrongEncryption;
using ZipLocal::kInZip64;
using ZipLocal::kMethodDeflated;
using ZipLocal::kMethodStored;

constexpr int kMethodAes = 99;
// The WinZip-AES block's data: vendor version, vendor id, strength, method.
constexpr int kAesFieldLength = 7;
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

// The end record the directory was found by, read from `file` whose
// position stays as it was: empty where it cannot be read whole.
QByteArray EndRecordOf(QIODevice& file, const CZipCentralDir& dir)
{
    const qint64 keep = file.pos();
    QByteArray record;
    if (file.seek(dir.EndRecordOffset()))
        record = file.read(ZipEnd::kSize);
    file.seek(keep);
    return record.size() == ZipEnd::kSize ? record : QByteArray();
}

// The end record's signature, where the directory found it whole but for
// that signature; none otherwise.
QList<CZipPatch> EndSignatureMend(const CZipCentralDir& dir)
{
    if (!dir.EndSignatureMended())
        return QList<CZipPatch>();
    return {qMakePair(dir.EndRecordOffset(), QByteArray(ZipEnd::kSignatureBytes, sizeof(ZipEnd::kSignatureBytes)))};
}

// Where an extra field (`extra`, `length` bytes) hides a Zip64 block of at
// least `needed` bytes behind one damaged byte: a block length that does
// not chain the field's blocks to its end, where a length that differs
// from it in one byte does, with such a block among them; or, the
// blocks chaining, no Zip64 block, where exactly one block of that size has
// an id one byte away from the Zip64 one. The offset in the field and the
// two bytes to read there; false where nothing (or, for an id, more than
// one block) fits. Of several lengths that fit, the shortest is taken.
// With `anyBlock` (a record that needs no Zip64 block), any length one
// byte away that chains the blocks to the field's end is taken.
bool Zip64BlockMend(const char* extra, int length, int needed, int& at, QByteArray& bytes, bool anyBlock = false)
{
    // Extra fields are small; a larger one is left as it is.
    const int kLargest = 1024;
    if (!extra || length > kLargest)
        return false;
    // Whether the blocks from `from` on chain exactly to the end, one
    // being a Zip64 block large enough (`zip64`), the walk otherwise as
    // stored.
    const auto chains = [&](int from, bool& zip64) {
        zip64 = false;
        return ZipExtra::Walk(extra + from, length - from, [&](int id, const char*, int size, int) {
                   zip64 = zip64 || (id == ZipExtra::kZip64Id && size >= needed);
                   return true;
               })
               == length - from;
    };
    // Whether exactly one of the blocks that start before `end` (each
    // whole inside the field) has a length one byte away that chains the
    // rest to the field's end with a Zip64 block among them; that length
    // (the shortest such one) is then what `at` and `bytes` give.
    const auto oneLengthChains = [&](int end) {
        int blocks = 0;
        for (int q = 0; q < end; q += 4 + Le16(extra + q + 2)) {
            const int stored = Le16(extra + q + 2);
            bool fits = false;
            for (int k = 0; k < 2 * 256; ++k) {
                const int l = k < 256 ? ((stored & 0xFF00) | k) : ((stored & 0x00FF) | ((k - 256) << 8));
                bool zip64 = false;
                if (l == stored || q + 4 + l > length || !chains(q + 4 + l, zip64) || !zip64)
                    continue;
                if (!fits || l < Le16(bytes.constData())) {
                    at = q + 2;
                    bytes = FieldBytes(quint64(l), 2);
                }
                fits = true;
            }
            blocks += fits ? 1 : 0;
        }
        return blocks == 1;
    };
    bool found = false;
    const int p = ZipExtra::Walk(extra, length, [&](int id, const char*, int size, int) {
        found = found || (id == ZipExtra::kZip64Id && size >= needed);
        return true;
    });
    if (found && p == length)
        return false;
    int candidates = 0;
    if (p == length) {
        if (anyBlock)
            return false;
        // The blocks chain: an id may be damaged.
        ZipExtra::Walk(extra, length, [&](int id, const char*, int size, int q) {
            const int near = id ^ ZipExtra::kZip64Id;
            if (size >= needed && (near & 0xFF00) * (near & 0x00FF) == 0) {
                ++candidates;
                at = q;
                bytes = FieldBytes(ZipExtra::kZip64Id, 2);
            }
            return true;
        });
        if (candidates > 0)
            return candidates == 1;
        // Or a block's length, damaged so that the block swallows the ones
        // after it up to the field's end.
        return oneLengthChains(length);
    }
    if (p + 4 > length)
        return false;
    // The block at p runs past the field: its length is damaged. Each
    // length one byte away is tried (a few hundred walks of a field of
    // bounded size).
    const int stored = Le16(extra + p + 2);
    for (int k = 0; k < 2 * 256; ++k) {
        const int l = k < 256 ? ((stored & 0xFF00) | k) : ((stored & 0x00FF) | ((k - 256) << 8));
        if (l == stored || p + 4 + l > length)
            continue;
        bool zip64 = false;
        if (!chains(p + 4 + l, zip64))
            continue;
        const bool self = Le16(extra + p) == ZipExtra::kZip64Id && l >= needed;
        if (!zip64 && !self && !found && !anyBlock)
            continue;
        // Of the lengths that chain, the shortest keeps the most blocks.
        if (candidates == 0 || l < Le16(bytes.constData())) {
            at = p + 2;
            bytes = FieldBytes(quint64(l), 2);
        }
        ++candidates;
    }
    if (candidates > 0)
        return true;
    // Or an earlier block's length is the damaged one, and the walk went
    // on through its data until a block ran past.
    return oneLengthChains(p);
}

// Fills `copy` from the fields at `fields` (file offset `fieldsAt`), with
// the sizes that say 0xFFFFFFFF taken from the Zip64 block of `extra`
// (`extraAt` in the file): false where that block is missing.
bool ReadCopy(CCopy& copy, const char* fields, qint64 fieldsAt, const char* extra, int extraLength, qint64 extraAt)
{
    for (int k = 0; k < kFieldCount; ++k) {
        const int width = ZipCopies::kFieldWidth[k];
        const char* field = fields + ZipCopies::kFieldAt[k];
        copy.value[k] = width == 2 ? quint64(Le16(field)) : Le32(field);
        copy.at[k] = fieldsAt + ZipCopies::kFieldAt[k];
        copy.width[k] = width;
    }
    copy.described = (copy.value[0] & ZipLocal::kFlagDataDescriptor) != 0;
    if (copy.value[kUnpacked] != kInZip64 && copy.value[kPacked] != kInZip64)
        return true;
    int length = 0;
    const char* block = extra ? ZipExtra::Find(extra, extraLength, ZipExtra::kZip64Id, length) : nullptr;
    int at[2];
    if (!ZipExtra::ReadZip64(block, length, {&copy.value[kUnpacked], &copy.value[kPacked]}, at))
        return false;
    for (int i = 0; i < 2; ++i) {
        const int k = i == 0 ? kUnpacked : kPacked;
        if (at[i] >= 0) {
            copy.at[k] = extraAt + (block - extra) + at[i];
            copy.width[k] = 8;
        }
    }
    return true;
}

// Whether field k of the two copies says the same (ZipCopies::Agree).
bool Agree(const CCopy& central, const CCopy& local, int k)
{
    return ZipCopies::Agree(central.value, local.value, k);
}

// The traditional ZIP cipher's keys, as a password sets them up.
class CZipCryptoKeys
{
public:
    // The encrypted header that starts the data.
    static constexpr int kHeaderSize = 12;

    explicit CZipCryptoKeys(const QByteArray& password)
        : m_Table(get_crc_table())
    {
        for (char c : password)
            Update(uchar(c));
    }
    uchar Decrypt(uchar c)
    {
        const quint32 temp = (m_Keys[2] & 0xFFFF) | 2;
        const uchar plain = uchar(c ^ uchar((temp * (temp ^ 1)) >> 8));
        Update(plain);
        return plain;
    }
    // Decrypts the kHeaderSize bytes at `header`: their last one, the check
    // byte that the password gives.
    uchar CheckByte(const char* header)
    {
        uchar check = 0;
        for (int i = 0; i < kHeaderSize; ++i)
            check = Decrypt(uchar(header[i]));
        return check;
    }

private:
    quint32 Crc(quint32 crc, uchar c) const { return quint32(m_Table[(crc ^ c) & 0xFF]) ^ (crc >> 8); }
    void Update(uchar c)
    {
        m_Keys[0] = Crc(m_Keys[0], c);
        m_Keys[1] = (m_Keys[1] + (m_Keys[0] & 0xFF)) * 134775813u + 1;
        m_Keys[2] = Crc(m_Keys[2], uchar(m_Keys[1] >> 24));
    }

    const z_crc_t* m_Table;
    quint32 m_Keys[3] = {0x12345678u, 0x23456789u, 0x34567890u};
};

// Which field the traditional cipher's check byte (the last byte of the
// header that starts the data) was taken from, by the entry's flags: the
// time where a descriptor follows the data (the writer did not know the
// CRC yet), the CRC otherwise.
int CheckByteField(quint64 flags)
{
    return (flags & ZipLocal::kFlagDataDescriptor) != 0 ? ZipCopies::kTime : kCrc;
}

// The check byte that `value` of that field gives: its high byte.
uchar CheckByteOf(int field, quint64 value)
{
    return uchar(value >> (field == ZipCopies::kTime ? 8 : 24));
}

// The check byte that `keys` give the traditional cipher's header of the
// data at `dataStart` (the keys then go on with the data after it). False
// where the header cannot be read.
bool ZipCryptoCheckByte(CZipWindowReader& reader, qint64 dataStart, CZipCryptoKeys& keys, uchar& check)
{
    int got = 0;
    const char* head =
        reader.BytesAt(dataStart, CZipCryptoKeys::kHeaderSize, got, CZipCryptoKeys::kHeaderSize);
    if (got != CZipCryptoKeys::kHeaderSize)
        return false;
    check = keys.CheckByte(head);
    return true;
}

// Whether the data at `dataStart`, up to `limit`, is what `fields` say: not
// encrypted (or under the traditional cipher, which `password`, UTF-8 bytes,
// opens: its check byte as the fields say), stored or deflated, of the
// packed size given, unpacking to the unpacked size given with the CRC
// given.
bool DataConfirms(CZipWindowReader& reader, qint64 dataStart, qint64 limit, const quint64* fields,
                  const QByteArray& password = QByteArray())
{
    const int flags = int(fields[0]);
    const int method = int(fields[1]);
    quint64 packed = fields[kPacked];
    const quint64 unpacked = fields[kUnpacked];
    const bool traditional = (flags & kFlagEncrypted) != 0 && (flags & kFlagStrongEncryption) == 0;
    if ((!traditional && (flags & (kFlagEncrypted | kFlagStrongEncryption)) != 0)
        || (traditional && password.isEmpty()) || dataStart < 0 || limit < dataStart
        || packed > quint64(limit - dataStart))
        return false;
    std::unique_ptr<CZipCryptoKeys> keys;
    if (traditional) {
        if (packed < quint64(CZipCryptoKeys::kHeaderSize))
            return false;
        keys.reset(new CZipCryptoKeys(password));
        uchar check = 0;
        const int field = CheckByteField(quint64(flags));
        if (!ZipCryptoCheckByte(reader, dataStart, *keys, check) || check != CheckByteOf(field, fields[field]))
            return false;
        dataStart += CZipCryptoKeys::kHeaderSize;
        packed -= CZipCryptoKeys::kHeaderSize;
    }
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
        QByteArray plain;
        if (keys) {
            plain = QByteArray(bytes, got);
            for (char& c : plain)
                c = char(keys->Decrypt(uchar(c)));
            bytes = plain.constData();
        }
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
    return !failed && ended && produced == unpacked && quint32(crc) == quint32(fields[kCrc]);
}

// The fields of the descriptor after the data of the entry whose packed
// size `packed` leads to it (with or without its signature), else those of
// one with its signature right before `nextHeader`; false where neither is.
// An entry whose local header holds a Zip64 block writes its descriptor's
// sizes in 8 bytes each: read as the narrow form, such a descriptor gives
// the high half of the packed size as the unpacked one. The form the header
// announces is tried first, then the other one.
bool DescriptorFields(CZipWindowReader& reader, qint64 dataStart, quint64 packed, qint64 nextHeader, bool wide,
                      quint64* fields)
{
    using namespace ZipDescriptor;
    const qint64 after = packed <= quint64(INT64_MAX - dataStart) ? dataStart + qint64(packed) : -1;
    for (const bool wideForm : {wide, !wide}) {
        const int width = wideForm ? kWide : 0;
        const int size = Size(width | kSigned);
        CFields d;
        qint64 place = after;
        int got = 0;
        bool found = place >= dataStart
                     && LeadingBack(reader.BytesAt(place, size, got, size), got, place, dataStart, wideForm,
                                    (1 << width) | (1 << (width | kSigned)), d);
        if (!found && nextHeader - size >= dataStart) {
            place = nextHeader - size;
            const char* bytes = reader.BytesAt(place, size, got, size);
            found = got == size && EndingAt(bytes, got, nextHeader, dataStart, wideForm, 1 << (width | kSigned), d);
        }
        if (found) {
            fields[kCrc] = d.crc;
            fields[kPacked] = quint64(place - dataStart);
            fields[kUnpacked] = d.unpacked;
            return true;
        }
    }
    return false;
}


// Patches that give `loser` the values of `winner` in every field where
// they disagree; empty where one of them cannot be written.
QList<CZipPatch> Overwrite(const CCopy& central, const CCopy& local, bool centralLoses, const quint64* winner)
{
    QList<CZipPatch> patches;
    const CCopy& loser = centralLoses ? central : local;
    for (int k = 0; k < kFieldCount; ++k) {
        // A local header that defers its CRC and sizes keeps them zero.
        if (!centralLoses && k >= kCrc && (winner[0] & ZipLocal::kFlagDataDescriptor) != 0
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
    if (at < 0 || at > file.size() - ZipLocal::kHeaderSize || !file.seek(at))
        return false;
    header = file.read(ZipLocal::kHeaderSize);
    ZipLocal::CHeader fields;
    if (!ZipLocal::Parse(header.constData(), header.size(), fields))
        return false;
    name = file.read(fields.nameLength);
    return name.size() == fields.nameLength;
}

// Where the local header right after the entry at `at` (its local header
// `header`, its packed size `packed`, `described` where a descriptor
// follows its data) lies: where a writer puts the next entry. -1 where no
// local header reads there.
qint64 HeaderAfter(QIODevice& file, qint64 at, const QByteArray& header, quint64 packed, bool described)
{
    const qint64 dataEnd = ZipLocal::DataStart(at, header.constData());
    if (packed > quint64(file.size()) || dataEnd > file.size() - qint64(packed))
        return -1;
    const qint64 after = dataEnd + qint64(packed);
    QByteArray next, name;
    if (!described)
        return ReadLocal(file, after, next, name) ? after : -1;
    // The descriptor, with or without its signature, of 32- or 64-bit sizes.
    char bytes[ZipDescriptor::kLargest];
    const qint64 got = file.seek(after) ? file.read(bytes, sizeof(bytes)) : 0;
    const int* order = ZipDescriptor::Order(false);
    for (int i = 0; i < 4; ++i) {
        ZipDescriptor::CFields d;
        if (!ZipDescriptor::Read(bytes, got, order[i], d))
            continue;
        const qint64 place = after + d.Size();
        if (ReadLocal(file, place, next, name))
            return place;
    }
    return -1;
}

// Two central records never share a local header: each entry has its own.
// Of records that share one, the one whose name it gives is its entry's;
// each of the others has a damaged offset, and its own local header is one
// that no record points at: one that lies right after some entry's data
// (and descriptor), where a writer puts the next entry. Such a header is
// the record's whose name it gives; where one record and one such header
// are left over, the header is the record's where the two copies agree or
// the entry's data confirms one of them (ZipConfirmedRecordMend). Reads
// nothing where no two records share an offset.
QList<CZipPatch> SharedOffsetMends(QIODevice& file, const CZipCentralDir& dir)
{
    QList<CZipPatch> patches;
    QVector<QPair<quint64, int>> byOffset;
    for (int i = 0; i < dir.Records().size(); ++i) {
        const char* record = dir.Record(i);
        const quint64 offset =
            record + ZipCentral::kSize <= dir.End() ? ZipRecordLocalOffset(record, dir.End()) : ~quint64(0);
        if (offset != ~quint64(0))
            byOffset.append(qMakePair(offset, i));
    }
    std::sort(byOffset.begin(), byOffset.end());
    bool shared = false;
    for (int k = 1; k < byOffset.size() && !shared; ++k)
        shared = byOffset.at(k).first == byOffset.at(k - 1).first;
    if (!shared)
        return patches;
    const auto pointedAt = [&byOffset](quint64 offset) {
        const auto it = std::lower_bound(byOffset.constBegin(), byOffset.constEnd(), qMakePair(offset, -1));
        return it != byOffset.constEnd() && it->first == offset;
    };
    // The records whose offset is damaged, and the headers no record
    // points at (by offset, with their names).
    QList<int> strays;
    QMap<qint64, QByteArray> orphans;
    for (int run = 0; run < byOffset.size();) {
        int next = run + 1;
        while (next < byOffset.size() && byOffset.at(next).first == byOffset.at(run).first)
            ++next;
        const quint64 offset = byOffset.at(run).first;
        QByteArray header, name;
        if (offset > quint64(INT64_MAX) || !ReadLocal(file, qint64(offset), header, name)) {
            run = next;
            continue;
        }
        // The entry the header is: the one whose name it gives, or the one
        // record that points at it.
        int owner = next - run == 1 ? byOffset.at(run).second : -1;
        for (int k = run; k < next && owner < 0; ++k)
            if (ZipCopies::SameName(ZipRecordName(dir.Record(byOffset.at(k).second)), name))
                owner = byOffset.at(k).second;
        CMyFileHdr hdr;
        if (owner < 0 || LoadMyHdr(hdr, nullptr, dir.Record(owner), dir.End(), false) != 0) {
            run = next;
            continue;
        }
        for (int k = run; k < next; ++k)
            if (byOffset.at(k).second != owner)
                strays << byOffset.at(k).second;
        const bool described =
            (Le16(dir.Record(owner) + ZipCentral::kFlagsOffset) & ZipLocal::kFlagDataDescriptor) != 0;
        const qint64 after = HeaderAfter(file, qint64(offset), header, hdr.compressedSize, described);
        QByteArray orphan, orphanName;
        if (after >= 0 && !pointedAt(quint64(after)) && ReadLocal(file, after, orphan, orphanName))
            orphans.insert(after, orphanName);
        run = next;
    }
    const auto pointTo = [&](int record, qint64 at) {
        if (Le32(dir.Record(record) + ZipCentral::kLocalOffset) == kInZip64 || quint64(at) > 0xFFFFFFFEu)
            return false;
        patches.append(qMakePair(dir.RecordAt(record) + ZipCentral::kLocalOffset, FieldBytes(quint64(at), 4)));
        orphans.remove(at);
        return true;
    };
    QList<int> left;
    for (int record : qAsConst(strays)) {
        const QByteArray name = ZipRecordName(dir.Record(record));
        const QList<qint64> named = orphans.keys(name);
        if (named.size() != 1 || !pointTo(record, named.first()))
            left << record;
    }
    if (left.size() != 1 || orphans.size() != 1)
        return patches;
    // The one header left is the one record's where it is that entry's:
    // the two copies say the same, or the data confirms one of them.
    const qint64 at = orphans.firstKey();
    const auto later = std::upper_bound(byOffset.constBegin(), byOffset.constEnd(), qMakePair(quint64(at), INT_MAX));
    const qint64 nextHeader = later != byOffset.constEnd() ? qint64(later->first) : dir.Offset();
    CZipWindowReader reader(file);
    const char* header = reader.LocalHeader(at, CZipWindowReader::AheadTo(at, nextHeader));
    if (!header)
        return patches;
    bool disagree = false;
    const QList<CZipPatch> confirmed =
        ZipConfirmedRecordMend(reader, at, QByteArray(header, ZipLocal::kHeaderSize), dir.Record(left.first()),
                               dir.End(), dir.RecordAt(left.first()), nextHeader, QByteArray(), &disagree);
    if (!disagree || !confirmed.isEmpty())
        pointTo(left.first(), at);
    return patches;
}

// Bytes lost from the entry whose header lies last before `firstMoved`
// (the first local header the lost bytes moved), while that header is its
// own: its data as its sizes say runs over that moved header. Its data is
// what is left up to there, and both copies of its packed size say so:
// the entry fails its own check, and no later entry is taken for its data
// again. Empty where the entry's data ends before that header or its
// sizes lie in a Zip64 field.
QList<CZipPatch> LostStretchSizes(QIODevice& file, const CZipCentralDir& dir, qint64 firstMoved)
{
    // The entries before it, the last first; those whose headers the lost
    // stretch took are passed over.
    QVector<QPair<qint64, int>> before;
    for (int i = 0; i < dir.Records().size(); ++i) {
        CMyFileHdr hdr;
        if (dir.Record(i) + ZipCentral::kSize <= dir.End() && LoadMyHdr(hdr, nullptr, dir.Record(i), dir.End(), false) == 0
            && hdr.localHeaderOffset < quint64(firstMoved))
            before.append(qMakePair(qint64(hdr.localHeaderOffset), i));
    }
    std::sort(before.begin(), before.end());
    int hit = -1;
    qint64 hitAt = -1;
    QByteArray header, name;
    for (int k = before.size() - 1; k >= 0 && hit < 0; --k) {
        if (ReadLocal(file, before.at(k).first, header, name) && name == ZipRecordName(dir.Record(before.at(k).second))) {
            hit = before.at(k).second;
            hitAt = before.at(k).first;
        }
    }
    if (hit < 0)
        return QList<CZipPatch>();
    const quint32 packed = Le32(dir.Record(hit) + ZipCentral::kFlagsOffset + ZipCopies::kFieldAt[ZipCopies::kPacked]);
    const quint32 ownPacked = Le32(header.constData() + ZipLocal::kFlagsOffset + ZipCopies::kFieldAt[ZipCopies::kPacked]);
    const qint64 dataStart = ZipLocal::DataStart(hitAt, header.constData());
    if (packed == kInZip64 || ownPacked == kInZip64 || dataStart > firstMoved || dataStart + qint64(packed) <= firstMoved)
        return QList<CZipPatch>();
    const QByteArray left = FieldBytes(quint64(firstMoved - dataStart), 4);
    QList<CZipPatch> patches{qMakePair(dir.RecordAt(hit) + ZipCentral::kFlagsOffset + ZipCopies::kFieldAt[ZipCopies::kPacked], left)};
    // A header that defers its sizes to a descriptor keeps none of its own.
    if (ownPacked != 0 || (Le16(header.constData() + ZipLocal::kFlagsOffset) & ZipLocal::kFlagDataDescriptor) == 0)
        patches.append(qMakePair(hitAt + ZipLocal::kFlagsOffset + ZipCopies::kFieldAt[ZipCopies::kPacked], left));
    return patches;
}

void PutLe16(QByteArray& out, quint32 value)
{
    out += char(value & 0xFF);
    out += char((value >> 8) & 0xFF);
}

void PutLe32(QByteArray& out, quint32 value)
{
    PutLe16(out, value & 0xFFFF);
    PutLe16(out, value >> 16);
}

// Inflates one piece of read data into `out`, a chunk at a time, adding what
// comes out to the CRC `sum` and to `unpacked`, and what it took to `packed`:
// the inflater's last result (Z_DATA_ERROR where it stalls on input).
int InflatePiece(z_stream& z, const QByteArray& in, QByteArray& out, uLong& sum, quint64& unpacked,
                 quint64& packed)
{
    int rc = Z_OK;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
    z.avail_in = uInt(in.size());
    while (z.avail_in > 0 && rc == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(out.data());
        z.avail_out = uInt(out.size());
        rc = inflate(&z, Z_NO_FLUSH);
        const uInt made = uInt(out.size()) - z.avail_out;
        sum = crc32(sum, reinterpret_cast<const Bytef*>(out.constData()), made);
        unpacked += made;
        if (rc == Z_OK && made == 0 && z.avail_in > 0)
            rc = Z_DATA_ERROR;
    }
    packed += quint64(in.size()) - z.avail_in;
    return rc;
}

// Inflates the raw deflated stream at `at` up to its end: its packed and
// unpacked size and CRC; false where it does not end before the file does
// or is no deflated stream. With `keys`, the stream is under the
// traditional cipher, whose keys stand at `at`.
bool InflatedStream(QIODevice& file, qint64 at, quint64& packed, quint64& unpacked, quint32& crc,
                    CZipCryptoKeys* keys = nullptr)
{
    z_stream z;
    std::memset(&z, 0, sizeof(z));
    if (!file.seek(at) || inflateInit2(&z, -MAX_WBITS) != Z_OK)
        return false;
    QByteArray out(int(kChunk), Qt::Uninitialized);
    uLong sum = crc32(0L, Z_NULL, 0);
    packed = 0;
    unpacked = 0;
    int rc = Z_OK;
    while (rc == Z_OK) {
        QByteArray in = file.read(kChunk);
        if (in.isEmpty())
            break;
        if (keys)
            for (char& c : in)
                c = char(keys->Decrypt(uchar(c)));
        rc = InflatePiece(z, in, out, sum, unpacked, packed);
    }
    inflateEnd(&z);
    crc = quint32(sum);
    return rc == Z_STREAM_END;
}

// The end of the first descriptor (with its signature) after the data at
// `dataStart` whose packed size leads back to that data, with the CRC and
// sizes it gives; -1 where none does before the end of the file. An entry
// whose local header holds a Zip64 block (`wide`) writes 64-bit sizes in
// it: that form is read first (read in the narrow form, it would give the
// high half of the packed size as the unpacked one), then the narrow one.
qint64 DescriptorLeadingBack(QIODevice& file, qint64 dataStart, bool wide, quint32& crc, quint64& packed,
                             quint64& unpacked)
{
    if (!file.seek(dataStart))
        return -1;
    const int forms = wide ? ZipDescriptor::kSignedForms : ZipDescriptor::kSignedNarrow;
    const QByteArray signature(ZipLocal::kDescriptorSignature, 4);
    qint64 from = dataStart;
    QByteArray window;
    for (;;) {
        const QByteArray piece = file.read(kChunk);
        window += piece;
        const bool last = piece.isEmpty() || file.atEnd();
        int p = -1;
        while ((p = window.indexOf(signature, p + 1)) >= 0) {
            // A descriptor the window does not hold whole is read with the
            // next piece.
            if (!last && p + ZipDescriptor::kLargest > window.size())
                break;
            ZipDescriptor::CFields d;
            if (ZipDescriptor::LeadingBack(window.constData() + p, window.size() - p, from + p, dataStart, wide, forms,
                                           d)) {
                crc = d.crc;
                packed = quint64(from + p - dataStart);
                unpacked = d.unpacked;
                return from + p + d.Size();
            }
        }
        if (last)
            return -1;
        const int keepBytes = ZipDescriptor::kLargest - 1;
        if (window.size() > keepBytes) {
            from += window.size() - keepBytes;
            window = window.right(keepBytes);
        }
    }
}

// Whether the data could confirm fields like these (DataConfirms): not
// encrypted.
bool DataConfirmable(const quint64* fields)
{
    return (fields[0] & (kFlagEncrypted | kFlagStrongEncryption)) == 0;
}

// Whether data of these flags and method is checked against its CRC only
// as a reader reads it: not encrypted, of a method not decoded here
// (DataConfirms reads stored and deflated data).
bool CheckedOnlyAsRead(quint64 flags, quint64 method)
{
    return DataConfirmable(&flags) && method != quint64(kMethodStored) && method != quint64(kMethodDeflated);
}

// Whether field k (flags, method, time or date) holds a value the format
// can hold: flags that set none of the bits it reserves, a method it
// defines, a time of day and a date that exist. Other fields: true.
bool Holdable(int k, quint64 value)
{
    // Bits 7 to 10, 12, 14 and 15 are unused or reserved.
    const quint64 kReservedFlags = 0xD780;
    switch (k) {
    case 0:
        return (value & kReservedFlags) == 0;
    case 1:
        for (quint64 method : {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 12, 14, 18, 19, 93, 94, 95, 96, 97, 98, 99})
            if (value == method)
                return true;
        return false;
    case 2:
        return (value >> 11) < 24 && ((value >> 5) & 0x3F) < 60 && (value & 0x1F) < 30;
    case 3:
        return ((value >> 5) & 0xF) >= 1 && ((value >> 5) & 0xF) <= 12 && (value & 0x1F) >= 1;
    default:
        return true;
    }
}

// For an entry whose data cannot be checked here: each field the two copies
// disagree on is taken from the copy that a third witness backs (the
// descriptor after the data for the CRC and sizes), or, for the flags,
// method, time and date, from the copy whose value the format can hold
// where the other's it cannot. Empty where some disagreement stays open.
QList<CZipPatch> OutvotedMend(const CCopy& central, const CCopy& local, const quint64* descriptor)
{
    quint64 resolved[kFieldCount];
    for (int k = 0; k < kFieldCount; ++k) {
        resolved[k] = central.value[k];
        if (Agree(central, local, k))
            continue;
        const bool centralHolds = Holdable(k, central.value[k]);
        const bool localHolds = Holdable(k, local.value[k]);
        if (k < kCrc && centralHolds != localHolds)
            resolved[k] = centralHolds ? central.value[k] : local.value[k];
        else if (k >= kCrc && descriptor && descriptor[k] == local.value[k])
            resolved[k] = local.value[k];
        else if (k >= kCrc && descriptor && descriptor[k] == central.value[k])
            resolved[k] = central.value[k];
        else
            return QList<CZipPatch>();
    }
    return Overwrite(central, local, true, resolved) + Overwrite(central, local, false, resolved);
}

// The unpacked size of the WinZip-AES entry whose data (salt, check value,
// encrypted data, code) starts at `dataStart` and runs `packed` bytes, its
// extra field `extra` (`extraLength` bytes) giving the strength and the
// method inside: where `password` opens it, its code checks and its data,
// stored or one deflated stream ending with it, unpacks whole. False
// otherwise.
bool AesUnpackedSize(CZipWindowReader& reader, qint64 dataStart, quint64 packed, const char* extra, int extraLength,
                     const QByteArray& password, quint64& unpacked)
{
    int length = 0;
    const char* block = extra ? ZipExtra::Find(extra, extraLength, ZipExtra::kAesId, length) : nullptr;
    if (!block || length < 7 || password.isEmpty())
        return false;
    const int strength = uchar(block[4]);
    const int method = Le16(block + 5);
    if (strength < 1 || strength > 3 || (method != kMethodStored && method != kMethodDeflated))
        return false;
    const int salt = CZipAesDecoder::SaltLength(strength);
    const qint64 overhead = salt + 2 + CZipAesDecoder::kMacLength;
    if (packed < quint64(overhead) || packed > quint64(INT64_MAX - dataStart))
        return false;
    int got = 0;
    const char* head = reader.BytesAt(dataStart, salt + 2, got, salt + 2);
    if (got != salt + 2)
        return false;
    const QByteArray saltAndCheck(head, got);
    CZipAesDecoder aes;
    if (!aes.Init(password, strength, reinterpret_cast<const uchar*>(saltAndCheck.constData()),
                  reinterpret_cast<const uchar*>(saltAndCheck.constData() + salt)))
        return false;
    z_stream z;
    std::memset(&z, 0, sizeof(z));
    if (method == kMethodDeflated && inflateInit2(&z, -MAX_WBITS) != Z_OK)
        return false;
    QByteArray out(int(kChunk), Qt::Uninitialized);
    const qint64 end = dataStart + qint64(packed) - CZipAesDecoder::kMacLength;
    bool ended = method == kMethodStored;
    bool failed = false;
    unpacked = 0;
    for (qint64 at = dataStart + salt + 2; at < end && !failed;) {
        const qint64 want = qMin(kChunk, end - at);
        const char* bytes = reader.BytesAt(at, want, got, want);
        if (got != want) {
            failed = true;
            break;
        }
        QByteArray chunk(bytes, got);
        at += got;
        aes.Decrypt(chunk.data(), chunk.size());
        if (method == kMethodStored) {
            unpacked += quint64(chunk.size());
            continue;
        }
        z.next_in = reinterpret_cast<Bytef*>(chunk.data());
        z.avail_in = uInt(chunk.size());
        while (z.avail_in > 0 && !ended && !failed) {
            z.next_out = reinterpret_cast<Bytef*>(out.data());
            z.avail_out = uInt(out.size());
            const int rc = inflate(&z, Z_NO_FLUSH);
            const uInt made = uInt(out.size()) - z.avail_out;
            unpacked += made;
            failed = (rc != Z_OK && rc != Z_STREAM_END) || (rc == Z_OK && made == 0);
            ended = rc == Z_STREAM_END;
        }
        // The stream must end exactly where the code begins.
        if (ended && (z.avail_in > 0 || at != end))
            failed = true;
    }
    if (method == kMethodDeflated)
        inflateEnd(&z);
    const char* mac = reader.BytesAt(end, CZipAesDecoder::kMacLength, got, CZipAesDecoder::kMacLength);
    return !failed && ended && got == CZipAesDecoder::kMacLength && aes.Verify(reinterpret_cast<const uchar*>(mac));
}

// A traditionally encrypted entry whose copies disagree on its time (a
// descriptor follows its data) or its CRC (none does) and on nothing else:
// the check byte that the password gives is the high byte of the field as
// it was written, and the copy that holds it is read in both. Empty where
// neither or both copies fit.
QList<CZipPatch> CheckByteMend(CZipWindowReader& reader, const CCopy& central, const CCopy& own,
                               const quint64* fromLocal, qint64 dataStart, const QByteArray& password)
{
    const quint64 flags = central.value[0];
    if (!Agree(central, own, 0) || (flags & kFlagEncrypted) == 0 || (flags & kFlagStrongEncryption) != 0
        || central.value[1] == quint64(kMethodAes))
        return QList<CZipPatch>();
    const int field = CheckByteField(flags);
    uchar check = 0;
    CZipCryptoKeys keys(password);
    if (password.isEmpty() || !ZipCryptoCheckByte(reader, dataStart, keys, check))
        return QList<CZipPatch>();
    quint64 resolved[kFieldCount];
    for (int k = 0; k < kFieldCount; ++k) {
        resolved[k] = central.value[k];
        if (Agree(central, own, k))
            continue;
        if (k != field)
            return QList<CZipPatch>();
        const bool centralFits = CheckByteOf(field, central.value[k]) == check;
        const bool localFits = CheckByteOf(field, fromLocal[k]) == check;
        if (centralFits == localFits)
            return QList<CZipPatch>();
        resolved[k] = centralFits ? central.value[k] : fromLocal[k];
    }
    return Overwrite(central, own, true, resolved) + Overwrite(central, own, false, resolved);
}

// The patches for an entry whose two copies disagree (ZipConfirmedRecordMend):
// `fromLocal`, the local header's fields with the record's CRC and sizes
// where it defers them; `fromDescriptor`, with the descriptor's where it
// has one.
QList<CZipPatch> FieldsMend(CZipWindowReader& reader, const CCopy& central, const CCopy& own, qint64 dataStart,
                            qint64 nextHeader, qint64 at, const quint64* fromLocal, const quint64* fromDescriptor,
                            bool hasDescriptor, const QByteArray& localExtra, const QByteArray& password)
{
    // The data ends before the next header; without one nothing confirms.
    const qint64 limit = nextHeader > at ? nextHeader : -1;
    // An entry without data (a folder) loses nothing to a header that
    // disagrees: its record stands as it is. But no data checks with any
    // CRC of none, so a record of no data is no witness: where the local
    // header gives data that checks with its fields, that record's fields
    // were damaged (zeroed, say) and the local header's are read.
    if (central.value[kPacked] == 0 && central.value[kUnpacked] == 0) {
        if (fromLocal[kPacked] > 0 && DataConfirms(reader, dataStart, limit, fromLocal, password))
            return Overwrite(central, own, true, fromLocal);
        return QList<CZipPatch>();
    }

    const bool centralConfirmed = DataConfirms(reader, dataStart, limit, central.value, password);
    const bool localConfirmed = DataConfirms(reader, dataStart, limit, fromLocal, password);
    const bool descriptorConfirmed =
        hasDescriptor && DataConfirms(reader, dataStart, limit, fromDescriptor, password);
    // The record stands where the data confirms it, whatever else the
    // local header says.
    if (centralConfirmed)
        return Overwrite(central, own, false, central.value);
    if (localConfirmed)
        return Overwrite(central, own, true, fromLocal);
    if (descriptorConfirmed)
        return Overwrite(central, own, true, fromDescriptor);
    // Each copy damaged in a field of its own: the data confirms the one mix
    // of the two that holds what was written. A few fields at most, as each
    // mix tried reads the data once.
    const auto confirmedMix = [&](const quint64* other, const QList<int>& differ, quint64* winner) {
        if (differ.size() < 2 || differ.size() > 3)
            return false;
        int found = 0;
        for (int mask = 1; mask + 1 < (1 << differ.size()) && found < 2; ++mask) {
            quint64 mix[kFieldCount];
            std::copy(central.value, central.value + kFieldCount, mix);
            for (int i = 0; i < differ.size(); ++i)
                if ((mask & (1 << i)) != 0)
                    mix[differ.at(i)] = other[differ.at(i)];
            if (DataConfirms(reader, dataStart, limit, mix, password)) {
                std::copy(mix, mix + kFieldCount, winner);
                ++found;
            }
        }
        return found == 1;
    };
    QList<int> differ;
    for (int k = 0; k < kFieldCount; ++k)
        if (!Agree(central, own, k))
            differ << k;
    quint64 winner[kFieldCount];
    if (confirmedMix(fromLocal, differ, winner))
        return Overwrite(central, own, true, winner) + Overwrite(central, own, false, winner);
    // The same of the record and the descriptor, where the local header
    // defers to it.
    QList<int> differFromDescriptor;
    for (int k = kCrc; hasDescriptor && k <= kUnpacked; ++k)
        if (central.value[k] != fromDescriptor[k])
            differFromDescriptor << k;
    if (confirmedMix(fromDescriptor, differFromDescriptor, winner))
        return Overwrite(central, own, true, winner);
    if (!DataConfirmable(central.value) && !DataConfirmable(fromLocal)) {
        // A WinZip-AES entry keeps no CRC and no descriptor: with the
        // password, its code and the end of its data witness its size.
        quint64 witness[kFieldCount];
        quint64 unpacked = 0;
        if (!hasDescriptor && central.value[1] == quint64(kMethodAes) && own.value[1] == quint64(kMethodAes)
            && Agree(central, own, kPacked)
            && AesUnpackedSize(reader, dataStart, central.value[kPacked], localExtra.constData(),
                               localExtra.size(), password, unpacked)) {
            std::copy(central.value, central.value + kFieldCount, witness);
            witness[kUnpacked] = unpacked;
            return OutvotedMend(central, own, witness);
        }
        const QList<CZipPatch> checked = CheckByteMend(reader, central, own, fromLocal, dataStart, password);
        if (!checked.isEmpty())
            return checked;
        return OutvotedMend(central, own, hasDescriptor ? fromDescriptor : nullptr);
    }
    return QList<CZipPatch>();
}

// A name never holds a NUL byte: a record whose name does is damaged there.
// Where its local header (`local`, at `at`) gives a name of the same length
// that holds none, and the entry's data checks with the record's CRC under
// one of the `witnesses` (the copies of its fields: the record's, the local
// header's, the descriptor's; null where there is none), that header is
// the entry's own and its name is read in the record. Empty otherwise.
QList<CZipPatch> NameMend(CZipWindowReader& reader, qint64 at, const QByteArray& local, const char* record,
                          const char* end, qint64 recordAt, qint64 nextHeader, const quint64* const (&witnesses)[3],
                          const QByteArray& password)
{
    int size = 0;
    const char* name = ZipRecordNameBytes(record, size);
    if (size == 0 || name + size > end || !std::memchr(name, '\0', size_t(size))
        || Le16(local.constData() + ZipLocal::kNameLengthOffset) != size)
        return QList<CZipPatch>();
    int got = 0;
    const char* own = reader.BytesAt(at + ZipLocal::kHeaderSize, size, got, size);
    if (got != size || std::memchr(own, '\0', size_t(size)))
        return QList<CZipPatch>();
    const QByteArray ownName(own, size);
    const qint64 dataStart = ZipLocal::DataStart(at, local.constData());
    const qint64 limit = nextHeader > at ? nextHeader : -1;
    for (const quint64* fields : witnesses) {
        if (fields && fields[kCrc] == witnesses[0][kCrc] && DataConfirms(reader, dataStart, limit, fields, password))
            return {qMakePair(recordAt + ZipCentral::kSize, ownName)};
    }
    return QList<CZipPatch>();
}

// Both copies of a WinZip-AES entry carry its AES block (strength, method
// inside), which a writer puts after the other blocks of the extra field.
// Where the record's blocks run sound (each chaining, none of id 0) up to a
// rest of exactly that block's length that holds none, while the local
// header (`local`, at `at`) holds one under which the entry's data, opened
// with `password`, ends where the record's packed size says, unpacks to
// the size it gives and passes its authentication code, that rest was the
// record's block, damaged: the local header's is read there. Empty
// otherwise.
QList<CZipPatch> AesFieldMend(CZipWindowReader& reader, qint64 at, const QByteArray& local, const char* record,
                              const char* end, qint64 recordAt, const QByteArray& localExtra,
                              const QByteArray& password)
{
    const int kBlockSize = 4 + kAesFieldLength;
    const int nameLength = Le16(record + ZipCentral::kNameLengthOffset);
    const int extraLength = Le16(record + ZipCentral::kExtraLengthOffset);
    const char* extra = record + ZipCentral::kSize + nameLength;
    int length = 0;
    if (password.isEmpty() || Le16(record + ZipCentral::kMethodOffset) != kMethodAes
        || Le16(local.constData() + ZipLocal::kMethodOffset) != kMethodAes || extra + extraLength > end
        || extraLength < kBlockSize || ZipExtra::Find(extra, extraLength, ZipExtra::kAesId, length))
        return QList<CZipPatch>();
    const int sound = ZipExtra::Walk(extra, extraLength, [](int id, const char*, int, int) { return id != 0; });
    const char* own = localExtra.isNull()
                          ? nullptr
                          : ZipExtra::Find(localExtra.constData(), localExtra.size(), ZipExtra::kAesId, length);
    if (sound != extraLength - kBlockSize || !own || length != kAesFieldLength)
        return QList<CZipPatch>();
    quint64 unpacked = 0;
    const quint64 packed = Le32(record + ZipCentral::kPackedOffset);
    if (packed == kInZip64
        || !AesUnpackedSize(reader, ZipLocal::DataStart(at, local.constData()), packed, localExtra.constData(),
                            localExtra.size(), password, unpacked)
        || unpacked != Le32(record + ZipCentral::kUnpackedOffset))
        return QList<CZipPatch>();
    return {qMakePair(recordAt + ZipCentral::kSize + nameLength + sound, QByteArray(own - 4, kBlockSize))};
}

// The keys that `password` (UTF-8 bytes) gives the entry whose local
// header is `header` and whose data starts at `dataStart`, gone on past
// the cipher's header that starts the data: where the entry is under the
// traditional cipher and the password's check byte fits (the time's high
// byte where a descriptor follows, the CRC's otherwise). Null otherwise.
std::unique_ptr<CZipCryptoKeys> OpenedCipher(QIODevice& file, qint64 dataStart, const char* header,
                                             const QByteArray& password)
{
    const int flags = Le16(header + ZipLocal::kFlagsOffset);
    if (password.isEmpty() || (flags & kFlagEncrypted) == 0 || (flags & kFlagStrongEncryption) != 0
        || Le16(header + ZipLocal::kMethodOffset) == kMethodAes || !file.seek(dataStart))
        return nullptr;
    const QByteArray head = file.read(CZipCryptoKeys::kHeaderSize);
    if (head.size() != CZipCryptoKeys::kHeaderSize)
        return nullptr;
    std::unique_ptr<CZipCryptoKeys> keys(new CZipCryptoKeys(password));
    const int field = CheckByteField(quint64(flags));
    const uchar check = CheckByteOf(field, field == ZipCopies::kTime ? Le16(header + ZipLocal::kTimeOffset)
                                                                     : Le32(header + ZipLocal::kCrcOffset));
    return keys->CheckByte(head.constData()) == check ? std::move(keys) : nullptr;
}

// A stored entry under the traditional cipher whose data runs to the end of
// the file (cut at its descriptor; stored data does not tell where it
// ends): where `keys` (OpenedCipher) open it, the data is read to the end
// of the file for its packed and unpacked size and CRC. False where it
// holds nothing past the cipher's header.
bool DecryptedToEnd(QIODevice& file, qint64 dataStart, CZipCryptoKeys& keys, quint64& packed, quint64& unpacked,
                    quint32& crc)
{
    const int kCipherHeader = CZipCryptoKeys::kHeaderSize;
    if (!file.seek(dataStart + kCipherHeader))
        return false;
    uLong sum = crc32(0L, Z_NULL, 0);
    packed = kCipherHeader;
    unpacked = 0;
    for (QByteArray in = file.read(kChunk); !in.isEmpty(); in = file.read(kChunk)) {
        for (char& c : in)
            c = char(keys.Decrypt(uchar(c)));
        sum = crc32(sum, reinterpret_cast<const Bytef*>(in.constData()), uInt(in.size()));
        unpacked += quint64(in.size());
        packed += quint64(in.size());
    }
    crc = quint32(sum);
    return packed > quint64(kCipherHeader);
}

// Whether a local header reads whole at `at`: its signature, a name, and
// its name and extra field within the file. A walk that has lost its
// place takes only such a header for the next entry.
bool LocalHeaderReads(QIODevice& file, qint64 at, qint64 size)
{
    QByteArray header, name;
    return ReadLocal(file, at, header, name) && !name.isEmpty()
           && ZipLocal::DataStart(at, header.constData()) <= size;
}

// The first place at or after `from` where a local header reads whole;
// -1 where none does before the end of the file.
qint64 NextLocalHeader(QIODevice& file, qint64 from, qint64 size)
{
    const QByteArray signature(ZipLocal::kSignature, sizeof(ZipLocal::kSignature));
    for (qint64 base = from; base >= 0 && base + ZipLocal::kHeaderSize <= size;) {
        if (!file.seek(base))
            return -1;
        const QByteArray window = file.read(kChunk);
        if (window.size() < signature.size())
            return -1;
        for (int p = window.indexOf(signature); p >= 0; p = window.indexOf(signature, p + 1))
            if (LocalHeaderReads(file, base + p, size))
                return base + p;
        // A signature split by the window's end is found by the next.
        base += window.size() - (signature.size() - 1);
    }
    return -1;
}

// Whether the unencrypted data in [from, to) is a whole entry of `method`
// whose CRC is `crc`.
bool DataChecksTo(QIODevice& file, qint64 from, qint64 to, int method, quint32 crc)
{
    if (method == kMethodDeflated) {
        quint64 packed = 0, unpacked = 0;
        quint32 sum = 0;
        return InflatedStream(file, from, packed, unpacked, sum) && from + qint64(packed) == to && sum == crc;
    }
    if (method != kMethodStored || !file.seek(from))
        return false;
    uLong sum = crc32(0L, Z_NULL, 0);
    for (qint64 left = to - from; left > 0;) {
        const QByteArray in = file.read(qMin(left, kChunk));
        if (in.isEmpty())
            return false;
        sum = crc32(sum, reinterpret_cast<const Bytef*>(in.constData()), uInt(in.size()));
        left -= in.size();
    }
    return quint32(sum) == crc;
}

// Whether the entry whose data starts at `dataStart` ends at `end` as its
// header says: the file ends there or is cut within the next signature, a
// signature of the format starts there (a later header damaged is not
// this entry's), or its data checks up to there.
bool EntryEndsAt(QIODevice& file, qint64 dataStart, qint64 end, qint64 size, int flags, int method, quint32 crc)
{
    if (end < dataStart || end > size)
        return false;
    char signature[4];
    if (end + qint64(sizeof(signature)) > size)
        return true;
    if (file.seek(end) && file.read(signature, sizeof(signature)) == qint64(sizeof(signature))
        && signature[0] == 'P' && signature[1] == 'K' && signature[2] >= 1 && signature[2] <= 8 && signature[3] >= 1
        && signature[3] <= 8)
        return true;
    return (flags & (kFlagEncrypted | kFlagStrongEncryption)) == 0 && DataChecksTo(file, dataStart, end, method, crc);
}

// The sizes of an entry whose header does not tell where it ends (its sizes
// or its descriptor damaged, with its data): it runs up to the next local
// header that reads whole, at `next`, less the descriptor right before it
// whose packed size leads back to the data, whose CRC and sizes are taken.
// Otherwise its CRC stays the one its header keeps, so that its data's
// check at reading names it where that end is wrong; a deflated stream's
// own end gives its unpacked size, and the stream's CRC stands in where its
// header defers the CRC to a descriptor that is not there (`confirmed`
// false).
void SizesUpTo(QIODevice& file, qint64 dataStart, qint64 next, int flags, int method, quint32& crc, quint64& packed,
               quint64& unpacked, bool& confirmed)
{
    char bytes[ZipLocal::kDescriptorSize];
    const qint64 descriptorAt = next - ZipLocal::kDescriptorSize;
    ZipDescriptor::CFields d;
    if (descriptorAt >= dataStart && file.seek(descriptorAt) && file.read(bytes, sizeof(bytes)) == qint64(sizeof(bytes))
        && ZipDescriptor::EndingAt(bytes, sizeof(bytes), next, dataStart, false, ZipDescriptor::kSignedNarrow, d)) {
        crc = d.crc;
        packed = quint64(descriptorAt - dataStart);
        unpacked = d.unpacked;
        return;
    }
    packed = quint64(next - dataStart);
    if ((flags & (kFlagEncrypted | kFlagStrongEncryption)) != 0)
        return;
    if (method == kMethodStored) {
        unpacked = packed;
    } else if (method == kMethodDeflated) {
        quint64 streamPacked = 0, streamUnpacked = 0;
        quint32 streamCrc = 0;
        if (InflatedStream(file, dataStart, streamPacked, streamUnpacked, streamCrc)
            && streamPacked <= packed) {
            unpacked = streamUnpacked;
            if ((flags & ZipLocal::kFlagDataDescriptor) != 0 && crc == 0) {
                crc = streamCrc;
                confirmed = false;
            }
        }
    }
}

// The unpacked size that the data of an entry, starting at `dataStart` and
// ending `packed` bytes on where its header says, gives where it checks
// with the CRC its header keeps: a stored entry's packed size, a deflated
// stream's own unpacked size where the stream ends there; a WinZip-AES
// entry's (its extra field `extra`), where `password` opens it. False
// where the data does not check (or cannot be checked).
bool UnpackedSizeOfData(QIODevice& file, qint64 dataStart, quint64 packed, int flags, int method, quint32 crc,
                        const QByteArray& extra, const QByteArray& password, quint64& unpacked)
{
    if ((flags & kFlagEncrypted) != 0) {
        if (method != kMethodAes || (flags & kFlagStrongEncryption) != 0)
            return false;
        CZipWindowReader reader(file);
        return AesUnpackedSize(reader, dataStart, packed, extra.constData(), extra.size(), password, unpacked);
    }
    if (method == kMethodStored) {
        unpacked = packed;
        return DataChecksTo(file, dataStart, dataStart + qint64(packed), method, crc);
    }
    quint64 streamPacked = 0;
    quint32 sum = 0;
    return method == kMethodDeflated && InflatedStream(file, dataStart, streamPacked, unpacked, sum)
           && streamPacked == packed && sum == crc;
}

} // namespace

CZipRecovered ZipRecoverDirectory(QIODevice& file, const QByteArray& password, const CZipCentralDir* survivors)
{
    const qint64 keep = file.pos();
    const qint64 size = file.size();
    CZipRecovered found;
    QByteArray directory;
    QByteArray lostDescriptor;
    // The records a damaged directory still holds, by their local header's
    // offset; an offset that two records give is no entry's own.
    QHash<qint64, int> records;
    QSet<qint64> shared;
    for (int i = 0; survivors && i < survivors->Records().size(); ++i) {
        const quint64 offset = ZipRecordLocalOffset(survivors->Record(i), survivors->End());
        if (offset > quint64(INT64_MAX))
            continue;
        if (records.contains(qint64(offset)))
            shared.insert(qint64(offset));
        records.insert(qint64(offset), i);
    }
    for (qint64 offset : qAsConst(shared))
        records.remove(offset);
    CZipWindowReader reader(file);
    qint64 at = 0;
    while (at >= 0 && at + ZipLocal::kHeaderSize <= size && at <= qint64(0xFFFFFFFEu) && lostDescriptor.isEmpty()
           && found.count < 0xFFFF) {
        QByteArray header, name;
        if (!ReadLocal(file, at, header, name)) {
            // Past an entry whose header misled the walk, the next header
            // that reads whole goes on. Before any entry, the file may
            // have lost its front or hold other data there: nothing is
            // guessed.
            at = found.count > 0 ? NextLocalHeader(file, at + 1, size) : -1;
            continue;
        }
        // The entry's record, where the damaged directory still holds it:
        // the fields of its header that the entry's data confirms in the
        // record are read as the record says.
        const auto record = records.constFind(at);
        if (record != records.constEnd() && ZipRecordName(survivors->Record(record.value())) == name) {
            const int i = record.value();
            const QList<CZipPatch> mends =
                ZipConfirmedRecordMend(reader, at, header, survivors->Record(i), survivors->End(),
                                       survivors->RecordAt(i), NextLocalHeader(file, at + 1, size), password);
            bool mended = false;
            for (const CZipPatch& mend : mends) {
                if (mend.first < at || mend.first + mend.second.size() > at + ZipLocal::kHeaderSize)
                    continue;
                header.replace(int(mend.first - at), mend.second.size(), mend.second);
                found.patches.append(mend);
                mended = true;
            }
            if (mended)
                found.mended.append(found.count);
        }
        const char* h = header.constData();
        const int flags = Le16(h + ZipLocal::kFlagsOffset);
        const int method = Le16(h + ZipLocal::kMethodOffset);
        const qint64 dataStart = ZipLocal::DataStart(at, h);
        quint32 crc = Le32(h + ZipLocal::kCrcOffset);
        quint64 packed = Le32(h + ZipLocal::kPackedOffset);
        quint64 unpacked = Le32(h + ZipLocal::kUnpackedOffset);
        const int extraLength = Le16(h + ZipLocal::kExtraLengthOffset);
        QByteArray localExtra;
        if (file.seek(at + ZipLocal::kHeaderSize + name.size()))
            localExtra = file.read(extraLength);
        // Sizes kept in its Zip64 field; where that field cannot be read,
        // the header does not tell where the entry ends.
        int zip64Length = 0;
        const char* zip64Block =
            ZipExtra::Find(localExtra.constData(), localExtra.size(), ZipExtra::kZip64Id, zip64Length);
        const bool sizesKnown = ZipExtra::ReadZip64(zip64Block, zip64Length, {&unpacked, &packed});
        // Such a field announces a descriptor of 64-bit sizes.
        const bool zip64Local = zip64Block != nullptr;
        qint64 next = -1;
        bool confirmed = true;
        bool endUnknown = false;
        std::unique_ptr<CZipCryptoKeys> cipher;
        if ((flags & ZipLocal::kFlagDataDescriptor) == 0) {
            next = sizesKnown && packed <= quint64(size) ? dataStart + qint64(packed) : size + 1;
            // A size that leads nowhere a header or the end of the file
            // lies, and that the data does not confirm, is damaged.
            if (!EntryEndsAt(file, dataStart, next, size, flags, method, crc)) {
                const qint64 again = NextLocalHeader(file, dataStart, size);
                if (again >= 0) {
                    next = again;
                    SizesUpTo(file, dataStart, next, flags, method, crc, packed, unpacked, confirmed);
                    if (packed < kInZip64 && unpacked < kInZip64 && (flags & kFlagEncrypted) == 0
                        && DataChecksTo(file, dataStart, dataStart + qint64(packed), method, crc)) {
                        QByteArray fields;
                        PutLe32(fields, crc);
                        PutLe32(fields, quint32(packed));
                        PutLe32(fields, quint32(unpacked));
                        found.patches.append(qMakePair(at + ZipLocal::kCrcOffset, fields));
                        found.mended.append(found.count);
                    }
                } else if (next > size) {
                    break;
                }
            } else if (sizesKnown && Le32(h + ZipLocal::kUnpackedOffset) != kInZip64) {
                // With no other copy of the header, the data witnesses its
                // unpacked size: where the data checks with the header's
                // CRC up to the end its packed size gives, an unpacked size
                // that says otherwise is damaged alone, and the data's is
                // read.
                quint64 own = 0;
                if (UnpackedSizeOfData(file, dataStart, packed, flags, method, crc, localExtra, password, own)
                    && own != unpacked && own < kInZip64) {
                    unpacked = own;
                    QByteArray field;
                    PutLe32(field, quint32(own));
                    found.patches.append(qMakePair(at + ZipLocal::kUnpackedOffset, field));
                    found.mended.append(found.count);
                }
            }
        } else if (method == kMethodDeflated
                   && ((flags & kFlagEncrypted) == 0 || (cipher = OpenedCipher(file, dataStart, h, password)))) {
            // The deflated stream says where it ends, also under the
            // traditional cipher that the password opens (its header
            // counted in the packed size); the descriptor after it
            // confirms what it holds.
            const qint64 streamStart = cipher ? dataStart + CZipCryptoKeys::kHeaderSize : dataStart;
            const bool ended = InflatedStream(file, streamStart, packed, unpacked, crc, cipher.get());
            next = streamStart + qint64(packed);
            packed = quint64(next - dataStart);
            char bytes[ZipDescriptor::kLargest];
            const qint64 got = ended && file.seek(next) ? file.read(bytes, sizeof(bytes)) : 0;
            const bool withSignature = ZipDescriptor::Signed(bytes, got);
            // Damaged data may end the stream early, or never: its own
            // descriptor, found by the packed size that leads back to the
            // data, still tells where the next entry starts, and the data's
            // check at reading names the damage.
            ZipDescriptor::CFields d;
            const bool agrees = ZipDescriptor::LeadingBack(bytes, got, next, dataStart, zip64Local,
                                                           zip64Local ? ZipDescriptor::kAllForms
                                                                      : ZipDescriptor::kNarrowForms,
                                                           d)
                                && d.crc == crc && ZipDescriptor::Says(d.form, d.unpacked, unpacked);
            const qint64 described = agrees || (ended && next + ZipLocal::kDescriptorSize > size)
                                         ? -1
                                         : DescriptorLeadingBack(file, dataStart, zip64Local, crc, packed, unpacked);
            if (agrees) {
                next += d.Size();
            } else if (described >= 0) {
                next = described;
            } else if (!ended) {
                endUnknown = true;
            } else {
                confirmed = false;
                if (next + ZipLocal::kDescriptorSize > size) {
                    // Cut at or in its descriptor: one is written after it.
                    lostDescriptor = QByteArray(ZipLocal::kDescriptorSignature, 4);
                    PutLe32(lostDescriptor, crc);
                    PutLe32(lostDescriptor, quint32(packed));
                    PutLe32(lostDescriptor, quint32(unpacked));
                } else if (withSignature) {
                    next += ZipLocal::kDescriptorSize;
                }
            }
        } else {
            // The first descriptor whose packed size leads to it ends the
            // data; the data's own check at reading confirms it.
            next = DescriptorLeadingBack(file, dataStart, zip64Local, crc, packed, unpacked);
            if (next < 0) {
                // Stored under the traditional cipher and cut at its
                // descriptor: the password reads it to the end of the file.
                if (method != kMethodStored || !(cipher = OpenedCipher(file, dataStart, h, password))
                    || !DecryptedToEnd(file, dataStart, *cipher, packed, unpacked, crc)) {
                    endUnknown = true;
                } else {
                    next = dataStart + qint64(packed);
                    confirmed = false;
                    lostDescriptor = QByteArray(ZipLocal::kDescriptorSignature, 4);
                    PutLe32(lostDescriptor, crc);
                    PutLe32(lostDescriptor, quint32(packed));
                    PutLe32(lostDescriptor, quint32(unpacked));
                }
            }
        }
        if (endUnknown) {
            // Neither its data nor a descriptor tells where it ends: it
            // runs to the next header that reads, and its data's check
            // names it where that is wrong. At the cut, the walk ends.
            next = NextLocalHeader(file, dataStart, size);
            if (next < 0)
                break;
            SizesUpTo(file, dataStart, next, flags, method, crc, packed, unpacked, confirmed);
        }
        if (!confirmed)
            found.unconfirmed.append(found.count);
        // A WinZip-AES entry's field is the same in both copies, and its
        // data cannot be read without it.
        QByteArray extra;
        int length = 0;
        const char* aes = localExtra.size() == extraLength
                              ? ZipExtra::Find(localExtra.constData(), localExtra.size(), ZipExtra::kAesId, length)
                              : nullptr;
        if (aes)
            extra = QByteArray(aes - 4, length + 4);
        // Sizes beyond 32 bits go to a Zip64 field of the record.
        const bool wide = packed >= kInZip64 || unpacked >= kInZip64;
        if (wide) {
            QByteArray zip64;
            PutLe16(zip64, ZipExtra::kZip64Id);
            PutLe16(zip64, 16);
            for (quint64 value : {unpacked, packed}) {
                PutLe32(zip64, quint32(value));
                PutLe32(zip64, quint32(value >> 32));
            }
            extra.prepend(zip64);
        }
        // Its directory header, from what the local header and the data
        // say; made on no particular system, so no mode is read from it.
        directory += QByteArray(ZipCentral::kSignatureBytes, 4);
        PutLe16(directory, quint32(Le16(h + ZipLocal::kVersionOffset) & 0xFF));
        // Version needed, flags, method, time and date.
        directory += header.mid(ZipLocal::kVersionOffset, ZipLocal::kCrcOffset - ZipLocal::kVersionOffset);
        PutLe32(directory, crc);
        PutLe32(directory, wide ? kInZip64 : quint32(packed));
        PutLe32(directory, wide ? kInZip64 : quint32(unpacked));
        PutLe16(directory, quint32(name.size()));
        PutLe16(directory, quint32(extra.size()));
        PutLe16(directory, 0); // comment
        PutLe16(directory, 0); // disk
        PutLe16(directory, 0); // internal attributes
        PutLe32(directory, 0); // external attributes
        PutLe32(directory, quint32(at));
        directory += name;
        directory += extra;
        ++found.count;
        found.end = next;
        at = next;
    }
    file.seek(keep);
    if (found.count == 0)
        return CZipRecovered();
    found.tail = lostDescriptor + directory;
    QByteArray& t = found.tail;
    t += QByteArray(ZipEnd::kSignatureBytes, 4);
    PutLe32(t, 0); // disks
    PutLe16(t, quint32(found.count));
    PutLe16(t, quint32(found.count));
    PutLe32(t, quint32(directory.size()));
    PutLe32(t, quint32(found.end + lostDescriptor.size()));
    PutLe16(t, 0); // comment
    return found;
}

quint64 ZipLocalZip64PackedSize(CZipWindowReader& reader, qint64 at)
{
    int got = 0;
    const char* header = reader.BytesAt(at, ZipLocal::kHeaderSize, got);
    if (got != ZipLocal::kHeaderSize)
        return kInZip64;
    const QByteArray local(header, got);
    const int extraLength = Le16(local.constData() + ZipLocal::kExtraLengthOffset);
    const qint64 extraAt = at + ZipLocal::kHeaderSize + Le16(local.constData() + ZipLocal::kNameLengthOffset);
    const char* extra = reader.BytesAt(extraAt, extraLength, got, extraLength);
    CCopy copy;
    if (got != extraLength
        || !ReadCopy(copy, local.constData() + ZipLocal::kFlagsOffset, at + ZipLocal::kFlagsOffset, extra,
                     extraLength, extraAt))
        return kInZip64;
    return copy.value[kPacked];
}

QList<CZipPatch> ZipEndRecordMend(QIODevice& file, const CZipCentralDir& dir)
{
    if (!dir.IsWhole() || dir.EndRecordOffset() < 0)
        return QList<CZipPatch>();
    const qint64 end = dir.EndRecordOffset();
    const QByteArray record = EndRecordOf(file, dir);
    const qint64 keep = file.pos();
    QList<CZipPatch> patches;
    if (record.size() == ZipEnd::kSize
        && (Le16(record.constData() + ZipEnd::kDiskOffset) != 0
            || Le16(record.constData() + ZipEnd::kDirectoryDiskOffset) != 0))
        patches.append(qMakePair(end + ZipEnd::kDiskOffset, QByteArray(4, '\0')));
    // The Zip64 locator and end record keep disk numbers of their own: the
    // locator's disk of the Zip64 end record and count of disks, the end
    // record's own disk and the directory's.
    const qint64 locatorAt = end - ZipLocator64::kSize;
    char bytes[ZipLocator64::kSize];
    ZipLocator64::CRecord locator;
    if (locatorAt >= 0 && file.seek(locatorAt) && file.read(bytes, ZipLocator64::kSize) == ZipLocator64::kSize
        && ZipLocator64::Parse(bytes, ZipLocator64::kSize, locator)) {
        if (locator.disk != 0)
            patches.append(qMakePair(locatorAt + ZipLocator64::kDiskOffset, QByteArray(4, '\0')));
        if (locator.disks != 1)
            patches.append(qMakePair(locatorAt + ZipLocator64::kDisksOffset, QByteArray("\x01\0\0\0", 4)));
        const quint64 zip64End = locator.endOffset;
        char disks[8];
        char signature[4];
        if (zip64End < quint64(end) && file.seek(qint64(zip64End)) && file.read(signature, 4) == 4
            && std::memcmp(signature, ZipEnd64::kSignatureBytes, 4) == 0
            && file.seek(qint64(zip64End) + ZipEnd64::kDiskOffset) && file.read(disks, 8) == 8
            && (Le32(disks) != 0 || Le32(disks + 4) != 0))
            patches.append(qMakePair(qint64(zip64End) + ZipEnd64::kDiskOffset, QByteArray(8, '\0')));
    }
    bool sound = !patches.isEmpty();
    // Every entry must start on this disk and its local header lie where
    // its record says, or the archive may well span several files.
    for (int i = 0; sound && i < dir.Records().size(); ++i) {
        const char* r = dir.Record(i);
        CMyFileHdr hdr;
        char signature[4];
        sound = r + ZipCentral::kSize <= dir.End() && Le16(r + ZipCentral::kDiskOffset) == 0
                && LoadMyHdr(hdr, nullptr, r, dir.End(), false) == 0
                && hdr.localHeaderOffset <= quint64(file.size()) && file.seek(qint64(hdr.localHeaderOffset))
                && file.read(signature, 4) == 4 && std::memcmp(signature, ZipLocal::kSignature, 4) == 0;
    }
    file.seek(keep);
    if (!sound)
        return QList<CZipPatch>();
    return patches;
}

QList<CZipPatch> ZipSetEndRecordMend(QIODevice& file, const CZipCentralDir& dir, const QList<qint64>& earlier)
{
    const int parts = earlier.size() + 1;
    if (parts < 2 || parts > 0xFFFF || !dir.IsWhole() || dir.EndRecordOffset() < 0)
        return QList<CZipPatch>();
    const qint64 end = dir.EndRecordOffset();
    const QByteArray record = EndRecordOf(file, dir);
    const int last = parts - 1;
    // The directory read whole from this file starts on this part, the
    // last one.
    bool damaged = record.size() == ZipEnd::kSize
                   && (Le16(record.constData() + ZipEnd::kDiskOffset) != last
                       || Le16(record.constData() + ZipEnd::kDirectoryDiskOffset) != last);
    // The entries it puts on this part must lie here too: where they do
    // not, a part between is missing, and the numbers are sound.
    const qint64 keep = file.pos();
    for (int i = 0; damaged && i < dir.Records().size(); ++i) {
        const char* r = dir.Record(i);
        char signature[4];
        damaged = r + ZipCentral::kSize <= dir.End() && Le16(r + ZipCentral::kDiskOffset) <= last
                  && (Le16(r + ZipCentral::kDiskOffset) < last
                      || (file.seek(qint64(Le32(r + ZipCentral::kLocalOffset))) && file.read(signature, 4) == 4
                          && std::memcmp(signature, ZipLocal::kSignature, 4) == 0));
    }
    file.seek(keep);
    // The entry that starts last must then end on these parts, before the
    // directory: where its bytes need more room, a part between is missing.
    int lastStart = -1;
    for (int i = 0; damaged && i < dir.Records().size(); ++i) {
        const char* r = dir.Record(i);
        if (lastStart < 0
            || qMakePair(Le16(r + ZipCentral::kDiskOffset), Le32(r + ZipCentral::kLocalOffset))
                   > qMakePair(Le16(dir.Record(lastStart) + ZipCentral::kDiskOffset),
                               Le32(dir.Record(lastStart) + ZipCentral::kLocalOffset)))
            lastStart = i;
    }
    if (damaged && lastStart >= 0 && Le32(dir.Record(lastStart) + ZipCentral::kPackedOffset) != kInZip64) {
        const char* r = dir.Record(lastStart);
        const int disk = Le16(r + ZipCentral::kDiskOffset);
        const qint64 at = qint64(Le32(r + ZipCentral::kLocalOffset));
        const qint64 needs = ZipLocal::kHeaderSize + Le16(r + ZipCentral::kNameLengthOffset)
                             + qint64(Le32(r + ZipCentral::kPackedOffset));
        qint64 room = dir.Offset() - (disk == last ? at : 0);
        for (int d = disk; d < last; ++d)
            room += earlier.at(d) - (d == disk ? at : 0);
        damaged = needs <= room;
    }
    if (!damaged)
        return QList<CZipPatch>();
    QByteArray numbers;
    PutLe16(numbers, quint32(last));
    PutLe16(numbers, quint32(last));
    return {qMakePair(end + ZipEnd::kDiskOffset, numbers)};
}

QList<CZipPatch> ZipLastPartAlone(QIODevice& file, const CZipCentralDir& dir, QHash<int, int>& elsewhere, int& last)
{
    elsewhere.clear();
    last = 0;
    if (!dir.IsWhole() || dir.EndRecordOffset() < 0 || dir.Offset() > qint64(0xFFFFFFFE))
        return QList<CZipPatch>();
    const qint64 end = dir.EndRecordOffset();
    const QByteArray record = EndRecordOf(file, dir);
    if (record.size() != ZipEnd::kSize)
        return QList<CZipPatch>();
    last = Le16(record.constData() + ZipEnd::kDiskOffset);
    const int count = Le16(record.constData() + ZipEnd::kCountOffset);
    if (last == 0 || last == 0xFFFF || count == 0xFFFF
        || !ZipDirectoryFind::CountsHeaders(quint64(count), quint64(dir.Records().size())))
        return QList<CZipPatch>();
    QList<CZipPatch> patches;
    QByteArray oneFile(4, '\0');
    PutLe16(oneFile, quint32(count));
    patches.append(qMakePair(end + ZipEnd::kDiskOffset, oneFile));
    int here = 0;
    for (int i = 0; i < dir.Records().size(); ++i) {
        const char* r = dir.Record(i);
        if (r + ZipCentral::kSize > dir.End() || Le32(r + ZipCentral::kLocalOffset) == kInZip64)
            return QList<CZipPatch>();
        const int disk = Le16(r + ZipCentral::kDiskOffset);
        patches.append(qMakePair(dir.RecordAt(i) + ZipCentral::kDiskOffset, QByteArray(2, '\0')));
        if (disk == last) {
            ++here;
        } else {
            // Its own record: apart from every other entry's.
            QByteArray toRecord;
            PutLe32(toRecord, quint32(dir.RecordAt(i)));
            patches.append(qMakePair(dir.RecordAt(i) + ZipCentral::kLocalOffset, toRecord));
            elsewhere.insert(i, disk);
        }
    }
    if (here == 0) {
        elsewhere.clear();
        return QList<CZipPatch>();
    }
    return patches << EndSignatureMend(dir);
}

QList<CZipPatch> ZipSetWithoutParts(QIODevice& file, const CZipCentralDir& dir,
                                   const std::function<bool(int)>& missing, QHash<int, int>& elsewhere, int& last,
                                   QHash<int, QList<qint64>>& headersAtHand,
                                   const std::function<QPair<int, qint64>(qint64)>& placeOf)
{
    elsewhere.clear();
    headersAtHand.clear();
    last = 0;
    if (!dir.IsWhole() || dir.EndRecordOffset() < 0 || dir.Offset() > qint64(0xFFFFFFFE))
        return QList<CZipPatch>();
    const QByteArray record = EndRecordOf(file, dir);
    if (record.size() != ZipEnd::kSize)
        return QList<CZipPatch>();
    last = Le16(record.constData() + ZipEnd::kDiskOffset);
    const int dirDisk = Le16(record.constData() + ZipEnd::kDirectoryDiskOffset);
    if (last == 0 || last == 0xFFFF || (placeOf ? dirDisk > last : dirDisk != last))
        return QList<CZipPatch>();
    const auto place = [&placeOf, last](qint64 at) { return placeOf ? placeOf(at) : qMakePair(last, at); };
    const QPair<int, qint64> dirStart = place(dir.Offset());
    // Where each entry starts, as (part, offset): an entry runs on to where
    // the next one starts, or the directory, which a writer of sets leaves
    // no gap before.
    QVector<QPair<QPair<int, quint32>, int>> starts;
    for (int i = 0; i < dir.Records().size(); ++i) {
        const char* r = dir.Record(i);
        if (r + ZipCentral::kSize > dir.End() || Le32(r + ZipCentral::kLocalOffset) == kInZip64
            || Le16(r + ZipCentral::kDiskOffset) > last)
            return QList<CZipPatch>();
        starts.append(
            qMakePair(qMakePair(int(Le16(r + ZipCentral::kDiskOffset)), Le32(r + ZipCentral::kLocalOffset)), i));
    }
    std::sort(starts.begin(), starts.end());
    QList<CZipPatch> patches;
    for (int k = 0; k < starts.size(); ++k) {
        const int disk = starts.at(k).first.first;
        const QPair<int, quint32> next =
            k + 1 < starts.size() ? starts.at(k + 1).first : qMakePair(dirStart.first, quint32(dirStart.second));
        const int endDisk = qMax(disk, next.second > 0 ? next.first : next.first - 1);
        int gone = -1;
        for (int d = disk; gone < 0 && d <= endDisk && d < last; ++d)
            if (missing(d))
                gone = d;
        if (gone < 0)
            continue;
        // Its own record, on this part: apart from every other entry's.
        const int i = starts.at(k).second;
        const QPair<int, qint64> own = place(dir.RecordAt(i));
        QByteArray toRecord;
        PutLe16(toRecord, quint32(own.first));
        patches.append(qMakePair(dir.RecordAt(i) + ZipCentral::kDiskOffset, toRecord));
        toRecord.clear();
        PutLe32(toRecord, quint32(own.second));
        patches.append(qMakePair(dir.RecordAt(i) + ZipCentral::kLocalOffset, toRecord));
        elsewhere.insert(i, gone);
        if (gone != disk)
            headersAtHand[disk] << qint64(starts.at(k).first.second);
    }
    if (patches.isEmpty()) {
        headersAtHand.clear();
        return patches;
    }
    return patches << EndSignatureMend(dir);
}

QList<CZipPatch> ZipDirectoryMends(QIODevice& file, const CZipCentralDir& dir)
{
    const qint64 keep = file.pos();
    QList<CZipPatch> patches;
    for (qint64 at : dir.SignatureMends())
        patches.append(qMakePair(at, QByteArray(ZipCentral::kSignatureBytes, 4)));
    // The directory's bytes hold the comment lengths mended.
    for (qint64 at : dir.CommentMends())
        patches.append(qMakePair(at, dir.Bytes().mid(int(at - dir.Offset()), 2)));
    // A record whose Zip64 block one damaged byte of its extra field hides,
    // or whose extra field's blocks one damaged length keeps from chaining
    // (a reader that checks them refuses the directory).
    for (int i = 0; i < dir.Records().size(); ++i) {
        const char* record = dir.Record(i);
        CMyFileHdr hdr;
        const int loaded =
            record + ZipCentral::kSize > dir.End() ? -1 : LoadMyHdr(hdr, nullptr, record, dir.End(), false);
        if (loaded != -2 && loaded != 0)
            continue;
        const int nameLength = Le16(record + ZipCentral::kNameLengthOffset);
        const int extraLength = Le16(record + ZipCentral::kExtraLengthOffset);
        const char* extra = record + ZipCentral::kSize + nameLength;
        const qint64 extraAt = dir.RecordAt(i) + ZipCentral::kSize + nameLength;
        const int needed = 8 * (int(Le32(record + ZipCentral::kUnpackedOffset) == kInZip64)
                                + int(Le32(record + ZipCentral::kPackedOffset) == kInZip64)
                                + int(Le32(record + ZipCentral::kLocalOffset) == kInZip64));
        int where = 0;
        QByteArray bytes;
        if (extra + extraLength <= dir.End() && Zip64BlockMend(extra, extraLength, needed, where, bytes, loaded == 0))
            patches.append(qMakePair(extraAt + where, bytes));
        // A WinZip-AES entry whose field's id one damaged byte hides: the
        // one block of that field's size whose id is a byte away.
        int aesLength = 0;
        if (loaded == 0 && Le16(record + ZipCentral::kMethodOffset) == kMethodAes && extra + extraLength <= dir.End()
            && !ZipExtra::Find(extra, extraLength, ZipExtra::kAesId, aesLength)) {
            int found = 0;
            int at = -1;
            ZipExtra::Walk(extra, extraLength, [&](int id, const char*, int size, int q) {
                const int near = id ^ ZipExtra::kAesId;
                if (size == kAesFieldLength && (near & 0xFF00) * (near & 0x00FF) == 0) {
                    ++found;
                    at = q;
                }
                return true;
            });
            if (found == 1)
                patches.append(qMakePair(extraAt + at, FieldBytes(ZipExtra::kAesId, 2)));
        }
        // Or whose vendor id ("AE") one damaged byte hides: a reader that
        // checks it refuses the directory.
        const char* aes = loaded == 0 && Le16(record + ZipCentral::kMethodOffset) == kMethodAes
                                  && extra + extraLength <= dir.End()
                              ? ZipExtra::Find(extra, extraLength, ZipExtra::kAesId, aesLength)
                              : nullptr;
        if (aes && aesLength == kAesFieldLength && std::memcmp(aes + 2, "AE", 2) != 0
            && (aes[2] == 'A' || aes[3] == 'E'))
            patches.append(qMakePair(extraAt + (aes + 2 - extra), QByteArray("AE")));
    }
    // The offset and size are mended where the archive keeps them: in the
    // Zip64 end record where there is one (the end record then defers to
    // it).
    const auto endField = [&dir](qint64 zip64Field, qint64 field, quint64 value) {
        return dir.Zip64EndOffset() >= 0 ? qMakePair(dir.Zip64EndOffset() + zip64Field, FieldBytes(value, 8))
                                         : qMakePair(dir.EndRecordOffset() + field, FieldBytes(value, 4));
    };
    if (dir.OffsetMended())
        patches.append(endField(ZipEnd64::kDirectoryOffsetOffset, ZipEnd::kDirectoryOffsetOffset,
                                quint64(dir.Offset())));
    if (dir.SizeMended())
        patches.append(endField(ZipEnd64::kDirectorySizeOffset, ZipEnd::kDirectorySizeOffset,
                                quint64(dir.Bytes().size())));
    patches << EndSignatureMend(dir);
    for (qint64 at : dir.CountMends())
        patches.append(qMakePair(at, FieldBytes(quint64(dir.Records().size()) & 0xFFFF, 2)));
    // Entries that lay after bytes lost or put in before the directory are
    // read where they lie now.
    qint64 firstMoved = -1;
    for (int i = 0; dir.LostBytes() != 0 && i < dir.Records().size(); ++i) {
        const qint64 moved = dir.MovedLocalHeader(file, i);
        if (moved >= 0 && quint64(moved) < kInZip64 && Le32(dir.Record(i) + ZipCentral::kLocalOffset) != kInZip64) {
            patches.append(qMakePair(dir.RecordAt(i) + ZipCentral::kLocalOffset, FieldBytes(quint64(moved), 4)));
            firstMoved = firstMoved < 0 ? moved : std::min(firstMoved, moved);
        }
    }
    if (dir.LostBytes() > 0 && firstMoved >= 0)
        patches << LostStretchSizes(file, dir, firstMoved);
    if (dir.Zip64EndMended()) {
        const qint64 locator = dir.EndRecordOffset() - ZipLocator64::kSize;
        patches.append(
            qMakePair(locator + ZipLocator64::kEndOffset, FieldBytes(quint64(locator - ZipEnd64::kSize), 8)));
    }
    patches << ZipEndRecordMend(file, dir);
    patches << SharedOffsetMends(file, dir);
    file.seek(keep);
    return patches;
}

QList<CZipPatch> ZipConfirmedRecordMend(CZipWindowReader& reader, qint64 at, const QByteArray& local,
                                        const char* record, const char* end, qint64 recordAt, qint64 nextHeader,
                                        const QByteArray& password, bool* disagree)
{
    if (disagree)
        *disagree = false;
    if (local.size() != ZipLocal::kHeaderSize || record + ZipCentral::kSize > end)
        return QList<CZipPatch>();
    const int nameLength = Le16(record + ZipCentral::kNameLengthOffset);
    const int extraLength = Le16(record + ZipCentral::kExtraLengthOffset);
    const char* extra = record + ZipCentral::kSize + nameLength;
    // A copy that defers its sizes to a Zip64 block it does not hold gives
    // no sizes: its size fields stand as they say (0xFFFFFFFF), which
    // contradicts the other copy as much as other sizes would, and the
    // entry's data decides which copy is read.
    CCopy central;
    const bool centralSizesUnread =
        !ReadCopy(central, record + ZipCentral::kFlagsOffset, recordAt + ZipCentral::kFlagsOffset,
                  extra + extraLength <= end ? extra : nullptr, extraLength, recordAt + ZipCentral::kSize + nameLength);
    if (centralSizesUnread)
        ReadCopy(central, record + ZipCentral::kFlagsOffset, recordAt + ZipCentral::kFlagsOffset, nullptr, 0,
                 recordAt + ZipCentral::kSize + nameLength);
    const int localExtraLength = Le16(local.constData() + ZipLocal::kExtraLengthOffset);
    const qint64 localExtraAt = at + ZipLocal::kHeaderSize + Le16(local.constData() + ZipLocal::kNameLengthOffset);
    int got = 0;
    const char* localExtraBytes = reader.BytesAt(localExtraAt, localExtraLength, got, localExtraLength);
    QByteArray localExtra = got == localExtraLength ? QByteArray(localExtraBytes, got) : QByteArray();
    CCopy own;
    QList<CZipPatch> repaired;
    bool localSizesUnread = false;
    if (!ReadCopy(own, local.constData() + ZipLocal::kFlagsOffset, at + ZipLocal::kFlagsOffset,
                  localExtra.isNull() ? nullptr : localExtra.constData(), localExtra.size(), localExtraAt)) {
        // A local Zip64 block hidden by one damaged byte of the extra field
        // is read mended; the local header's sizes are then its own.
        int where = 0;
        QByteArray bytes;
        if (!localExtra.isNull() && Zip64BlockMend(localExtra.constData(), localExtra.size(), 16, where, bytes)) {
            localExtra.replace(where, bytes.size(), bytes);
            repaired.append(qMakePair(localExtraAt + where, bytes));
            localSizesUnread = !ReadCopy(own, local.constData() + ZipLocal::kFlagsOffset, at + ZipLocal::kFlagsOffset,
                                         localExtra.constData(), localExtra.size(), localExtraAt);
        } else {
            localSizesUnread = true;
        }
        if (localSizesUnread) {
            // The fields as they stand, none taken from a block.
            repaired.clear();
            ReadCopy(own, local.constData() + ZipLocal::kFlagsOffset, at + ZipLocal::kFlagsOffset, nullptr, 0,
                     localExtraAt);
        }
    }
    const bool sizesUnread = centralSizesUnread || localSizesUnread;
    const qint64 dataStart = ZipLocal::DataStart(at, local.constData());
    // What the local header says, its deferred CRC and sizes as the
    // record says; and as the descriptor after the data says.
    quint64 fromLocal[kFieldCount];
    quint64 fromDescriptor[kFieldCount];
    for (int k = 0; k < kFieldCount; ++k) {
        fromLocal[k] = own.described && k >= kCrc && own.value[k] == 0 ? central.value[k] : own.value[k];
        fromDescriptor[k] = own.value[k];
    }
    const bool described = central.described || own.described;
    int zip64Length = 0;
    const bool hasDescriptor =
        described
        && DescriptorFields(reader, dataStart, central.value[kPacked], nextHeader,
                            !localExtra.isNull()
                                && ZipExtra::Find(localExtra.constData(), localExtra.size(), ZipExtra::kZip64Id,
                                                  zip64Length),
                            fromDescriptor);
    bool agree = !sizesUnread;
    for (int k = 0; k < kFieldCount; ++k)
        agree = agree && Agree(central, own, k)
                && (!hasDescriptor || k < kCrc || fromDescriptor[k] == central.value[k]);
    if (disagree)
        *disagree = !agree;
    QList<CZipPatch> patches = repaired;
    if (!agree)
        patches << FieldsMend(reader, central, own, dataStart, nextHeader, at, fromLocal, fromDescriptor,
                              hasDescriptor, localExtra, password);
    // The same of the name, which both copies carry too.
    const quint64* witnesses[] = {central.value, fromLocal, hasDescriptor ? fromDescriptor : nullptr};
    patches << NameMend(reader, at, local, record, end, recordAt, nextHeader, witnesses, password);
    // And of the AES block, where the fields agree.
    if (agree)
        patches << AesFieldMend(reader, at, local, record, end, recordAt, localExtra, password);
    return patches;
}

QList<CZipPatch> ZipRecordMend(CZipWindowReader& reader, const CZipCentralDir& dir, int i, qint64 at,
                               const QByteArray& local, qint64 nextHeader, bool oneFile,
                               CZipDisagreement disagreement, const QByteArray& password, bool* unmended)
{
    if (unmended)
        *unmended = false;
    const char* record = i >= 0 && i < dir.Records().size() ? dir.Record(i) : nullptr;
    if (!record || record + ZipCentral::kSize > dir.End())
        return QList<CZipPatch>();
    // Where the entry's data confirms one copy of its fields, the other is
    // read as that one says.
    bool disagree = false;
    QList<CZipPatch> mends =
        ZipConfirmedRecordMend(reader, at, local, record, dir.End(), dir.RecordAt(i), nextHeader, password, &disagree);
    const QByteArray localName = reader.LocalName(at, CZipWindowReader::AheadTo(at, nextHeader));
    if (mends.isEmpty()) {
        QByteArray stored;
        const qint64 where = dir.CrcAndSizesAt(i, stored);
        const QByteArray own =
            where < 0 ? QByteArray() : ZipLocal::CrcAndSizesMend(reader, at, local, stored, nextHeader);
        // A packed size is taken where the data ends as the local header
        // says. Where only the CRC or the unpacked size differ, data that
        // is checked against its CRC only as it is read (a method not
        // decoded here) is checked against its own local header's (one
        // that gives the record's name): written and named where that copy
        // holds, failed where it is the damaged one. Otherwise a reader
        // that reads a disagreeing entry by its record leaves the record
        // standing (either copy may be the damaged one, or the next header
        // that bounds the data), while one that refuses such an entry
        // reads the local copy, so that the data is judged by its own
        // check rather than refused unread.
        const bool packedDiffers = own.mid(4, 4) != stored.mid(4, 4);
        const bool checkedAsRead =
            CheckedOnlyAsRead(Le16(record + ZipCentral::kFlagsOffset), Le16(record + ZipCentral::kMethodOffset))
            && ZipCopies::SameName(ZipRecordName(record), localName);
        if (!own.isEmpty() && (packedDiffers || checkedAsRead || disagreement == CZipDisagreement::Refused))
            mends.append(qMakePair(where, own));
    }
    if (unmended)
        *unmended = mends.isEmpty() && disagree;
    // A record that puts its entry on another disk of a one-file archive,
    // while its own local header, name and all (a name read as mended
    // counts), lies where it says: the disk number is damaged.
    if (oneFile && Le16(record + ZipCentral::kDiskOffset) != 0) {
        const qint64 nameAt = dir.RecordAt(i) + ZipCentral::kSize;
        bool named = ZipCopies::SameName(ZipRecordName(record), localName);
        for (const CZipPatch& mend : qAsConst(mends))
            named = named || mend.first == nameAt;
        if (named)
            mends.append(qMakePair(dir.RecordAt(i) + ZipCentral::kDiskOffset, QByteArray(2, '\0')));
    }
    return mends;
}

QList<CZipPatch> ZipRecordMends(QIODevice& file, const CZipCentralDir& dir, const QSet<int>& skip, QSet<int>& mended,
                                const QByteArray& password)
{
    QList<CZipPatch> mends;
    // The local headers in file order: the next one bounds an entry's data.
    QVector<QPair<qint64, int>> headers;
    for (int i = 0; i < dir.Records().size(); ++i) {
        const quint64 offset = ZipRecordLocalOffset(dir.Record(i), dir.End());
        if (offset <= quint64(INT64_MAX))
            headers.append(qMakePair(qint64(offset), i));
    }
    if (!std::is_sorted(headers.constBegin(), headers.constEnd()))
        std::sort(headers.begin(), headers.end());
    CZipWindowReader reader(file);
    for (int h = 0; h < headers.size(); ++h) {
        const int i = headers.at(h).second;
        const qint64 at = headers.at(h).first;
        const qint64 nextHeader = h + 1 < headers.size() ? headers.at(h + 1).first : dir.Offset();
        if (skip.contains(i))
            continue;
        const char* header = reader.LocalHeader(at, CZipWindowReader::AheadTo(at, nextHeader));
        if (!header)
            continue;
        const QList<CZipPatch> own =
            ZipRecordMend(reader, dir, i, at, QByteArray(header, int(ZipLocal::kHeaderSize)), nextHeader, true,
                          CZipDisagreement::ReadByRecord, password);
        if (!own.isEmpty()) {
            mends << own;
            mended.insert(i);
        }
    }
    return mends;
}
