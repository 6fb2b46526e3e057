#include "backends/rar/RarScanner.h"

#include <cstring>
#include <limits>

#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>
#include <QVector>

#include <zlib.h>

#include "foundation/ByteFields.h"
#include "foundation/FileFactory.h"
#include "foundation/NumberedSetFile.h"
#include "foundation/RetryFile.h"

namespace
{
const char kSignature4[7] = {'R', 'a', 'r', '!', 0x1A, 0x07, 0x00};
const char kSignature5[8] = {'R', 'a', 'r', '!', 0x1A, 0x07, 0x01, 0x00};
// Version 5 headers are never longer than this.
constexpr qint64 kMaxHeader5 = 2 * 1024 * 1024;
// Length of a version 5 entry name (in bytes) that the decompression
// library refuses, and every longer one.
constexpr quint64 kLongestLibraryName5 = 2048;
// Longest entry name we decode (in UTF-16 units).
constexpr int kMaxNameUnits = 4096;

// Version 4 block types and flags.
constexpr int kMainHead = 0x73;
constexpr int kFileHead = 0x74;
constexpr int kNewSubHead = 0x7A;
constexpr int kEndHead = 0x7B;
constexpr quint32 kMainVolume = 0x0001;
constexpr quint32 kMainSolid = 0x0008;
constexpr quint32 kMainEncryptedHeaders = 0x0080;
constexpr quint32 kLongBlock = 0x8000;
constexpr quint32 kFileSplitBefore = 0x0001;
constexpr quint32 kFileSplitAfter = 0x0002;
constexpr quint32 kFileEncrypted = 0x0004;
constexpr quint32 kFileDirectoryMask = 0x00E0;
constexpr quint32 kFileLarge = 0x0100;
constexpr quint32 kFileUnicode = 0x0200;
constexpr quint32 kEndNextVolume = 0x0001;

// Version 5 header types and flags.
constexpr quint64 kMain5 = 1;
constexpr quint64 kFile5 = 2;
constexpr quint64 kService5 = 3;
constexpr quint64 kCrypt5 = 4;
constexpr quint64 kEnd5 = 5;
constexpr quint64 kHasExtra5 = 0x0001;
constexpr quint64 kHasData5 = 0x0002;
constexpr quint64 kSplitBefore5 = 0x0008;
constexpr quint64 kSplitAfter5 = 0x0010;
constexpr quint64 kVolume5 = 0x0001;
constexpr quint64 kSolid5 = 0x0004;
constexpr quint64 kDirectory5 = 0x0001;
constexpr quint64 kTime5 = 0x0002;
constexpr quint64 kCrc5 = 0x0004;
constexpr quint64 kUnknownSize5 = 0x0008;
constexpr quint64 kEncryptionRecord5 = 1;
constexpr quint64 kTimeRecord5 = 3;
constexpr quint64 kVersionRecord5 = 4;
constexpr quint64 kRedirectionRecord5 = 5;
// Flags of the time record.
constexpr quint64 kTimeUnix5 = 0x0001;      // seconds since 1970 in 4 bytes, else Windows ticks in 8
constexpr quint64 kTimeModified5 = 0x0002;  // the modification time comes first

// Seconds from 1601-01-01 (where Windows time counts from) to 1970-01-01.
constexpr qint64 kWindowsEpochSeconds = 11644473600LL;

quint32 Crc(const char* data, qint64 size)
{
    return quint32(crc32(0L, reinterpret_cast<const Bytef*>(data), uInt(size)));
}

using ByteFields::Le16;
using ByteFields::Le32;

// Reads up to `size` bytes at `pos`.
QByteArray ReadAt(QIODevice& file, qint64 pos, qint64 size)
{
    if (!file.seek(pos))
        return QByteArray();
    return file.read(size);
}

// Reads the variable-length integers and fixed fields of version 5 headers
// from a byte range; any read past its end clears `ok`.
struct CFieldReader
{
    const uchar* p;
    const uchar* end;
    bool ok = true;

    CFieldReader(const uchar* begin, const uchar* stop) : p(begin), end(stop) {}

    quint64 Vint()
    {
        quint64 value = 0;
        for (int shift = 0; shift < 64; shift += 7)
        {
            if (p >= end)
                break;
            const uchar byte = *p++;
            value |= quint64(byte & 0x7F) << shift;
            if (!(byte & 0x80))
                return value;
        }
        ok = false;
        return 0;
    }

    quint32 U32()
    {
        if (end - p < 4)
        {
            ok = false;
            return 0;
        }
        const quint32 v = Le32(reinterpret_cast<const char*>(p));
        p += 4;
        return v;
    }

