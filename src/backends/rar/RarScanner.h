#pragma once
// CRarScanner: walks the block headers of a RAR archive (container versions
// 4 and 5), part after part, and collects its entries with everything the
// listing shows (sizes, CRC, time, attributes, host, folder and encryption
// marks) and where each entry lies. The decompression library that the RAR
// layer uses for file data reports too little of this (packed sizes, CRCs,
// DOS attributes, the encryption of version 5 entries), so the layer reads
// the headers itself; the data goes through the library.
//
// Contract:
// - One thread at a time (the thread of the reader that owns it).
// - Archive parts are read through retrying files from the file factory
//   (PartFile); their retry questions and the codes they throw (-9, -1)
//   pass through.
// - Sizes read from the archive are checked against the part's length
//   before they are used: an entry or header that does not fit is damage.
// - Scan never asks anything. A part that is needed but missing ends the
//   walk; the entries found up to there stay usable.
// - Every block header's CRC is checked. After a damaged header the walk
//   goes on at the next sound one (the part's gaps); a cut, or damage with
//   no sound header behind it, ends the walk (END_DAMAGED), unless the set
//   has a part after this one: the rest of the part is then a gap and the
//   walk goes on there. An entry that lost a piece is not complete.
//   Damaged() tells any of these; the search for a header is linear in the
//   bytes it passes.
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>

#include "backends/rar/RarTypes.h"

#include <QSharedPointer>

class QIODevice;

struct CRarPart
{
    QString path;
    qint64 size = 0;
    qint64 base = 0;                      // offset of the part in all parts laid end to end
    bool startsWithContinuation = false;  // its first entry header continues an entry of an earlier part
    // Damaged stretches the walk stepped over to the next sound header
    // (offsets in the part, start inclusive, end exclusive, ascending).
    QList<QPair<qint64, qint64>> gaps;
    // Bytes read after the part's own where it lost its end to damage: an
    // end block that leads on to the next part.
    QByteArray tail;
};

struct CRarEntry
{
    CRarHeader header;
    int firstPart = 0;
    int lastPart = 0;
    qint64 headerOffset = 0;  // offset of its first header in all parts laid end to end
    bool complete = true;     // all pieces were found
    bool hasCrc = true;       // header.crc holds the CRC-32 of the unpacked data
    bool nameTooLong = false; // kept from the library (a part's gap): it refuses the name
};

class CRarScanner
{
public:
    // How the walk ended, after the last entry in Entries().
    enum EEnd
    {
        END_ARCHIVE = 0,   // the archive's end
        END_MISSING_PART,  // MissingPath() is needed and not there
        END_DAMAGED        // a damaged or cut header
    };

    // Opens the archive at its first part and walks all its parts.
    // RAR_OK; RAR_OPEN_ERROR when the file cannot be opened; RAR_UNKNOWN_FORMAT
    // when it does not start like a RAR archive; RAR_BAD_ARCHIVE when its
    // main header is damaged; RAR_ENCRYPTED when its headers are encrypted.
    int Scan(const QString& firstPath);
    // After END_MISSING_PART: looks for the missing part again and walks on
    // when it is there now. True when the walk went on.
    bool RetryMissingPart();

    int Version() const { return m_Version; }   // 4 or 5
    bool IsSolid() const { return m_Solid; }
    const QList<CRarPart>& Parts() const { return m_Parts; }
    const QList<CRarEntry>& Entries() const { return m_Entries; }
    EEnd End() const { return m_End; }
    QString MissingPath() const { return m_MissingPath; }
    // True when the walk met damage: it ended there (END_DAMAGED), or it
    // stepped over a damaged header to the next sound one (a part's gaps).
    bool Damaged() const { return m_End == END_DAMAGED || m_Resynced; }
    // The archive, or a part of its set, ends inside a header or an entry's
    // data, or a part that must end with an end block lacks it.
    bool WasCut() const { return m_Cut; }

    // The name of the part after `path`: name.part1.rar -> name.part2.rar
    // (keeping the width of the number), else name.rar -> name.r00 ->
    // name.r01 ... -> name.r99 -> name.s00. Empty when the name fits neither.
    static QString NextPartPath(const QString& path);
    // Where the number of a part named "name.partN.rar" (any case) lies in
    // `path`: its first digit (`at`) and how many digits. False for any
    // other name, and for a name that is nothing but ".partN.rar" (a hidden
    // file's) unless `nameless`.
    static bool PartNumber(const QString& path, bool nameless, int& at, int& digits);
    // The file of a part, not yet open: for a numbered name ("name.rar.001",
    // a RAR cut into numbered pieces, or a whole one under such a name) the
    // numbered set read as one file (CNumberedSetFile), else the retrying
    // file of that name.
    static QSharedPointer<QIODevice> PartFile(const QString& path);
    // DOS date-time fields of a time given in seconds since 1970 (local time).
    static quint32 DosTimeFromUnix(qint64 seconds);
    // The local time of DOS date-time fields; invalid when the fields are.
    static QDateTime DateTimeFromDos(quint32 dosTime);

private:
    struct CWalk
    {
        bool sawMain = false;
        bool sawEnd = false;
        bool firstEntry = true;
    };

    // Walks one part (already appended to m_Parts); sets m_MoreParts.
    // RAR_OK or an open/format code for the part.
    int ScanPart(int part);
    // Walk one part from `pos` on, and leave `pos` where the walk ended.
    int ScanPart4(int part, QIODevice& file, qint64& pos);
    int ScanPart5(int part, QIODevice& file, qint64& pos);
    // Reads the block at `pos` and moves `pos` past it (and its data):
    // RAR_OK, or the code of the damage that stops the walk there.
    int Block4(int part, QIODevice& file, qint64& pos, CWalk& walk);
    int Block5(int part, QIODevice& file, qint64& pos, CWalk& walk);
    // After damage `rc` at `pos`: looks for the next sound header behind it
    // and, when there is one, notes the gap and moves `pos` there. False
    // when the walk ends at the damage.
    bool Resync(int part, QIODevice& file, qint64& pos, const CWalk& walk, int rc);
    // Adds one piece of an entry whose header lies in part `part` at
    // `offset` and whose data ends at `end`.
    void AddPiece(int part, qint64 offset, qint64 end, const CRarHeader& piece, bool splitBefore, bool splitAfter,
                  CWalk& walk, bool hasCrc = true);
    // The entry just added runs past its part's end: not complete, and the
    // walk stops there as at a cut (RAR_BAD_DATA).
    int LoseCutEntry();
    // Walks on from the part after the last one, as long as parts are needed.
    void WalkOn();

    int m_Version = 0;
    bool m_Solid = false;
    bool m_Volume = false;
    bool m_MoreParts = false;       // the part just walked says another follows
    bool m_PendingSplit = false;    // the last entry continues in the next part
    QList<CRarPart> m_Parts;
    QList<CRarEntry> m_Entries;
    EEnd m_End = END_ARCHIVE;
    bool m_Cut = false;
    bool m_Resynced = false;
    QString m_MissingPath;
};
