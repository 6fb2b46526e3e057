#pragma once
// CZipSideInfo: our own reading of the central directory of a ZIP archive
// that the plug-in opened. The plug-in decodes entry names in a code page of
// its own and keeps the WinZip-AES salt and verification value to itself;
// this supplies the raw name bytes (to be decoded in the code page that the
// reader detects or the user chooses) and the verification data.
//
// Entries are found by the offset of their local header, which the plug-in
// reports for each of its items: an offset that no entry or more than one
// entry has finds nothing, and the plug-in's own view of that item stands.
//
// Contract: plain object of the reader that owns it, used on that reader's
// thread; nothing thrown. The device given is a readable random-access
// device over the archive's bytes; its position is put back.
#include "backends/zip/ZipWTools.h"
#include "backends/zip/ZipWindowReader.h"

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QPair>
#include <QVector>

class CZipSideInfo
{
public:
    // Reads the directory: 0, or the failure of CZipCentralDir::Load (the
    // side information is then empty).
    int Load(QIODevice& device);
    void Clear();
    bool IsLoaded() const { return m_Dir.IsLoaded(); }
    // Loaded, and as whole as its end record says (CZipCentralDir::IsWhole).
    bool IsWhole() const { return m_Dir.IsWhole(); }
    int Count() const { return m_Dir.Records().size(); }

    // The entry whose local header starts at `offset`; -1 when none or more
    // than one does.
    int EntryAt(quint64 offset) const;
    // EntryAt of each offset, in bulk: offsets in ascending order (as the
    // plug-in lists a directory's entries) are matched in one walk.
    QVector<int> EntriesAt(const QVector<quint64>& offsets) const;
    // The raw name bytes of entry `entry` as stored.
    QByteArray RawName(int entry) const;
    // The same bytes where the directory holds them (`size` of them), without
    // a copy; null when there is no such entry. Valid until the directory is
    // cleared or loaded again.
    const char* RawNameBytes(int entry, int& size) const;
    // The raw names of all entries, in directory order, over the bytes
    // where the directory holds them (valid as RawNameBytes).
    QList<QByteArray> RawNames() const;
    // Where the CRC-32 and both sizes of entry `entry`'s central record lie
    // in the file, and the 12 bytes stored there; -1 when there is no such
    // entry or its sizes are kept in its Zip64 field.
    qint64 CrcAndSizesAt(int entry, QByteArray& stored) const;
    // The disk on which entry `entry` starts; -1 when there is no such entry.
    int DiskStart(int entry) const
    {
        return entry < 0 || entry >= Count() ? -1 : ZipLocal::Le16(m_Dir.Record(entry) + ZipCentral::kDiskOffset);
    }
    // Where the directory starts in the file.
    qint64 DirectoryOffset() const { return m_Dir.Offset(); }
    // The directory as read.
    const CZipCentralDir& Directory() const { return m_Dir; }
    // The host system of entry `entry` (the high byte of "version made by",
    // 3 for Unix); -1 when there is no such entry.
    int HostSystem(int entry) const;
    // The WinZip-AES salt and verification value of entry `entry`: 1 with
    // `info` filled; 0 when the entry has no WinZip-AES field; -1 when they
    // cannot be read.
    int ReadAesPVInfo(QIODevice& device, int entry, CZipAesPVInfo& info) const;

private:
    CZipCentralDir m_Dir;
    // (local-header offset, entry) of every entry, by offset: one plain array
    // instead of a table node per entry of a large archive.
    QVector<QPair<quint64, int> > m_ByOffset;
};
