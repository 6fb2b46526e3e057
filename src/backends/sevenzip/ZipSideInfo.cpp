/*
 * Keeps what the zip central directory tells beside the plug-in's own item list. Load reads the
 * directory once and records the local header offset of each entry; the lookups then go from an
 * offset to an entry index, and from that index to the raw name or the AES details. A failed Load
 * leaves everything empty, so the lookups then find nothing.
 */
#include "backends/sevenzip/ZipSideInfo.h"

int CZipSideInfo::Load(QIODevice& device)
{
    Clear();
    const int loaded = m_Dir.Load(device);
    if (loaded != 0) {
        Clear();
        return loaded;
    }
    for (int i = 0; i < m_Dir.Records().size(); ++i) {
        CMyFileHdr hdr;
        // An entry whose Zip64 field cannot be read gets an offset that no
        // item of the plug-in has.
        const quint64 offset = LoadMyHdr(hdr, nullptr, m_Dir.Record(i), m_Dir.End(), false) == 0
                                   ? hdr.localHeaderOffset
                                   : ~quint64(0);
        m_Offsets.append(offset);
        // An offset met twice maps to -1, so it names no entry rather than the wrong one: entries
        // 3 and 7 both at 500 leave 500 at -1, and a third keeps it there.
        m_ByOffset.insert(offset, m_ByOffset.contains(offset) ? -1 : i);
    }
    return 0;
}

void CZipSideInfo::Clear()
{
    m_Dir.Clear();
    m_Offsets.clear();
    m_ByOffset.clear();
}

int CZipSideInfo::EntryAt(quint64 offset) const
{
    // Load files unreadable entries under this value, so a single one would otherwise be found
    // here by its index.
    if (offset == ~quint64(0))
        return -1;
    return m_ByOffset.value(offset, -1);
}

QByteArray CZipSideInfo::RawName(int entry) const
{
    if (entry < 0 || entry >= m_Offsets.size())
        return QByteArray();
    return ZipRecordName(m_Dir.Record(entry));
}

QList<QByteArray> CZipSideInfo::RawNames() const
{
    QList<QByteArray> names;
    for (int i = 0; i < m_Offsets.size(); ++i)
        names.append(RawName(i));
    return names;
}

int CZipSideInfo::ReadAesPVInfo(QIODevice& device, int entry, CZipAesPVInfo& info) const
{
    if (entry < 0 || entry >= m_Offsets.size())
        return -1;
    CMyFileHdr hdr;
    if (LoadMyHdr(hdr, nullptr, m_Dir.Record(entry), m_Dir.End(), false) != 0)
        return -1;
    return ZipReadAesPVInfo(device, m_Dir.Record(entry), m_Dir.End(), hdr, info);
}
