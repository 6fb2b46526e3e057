#include "backends/zip/ZipWTools.h"

#include "backends/zip/ZipDescriptor.h"
#include "backends/zip/ZipDirectoryFind.h"
#include "backends/zip/ZipLayout.h"

#include <QHash>
#include <QTextCodec>
#include <QVector>

#include <algorithm>
#include <cstring>

#include <cryptopp/pwdbased.h>
#include <cryptopp/sha.h>

#include <zlib.h>

#include "foundation/FileNameBytes.h"
#include "foundation/ResultCodes.h"

namespace {

constexpr int kMethodAes = 99;
constexpr int kPbkdf2Rounds = 1000;

using ZipLocal::Le16;
using ZipLocal::Le32;
using ZipLocal::Le64;

// Restores a device's position when it goes out of scope.
class CPositionKeeper
{
public:
    explicit CPositionKeeper(QIODevice& file)
        : m_File(file)
        , m_Pos(file.pos())
    {
    }
    ~CPositionKeeper() { m_File.seek(m_Pos); }

private:
    QIODevice& m_File;
    qint64 m_Pos;
};

bool ReadAt(QIODevice& file, qint64 offset, char* buffer, qint64 length)
{
    return offset >= 0 && file.seek(offset) && file.read(buffer, length) == length;
}

int NameLength(const char* record)
{
    return Le16(record + ZipCentral::kNameLengthOffset);
}

int ExtraLength(const char* record)
{
    return Le16(record + ZipCentral::kExtraLengthOffset);
}

// The header's extra field, or null when it does not fit before `end`.
const char* ExtraField(const char* record, const char* end)
{
    const char* extra = record + ZipCentral::kSize + NameLength(record);
    if (extra + ExtraLength(record) > end)
        return nullptr;
    return extra;
}

// The key strength of the header's WinZip-AES field; 0 when it has none or
// the strength is not 1, 2 or 3.
int AesStrength(const char* record, const char* end)
{
    CZipAesField field;
    return ZipReadAesField(record, end, field) ? field.strength : 0;
}

} // namespace

ZipListener::~ZipListener() = default;

bool ZipReadAesField(const char* record, const char* end, CZipAesField& field)
{
    const char* extra = ExtraField(record, end);
    if (!extra)
        return false;
    int length = 0;
    const char* block = ZipExtra::Find(extra, ExtraLength(record), ZipExtra::kAesId, length);
    // Vendor version (2), vendor id (2), strength (1), method (2).
    if (!block || length < 7)
        return false;
    const int strength = uchar(block[4]);
    if (strength < 1 || strength > 3)
        return false;
    field.vendorVersion = Le16(block);
    field.strength = strength;
    field.method = Le16(block + 5);
    return true;
}

// --- Header fields ----------------------------------------------------------------

int ZipRecordMethod(const char* record)
{
    return Le16(record + ZipCentral::kMethodOffset);
}

const char* ZipRecordNameBytes(const char* record, int& size)
{
    size = NameLength(record);
    return record + ZipCentral::kSize;
}

QByteArray ZipRecordName(const char* record)
{
    int size = 0;
    const char* bytes = ZipRecordNameBytes(record, size);
    return QByteArray(bytes, size);
}

int ZipRecordSize(const char* record)
{
    return ZipCentral::RecordSize(record);
}

bool ZipUnicodePath(const char* field, int length, const char* stored, int storedSize, QString& name)
{
    // Version (1), CRC-32 of the stored name (4), the name in UTF-8.
    if (!field || length <= 5 || uchar(field[0]) != 1 || storedSize < 0)
        return false;
    const quint32 crc = quint32(crc32(0L, reinterpret_cast<const Bytef*>(stored), uInt(storedSize)));
    if (Le32(field + 1) != crc)
        return false;
    QTextCodec::ConverterState state;
    const QString text = QTextCodec::codecForName("UTF-8")->toUnicode(field + 5, length - 5, &state);
    if (state.invalidChars != 0 || state.remainingChars != 0)
        return false;
    name = text;
    return true;
}

bool ZipRecordUnicodePath(const char* record, const char* end, const char* stored, int storedSize, QString& name)
{
    const char* extra = ExtraField(record, end);
    if (!extra)
        return false;
    int length = 0;
    const char* field = ZipExtra::Find(extra, ExtraLength(record), ZipExtra::kUnicodePathId, length);
    return ZipUnicodePath(field, length, stored, storedSize, name);
}

// --- CZipCentralDir -------------------------------------------------------------------

void CZipCentralDir::Clear()
{
    m_Bytes.clear();
    m_Records.clear();
    m_Offset = 0;
    m_EndOffset = -1;
    m_SignatureMends.clear();
    m_CommentMends.clear();
    m_OffsetMended = false;
    m_SizeMended = false;
    m_LostBytes = 0;
    m_CountMends.clear();
    m_EndSignatureMended = false;
    m_Zip64EndMended = false;
    m_Zip64EndOffset = -1;
    m_Loaded = false;
    m_Whole = false;
}

