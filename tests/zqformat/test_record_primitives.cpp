/*
 * Checks the smallest records of the format byte for byte: a signed integer of variable length
 * with a NULL form, and the text, chunked data, fixed-width and flags records. Tables of
 * hand-written hex set the expected bytes, and the records are written to and read back from
 * memory buffers and in-memory streams. Where a record has more than one way of being read, one
 * result serves as the reference, and the others must give the same value and stop at the same
 * byte. A positive result counts the bytes used, while damaged input and values that can't be
 * written give -1.
 */
#include <gtest/gtest.h>

#include <QList>
#include <limits>
#include <string>
#include <vector>

#include "MemStreams.h"
#include "zqformat/ZqBinary.h"
#include "zqformat/ZqFixed.h"
#include "zqformat/ZqFlags.h"
#include "zqformat/ZqInt.h"
#include "zqformat/ZqText.h"

namespace {

// The sign is stored apart from the magnitude, so the range is symmetric: kMax and -kMax both
// encode, in ten bytes, while the lowest qint64 has no encoding.
const qint64 kMax = std::numeric_limits<qint64>::max();

// Exactly-sized heap copy, so that the address sanitizer catches any read
// past the end of the input.
std::vector<char> Exact(const QByteArray& b) { return std::vector<char>(b.begin(), b.end()); }

// A failed encoding comes back as an empty array, so a comparison with the expected bytes fails
// cleanly instead of looking at an unset buffer.
QByteArray Encode(const CZqInt& v)
{
    char buf[CZqInt::MaxSerSize];
    qint64 n = v.Serialize(buf, sizeof buf);
    return n > 0 ? QByteArray(buf, int(n)) : QByteArray();
}

struct IntCase
{
    qint64 value;
    const char* hex;
};

// In the first byte, bit 0 is the sign, bits 1 to 6 are the low six bits of the magnitude and bit
// 7 says that another byte follows; later bytes add seven bits each, lowest first. For 300 the low
// six bits are 44, giving 44 * 2 + 0x80 = 0xd8, and 300 >> 6 leaves 0x04. For -300 only bit 0
// changes, hence 0xd9.
const IntCase kIntCases[] = {
    {0, "00"},
    {1, "02"},
    {-1, "03"},
    {63, "7e"},
    {-63, "7f"},
    {64, "8001"},
    {300, "d804"},
    {-300, "d904"},
    {8191, "fe7f"},
    {8192, "808001"},
    {(qint64(1) << 62) - 1, "feffffffffffffff7f"},
    {kMax, "feffffffffffffffff01"},
    {-kMax, "ffffffffffffffffff01"},
};

} // namespace

TEST(ZqInt, WorkedExamplesEncodeAndDecodeByteForByte)
{
    for (const IntCase& c : kIntCases)
    {
        SCOPED_TRACE(c.value);
        const QByteArray bytes = Hex(c.hex);
        EXPECT_EQ(bytes, Encode(CZqInt(c.value)));
        EXPECT_EQ(bytes.size(), CZqInt::GetSerSize(c.value));
        EXPECT_EQ(bytes.size(), CZqInt(c.value).GetSerSize());

        std::vector<char> in = Exact(bytes);
        CZqInt m;
        ASSERT_EQ(bytes.size(), m.DeSerialize(in.data(), qint64(in.size())));
        EXPECT_FALSE(m.IsNull());
        EXPECT_EQ(c.value, m.value());
        EXPECT_EQ(bytes.size(), m.GetDecLen());

        // The stream form takes one byte per call and nothing past the end.
        CMemR r(bytes + Hex("aa"));
        CZqInt s;
        ASSERT_EQ(bytes.size(), s.DeSerialize(r));
        EXPECT_EQ(c.value, s.value());
        EXPECT_EQ(bytes.size(), r.calls);
        EXPECT_EQ(bytes.size(), r.pos);

        CMemW w;
        EXPECT_EQ(bytes.size(), CZqInt(c.value).Serialize(w));
        EXPECT_EQ(bytes, w.bytes);
    }
}

