#include "backends/zip/ZipPlan.h"

#include "backends/zip/ZipOverlaps.h"
#include "engine/DamageReport.h"

#include <algorithm>

bool CZipPlan::Damaged() const
{
    return !directoryPatches.isEmpty() || readMended || directoryDamaged || unfollowed || !overlaps.isEmpty()
           || !overlapOwnerNames.isEmpty();
}

QSet<int> CZipPlan::MendedEntries(const QVector<int>& entryOf) const
{
    QSet<int> entries;
    for (std::uint32_t item : mended)
        if (item < std::uint32_t(entryOf.size()) && entryOf.at(int(item)) >= 0)
            entries.insert(entryOf.at(int(item)));
    return entries;
}

void CZipPlan::MarkMendedEntries(const QSet<int>& entries, const QVector<int>& entryOf)
{
    for (int i = 0; i < entryOf.size(); ++i)
        if (entries.contains(entryOf.at(i)))
            mended.insert(std::uint32_t(i));
}

namespace {

// One fact of an item that names it: whether it holds, and the damage it
// is named with where it does.
using CZipItemRule = bool (*)(const CZipPlan&, std::uint32_t, CDamageReport::CEntry&);

bool Named(CDamageReport::CEntry& entry, const QString& reason, bool written)
{
    entry.reason = reason;
    entry.written = written;
    return true;
}

// The facts in their order of precedence: an item is named by the first
// that holds for it. What leaves an item's data out comes before what
// still writes it; of these, what its local header names before what only
// says that the header is damaged.
const CZipItemRule kZipItemRules[] = {
    // Entries of a part that cannot be read are never read from another.
    [](const CZipPlan& plan, std::uint32_t item, CDamageReport::CEntry& entry) {
        const auto why = plan.absent.constFind(item);
        return why != plan.absent.constEnd() && Named(entry, why.value(), false);
    },
    // An entry whose data is another's is not written a second time
    // (named by that other entry's listed path).
    [](const CZipPlan& plan, std::uint32_t item, CDamageReport::CEntry& entry) {
        const auto owner = plan.overlaps.constFind(item);
        if (owner == plan.overlaps.constEnd())
            return false;
        entry = CDamageReport::CEntry();
        entry.written = false;
        entry.dataOf = owner.value();
        return true;
    },
    // An archive that lost bytes at its front: the entries whose local
    // headers lay in them have nothing in the file to read.
    [](const CZipPlan& plan, std::uint32_t item, CDamageReport::CEntry& entry) {
        const auto why = plan.lostAtFront.constFind(item);
        return why != plan.lostAtFront.constEnd() && Named(entry, why.value(), false);
    },
    // The one written for a local header that several records share, where
    // that header names another.
    [](const CZipPlan& plan, std::uint32_t item, CDamageReport::CEntry& entry) {
        const auto name = plan.overlapOwnerNames.constFind(item);
        return plan.headersRead && item < plan.headersLooked && name != plan.overlapOwnerNames.constEnd()
               && Named(entry, ZipLocalNameReason(name.value()), true);
    },
    // A local header that names its entry otherwise than the directory.
    [](const CZipPlan& plan, std::uint32_t item, CDamageReport::CEntry& entry) {
        const auto name = plan.localNames.constFind(item);
        return name != plan.localNames.constEnd() && Named(entry, ZipLocalNameReason(name.value()), true);
    },
    // A recovered directory's entry whose data no stored CRC confirms.
    [](const CZipPlan& plan, std::uint32_t item, CDamageReport::CEntry& entry) {
        return item < plan.headersLooked && plan.unconfirmed.contains(item)
               && Named(entry, CDamageReport::UnexpectedEndText(), true);
    },
    // An entry without a local header that reads, or whose local header
    // contradicts its record beyond mending, fails as one with damaged
    // headers when it is read.
    [](const CZipPlan& plan, std::uint32_t item, CDamageReport::CEntry& entry) {
        return plan.unread.contains(item) && Named(entry, CDamageReport::DamagedHeadersText(), true);
    },
    // A record read as mended: named, so that a run that ends as damaged
    // says where, and the test finds the same as the extraction.
    [](const CZipPlan& plan, std::uint32_t item, CDamageReport::CEntry& entry) {
        return plan.headersRead && item < plan.headersLooked && plan.mended.contains(item)
               && Named(entry, CDamageReport::DamagedHeadersText(), true);
    },
    // A folder that holds data: the folder made for it would silently
    // drop the data.
    [](const CZipPlan& plan, std::uint32_t item, CDamageReport::CEntry& entry) {
        return plan.folderWithData.contains(item) && Named(entry, CDamageReport::DamagedHeadersText(), false);
    },
};

} // namespace

void ReportZipPlan(const CZipPlan& plan, CDamageReport& report)
{
    report.MarkDamaged(plan.Damaged());
    for (const QString& part : plan.partsNotRead)
        report.AddReason(part);
    // Every item some fact names, each once.
    QSet<std::uint32_t> items = plan.mended + plan.unconfirmed + plan.unread + plan.folderWithData;
    for (auto it = plan.absent.constBegin(); it != plan.absent.constEnd(); ++it)
        items.insert(it.key());
    for (auto it = plan.overlaps.constBegin(); it != plan.overlaps.constEnd(); ++it)
        items.insert(it.key());
    for (auto it = plan.lostAtFront.constBegin(); it != plan.lostAtFront.constEnd(); ++it)
        items.insert(it.key());
    for (auto it = plan.overlapOwnerNames.constBegin(); it != plan.overlapOwnerNames.constEnd(); ++it)
        items.insert(it.key());
    for (auto it = plan.localNames.constBegin(); it != plan.localNames.constEnd(); ++it)
        items.insert(it.key());
    for (std::uint32_t item : qAsConst(items)) {
        CDamageReport::CEntry entry;
        const auto rule = std::find_if(std::begin(kZipItemRules), std::end(kZipItemRules),
                                       [&](CZipItemRule holds) { return holds(plan, item, entry); });
        if (rule == std::end(kZipItemRules))
            continue;
        if (entry.dataOf >= 0)
            report.SetDataOf(item, entry.dataOf);
        else
            report.SetEntry(item, entry.reason, entry.written);
    }
}