namespace {
// Whether a local header with the signature and the name given starts at
// `offset` of `file`.
bool LocalHeaderNamedAt(QIODevice& file, qint64 offset, const char* name, int nameLength)
{
    char local[ZipLocal::kHeaderSize];
    ZipLocal::CHeader header;
    if (!ReadAt(file, offset, local, ZipLocal::kHeaderSize) || !ZipLocal::Parse(local, ZipLocal::kHeaderSize, header)
        || header.nameLength != nameLength)
        return false;
    QByteArray stored(nameLength, '\0');
    return ReadAt(file, offset + ZipLocal::kHeaderSize, stored.data(), nameLength)
           && std::memcmp(stored.constData(), name, size_t(nameLength)) == 0;
}

// Whether the extra field of `record` (whole in memory) is a chain of
// blocks that ends where the field does, and the local header at the
// record's offset in `file` gives the record's name.
bool NameAndExtraWhole(QIODevice& file, const char* record)
{
    if (!ZipExtra::Chains(record + ZipCentral::kSize + NameLength(record), ExtraLength(record)))
        return false;
    const quint32 offset = Le32(record + ZipCentral::kLocalOffset);
    return offset != ZipLocal::kInZip64
           && LocalHeaderNamedAt(file, qint64(offset), record + ZipCentral::kSize, NameLength(record));
}
} // namespace

int CZipCentralDir::WalkRecords(QIODevice& file, bool mendComments)
{
    m_Records.clear();
    m_SignatureMends.clear();
    m_CommentMends.clear();
    const auto endsAtHeader = [this](int next) {
        return next == m_Bytes.size()
               || (next + 4 <= m_Bytes.size() && Le32(m_Bytes.constData() + next) == ZipCentral::kSignature);
    };
    int at = 0;
    while (at + ZipCentral::kSize <= m_Bytes.size()) {
        const char* record = m_Bytes.constData() + at;
        int recordSize = ZipRecordSize(record);
        // A header whose extra length alone is damaged, so that its blocks
        // do not fill it or it lacks the Zip64 block its fields defer to:
        // with the length that ends it where the next header begins (one
        // byte away from the stored one), its extra field's blocks fill it.
        CMyFileHdr hdr;
        if (mendComments && Le32(record) == ZipCentral::kSignature && !endsAtHeader(at + recordSize)
            && at + ZipCentral::kSize + NameLength(record) <= m_Bytes.size()
            && (LoadMyHdr(hdr, nullptr, record, End(), false) == -2
                || at + ZipCentral::kSize + NameLength(record) + ExtraLength(record) > m_Bytes.size()
                || !NameAndExtraWhole(file, record))) {
            const int named = ZipCentral::kSize + NameLength(record);
            int next = m_Bytes.indexOf(QByteArray::fromRawData(ZipCentral::kSignatureBytes, 4), at + named);
            if (next < 0)
                next = m_Bytes.size();
            const int stated = ExtraLength(record);
            const int extra = next - at - named - Le16(record + ZipCentral::kCommentLengthOffset);
            // Writing may detach the bytes from a copy kept of them.
            char* field = m_Bytes.data() + at + ZipCentral::kExtraLengthOffset;
            record = m_Bytes.constData() + at;
            const QByteArray keep(field, 2);
            if (extra >= 0 && extra != stated && extra <= 0xFFFF
                && ((extra & 0xFF) == (stated & 0xFF) || (extra >> 8) == (stated >> 8))) {
                field[0] = char(extra & 0xFF);
                field[1] = char(extra >> 8);
                if (NameAndExtraWhole(file, record)) {
                    m_CommentMends.append(m_Offset + at + ZipCentral::kExtraLengthOffset);
                    recordSize = ZipRecordSize(record);
                } else {
                    std::memcpy(field, keep.constData(), 2);
                }
            }
        }
        // A header whose comment length alone is damaged (one of its two
        // bytes) runs past the next header, or stops short of it: it ends
        // where the next header after its name and extra field begins, or
        // where the directory does. Its name and extra field must be whole
        // as they stand (the name the one its local header gives, the extra
        // field's blocks filling it exactly), or it is some other length
        // that was damaged.
        const int bare = ZipCentral::kSize + NameLength(record) + ExtraLength(record);
        if (mendComments && Le32(record) == ZipCentral::kSignature && !endsAtHeader(at + recordSize)
            && at + bare <= m_Bytes.size() && NameAndExtraWhole(file, record)) {
            int next = m_Bytes.indexOf(QByteArray::fromRawData(ZipCentral::kSignatureBytes, 4), at + bare);
            if (next < 0)
                next = m_Bytes.size();
            const int stated = Le16(record + ZipCentral::kCommentLengthOffset);
            const int comment = next - at - bare;
            if (comment != stated && comment <= 0xFFFF && ((comment & 0xFF) == (stated & 0xFF) || (comment >> 8) == (stated >> 8))) {
                char* field = m_Bytes.data() + at + ZipCentral::kCommentLengthOffset;
                field[0] = char(comment & 0xFF);
                field[1] = char(comment >> 8);
                m_CommentMends.append(m_Offset + at + ZipCentral::kCommentLengthOffset);
                recordSize = bare + comment;
            }
        }
        if (at + recordSize > m_Bytes.size())
            break;
        // A header whose signature alone is damaged still ends where the
        // next one (or the directory) begins: it is read, and its
        // signature counts as damage to mend.
        if (Le32(record) != ZipCentral::kSignature) {
            if (!endsAtHeader(at + recordSize))
                break;
            m_SignatureMends.append(m_Offset + at);
        }
        m_Records.append(at);
        at += recordSize;
    }
    return at;
}

