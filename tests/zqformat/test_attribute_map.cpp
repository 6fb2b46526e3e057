#include <gtest/gtest.h>

#include "MemStreams.h"
#include "zqformat/ZqMultiMap.h"

namespace {
// The one-pass query gives what the two queries give one by one.
void ExpectTimeAndModeAsApart(const CZqMultiMap& m)
{
    qint64 time = -1;
    int mode = -1;
    m.GetTimeAndMode(time, mode);
    EXPECT_EQ(m.GetLMTime(), time);
    EXPECT_EQ(m.GetUnixMode(), mode);
}
} // namespace

TEST(ZqMultiMap, FileExampleIsWrittenAndReadByteForByte)
{
    const QByteArray expected = Hex("00809097f6c452" "029201da8704" "01");
    CZqMultiMap m;
    EXPECT_EQ(0, m.AddLMTime(1418000000000LL));
    EXPECT_EQ(0, m.AddUnixPerm(0100755));
    CMemW w;
    EXPECT_EQ(expected.size(), m.Serialize(w));
    EXPECT_EQ(expected, w.bytes);
    EXPECT_EQ(expected.size(), m.GetSerSize());

    CMemR r(expected + Hex("ee"));
    CZqMultiMap back;
    EXPECT_EQ(expected.size(), back.DeSerialize(r));
    EXPECT_EQ(expected.size(), r.pos); // nothing past the terminator
    ASSERT_EQ(2, back.entries().size());
    EXPECT_EQ(1418000000000LL, back.GetLMTime());
    EXPECT_EQ(0x49, back.GetUnixExec());
    const CZqMMRecord perm = back.entries()[1];
    EXPECT_EQ(CZqMMRecord::TagUnixPerm, perm.tag().value());
    EXPECT_EQ(0x49, perm.mask().value());
    EXPECT_EQ(0x81ED, perm.value().value());
}

TEST(ZqMultiMap, ReadCases)
{
    struct Case
    {
        const char* hex;
        qint64 result;
        int entries;
    } cases[] = {
        {"01", 1, 0},
        {"04000001", 4, 1},       // Windows attributes are kept
        {"060201", -1, 0},        // tag 3 is not an attribute
        {"0801", -1, 0},          // tag 4
        {"0301", -1, 0},          // tag -1
        {"8080808080808001", -1, 0}, // tag 2^48 must not wrap to a known tag
        {"0002", -1, 1},          // no terminator: the time entry stays
        {"0080", -1, 0},          // cut time value
        {"0292", -1, 0},          // cut flags
        {"", -1, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.hex);
        CMemR r(Hex(c.hex));
        CZqMultiMap m;
        EXPECT_EQ(c.result, m.DeSerialize(r));
        EXPECT_EQ(c.entries, m.entries().size());
    }
}

TEST(ZqMultiMap, PassingAndReadingOverAreReadingWhereverTheShownBytesEnd)
{
    // Each list, whatever of it the stream shows, is passed as it is read
    // (the same result, the same bytes consumed), and a recycled map reads
    // it as a new one does.
    const char* lists[] = {"01", "00809097f6c452" "029201da8704" "01", "04000001", "0292010001" "0001",
                           "060201", "0002", "0080", "0292", "00feffffffffffffffff02" "01", "02fe" "01",
                           "8080808080808001", "8000" "8a00" "8200" "9281" "0000" "8100", ""};
    const QByteArray earlier = Hex("00809097f6c452" "029201da8704" "01");
    for (const char* h : lists)
    {
        const QByteArray bytes = Hex(h) + Hex("ee");
        CMemR plain(bytes);
        CZqMultiMap want;
        const qint64 wantResult = want.DeSerialize(plain);
        for (qint64 shown = 0; shown <= bytes.size(); ++shown)
        {
            SCOPED_TRACE(h);
            SCOPED_TRACE(shown);
            CPeekMemR passed(bytes, shown);
            EXPECT_EQ(wantResult, CZqMultiMap::Pass(passed));
            EXPECT_EQ(plain.pos, passed.pos);

            CZqMultiMap over;
            CMemR first(earlier);
            ASSERT_EQ(earlier.size(), over.DeSerialize(first));
            over.Recycle();
            EXPECT_TRUE(over.entries().isEmpty());
            CPeekMemR r(bytes, shown);
            EXPECT_EQ(wantResult, over.DeSerialize(r));
            EXPECT_EQ(plain.pos, r.pos);
            CMemW a;
            CMemW b;
            want.Serialize(a);
            over.Serialize(b);
            EXPECT_EQ(a.bytes, b.bytes);
            EXPECT_EQ(want.GetSerSize(), over.GetSerSize());
            EXPECT_EQ(want.GetLMTime(), over.GetLMTime());
            EXPECT_EQ(want.GetUnixMode(), over.GetUnixMode());
            ExpectTimeAndModeAsApart(over);
        }
    }
}