// The buffer form, given exactly the integer's bytes, is the reference. The stream form must agree
// however many bytes can be looked at in advance, from none up to the whole input with its
// trailing byte.
TEST(ZqInt, StreamDecodesTheSameWhereverTheShownBytesEnd)
{
    // Valid encodings (the worked examples, NULL forms) and malformed ones,
    // each followed by a byte that is not part of the integer.
    QList<QByteArray> inputs;
    for (const IntCase& c : kIntCases)
        inputs.append(Hex(c.hex));
    for (const char* h : {"01", "8100", "81808000", "8000", "828000", "80", "ff", "80808080",
                          "feffffffffffffffff02", "8080808080808080808001"})
        inputs.append(Hex(h));
    for (const QByteArray& bytes : inputs)
    {
        std::vector<char> exact = Exact(bytes);
        CZqInt ref;
        const qint64 expected = ref.DeSerialize(exact.data(), qint64(exact.size()));
        for (qint64 shown = 0; shown <= bytes.size() + 1; ++shown)
        {
            SCOPED_TRACE(bytes.toHex().constData());
            SCOPED_TRACE(shown);
            // The trailing 0xaa has its top bit set, so it can't complete an integer that was cut:
            // "80" followed by "aa" still waits for another byte and stays damaged.
            CPeekMemR r(bytes + Hex("aa"), shown);
            // Starting from 77 shows up a decode that reports success but leaves the old value in
            // place.
            CZqInt v(77);
            ASSERT_EQ(expected, v.DeSerialize(r));
            // After damaged input only the result is compared; position and value are left open
            // here.
            if (expected < 0)
                continue;
            EXPECT_EQ(expected, r.pos);
            EXPECT_EQ(ref.IsNull(), v.IsNull());
            EXPECT_EQ(ref.value(), v.value());
            EXPECT_EQ(expected, v.GetDecLen());
        }
    }
}

// Reading one by one from a plain stream gives the reference. The first group holds 1, 300 and
// NULL in 1 + 2 + 1 bytes, so the joint read must return 4.
TEST(ZqInt, ReadingSeveralAtOnceIsReadingThemInTurn)
{
    // Three integers, whatever of them the stream shows; the last group
    // breaks off inside its second integer.
    const char* groups[] = {"02" "d804" "01", "feffffffffffffff7f" "00" "8100", "7e" "8080808001" "03",
                            "03" "feffffffffffffffff02" "02", "02" "ff"};
    for (const char* h : groups)
    {
        const QByteArray bytes = Hex(h) + Hex("aa");
        CMemR one(bytes);
        CZqInt want[3];
        qint64 wantSum = 0;
        for (CZqInt& w : want)
        {
            const qint64 r = w.DeSerialize(one);
            if (r <= 0)
            {
                // One bad integer turns the whole sum into -1, and the integers after it keep
                // their default state. The joint read has to leave them untouched as well.
                wantSum = -1;
                break;
            }
            wantSum += r;
        }
        for (qint64 shown = 0; shown <= bytes.size(); ++shown)
        {
            SCOPED_TRACE(h);
            SCOPED_TRACE(shown);
            CPeekMemR r(bytes, shown);
            CZqInt got[3];
            CZqInt* const parts[] = {&got[0], &got[1], &got[2]};
            ASSERT_EQ(wantSum, CZqInt::DeSerializeEach(r, parts, 3));
            // The end position must match on failure too, so the joint read may not consume bytes
            // beyond the integer that broke it.
            EXPECT_EQ(one.pos, r.pos);
            for (int i = 0; i < 3; ++i)
            {
                EXPECT_EQ(want[i].IsNull(), got[i].IsNull());
                EXPECT_EQ(want[i].value(), got[i].value());
                EXPECT_EQ(want[i].GetDecLen(), got[i].GetDecLen());
            }
        }
    }
}