    const uchar* Take(quint64 size)
    {
        if (quint64(end - p) < size)
        {
            ok = false;
            return nullptr;
        }
        const uchar* at = p;
        p += size;
        return at;
    }
};

// A version 4 name: 8-bit text, UTF-8 text, or 8-bit text followed by a
// zero byte and the compact UTF-16 form.
QString DecodeName4(const QByteArray& raw, bool unicode)
{
    const int zero = raw.indexOf('\0');
    if (!unicode)
        return QString::fromLocal8Bit(zero < 0 ? raw : raw.left(zero));
    if (zero < 0)
        return QString::fromUtf8(raw);

    const QByteArray ansi = raw.left(zero);
    const uchar* enc = reinterpret_cast<const uchar*>(raw.constData()) + zero + 1;
    const int encSize = raw.size() - zero - 1;
    QVector<ushort> out;
    int pos = 0;
    if (encSize > 0)
    {
        const uint high = uint(enc[pos++]) << 8;
        uint flags = 0;
        int flagBits = 0;
        bool stop = false;
        while (!stop && pos < encSize && out.size() < kMaxNameUnits)
        {
            if (flagBits == 0)
            {
                flags = enc[pos++];
                flagBits = 8;
            }
            switch (flags >> 6)
            {
            case 0:
                if (pos >= encSize)
                    stop = true;
                else
                    out.append(ushort(enc[pos++]));
                break;
            case 1:
                if (pos >= encSize)
                    stop = true;
                else
                    out.append(ushort(enc[pos++] | high));
                break;
            case 2:
                if (pos + 1 >= encSize)
                    stop = true;
                else
                {
                    out.append(ushort(Le16(reinterpret_cast<const char*>(enc + pos))));
                    pos += 2;
                }
                break;
            default:
            {
                if (pos >= encSize)
                {
                    stop = true;
                    break;
                }
                int length = enc[pos++];
                if (length & 0x80)
                {
                    if (pos >= encSize)
                    {
                        stop = true;
                        break;
                    }
                    const uint correction = enc[pos++];
                    for (length = (length & 0x7F) + 2; length > 0 && out.size() < ansi.size(); --length)
                        out.append(ushort(((uint(quint8(ansi[out.size()])) + correction) & 0xFF) | high));
                }
                else
                {
                    for (length += 2; length > 0 && out.size() < ansi.size(); --length)
                        out.append(ushort(quint8(ansi[out.size()])));
                }
                break;
            }
            }
            flags = (flags << 2) & 0xFF;
            flagBits -= 2;
        }
    }
    return QString::fromUtf16(out.constData(), out.size());
}

// The search for the next header after damage reads the part in windows of
// this size.
constexpr qint64 kSearchWindow = 1024 * 1024;

// A version 4 block header of `headSize` bytes, all of them read, holds the
// low half of the CRC-32 of what follows that CRC.
bool HeaderCrc4(const char* head, qint64 headSize)
{
    return (Crc(head + 2, headSize - 2) & 0xFFFF) == Le16(head);
}

bool HeaderCrc4(const QByteArray& head, qint64 headSize)
{
    return head.size() == headSize && HeaderCrc4(head.constData(), headSize);
}

// An end block that says another part follows, with its header's CRC.
QByteArray NextPartEndBlock(int version)
{
    QByteArray block;
    if (version == 4)
    {
        // CRC, type, flags (next part), size: 7 bytes.
        block = QByteArray("\0\0", 2);
        block.append(char(kEndHead));
        block.append(char(kEndNextVolume & 0xFF)).append(char(kEndNextVolume >> 8));
        block.append(char(7)).append(char(0));
        const quint32 crc = Crc(block.constData() + 2, block.size() - 2) & 0xFFFF;
        block[0] = char(crc & 0xFF);
        block[1] = char(crc >> 8);
        return block;
    }
    // CRC-32, then the header: its size (3), type, flags, the end's flags
    // (bit 0: not the last part), each a one-byte number.
    const char header[] = {3, char(kEnd5), 0, 1};
    const quint32 crc = Crc(header, sizeof(header));
    for (int i = 0; i < 4; ++i)
        block.append(char((crc >> (8 * i)) & 0xFF));
    block.append(header, sizeof(header));
    return block;
}

// Whether the `available` bytes at `b` start a version 4 file or end block
// to go on at after damage: a header laid out as such blocks are, whole
// among those bytes, that passes its CRC, and data that fits in the `room`
// bytes left in the part from `b` on.
bool IsBlock4(const char* b, qint64 available, qint64 room)
{
    if (available < 7)
        return false;
    const int type = quint8(b[2]);
    const quint32 flags = Le16(b + 3);
    const qint64 headSize = Le16(b + 5);
    if (headSize < 7 || headSize > available)
        return false;
    if (type == kEndHead)
        return headSize <= 32 && HeaderCrc4(b, headSize);
    if (type != kFileHead && type != kNewSubHead)
        return false;
    // The name fills the header but for a salt and extended times.
    const qint64 nameAt = (flags & kFileLarge) ? 40 : 32;
    if (!(flags & kLongBlock) || headSize < nameAt)
        return false;
    const qint64 named = nameAt + qint64(Le16(b + 26));
    if (headSize < named || headSize > named + 64 || !HeaderCrc4(b, headSize))
        return false;
    quint64 pack = Le32(b + 7);
    if (flags & kFileLarge)
        pack |= quint64(Le32(b + 32)) << 32;
    return pack <= quint64(room - headSize);
}

// Whether the `available` bytes at `at` start a version 5 file, service or
// end block to go on at after damage: a header whose size takes one or two
// bytes, whole among those bytes, that passes its CRC-32, and data that
// fits in the `room` bytes left in the part from `at` on.
bool IsBlock5(const char* at, qint64 available, qint64 room)
{
    const uchar* b = reinterpret_cast<const uchar*>(at);
    if (available < 7 || ((b[4] & 0x80) && (b[5] & 0x80)))
        return false;
    const int sizeLength = (b[4] & 0x80) ? 2 : 1;
    const qint64 headSize = sizeLength == 1 ? b[4] : ((b[4] & 0x7F) | (qint64(b[5]) << 7));
    const qint64 blockSize = 4 + sizeLength + headSize;
    if (headSize < 2 || blockSize > available)
        return false;
    const uchar type = b[4 + sizeLength];
    const uchar headFlags = b[5 + sizeLength];
    if ((type != kFile5 && type != kService5 && type != kEnd5) || headFlags >= 0x40)
        return false;
    if (Crc(at + 4, sizeLength + headSize) != Le32(at))
        return false;
    CFieldReader r(b + 4 + sizeLength, b + blockSize);
    r.Vint(); // type
    const quint64 flags = r.Vint();
    if (flags & kHasExtra5)
        r.Vint();
    const quint64 dataSize = (flags & kHasData5) ? r.Vint() : 0;
    return r.ok && dataSize <= quint64(room - blockSize);
}

// The first offset from `from` on where `isBlock` finds a block to go on
// at after damage; -1: none. A window holds every header of up to
// `longestHeader` bytes that starts in its first kSearchWindow bytes, so
// that candidates are checked in memory; the search stays linear in the
// bytes it passes.
qint64 FindBlock(QIODevice& file, qint64 from, qint64 size, qint64 longestHeader,
                 bool (*isBlock)(const char*, qint64, qint64))
{
    for (qint64 at = from; at + 7 <= size;)
    {
        const QByteArray window = ReadAt(file, at, qMin(kSearchWindow + longestHeader, size - at));
        if (window.size() < 7)
            return -1;
        const qint64 starts = qMin<qint64>(window.size() - 6, kSearchWindow);
        for (qint64 i = 0; i < starts; ++i)
        {
            if (isBlock(window.constData() + i, window.size() - i, size - (at + i)))
                return at + i;
        }
        at += starts;
    }
    return -1;
}
} // namespace