int CZipCentralDir::Load(QIODevice& file)
{
    Clear();
    CPositionKeeper keeper(file);
    const qint64 size = file.size();
    if (size < ZipEnd::kSize)
        return Rc::kDamaged;

    // The end record lies in the last 22 bytes plus a comment of up to 64 KiB,
    // with a Zip64 locator possibly right before it.
    const qint64 tailLength = qMin<qint64>(size, ZipEnd::kLargestTail + ZipLocator64::kSize);
    const qint64 tailStart = size - tailLength;
    QByteArray tail(int(tailLength), '\0');
    if (!ReadAt(file, tailStart, tail.data(), tailLength))
        return Rc::kFailed;

    // Where no end record's comment fits, the one whose directory ends
    // right before it (with a header's signature at its offset) has its
    // comment length alone damaged.
    const ZipDirectoryFind::CEndRecord endRecord = ZipDirectoryFind::EndRecord(
        tail.constData(), int(tailLength), [&file, tailStart](int at, const ZipEnd::CRecord& candidate) {
            const quint64 directoryEnd = quint64(candidate.directoryOffset) + candidate.directorySize;
            char signature[4];
            return directoryEnd == quint64(tailStart + at) && ReadAt(file, qint64(candidate.directoryOffset), signature, 4)
                   && Le32(signature) == ZipCentral::kSignature;
        });
    if (!endRecord.Found())
        return Rc::kDamaged;
    m_EndSignatureMended = endRecord.signatureMended;

    const int end = endRecord.at;
    const char* e = tail.constData() + end;
    const qint64 endOffset = tailStart + end;
    const ZipEnd::CRecord& record = endRecord.fields;
    quint64 count = quint64(record.count);
    // An archive on one disk holds all its entries on that disk.
    bool oneDisk = record.disk == 0 && record.directoryDisk == 0;
    quint64 countOnDisk = quint64(record.countOnDisk);
    quint64 cdSize = record.directorySize;
    quint64 cdOffset = record.directoryOffset;
    qint64 cdEnd = endOffset;
    bool zip64 = false;

    ZipLocator64::CRecord locator;
    if (end >= ZipLocator64::kSize && ZipLocator64::Parse(e - ZipLocator64::kSize, ZipLocator64::kSize, locator)) {
        quint64 zip64EndOffset = locator.endOffset;
        char z[ZipEnd64::kSize];
        ZipEnd64::CRecord zip64End;
        if (zip64EndOffset > quint64(endOffset) || !ReadAt(file, qint64(zip64EndOffset), z, ZipEnd64::kSize)
            || !ZipEnd64::Parse(z, ZipEnd64::kSize, zip64End)) {
            // A locator whose offset is damaged: the Zip64 end record
            // (without extensible data) lies right before the locator.
            const qint64 before = endOffset - ZipLocator64::kSize - ZipEnd64::kSize;
            if (before < 0 || !ReadAt(file, before, z, ZipEnd64::kSize)
                || !ZipEnd64::Parse(z, ZipEnd64::kSize, zip64End)
                || zip64End.recordSize != ZipEnd64::kPlainRecordSize)
                return Rc::kDamaged;
            zip64EndOffset = quint64(before);
            m_Zip64EndMended = true;
        }
        count = zip64End.count;
        oneDisk = zip64End.disk == 0 && zip64End.directoryDisk == 0;
        countOnDisk = zip64End.countOnDisk;
        cdSize = zip64End.directorySize;
        cdOffset = zip64End.directoryOffset;
        cdEnd = qint64(zip64EndOffset);
        m_Zip64EndOffset = qint64(zip64EndOffset);
        zip64 = true;
    }

    // An offset that leads to no header, while the directory's size leads
    // back from its end to one, is damaged: the directory is read where it
    // ends, as long as every entry's local header then lies where its
    // record says (else the archive may sit behind other bytes, and the
    // offset stands).
    qint64 impliedOffset = -1;
    char signature[4];
    const bool atOffset = cdOffset + 4 <= quint64(cdEnd) && ReadAt(file, qint64(cdOffset), signature, 4)
                          && Le32(signature) == ZipCentral::kSignature;
    if (!atOffset && cdSize >= quint64(ZipCentral::kSize) && cdSize <= quint64(cdEnd)
        && quint64(cdEnd) - cdSize != cdOffset) {
        const qint64 implied = cdEnd - qint64(cdSize);
        if (ReadAt(file, implied, signature, 4) && Le32(signature) == ZipCentral::kSignature)
            impliedOffset = implied;
    }
    // The end record (or the Zip64 end record) lies right after the
    // directory: where its offset and size do not lead to a directory that
    // ends there (one of them damaged, or both; zeros too), the run of
    // headers that ends right before it is the directory. It starts at the
    // offset given where a header lies there (the size alone is damaged),
    // and that header must lead to the end record; else at the run's
    // earliest header, where the run holds as many headers as a count says
    // (or both counts are zero too): a run that holds fewer may be the tail
    // of a directory damaged within, which its local headers tell better.
    bool ranBack = false;
    if (oneDisk && impliedOffset < 0 && cdOffset + cdSize != quint64(cdEnd)) {
        QHash<qint64, qint64> next;
        const qint64 earliest = ZipDirectoryFind::RunEndingAt(file, cdEnd, next);
        quint64 headers = 0;
        for (qint64 at = earliest; at >= 0 && at != cdEnd; at = next.value(at, -1))
            ++headers;
        const bool counts = (count == 0 && countOnDisk == 0) || ZipDirectoryFind::CountsHeaders(count, headers)
                            || ZipDirectoryFind::CountsHeaders(countOnDisk, headers);
        if (atOffset && next.contains(qint64(cdOffset)))
            impliedOffset = qint64(cdOffset);
        else if (!atOffset && earliest >= 0 && counts)
            impliedOffset = earliest;
        ranBack = impliedOffset >= 0;
    }
    const quint64 statedOffset = cdOffset;
    const quint64 statedSize = cdSize;
    if (impliedOffset >= 0)
        cdOffset = quint64(impliedOffset);
    if (ranBack)
        cdSize = quint64(cdEnd - impliedOffset);

    if (cdSize > quint64(kMaxCentralDirSize) || cdOffset > quint64(cdEnd) || cdSize > quint64(cdEnd) - cdOffset)
        return Rc::kDamaged;
    if (count > cdSize / ZipCentral::kSize + 1)
        return Rc::kDamaged;

    int at = 0;
    for (int attempt = 0; attempt < 2; ++attempt) {
        m_Bytes = QByteArray(int(cdSize), '\0');
        m_Offset = qint64(cdOffset);
        m_Records.clear();
        m_SignatureMends.clear();
        if (cdSize > 0 && !ReadAt(file, qint64(cdOffset), m_Bytes.data(), qint64(cdSize))) {
            Clear();
            return Rc::kFailed;
        }

        const QByteArray read = m_Bytes;
        at = WalkRecords(file, true);
        // Comment lengths mended into a directory that then does not end
        // with its last header, or holds another number of headers than its
        // end record counts, were no mends: some other field was damaged.
        const quint64 walked = quint64(m_Records.size());
        if (!m_CommentMends.isEmpty()
            && (at != m_Bytes.size() || !ZipDirectoryFind::CountsHeaders(count, walked))) {
            m_Bytes = read;
            at = WalkRecords(file, false);
        }
        // Headers none of which has its signature are no directory.
        if (!m_SignatureMends.isEmpty() && m_SignatureMends.size() == m_Records.size()) {
            m_SignatureMends.clear();
            m_CommentMends.clear();
            m_Records.clear();
            at = 0;
        }
        if (impliedOffset < 0 || LocalHeadersWhereRecordsSay(file))
            break;
        // The directory that ends right before the end record is the one
        // there is, whatever its offset says; where its entries lie past
        // where their records say, as far as the bytes put before the
        // archive, they are read there.
        if (ranBack) {
            m_LostBytes = -BytesBeforeArchive(file);
            break;
        }
        // A directory that lies before or after its offset: bytes were lost
        // somewhere before it (a cut part of a set, the rest joined up), or
        // put in (a transfer that rewrote line ends). In the order of their
        // offsets, the entries before that stretch lie where their records
        // say, those whose headers lay in a lost stretch nowhere, and those
        // after it moved by as many bytes as the directory, where they are
        // read.
        if (LocalHeadersAroundLostBytes(file, qint64(statedOffset) - impliedOffset))
            break;
        impliedOffset = -1;
        cdOffset = statedOffset;
        if (cdOffset > quint64(cdEnd) || cdSize > quint64(cdEnd) - cdOffset) {
            Clear();
            return Rc::kDamaged;
        }
    }
    m_OffsetMended = impliedOffset >= 0 && quint64(impliedOffset) != statedOffset;
    m_SizeMended = ranBack && cdSize != statedSize;
    const quint64 found = quint64(m_Records.size());
    m_EndOffset = endOffset;
    const auto counted = [found](quint64 n) { return ZipDirectoryFind::CountsHeaders(n, found); };
    // An archive on one disk counts its entries twice: where the headers
    // found fill the directory and agree with one count, the other one is
    // damaged; so are both where they fill a directory that ends right
    // where the end record starts, as the format lays them out.
    const bool endsAtEndRecord = oneDisk && !zip64 && m_Offset + m_Bytes.size() == cdEnd;
    m_Whole = at == m_Bytes.size()
              && (oneDisk ? counted(count) || counted(countOnDisk) || endsAtEndRecord : counted(count));
    if (m_Whole && oneDisk && !zip64) {
        if (!counted(count))
            m_CountMends.append(endOffset + ZipEnd::kCountOffset);
        if (!counted(countOnDisk))
            m_CountMends.append(endOffset + ZipEnd::kCountOnDiskOffset);
    }
    m_Loaded = true;
    return 0;
}

