// Block framing and the sizing rule: every full block fills its room exactly
// or leaves at least 4096 bytes; short blocks never leave unusable room.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>

#include <limits>

#include "zqformat/ZqBlockFrame.h"

namespace {

typedef CZqBlockFrame F;

QByteArray Type(int type, int pad)
{
    char buf[32];
    const int n = F::EncodeType(type, pad, buf, sizeof(buf));
    return n < 0 ? QByteArray("fail") : QByteArray(buf, n);
}

// Smallest block with one payload byte.
qint64 MinBlock(bool enc)
{
    return F::Span(1, 1, 0, enc);
}

} // namespace

TEST(BlockFrame, TypeFieldsAndTheStoredExample)
{
    EXPECT_EQ(QByteArray::fromHex("02"), Type(1, 0));
    EXPECT_EQ(QByteArray::fromHex("04"), Type(2, 0));
    EXPECT_EQ(QByteArray::fromHex("06"), Type(3, 0));
    EXPECT_EQ(QByteArray::fromHex("08"), Type(4, 0));
    EXPECT_EQ(QByteArray::fromHex("0A"), Type(5, 0));
    EXPECT_EQ(QByteArray::fromHex("8200"), Type(1, 1));
    EXPECT_EQ(QByteArray::fromHex("828000"), Type(1, 2));
    EXPECT_EQ(QByteArray::fromHex("8680808000"), Type(3, 4));
    char small[2];
    EXPECT_EQ(-1, F::EncodeType(1, 2, small, sizeof(small)));

    // "abc" as a stored block: 02 06 61 62 63 00 02 4D 01 27.
    QByteArray block = Type(1, 0);
    block += char(3 << 1);
    block += "abc";
    char trailer[5];
    F::EncodeTrailer(F::Adler("abc", 3), trailer);
    block += QByteArray(trailer, 5);
    EXPECT_EQ(QByteArray::fromHex("020661626300024D0127"), block);
    EXPECT_EQ(0x024D0127u, F::DecodeChecksum(trailer + 1));
    EXPECT_EQ(1u, F::Adler(nullptr, 0));
}

TEST(BlockFrame, Overheads)
{
    // type + length + 0x00 + checksum
    EXPECT_EQ(1 + 1 + 5, F::PlainOverhead(1, 0));
    EXPECT_EQ(1 + 1 + 5, F::PlainOverhead(1, 63));
    EXPECT_EQ(1 + 2 + 5, F::PlainOverhead(1, 64));
    EXPECT_EQ(1 + 2 + 5, F::PlainOverhead(1, 8191));
    EXPECT_EQ(1 + 3 + 5, F::PlainOverhead(1, 8192));
    EXPECT_EQ(1 + 4 + 5, F::PlainOverhead(1, 1048576));
    EXPECT_EQ(1 + 5 + 5, F::PlainOverhead(1, 134217728));
    EXPECT_EQ(0, F::EnvelopeOverhead(100, false));
    // The empty stored block becomes an envelope of 26 bytes: 7 plain bytes,
    // marker, length 23, tag, end byte.
    EXPECT_EQ(26, F::Span(1, 0, 0, true));
    EXPECT_EQ(1 + 1 + 16 + 1, F::EnvelopeOverhead(7, true));
    EXPECT_EQ(1 + 2 + 16 + 1, F::EnvelopeOverhead(48, true)); // length 64 needs 2 bytes
}

TEST(BlockFrame, SizingRuleHoldsForEveryRoomInTheTable)
{
    const int S = 1048576; // the stored writer's request
    const qint64 full = F::Span(1, S, 0, false);
    QList<qint64> rooms = {1, 2, 5, 6, 7, 8, 9, 25, 26, 27, 63, 64, 69, 70, 71, 72, 73, 74, 75, 76,
                           8190, 8191, 8192, 8193, 8194, 8195, 8196, 8197, 8198, 8199, 8200, 8201, 8202, 8203,
                           4095, 4096, 4097, 5000, 100000, 1048575, 1048576, 1048577, 1048580,
                           full - 1, full, full + 1, full + 4094, full + 4095, full + 4096, full + 4097,
                           2 * full, 2 * full + 4095, 2 * full + 4096, qint64(1) << 40,
                           std::numeric_limits<qint64>::max() - 320};
    for (qint64 d = -40; d <= 40; ++d)
        rooms << 134217728 + d << 1048576 + 10 + d << 8192 + 3 + d;
    for (bool enc : {false, true}) {
        for (int requested : {S, 4194304, 100, 1}) {
            for (qint64 room : rooms) {
                SCOPED_TRACE(testing::Message() << "enc " << enc << " requested " << requested << " room " << room);
                const CZqBlockLayout l = F::Size(1, requested, room, enc);
                if (l.payload == 0) {
                    EXPECT_EQ(0, l.slack);
                    // Only a room too small for any block gives nothing.
                    EXPECT_LT(room, MinBlock(enc));
                    continue;
                }
                const qint64 span = F::Span(1, l.payload, l.slack, enc);
                ASSERT_LE(span, room);
                // The block fills its room or leaves a usable rest.
                if (enc && span < room && room - span <= F::MaxLeftover) {
                    // An envelope that cannot end exactly leaves the smallest
                    // rest that one more block fills exactly.
                    EXPECT_GT(F::Size(1, requested, room - span, enc).payload, 0);
                    EXPECT_EQ(room - span, F::Span(1, F::Size(1, requested, room - span, enc).payload,
                                                   F::Size(1, requested, room - span, enc).slack, enc));
                    continue;
                }
                EXPECT_TRUE(span == room || room - span > F::MaxLeftover);
                // Padding only takes up what a shorter length field leaves.
                EXPECT_LE(l.slack, enc ? 3 : 1);
                if (span < room) {
                    // Not limited by the room: the requested payload, unpadded.
                    EXPECT_EQ(requested, l.payload);
                    EXPECT_EQ(0, l.slack);
                }
                // The padded type field really spans what the sizing says.
                EXPECT_EQ(1 + l.slack, Type(1, l.slack).size());
            }
        }
    }
}