int CRarScanner::Scan(const QString& firstPath)
{
    m_Version = 0;
    m_Solid = false;
    m_Volume = false;
    m_MoreParts = false;
    m_PendingSplit = false;
    m_Parts.clear();
    m_Entries.clear();
    m_End = END_ARCHIVE;
    m_Cut = false;
    m_Resynced = false;
    m_MissingPath.clear();

    CRarPart first;
    first.path = firstPath;
    m_Parts.append(first);
    const int rc = ScanPart(0);
    if (rc == RAR_BAD_DATA)
    {
        m_End = END_DAMAGED;
        return RAR_OK;
    }
    if (rc != RAR_OK)
        return rc;
    WalkOn();
    return RAR_OK;
}

bool CRarScanner::RetryMissingPart()
{
    if (m_End != END_MISSING_PART || !QFileInfo(m_MissingPath).isFile())
        return false;
    m_End = END_ARCHIVE;
    m_MissingPath.clear();
    WalkOn();
    return true;
}

void CRarScanner::WalkOn()
{
    while (m_MoreParts || m_PendingSplit)
    {
        const CRarPart& last = m_Parts.last();
        const QString next = NextPartPath(last.path);
        if (next.isEmpty() || !QFileInfo(next).isFile())
        {
            m_End = END_MISSING_PART;
            m_MissingPath = next;
            return;
        }
        CRarPart part;
        part.path = next;
        part.base = last.base + last.size;
        m_Parts.append(part);
        const int rc = ScanPart(m_Parts.size() - 1);
        if (rc == RAR_OPEN_ERROR)
        {
            m_Parts.removeLast();
            m_End = END_MISSING_PART;
            m_MissingPath = next;
            return;
        }
        if (rc != RAR_OK)
        {
            m_End = END_DAMAGED;
            return;
        }
    }
    m_End = END_ARCHIVE;
}