void CZipCentralDir::ApplyPatches(const QList<QPair<qint64, QByteArray>>& patches)
{
    for (const QPair<qint64, QByteArray>& patch : patches) {
        const qint64 at = patch.first - m_Offset;
        if (at >= 0 && at + patch.second.size() <= m_Bytes.size())
            std::memcpy(m_Bytes.data() + at, patch.second.constData(), size_t(patch.second.size()));
    }
}

bool CZipCentralDir::LocalHeadersAroundLostBytes(QIODevice& file, qint64 lost)
{
    m_LostBytes = lost;
    QVector<QPair<quint64, int>> byOffset;
    for (int i = 0; i < m_Records.size(); ++i) {
        CMyFileHdr hdr;
        if (LoadMyHdr(hdr, nullptr, Record(i), End(), false) == 0)
            byOffset.append(qMakePair(hdr.localHeaderOffset, i));
    }
    std::sort(byOffset.begin(), byOffset.end());
    bool found = false;
    bool kept = false;
    bool gone = false;
    bool moved = false;
    bool fits = true;
    for (int k = 0; k < byOffset.size() && fits; ++k) {
        const int i = byOffset.at(k).second;
        int size = 0;
        const char* name = ZipRecordNameBytes(Record(i), size);
        bool named = false;
        // A header whose signature, or else whose name or its length, alone
        // is damaged is still there; not one that is another entry's, moved
        // here.
        char local[ZipLocal::kHeaderSize];
        QByteArray stored(size, '\0');
        const qint64 at = byOffset.at(k).first <= quint64(INT64_MAX) ? qint64(byOffset.at(k).first) : -1;
        const bool header = at >= 0 && name && ReadAt(file, at, local, ZipLocal::kHeaderSize);
        const auto movedHere = std::lower_bound(byOffset.constBegin(), byOffset.constEnd(),
                                                qMakePair(quint64(at) + quint64(lost), -1));
        const bool another = movedHere != byOffset.constEnd() && movedHere->first == quint64(at) + quint64(lost);
        if (header
            && ((std::memcmp(local, ZipLocal::kSignature, 4) == 0 && !another)
                || (Le16(local + ZipLocal::kNameLengthOffset) == size
                    && ReadAt(file, at + ZipLocal::kHeaderSize, stored.data(), size)
                    && std::memcmp(stored.constData(), name, size_t(size)) == 0))) {
            fits = !gone && !moved;
            found = true;
            kept = true;
        } else if (MovedLocalHeader(file, i, &named) >= 0 && named) {
            moved = true;
            found = true;
        } else {
            fits = !moved;
            gone = true;
        }
    }
    // Where no entry is left before the stretch, the bytes were lost at the
    // front, which the plug-in reads as an archive whose start is missing,
    // or put in front, which it reads as an archive behind other data.
    if (fits && found && kept && byOffset.size() == m_Records.size())
        return true;
    m_LostBytes = 0;
    return false;
}

