/*
 * Maps the local header offsets of a ZIP archive to the entries of its central directory, and
 * gives out what an entry's record holds, such as its raw name or host system. Load reads the
 * directory and builds an index of offset and entry number, sorted by offset, which the lookups
 * search; the other readers go to the records by entry number. An offset that is unknown or shared
 * by several entries gives -1 rather than a guess.
 */
#include "backends/zip/ZipSideInfo.h"

#include <algorithm>

int CZipSideInfo::Load(QIODevice& device)
{
    Clear();
    const int loaded = m_Dir.Load(device);
    if (loaded != 0) {
        // A failed load leaves nothing half read behind.
        Clear();
        return loaded;
    }
    const int count = m_Dir.Records().size();
    m_ByOffset.reserve(count);
    for (int i = 0; i < count; ++i) {
        // An entry whose offset is in a Zip64 field that cannot be read
        // gets one that no item of the plug-in has.
        m_ByOffset.append(qMakePair(ZipRecordLocalOffset(m_Dir.Record(i), m_Dir.End()), i));
    }
    // A directory usually lists its entries in the order they lie in.
    if (!std::is_sorted(m_ByOffset.constBegin(), m_ByOffset.constEnd()))
        std::sort(m_ByOffset.begin(), m_ByOffset.end());
    return 0;
}

void CZipSideInfo::Clear()
{
    m_Dir.Clear();
    m_ByOffset.clear();
    m_ByOffset.squeeze();
}

int CZipSideInfo::EntryAt(quint64 offset) const
{
    // This value marks an unknown offset, and entries may be indexed under it, so it must not
    // match them.
    if (offset == ~quint64(0))
        return -1;
    // Comparing offsets alone lands on the first of equal ones, so one look at the next pair shows
    // a duplicate: with 0, 50, 50, 90, offset 50 gives -1 and 90 its entry.
    const auto first = std::lower_bound(m_ByOffset.constBegin(), m_ByOffset.constEnd(), qMakePair(offset, 0),
                                        [](const QPair<quint64, int>& a, const QPair<quint64, int>& b) {
                                            return a.first < b.first;
                                        });
    if (first == m_ByOffset.constEnd() || first->first != offset)
        return -1;
    const auto next = first + 1;
    if (next != m_ByOffset.constEnd() && next->first == offset)
        return -1;
    return first->second;
}

QVector<int> CZipSideInfo::EntriesAt(const QVector<quint64>& offsets) const
{
    QVector<int> entries(offsets.size(), -1);
    if (!std::is_sorted(offsets.constBegin(), offsets.constEnd())) {
        for (int i = 0; i < offsets.size(); ++i)
            entries[i] = EntryAt(offsets.at(i));
        return entries;
    }
    // With both sides ascending, one pass over the index serves all offsets. A match does not
    // advance `at`, so a repeated offset gets the same entry again.
    auto at = m_ByOffset.constBegin();
    const auto end = m_ByOffset.constEnd();
    for (int i = 0; i < offsets.size(); ++i) {
        const quint64 offset = offsets.at(i);
        if (offset == ~quint64(0))
            continue;
        while (at != end && at->first < offset)
            ++at;
        // As EntryAt: exactly one entry at the offset.
        if (at != end && at->first == offset && (at + 1 == end || (at + 1)->first != offset))
            entries[i] = at->second;
    }
    return entries;
}

QByteArray CZipSideInfo::RawName(int entry) const
{
    int size = 0;
    const char* bytes = RawNameBytes(entry, size);
    // A deep copy, unlike the arrays of RawNames.
    return bytes ? QByteArray(bytes, size) : QByteArray();
}

const char* CZipSideInfo::RawNameBytes(int entry, int& size) const
{
    size = 0;
    if (entry < 0 || entry >= Count())
        return nullptr;
    return ZipRecordNameBytes(m_Dir.Record(entry), size);
}

QList<QByteArray> CZipSideInfo::RawNames() const
{
    QList<QByteArray> names;
    names.reserve(Count());
    for (int i = 0; i < Count(); ++i) {
        int size = 0;
        const char* bytes = RawNameBytes(i, size);
        // The array only refers to the bytes, so the names must not be used after the next Load or
        // Clear.
        names.append(QByteArray::fromRawData(bytes, size));
    }
    return names;
}

qint64 CZipSideInfo::CrcAndSizesAt(int entry, QByteArray& stored) const
{
    return m_Dir.CrcAndSizesAt(entry, stored);
}

int CZipSideInfo::HostSystem(int entry) const
{
    // Through uchar, a byte of 128 or more stays positive and cannot be taken for the -1 above.
    if (entry < 0 || entry >= Count())
        return -1;
    // The central header's "version made by" follows its 4-byte signature.
    return int(uchar(m_Dir.Record(entry)[ZipCentral::kHostOffset]));
}

int CZipSideInfo::ReadAesPVInfo(QIODevice& device, int entry, CZipAesPVInfo& info) const
{
    if (entry < 0 || entry >= Count())
        return -1;
    CMyFileHdr hdr;
    if (LoadMyHdr(hdr, nullptr, m_Dir.Record(entry), m_Dir.End(), false) != 0)
        return -1;
    return ZipReadAesPVInfo(device, m_Dir.Record(entry), m_Dir.End(), hdr, info);
}
