#pragma once
// The damage of an iso image, read from its bytes, as the plan the reader
// follows. The plug-in lists what it can follow of an image's trees and
// drops the rest without a word; these read the trees themselves and say
// how the plug-in is to be given the image, which items it lists otherwise
// than the image holds them, and what the reading is to report.
//
// The plan comes in two steps, each a function of bytes the image holds:
//  1. ScanIsoImage, before the plug-in opens the image: the pieces that
//     mend its trees (IsoDirectoryCheck.h for the ISO 9660 trees,
//     FindUdfLoops for the UDF tree), whether it is to be read over them
//     from the start, whether a tree is damaged, and the folders whose
//     records are damaged (named by path).
//  2. PlanIsoListing, once the plug-in has listed the image by its ISO 9660
//     tree (over the pieces of step 1, where any): the Rock Ridge tree and
//     the UDF tree are read from the image as the plug-in was given it, and
//     the Rock Ridge entries are matched to the plug-in's items by their
//     order. This needs the listing: the overrides are by the plug-in's
//     item numbers, which only its listing of the mended image gives.
// Whether the image is then read by its UDF tree is the reader's choice
// (it opens that tree to compare the two), made from step 2's `udfTree`,
// `udfDamagedAt` and step 1's `udfLooped`; an image so read takes the Rock
// Ridge tree's links by their paths (RockRidgeLinks).
// ReportIsoFolders hands step 1's damaged folders to the report by the
// paths the plug-in lists.
//
// Contract: plain functions on the reader's thread. `image` is a readable
// random-access device over the image (its position is left wherever the
// reads end); a failed read is damage or no tree, nothing is thrown here
// (the caller rethrows what the file layer kept). Bounded as the checks
// they call: IsoDirectoryCheck.h, HybridImage.h, RockRidgeTree.h.
#include "backends/sevenzip/ArchiveLink.h"
#include "backends/sevenzip/RockRidgeTree.h"
#include "backends/sevenzip/SplicedInStream.h"

#include <QHash>
#include <QIODevice>
#include <QList>
#include <QStringList>
#include <QVector>

class CDamageReport;

// Folders of an image whose records are damaged, by their paths ("/"
// between names, as the tree that holds them names them).
struct CIsoFolderDamage
{
    // A record that leads back to a folder on its own way down or to one
    // read already (a self-linked directory): named where it is extracted;
    // a UDF one is listed as the folder it is and left out.
    QStringList looped;
    // Those of the looped folders that the path table gives no folder of
    // their own, read as empty files: left out.
    QStringList cut;
    // Folders holding a record of no name: the file the plug-in lists
    // under such a path is named as damaged and left out.
    QStringList nameless;
    // Files whose own record is damaged (mended: its extent or size, its
    // extended attribute length or its name length): named as damaged,
    // still written.
    QStringList files;

    bool IsEmpty() const { return looped.isEmpty() && cut.isEmpty() && nameless.isEmpty() && files.isEmpty(); }
};

// One way of giving the image to the plug-in, and what it reports.
struct CIsoReading
{
    // The image as the plug-in is to read it; empty: as it is.
    QVector<z7::CStreamPiece> pieces;
    // A tree is damaged (or, for the UDF tree, leads to a folder twice).
    bool damaged = false;
    CIsoFolderDamage folders;
};

struct CIsoPlan
{
    // Both trees mended: the ISO 9660 trees (their Joliet descriptors
    // blanked where the primary tree is to be read, root folder flags put
    // back, records mended from the path table) and the UDF tree's loops.
    CIsoReading image;
    // A folder leads back up a tree and there is something to mend: the
    // plug-in is given `image.pieces` from the start, since the image as it
    // is costs it a path per way down, twice as many with each such level.
    bool readMendedFirst = false;
    // The ISO 9660 trees alone: for an image the plug-in opened as it is by
    // its ISO 9660 tree, which never follows the UDF tree's loops (and
    // whose error flags, read as it is, stand).
    CIsoReading isoTree;
    // The UDF tree leads to one of its folders twice: it is not a tree to
    // read the image by.
    bool udfLooped = false;
};

// Step 1. Reads the volume descriptors and the trees of `image` (any file:
// one without iso volume descriptors gives an empty plan).
CIsoPlan ScanIsoImage(QIODevice& image);

struct CIsoListingPlan
{
    // The Rock Ridge tree read whole (RockRidgeTree.h).
    CRockRidgeTree rockRidge;
    // Items whose name or link ran on, or whose data is zisofs: what the
    // listing is to take in place of the plug-in's (RockRidgeOverrides).
    QHash<std::uint32_t, z7::CItemOverride> overrides;
    // Items whose names clashed in their folder: named as damaged, still
    // written under the name each took.
    QList<std::uint32_t> clashed;
    // The tree holds names, links or zisofs data that the listing cannot
    // take (it is not the tree's walk): the image is damaged.
    bool listingUnmatched = false;
    // The image holds a UDF tree; where one of its descriptors fails its
    // own check, or where its closing anchor is missing from the place the
    // volume's size puts it in an image that the volume no longer fills
    // (MisplacedUdfAnchor) (-1: neither).
    bool udfTree = false;
    qint64 udfDamagedAt = -1;
};

// Step 2. `image`: the image as the plug-in was given it; `link` has it
// open by its ISO 9660 tree ("Iso").
CIsoListingPlan PlanIsoListing(QIODevice& image, const z7::CArchiveLink& link);

// Names in `report` the entries of `link`'s listing that `folders` names:
// a looped folder (written where the ISO 9660 tree is read, left out
// where the UDF tree is: `link`'s format "Udf"), a cut one (left out), the
// file listed under a folder that holds a record of no name (left out), a
// file whose own record is damaged (written, where the ISO 9660 tree is
// read).
void ReportIsoFolders(const CIsoFolderDamage& folders, const z7::CArchiveLink& link, CDamageReport& report);
