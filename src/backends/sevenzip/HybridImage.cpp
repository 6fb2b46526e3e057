#include "backends/sevenzip/HybridImage.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QVector>

#include "backends/sevenzip/ArchiveLink.h"
#include "backends/sevenzip/RockRidgeTree.h"
#include "foundation/ByteFields.h"

namespace {
const qint64 kSectorSize = 2048;
// The volume recognition sequence starts after the system area.
const qint64 kFirstDescriptor = 16;
// More descriptors than any sequence holds.
const int kMaxDescriptors = 64;
const int kIdentifierOffset = 1;
const int kIdentifierSize = 5;

bool IsUdfIdentifier(const QByteArray& id)
{
    return id == "NSR02" || id == "NSR03";
}

// Identifiers of the descriptors that a recognition sequence holds besides
// the UDF ones: ISO 9660 ones, the extended area's begin and end, a boot
// descriptor.
bool IsSequenceIdentifier(const QByteArray& id)
{
    return id == "CD001" || id == "CDW02" || id == "BEA01" || id == "TEA01" || id == "BOOT2" || IsUdfIdentifier(id);
}
} // namespace

bool HoldsUdfTree(QIODevice& device)
{
    for (int i = 0; i < kMaxDescriptors; ++i) {
        if (!device.seek((kFirstDescriptor + i) * kSectorSize + kIdentifierOffset))
            return false;
        const QByteArray id = device.read(kIdentifierSize);
        if (IsUdfIdentifier(id))
            return true;
        // The sequence ends at the first sector that is no descriptor of it.
        if (!IsSequenceIdentifier(id))
            return false;
    }
    return false;
}

namespace {
// One item of a tree, in its folder.
struct CTreeNode
{
    QString name;
    bool isDir = false;
    std::uint64_t size = 0;
};

// Each folder's items ("" for the root), by the folder's path. The boot
// images that only an ISO 9660 tree lists ("[BOOT]/...") are left aside;
// an ISO 9660 name goes without its version.
QHash<QString, QVector<CTreeNode>> TreeFolders(const z7::CArchiveLink& link, bool iso)
{
    QHash<QString, QVector<CTreeNode>> folders;
    std::uint32_t count = 0;
    if (link.GetNumberOfItems(count) != z7::S_OK)
        return folders;
    for (std::uint32_t i = 0; i < count; ++i) {
        QString path;
        z7::CPropVariant isDir, size;
        link.GetItemPath(i, path);
        link.GetProperty(i, z7::kpidIsDir, isDir);
        link.GetProperty(i, z7::kpidSize, size);
        if (iso && path.startsWith(QLatin1String("[BOOT]/")))
            continue;
        QStringList names = path.split(QLatin1Char('/'));
        if (iso) {
            for (QString& name : names)
                name = IsoNameWithoutVersion(name);
        }
        CTreeNode node;
        node.name = names.takeLast();
        node.isDir = isDir.IsTrue();
        if (!node.isDir)
            size.ToUInt64(node.size);
        folders[names.join(QLatin1Char('/'))].append(node);
    }
    return folders;
}

bool SameKind(const CTreeNode& a, const CTreeNode& b)
{
    return a.isDir == b.isDir && (a.isDir || a.size == b.size);
}

QString Below(const QString& folder, const QString& name)
{
    return folder.isEmpty() ? name : folder + QLatin1Char('/') + name;
}

// Items of a folder that pair only as a name and its start, at most: more
// are taken for trees that differ.
const int kMaxCutNames = 256;
} // namespace

