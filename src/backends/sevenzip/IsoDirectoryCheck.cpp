#include "backends/sevenzip/IsoDirectoryCheck.h"

#include "foundation/ByteFields.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QStringList>
#include <QVector>
#include <QtEndian>

namespace {

const qint64 kSystemAreaSectors = 16;
const int kSectorSize = 2048;

// The logical block sizes an image may declare.
bool IsBlockSize(quint32 size)
{
    return size == 512 || size == 1024 || size == quint32(kSectorSize);
}

const int kRootRecordOffset = 156;
const int kMinRecordSize = 34;
const int kBlockSizeOffset = 128;
// Where a supplementary descriptor's escape sequences lie.
const int kEscapeOffset = 88;
// Volume descriptor types: boot record, primary, supplementary, terminator.
const unsigned char kBootRecord = 0;
const unsigned char kPrimary = 1;
const unsigned char kSupplementary = 2;
const unsigned char kTerminator = 255;
// Records mended at most in one image: each look for a fitting length
// costs a few thousand steps, and damage beyond this many records is no
// image worth mending.
const int kMaxMends = 256;
// More descriptors than any image holds before its terminator.
const int kMaxDescriptors = 64;
const unsigned char kDirectoryFlag = 0x02;
// The extension record of CD-ROM XA images at the start of a system use area.
const int kXaRecordSize = 14;

using ByteFields::Le32;
using ByteFields::ReadAt;

quint32 Be32(const char* p)
{
    return qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(p));
}

struct CDirectory
{
    quint32 extent = 0;
    quint32 size = 0;
    // Where its directory record lies (-1: the root, in its descriptor),
    // its name there and the record's own bytes of extent and size.
    qint64 record = -1;
    QString name;
    // The folder it lies in (the root's is itself), which its ".." record
    // names.
    quint32 parentExtent = 0;
    quint32 parentSize = 0;
};

// Records of a path table: each directory's extent, its parent's number
// (the first record is number 1, the root) and its name as stored.
struct CPathRecord
{
    quint32 extent = 0;
    int parent = 0;
    QByteArray name;
};

// A folder read on the way: its parent (-1 for the root) and its name, so
// that the path of a damaged one is put together only when needed.
struct CNode
{
    int parent = -1;
    QString name;
    quint32 extent = 0;
};

// What the records of every tree say of each extent: a folder (1), a file
// that may be one (2: its size is whole sectors) or another file (0).
struct CSeen
{
    QHash<quint32, bool> folders;       // extent -> its record says folder
    QList<quint32> sectorSizedFiles;    // file extents to look at
    // A record whose extent or size differs in its two byte orders, and
    // the tree does not tell which is right: the plug-in reads no tree that
    // holds one.
    bool copiesDisagree = false;
};

// The shortest an entry of the system use area with this signature can be:
// what its fixed fields take. A shorter one has lost its length, and what
// is read past it (a name, a link's target, the next entry) is garbage.
int MinEntryLength(unsigned char first, unsigned char second)
{
    const struct
    {
        char signature[3];
        int length;
    } kMinimum[] = {{"NM", 5}, {"SL", 5}, {"TF", 5}, {"PX", 36}, {"CE", 28}, {"PN", 20}, {"RR", 5}, {"SP", 7}};
    for (const auto& entry : kMinimum)
        if (first == uchar(entry.signature[0]) && second == uchar(entry.signature[1]))
            return entry.length;
    return 4;
}

// Where the system use area of the record `r` with `used` bytes of name
// starts: after an optional 14-byte XA record.
int SystemUseStart(const char* r, int length, int used)
{
    const unsigned char* u = reinterpret_cast<const unsigned char*>(r);
    return length - used >= kXaRecordSize && u[used + 6] == 'X' && u[used + 7] == 'A' ? used + kXaRecordSize : used;
}

// The system use area after a record's name: empty, or entries of the
// system use sharing protocol (two-letter signature, length, version 1)
// that fill it (a zero-filled rest aside), after an optional 14-byte XA
// record. Anything else there is another record that a damaged length
// swallowed, or an entry whose own length is damaged. Returns how many
// bytes from the area's start hold entries that can be trusted: `size` when
// the area is sound. An entry whose length runs past the area or falls
// short of its fixed fields, or a name that holds what no name can, is in
// doubt from its start; where the walk lands on bytes that are no entry at
// all, the entry before, whose length led there, is in doubt too.
int SoundSystemUse(const char* area, int size)
{
    const unsigned char* u = reinterpret_cast<const unsigned char*>(area);
    int pos = SystemUseStart(area, size, 0);
    int previous = pos;
    while (pos < size) {
        if (u[pos] == 0) {
            for (int i = pos; i < size; ++i)
                if (u[i] != 0)
                    return previous;
            return size;
        }
        const auto letter = [](unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); };
        if (size - pos < 4 || !letter(u[pos]) || !letter(u[pos + 1]))
            return previous;
        const int length = u[pos + 2];
        if (length < MinEntryLength(u[pos], u[pos + 1]) || pos + length > size)
            return pos;
        // A name holds neither a zero byte nor a slash: one that does has
        // swallowed the entries after it through a damaged length that
        // happens to end with the area.
        if (u[pos] == 'N' && u[pos + 1] == 'M') {
            const QByteArray name(area + pos + 5, length - 5);
            if (name.contains('\0') || name.contains('/'))
                return pos;
        }
        previous = pos;
        pos += length;
    }
    return size;
}

bool SystemUseAreaIsSound(const char* area, int size)
{
    return SoundSystemUse(area, size) == size;
}