TEST(ZqInt, SizeLadderAtEveryBoundary)
{
    // A magnitude below 2^(6+7k) takes k+1 bytes.
    for (int k = 0; k < 9; ++k)
    {
        // With k = 1 the limit is 2^13: 8191 still fits two bytes and 8192 needs three. The last
        // step, k = 8, reaches 2^62, which takes ten bytes; one step more would no longer fit a
        // qint64.
        const qint64 limit = qint64(1) << (6 + 7 * k);
        for (qint64 v : {limit - 1, -(limit - 1), limit, -limit})
        {
            SCOPED_TRACE(v);
            const int expected = (v == limit || v == -limit) ? k + 2 : k + 1;
            EXPECT_EQ(expected, CZqInt::GetSerSize(v));
            const QByteArray e = Encode(CZqInt(v));
            EXPECT_EQ(expected, e.size());
            CZqInt back;
            ASSERT_EQ(e.size(), back.DeSerialize(e.constData(), e.size()));
            EXPECT_EQ(v, back.value());
        }
    }
}

// NULL is the zero magnitude with the sign bit set, so a zero padded with empty groups stays NULL
// or plain zero depending only on bit 0 of its first byte.
TEST(ZqInt, NullAndItsNonMinimalForms)
{
    EXPECT_EQ(Hex("01"), Encode(CZqInt::Null()));
    EXPECT_TRUE(CZqInt::Null().IsNull());
    EXPECT_EQ(1, CZqInt::Null().GetSerSize());

    struct Case
    {
        const char* hex;
        bool null;
        qint64 value;
    } cases[] = {
        {"01", true, 0},
        {"8100", true, 0},
        {"81808000", true, 0},
        {"00", false, 0},
        {"8000", false, 0},
        {"828000", false, 1},
        {"fe8080808080808080808000", false, 63}, // padding beyond bit 63 is harmless
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.hex);
        std::vector<char> in = Exact(Hex(c.hex));
        // The old value 77 must be gone afterwards, also for NULL, whose value reads as 0.
        CZqInt v(77);
        ASSERT_EQ(qint64(in.size()), v.DeSerialize(in.data(), qint64(in.size())));
        EXPECT_EQ(c.null, v.IsNull());
        EXPECT_EQ(c.value, v.value());
        // The decoded length, not the minimal one, is the size from now on.
        EXPECT_EQ(qint64(in.size()), v.GetSerSize());
    }
}

// Both the buffer and the stream form must refuse these inputs; neither may wrap a magnitude that
// is too large or drop its upper bits.
TEST(ZqInt, MalformedOrCutInputIsDamaged)
{
    const char* cases[] = {
        "80",                     // lone continuation byte
        "ff",                     // continuation with sign, nothing after it
        "80808080",               // never ends
        "feffffffffffffffff02",   // magnitude 2^63: beyond the range
        "feffffffffffffffff81",   // cut after an out-of-range byte
        "8080808080808080808001", // bit 69: would be lost
    };
    for (const char* h : cases)
    {
        SCOPED_TRACE(h);
        std::vector<char> in = Exact(Hex(h));
        CZqInt v;
        EXPECT_EQ(-1, v.DeSerialize(in.data(), qint64(in.size())));
        CMemR r(Hex(h));
        EXPECT_EQ(-1, v.DeSerialize(r));
    }
    // An empty buffer is refused before its first byte is read.
    CZqInt v;
    EXPECT_EQ(-1, v.DeSerialize(nullptr, 0));
    // This byte alone is a valid zero, so decoding it despite a length of 0 or -5 would return 1
    // instead of -1.
    char one = 0x00;
    EXPECT_EQ(-1, v.DeSerialize(&one, 0));
    EXPECT_EQ(-1, v.DeSerialize(&one, -5));
    CMemR empty{QByteArray()};
    EXPECT_EQ(-1, v.DeSerialize(empty));
}