qint64 CZipCentralDir::BytesBeforeArchive(QIODevice& file) const
{
    quint64 lowest = ~quint64(0);
    int first = -1;
    for (int i = 0; i < m_Records.size(); ++i) {
        CMyFileHdr hdr;
        if (LoadMyHdr(hdr, nullptr, Record(i), End(), false) == 0 && hdr.localHeaderOffset < lowest) {
            lowest = hdr.localHeaderOffset;
            first = i;
        }
    }
    if (first < 0 || lowest >= quint64(m_Offset))
        return 0;
    int size = 0;
    const char* name = ZipRecordNameBytes(Record(first), size);
    if (!name)
        return 0;
    // A program put before an archive holds its first entry's name once or
    // twice at most; a run of headers of that name each costing a check of
    // the whole directory would make a hostile file's reading quadratic.
    const int kMostTries = 16;
    int tries = 0;
    // The archive's entries lie before its directory; the bytes are read
    // in pieces, each overlapping the next by a local header's fixed part.
    const qint64 piece = qint64(1) << 20;
    const QByteArray signature = QByteArray::fromRawData(ZipLocal::kSignature, 4);
    QByteArray bytes;
    for (qint64 from = qint64(lowest) + 1; from < m_Offset; from += piece) {
        const qint64 to = qMin(m_Offset, from + piece + ZipLocal::kHeaderSize);
        bytes.resize(int(to - from));
        if (!ReadAt(file, from, bytes.data(), to - from))
            return 0;
        for (int at = bytes.indexOf(signature); at >= 0 && at < piece; at = bytes.indexOf(signature, at + 1)) {
            const qint64 shift = from + at - qint64(lowest);
            if (!LocalHeaderNamedAt(file, from + at, name, size))
                continue;
            if (LocalHeadersNamedAt(file, shift, m_Records.size(), true) == m_Records.size())
                return shift;
            if (++tries == kMostTries)
                return 0;
        }
    }
    return 0;
}

