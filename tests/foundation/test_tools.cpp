/*
 * Checks free helper functions, mostly through tables of inputs and expected results that print
 * the input when a row fails. They cover texts for sizes and durations, shortening and parsing of
 * strings, running programs and counting cores. The statistics flag and the CPU affinity outlast a
 * single test, so the tests that change them set them back.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "foundation/Tools.h"

#include <sched.h>

namespace {

TEST(SizeText, AutomaticAndExplicitDecimals)
{
    struct
    {
        qint64 size;
        // Matters only for size 0 in these rows: false gives an empty text, while 1536 is written
        // either way.
        bool showZero;
        // unsigned(-1) picks the decimals by magnitude, keeping three digits from KB up: 1.50 KB,
        // 10.0 KB, 150 MB. An explicit count applies to bytes as well, so 1 becomes "1.00 bytes",
        // and 0 decimals round 1.5 KB to "2 KB".
        unsigned decimals;
        const char* text;
    } cases[] = {
        {0, true, unsigned(-1), "0 bytes"},
        {0, false, unsigned(-1), ""},
        {1023, true, unsigned(-1), "1023 bytes"},
        {1, true, unsigned(-1), "1 byte"},
        {2, true, unsigned(-1), "2 bytes"},
        {1, true, 2, "1.00 bytes"},
        {1024, true, unsigned(-1), "1.00 KB"},
        {1536, true, unsigned(-1), "1.50 KB"},
        {10 * 1024, true, unsigned(-1), "10.0 KB"},
        {150 * Q_INT64_C(1048576), true, unsigned(-1), "150 MB"},
        {Q_INT64_C(5) << 30, true, unsigned(-1), "5.00 GB"},
        {Q_INT64_C(1) << 40, true, unsigned(-1), "1.00 TB"},
        {Q_INT64_C(1) << 60, true, unsigned(-1), "1024 PB"},
        {std::numeric_limits<qint64>::max(), true, unsigned(-1), "8192 PB"},
        {-5000, true, unsigned(-1), "-5000 bytes"},
        {5, true, 2, "5.00 bytes"},
        {1536, true, 0, "2 KB"},
        {1536, false, 3, "1.500 KB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GenerateSizeText(c.size, c.showZero, c.decimals, 1024), QString(c.text)) << c.size;

    // With base 1000 the unit names stay the same: 1500000 / 1000 / 1000 = 1.50 MB.
    EXPECT_EQ(GenerateSizeText(1500000, true, unsigned(-1), 1000), QString("1.50 MB"));
}

TEST(DurationText, ClockAndCoarseUnits)
{
    const quint64 day = 86400000;
    // Below a day the time is cut to whole seconds: 3723000 ms is 3723 s, or 1 h, 2 min and 3 s.
    // From a day on only the largest unit is named. 720 days already read as 2 years, which fits
    // 24 months of 30 days but not 365-day years.
    const std::pair<quint64, const char*> cases[] = {
        {0, "00:00:00"},
        {999, "00:00:00"},
        {3723000, "01:02:03"},
        {day - 1000, "23:59:59"},
        {day, "> 1 day"},
        {2 * day, "> 2 days"},
        {45 * day, "> 1 month"},
        {70 * day, "> 2 monthes"},
        {400 * day, "> 1 year"},
        {720 * day, "> 2 years"},
    };
    for (const auto& [ms, text] : cases)
        EXPECT_EQ(ConvertMSecsToString(ms), QString(text)) << ms;
}

TEST(CutFileName, KeepsHeadAndTail)
{
    const QString fifty(50, 'x');
    QString same = fifty;
    CutFileName(same, 50);
    EXPECT_EQ(same, fifty);

    QString sixty;
    for (int i = 0; i < 60; ++i)
        sixty += QChar('A' + i % 26);
    QString cut = sixty;
    CutFileName(cut, 50);
    // 24 characters, three dots and 23 characters fill the width of 50 exactly.
    EXPECT_EQ(cut, sixty.left(24) + "..." + sixty.right(23));
    EXPECT_EQ(cut.size(), 50);

    QString odd = sixty;
    CutFileName(odd, 51);
    // An odd width gives the same 50 characters, one fewer than allowed.
    EXPECT_EQ(odd.size(), 50);

    QString tiny = "abcdef";
    CutFileName(tiny, 2);  // degenerate width: only the dots are left
    EXPECT_EQ(tiny, QString("..."));
}

TEST(VolString2Size, Table)
{
    // Text with no leading number gives 0, while a number with an unknown unit, trailing text or
    // too large a value gives -1. Units are powers of 1024 in either letter case, so 7 kB is 7 *
    // 1024 = 7168.
    const std::pair<const char*, qint64> cases[] = {
        {"  100 MB  ", 104857600},
        {"100mb", 104857600},
        {"100", 100},
        {"\t7 kB", 7168},
        {"2 GB", Q_INT64_C(2147483648)},
        {"3tb", Q_INT64_C(3298534883328)},
        {"", 0},
        {"MB", 0},
        {"abc", 0},
        {"100 M", -1},
        {"100 MB more", -1},
        {"100 PB", -1},
        {"100 MBx", -1},
        {"12345678901234567890", -1},            // 20 digits
        {"9223372036854775807", Q_INT64_C(9223372036854775807)},
        {"9223372036854775808", -1},             // 19 digits, one above the largest value
        {"9999999999999999999", -1},
        {"8388608 TB", -1},                      // 2^23 TB = 2^63 bytes overflows
        {"8388607 TB", Q_INT64_C(8388607) * Q_INT64_C(1099511627776)},
    };
    for (const auto& [text, size] : cases)
        EXPECT_EQ(VolString2Size(text), size) << text;
}

TEST(ParseCommandString, QuotesAndBlanks)
{
    // Either quote protects blanks and the other kind of quote. An opening quote continues the
    // current word (x'y z' is one argument), but a closing one ends it ('a'b is two). Empty quotes
    // add no argument, and an unclosed quote runs to the end.
    struct
    {
        const char* command;
        QStringList args;
    } cases[] = {
        {"a \"b c\" d", {"a", "b c", "d"}},
        {"x'y z'", {"xy z"}},
        {"\"\"", {}},
        {"\"it's\" ok", {"it's", "ok"}},
        {"'say \"hi\"'", {"say \"hi\""}},
        {"  a   b  ", {"a", "b"}},
        {"'a'b", {"a", "b"}},
        {"prog \"unclosed arg", {"prog", "unclosed arg"}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseCommandString(c.command), c.args) << c.command;
}

TEST(ZipPassword, OnlyPrintableAscii)
{
    EXPECT_TRUE(IsValidZipPass(""));
    // Includes both ends of the accepted range, the blank (32) and the tilde (126); 127 is refused
    // below.
    EXPECT_TRUE(IsValidZipPass(" !~Secret123"));
    EXPECT_FALSE(IsValidZipPass("with\ttab"));
    EXPECT_FALSE(IsValidZipPass(QString::fromUtf8("caf\xc3\xa9")));
    EXPECT_FALSE(IsValidZipPass(QString(QChar(127))));
}

TEST(Misc, RunProgramWaitsForASuccessfulEnd)
{
    EXPECT_TRUE(RunProgram("true", {}, 10000));
    EXPECT_FALSE(RunProgram("false", {}, 10000));
    EXPECT_FALSE(RunProgram("/no/such/program", {}, 10000));
    // One that does not end in time is killed and counts as failed.
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(RunProgram("sleep", {"30"}, 300));
    // Far below the 30 seconds of the child, so the call cannot have waited for it to end.
    EXPECT_LT(t.elapsed(), 10000);
}

TEST(Misc, SleepAndStatisticsFlag)
{
    QElapsedTimer t;
    t.start();
    MSleep(30);
    EXPECT_GE(t.elapsed(), 25);

    EXPECT_FALSE(needToSendOpenZqStat());
    setNeedToSendOpenZqStat(true);
    EXPECT_TRUE(needToSendOpenZqStat());
    setNeedToSendOpenZqStat(false);
    EXPECT_FALSE(needToSendOpenZqStat());
}

}  // namespace

TEST(Misc, UsableCoresFollowTheAffinity)
{
    cpu_set_t saved;
    ASSERT_EQ(0, sched_getaffinity(0, sizeof(saved), &saved));
    EXPECT_EQ(CPU_COUNT(&saved), UsableCores());
    int first = 0;
    // Core 0 may not be allowed for this process, so the first permitted one is searched for.
    while (!CPU_ISSET(first, &saved))
        ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(0, sched_setaffinity(0, sizeof(one), &one));
    const int limited = UsableCores();
    // The saved mask goes back before the result is judged, so later tests have all their cores
    // again.
    ASSERT_EQ(0, sched_setaffinity(0, sizeof(saved), &saved));
    EXPECT_EQ(1, limited);
}