bool SameFilesInBothTrees(const z7::CArchiveLink& iso, const z7::CArchiveLink& udf)
{
    const QHash<QString, QVector<CTreeNode>> isoFolders = TreeFolders(iso, true);
    const QHash<QString, QVector<CTreeNode>> udfFolders = TreeFolders(udf, false);
    // Folder by folder from the root (a list, not a recursion): each UDF
    // item pairs with the ISO item of its name, else with the one whose
    // name it starts (a UDF writer that keeps shorter names cuts them), of
    // the same kind and size.
    QVector<QPair<QString, QString>> pending{qMakePair(QString(), QString())};
    int isoSeen = 0;
    int udfSeen = 0;
    while (!pending.isEmpty()) {
        const QPair<QString, QString> folder = pending.takeLast();
        const QVector<CTreeNode> isoItems = isoFolders.value(folder.first);
        const QVector<CTreeNode> udfItems = udfFolders.value(folder.second);
        if (isoItems.size() != udfItems.size())
            return false;
        isoSeen += isoFolders.contains(folder.first) ? 1 : 0;
        udfSeen += udfFolders.contains(folder.second) ? 1 : 0;
        QHash<QString, int> isoByName;
        for (int i = 0; i < isoItems.size(); ++i)
            isoByName.insert(isoItems.at(i).name, i);
        QVector<bool> paired(isoItems.size(), false);
        QVector<int> cut;
        for (int u = 0; u < udfItems.size(); ++u) {
            const CTreeNode& item = udfItems.at(u);
            const auto same = isoByName.constFind(item.name);
            if (same == isoByName.constEnd() || paired.at(same.value())) {
                cut << u;
                continue;
            }
            if (!SameKind(isoItems.at(same.value()), item))
                return false;
            paired[same.value()] = true;
            if (item.isDir)
                pending.append(qMakePair(Below(folder.first, item.name), Below(folder.second, item.name)));
        }
        if (cut.size() > kMaxCutNames)
            return false;
        for (const int u : qAsConst(cut)) {
            const CTreeNode& item = udfItems.at(u);
            int match = -1;
            for (int i = 0; i < isoItems.size() && match < 0; ++i) {
                const CTreeNode& whole = isoItems.at(i);
                if (!paired.at(i) && !item.name.isEmpty() && whole.name.size() > item.name.size()
                    && whole.name.startsWith(item.name) && SameKind(whole, item))
                    match = i;
            }
            if (match < 0)
                return false;
            paired[match] = true;
            if (item.isDir)
                pending.append(qMakePair(Below(folder.first, isoItems.at(match).name), Below(folder.second, item.name)));
        }
    }
    // Every folder of either tree was reached from the root.
    return isoSeen == isoFolders.size() && udfSeen == udfFolders.size();
}