// The name a record gives its file or folder: its Rock Ridge name where the
// sound part of its system use area holds one (a name read through a
// damaged length is garbage), a Joliet name in UCS-2, else its ISO name
// without the version and a trailing dot.
QString RecordName(const char* r, int length, int used, bool joliet)
{
    const int nameLength = static_cast<unsigned char>(r[32]);
    const char* name = r + 33;
    if (joliet) {
        QString text;
        for (int i = 0; i + 1 < nameLength; i += 2)
            text += QChar(ushort((uchar(name[i]) << 8) | uchar(name[i + 1])));
        return text.section(QLatin1Char(';'), 0, 0);
    }
    const unsigned char* u = reinterpret_cast<const unsigned char*>(r);
    int pos = SystemUseStart(r, length, used);
    length = used + SoundSystemUse(r + used, length - used);
    QByteArray alternate;
    while (pos + 4 <= length && u[pos] != 0) {
        const int entryLength = u[pos + 2];
        if (entryLength < 4 || pos + entryLength > length)
            break;
        if (u[pos] == 'N' && u[pos + 1] == 'M' && entryLength > 5)
            alternate += QByteArray(r + pos + 5, entryLength - 5);
        pos += entryLength;
    }
    if (!alternate.isEmpty())
        return QString::fromUtf8(alternate);
    QString text = QString::fromLatin1(name, nameLength).section(QLatin1Char(';'), 0, 0);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

// What a record's name takes: its fixed part, the name, and a padding byte
// after a name of even length.
int RecordUsed(const char* r)
{
    const int nameLength = static_cast<unsigned char>(r[32]);
    return 33 + nameLength + (nameLength % 2 == 0 ? 1 : 0);
}

// Where the sector of a directory's `data` that holds byte `pos` ends.
int SectorEnd(const QByteArray& data, int pos)
{
    return qMin((pos / kSectorSize + 1) * kSectorSize, data.size());
}

// Whether `data` holds nothing but zeros in [from, to).
bool ZerosOnly(const QByteArray& data, int from, int to)
{
    for (int i = from; i < to; ++i)
        if (data.at(i) != 0)
            return false;
    return true;
}

// Whether a record of `length` bytes at `pos` of a directory's `data` is of
// an even length, whole in its sector, and holds its name.
bool RecordWhole(const QByteArray& data, int pos, int length)
{
    const int sectorEnd = SectorEnd(data, pos);
    return length >= kMinRecordSize && length % 2 == 0 && pos + length <= sectorEnd
           && RecordUsed(data.constData() + pos) <= length;
}

// Whether a whole record of `length` bytes starts at `pos` of a directory's
// `data`: RecordWhole, with nothing but a sound system use area after its
// name.
bool RecordFits(const QByteArray& data, int pos, int length)
{
    if (!RecordWhole(data, pos, length))
        return false;
    const char* r = data.constData() + pos;
    const int used = RecordUsed(r);
    return SystemUseAreaIsSound(r + used, length - used);
}

// Whether the record at `pos` keeps its extent and size in both byte
// orders alike, as every record does: bytes that only look like a record
// rarely do.
bool BothEndianAgree(const QByteArray& data, int pos)
{
    const unsigned char* u = reinterpret_cast<const unsigned char*>(data.constData() + pos);
    for (int field : {2, 10})
        for (int i = 0; i < 4; ++i)
            if (u[field + i] != u[field + 7 - i])
                return false;
    return true;
}

// Whether the sector goes on as it must after `length` bytes of the record
// at `pos`: with a whole record, or zero padding to its end.
bool GoesOnAfter(const QByteArray& data, int pos, int length)
{
    const int sectorEnd = SectorEnd(data, pos);
    const int next = pos + length;
    if (next == sectorEnd)
        return true;
    if (next > sectorEnd)
        return false;
    if (data.at(next) == 0)
        return ZerosOnly(data, next, sectorEnd);
    return RecordFits(data, next, static_cast<unsigned char>(data.at(next))) && BothEndianAgree(data, next);
}

// The length of the record at `pos` whose own length byte is damaged: the
// shortest one after which the sector goes on as it must; 0 when none fits.
int FittingLength(const QByteArray& data, int pos)
{
    const int kMaxRecordSize = 254;
    const int sectorEnd = SectorEnd(data, pos);
    if (pos + kMinRecordSize > sectorEnd)
        return 0;
    const int first = RecordUsed(data.constData() + pos);
    for (int length = first + (first % 2); length <= kMaxRecordSize && pos + length <= sectorEnd; length += 2)
        if (RecordFits(data, pos, length) && GoesOnAfter(data, pos, length))
            return length;
    return 0;
}

// Whether a name holds no zero character: no zero byte, or in a Joliet
// tree, whose names are UCS-2, no zero pair.
bool NameHoldsNoZero(const char* name, int length, bool joliet)
{
    for (int i = 0; i < length; i += joliet ? 2 : 1)
        if (name[i] == 0 && (!joliet || name[i + 1] == 0))
            return false;
    return true;
}

// The name length of the record of `length` bytes at `pos` whose name runs
// past the record: the one length (even in a Joliet tree) of a name that
// holds no zero character, after which the record holds a zero padding byte
// where the name's length is even, and nothing but a sound system use
// area; 0 where none or more than one does.
int FittingNameLength(const QByteArray& data, int pos, int length, bool joliet)
{
    const char* r = data.constData() + pos;
    // A record of a length that holds: even, whole in its sector, which
    // goes on as it must after it.
    if (RecordUsed(r) <= length || length < kMinRecordSize || length % 2 != 0 || !GoesOnAfter(data, pos, length))
        return 0;
    int found = 0;
    for (int nameLength = joliet ? 2 : 1; 33 + nameLength <= length; nameLength += joliet ? 2 : 1) {
        const int used = 33 + nameLength + (nameLength % 2 == 0 ? 1 : 0);
        if (used > length || (nameLength % 2 == 0 && r[used - 1] != 0) || !NameHoldsNoZero(r + 33, nameLength, joliet)
            || !SystemUseAreaIsSound(r + used, length - used))
            continue;
        if (found != 0)
            return 0;
        found = nameLength;
    }
    return found;
}

// Whether the record at `pos` keeps the length it stores while an entry of
// its system use area is damaged: the record is whole in its sector, holds
// its name, and the sector goes on as it must after it. A longer length
// would only make the damaged entry fit, and read the next bytes as its
// name.
bool OnlyItsSystemUseIsDamaged(const QByteArray& data, int pos, int length)
{
    return RecordWhole(data, pos, length) && GoesOnAfter(data, pos, length);
}

// The padding of a directory's sector that holds byte `pos` of its `data`,
// from there to the sector's end, put back to zeros: what lies where no
// record fits is padding, zeros by the format.
void MendPaddingFrom(quint32 extent, int blockSize, const QByteArray& data, int pos,
                     QList<QPair<qint64, QByteArray>>& mends)
{
    if (mends.size() < kMaxMends)
        mends << qMakePair(qint64(extent) * blockSize + pos, QByteArray(SectorEnd(data, pos) - pos, '\0'));
}

bool StartsAsADirectory(QIODevice& device, int blockSize, quint32 extent);
quint32 DirectorySizeAt(QIODevice& device, int blockSize, quint32 extent);
QByteArray ExtentAndSize(quint32 extent, quint32 size);

// Whether an extended attribute record may lead the data at `extent`: a
// folder's does not start as a directory there (with its "." record), and
// a file's holds the record's version, 1, in its 181st byte.
bool LeadsWithExtendedAttributes(QIODevice& device, int blockSize, quint32 extent, bool folder)
{
    const int kVersionOffset = 180;
    if (folder)
        return !StartsAsADirectory(device, blockSize, extent);
    QByteArray version;
    return ReadAt(device, qint64(extent) * blockSize + kVersionOffset, 1, version) && version.at(0) == 1;
}

// Of a field kept in both byte orders whose two copies disagree, the copy
// that `fits`: false where both or neither does.
template <typename Fits>
bool ConfirmedHalf(quint32 little, quint32 big, Fits fits, quint32& out)
{
    const bool littleFits = fits(little);
    if (littleFits == fits(big))
        return false;
    out = littleFits ? little : big;
    return true;
}

// The extent and size of the `index`-th record of `dir` (at `r`), each as
// the copy of its two byte orders that the tree confirms where they
// disagree. A folder's extent is the one where a directory starts whose
// "." record names it (a "." record's, its own directory's; a ".."
// record's, the folder above), its size the one that directory's "."
// record gives (a "." record's, the size its folder was reached with; a
// ".." record's, the folder above's). A file's extent and size are the
// ones that keep its data inside the image (of a damaged extent, with its
// size; of a damaged size, from its extent). False where a field's copies
// are both or neither so confirmed, or both fields disagree in a file's
// record.
bool ConfirmedExtentAndSize(QIODevice& device, int blockSize, const CDirectory& dir, int index, const char* r,
                            quint32& extent, quint32& size)
{
    const quint32 extents[2] = {Le32(r + 2), Be32(r + 6)};
    const quint32 sizes[2] = {Le32(r + 10), Be32(r + 14)};
    extent = extents[0];
    size = sizes[0];
    const auto confirmed = [](const quint32(&copies)[2], auto fits, quint32& out) {
        return copies[0] == copies[1] || ConfirmedHalf(copies[0], copies[1], fits, out);
    };
    if (index < 2) {
        const quint32 ownExtent = index == 0 ? dir.extent : dir.parentExtent;
        const quint32 ownSize = index == 0 ? dir.size : dir.parentSize;
        return confirmed(extents, [ownExtent](quint32 e) { return e == ownExtent; }, extent)
               && confirmed(sizes, [ownSize](quint32 s) { return s == ownSize; }, size);
    }
    if ((static_cast<unsigned char>(r[25]) & kDirectoryFlag) != 0) {
        return confirmed(extents, [&](quint32 e) { return StartsAsADirectory(device, blockSize, e); }, extent)
               && confirmed(sizes, [&](quint32 s) { return s == DirectorySizeAt(device, blockSize, extent); }, size);
    }
    if (extents[0] != extents[1] && sizes[0] != sizes[1])
        return false;
    const qint64 end = device.size();
    return confirmed(extents, [&](quint32 e) { return qint64(e) * blockSize + qint64(size) <= end; }, extent)
           && confirmed(sizes, [&](quint32 s) { return qint64(extent) * blockSize + qint64(s) <= end; }, size);
}

// The directory records of one directory: false when it does not start with
// its own "." record and its ".." record, or a record is not whole in its
// sector, is of an odd length or holds more than its name and a sound system
// use area. The folders below it go to `below`; what each record says of its
// extent goes to `seen`; the names of files whose own record is damaged (and
// mended: its extent or size, extended attribute length or name length) go
// to `damagedFiles`; `recordsLost` is set where records that a zero length
// byte cut off are lost. `folderNames`
// holds the name the path table gives the folder at each extent.
bool ReadDirectory(QIODevice& device, int blockSize, const CDirectory& dir, bool joliet, QList<CDirectory>& below,
                   CSeen& seen, QList<QPair<qint64, QByteArray>>& mends, bool& nameless, bool& recordsLost,
                   QStringList& damagedFiles, const QHash<quint32, QByteArray>& folderNames)
{
    QByteArray data;
    if (dir.size < quint32(kMinRecordSize)
        || !ReadAt(device, qint64(dir.extent) * blockSize, qint64(dir.size), data))
        return false;
    bool sound = true;
    int index = 0;
    int pos = 0;
    while (pos < data.size()) {
        int length = static_cast<unsigned char>(data.at(pos));
        if (length == 0) {
            // A zero length ends the sector's records: the rest of it is
            // padding, zeros only, and the directory goes on in the next
            // sector. Anything else there is damaged padding, put back to
            // zeros; where a record may start in it (with its length and,
            // 32 bytes on, its name's length, whole in the sector), a
            // record whose length was lost: the records from there to the
            // sector's end are lost with it.
            const int sectorEnd = SectorEnd(data, pos);
            if (!ZerosOnly(data, pos, sectorEnd)) {
                bool recordMayStart = false;
                for (int q = pos; q + kMinRecordSize <= sectorEnd && !recordMayStart; ++q)
                    recordMayStart = data.at(q) != 0 && data.at(q + 32) != 0;
                int first = pos;
                while (data.at(first) == 0)
                    ++first;
                MendPaddingFrom(dir.extent, blockSize, data, first, mends);
                recordsLost = recordsLost || recordMayStart;
                sound = false;
            }
            pos = sectorEnd;
            if (index < 2)
                return false;
            continue;
        }
        const int sectorEnd = SectorEnd(data, pos);
        const qint64 at = qint64(dir.extent) * blockSize + pos;
        if (pos + kMinRecordSize > sectorEnd) {
            // Too near the sector's end for a record: damaged padding.
            MendPaddingFrom(dir.extent, blockSize, data, pos, mends);
            sound = false;
            pos = sectorEnd;
            continue;
        }
        if (index < 2 && data.at(pos + 32) != 1 && data.at(pos + 33) == char(index)
            && mends.size() < kMaxMends) {
            // Every directory opens with its "." and ".." records, each of
            // a name one byte long (0, then 1): one that holds that byte
            // where its name starts has lost its name's length.
            mends << qMakePair(at + 32, QByteArray(1, '\1'));
            data[pos + 32] = 1;
            sound = false;
        }
        const QByteArray tableName = index >= 2
                                             && (static_cast<unsigned char>(data.at(pos + 25)) & kDirectoryFlag) != 0
                                         ? folderNames.value(Le32(data.constData() + pos + 2))
                                         : QByteArray();
        if (!tableName.isEmpty() && static_cast<unsigned char>(data.at(pos + 32)) != tableName.size()
            && data.mid(pos + 33, tableName.size()) == tableName
            && 33 + tableName.size() + (tableName.size() % 2 == 0 ? 1 : 0) <= length && mends.size() < kMaxMends) {
            // A folder's record holds the name that the path table gives
            // the folder at its extent, of another length: its name's
            // length is damaged.
            mends << qMakePair(at + 32, QByteArray(1, char(tableName.size())));
            data[pos + 32] = char(tableName.size());
            sound = false;
        }
        if (index >= 2 && data.at(pos + 32) == 0) {
            // A record of no name, which the plug-in lists under its
            // folder's own name: a file and a folder of one name. Where
            // nothing but zeros follows its length byte, that byte is
            // damaged padding, and the sector ends before it.
            sound = false;
            if (ZerosOnly(data, pos + 1, sectorEnd) && mends.size() < kMaxMends) {
                mends << qMakePair(qint64(dir.extent) * blockSize + pos, QByteArray(1, '\0'));
                pos = sectorEnd;
                continue;
            }
            nameless = true;
        }
        // A name that runs past a record whose own length the sector
        // confirms has lost its length: the record holds the name of the
        // one length after which it holds together.
        const int fittingName = index >= 2 && !RecordFits(data, pos, length) && mends.size() < kMaxMends
                                    ? FittingNameLength(data, pos, length, joliet)
                                    : 0;
        if (fittingName != 0) {
            mends << qMakePair(at + 32, QByteArray(1, char(fittingName)));
            data[pos + 32] = char(fittingName);
            if ((static_cast<unsigned char>(data.at(pos + 25)) & kDirectoryFlag) == 0)
                damagedFiles << RecordName(data.constData() + pos, length, RecordUsed(data.constData() + pos), joliet);
            sound = false;
        }
        if (!RecordFits(data, pos, length)) {
            // A damaged length swallows the records after it or starts the
            // next one inside this one: with the length that fits, only
            // this record is in doubt.
            const int fitting = mends.size() < kMaxMends ? FittingLength(data, pos) : 0;
            if ((fitting == 0 || fitting > length) && mends.size() < kMaxMends
                && OnlyItsSystemUseIsDamaged(data, pos, length)) {
                // A name, mode, time or link read through a damaged entry
                // length is garbage: the area is blanked from the entry in
                // doubt on, and the entry read by what comes before it (its
                // plain name where that was its name). The "." and ".."
                // records are no different: their area holds the same
                // entries, and the directory is whole.
                const char* r = data.constData() + pos;
                const int used = RecordUsed(r);
                const int start = used + SoundSystemUse(r + used, length - used);
                mends << qMakePair(at + start, QByteArray(length - start, '\0'));
            } else if (fitting == 0) {
                return false;
            } else {
                mends << qMakePair(at, QByteArray(1, char(fitting)));
                length = fitting;
            }
            sound = false;
        }
        const bool isFile = index >= 2 && (static_cast<unsigned char>(data.at(pos + 25)) & kDirectoryFlag) == 0;
        if (!BothEndianAgree(data, pos)) {
            // One copy of the extent or size is damaged: the plug-in reads
            // no tree that holds such a record. The tree tells which copy
            // is right; a file's record where it does not is read by its
            // first copy and the file named.
            quint32 extent = 0;
            quint32 size = 0;
            const bool confirmed =
                ConfirmedExtentAndSize(device, blockSize, dir, index, data.constData() + pos, extent, size);
            if ((confirmed || isFile) && mends.size() < kMaxMends) {
                const QByteArray bytes = ExtentAndSize(extent, size);
                mends << qMakePair(at + 2, bytes);
                data.replace(pos + 2, bytes.size(), bytes);
                if (isFile)
                    damagedFiles << RecordName(data.constData() + pos, length, RecordUsed(data.constData() + pos), joliet);
            } else {
                seen.copiesDisagree = true;
            }
            sound = false;
        }
        if (data.at(pos + 1) != 0 && mends.size() < kMaxMends
            && !LeadsWithExtendedAttributes(device, blockSize, Le32(data.constData() + pos + 2), !isFile)) {
            // The length of an extended attribute record that would lead
            // the extent, where none does: damaged, none is there.
            mends << qMakePair(at + 1, QByteArray(1, '\0'));
            data[pos + 1] = 0;
            if (isFile)
                damagedFiles << RecordName(data.constData() + pos, length, RecordUsed(data.constData() + pos), joliet);
            sound = false;
        }
        const char* r = data.constData() + pos;
        const int nameLength = static_cast<unsigned char>(r[32]);
        const int used = RecordUsed(r);
        const quint32 extent = Le32(r + 2);
        const quint32 size = Le32(r + 10);
        const bool isDir = (static_cast<unsigned char>(r[25]) & kDirectoryFlag) != 0;
        const bool self = nameLength == 1 && r[33] == '\0';
        const bool parent = nameLength == 1 && r[33] == '\1';
        if (index == 0) {
            if (!self || !isDir || extent != dir.extent)
                return false;
        } else if (index == 1) {
            if (!parent || !isDir)
                return false;
        } else if (self || parent) {
            return false;
        } else if (isDir) {
            CDirectory folder;
            folder.extent = extent;
            folder.size = size;
            folder.parentExtent = dir.extent;
            folder.parentSize = dir.size;
            folder.record = qint64(dir.extent) * blockSize + pos;
            folder.name = RecordName(r, length, used, joliet);
            below.append(folder);
            seen.folders.insert(extent, true);
        } else if (size > 0) {
            // Multi-extent files repeat a name; each part is a file.
            if (seen.folders.value(extent, false))
                return false;
            if (!seen.folders.contains(extent))
                seen.folders.insert(extent, false);
            if (size % kSectorSize == 0 && seen.sectorSizedFiles.size() < kMaxIsoDirectories)
                seen.sectorSizedFiles.append(extent);
        }
        ++index;
        pos += length;
    }
    return sound && index >= 2;
}

// True when the data at `extent` starts as a directory does: with a "."
// record that names that extent (a folder whose record lost its flag).
bool StartsAsADirectory(QIODevice& device, int blockSize, quint32 extent)
{
    QByteArray r;
    if (!ReadAt(device, qint64(extent) * blockSize, kMinRecordSize, r))
        return false;
    return static_cast<unsigned char>(r.at(0)) >= kMinRecordSize
           && (static_cast<unsigned char>(r.at(25)) & kDirectoryFlag) != 0 && r.at(32) == 1 && r.at(33) == '\0'
           && Le32(r.constData() + 2) == extent;
}

// The size that the "." record at `extent` gives its directory; 0 when no
// directory starts there.
quint32 DirectorySizeAt(QIODevice& device, int blockSize, quint32 extent)
{
    QByteArray r;
    if (!StartsAsADirectory(device, blockSize, extent)
        || !ReadAt(device, qint64(extent) * blockSize, kMinRecordSize, r))
        return 0;
    return Le32(r.constData() + 10);
}

// The path table of a descriptor (its type L copy): empty when it cannot
// be read or does not hold together.
QVector<CPathRecord> ReadPathTable(QIODevice& device, int blockSize, const QByteArray& vd)
{
    const int kPathTableSizeOffset = 132;
    const int kPathTableOffset = 140;
    const quint32 size = Le32(vd.constData() + kPathTableSizeOffset);
    QByteArray table;
    QVector<CPathRecord> records;
    if (size > quint32(kMaxIsoDirectories) * 16u
        || !ReadAt(device, qint64(Le32(vd.constData() + kPathTableOffset)) * blockSize, qint64(size), table))
        return records;
    int pos = 0;
    while (pos + 8 <= table.size() && records.size() < kMaxIsoDirectories) {
        const int nameLength = static_cast<unsigned char>(table.at(pos));
        if (nameLength == 0 || pos + 8 + nameLength > table.size())
            break;
        CPathRecord record;
        record.extent = Le32(table.constData() + pos + 2);
        record.parent =
            static_cast<unsigned char>(table.at(pos + 6)) | (static_cast<unsigned char>(table.at(pos + 7)) << 8);
        record.name = table.mid(pos + 8, nameLength);
        records.append(record);
        pos += 8 + nameLength + (nameLength % 2);
    }
    return records;
}

// A path table looked up by folder: the extent it gives the folder named
// `name` (as its directory record stores it) in the folder at
// `parentExtent`, 0 when it names none.
class CPathIndex
{
public:
    explicit CPathIndex(const QVector<CPathRecord>& table)
    {
        for (int i = 0; i < table.size(); ++i) {
            if (!m_number.contains(table.at(i).extent)) {
                m_number.insert(table.at(i).extent, i + 1);
                m_name.insert(table.at(i).extent, table.at(i).name);
            }
            const QPair<int, QByteArray> key(table.at(i).parent, table.at(i).name);
            if (!m_child.contains(key))
                m_child.insert(key, table.at(i).extent);
        }
        if (!table.isEmpty())
            m_root = table.first().extent;
    }

    quint32 Extent(quint32 parentExtent, const QByteArray& name) const
    {
        const int parent = m_number.value(parentExtent, 0);
        return parent == 0 ? 0 : m_child.value(qMakePair(parent, name), 0);
    }
    // The root's extent; 0 when the table is empty.
    quint32 Root() const { return m_root; }
    // The name it gives the folder at each extent.
    const QHash<quint32, QByteArray>& Names() const { return m_name; }

private:
    QHash<quint32, int> m_number;
    QHash<quint32, QByteArray> m_name;
    QHash<QPair<int, QByteArray>, quint32> m_child;
    quint32 m_root = 0;
};

// The 16 bytes of extent and size, each little- then big-endian, that a
// directory record stores from its third byte on.
QByteArray ExtentAndSize(quint32 extent, quint32 size)
{
    QByteArray bytes(16, '\0');
    for (int i = 0; i < 4; ++i) {
        bytes[i] = char(extent >> (8 * i));
        bytes[7 - i] = char(extent >> (8 * i));
        bytes[8 + i] = char(size >> (8 * i));
        bytes[15 - i] = char(size >> (8 * i));
    }
    return bytes;
}

QString PathOf(const QVector<CNode>& nodes, int node, const QString& name)
{
    QStringList parts{name};
    for (int n = node; n > 0; n = nodes.at(n).parent)
        parts.prepend(nodes.at(n).name);
    return parts.join(QLatin1Char('/'));
}

// Follows the tree below `root` depth first without recursion. A folder
// record that leads to a folder already on the way down (itself or one
// above it) or already read is a loop: its path goes to `looped`, and where
// the path table, which is kept apart from the records, gives the folder
// an extent of its own, the record is mended to it (`mends`) and the walk
// goes on there. The paths of files whose own record is damaged go to
// `damagedFiles`.
bool TreeIsSound(QIODevice& device, int blockSize, const CDirectory& root, bool joliet,
                 const CPathIndex& table, CIsoDirectoryCheck& check, bool& copiesDisagree, QStringList& damagedFiles)
{
    const int kMaxNamed = 64;
    // The folders read as empty files are each left out by their path: all
    // of their paths together are kept up to this many characters.
    const int kMaxCutText = 1 << 20;
    int cutText = 0;
    bool sound = true;
    QSet<quint32> read;
    QSet<quint32> onTheWay;
    CSeen seen;
    seen.folders.insert(root.extent, true);
    QVector<CNode> nodes;
    struct CStep
    {
        CDirectory dir;
        int parent = -1; // node of the folder it lies in
        int leaving = -1; // >= 0: the walk leaves that node's folder
    };
    QVector<CStep> todo{{root, -1, -1}};
    while (!todo.isEmpty()) {
        CStep step = todo.takeLast();
        if (step.leaving >= 0) {
            onTheWay.remove(nodes.at(step.leaving).extent);
            continue;
        }
        CDirectory& dir = step.dir;
        const bool looped = read.contains(dir.extent) || onTheWay.contains(dir.extent);
        // A folder record whose extent holds no folder of its own (damaged,
        // or a loop) has lost what lies below it, unless the path table
        // gives the folder's extent.
        if (looped || (dir.record >= 0 && !StartsAsADirectory(device, blockSize, dir.extent))) {
            sound = false;
            if (looped && check.loopedFolders.size() < kMaxNamed)
                check.loopedFolders << PathOf(nodes, step.parent, dir.name);
            // The record was read whole before: its name fits.
            const int kMaxRecordSize = 255;
            QByteArray stored;
            if (step.parent < 0 || dir.record < 0
                || !ReadAt(device, dir.record, qMin<qint64>(kMaxRecordSize, device.size() - dir.record), stored)
                || stored.size() < kMinRecordSize)
                continue;
            const quint32 own = table.Extent(nodes.at(step.parent).extent,
                                             stored.mid(33, static_cast<unsigned char>(stored.at(32))));
            const quint32 size = own != 0 && !read.contains(own) && !onTheWay.contains(own)
                                     ? DirectorySizeAt(device, blockSize, own)
                                     : 0;
            if (size == 0) {
                if (looped) {
                    // No extent of its own: read as an empty file, so that
                    // no reader follows the folder a second time (a chain
                    // of folders each led to twice would list twice as many
                    // paths per level).
                    if (cutText < kMaxCutText) {
                        check.cutFolders << PathOf(nodes, step.parent, dir.name);
                        cutText += check.cutFolders.last().size();
                    }
                    check.recordMends << qMakePair(dir.record + 10, QByteArray(8, '\0'))
                                      << qMakePair(dir.record + 25, QByteArray(1, char(stored.at(25) & ~kDirectoryFlag)));
                    continue;
                }
            } else {
                check.recordMends << qMakePair(dir.record + 2, ExtentAndSize(own, size));
                dir.extent = own;
                dir.size = size;
            }
        }
        if (read.size() >= kMaxIsoDirectories)
            break;
        read.insert(dir.extent);
        onTheWay.insert(dir.extent);
        const int node = nodes.size();
        nodes.append({step.parent, dir.name, dir.extent});
        todo.append({CDirectory(), -1, node});
        QList<CDirectory> below;
        bool nameless = false;
        bool recordsLost = false;
        QStringList damagedNames;
        if (!ReadDirectory(device, blockSize, dir, joliet, below, seen, check.recordMends, nameless, recordsLost,
                           damagedNames, table.Names()))
            sound = false;
        // A folder that lost records is named; the root's loss is the
        // image's.
        if (recordsLost && step.parent >= 0 && damagedFiles.size() < kMaxNamed)
            damagedFiles << PathOf(nodes, step.parent, dir.name);
        for (const QString& name : qAsConst(damagedNames))
            if (damagedFiles.size() < kMaxNamed)
                damagedFiles << PathOf(nodes, node, name);
        if (nameless && step.parent >= 0 && check.namelessFolders.size() < kMaxNamed)
            check.namelessFolders << PathOf(nodes, step.parent, dir.name);
        // In record order: of two records that lead to one folder, the
        // first keeps it.
        for (auto it = below.crbegin(); it != below.crend(); ++it)
            todo.append({*it, node, -1});
    }
    copiesDisagree = seen.copiesDisagree;
    // A folder whose record lost its flag reads as a file that holds the
    // folder's records, and what lies below it is gone.
    for (quint32 extent : qAsConst(seen.sectorSizedFiles))
        if (seen.folders.value(extent, false) || StartsAsADirectory(device, blockSize, extent))
            return false;
    return sound;
}

// Whether the descriptors after the `index`-th one run on to the set's
// terminator (each with its identifier).
bool TerminatorFollows(QIODevice& device, int index)
{
    for (int i = index + 1; i < kMaxDescriptors; ++i) {
        QByteArray vd;
        if (!ReadAt(device, (kSystemAreaSectors + i) * kSectorSize, kSectorSize, vd) || vd.mid(1, 5) != "CD001")
            return false;
        if (static_cast<unsigned char>(vd.at(0)) == kTerminator)
            return true;
    }
    return false;
}

// How many bytes the records of the path table at `location` take, read
// up to `size` bytes or the image's end: the length a table of that many
// records has.
qint64 PathTableLength(QIODevice& device, int blockSize, quint32 location, quint32 size)
{
    QByteArray table;
    const qint64 from = qint64(location) * blockSize;
    const qint64 bounded = qMin<qint64>(qMin<qint64>(size, qint64(kMaxIsoDirectories) * 16), device.size() - from);
    if (bounded <= 0 || !ReadAt(device, from, bounded, table))
        return -1;
    int pos = 0;
    while (pos + 8 <= table.size()) {
        const int nameLength = static_cast<unsigned char>(table.at(pos));
        const int length = 8 + nameLength + (nameLength % 2);
        if (nameLength == 0 || pos + length > table.size())
            break;
        pos += length;
    }
    return pos;
}

// The fields of the volume descriptor `vd` (at `at`) that the format fixes
// or that its other parts confirm, where they are damaged: each mended in
// `vd` and put in `mends`. The unused bytes after the system and volume
// names and the reserved byte after the file structure version are zeros,
// the root record's name length is 1;
// a date holds digits (a damaged one is put back to "not specified", all
// zeros); of the volume's size, block size and path table size, each kept
// in both byte orders, the copy that the image's length in blocks, a block
// size an image can have, and the length of the path table's own records
// confirm. Returns whether any was damaged.
bool MendDescriptor(QIODevice& device, QByteArray& vd, qint64 at, QList<QPair<qint64, QByteArray>>& mends)
{
    bool damaged = false;
    const auto mend = [&](int offset, const QByteArray& bytes) {
        if (vd.mid(offset, bytes.size()) == bytes)
            return;
        vd.replace(offset, bytes.size(), bytes);
        mends << qMakePair(at + offset, bytes);
        damaged = true;
    };
    const int kUnusedOffset = 72;
    const int kUnusedSize = 8;
    const int kReservedOffset = 882;
    mend(kUnusedOffset, QByteArray(kUnusedSize, '\0'));
    mend(kReservedOffset, QByteArray(1, '\0'));
    // The root record's name is one zero byte: where that byte stands, its
    // length is damaged.
    const int kRootNameLengthOffset = kRootRecordOffset + 32;
    if (vd.at(kRootNameLengthOffset + 1) == 0)
        mend(kRootNameLengthOffset, QByteArray(1, '\1'));
    const int kDatesOffset = 813;
    const int kDateSize = 17;
    const int kDates = 4;
    for (int d = 0; d < kDates; ++d) {
        const int offset = kDatesOffset + d * kDateSize;
        bool digits = true;
        // Writers leave a date they do not give as spaces or zeros too.
        for (int i = offset; i < offset + kDateSize - 1; ++i)
            digits = digits && ((vd.at(i) >= '0' && vd.at(i) <= '9') || vd.at(i) == ' ' || vd.at(i) == '\0');
        if (!digits)
            mend(offset, QByteArray(kDateSize - 1, '0') + QByteArray(1, '\0'));
    }
    // Both byte orders of a 32-bit field, the copy `fits` confirms where
    // they disagree.
    const auto bothOrders = [&](int offset, auto fits) {
        const char* field = vd.constData() + offset;
        quint32 value = 0;
        if (Le32(field) != Be32(field + 4) && ConfirmedHalf(Le32(field), Be32(field + 4), fits, value)) {
            QByteArray bytes(8, '\0');
            qToLittleEndian<quint32>(value, reinterpret_cast<uchar*>(bytes.data()));
            qToBigEndian<quint32>(value, reinterpret_cast<uchar*>(bytes.data() + 4));
            mend(offset, bytes);
        }
    };
    const int kVolumeSizeOffset = 80;
    const int kPathTableSizeOffset = 132;
    const int kPathTableOffset = 140;
    const qint64 imageSize = device.size();
    // The block size is 16 bits, each byte order in turn.
    const quint32 littleBlock = ByteFields::Le16(vd.constData() + kBlockSizeOffset);
    const quint32 bigBlock = qFromBigEndian<quint16>(reinterpret_cast<const uchar*>(vd.constData() + kBlockSizeOffset + 2));
    quint32 block = littleBlock;
    if (littleBlock != bigBlock && ConfirmedHalf(littleBlock, bigBlock, IsBlockSize, block)) {
        QByteArray bytes(4, '\0');
        qToLittleEndian<quint16>(quint16(block), reinterpret_cast<uchar*>(bytes.data()));
        qToBigEndian<quint16>(quint16(block), reinterpret_cast<uchar*>(bytes.data() + 2));
        mend(kBlockSizeOffset, bytes);
    }
    if (!IsBlockSize(block))
        return damaged;
    bothOrders(kVolumeSizeOffset, [&](quint32 blocks) { return qint64(blocks) * block == imageSize; });
    const quint32 location = Le32(vd.constData() + kPathTableOffset);
    const quint32 longer = qMax(Le32(vd.constData() + kPathTableSizeOffset), Be32(vd.constData() + kPathTableSizeOffset + 4));
    const qint64 tableLength = PathTableLength(device, int(block), location, longer);
    bothOrders(kPathTableSizeOffset, [tableLength](quint32 size) { return qint64(size) == tableLength; });
    return damaged;
}

} // namespace