int CRarScanner::ScanPart(int part)
{
    // A missing part is the walk's business, not a retry question.
    if (!QFileInfo(m_Parts[part].path).isFile())
        return RAR_OPEN_ERROR;
    const QSharedPointer<QIODevice> file = PartFile(m_Parts[part].path);
    if (!file->open(QIODevice::ReadOnly))
        return RAR_OPEN_ERROR;
    m_Parts[part].size = file->size();
    const QByteArray start = file->read(8);
    int version = 0;
    if (start.size() >= 7 && std::memcmp(start.constData(), kSignature4, 7) == 0)
        version = 4;
    else if (start.size() >= 8 && std::memcmp(start.constData(), kSignature5, 8) == 0)
        version = 5;
    if (version == 0 && part == 0)
        return RAR_UNKNOWN_FORMAT;
    if (part == 0)
        m_Version = version;
    m_MoreParts = false;
    qint64 pos = 0;
    int rc = RAR_BAD_ARCHIVE;
    if (version == m_Version)
    {
        pos = version == 4 ? 7 : 8;
        rc = version == 4 ? ScanPart4(part, *file, pos) : ScanPart5(part, *file, pos);
    }
    // Each part of a set begins with its own signature and archive header:
    // damage that runs to a part's end, or a later part that does not
    // begin as one, costs that part's rest, not the parts after it.
    if ((rc == RAR_BAD_DATA || (rc == RAR_BAD_ARCHIVE && part > 0)) && m_Volume
        && QFileInfo(NextPartPath(m_Parts[part].path)).isFile())
    {
        if (rc == RAR_BAD_ARCHIVE)
            pos = 0;
        if (pos < m_Parts[part].size)
            m_Parts[part].gaps.append(qMakePair(pos, m_Parts[part].size));
        // The library goes on to the next part only past an end block.
        m_Parts[part].tail = NextPartEndBlock(m_Version);
        m_Resynced = true;
        m_MoreParts = true;
        return RAR_OK;
    }
    return rc;
}

int CRarScanner::ScanPart4(int part, QIODevice& file, qint64& pos)
{
    const qint64 size = m_Parts[part].size;
    CWalk walk;
    while (pos + 7 <= size && !walk.sawEnd)
    {
        const int rc = Block4(part, file, pos, walk);
        if (rc != RAR_OK && !Resync(part, file, pos, walk, rc))
            return rc;
    }
    if (!walk.sawMain)
        return RAR_BAD_ARCHIVE;
    if (!walk.sawEnd && pos < size)
    {
        // Less than a block header is left: the archive was cut inside one.
        m_Cut = true;
        return RAR_BAD_DATA;
    }
    // The end block is optional here: an archive that ends after a whole
    // entry may be complete.
    if (!walk.sawEnd)
        m_MoreParts = m_Volume && QFileInfo(NextPartPath(m_Parts[part].path)).isFile();
    return RAR_OK;
}