qint64 CZipCentralDir::MovedLocalHeader(QIODevice& file, int i, bool* named) const
{
    if (named)
        *named = false;
    CMyFileHdr hdr;
    int size = 0;
    const char* name = i >= 0 && i < m_Records.size() ? ZipRecordNameBytes(Record(i), size) : nullptr;
    if (m_LostBytes == 0 || !name || LoadMyHdr(hdr, nullptr, Record(i), End(), false) != 0
        || hdr.localHeaderOffset > quint64(INT64_MAX) || qint64(hdr.localHeaderOffset) < m_LostBytes
        || LocalHeaderNamedAt(file, qint64(hdr.localHeaderOffset), name, size))
        return -1;
    const qint64 moved = qint64(hdr.localHeaderOffset) - m_LostBytes;
    if (LocalHeaderNamedAt(file, moved, name, size)) {
        if (named)
            *named = true;
        return moved;
    }
    // A damaged name: the signatures alone tell where the header is.
    char signature[4];
    const bool atOffset = ReadAt(file, qint64(hdr.localHeaderOffset), signature, 4)
                          && std::memcmp(signature, ZipLocal::kSignature, 4) == 0;
    return !atOffset && ReadAt(file, moved, signature, 4) && std::memcmp(signature, ZipLocal::kSignature, 4) == 0
               ? moved
               : -1;
}

bool CZipCentralDir::LocalHeadersWhereRecordsSay(QIODevice& file) const
{
    if (m_Records.isEmpty())
        return false;
    for (int i = 0; i < m_Records.size(); ++i) {
        CMyFileHdr hdr;
        char signature[4];
        if (LoadMyHdr(hdr, nullptr, Record(i), End(), false) != 0 || hdr.localHeaderOffset > quint64(INT64_MAX)
            || !ReadAt(file, qint64(hdr.localHeaderOffset), signature, 4)
            || std::memcmp(signature, ZipLocal::kSignature, 4) != 0)
            return false;
    }
    return true;
}

int CZipCentralDir::LocalHeadersNamedAt(QIODevice& file, qint64 shift, int most, bool untilOneIsNot) const
{
    int named = 0;
    for (int i = 0; i < m_Records.size() && i < most; ++i) {
        CMyFileHdr hdr;
        int size = 0;
        const char* name = ZipRecordNameBytes(Record(i), size);
        if (name && LoadMyHdr(hdr, nullptr, Record(i), End(), false) == 0 && hdr.localHeaderOffset <= quint64(INT64_MAX / 2)
            && LocalHeaderNamedAt(file, qint64(hdr.localHeaderOffset) + shift, name, size))
            ++named;
        else if (untilOneIsNot)
            break;
    }
    return named;
}

qint64 CZipCentralDir::CrcAndSizesAt(int i, QByteArray& stored) const
{
    const int kCrcField = ZipCentral::kCrcOffset;
    const int kFieldsSize = 12;
    if (i < 0 || i >= m_Records.size())
        return -1;
    const char* record = Record(i);
    if (record + kCrcField + kFieldsSize > End())
        return -1;
    stored = QByteArray(record + kCrcField, kFieldsSize);
    // 0xFFFFFFFF in a size says that the Zip64 field holds it.
    if (stored.mid(4, 4) == QByteArray(4, '\xff') || stored.mid(8, 4) == QByteArray(4, '\xff'))
        return -1;
    return m_Offset + (record - m_Bytes.constData()) + kCrcField;
}

int CZipCentralDir::Find(const QByteArray& name, bool prefix, int from) const
{
    for (int i = qMax(0, from); i < m_Records.size(); ++i) {
        const char* record = Record(i);
        if (ZipStrCmp(record + ZipCentral::kSize, NameLength(record), name.constData(), name.size(), prefix) == 0)
            return i;
    }
    return -1;
}

// --- Names --------------------------------------------------------------------------

