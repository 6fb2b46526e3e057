#pragma once
// CZipPlan: what the damage scans of one ZIP archive decided for one open
// of it by the plug-in reader, as one value: how the link reads the file
// (the patches it reopens over, whether the archive is read as mended, a
// set read without some of its parts) and the facts found of each of the
// plug-in's items (read as mended, unconfirmed by any stored CRC, on a part
// not read and why, its data another item's, what its local header says,
// lost at the front of the file, a folder that holds data).
// ReportZipPlan hands it over to the damage report in one go, each item
// named by the first of its facts in one order of precedence.
//
// The plug-in reader fills it while it opens the archive (Unarc7Z.h: the
// steps of its open each scan the bytes, ZipHeaderMends.h, ZipOverlaps.h,
// and put what they found here) and keeps it for the listing and the
// extraction that follow.
//
// Contract: a plain value, used by the thread of the reader that holds it;
// knows nothing of how the damage is shown. Nothing here fails or throws.
#include "backends/zip/ZipHeaderMends.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>

class CDamageReport;

struct CZipPlan
{
    // --- How the link reads the archive.
    // What the link reads in place of the directory's damaged bytes
    // (ZipDirectoryMends, ZipSetWithoutParts, ZipLastPartAlone, a set's
    // later start hidden); kept in every later mend of the same archive.
    QList<CZipPatch> directoryPatches;
    // The link reads the archive as mended, and it is mended no further.
    bool readMended = false;
    // A set read without some of its parts, or its last part alone: the
    // entries that lie on another part (entry -> its part) and the last
    // part's number; and the directory joined from the parts it runs over,
    // where the link's stream holds only the last part.
    QHash<int, int> elsewhere;
    int lastPart = 0;
    QByteArray joinedDirectory;
    // Those other parts that are not at hand or hold entries not read,
    // each with why: reasons of the archive's.
    QStringList partsNotRead;
    // The directory lost headers, or its end record no longer says where
    // and how large it is (before the mends of records and local headers).
    bool directoryDamaged = false;
    // The plug-in's listing stands where it does not follow the directory
    // (it found the entries by their local headers).
    bool unfollowed = false;

    // --- What was found of the plug-in's items (by its item numbers).
    // Whose central record the link reads as their local headers and data
    // say: named as damaged where read, also when their data checks.
    QSet<std::uint32_t> mended;
    // Of a recovered directory, whose data no stored CRC confirms.
    QSet<std::uint32_t> unconfirmed;
    // On a part of the set that is not read, with why.
    QHash<std::uint32_t, QString> absent;
    // Whose data lies inside another item's: that item, which alone is
    // written.
    QHash<std::uint32_t, std::uint32_t> overlaps;
    // Of the items written for a local header that several central records
    // share, those that it names otherwise: the name it gives.
    QHash<std::uint32_t, QByteArray> overlapOwnerNames;
    // The items' local headers, as the last look at them found them: the
    // items below `headersLooked` were looked at; `headersRead`, their
    // headers were read (a whole directory); else only the unconfirmed
    // items are named. The local names that differ from the central ones,
    // and the items whose local header is missing or contradicts its
    // record beyond mending.
    std::uint32_t headersLooked = 0;
    bool headersRead = false;
    QHash<std::uint32_t, QByteArray> localNames;
    QSet<std::uint32_t> unread;
    // Whose local header lay in bytes lost at the front of the file, with
    // the reason an item without data is named with.
    QHash<std::uint32_t, QString> lostAtFront;
    // A record whose Unix mode calls it a folder while it holds data.
    QSet<std::uint32_t> folderWithData;

    void Clear() { *this = CZipPlan(); }
    // The archive is damaged by what the plan holds, also where no item is
    // named: read over patches or as mended, a damaged directory, a
    // listing that does not follow it, data shared by items.
    bool Damaged() const;
    // The entries (`entryOf`: each item's entry, -1 none) of the mended
    // items.
    QSet<int> MendedEntries(const QVector<int>& entryOf) const;
    // Adds to `mended` every item whose entry is among `entries`.
    void MarkMendedEntries(const QSet<int>& entries, const QVector<int>& entryOf);
};

// Marks `report` damaged where the plan is (CZipPlan::Damaged), adds the
// parts not read to its reasons, and names the plan's items in it, each by the first fact that holds for it, in
// this order (ZipPlan.cpp): on a part not read; its data another's; lost
// at the front; what its local header names (the header several records
// share, then its own); unconfirmed; a header that does not read; read as
// mended; a folder with data.
void ReportZipPlan(const CZipPlan& plan, CDamageReport& report);