// The last argument is the number of padding bytes wanted after the shortest encoding. Padding
// sets the continuation bit on the last real byte, adds 0x80 bytes and ends with 0x00.
TEST(ZqInt, PaddedEncodingDecodesToTheSameValue)
{
    char buf[16];
    EXPECT_EQ(3, CZqInt(1).SerializeAlign(buf, sizeof buf, 2));
    EXPECT_EQ(Hex("828000"), QByteArray(buf, 3));
    EXPECT_EQ(1, CZqInt(1).SerializeAlign(buf, sizeof buf, 0));
    EXPECT_EQ(Hex("02"), QByteArray(buf, 1));
    // 300 is d8 04 at its shortest; one byte of padding turns 04 into 84 and appends 00.
    EXPECT_EQ(3, CZqInt(300).SerializeAlign(buf, sizeof buf, 1));
    EXPECT_EQ(Hex("d88400"), QByteArray(buf, 3));
    // The padding stops at the end of the buffer and still ends the integer.
    EXPECT_EQ(4, CZqInt(2).SerializeAlign(buf, 4, 9));
    EXPECT_EQ(Hex("84808000"), QByteArray(buf, 4));
    CZqInt back;
    EXPECT_EQ(4, back.DeSerialize(buf, 4));
    EXPECT_EQ(2, back.value());
}

TEST(ZqInt, UnrepresentableOrUnfittingValueIsNotWritten)
{
    char buf[16];
    // The magnitude would be 2^63, one more than kMax. The buffer has ample room, so the refusal
    // comes from the value itself.
    CZqInt minimum(std::numeric_limits<qint64>::min());
    EXPECT_EQ(-1, minimum.Serialize(buf, sizeof buf));
    CMemW w;
    EXPECT_EQ(-1, minimum.Serialize(w));
    // The refusal must come before the first byte goes out, or the stream would be left with a
    // broken integer.
    EXPECT_TRUE(w.bytes.isEmpty());
    // 8192 takes three bytes and the buffer offers two.
    EXPECT_EQ(-1, CZqInt(8192).Serialize(buf, 2));
}

// A text is its length in bytes as an integer, followed by its UTF-8 bytes; the empty text is
// written with a NULL length. The length doesn't count characters: 40 times U+00E9 makes 80 bytes,
// and 80 encodes as a0 01.
TEST(ZqText, EncodingsAndReadBack)
{
    struct Case
    {
        QString text;
        QByteArray bytes;
    } cases[] = {
        {QString(), Hex("01")},
        {"ab", Hex("046162")},
        {QString(40, QChar(0xE9)), Hex("a001") + QString(40, QChar(0xE9)).toUtf8()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text.toStdString());
        CMemW w;
        EXPECT_EQ(c.bytes.size(), CZqText(c.text).Serialize(w));
        EXPECT_EQ(c.bytes, w.bytes);
        EXPECT_EQ(c.bytes.size(), CZqText(c.text).GetSerSize());
        CMemR r(c.bytes);
        CZqText t("junk");
        EXPECT_EQ(c.bytes.size(), t.DeSerialize(r));
        EXPECT_EQ(c.text, t.text());
        std::vector<char> in = Exact(c.bytes);
        CZqText m;
        EXPECT_EQ(c.bytes.size(), m.DeSerialize(in.data(), qint64(in.size())));
        EXPECT_EQ(c.text, m.text());
    }
    // A zero length reads as the empty text too.
    CMemR zero(Hex("00"));
    CZqText t("x");
    EXPECT_EQ(1, t.DeSerialize(zero));
    EXPECT_TRUE(t.text().isEmpty());
}

TEST(ZqText, BadLengthsAreDamaged)
{
    const char* cases[] = {
        "0a6162",               // 5 announced, 2 present
        "03",                   // negative length
        "80",                   // cut length
        "80808080808001",       // 2^40: refused before any allocation
        "feffffffffffffffff01", // 2^63-1
    };
    for (const char* h : cases)
    {
        SCOPED_TRACE(h);
        CMemR r(Hex(h));
        CZqText t;
        EXPECT_EQ(-1, t.DeSerialize(r));
    }
    // A failing output stream must surface as -1, not as a short byte count.
    CMemW full;
    full.failAfter = 1;
    EXPECT_EQ(-1, CZqText("abc").Serialize(full));
}