TEST(BlockFrame, SizingBoundaryValues)
{
    const int S = 1048576;
    const qint64 full = F::Span(1, S, 0, false); // S + 10
    // A room of exactly one full block: the requested payload, no padding.
    CZqBlockLayout l = F::Size(1, S, full, false);
    EXPECT_EQ(S, l.payload);
    EXPECT_EQ(0, l.slack);
    // 4095 bytes or fewer would remain: the block grows to fill the volume.
    l = F::Size(1, S, full + 4095, false);
    EXPECT_EQ(F::Span(1, l.payload, l.slack, false), full + 4095);
    EXPECT_GT(l.payload, S);
    // 4096 would remain: a normal full block.
    l = F::Size(1, S, full + 4096, false);
    EXPECT_EQ(S, l.payload);
    EXPECT_EQ(0, l.slack);
    // The best payload leaves one spare byte: the type field takes it.
    l = F::Size(1, S, 70, false);
    EXPECT_EQ(62, l.payload);
    EXPECT_EQ(1, l.slack);
    // The length field grows at 8192: the payload below it leaves one byte.
    l = F::Size(1, S, 8192 + 8, false);
    EXPECT_EQ(8191, l.payload);
    EXPECT_EQ(1, l.slack);
    // Too small for a block with one payload byte.
    EXPECT_EQ(0, F::Size(1, S, 7, false).payload);
    EXPECT_EQ(1, F::Size(1, S, 8, false).payload);
}

TEST(BlockFrame, ShortBlockTakesUnusableRoomAsPadding)
{
    for (bool enc : {false, true}) {
        for (qint64 payload : {0, 1, 10, 30, 35, 40, 62, 63, 64, 1000, 8150, 8160, 8191, 8192}) {
            const qint64 span = F::Span(2, payload, 0, enc);
            for (qint64 left = 0; left <= 40; ++left) {
                SCOPED_TRACE(testing::Message() << "enc " << enc << " payload " << payload << " left " << left);
                const qint64 room = span + left;
                const int pad = F::ShortBlockPad(2, payload, room, enc);
                const qint64 rest = room - F::Span(2, payload, pad, enc);
                ASSERT_GE(rest, 0);
                if (left == 0 || left >= F::Span(2, F::MinUsefulPayload, 0, enc)) {
                    EXPECT_EQ(0, pad);
                } else {
                    // Nothing is left, or, where an envelope's length field
                    // jumps past the exact end, the one byte that the
                    // encrypting storage's padded length field takes.
                    EXPECT_TRUE(rest == 0 || (enc && rest == 1)) << "pad " << pad << " rest " << rest;
                    EXPECT_TRUE(pad > 0 || rest == 1);
                }
            }
        }
    }
    // Payload 30 makes a plain block of 37 bytes (envelope length 53); with
    // 11 bytes of padding the length reaches 64 and takes a second byte, so
    // the envelope jumps from 66 to 68 bytes.
    const qint64 jumpRoom = F::Span(1, 30, 10, true) + 1;
    ASSERT_EQ(F::Span(1, 30, 11, true) - 1, jumpRoom);
    EXPECT_EQ(10, F::ShortBlockPad(1, 30, jumpRoom, true));
    // Plain storage always lands exactly.
    EXPECT_EQ(3, F::ShortBlockPad(1, 10, F::Span(1, 10, 0, false) + 3, false));
    // A block that does not fit is not padded.
    EXPECT_EQ(0, F::ShortBlockPad(1, 10, 5, false));
}
