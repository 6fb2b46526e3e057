#include "backends/sevenzip/IsoScan.h"

#include "backends/sevenzip/HybridImage.h"
#include "backends/sevenzip/IsoDirectoryCheck.h"
#include "engine/DamageReport.h"

#include <QCoreApplication>
#include <QSet>

namespace {

// The pieces of an image as the plug-in is to read it: with the escape
// sequences of the damaged Joliet descriptors blanked (it then reads the
// primary tree), the folder flag put back in the root records that lost
// it and the damaged records mended; empty when the check found nothing
// to mend.
QVector<z7::CStreamPiece> MendedIso(const CIsoDirectoryCheck& check, qint64 size)
{
    const qint64 kEscapeSize = 3;
    QList<QPair<qint64, QByteArray>> patches;
    for (qint64 escape : check.jolietEscapes)
        patches << qMakePair(escape, QByteArray(int(kEscapeSize), '\0'));
    for (const QPair<qint64, char>& mend : check.rootFlagMends)
        patches << qMakePair(mend.first, QByteArray(1, mend.second));
    patches << check.recordMends;
    return z7::PatchedPieces(patches, size);
}

CIsoReading ReadingOf(const CIsoDirectoryCheck& check, qint64 size)
{
    CIsoReading reading;
    reading.pieces = MendedIso(check, size);
    reading.damaged = !check.sound;
    reading.folders.looped = check.loopedFolders;
    reading.folders.cut = check.cutFolders;
    reading.folders.nameless = check.namelessFolders;
    reading.folders.files = check.damagedFiles;
    return reading;
}

// Some item's name or link ran on, or some file is packed: the plug-in
// gives those items other than the image holds.
bool RockRidgeNeeded(const CRockRidgeTree& tree)
{
    for (const CRockRidgeItem& item : tree.items)
        if (item.continued || item.zisofs || item.otherMethod)
            return true;
    return false;
}

bool NamesClash(const CRockRidgeTree& tree)
{
    for (const CRockRidgeItem& item : tree.items)
        if (item.clashed)
            return true;
    return false;
}

} // namespace

CIsoPlan ScanIsoImage(QIODevice& image)
{
    CIsoPlan plan;
    const CIsoDirectoryCheck iso = CheckIsoDirectories(image);
    const qint64 size = image.size();
    plan.isoTree = ReadingOf(iso, size);
    // A UDF tree with a folder that leads back up the tree opens as
    // nothing: read with that folder left out, it gives every other entry.
    CIsoDirectoryCheck both = iso;
    if (HoldsUdfTree(image)) {
        const CUdfLoops loops = FindUdfLoops(image);
        both.sound = both.sound && loops.folders.isEmpty();
        both.loopedFolders << loops.folders;
        both.recordMends << loops.mends;
        plan.udfLooped = !loops.folders.isEmpty();
    }
    plan.image = ReadingOf(both, size);
    plan.readMendedFirst = !plan.image.folders.looped.isEmpty() && !plan.image.pieces.isEmpty();
    return plan;
}

CIsoListingPlan PlanIsoListing(QIODevice& image, const z7::CArchiveLink& link)
{
    CIsoListingPlan plan;
    // Rock Ridge names and links that run on past their record, data kept
    // in zisofs blocks, which the plug-in gives short or as stored, and
    // names that clash in a folder, told apart: the tree as the image
    // holds it, which an image's UDF tree is then held against.
    plan.rockRidge = ReadRockRidgeTree(image);
    plan.udfTree = HoldsUdfTree(image);
    // The image is read by its ISO 9660 tree, but a UDF descriptor that
    // fails its own check is damage of the image all the same, as is a
    // closing anchor that bytes put in or taken out moved off its place:
    // the files after them are moved too, which no tree's check sees.
    plan.udfDamagedAt = plan.udfTree ? DamagedUdfDescriptor(image) : -1;
    if (plan.udfTree && plan.udfDamagedAt < 0)
        plan.udfDamagedAt = MisplacedUdfAnchor(image);
    const bool needed = RockRidgeNeeded(plan.rockRidge);
    if (!needed && !NamesClash(plan.rockRidge))
        return plan;
    bool matched = false;
    plan.overrides = RockRidgeOverrides(plan.rockRidge, link, matched);
    if (matched) {
        for (int i = 0; i < plan.rockRidge.items.size(); ++i)
            if (plan.rockRidge.items.at(i).clashed)
                plan.clashed << std::uint32_t(i);
    }
    // A listing that is not the walk's is damage where the walk found
    // names or data the plug-in gives otherwise; names that clash alone are
    // left as the plug-in gives them (the extraction names the later one).
    plan.listingUnmatched = !matched && needed;
    return plan;
}

void ReportIsoFolders(const CIsoFolderDamage& folders, const z7::CArchiveLink& link, CDamageReport& report)
{
    std::uint32_t count = 0;
    if (folders.IsEmpty() || link.GetNumberOfItems(count) != z7::S_OK)
        return;
    // A folder whose record led back up the tree is written as the path
    // table gives it, and named. A UDF tree has no second copy: the folder
    // is listed in name only (FindUdfLoops) and left out.
    if (!folders.looped.isEmpty() || !folders.cut.isEmpty()) {
        const bool udf = link.GetFormatName() == QLatin1String("Udf");
        QSet<QString> cut;
        for (const QString& folder : folders.cut)
            cut.insert(folder.toCaseFolded());
        for (std::uint32_t i = 0; i < count; ++i) {
            QString path;
            if (link.GetItemPath(i, path) != z7::S_OK)
                continue;
            // A folder read as an empty file is left out, never written.
            const bool leftOut = cut.contains(path.toCaseFolded());
            if (leftOut || folders.looped.contains(path, Qt::CaseInsensitive))
                report.SetEntry(i, CDamageReport::SelfLinkedFolderText(), !udf && !leftOut);
        }
    }
    // A file whose own record was damaged is read as mended (its extent or
    // size by the copy the tree confirms, or by its first): its data may
    // not be its own. The UDF tree keeps its own records.
    if (!folders.files.isEmpty() && link.GetFormatName() != QLatin1String("Udf")) {
        for (std::uint32_t i = 0; i < count; ++i) {
            QString path;
            if (link.GetItemPath(i, path) == z7::S_OK && folders.files.contains(path, Qt::CaseInsensitive))
                report.SetEntry(i, CDamageReport::DamagedHeadersText(), true);
        }
    }
    // A record of no name is listed as a file under its folder's path: its
    // data belongs to a file whose name is lost.
    if (!folders.nameless.isEmpty()) {
        for (std::uint32_t i = 0; i < count; ++i) {
            QString path;
            z7::CPropVariant isDir;
            if (link.GetItemPath(i, path) == z7::S_OK && folders.nameless.contains(path, Qt::CaseInsensitive)
                && !(link.GetProperty(i, z7::kpidIsDir, isDir) == z7::S_OK && isDir.IsTrue()))
                report.SetEntry(i, CDamageReport::DamagedHeadersText(), false);
        }
    }
}