// Integers written longer than they need (zero magnitude bits after the
// last) read as their values; the map still counts them at the size they
// were read, and writes them in their shortest form.
TEST(ZqMultiMap, LongerIntegersKeepTheirReadSizeAndAreWrittenShort)
{
    struct Case
    {
        const char* read;
        const char* written;
        qint64 size; // entries as read, plus 1 for the terminator
        qint64 time;
        int mode;
    } cases[] = {
        {"8000" "8a00" "01", "000a01", 5, 5, 0},
        {"8200" "928100" "da878400" "01", "029201da870401", 10, 0, 0x81ED},
        {"00" "80808000" "02" "9201" "da8704" "8180808000", "0000" "029201da8704" "01", 12, 0, 0x81ED},
        {"02" "8100" "8a00" "00" "0a" "01", "02010a000a01", 8, 5, 5},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.read);
        const QByteArray bytes = Hex(c.read);
        for (qint64 shown : {qint64(0), qint64(3), qint64(bytes.size())})
        {
            SCOPED_TRACE(shown);
            CPeekMemR r(bytes, shown);
            CZqMultiMap m;
            ASSERT_EQ(bytes.size(), m.DeSerialize(r));
            EXPECT_EQ(c.size, m.GetSerSize());
            EXPECT_EQ(c.time, m.GetLMTime());
            EXPECT_EQ(c.mode, m.GetUnixMode());
            ExpectTimeAndModeAsApart(m);
            CMemW w;
            EXPECT_EQ(Hex(c.written).size(), m.Serialize(w));
            EXPECT_EQ(Hex(c.written), w.bytes);
        }
    }
}

TEST(ZqMultiMap, ExecutableAndTimeQueries)
{
    struct Case
    {
        int mode;
        qint64 mask;
        int exec;
    } modes[] = {
        {0100644, 0, 0},
        {0100744, 0x40, 0x49},
        {0100755, 0x49, 0x49},
        {0100001, 0x01, 0x49},
    };
    for (const Case& c : modes)
    {
        SCOPED_TRACE(c.mode);
        CZqMultiMap m;
        m.AddUnixPerm(c.mode);
        EXPECT_EQ(c.mask, m.entries()[0].mask().value());
        EXPECT_EQ(c.exec, m.GetUnixExec());
        EXPECT_EQ(c.mode, m.GetUnixMode()); // the whole mode comes back
    }

    CZqMultiMap timeOnly;
    timeOnly.AddLMTime(5);
    EXPECT_EQ(0, timeOnly.GetUnixExec());
    EXPECT_EQ(0, timeOnly.GetUnixMode());

    CZqMultiMap none;
    EXPECT_EQ(0, none.GetLMTime());
    CZqMultiMap zero;
    zero.AddLMTime(0);
    EXPECT_EQ(0, zero.GetLMTime());
    CZqMultiMap two;
    two.AddLMTime(111);
    two.AddLMTime(222);
    EXPECT_EQ(111, two.GetLMTime());
    two.AddUnixPerm(0100600);
    two.AddUnixPerm(0100755);
    for (const CZqMultiMap* m : {&timeOnly, &none, &zero, &two})
        ExpectTimeAndModeAsApart(*m);

    // A NULL time and a NULL mask as read from a file.
    CMemR r(Hex("0001" "020105" "01"));
    CZqMultiMap nulls;
    ASSERT_EQ(6, nulls.DeSerialize(r));
    EXPECT_EQ(0, nulls.GetLMTime());
    EXPECT_EQ(0, nulls.GetUnixExec());
    ExpectTimeAndModeAsApart(nulls);

    // The permissions before the time, and a NULL mode before a real one.
    CMemR late(Hex("02" "00" "01" "02" "00" "da8704" "00" "0a" "01"));
    CZqMultiMap reordered;
    ASSERT_LT(0, reordered.DeSerialize(late));
    EXPECT_EQ(5, reordered.GetLMTime());
    EXPECT_EQ(0x81ED, reordered.GetUnixMode());
    ExpectTimeAndModeAsApart(reordered);
}

TEST(ZqMultiMap, FailedWriteIsReported)
{
    CZqMultiMap m;
    m.AddLMTime(1418000000000LL);
    for (qint64 room : {0, 3, 7})
    {
        SCOPED_TRACE(room);
        CMemW w;
        w.failAfter = room;
        EXPECT_EQ(-1, m.Serialize(w));
    }
}