int CRarScanner::Block4(int part, QIODevice& file, qint64& pos, CWalk& walk)
{
    const qint64 size = m_Parts[part].size;
    const QByteArray base = ReadAt(file, pos, 7);
    if (base.size() != 7)
        return RAR_BAD_DATA;
    const int type = quint8(base[2]);
    const quint32 flags = Le16(base.constData() + 3);
    const qint64 headSize = Le16(base.constData() + 5);
    if (headSize < 7 || headSize > size - pos)
    {
        m_Cut = headSize > size - pos;
        return walk.sawMain ? RAR_BAD_DATA : RAR_BAD_ARCHIVE;
    }

    if (type != kMainHead && !walk.sawMain)
        return RAR_BAD_ARCHIVE;
    // Every block's header carries a CRC: one that fails it is damage, never
    // a block to skip or an end to trust.
    const bool fileBlock = type == kFileHead || type == kNewSubHead;
    const QByteArray head = ReadAt(file, pos, headSize);
    if (headSize < (type == kMainHead ? 13 : fileBlock ? 32 : 7) || !HeaderCrc4(head, headSize))
        return type == kMainHead ? RAR_BAD_ARCHIVE : RAR_BAD_DATA;

    if (type == kMainHead)
    {
        if (flags & kMainEncryptedHeaders)
            return RAR_ENCRYPTED;
        m_Volume = m_Volume || (flags & kMainVolume);
        if (part == 0)
            m_Solid = flags & kMainSolid;
        walk.sawMain = true;
        pos += headSize;
        return RAR_OK;
    }
    if (fileBlock)
    {
        const char* h = head.constData();
        quint64 pack = Le32(h + 7);
        quint64 unp = Le32(h + 11);
        int nameAt = 32;
        if (flags & kFileLarge)
        {
            if (headSize < 40)
                return RAR_BAD_DATA;
            pack |= quint64(Le32(h + 32)) << 32;
            unp |= quint64(Le32(h + 36)) << 32;
            nameAt = 40;
        }
        const int nameSize = int(Le16(h + 26));
        if (nameAt + nameSize > headSize)
            return RAR_BAD_DATA;
        const bool cutData = pack > quint64(size - pos - headSize);
        if (cutData && type != kFileHead)
        {
            m_Cut = true;
            return RAR_BAD_DATA;
        }
        if (type == kFileHead)
        {
            CRarHeader entry;
            entry.hostOs = quint8(h[15]);
            entry.name = DecodeName4(head.mid(nameAt, nameSize), flags & kFileUnicode);
            // Up to version 4 a backslash separates folders in every name,
            // whatever system made it: archives made on Unix hosts keep the
            // folders of names given with either separator.
            entry.name.replace('\\', '/');
            entry.packSize = qint64(pack);
            entry.unpSize = qint64(qMin<quint64>(unp, quint64(std::numeric_limits<qint64>::max())));
            entry.crc = Le32(h + 16);
            entry.dosTime = Le32(h + 20);
            entry.attributes = Le32(h + 28);
            if ((flags & kFileDirectoryMask) == kFileDirectoryMask)
                entry.flags |= RAR_HDR_DIRECTORY;
            if (flags & kFileEncrypted)
                entry.flags |= RAR_HDR_ENCRYPTED;
            AddPiece(part, pos, cutData ? size : pos + headSize + qint64(pack), entry, flags & kFileSplitBefore,
                     flags & kFileSplitAfter, walk);
            if (cutData)
                return LoseCutEntry();
        }
        pos += headSize + qint64(pack);
        return RAR_OK;
    }
    if (type == kEndHead)
    {
        m_MoreParts = flags & kEndNextVolume;
        walk.sawEnd = true;
        return RAR_OK;
    }
    // Any other block: its header, and the data it announces.
    quint64 extra = 0;
    if (flags & kLongBlock)
    {
        if (headSize < 11)
            return RAR_BAD_DATA;
        extra = Le32(head.constData() + 7);
    }
    if (extra > quint64(size - pos - headSize))
        return RAR_BAD_DATA;
    pos += headSize + qint64(extra);
    return RAR_OK;
}

int CRarScanner::ScanPart5(int part, QIODevice& file, qint64& pos)
{
    const qint64 size = m_Parts[part].size;
    CWalk walk;
    while (pos < size && !walk.sawEnd)
    {
        const int rc = Block5(part, file, pos, walk);
        if (rc != RAR_OK && !Resync(part, file, pos, walk, rc))
            return rc;
    }
    if (!walk.sawMain)
        return RAR_BAD_ARCHIVE;
    if (!walk.sawEnd)
    {
        // Every part of this version ends with an end block: without it the
        // part was cut, even where the cut falls between two entries.
        m_Cut = true;
        return RAR_BAD_DATA;
    }
    return RAR_OK;
}