namespace {
// UDF descriptor tags.
const int kTagSize = 16;
// Where a tag keeps the sector its descriptor was written to.
const int kTagLocationOffset = 12;
const quint16 kTagAnchor = 2;
const quint16 kTagPartition = 5;
const quint16 kTagLogicalVolume = 6;
const quint16 kTagTerminating = 8;
const quint16 kTagFileSet = 256;
const quint16 kTagFileIdentifier = 257;
const quint16 kTagFileEntry = 261;
const quint16 kTagExtendedFileEntry = 266;
const qint64 kAnchorSector = 256;
// A volume descriptor sequence is at most this many sectors long.
const qint64 kMaxSequenceSectors = 64;
// The largest folder read: its identifiers.
const qint64 kMaxFolderBytes = qint64(64) << 20;
const quint8 kCharacteristicDirectory = 0x02;
const quint8 kCharacteristicDeleted = 0x04;
const quint8 kCharacteristicParent = 0x08;

quint16 Crc16(const char* data, int size)
{
    quint16 crc = 0;
    for (int i = 0; i < size; ++i) {
        crc ^= quint16(quint8(data[i])) << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return crc;
}

enum class Tag { Sound, Damaged, None };

// The tag of the descriptor at `d` (`size` bytes of it read): sound (its
// checksum and the CRC over as many bytes as it says pass), damaged, or no
// tag of `id` (a checksum that passes over another id).
Tag CheckTag(const char* d, int size, quint16 id)
{
    if (size < kTagSize)
        return Tag::None;
    quint8 sum = 0;
    for (int i = 0; i < kTagSize; ++i)
        if (i != 4)
            sum = quint8(sum + quint8(d[i]));
    if (sum != quint8(d[4]))
        return Tag::Damaged;
    if (ByteFields::Le16(d) != id)
        return Tag::None;
    const int length = ByteFields::Le16(d + 10);
    if (kTagSize + length > size || Crc16(d + kTagSize, length) != ByteFields::Le16(d + 8))
        return Tag::Damaged;
    return Tag::Sound;
}

class CUdfWalk
{
public:
    // `loops`, where given, gets the folders that lead back up the tree.
    explicit CUdfWalk(QIODevice& device, CUdfLoops* loops = nullptr)
        : m_device(device), m_loops(loops)
    {
    }

    qint64 Run();

private:
    QByteArray Read(qint64 at, qint64 size)
    {
        if (at < 0 || size < 0 || !m_device.seek(at))
            return QByteArray();
        return m_device.read(size);
    }
    qint64 BlockAt(quint32 block) const { return (m_partitionStart + qint64(block)) * kSectorSize; }
    // The data of the file entry at `at` (a folder's identifiers), as far
    // as its allocation descriptors lead within the partition, and where
    // it lies (`dataAt`; -1 where it is in several pieces); false where its
    // tag fails (`damagedAt` set) or no entry is there.
    bool EntryData(qint64 at, QByteArray& data, qint64& dataAt, qint64& damagedAt);

    // Notes the folder identifier `fid` (`size` bytes, at `at` in the
    // image) that leads to a folder read already, named `path`.
    void NoteLoop(const char* fid, int size, qint64 at, const QString& path);
    // Turns the noted loops into mends: each identifier names a file then,
    // the smallest of `files` (file entries' blocks), or is deleted where
    // the tree holds no file.
    void MendLoops(const QVector<quint32>& files);

    QIODevice& m_device;
    CUdfLoops* m_loops;
    QList<QPair<qint64, QByteArray>> m_loopIds;
    qint64 m_partitionStart = -1;
    int m_descriptors = 0;
};

// A name as an identifier gives it: compressed Unicode of 8-bit (Latin-1)
// or 16-bit (big-endian) characters after a byte that says which.
QString UdfName(const char* d, int size)
{
    if (size < 1)
        return QString();
    if (quint8(d[0]) == 16) {
        QString name;
        for (int i = 1; i + 1 < size; i += 2)
            name += QChar(ushort((quint8(d[i]) << 8) | quint8(d[i + 1])));
        return name;
    }
    return QString::fromLatin1(d + 1, size - 1);
}

// Sets the tag's CRC over its descriptor and then its checksum, as a
// writer does.
void SealTag(QByteArray& d)
{
    char* p = d.data();
    const int length = qMin<int>(ByteFields::Le16(p + 10), d.size() - kTagSize);
    const quint16 crc = Crc16(p + kTagSize, length);
    p[8] = char(crc & 0xFF);
    p[9] = char(crc >> 8);
    quint8 sum = 0;
    for (int i = 0; i < kTagSize; ++i)
        if (i != 4)
            sum = quint8(sum + quint8(p[i]));
    p[4] = char(sum);
}

void CUdfWalk::NoteLoop(const char* fid, int size, qint64 at, const QString& path)
{
    if (!m_loops || m_loops->folders.size() >= kMaxUdfLoops)
        return;
    m_loops->folders << path;
    if (at >= 0)
        m_loopIds << qMakePair(at, QByteArray(fid, size));
}

void CUdfWalk::MendLoops(const QVector<quint32>& files)
{
    if (!m_loops || m_loopIds.isEmpty())
        return;
    // The plug-in lists an identifier that names a file by its file entry:
    // the smallest file's says least about a folder that holds nothing.
    qint64 chosen = -1;
    quint64 smallest = ~quint64(0);
    for (quint32 block : files) {
        const QByteArray e = Read(BlockAt(block), kSectorSize);
        const quint16 id = e.size() >= 2 ? quint16(ByteFields::Le16(e.constData())) : 0;
        if (CheckTag(e.constData(), e.size(), id) != Tag::Sound || (id != kTagFileEntry && id != kTagExtendedFileEntry))
            continue;
        const quint64 length =
            quint64(ByteFields::Le32(e.constData() + 56)) | (quint64(ByteFields::Le32(e.constData() + 60)) << 32);
        if (length < smallest) {
            smallest = length;
            chosen = block;
        }
    }
    for (QPair<qint64, QByteArray>& loop : m_loopIds) {
        QByteArray& fid = loop.second;
        if (chosen >= 0) {
            fid[18] = char(quint8(fid.at(18)) & ~kCharacteristicDirectory);
            for (int i = 0; i < 4; ++i)
                fid[24 + i] = char((quint64(chosen) >> (8 * i)) & 0xFF);
        } else {
            fid[18] = char(quint8(fid.at(18)) | kCharacteristicDeleted);
        }
        SealTag(fid);
        m_loops->mends << loop;
    }
}

bool CUdfWalk::EntryData(qint64 at, QByteArray& data, qint64& dataAt, qint64& damagedAt)
{
    const QByteArray entry = Read(at, kSectorSize);
    ++m_descriptors;
    const bool extended = entry.size() >= 2 && ByteFields::Le16(entry.constData()) == kTagExtendedFileEntry;
    const Tag tag = CheckTag(entry.constData(), entry.size(), extended ? kTagExtendedFileEntry : kTagFileEntry);
    if (tag == Tag::Damaged)
        damagedAt = at;
    if (tag != Tag::Sound)
        return false;
    const char* e = entry.constData();
    const int headerSize = extended ? 216 : 176;
    const quint64 length = ByteFields::Le64(e + 56);
    const qint64 eaLength = ByteFields::Le32(e + headerSize - 8);
    const qint64 adLength = ByteFields::Le32(e + headerSize - 4);
    const qint64 ads = headerSize + eaLength;
    if (length > quint64(kMaxFolderBytes) || ads + adLength > entry.size())
        return false;
    const int type = ByteFields::Le16(e + 34) & 7;
    if (type == 3) {
        data = entry.mid(int(ads), int(qMin<quint64>(length, quint64(adLength))));
        dataAt = at + ads;
        return true;
    }
    const int adSize = type == 0 ? 8 : type == 1 ? 16 : 0;
    if (adSize == 0)
        return false;
    for (qint64 p = ads; p + adSize <= ads + adLength && quint64(data.size()) < length; p += adSize) {
        const quint32 extent = ByteFields::Le32(e + p) & 0x3FFFFFFF;
        if (extent == 0)
            break;
        const qint64 partAt = BlockAt(ByteFields::Le32(e + p + 4));
        const QByteArray part = Read(partAt, extent);
        if (part.size() != qint64(extent))
            return false;
        // An offset within the data is one in the image only while the data
        // is one piece.
        dataAt = data.isEmpty() ? partAt : -1;
        data += part;
    }
    data.truncate(int(qMin<quint64>(length, quint64(data.size()))));
    return true;
}

qint64 CUdfWalk::Run()
{
    const qint64 anchorAt = kAnchorSector * kSectorSize;
    const QByteArray anchor = Read(anchorAt, kSectorSize);
    const Tag anchorTag = CheckTag(anchor.constData(), anchor.size(), kTagAnchor);
    if (anchorTag != Tag::Sound)
        return anchorTag == Tag::Damaged ? anchorAt : -1;
    const qint64 sequenceSectors = qMin<qint64>(ByteFields::Le32(anchor.constData() + 16) / kSectorSize,
                                                kMaxSequenceSectors);
    const qint64 sequence = qint64(ByteFields::Le32(anchor.constData() + 20));
    qint64 fileSetBlock = -1;
    for (qint64 i = 0; i < sequenceSectors; ++i) {
        const qint64 at = (sequence + i) * kSectorSize;
        const QByteArray d = Read(at, kSectorSize);
        if (d.size() < kTagSize)
            return -1;
        const quint16 id = ByteFields::Le16(d.constData());
        if (CheckTag(d.constData(), d.size(), id) == Tag::Damaged)
            return at;
        if (id == kTagTerminating)
            break;
        if (id == kTagPartition)
            m_partitionStart = ByteFields::Le32(d.constData() + 188);
        if (id == kTagLogicalVolume) {
            if (ByteFields::Le32(d.constData() + 212) != kSectorSize)
                return -1;
            fileSetBlock = ByteFields::Le32(d.constData() + 252);
        }
    }
    if (m_partitionStart < 0 || fileSetBlock < 0)
        return -1;
    const qint64 fileSetAt = BlockAt(quint32(fileSetBlock));
    const QByteArray fileSet = Read(fileSetAt, kSectorSize);
    const Tag fileSetTag = CheckTag(fileSet.constData(), fileSet.size(), kTagFileSet);
    if (fileSetTag != Tag::Sound)
        return fileSetTag == Tag::Damaged ? fileSetAt : -1;
    // Folder by folder from the root, each block once.
    QVector<quint32> folders{ByteFields::Le32(fileSet.constData() + 404)};
    QSet<quint32> seen{folders.first()};
    // The paths of the folders, where loops are looked for; files' entries.
    QHash<quint32, QString> paths;
    QVector<quint32> files;
    struct Mend
    {
        CUdfWalk& walk;
        const QVector<quint32>& files;
        ~Mend() { walk.MendLoops(files); }
    } mend{*this, files};
    while (!folders.isEmpty() && m_descriptors < kMaxUdfDescriptors) {
        const quint32 folder = folders.takeLast();
        QByteArray ids;
        qint64 idsAt = -1;
        qint64 damagedAt = -1;
        if (!EntryData(BlockAt(folder), ids, idsAt, damagedAt))
            return damagedAt;
        const QString folderPath = paths.value(folder);
        for (int p = 0; p + 38 <= ids.size() && m_descriptors < kMaxUdfDescriptors;) {
            const char* fid = ids.constData() + p;
            const int size = 38 + ByteFields::Le16(fid + 36) + quint8(fid[19]);
            ++m_descriptors;
            // The CRC may cover the padding to four bytes.
            const Tag tag = CheckTag(fid, qMin((size + 3) & ~3, ids.size() - p), kTagFileIdentifier);
            if (tag == Tag::Damaged)
                return idsAt >= 0 ? idsAt + p : BlockAt(folder);
            if (tag == Tag::None)
                break;
            const quint8 characteristics = quint8(fid[18]);
            const quint32 block = ByteFields::Le32(fid + 24);
            const bool folderId =
                (characteristics & kCharacteristicDirectory) && !(characteristics & kCharacteristicParent);
            if (m_loops && !(characteristics & (kCharacteristicParent | kCharacteristicDeleted))) {
                const int nameAt = 38 + ByteFields::Le16(fid + 36);
                const QString name = UdfName(fid + nameAt, qMin(int(quint8(fid[19])), ids.size() - p - nameAt));
                const QString path = folderPath.isEmpty() ? name : folderPath + QLatin1Char('/') + name;
                if (folderId && seen.contains(block))
                    NoteLoop(fid, qMin((size + 3) & ~3, ids.size() - p), idsAt >= 0 ? idsAt + p : -1, path);
                else if (folderId)
                    paths.insert(block, path);
                else if (files.size() < kMaxUdfLoops)
                    files << block;
            }
            if (folderId && !seen.contains(block)) {
                seen.insert(block);
                folders.append(block);
            }
            p += (size + 3) & ~3;
        }
    }
    return -1;
}
} // namespace

qint64 DamagedUdfDescriptor(QIODevice& device)
{
    return CUdfWalk(device).Run();
}

qint64 MisplacedUdfAnchor(QIODevice& device)
{
    const qint64 size = device.size();
    // An anchor's tag names the sector it was written to: one that stands
    // on another sector was moved there with the bytes around it.
    enum class Anchor { None, Placed, Moved };
    auto anchorAt = [&device](qint64 sector) {
        if (sector < 0 || !device.seek(sector * kSectorSize))
            return Anchor::None;
        const QByteArray d = device.read(kSectorSize);
        if (CheckTag(d.constData(), d.size(), kTagAnchor) != Tag::Sound)
            return Anchor::None;
        return ByteFields::Le32(d.constData() + kTagLocationOffset) == quint32(sector) ? Anchor::Placed : Anchor::Moved;
    };
    if (anchorAt(kAnchorSector) != Anchor::Placed)
        return -1;
    // The volume's size: the primary ISO 9660 descriptor's, the first of
    // the recognition sequence's descriptors of that type.
    qint64 sectors = size / kSectorSize;
    const int kPrimaryType = 1;
    const int kVolumeSizeOffset = 80;
    for (int i = 0; i < kMaxDescriptors; ++i) {
        if (!device.seek((kFirstDescriptor + i) * kSectorSize))
            return -1;
        const QByteArray d = device.read(kVolumeSizeOffset + 4);
        const QByteArray id = d.mid(kIdentifierOffset, kIdentifierSize);
        if (d.size() == kVolumeSizeOffset + 4 && id == "CD001" && quint8(d.at(0)) == kPrimaryType) {
            sectors = ByteFields::Le32(d.constData() + kVolumeSizeOffset);
            break;
        }
        if (!IsSequenceIdentifier(id))
            break;
    }
    if (sectors <= kAnchorSector + 1)
        return -1;
    const Anchor last = anchorAt(sectors - 1);
    const Anchor beforeLast = anchorAt(sectors - 1 - kAnchorSector);
    if (last == Anchor::Placed || beforeLast == Anchor::Placed)
        return -1;
    // Whole sectors put in leave the image ending on a sector's boundary,
    // past the volume, as padding after it would; but the closing anchor
    // they moved then stands where the volume's end puts it, or at the
    // image's end, naming another sector.
    const qint64 imageSectors = size / kSectorSize;
    const bool moved = last == Anchor::Moved || beforeLast == Anchor::Moved ||
                       anchorAt(imageSectors - 1) == Anchor::Moved ||
                       anchorAt(imageSectors - 1 - kAnchorSector) == Anchor::Moved;
    const bool endsOnVolume = size % kSectorSize == 0 && size >= sectors * kSectorSize;
    if (endsOnVolume && !moved)
        return -1;
    return (sectors - 1) * kSectorSize;
}

CUdfLoops FindUdfLoops(QIODevice& device)
{
    CUdfLoops loops;
    CUdfWalk(device, &loops).Run();
    return loops;
}