int ZipStrCmp(const char* stored, int storedLength, const char* searched, int searchedLength, bool prefix)
{
    if (prefix ? storedLength < searchedLength : storedLength != searchedLength)
        return storedLength - searchedLength;
    for (int i = 0; i < searchedLength; ++i) {
        const uchar a = uchar(stored[i]);
        const uchar b = uchar(searched[i]);
        if (a == b)
            continue;
        const bool slashA = a == '/' || a == '\\';
        const bool slashB = b == '/' || b == '\\';
        if (slashA && slashB)
            continue;
        return int(a) - int(b);
    }
    return 0;
}

// --- Entries ------------------------------------------------------------------------

int LoadMyHdr(CMyFileHdr& hdr, QIODevice* file, const char* record, const char* end, bool readLocal)
{
    hdr = CMyFileHdr();
    hdr.compressedSize = Le32(record + ZipCentral::kPackedOffset);
    hdr.uncompressedSize = Le32(record + ZipCentral::kUnpackedOffset);
    hdr.localHeaderOffset = Le32(record + ZipCentral::kLocalOffset);
    if (hdr.uncompressedSize == ZipLocal::kInZip64 || hdr.compressedSize == ZipLocal::kInZip64
        || hdr.localHeaderOffset == ZipLocal::kInZip64) {
        CMyFileHdr wide = hdr;
        const char* extra = ExtraField(record, end);
        int length = 0;
        const char* block = extra ? ZipExtra::Find(extra, ExtraLength(record), ZipExtra::kZip64Id, length) : nullptr;
        if (!ZipExtra::ReadZip64(block, length,
                                 {&wide.uncompressedSize, &wide.compressedSize, &wide.localHeaderOffset}))
            return -2;
        hdr = wide;
    }

    if (!readLocal)
        return 0;
    if (!file)
        return -1;
    CPositionKeeper keeper(*file);
    char local[ZipLocal::kHeaderSize];
    if (hdr.localHeaderOffset > quint64(file->size())
        || !ReadAt(*file, qint64(hdr.localHeaderOffset), local, ZipLocal::kHeaderSize))
        return -1;
    hdr.localEntrySize = quint64(ZipLocal::DataStart(0, local)) + hdr.compressedSize;
    if (Le16(local + ZipLocal::kFlagsOffset) & ZipLocal::kFlagDataDescriptor) {
        // Its sizes are 64-bit where the local header holds a Zip64 block.
        const int nameLength = Le16(local + ZipLocal::kNameLengthOffset);
        QByteArray extra;
        if (!ByteFields::ReadAt(*file, qint64(hdr.localHeaderOffset) + ZipLocal::kHeaderSize + nameLength,
                                Le16(local + ZipLocal::kExtraLengthOffset), extra))
            return -1;
        int length = 0;
        const bool wide = ZipExtra::Find(extra.constData(), extra.size(), ZipExtra::kZip64Id, length) != nullptr;
        char descriptor[ZipDescriptor::kLargest];
        const quint64 at = hdr.localHeaderOffset + hdr.localEntrySize;
        const qint64 got = at <= quint64(file->size()) && file->seek(qint64(at))
                               ? file->read(descriptor, sizeof(descriptor))
                               : 0;
        // Of the two forms of that width, the bytes tell which one it is.
        const int* order = ZipDescriptor::Order(wide);
        ZipDescriptor::CFields d;
        if (!ZipDescriptor::Read(descriptor, got, order[0], d) && !ZipDescriptor::Read(descriptor, got, order[1], d))
            return -1;
        hdr.localEntrySize += quint64(d.Size());
    }
    return 0;
}

quint64 ZipRecordLocalOffset(const char* record, const char* end)
{
    CMyFileHdr hdr;
    if (LoadMyHdr(hdr, nullptr, record, end, false) == 0)
        return hdr.localHeaderOffset;
    const quint32 offset = Le32(record + ZipCentral::kLocalOffset);
    return offset == ZipLocal::kInZip64 ? ~quint64(0) : quint64(offset);
}

int ZipReadAesPVInfo(QIODevice& file, const char* record, const char* end, const CMyFileHdr& hdr,
                     CZipAesPVInfo& info)
{
    const int strength = AesStrength(record, end);
    if (strength == 0)
        return 0;
    CPositionKeeper keeper(file);
    char local[ZipLocal::kHeaderSize];
    if (hdr.localHeaderOffset > quint64(file.size())
        || !ReadAt(file, qint64(hdr.localHeaderOffset), local, ZipLocal::kHeaderSize))
        return -1;
    const qint64 data = ZipLocal::DataStart(qint64(hdr.localHeaderOffset), local);
    const int saltLength = 4 * strength + 4;
    char buffer[18];
    if (!ReadAt(file, data, buffer, saltLength + 2))
        return -1;
    info.strength = strength;
    std::memcpy(info.salt, buffer, size_t(saltLength));
    std::memcpy(info.verifier, buffer + saltLength, 2);
    return 1;
}