int CRarScanner::Block5(int part, QIODevice& file, qint64& pos, CWalk& walk)
{
    const qint64 size = m_Parts[part].size;
    const QByteArray lead = ReadAt(file, pos, qMin<qint64>(7, size - pos));
    if (lead.size() < 5)
    {
        m_Cut = true;
        return walk.sawMain ? RAR_BAD_DATA : RAR_BAD_ARCHIVE;
    }
    const quint32 crc = Le32(lead.constData());
    CFieldReader sizeReader(reinterpret_cast<const uchar*>(lead.constData()) + 4,
                            reinterpret_cast<const uchar*>(lead.constData()) + lead.size());
    const quint64 headSize = sizeReader.Vint();
    const qint64 sizeLength = sizeReader.p - (reinterpret_cast<const uchar*>(lead.constData()) + 4);
    if (!sizeReader.ok || headSize == 0 || qint64(headSize) > kMaxHeader5 ||
        qint64(headSize) > size - pos - 4 - sizeLength)
    {
        m_Cut = sizeReader.ok && headSize > 0 && qint64(headSize) <= kMaxHeader5;
        return walk.sawMain ? RAR_BAD_DATA : RAR_BAD_ARCHIVE;
    }
    const QByteArray block = ReadAt(file, pos + 4, sizeLength + qint64(headSize));
    if (block.size() != sizeLength + qint64(headSize) || Crc(block.constData(), block.size()) != crc)
        return walk.sawMain ? RAR_BAD_DATA : RAR_BAD_ARCHIVE;

    const uchar* body = reinterpret_cast<const uchar*>(block.constData()) + sizeLength;
    const uchar* bodyEnd = body + headSize;
    CFieldReader r(body, bodyEnd);
    const quint64 type = r.Vint();
    const quint64 headFlags = r.Vint();
    const quint64 extraSize = (headFlags & kHasExtra5) ? r.Vint() : 0;
    const quint64 dataSize = (headFlags & kHasData5) ? r.Vint() : 0;
    const qint64 headerEnd = pos + 4 + sizeLength + qint64(headSize);
    const bool cutData = r.ok && extraSize <= headSize && dataSize > quint64(size - headerEnd);
    if (!r.ok || extraSize > headSize || (cutData && (type != kFile5 || !walk.sawMain)))
    {
        m_Cut = r.ok && extraSize <= headSize;
        return walk.sawMain ? RAR_BAD_DATA : RAR_BAD_ARCHIVE;
    }

    if (type == kCrypt5)
        return RAR_ENCRYPTED;
    if (type == kMain5)
    {
        const quint64 archiveFlags = r.Vint();
        if (!r.ok)
            return RAR_BAD_ARCHIVE;
        m_Volume = m_Volume || (archiveFlags & kVolume5);
        if (part == 0)
            m_Solid = archiveFlags & kSolid5;
        walk.sawMain = true;
    }
    else if (!walk.sawMain)
    {
        return RAR_BAD_ARCHIVE;
    }
    else if (type == kFile5 || type == kService5)
    {
        CFieldReader f(r.p, bodyEnd - extraSize);
        const quint64 fileFlags = f.Vint();
        const quint64 unp = f.Vint();
        const quint64 attributes = f.Vint();
        const quint32 mtime = (fileFlags & kTime5) ? f.U32() : 0;
        const quint32 dataCrc = (fileFlags & kCrc5) ? f.U32() : 0;
        f.Vint(); // compression information
        const quint64 host = f.Vint();
        const quint64 nameLength = f.Vint();
        const uchar* name = f.Take(nameLength);
        if (!f.ok)
            return RAR_BAD_DATA;
        if (type == kFile5)
        {
            CRarHeader entry;
            entry.name = QString::fromUtf8(reinterpret_cast<const char*>(name), int(nameLength));
            entry.hostOs = host == 0 ? RAR_HOST_WINDOWS : RAR_HOST_UNIX;
            entry.packSize = qint64(dataSize);
            entry.unpSize = (fileFlags & kUnknownSize5) ? 0
                            : qint64(qMin<quint64>(unp, quint64(std::numeric_limits<qint64>::max())));
            entry.crc = dataCrc;
            entry.dosTime = (fileFlags & kTime5) ? DosTimeFromUnix(mtime) : 0;
            entry.attributes = quint32(attributes);
            if (fileFlags & kDirectory5)
                entry.flags |= RAR_HDR_DIRECTORY;
            // The extra area: records of size, type and data.
            CFieldReader x(bodyEnd - extraSize, bodyEnd);
            while (x.ok && x.p < x.end)
            {
                const quint64 recordSize = x.Vint();
                if (!x.ok || recordSize == 0 || recordSize > quint64(x.end - x.p))
                    break;
                const uchar* recordEnd = x.p + recordSize;
                CFieldReader rec(x.p, recordEnd);
                const quint64 recordType = rec.Vint();
                if (recordType == kEncryptionRecord5 && rec.ok)
                    entry.flags |= RAR_HDR_ENCRYPTED;
                if (recordType == kTimeRecord5 && rec.ok)
                {
                    // Archivers keep the time here rather than in the
                    // header's own field, most often in Windows ticks.
                    const quint64 timeFlags = rec.Vint();
                    if (rec.ok && (timeFlags & kTimeModified5))
                    {
                        const uchar* at = rec.Take((timeFlags & kTimeUnix5) ? 4 : 8);
                        if (at && (timeFlags & kTimeUnix5))
                            entry.dosTime = DosTimeFromUnix(qint64(Le32(reinterpret_cast<const char*>(at))));
                        else if (at)
                            entry.dosTime = DosTimeFromUnix(qint64(ByteFields::Le64(reinterpret_cast<const char*>(at))
                                                                   / 10000000u) - kWindowsEpochSeconds);
                    }
                }
                if (recordType == kVersionRecord5 && rec.ok)
                {
                    // An older version of a file is stored beside the file
                    // under its name and ";" with its number.
                    rec.Vint(); // flags
                    const quint64 version = rec.Vint();
                    if (rec.ok)
                        entry.name += QLatin1Char(';') + QString::number(version);
                }
                if (recordType == kRedirectionRecord5 && rec.ok)
                {
                    const quint64 kind = rec.Vint();
                    rec.Vint(); // flags
                    const quint64 length = rec.Vint();
                    const uchar* target = rec.Take(length);
                    if (rec.ok && kind > 0 && kind <= 0xFF)
                    {
                        entry.redirection = int(kind);
                        entry.redirectionTarget =
                            QString::fromUtf8(reinterpret_cast<const char*>(target), int(length));
                    }
                }
                x.p = recordEnd;
            }
            AddPiece(part, pos, cutData ? size : headerEnd + qint64(dataSize), entry, headFlags & kSplitBefore5,
                     headFlags & kSplitAfter5, walk, (fileFlags & kCrc5) && !(fileFlags & kDirectory5));
            if (cutData)
                return LoseCutEntry();
            // The library refuses a longer name and then loses its place, and
            // every later entry with it. Kept from it like damage, such an
            // entry is still listed, and named where it is extracted; the
            // entries of a solid archive need what came before, and one
            // split over parts has no single stretch to leave out.
            if (nameLength >= kLongestLibraryName5 && !m_Solid && !(headFlags & (kSplitBefore5 | kSplitAfter5)))
            {
                m_Parts[part].gaps.append(qMakePair(pos, headerEnd + qint64(dataSize)));
                m_Entries.last().nameTooLong = true;
            }
        }
    }
    else if (type == kEnd5)
    {
        const quint64 endFlags = r.Vint();
        m_MoreParts = r.ok && (endFlags & 0x0001);
        walk.sawEnd = true;
        return RAR_OK;
    }
    pos = headerEnd + qint64(dataSize);
    return RAR_OK;
}

