// The ZIP plan named in the damage report: an item with several facts is
// named by the one that decides what the user gets (its data left out
// before written, what its local header names before a damaged header),
// and the plan alone marks the archive damaged where it read it mended.
#include <gtest/gtest.h>

#include <functional>

#include "backends/zip/ZipOverlaps.h"
#include "backends/zip/ZipPlan.h"
#include "engine/DamageReport.h"

namespace {

// Checks how ReportZipPlan turns the facts of a CZipPlan into a CDamageReport. In the first test
// each row puts its facts on a fresh plan and the report's entry for item 0 is compared with the
// row; rows with several facts fix which one wins. The second test uses plans with no fact about
// an item, so only the archive's own state and reason are checked.
struct CZipPlanReportCase
{
    const char* what;
    std::function<void(CZipPlan&)> facts; // of item 0, in a plan whose headers were looked at
    // When false, item 0 must have no entry, and the three fields below are not compared.
    bool named;
    QString reason;
    bool written;
    // The item whose data this one shares, or -1 when the entry points to none.
    qint64 dataOf;
};

TEST(ZipPlanReport, EachItemIsNamedByTheFactThatDecidesWhatIsWritten)
{
    const QString part = CDamageReport::PartNotOpenText(QStringLiteral("set.z01"));
    const QString lost = QStringLiteral("lost with the front of the file");
    // Expected texts come from the same kind of helpers as the reasons, so a row checks which fact
    // was chosen and not its wording.
    const QString local = ZipLocalNameReason("local.txt");
    const QString owner = ZipLocalNameReason("owner.txt");
    const QString headers = CDamageReport::DamagedHeadersText();
    const QString cut = CDamageReport::UnexpectedEndText();
    const CZipPlanReportCase cases[] = {
        {"on a part not read, also mended and sharing data", [&](CZipPlan& p) {
             // The missing part wins over the overlap: dataOf stays -1 although overlaps points
             // item 0 at item 1.
             p.absent.insert(0, part);
             p.overlaps.insert(0, 1);
             p.mended.insert(0);
         }, true, part, false, -1},
        {"data another's, also named otherwise locally", [&](CZipPlan& p) {
             // Here the entry has an empty reason and speaks through dataOf, which is 1; the local
             // name goes unreported.
             p.overlaps.insert(0, 1);
             p.localNames.insert(0, "local.txt");
         }, true, QString(), false, 1},
        {"lost at the front, also unconfirmed", [&](CZipPlan& p) {
             p.lostAtFront.insert(0, lost);
             p.unconfirmed.insert(0);
         }, true, lost, false, -1},
        {"a shared header's name before its own", [&](CZipPlan& p) {
             p.overlapOwnerNames.insert(0, "owner.txt");
             p.localNames.insert(0, "local.txt");
         }, true, owner, true, -1},
        {"its local name before unconfirmed and unread", [&](CZipPlan& p) {
             p.localNames.insert(0, "local.txt");
             p.unconfirmed.insert(0);
             p.unread.insert(0);
         }, true, local, true, -1},
        {"unconfirmed before unread", [&](CZipPlan& p) {
             p.unconfirmed.insert(0);
             p.unread.insert(0);
         }, true, cut, true, -1},
        {"read mended, also a folder with data", [&](CZipPlan& p) {
             // Both facts give the same text, so written tells them apart: true here, false for
             // the folder fact alone.
             p.mended.insert(0);
             p.folderWithData.insert(0);
         }, true, headers, true, -1},
        {"a folder with data alone", [&](CZipPlan& p) { p.folderWithData.insert(0); }, true, headers, false, -1},
        {"unconfirmed, its headers not read", [&](CZipPlan& p) {
             // Unlike mended in the next row, unconfirmed is still named when the headers were not
             // read.
             p.headersRead = false;
             p.unconfirmed.insert(0);
         }, true, cut, true, -1},
        {"mended, its headers not read", [&](CZipPlan& p) {
             p.headersRead = false;
             p.mended.insert(0);
         }, false, QString(), true, -1},
        {"mended, beyond the items looked at", [&](CZipPlan& p) {
             // With 0 items looked at, item 0 lies outside the range; the default of 2 set in the
             // loop covers it.
             p.headersLooked = 0;
             p.mended.insert(0);
         }, false, QString(), true, -1},
    };
    for (const CZipPlanReportCase& c : cases) {
        SCOPED_TRACE(c.what);
        CZipPlan plan;
        // Set before the row's facts run, so that a row can override either value.
        plan.headersLooked = 2;
        plan.headersRead = true;
        c.facts(plan);
        CDamageReport report;
        ReportZipPlan(plan, report);
        const CDamageReport::CEntry* entry = report.FindEntry(0);
        // A mismatch ends the test here, so past the null check below the entry is both expected
        // and present.
        ASSERT_EQ(entry != nullptr, c.named);
        if (!entry)
            continue;
        EXPECT_EQ(entry->reason, c.reason);
        EXPECT_EQ(entry->written, c.written);
        EXPECT_EQ(entry->dataOf, c.dataOf);
        EXPECT_TRUE(report.Damaged());
    }
}

TEST(ZipPlanReport, AnArchiveReadOverPatchesOrMendedIsDamagedWithNoItemNamed)
{
    const std::function<void(CZipPlan&)> plans[] = {
        [](CZipPlan& p) { p.directoryPatches.append({22, QByteArray(4, '\0')}); },
        [](CZipPlan& p) { p.readMended = true; },
        [](CZipPlan& p) { p.directoryDamaged = true; },
        [](CZipPlan& p) { p.unfollowed = true; },
    };
    for (const auto& facts : plans) {
        CZipPlan plan;
        facts(plan);
        CDamageReport report;
        ReportZipPlan(plan, report);
        EXPECT_TRUE(report.Damaged());
        EXPECT_FALSE(report.HasEntries());
    }
    CDamageReport sound;
    ReportZipPlan(CZipPlan(), sound);
    EXPECT_FALSE(sound.Damaged());
    EXPECT_TRUE(sound.Reason().isEmpty());
    // A set read without some of its parts names them as the archive's.
    CZipPlan set;
    set.readMended = true;
    // Two parts, so that the expected reason shows both the order and the "; " between them.
    set.partsNotRead << CDamageReport::PartNotOpenText(QStringLiteral("set.z01"))
                     << CDamageReport::PartNotReadText(QStringLiteral("set.z02"));
    CDamageReport parts;
    ReportZipPlan(set, parts);
    EXPECT_EQ(parts.Reason(), set.partsNotRead.join(QStringLiteral("; ")));
}

} // namespace