// Pass moves over a text without handing it out. It has to return the same result and stop at the
// same byte as DeSerialize, for damaged input too, or a reader that skips a text would lose its
// place in the stream.
TEST(ZqText, ReadingAndPassingAreTheSameWhereverTheShownBytesEnd)
{
    // The last input holds a zero byte inside the text, which must count as content; its length is
    // given explicitly because the literal would otherwise end there.
    const QByteArray inputs[] = {Hex("01"), Hex("00"), Hex("046162"), Hex("a001") + QString(40, QChar(0xE9)).toUtf8(),
                                 Hex("0a6162"), Hex("03"), Hex("80"), Hex("80808080808001"), Hex("feffffffffffffffff02"),
                                 Hex("06") + QByteArray("a\0b", 3)};
    for (const QByteArray& input : inputs)
    {
        const QByteArray bytes = input + Hex("ee");
        CMemR plain(bytes);
        CZqText want("junk");
        const qint64 wantResult = want.DeSerialize(plain);
        for (qint64 shown = 0; shown <= bytes.size(); ++shown)
        {
            SCOPED_TRACE(input.toHex().constData());
            SCOPED_TRACE(shown);
            CPeekMemR r(bytes, shown);
            CZqText t("junk");
            EXPECT_EQ(wantResult, t.DeSerialize(r));
            EXPECT_EQ(plain.pos, r.pos);
            // This holds after a failed read too: what is left in the text may not depend on how
            // much the stream showed.
            EXPECT_EQ(want.text(), t.text());
            CPeekMemR p(bytes, shown);
            EXPECT_EQ(wantResult, CZqText::Pass(p));
            EXPECT_EQ(plain.pos, p.pos);
        }
    }
}

// The data is a row of chunks, each with its length in front, closed by the single byte 00. In
// "044142024300" the chunks are "AB" and "C", and the result 6 counts lengths and end marker along
// with the three data bytes. A padded zero is a valid integer but no end marker.
TEST(ZqBinary, ChunkSequences)
{
    struct Case
    {
        const char* hex;
        qint64 result;
        QByteArray data;
    } cases[] = {
        {"00", 1, QByteArray()},
        {"0641424300", 5, "ABC"},
        {"044142024300", 6, "ABC"},
        {"8000", -1, QByteArray()},          // zero length in two bytes
        {"01", -1, QByteArray()},            // NULL length
        {"034100", -1, QByteArray()},        // negative length
        {"064142", -1, QByteArray()},        // short chunk
        {"06414243", -1, QByteArray()},      // no end marker
        {"80808080808001", -1, QByteArray()}, // 2^40 announced
        {"feffffffffffffffff01", -1, QByteArray()},
        {"80808041", -1, QByteArray()},      // 65 MiB, beyond the limit
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.hex);
        CMemR r(Hex(c.hex));
        CZqBinary b;
        EXPECT_EQ(c.result, b.DeSerialize(r));
        if (c.result > 0)
        {
            EXPECT_EQ(c.data, b.data());
            EXPECT_EQ(c.data.size(), b.total().value());
        }
    }
}

// Read into a buffer kept for reuse: the same result and bytes as
// DeSerialize whatever the buffer held, its room used again without a new
// allocation where it suffices.
TEST(ZqBinary, ReadIntoABufferGivesTheSameAndReusesItsRoom)
{
    const char* cases[] = {"00", "0641424300", "044142024300", "8000", "01", "034100", "064142", "06414243",
                           "80808041"};
    for (const char* hex : cases) {
        // For the three-byte payloads these rooms are an empty buffer, one that must grow and one
        // that must shrink to the data.
        for (const int room : {0, 2, 1000}) {
            SCOPED_TRACE(std::string(hex) + " room " + std::to_string(room));
            CMemR plain(Hex(hex));
            CZqBinary b;
            const qint64 want = b.DeSerialize(plain);
            CMemR r(Hex(hex));
            QByteArray data(room, '#');
            EXPECT_EQ(want, CZqBinary::ReadInto(r, data));
            EXPECT_EQ(plain.pos, r.pos);
            // After a failure the buffer's content is left open; only the result and the position
            // have to match.
            if (want > 0) {
                EXPECT_EQ(b.data(), data);
            }
        }
    }
    // The payload of 300000 bytes fits into this 1 MiB, so the data must land in the same memory;
    // the address is compared at the end.
    QByteArray data(1 << 20, '#');
    const char* const at = data.constData();
    CMemR r(Encode(CZqInt(300000)) + QByteArray(300000, 'y') + Hex("00"));
    ASSERT_GT(CZqBinary::ReadInto(r, data), 0);
    EXPECT_EQ(QByteArray(300000, 'y'), data);
    EXPECT_EQ(at, data.constData());
}

