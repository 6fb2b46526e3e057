// Header and tail texts of Zq volumes, the catalog pointer and the version.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QUuid>

#include "zqformat/ZqVolLayout.h"

TEST(VolLayout, PlainHeaderOfFirstAndLaterVolumes)
{
    const QByteArray id = QUuid::createUuid().toString().toLatin1();
    ASSERT_EQ(38, id.size());
    const QByteArray first = CZqVolLayout::PlainHeader(true, id, 1, 12, 256);
    ASSERT_EQ(256, first.size());
    EXPECT_EQ(char(0xFC), first.at(255));
    EXPECT_EQ(255, first.indexOf(char(0xFC)));
    EXPECT_TRUE(first.startsWith("zq:as v:0.4 a:" + id.toBase64() + " n:1 t:12 "));
    // The 38 characters of a UUID in braces make 13 groups of three, the last one padded, and so
    // 52 characters of Base64.
    EXPECT_EQ(52, id.toBase64().size());
    // The item count starts at 14 + 52 + 4 = 70 and takes 5 bytes, so blanks must fill bytes 75 to
    // 254, 180 in all, up to the terminator.
    EXPECT_EQ(QByteArray(255 - first.indexOf(" t:12") - 5, ' '), first.mid(first.indexOf(" t:12") + 5, 255 - first.indexOf(" t:12") - 5));

    const QByteArray third = CZqVolLayout::PlainHeader(false, id, 3, 12, 256);
    EXPECT_TRUE(third.startsWith("zq:vs v:0.4 a:" + id.toBase64() + " n:3 "));
    // A later volume leaves out the count of 12 it was given. Base64 has no colon, so the id
    // cannot cause a false hit.
    EXPECT_EQ(-1, third.indexOf("t:"));
    int count = 0;
    EXPECT_EQ(0, CZqVolLayout::FindItemsCnt(first.constData(), first.size(), count));
    EXPECT_EQ(12, count);
    EXPECT_EQ(-1, CZqVolLayout::FindItemsCnt(third.constData(), third.size(), count));
    // Too long for the size.
    EXPECT_TRUE(CZqVolLayout::PlainHeader(true, id, 1, 12, 60).isEmpty());
}

TEST(VolLayout, PlainTails)
{
    for (bool last : {true, false}) {
        const QByteArray tail = CZqVolLayout::PlainTail(last, 64);
        ASSERT_EQ(64, tail.size());
        EXPECT_EQ(char(0x01), tail.at(0));
        EXPECT_EQ(char(0xFC), tail.at(1));
        EXPECT_EQ(QByteArray("c:1/256/0 "), tail.mid(2, 10));
        EXPECT_TRUE(tail.endsWith(last ? "zq:ae" : "zq:ve"));
        EXPECT_EQ(QByteArray(47, ' '), tail.mid(12, 47));
        EXPECT_TRUE(CZqVolLayout::CheckTail(tail.constData(), tail.size()));
        CZqBasicPointer p;
        // The parser wants the terminator as first byte, so the 0x01 before it is cut off.
        ASSERT_TRUE(CZqVolLayout::ParseCatPointer(tail.mid(1), p));
        EXPECT_EQ(CZqBasicPointer(1, 256, 0), p);
    }
    // The shortest tail takes 1 + 1 + 10 + 5 = 17 bytes; with 16 the result is empty and not a cut
    // text.
    EXPECT_TRUE(CZqVolLayout::PlainTail(true, 16).isEmpty());
}

TEST(VolLayout, CatalogPointerTexts)
{
    // The shape decides, not the values: a part that is no number or overflows becomes 0, and the
    // text is still accepted. The third number ends at the first byte that is no digit, and such a
    // byte must exist.
    struct Case
    {
        const char* text;
        bool ok;
        CZqBasicPointer p;
    } cases[] = {
        {"\xFC" "c:1/256/0 ", true, {1, 256, 0}},
        {"\xFC" "c:2/1024/77 zq:ae", true, {2, 1024, 77}},
        {"\xFC" "c:1/256/x", true, {1, 256, 0}},
        {"\xFC" "c:1/256/ ", true, {1, 256, 0}},
        {"\xFC" "c:a/b/1 ", true, {0, 0, 1}},
        {"\xFC" "c:1/256/12", false, {}},  // digits run to the end
        {"\xFC" "c:1/256/", false, {}},    // nothing after the second "/"
        {"\xFC" "c:1/256 ", false, {}},    // one "/" only
        {"\xFC" "c:1 ", false, {}},
        {"\xFC" "x:1/256/0 ", false, {}},  // no key
        {"\xFC" "c:99999999999999999999/256/0 ", true, {0, 256, 0}},
    };
    for (const Case& c : cases) {
        // Skips the 0xFC byte, which is not valid UTF-8 and would garble the trace.
        SCOPED_TRACE(c.text + 1);
        CZqBasicPointer p;
        EXPECT_EQ(c.ok, CZqVolLayout::ParseCatPointer(QByteArray(c.text), p));
        if (c.ok) {
            EXPECT_EQ(c.p, p);
        }
    }
}

TEST(VolLayout, VersionCheck)
{
    // The parts are compared as whole numbers up to 0.4, so 0.10 is newer than 0.4 and leading
    // zeros change nothing. A third part is ignored and a missing number passes as 0, but the "v:"
    // key must be there. A number too large to hold is refused rather than taken for 0.
    struct Case
    {
        const char* header;
        bool ok;
    } cases[] = {
        {"zq:as v:0.4 a:x", true},
        {"zq:as v:0.4.1 a:x", true},
        {"zq:as v:0.0 a:x", true},
        {"zq:as v:0 a:x", true},
        {"zq:as v:0. a:x", true},
        {"zq:as v: a:x", true},
        {"zq:as v:0.10 a:x", false},
        {"zq:as v:0.5 a:x", false},
        {"zq:as v:1.0 a:x", false},
        {"zq:as v:00000000000000000000000000001.0", false},
        {"zq:as v:0.0000000000000000000000000000000000004", true},
        {"zq:as v:0.99999999999999999999999999999999", false},
        {"zq:as a:x", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        EXPECT_EQ(c.ok, CZqVolLayout::CheckVer(QByteArray(c.header)));
    }
}

TEST(VolLayout, KeysStopAtTheTerminator)
{
    const QByteArray text = QByteArray("zq:as v:0.4 n:1") + char(0xFC) + " t:5";
    // An odd start value shows that a failed search leaves the caller's count as it was.
    int count = -7;
    EXPECT_EQ(-1, CZqVolLayout::FindItemsCnt(text.constData(), text.size(), count));
    EXPECT_EQ(-7, count);
    const QByteArray zero("zq:as t:0 ");
    // A count of zero is refused like a missing one.
    EXPECT_EQ(-1, CZqVolLayout::FindItemsCnt(zero.constData(), zero.size(), count));
    const QByteArray huge("zq:as t:99999999999999999999 ");
    // An overflowing count fails, unlike an overflowing part of a catalog pointer, which turns
    // into 0.
    EXPECT_EQ(-1, CZqVolLayout::FindItemsCnt(huge.constData(), huge.size(), count));
    EXPECT_TRUE(CZqVolLayout::CheckHeader("zq", 2));
    EXPECT_FALSE(CZqVolLayout::CheckHeader("zx:as", 5));
    // Four bytes cannot hold the five of an end mark such as "zq:ae".
    EXPECT_FALSE(CZqVolLayout::CheckTail("q:ae", 4));
}
