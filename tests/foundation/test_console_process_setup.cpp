// Process settings of the console archiver: the local time zone is named
// once instead of being looked up again for every conversion.
#include <gtest/gtest.h>

#include <QDateTime>

#include <ctime>

#include "foundation/ProcessSetup.h"

namespace
{
QStringList LocalTexts()
{
    QStringList texts;
    for (qint64 secs : {0LL, 1711846800LL, 1729990800LL, 4102444800LL})
        texts << QDateTime::fromSecsSinceEpoch(secs).toString(Qt::ISODate);
    return texts;
}
} // namespace

TEST(ProcessSetup, PinningTheZoneKeepsLocalTimesAndLeavesASetZoneAlone)
{
    const bool had = qEnvironmentVariableIsSet("TZ");
    const QByteArray old = qgetenv("TZ");

    qunsetenv("TZ");
    tzset();
    const QStringList unpinned = LocalTexts();
    EXPECT_TRUE(PinLocalTimeZone());
    EXPECT_EQ(QByteArray(":/etc/localtime"), qgetenv("TZ"));
    EXPECT_EQ(unpinned, LocalTexts());

    qputenv("TZ", "Europe/Berlin");
    EXPECT_FALSE(PinLocalTimeZone());
    EXPECT_EQ(QByteArray("Europe/Berlin"), qgetenv("TZ"));

    if (had)
        qputenv("TZ", old);
    else
        qunsetenv("TZ");
    tzset();
}

// The heap's large-page reserve: which ranges are advised for large pages,
// and which of them are dropped after the block that grew the heap was
// freed. The freed block's own record (the 16 bytes below it) is live heap
// and must never be dropped; the page where taking the block wrote the
// record of the free heap after it must be, or its whole large page's range
// faults in small pages.
TEST(ProcessSetup, TheLargePageReserveDropsWhatTheGrowthTouchedAndNeverTheBlocksRecord)
{
    const std::uintptr_t L = 2u << 20;
    const std::uintptr_t base = std::uintptr_t(0x10000000);
    const std::uintptr_t MiB = 1u << 20;
    struct Case
    {
        const char* what;
        std::uintptr_t before, block, blockSize, after;
        CLargePageRanges expected;
    };
    const Case cases[] = {
        {"the block at the heap's end, inside the first partial large page", base + 0x21000, base + 0x212a0, 4 * MiB,
         base + 0x21000 + 68 * MiB, {base + L, base + 34 * L, base + L, base + 3 * L}},
        {"the block's record in the first advised large page", base + L - 0x100, base + L + 0x10, 4 * MiB,
         base + L + 68 * MiB, {base + L, base + 35 * L, base + 2 * L, base + 4 * L}},
        {"the block ending on a large page's start", base + 0x80000, base + MiB, 3 * MiB, base + 66 * MiB,
         {base + L, base + 33 * L, base + L, base + 3 * L}},
        {"a heap that grew by less than a large page", base + 0x1000, base + 0x1010, 4 * MiB, base + 0x100000,
         {0, 0, 0, 0}},
        {"a block the allocator mapped apart", base + 0x21000, std::uintptr_t(0x7f0000000000), 4 * MiB,
         base + 0x21000 + 64 * MiB, {base + L, base + 32 * L, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CLargePageRanges got = LargePageRanges(c.before, c.block, c.blockSize, c.after);
        EXPECT_EQ(c.expected.adviseFrom, got.adviseFrom);
        EXPECT_EQ(c.expected.adviseTo, got.adviseTo);
        EXPECT_EQ(c.expected.dropFrom, got.dropFrom);
        EXPECT_EQ(c.expected.dropTo, got.dropTo);
        if (got.dropTo > got.dropFrom) {
            // Whole large pages inside the advised range, above the record.
            EXPECT_EQ(0u, got.dropFrom % L);
            EXPECT_EQ(0u, got.dropTo % L);
            EXPECT_GE(got.dropFrom, got.adviseFrom);
            EXPECT_LE(got.dropTo, got.adviseTo);
            EXPECT_GE(got.dropFrom, c.block);
            const std::uintptr_t endRecord = c.block + c.blockSize;
            if (endRecord >= got.adviseFrom && endRecord < got.adviseTo) {
                EXPECT_TRUE(endRecord >= got.dropFrom && endRecord + 16 <= got.dropTo);
            }
        }
    }
}