TEST(ZqBinary, LongChunkIsReadInFullAndWrittenAsOneChunk)
{
    QByteArray payload(9 << 20, 'x');
    // Distinct first and last bytes reveal data that is shifted or cut at either end, which a
    // uniform filling would hide.
    payload[0] = 'a';
    payload[payload.size() - 1] = 'z';
    // The 16 spare bytes cover the length in front, four bytes for 9 MiB, and the end marker.
    QByteArray enc(payload.size() + 16, '\0');
    CZqBinary src;
    {
        CMemR r(Encode(CZqInt(payload.size())) + payload + Hex("00"));
        ASSERT_EQ(r.bytes.size(), src.DeSerialize(r));
        EXPECT_EQ(payload, src.data());
    }
    qint64 n = src.Serialize(enc.data(), enc.size());
    // One length, the payload and one end byte: a second chunk would add its own length and make
    // the result larger.
    EXPECT_EQ(CZqInt::GetSerSize(payload.size()) + payload.size() + 1, n);
    CZqBinary back;
    EXPECT_EQ(n, back.DeSerialize(enc.constData(), n));
    EXPECT_EQ(payload, back.data());
}

// A new record is filled with zeros. The two reading forms treat short input differently: the
// stream form returns the bytes it got, here 3, so a caller must compare that with the width,
// while the buffer form returns -1.
TEST(ZqFixed, ReadsExactlyItsWidth)
{
    CZqFixed f(4);
    EXPECT_EQ(QByteArray(4, '\0'), f.data());
    EXPECT_EQ(4, f.GetSerSize());
    CMemR shortStream(Hex("aabbcc"));
    EXPECT_EQ(3, f.DeSerialize(shortStream));
    CMemR full(Hex("01020304ff"));
    EXPECT_EQ(4, f.DeSerialize(full));
    EXPECT_EQ(Hex("01020304"), f.data());
    char buf[4];
    EXPECT_EQ(4, f.Serialize(buf, 4));
    EXPECT_EQ(-1, f.Serialize(buf, 3));
    EXPECT_EQ(-1, f.DeSerialize(buf, 3));
    CMemW w;
    EXPECT_THROW(f.Serialize(w), long long);
}

// The mask comes first, then the value, both as integers. 0x49 is 73, written as 92 01, and 0x81ED
// takes the three bytes da 87 04, which makes five in all.
TEST(ZqFlags, MaskThenValue)
{
    CMemW w;
    CZqFlags f(0x49, 0x81ED);
    EXPECT_EQ(5, f.Serialize(w));
    EXPECT_EQ(Hex("9201da8704"), w.bytes);
    EXPECT_EQ(5, f.GetSerSize());
    CMemR r(w.bytes);
    CZqFlags back;
    EXPECT_EQ(5, back.DeSerialize(r));
    EXPECT_EQ(0x49, back.mask().value());
    EXPECT_EQ(0x81ED, back.value().value());
    CMemR cut(Hex("92"));
    EXPECT_EQ(-1, back.DeSerialize(cut));
    // The mask is complete here but the value is absent, which is damage and not an empty value.
    CMemR noValue(Hex("9201"));
    EXPECT_EQ(-1, back.DeSerialize(noValue));
}

// Calling a form that a record type doesn't provide throws a long long instead of returning -1, so
// it can't be mistaken for damaged data.
TEST(Serializable, MissingStreamFormsThrow)
{
    CZqBinary b;
    CMemW w;
    EXPECT_THROW(b.Serialize(w), long long);
    EXPECT_THROW(b.GetSerSize(), long long);
}
