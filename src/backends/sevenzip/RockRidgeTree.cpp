#include "backends/sevenzip/RockRidgeTree.h"

#include "backends/sevenzip/InStreamDevice.h"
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
const int kBlockSizeOffset = 128;
const int kMinRecordSize = 34;
const unsigned char kDirectoryFlag = 0x02;
// The largest directory read: its records.
const quint32 kMaxDirectoryBytes = quint32(64) << 20;
// A file kept in several extents: every record but its last has this flag.
const unsigned char kNotFinalFlag = 0x80;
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

class CWalk
{
public:
    CWalk(QIODevice& device, qint64 blockSize, CRockRidgeTree& tree)
        : m_device(device)
        , m_blockSize(blockSize)
        , m_tree(tree)
    {
    }

    // The records of the directory at `extent` of `size` bytes, and the
    // folders below, in the plug-in's order.
    bool Directory(quint32 extent, quint32 size, const QString& folder, int level)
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
            int start = used;
            if (length - used >= kXaRecordSize && r[used + 6] == 'X' && r[used + 7] == 'A')
                start += kXaRecordSize;
            CEntries entries;
            if (!ReadEntries(m_device, m_blockSize, QByteArray(r + start, length - start), entries))
                return false;
            if (m_tree.items.size() >= kMaxRockRidgeItems)
                return false;
            CRockRidgeItem item;
            const QString name = entries.hasName ? FileNameBytes::Decode(entries.name)
                                                 : PlainName(QByteArray(r + 33, nameLength));
            item.path = folder.isEmpty() ? name : folder + QLatin1Char('/') + name;
            item.isDir = (flags & kDirectoryFlag) != 0;
            item.continued = entries.continued;
            if (entries.hasLink)
                item.linkText = FileNameBytes::Decode(entries.link);
            item.zisofs = entries.zisofs && !item.isDir;
            item.zisofsSize = entries.zisofsSize;
            item.otherMethod = entries.otherMethod && !item.zisofs && !item.isDir;
            m_tree.needed = m_tree.needed || item.continued || item.zisofs || item.otherMethod;
            m_tree.items.append(item);
            if (item.isDir && !Directory(Le32(r + 2), Le32(r + 10), item.path, level + 1))
                return false;
        }
        return true;
    }

private:
    QIODevice& m_device;
    qint64 m_blockSize;
    CRockRidgeTree& m_tree;
    QSet<quint32> m_read;
};

} // namespace

CRockRidgeTree ReadRockRidgeTree(QIODevice& device)
{
    CRockRidgeTree tree;
    QByteArray vd;
    if (!ReadAt(device, kPrimaryDescriptor, kSectorSize, vd) || vd.at(0) != 1 || vd.mid(1, 5) != "CD001")
        return tree;
    const qint64 blockSize = ByteFields::Le16(vd.constData() + kBlockSizeOffset);
    if (blockSize != 512 && blockSize != 1024 && blockSize != kSectorSize)
        return tree;
    const char* root = vd.constData() + kRootRecordOffset;
    const quint32 extent = Le32(root + 2);
    const quint32 size = Le32(root + 10);
    if (!UsesSystemUseSharing(device, int(blockSize), extent, size))
        return tree;
    tree.whole = CWalk(device, blockSize, tree).Directory(extent, size, QString(), 0);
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
        const QStringList own = item.path.split(QLatin1Char('/'));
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

bool TakeRockRidgeEntries(z7::CArchiveLink& link)
{
    CRockRidgeTree tree;
    {
        z7::CInStreamDevice device(link.GetStream());
        if (device.open(QIODevice::ReadOnly))
            tree = ReadRockRidgeTree(device);
    }
    link.Slot()->RethrowIfAny();
    if (!tree.needed)
        return true;
    bool matched = false;
    QHash<std::uint32_t, z7::CItemOverride> overrides = RockRidgeOverrides(tree, link, matched);
    link.SetItemOverrides(std::move(overrides));
    return matched;
}
