#include "backends/zip/ZipOverlaps.h"

#include "backends/zip/ZipDescriptor.h"
#include "backends/zip/ZipHeaderMends.h"
#include "backends/zip/ZipWindowReader.h"
#include "engine/DamageReport.h"
#include "foundation/FileNameBytes.h"

#include <QPair>
#include <QString>

#include <algorithm>
#include <cstring>

namespace {

// Where the data of `entry` ends as its local header says (its name, extra
// field and, unless a descriptor after the data keeps them, its own packed
// size); without a local header, no further than the header itself. A
// header that gives another name than the entry's (where that is known) is
// none of the entry's, and confirms none of its bytes: its fields, even
// the header's own, may be those of whatever lies there now (a stretch of
// the file lost).
quint64 ConfirmedReach(CZipWindowReader& reader, const CZipEntrySpan& entry)
{
    if (!reader.LocalHeader(qint64(entry.offset)))
        return entry.offset + ZipLocal::kHeaderSize;
    if (!entry.name.isEmpty()) {
        if (!ZipCopies::SameName(entry.name, reader.LocalName(qint64(entry.offset))))
            return entry.offset;
    }
    const char* header = reader.LocalHeader(qint64(entry.offset));
    quint64 own = ZipLocal::Le32(header + ZipLocal::kPackedOffset);
    const bool described = (ZipLocal::Le16(header + ZipLocal::kFlagsOffset) & ZipLocal::kFlagDataDescriptor) != 0;
    const quint64 dataStart = quint64(ZipLocal::DataStart(qint64(entry.offset), header));
    if (own == ZipLocal::kInZip64)
        own = ZipLocalZip64PackedSize(reader, qint64(entry.offset));
    // 0xFFFFFFFF: the size is in a Zip64 field, and where that cannot be
    // read, the central one stands.
    const quint64 packed = described || own == ZipLocal::kInZip64 ? entry.packed : own;
    if (described && packed <= quint64(INT64_MAX) - dataStart) {
        // The central size is taken where a descriptor follows the data it
        // gives; a damaged one reaches no further than the header.
        int got = 0;
        const char* next = reader.BytesAt(qint64(dataStart + packed), 4, got);
        if (!ZipDescriptor::Signed(next, got))
            return dataStart;
    }
    return dataStart + qMin(packed, quint64(INT64_MAX) - dataStart);
}

} // namespace

CZipOverlaps FindZipOverlaps(QIODevice& device, const QVector<CZipEntrySpan>& entries, bool everyName)
{
    CZipOverlaps found;
    // The entries by where their local headers lie.
    QVector<QPair<quint64, int>> byOffset;
    byOffset.reserve(entries.size());
    for (int i = 0; i < entries.size(); ++i)
        if (entries.at(i).offset <= quint64(INT64_MAX))
            byOffset.append(qMakePair(entries.at(i).offset, i));
    if (!std::is_sorted(byOffset.constBegin(), byOffset.constEnd()))
        std::sort(byOffset.begin(), byOffset.end());
    CZipWindowReader reader(device);
    // How far the data of an entry before reaches at the least (its local
    // header and stored data, without name and extra field), and that entry.
    quint64 reach = 0;
    int reacher = -1;
    bool reachConfirmed = false;
    for (int run = 0; run < byOffset.size();) {
        const quint64 offset = byOffset.at(run).first;
        int next = run + 1;
        while (next < byOffset.size() && byOffset.at(next).first == offset)
            ++next;
        int owner = byOffset.at(run).second;
        if (next - run > 1 || everyName) {
            // Entries far apart cost a read of their header each, not of a
            // whole window; a window holds the next header where it is near.
            const qint64 nextOffset = next < byOffset.size() && byOffset.at(next).first <= quint64(INT64_MAX)
                                          ? qint64(byOffset.at(next).first)
                                          : -1;
            const QByteArray local =
                reader.LocalName(qint64(offset), CZipWindowReader::AheadTo(qint64(offset), nextOffset));
            bool named = false;
            for (int k = run; k < next && !named; ++k) {
                if (ZipCopies::SameName(entries.at(byOffset.at(k).second).name, local)) {
                    owner = byOffset.at(k).second;
                    named = true;
                }
            }
            if (!named && !local.isNull())
                found.localNames.insert(owner, local);
            for (int k = run; k < next && local.isNull() && everyName; ++k)
                found.unread.insert(byOffset.at(k).second);
        }
        if (offset < reach && !reachConfirmed) {
            // A damaged size in the central record must not cost the entries
            // after it: the reach is taken from the local header where that
            // keeps its own sizes.
            reach = ConfirmedReach(reader, entries.at(reacher));
            reachConfirmed = true;
        }
        const bool inside = offset < reach;
        for (int k = run; k < next; ++k) {
            const int entry = byOffset.at(k).second;
            if (inside)
                found.overlaps.insert(entry, reacher);
            else if (entry != owner)
                found.overlaps.insert(entry, owner);
        }
        const quint64 packed = entries.at(owner).packed;
        if (!inside && packed <= quint64(INT64_MAX) - offset - ZipLocal::kHeaderSize
            && offset + ZipLocal::kHeaderSize + packed > reach) {
            reach = offset + ZipLocal::kHeaderSize + packed;
            reacher = owner;
            reachConfirmed = false;
        }
        run = next;
    }
    return found;
}

QString ZipLocalNameReason(const QByteArray& localName)
{
    return CDamageReport::LocalNameText(FileNameBytes::Decode(localName));
}