bool VerifyPass(QIODevice& file, const char* record, const char* end, const CMyFileHdr& hdr,
                const QByteArray& password)
{
    CZipAesPVInfo info;
    const int found = ZipReadAesPVInfo(file, record, end, hdr, info);
    if (found == 0)
        return true;
    if (found < 0)
        return false;
    return VerifyPassByPVInfo(password, info.strength, info.salt, info.verifier);
}

bool VerifyPassByPVInfo(const QByteArray& password, int strength, const uchar* salt, const uchar* verifier)
{
    if (strength < 1 || strength > 3 || !salt || !verifier)
        return false;
    const size_t keyLength = size_t(8 * strength + 8);
    const size_t saltLength = size_t(4 * strength + 4);
    // Encryption key, authentication key, then the 2-byte verification value.
    CryptoPP::byte derived[2 * 32 + 2];
    const size_t derivedLength = 2 * keyLength + 2;
    CryptoPP::PKCS5_PBKDF2_HMAC<CryptoPP::SHA1> kdf;
    kdf.DeriveKey(derived, derivedLength, 0, reinterpret_cast<const CryptoPP::byte*>(password.constData()),
                  size_t(password.size()), salt, saltLength, kPbkdf2Rounds);
    return derived[derivedLength - 2] == verifier[0] && derived[derivedLength - 1] == verifier[1];
}

int ZipFindFile(zip_fileinfo2& info, const CZipCentralDir& dir, const QByteArray& name, int* index, int from)
{
    const int i = dir.Find(name, false, from);
    if (i < 0)
        return 2;
    const char* record = dir.Record(i);
    CMyFileHdr hdr;
    if (LoadMyHdr(hdr, nullptr, record, dir.End(), false) != 0)
        return -2;

    info = zip_fileinfo2();
    info.dosDate = Le32(record + ZipCentral::kTimeOffset);
    const quint32 time = info.dosDate & 0xFFFF;
    const quint32 date = info.dosDate >> 16;
    info.tmu_date.tm_sec = (time & 0x1F) * 2;
    info.tmu_date.tm_min = (time >> 5) & 0x3F;
    info.tmu_date.tm_hour = time >> 11;
    info.tmu_date.tm_mday = date & 0x1F;
    const quint32 month = (date >> 5) & 0xF;
    info.tmu_date.tm_mon = month > 0 ? month - 1 : 0;
    info.tmu_date.tm_year = (date >> 9) + 1980;
    info.external_fa = Le32(record + ZipCentral::kExternalAttributesOffset);
    info.uncompressed_size = hdr.uncompressedSize;
    info.compressed_size = hdr.compressedSize;
    if (index)
        *index = i;
    return 0;
}

int ZipDeleteFile(zip_t* zip, const CZipCentralDir& dir, QIODevice& file, const QByteArray& name,
                  ZipListener* listener)
{
    if (!zip || name.isEmpty())
        return 0;
    const char last = name.at(name.size() - 1);
    const bool prefix = last == '/' || last == '\\';

    // Every live entry of the handle that matches, staged ones included.
    QList<zip_uint64_t> matches;
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* stored = zip_get_name(zip, zip_uint64_t(i), ZIP_FL_ENC_RAW);
        if (!stored)
            continue; // deleted already
        if (ZipStrCmp(stored, int(std::strlen(stored)), name.constData(), name.size(), prefix) == 0)
            matches.append(zip_uint64_t(i));
    }

    // The passwords are settled first, so that a refusal deletes nothing.
    bool asked = false;
    for (const zip_uint64_t i : qAsConst(matches)) {
        // Entry i of the handle is header i of the file's directory as long
        // as it is unchanged; a staged entry has no data in the file yet.
        const bool original = i < zip_uint64_t(dir.Records().size());
        if (!original)
            continue;
        const char* record = dir.Record(int(i));
        const char* stored = zip_get_name(zip, i, ZIP_FL_ENC_RAW | ZIP_FL_UNCHANGED);
        if (!stored || ZipRecordName(record) != QByteArray(stored))
            continue;
        if (ZipRecordMethod(record) != kMethodAes || !listener || AesStrength(record, dir.End()) == 0)
            continue;
        CMyFileHdr hdr;
        const int loaded = LoadMyHdr(hdr, &file, record, dir.End(), false);
        if (loaded != 0)
            return loaded;
        for (;;) {
            const QByteArray password = listener->GetPass(asked);
            asked = true;
            if (password.isEmpty())
                return Rc::kCancelled;
            if (VerifyPass(file, record, dir.End(), hdr, password))
                break;
        }
        // The next entry starts with the password that fitted here.
        asked = false;
    }

    for (int k = 0; k < matches.size(); ++k) {
        if (zip_delete(zip, matches.at(k)) != 0) {
            for (int j = 0; j < k; ++j)
                zip_unchange(zip, matches.at(j));
            return -1;
        }
    }
    return 0;
}

bool IsUnixFileNameBytes(int host, const char* name, int size)
{
    return host == 3 && name && !FileNameBytes::IsUtf8(name, size);
}