bool CRarScanner::Resync(int part, QIODevice& file, qint64& pos, const CWalk& walk, int rc)
{
    // Damage before or in the main header leaves nothing to go by.
    if (rc != RAR_BAD_DATA || !walk.sawMain)
        return false;
    const qint64 size = m_Parts[part].size;
    // Version 5 headers worth finding keep their size in one or two bytes.
    const qint64 next = m_Version == 4 ? FindBlock(file, pos + 1, size, 0xFFFF, IsBlock4)
                                       : FindBlock(file, pos + 1, size, 4 + 2 + 0x3FFF, IsBlock5);
    if (next < 0)
        return false;
    m_Parts[part].gaps.append(qMakePair(pos, next));
    m_Cut = false; // what looked like the end was damage
    m_Resynced = true;
    // A file split after its piece in this part has no other piece in it
    // (the rest starts the next part): a gap after that whole piece cannot
    // hold one, and the rest still follows it. A gap before any piece of
    // it in this part may have held its continuation.
    const bool splitPieceBefore = m_PendingSplit && !m_Entries.isEmpty() && m_Entries.last().lastPart == part;
    m_PendingSplit = splitPieceBefore;
    pos = next;
    return true;
}

int CRarScanner::LoseCutEntry()
{
    // Its header is whole and names it; its data runs past the part's end.
    m_Entries.last().complete = false;
    m_PendingSplit = false;
    m_Cut = true;
    return RAR_BAD_DATA;
}