bool UsesSystemUseSharing(QIODevice& device, int blockSize, quint32 rootExtent, quint32 rootSize)
{
    const int kMaxRecordSize = 255;
    QByteArray r;
    if (!ReadAt(device, qint64(rootExtent) * blockSize, qMin<qint64>(kMaxRecordSize, qint64(rootSize)), r)
        || r.size() < kMinRecordSize)
        return false;
    const int length = qMin(int(static_cast<unsigned char>(r.at(0))), r.size());
    const int used = RecordUsed(r.constData());
    const int at = SystemUseStart(r.constData(), length, used);
    return at + 7 <= length && r.mid(at, 4) == QByteArray("SP\x07\x01", 4) && uchar(r.at(at + 4)) == 0xBE
           && uchar(r.at(at + 5)) == 0xEF;
}

int DeclaredBlockSize(const QByteArray& vd)
{
    if (vd.size() < kSectorSize)
        return 0;
    const quint32 declared = ByteFields::Le16(vd.constData() + kBlockSizeOffset);
    return IsBlockSize(declared) ? int(declared) : 0;
}

bool IsJolietDescriptor(const QByteArray& vd)
{
    if (vd.size() < kSectorSize || static_cast<unsigned char>(vd.at(0)) != kSupplementary)
        return false;
    const QByteArray escape = vd.mid(kEscapeOffset, 3);
    return escape == "%/@" || escape == "%/C" || escape == "%/E";
}

