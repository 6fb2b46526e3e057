#include "backends/sevenzip/IsoDirectoryCheck.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSet>

namespace {

const qint64 kSystemAreaSectors = 16;
const int kSectorSize = 2048;
const int kRootRecordOffset = 156;
const int kMinRecordSize = 34;
const int kBlockSizeOffset = 128;
// Volume descriptor types: primary, supplementary, terminator.
const unsigned char kPrimary = 1;
const unsigned char kSupplementary = 2;
const unsigned char kTerminator = 255;
// More descriptors than any image holds before its terminator.
const int kMaxDescriptors = 64;
const unsigned char kDirectoryFlag = 0x02;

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

// The directory records of one directory: false when it does not start with
// its own "." record or a record runs past its sector; the folders below it
// go to `below`.
bool ReadDirectory(QIODevice& device, int blockSize, const CDirectory& dir, QList<CDirectory>& below)
{
    QByteArray data;
    if (dir.size < quint32(kMinRecordSize)
        || !ReadAt(device, qint64(dir.extent) * blockSize, qint64(dir.size), data))
        return false;
    bool first = true;
    int pos = 0;
    while (pos < data.size()) {
        const int length = static_cast<unsigned char>(data.at(pos));
        if (length == 0) {
            // The rest of this sector is padding.
            pos = (pos / kSectorSize + 1) * kSectorSize;
            if (first)
                return false;
            continue;
        }
        const int sectorEnd = (pos / kSectorSize + 1) * kSectorSize;
        if (length < kMinRecordSize - 1 || pos + length > qMin(sectorEnd, data.size()))
            return false;
        const char* r = data.constData() + pos;
        const int nameLength = static_cast<unsigned char>(r[32]);
        if (33 + nameLength > length)
            return false;
        const quint32 extent = Le32(r + 2);
        const quint32 size = Le32(r + 10);
        const bool isDir = (static_cast<unsigned char>(r[25]) & kDirectoryFlag) != 0;
        const bool self = nameLength == 1 && r[33] == '\0';
        const bool parent = nameLength == 1 && r[33] == '\1';
        if (first) {
            if (!self || extent != dir.extent)
                return false;
            first = false;
        } else if (isDir && !self && !parent) {
            below.append({extent, size});
        }
        pos += length;
    }
    return !first;
}

} // namespace

bool IsoDirectoriesLookSound(QIODevice& device)
{
    QList<CDirectory> roots;
    int blockSize = kSectorSize;
    for (int i = 0; i < kMaxDescriptors; ++i) {
        QByteArray vd;
        if (!ReadAt(device, (kSystemAreaSectors + i) * kSectorSize, kSectorSize, vd))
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
        roots.append({Le32(root + 2), Le32(root + 10)});
    }

    // Each tree from its root; a directory reached twice (both trees share
    // their files, some images their folders too) is read once.
    QSet<quint32> seen;
    QList<CDirectory> todo = roots;
    while (!todo.isEmpty()) {
        const CDirectory dir = todo.takeLast();
        if (seen.contains(dir.extent))
            continue;
        if (seen.size() >= kMaxIsoDirectories)
            break;
        seen.insert(dir.extent);
        if (!ReadDirectory(device, blockSize, dir, todo))
            return false;
    }
    return true;
}