void CRarScanner::AddPiece(int part, qint64 offset, qint64 end, const CRarHeader& piece, bool splitBefore,
                           bool splitAfter, CWalk& walk, bool hasCrc)
{
    const bool first = walk.firstEntry;
    walk.firstEntry = false;
    const bool sameName = !m_Entries.isEmpty() && m_Entries.last().header.name == piece.name;
    const bool pending = m_PendingSplit;
    m_PendingSplit = splitAfter;
    if (splitBefore && pending && sameName)
    {
        if (first)
            m_Parts[part].startsWithContinuation = true;
        CRarEntry& entry = m_Entries.last();
        entry.header.packSize += piece.packSize;
        entry.lastPart = part;
        entry.header.crc = piece.crc; // the last piece holds the CRC of the whole file
        entry.hasCrc = hasCrc;
        entry.complete = !splitAfter;
        return;
    }
    if (splitBefore)
    {
        // The rest of an entry whose earlier pieces were lost (to damage or
        // a part that ended early): the entry stays named as lost, and the
        // piece is left out of what the library reads, so that a pass can
        // begin at this part.
        m_Parts[part].gaps.append(qMakePair(offset, end));
        m_Resynced = true;
        if (sameName && !m_Entries.last().complete)
        {
            m_Entries.last().lastPart = part;
            return;
        }
    }
    CRarEntry entry;
    entry.header = piece;
    if (splitBefore)
        entry.header.flags |= RAR_HDR_SPLIT_BEFORE;
    entry.firstPart = part;
    entry.lastPart = part;
    entry.headerOffset = m_Parts[part].base + offset;
    entry.complete = !splitBefore && !splitAfter;
    entry.hasCrc = hasCrc;
    m_Entries.append(entry);
}

QSharedPointer<QIODevice> CRarScanner::PartFile(const QString& path)
{
    if (CNumberedSetFile::IsNumberedName(path))
        return QSharedPointer<QIODevice>(new CNumberedSetFile(path));
    return CFileFactory::GetInstance().GetNewFile(path);
}

bool CRarScanner::PartNumber(const QString& path, bool nameless, int& at, int& digits)
{
    // Only a number after "part" makes a part name: "x.partial.rar" is an
    // archive of its own. The letters keep their case, since file names are
    // case-sensitive here.
    static const QRegularExpression partName(QStringLiteral("\\.part(\\d+)\\.rar$"),
                                             QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = partName.match(path);
    if (!m.hasMatch())
        return false;
    const int dot = m.capturedStart(0);
    if (!nameless && (dot == 0 || path.at(dot - 1) == QLatin1Char('/')))
        return false;
    at = m.capturedStart(1);
    digits = m.capturedLength(1);
    return true;
}

QString CRarScanner::NextPartPath(const QString& path)
{
    int at = 0;
    int digits = 0;
    if (PartNumber(path, true, at, digits))
    {
        const QString next = QString::number(path.midRef(at, digits).toLongLong() + 1);
        return path.left(at) + next.rightJustified(digits, QChar('0')) + path.mid(at + digits);
    }
    const int dot = path.lastIndexOf('.');
    if (dot < 0 || dot < path.lastIndexOf('/'))
        return QString();
    const QString ext = path.mid(dot + 1);
    if (ext.compare(QLatin1String("rar"), Qt::CaseInsensitive) == 0)
        return path.left(dot + 1) + (ext[0].isUpper() ? QStringLiteral("R00") : QStringLiteral("r00"));
    if (ext.size() == 3 && ext[0].isLetter() && ext[1].isDigit() && ext[2].isDigit())
    {
        int n = ext.midRef(1).toInt() + 1;
        QChar letter = ext[0];
        if (n == 100)
        {
            n = 0;
            letter = QChar(letter.unicode() + 1);
            if (!letter.isLetter())
                return QString();
        }
        return path.left(dot + 1) + letter + QString::number(n).rightJustified(2, QChar('0'));
    }
    return QString();
}

quint32 CRarScanner::DosTimeFromUnix(qint64 seconds)
{
    QDateTime t = QDateTime::fromSecsSinceEpoch(seconds, Qt::LocalTime);
    if (t.date().year() < 1980)
        return (1u << 21) | (1u << 16); // 1980-01-01 00:00:00
    if (t.date().year() > 2107)
        t = QDateTime(QDate(2107, 12, 31), QTime(23, 59, 58), Qt::LocalTime);
    const QDate d = t.date();
    const QTime c = t.time();
    return (quint32(d.year() - 1980) << 25) | (quint32(d.month()) << 21) | (quint32(d.day()) << 16) |
           (quint32(c.hour()) << 11) | (quint32(c.minute()) << 5) | quint32(c.second() / 2);
}

QDateTime CRarScanner::DateTimeFromDos(quint32 t)
{
    const QDate date(int((t >> 25) & 0x7F) + 1980, int((t >> 21) & 0x0F), int((t >> 16) & 0x1F));
    const QTime time(int((t >> 11) & 0x1F), int((t >> 5) & 0x3F), int(t & 0x1F) * 2);
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time, Qt::LocalTime);
}