CIsoDirectoryCheck CheckIsoDirectories(QIODevice& device)
{
    CIsoDirectoryCheck check;
    int blockSize = kSectorSize;
    bool primarySeen = false;
    bool primarySound = false;
    bool primaryRockRidge = false;
    QList<qint64> damagedJoliet;
    QList<qint64> soundJoliet;
    // The files whose record is damaged, of the primary tree and of each
    // Joliet one (by where its escape sequences lie).
    QStringList primaryFiles;
    QList<QPair<qint64, QStringList>> jolietFiles;
    for (int i = 0; i < kMaxDescriptors; ++i) {
        QByteArray vd;
        const qint64 at = (kSystemAreaSectors + i) * kSectorSize;
        if (!ReadAt(device, at, kSectorSize, vd))
            break;
        const unsigned char type = static_cast<unsigned char>(vd.at(0));
        const bool known = type == kBootRecord || type == kPrimary || type == kSupplementary || type == kTerminator;
        // Version 2 is an enhanced descriptor's (names of any form).
        const bool version = vd.at(6) == 1 || (type == kSupplementary && vd.at(6) == 2);
        if (primarySeen && (vd.mid(1, 5) != "CD001" || !version || !known)) {
            // A descriptor after the primary one whose type, identifier or
            // version is damaged: where descriptors still run on from it
            // to the set's terminator, or it holds nothing but zeros after
            // them (a terminator's, or a descriptor lost whole), the set
            // ends there, a terminator in its place.
            const int kHeaderSize = 7;
            if (vd.mid(kHeaderSize).count('\0') == vd.size() - kHeaderSize || TerminatorFollows(device, i)) {
                check.recordMends << qMakePair(at, QByteArray("\xff" "CD001" "\x01", kHeaderSize));
                check.sound = false;
            }
            break;
        }
        if (vd.mid(1, 5) != "CD001")
            break;
        if (type == kTerminator)
            break;
        if (type != kPrimary && type != kSupplementary)
            continue;
        const bool descriptorDamaged = MendDescriptor(device, vd, at, check.recordMends);
        // A damaged block size leaves the one read before (a sector's at
        // first): the trees are still looked at.
        const int declared = DeclaredBlockSize(vd);
        if (declared != 0)
            blockSize = declared;
        const char* root = vd.constData() + kRootRecordOffset;
        const bool joliet = IsJolietDescriptor(vd);
        const CPathIndex table(ReadPathTable(device, blockSize, vd));
        bool rootMended = false;
        CDirectory top;
        top.extent = Le32(root + 2);
        top.size = Le32(root + 10);
        quint32 extent = 0;
        quint32 size = 0;
        if (!BothEndianAgree(vd, kRootRecordOffset)
            && ConfirmedExtentAndSize(device, blockSize, CDirectory(), 2, root, extent, size)) {
            // The root's extent or size in one byte order is damaged: the
            // other leads to the root's own "." record.
            top.extent = extent;
            top.size = size;
            check.recordMends << qMakePair(at + kRootRecordOffset + 2, ExtentAndSize(extent, size));
            rootMended = true;
        }
        if (table.Root() != 0
            && (top.size < quint32(kMinRecordSize) || !StartsAsADirectory(device, blockSize, top.extent))) {
            // A root record whose extent or size is damaged: the path table
            // names the root's extent too, and its "." record the size.
            const quint32 size = DirectorySizeAt(device, blockSize, table.Root());
            if (size != 0) {
                top.extent = table.Root();
                top.size = size;
                check.recordMends << qMakePair(at + kRootRecordOffset + 2, ExtentAndSize(top.extent, top.size));
                rootMended = true;
            }
        }
        top.parentExtent = top.extent;
        top.parentSize = top.size;
        bool copiesDisagree = false;
        QStringList damagedFiles;
        const bool treeSound = TreeIsSound(device, blockSize, top, joliet, table, check, copiesDisagree, damagedFiles);
        const bool sound = treeSound && !rootMended;
        // The tree was followed from the root's extent whatever its flag
        // said; a sound tree under a root that is no folder only lost that
        // flag (and the root's extent or size, where they are mended too).
        const bool rootIsFolder = (static_cast<unsigned char>(root[25]) & kDirectoryFlag) != 0;
        if (treeSound && !rootIsFolder)
            check.rootFlagMends << qMakePair(at + kRootRecordOffset + 25, char(root[25] | kDirectoryFlag));
        check.sound = check.sound && sound && rootIsFolder && !descriptorDamaged;
        // A damaged Joliet tree is traded for the primary one only where
        // the plug-in can read that.
        if (type == kPrimary) {
            primarySeen = true;
            primarySound = sound && !copiesDisagree;
            primaryRockRidge = UsesSystemUseSharing(device, blockSize, top.extent, top.size);
            primaryFiles = damagedFiles;
        } else if (joliet) {
            (sound ? soundJoliet : damagedJoliet) << at + kEscapeOffset;
            jolietFiles << qMakePair(at + kEscapeOffset, damagedFiles);
        }
    }
    // A sound primary tree with Rock Ridge entries is fuller than a Joliet
    // tree beside it (links, modes, names of any length), which holds no
    // such entries: it is the one read.
    if (primarySound)
        check.jolietEscapes = primaryRockRidge ? damagedJoliet + soundJoliet : damagedJoliet;
    // The files are named by the tree the plug-in lists: a Joliet one that
    // is left as it is, else the primary one.
    check.damagedFiles = primaryFiles;
    for (const QPair<qint64, QStringList>& tree : qAsConst(jolietFiles))
        if (!check.jolietEscapes.contains(tree.first))
            check.damagedFiles = tree.second;
    return check;
}
