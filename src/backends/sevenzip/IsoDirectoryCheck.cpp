#include "backends/sevenzip/IsoDirectoryCheck.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>

namespace {

const qint64 kSystemAreaSectors = 16;
const int kSectorSize = 2048;
const int kRootRecordOffset = 156;
const int kMinRecordSize = 34;
const int kBlockSizeOffset = 128;
// Where a supplementary descriptor's escape sequences say Joliet ("%/@",
// "%/C", "%/E").
const int kEscapeOffset = 88;
// Volume descriptor types: primary, supplementary, terminator.
const unsigned char kPrimary = 1;
const unsigned char kSupplementary = 2;
const unsigned char kTerminator = 255;
// More descriptors than any image holds before its terminator.
const int kMaxDescriptors = 64;
const unsigned char kDirectoryFlag = 0x02;
// The extension record of CD-ROM XA images at the start of a system use area.
const int kXaRecordSize = 14;

quint32 Le32(const char* p)
{
    const unsigned char* u = reinterpret_cast<const unsigned char*>(p);
    return quint32(u[0]) | (quint32(u[1]) << 8) | (quint32(u[2]) << 16) | (quint32(u[3]) << 24);
}

bool ReadAt(QIODevice& device, qint64 offset, qint64 size, QByteArray& out)
{
    if (offset < 0 || size < 0 || offset + size > device.size() || !device.seek(offset))
        return false;
    out = device.read(size);
    return out.size() == size;
}

struct CDirectory
{
    quint32 extent;
    quint32 size;
};

// What the records of every tree say of each extent: a folder (1), a file
// that may be one (2: its size is whole sectors) or another file (0).
struct CSeen
{
    QHash<quint32, bool> folders;       // extent -> its record says folder
    QList<quint32> sectorSizedFiles;    // file extents to look at
};

// The system use area after a record's name: empty, or entries of the
// system use sharing protocol (two-letter signature, length, version 1)
// that fill it (a zero-filled rest aside), after an optional 14-byte XA
// record. Anything else there is another record that a damaged length
// swallowed.
bool SystemUseAreaIsSound(const char* area, int size)
{
    const unsigned char* u = reinterpret_cast<const unsigned char*>(area);
    int pos = 0;
    if (size >= kXaRecordSize && u[6] == 'X' && u[7] == 'A')
        pos = kXaRecordSize;
    while (pos < size) {
        if (u[pos] == 0) {
            for (int i = pos; i < size; ++i)
                if (u[i] != 0)
                    return false;
            return true;
        }
        if (size - pos < 4)
            return false;
        const auto letter = [](unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); };
        const int length = u[pos + 2];
        if (!letter(u[pos]) || !letter(u[pos + 1]) || length < 4 || pos + length > size)
            return false;
        pos += length;
    }
    return true;
}

// The directory records of one directory: false when it does not start with
// its own "." record and its ".." record, or a record is not whole in its
// sector, is of an odd length or holds more than its name and a sound system
// use area. The folders below it go to `below`; what each record says of its
// extent goes to `seen`.
bool ReadDirectory(QIODevice& device, int blockSize, const CDirectory& dir, QList<CDirectory>& below, CSeen& seen)
{
    QByteArray data;
    if (dir.size < quint32(kMinRecordSize)
        || !ReadAt(device, qint64(dir.extent) * blockSize, qint64(dir.size), data))
        return false;
    int index = 0;
    int pos = 0;
    while (pos < data.size()) {
        const int length = static_cast<unsigned char>(data.at(pos));
        if (length == 0) {
            // The rest of this sector is padding.
            pos = (pos / kSectorSize + 1) * kSectorSize;
            if (index < 2)
                return false;
            continue;
        }
        const int sectorEnd = (pos / kSectorSize + 1) * kSectorSize;
        if (length < kMinRecordSize - 1 || length % 2 != 0 || pos + length > qMin(sectorEnd, data.size()))
            return false;
        const char* r = data.constData() + pos;
        const int nameLength = static_cast<unsigned char>(r[32]);
        // The name, and a padding byte after a name of even length.
        const int used = 33 + nameLength + (nameLength % 2 == 0 ? 1 : 0);
        if (used > length || !SystemUseAreaIsSound(r + used, length - used))
            return false;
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
            below.append({extent, size});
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
    return index >= 2;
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

bool TreeIsSound(QIODevice& device, int blockSize, const CDirectory& root)
{
    QSet<quint32> read;
    CSeen seen;
    seen.folders.insert(root.extent, true);
    QList<CDirectory> todo{root};
    while (!todo.isEmpty()) {
        const CDirectory dir = todo.takeLast();
        if (read.contains(dir.extent))
            continue;
        if (read.size() >= kMaxIsoDirectories)
            break;
        read.insert(dir.extent);
        if (!ReadDirectory(device, blockSize, dir, todo, seen))
            return false;
    }
    // A folder whose record lost its flag reads as a file that holds the
    // folder's records, and what lies below it is gone.
    for (quint32 extent : qAsConst(seen.sectorSizedFiles))
        if (seen.folders.value(extent, false) || StartsAsADirectory(device, blockSize, extent))
            return false;
    return true;
}

} // namespace

CIsoDirectoryCheck CheckIsoDirectories(QIODevice& device)
{
    CIsoDirectoryCheck check;
    int blockSize = kSectorSize;
    bool primarySound = false;
    QList<qint64> damagedJoliet;
    for (int i = 0; i < kMaxDescriptors; ++i) {
        QByteArray vd;
        const qint64 at = (kSystemAreaSectors + i) * kSectorSize;
        if (!ReadAt(device, at, kSectorSize, vd))
            break;
        if (vd.mid(1, 5) != "CD001")
            break;
        const unsigned char type = static_cast<unsigned char>(vd.at(0));
        if (type == kTerminator)
            break;
        if (type != kPrimary && type != kSupplementary)
            continue;
        const int declared = static_cast<unsigned char>(vd.at(kBlockSizeOffset))
                             | (static_cast<unsigned char>(vd.at(kBlockSizeOffset + 1)) << 8);
        if (declared == 512 || declared == 1024 || declared == kSectorSize)
            blockSize = declared;
        const char* root = vd.constData() + kRootRecordOffset;
        const bool sound = TreeIsSound(device, blockSize, {Le32(root + 2), Le32(root + 10)});
        // The tree was followed from the root's extent whatever its flag
        // said; a sound tree under a root that is no folder only lost that
        // flag.
        const bool rootIsFolder = (static_cast<unsigned char>(root[25]) & kDirectoryFlag) != 0;
        if (sound && !rootIsFolder)
            check.rootFlagMends << qMakePair(at + kRootRecordOffset + 25, char(root[25] | kDirectoryFlag));
        check.sound = check.sound && sound && rootIsFolder;
        if (type == kPrimary)
            primarySound = sound;
        else if (!sound && vd.mid(kEscapeOffset, 2) == "%/")
            damagedJoliet << at + kEscapeOffset;
    }
    if (primarySound)
        check.jolietEscapes = damagedJoliet;
    return check;
}
