#include "backends/sevenzip/RockRidgeTree.h"

#include "backends/sevenzip/IsoDirectoryCheck.h"
#include "foundation/ByteFields.h"
#include "foundation/FileNameBytes.h"

#include <QByteArray>
#include <QSet>
#include <QStringList>

namespace {

using ByteFields::Le32;
using ByteFields::ReadAt;

const qint64 kSectorSize = 2048;
const qint64 kPrimaryDescriptor = 16 * kSectorSize;
const int kRootRecordOffset = 156;
const unsigned char kTerminator = 255;
// More descriptors than any image holds.
const int kMaxDescriptors = 64;
const int kMinRecordSize = 34;
const unsigned char kDirectoryFlag = 0x02;
// The largest directory read: its records.
const quint32 kMaxDirectoryBytes = quint32(64) << 20;
// A file kept in several extents: every record but its last has this flag.
const unsigned char kNotFinalFlag = 0x80;
// A file that belongs to the file of the same name (its resource fork).
const unsigned char kAssociatedFlag = 0x04;
// The extension record of CD-ROM XA images at the start of a system use area.
const int kXaRecordSize = 14;
// NM and SL flags: the name or component goes on in the next entry; SL
// components that stand for ".", ".." and the root.
const unsigned char kContinue = 0x01;
const unsigned char kCurrent = 0x02;
const unsigned char kParent = 0x04;
const unsigned char kRoot = 0x08;

// What the entries of one record say, its continuation areas included.
struct CEntries
{
    QByteArray name;
    bool hasName = false;
    QByteArray link;
    bool hasLink = false;
    bool continued = false;
    bool zisofs = false;
    quint64 zisofsSize = 0;
    bool otherMethod = false;
    bool systemUse = false; // the record holds entries at all
};

// One "SL" entry's components, added to the link text: components are
// joined by "/", a component whose flag says it goes on is joined to the
// next one as it stands.
void AddLinkComponents(const QByteArray& entry, QByteArray& link, bool& open)
{
    int pos = 5;
    while (pos + 2 <= entry.size()) {
        const unsigned char flags = uchar(entry.at(pos));
        const int length = uchar(entry.at(pos + 1));
        if (pos + 2 + length > entry.size())
            return;
        QByteArray text;
        if (flags & kRoot)
            text = "/";
        else if (flags & kCurrent)
            text = ".";
        else if (flags & kParent)
            text = "..";
        else
            text = entry.mid(pos + 2, length);
        if (!open && !link.isEmpty() && !link.endsWith('/'))
            link += '/';
        link += text;
        open = (flags & kContinue) != 0;
        pos += 2 + length;
    }
}

// The entries of the system use area `area` and of the continuation areas
// it leads to, each read once, at most kMaxContinuations of them.
bool ReadEntries(QIODevice& device, qint64 blockSize, QByteArray area, CEntries& out)
{
    bool nameDone = false;
    bool linkOpen = false;
    QSet<qint64> read;
    for (int hops = 0;; ++hops) {
        qint64 next = -1;
        qint64 nextSize = 0;
        int pos = 0;
        while (pos + 4 <= area.size() && area.at(pos) != 0) {
            const int length = uchar(area.at(pos + 2));
            if (length < 4 || pos + length > area.size())
                break;
            const QByteArray entry = area.mid(pos, length);
            const QByteArray signature = entry.left(2);
            out.systemUse = true;
            if (signature == "ST")
                break;
            if (signature == "CE" && length >= 28) {
                next = qint64(Le32(entry.constData() + 4)) * blockSize + Le32(entry.constData() + 12);
                nextSize = Le32(entry.constData() + 20);
            } else if (signature == "NM" && length >= 5 && !nameDone) {
                // "." and ".." stand for no name of their own.
                const unsigned char flags = uchar(entry.at(4));
                if (!(flags & (kCurrent | kParent))) {
                    out.name += entry.mid(5);
                    out.hasName = true;
                    out.continued = out.continued || hops > 0;
                }
                nameDone = !(flags & kContinue);
            } else if (signature == "SL" && length >= 5) {
                AddLinkComponents(entry, out.link, linkOpen);
                out.hasLink = true;
                out.continued = out.continued || hops > 0;
            } else if (signature == "ZF" && length >= 16 && entry.mid(4, 2) == "pz") {
                out.zisofs = true;
                out.zisofsSize = Le32(entry.constData() + 8);
            } else if (signature == "ZF") {
                out.otherMethod = true;
            }
            pos += length;
        }
        if (next < 0 || nextSize <= 0)
            return true;
        if (hops >= kMaxContinuations || nextSize > blockSize || read.contains(next)
            || !ReadAt(device, next, nextSize, area))
            return false;
        read.insert(next);
    }
}

// A plain ISO 9660 name without its ";1" version and a lone trailing ".".
QString PlainName(const QByteArray& stored)
{
    QString name = QString::fromLatin1(stored).section(QLatin1Char(';'), 0, 0);
    if (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    return name;
}

// A Joliet identifier (UCS-2, big-endian) as text, with its version.
QString JolietText(const QByteArray& stored)
{
    QString text;
    for (int i = 0; i + 1 < stored.size(); i += 2)
        text += QChar(ushort((uchar(stored.at(i)) << 8) | uchar(stored.at(i + 1))));
    return text;
}

// The identifier up to its version: what a folder's records are sorted by.
QByteArray SortKey(const QByteArray& stored, bool joliet)
{
    const int version = joliet ? stored.indexOf(QByteArray("\0;", 2)) : stored.indexOf(';');
    return version >= 0 && (!joliet || version % 2 == 0) ? stored.left(version) : stored;
}

// One record of a folder as the walk reads it, before it becomes an item.
struct CRecord
{
    QString name;      // as it is listed
    QString readName;  // as the plug-in names it
    QString otherName; // the name the other naming of the image gives it
    QString stored;    // the identifier as it stands, version and all
    QByteArray key;    // what the folder's records are sorted by
    bool associated = false;
    bool clashed = false;
    quint32 extent = 0;
    quint32 size = 0;
    CEntries entries;
    unsigned char flags = 0;
};

// Records of a folder that give one name (the sections of a file, which
// are one item, and an associated file aside) cannot all be right: a
// folder's names are unique. Of those, the records that stand out of the
// folder's order (records are sorted by identifier) are the damaged ones;
// where the order tells none (or all) apart, each is. A damaged one takes
// the name the image's other naming gives it (the ISO 9660 identifier of a
// Rock Ridge record, the primary record of a Joliet one's file) where that
// is not taken in the folder, else its name with "~1" (or the first number
// free): every file comes out, each under a name of its own.
void ResolveClashes(QVector<CRecord>& records)
{
    QHash<QString, QVector<int>> byName;
    for (int i = 0; i < records.size(); ++i)
        if (!records.at(i).associated)
            byName[records.at(i).name] << i;
    QSet<QString> taken;
    for (const CRecord& record : qAsConst(records))
        taken.insert(record.name);
    for (auto it = byName.cbegin(); it != byName.cend(); ++it) {
        const QVector<int>& group = it.value();
        if (group.size() < 2)
            continue;
        QVector<int> suspects;
        for (const int i : group) {
            const bool afterLarger = i > 0 && records.at(i - 1).key > records.at(i).key;
            const bool beforeSmaller = i + 1 < records.size() && records.at(i).key > records.at(i + 1).key;
            if (afterLarger || beforeSmaller)
                suspects << i;
        }
        if (suspects.isEmpty() || suspects.size() == group.size())
            suspects = group;
        for (const int i : qAsConst(suspects)) {
            CRecord& record = records[i];
            record.clashed = true;
            QString other = record.otherName;
            // "~" is no letter of an ISO 9660 name: the name marks itself
            // as one this reader gave.
            for (int n = 1; other.isEmpty() || taken.contains(other); ++n)
                other = record.name + QLatin1Char('~') + QString::number(n);
            record.name = other;
            taken.insert(other);
        }
    }
}

class CWalk
{
public:
    // `joliet`: the tree's names are UCS-2; `rockRidge`: its records hold
    // Rock Ridge entries; `primaryNames`: the primary tree's name of each
    // file, by the extent of its data (for a Joliet tree).
    CWalk(QIODevice& device, qint64 blockSize, CRockRidgeTree& tree, bool joliet, bool rockRidge,
          const QHash<quint32, QString>& primaryNames)
        : m_device(device)
        , m_blockSize(blockSize)
        , m_tree(tree)
        , m_joliet(joliet)
        , m_rockRidge(rockRidge)
        , m_primaryNames(primaryNames)
    {
    }

    // The records of the directory at `extent` of `size` bytes, and the
    // folders below, in the plug-in's order. `folder` is the folder's path
    // as the items are listed, `read` as the plug-in reads it.
    bool Directory(quint32 extent, quint32 size, const QString& folder, const QString& read, int level)
    {
        QVector<CRecord> records;
        if (!Records(extent, size, level, records))
            return false;
        ResolveClashes(records);
        for (const CRecord& record : qAsConst(records)) {
            if (m_tree.items.size() >= kMaxRockRidgeItems)
                return false;
            CRockRidgeItem item;
            item.path = folder.isEmpty() ? record.name : folder + QLatin1Char('/') + record.name;
            item.readPath = read.isEmpty() ? record.readName : read + QLatin1Char('/') + record.readName;
            item.isDir = (record.flags & kDirectoryFlag) != 0;
            item.clashed = record.clashed;
            const CEntries& entries = record.entries;
            item.continued = entries.continued;
            if (entries.hasLink)
                item.linkText = FileNameBytes::Decode(entries.link);
            item.zisofs = entries.zisofs && !item.isDir;
            item.zisofsSize = entries.zisofsSize;
            item.otherMethod = entries.otherMethod && !item.zisofs && !item.isDir;
            const QString below = item.path;
            const QString readBelow = item.readPath;
            m_tree.items.append(item);
            if (item.isDir && !Directory(record.extent, record.size, below, readBelow, level + 1))
                return false;
        }
        return true;
    }

    // The name of every file of the tree below the directory at `extent`,
    // by the extent of its data.
    bool Names(quint32 extent, quint32 size, int level, QHash<quint32, QString>& names)
    {
        QVector<CRecord> records;
        if (!Records(extent, size, level, records))
            return false;
        for (const CRecord& record : qAsConst(records)) {
            if (names.size() >= kMaxRockRidgeItems)
                return false;
            if (!(record.flags & kDirectoryFlag) && record.size > 0)
                names.insert(record.extent, record.name);
            else if (!Names(record.extent, record.size, level + 1, names))
                return false;
        }
        return true;
    }

private:
    // The records of the directory at `extent`, "." and ".." and the later
    // sections of a file left out.
    bool Records(quint32 extent, quint32 size, int level, QVector<CRecord>& records)
    {
        QByteArray data;
        if (level > kMaxRockRidgeLevels || m_read.contains(extent) || size > kMaxDirectoryBytes
            || !ReadAt(m_device, qint64(extent) * m_blockSize, size, data))
            return false;
        m_read.insert(extent);
        int index = 0;
        bool partOfPrevious = false;
        for (int pos = 0; pos < data.size();) {
            const int length = uchar(data.at(pos));
            if (length == 0) {
                pos = int((pos / kSectorSize + 1) * kSectorSize);
                continue;
            }
            if (length < kMinRecordSize || pos + length > data.size())
                return false;
            const char* r = data.constData() + pos;
            const int nameLength = uchar(r[32]);
            const int used = 33 + nameLength + (nameLength % 2 == 0 ? 1 : 0);
            if (used > length)
                return false;
            const unsigned char flags = uchar(r[25]);
            const bool continues = (flags & kNotFinalFlag) != 0;
            pos += length;
            if (index++ < 2 || partOfPrevious) {
                partOfPrevious = continues && index > 2;
                continue;
            }
            partOfPrevious = continues;
            CRecord record;
            const QByteArray identifier(r + 33, nameLength);
            record.flags = flags;
            record.associated = (flags & kAssociatedFlag) != 0;
            record.extent = Le32(r + 2);
            record.size = Le32(r + 10);
            record.key = SortKey(identifier, m_joliet);
            if (m_rockRidge) {
                int start = used;
                if (length - used >= kXaRecordSize && r[used + 6] == 'X' && r[used + 7] == 'A')
                    start += kXaRecordSize;
                if (!ReadEntries(m_device, m_blockSize, QByteArray(r + start, length - start), record.entries))
                    return false;
            }
            record.stored = m_joliet ? JolietText(identifier) : QString::fromLatin1(identifier);
            if (record.entries.hasName) {
                record.name = FileNameBytes::Decode(record.entries.name);
                record.otherName = PlainName(identifier);
            } else {
                record.name = m_joliet ? IsoNameWithoutVersion(record.stored) : PlainName(identifier);
                // Empty files may all share one extent: it names none.
                if (m_joliet && !(flags & kDirectoryFlag) && record.size > 0)
                    record.otherName = m_primaryNames.value(record.extent);
            }
            record.readName = record.name;
            records.append(record);
        }
        return true;
    }

    QIODevice& m_device;
    qint64 m_blockSize;
    CRockRidgeTree& m_tree;
    bool m_joliet;
    bool m_rockRidge;
    const QHash<quint32, QString>& m_primaryNames;
    QSet<quint32> m_read;
};

} // namespace

CRockRidgeTree ReadRockRidgeTree(QIODevice& device)
{
    CRockRidgeTree tree;
    QByteArray vd;
    if (!ReadAt(device, kPrimaryDescriptor, kSectorSize, vd) || vd.at(0) != 1 || vd.mid(1, 5) != "CD001")
        return tree;
    // The plug-in reads no image whose block size is damaged.
    const qint64 blockSize = DeclaredBlockSize(vd);
    if (blockSize == 0)
        return tree;
    const char* root = vd.constData() + kRootRecordOffset;
    const quint32 extent = Le32(root + 2);
    const quint32 size = Le32(root + 10);
    const QHash<quint32, QString> none;
    // The plug-in lists the tree of a Joliet descriptor where there is one.
    for (int i = 1; i < kMaxDescriptors; ++i) {
        QByteArray svd;
        if (!ReadAt(device, kPrimaryDescriptor + i * kSectorSize, kSectorSize, svd) || svd.mid(1, 5) != "CD001"
            || uchar(svd.at(0)) == kTerminator)
            break;
        if (!IsJolietDescriptor(svd))
            continue;
        QHash<quint32, QString> primaryNames;
        CRockRidgeTree primary;
        if (!CWalk(device, blockSize, primary, false, false, none).Names(extent, size, 0, primaryNames))
            primaryNames.clear();
        const char* jolietRoot = svd.constData() + kRootRecordOffset;
        tree.whole = CWalk(device, blockSize, tree, true, false, primaryNames)
                         .Directory(Le32(jolietRoot + 2), Le32(jolietRoot + 10), QString(), QString(), 0);
        return tree;
    }
    tree.rockRidge = UsesSystemUseSharing(device, int(blockSize), extent, size);
    tree.whole = CWalk(device, blockSize, tree, false, tree.rockRidge, none)
                     .Directory(extent, size, QString(), QString(), 0);
    return tree;
}

QHash<std::uint32_t, z7::CItemOverride> RockRidgeOverrides(const CRockRidgeTree& tree, const z7::CArchiveLink& link,
                                                           bool& matched)
{
    QHash<std::uint32_t, z7::CItemOverride> overrides;
    matched = false;
    std::uint32_t count = 0;
    if (!tree.whole || link.GetNumberOfItems(count) != z7::S_OK || count < std::uint32_t(tree.items.size()))
        return overrides;
    for (int i = 0; i < tree.items.size(); ++i) {
        const CRockRidgeItem& item = tree.items.at(i);
        QString listed;
        z7::CPropVariant isDir;
        if (link.GetItemPath(std::uint32_t(i), listed) != z7::S_OK
            || link.GetProperty(std::uint32_t(i), z7::kpidIsDir, isDir) != z7::S_OK || isDir.IsTrue() != item.isDir)
            return {};
        // The plug-in's names are the starts of the names read whole.
        const QStringList own = item.readPath.split(QLatin1Char('/'));
        const QStringList its = listed.split(QLatin1Char('/'));
        if (own.size() != its.size())
            return {};
        for (int n = 0; n < own.size(); ++n)
            if (its.at(n).isEmpty() || !own.at(n).startsWith(its.at(n)))
                return {};
        z7::CItemOverride change;
        if (listed != item.path)
            change.path = item.path;
        if (item.continued)
            change.linkText = item.linkText;
        change.zisofs = item.zisofs;
        change.size = item.zisofsSize;
        change.otherMethod = item.otherMethod;
        if (!change.path.isEmpty() || !change.linkText.isEmpty() || change.zisofs || change.otherMethod)
            overrides.insert(std::uint32_t(i), change);
    }
    matched = true;
    return overrides;
}

QString IsoNameWithoutVersion(QString name)
{
    const int version = name.lastIndexOf(QLatin1Char(';'));
    if (version >= 0) {
        bool digits = version + 1 < name.size();
        for (int i = version + 1; i < name.size(); ++i)
            digits = digits && name.at(i).isDigit();
        if (digits)
            name.truncate(version);
    }
    if (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    return name;
}

QHash<std::uint32_t, z7::CItemOverride> RockRidgeLinks(const CRockRidgeTree& tree, const z7::CArchiveLink& link,
                                                       QList<std::uint32_t>& unread)
{
    QHash<std::uint32_t, z7::CItemOverride> overrides;
    unread.clear();
    std::uint32_t count = 0;
    if (!tree.whole || !tree.rockRidge || link.GetNumberOfItems(count) != z7::S_OK)
        return overrides;
    QHash<QString, QString> links;
    QSet<QString> paths;
    for (const CRockRidgeItem& item : tree.items) {
        paths.insert(item.path);
        if (!item.isDir && !item.linkText.isEmpty())
            links.insert(item.path, item.linkText);
    }
    if (links.isEmpty())
        return overrides;
    QList<std::uint32_t> emptyAlone;
    for (std::uint32_t i = 0; i < count; ++i) {
        QString path;
        z7::CPropVariant isDir, size;
        std::uint64_t bytes = 0;
        if (link.GetItemPath(i, path) != z7::S_OK || link.GetProperty(i, z7::kpidIsDir, isDir) != z7::S_OK
            || isDir.IsTrue() || link.GetProperty(i, z7::kpidSize, size) != z7::S_OK || !size.ToUInt64(bytes)
            || bytes != 0)
            continue;
        const auto found = links.constFind(path);
        if (found != links.constEnd()) {
            z7::CItemOverride change;
            change.linkText = found.value();
            overrides.insert(i, change);
            links.remove(path);
        } else if (!paths.contains(path)) {
            emptyAlone << i;
        }
    }
    if (!links.isEmpty())
        unread = emptyAlone;
    return overrides;
}
