// Block envelopes of encrypted archives: the encrypting and decrypting
// storages over a volume held in memory, and the envelope size arithmetic.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QRandomGenerator>
#include <QVector>

#include "zqformat/ZqBlockFrame.h"
#include "zqformat/ZqBlockRdr.h"
#include "zqformat/ZqBlockW.h"
#include "zqformat/ZqDecrFilter.h"
#include "zqformat/ZqLZMABlockW.h"
#include "zqformat/ZqEncrFilter.h"
#include "zqformat/ZqEnvelope.h"
#include "zqformat/ZqInt.h"

namespace {

const int kHeader = 256;

// One volume in memory: a header of kHeader bytes, then a data area of a
// fixed room, written as the volume writer does (at most the room; -19 when
// something did not fit).
class MemVolW : public IBaseStorageW
{
public:
    explicit MemVolW(qint64 room) : m_room(room), m_file(kHeader, 'H') { m_volKey = QByteArray(32, 'v'); }

    qint64 write(const char* data, qint64 len) override
    {
        m_err = 0;
        if (len <= 0)
            return 0;
        const qint64 n = qMin(len, m_room);
        m_file.append(data, int(n));
        m_room -= n;
        if (n < len)
            m_err = -19;
        return n;
    }
    qint64 capacity() const override { return m_room ? m_room : 1000000; }
    int close(const char*, int) override { return 0; }
    const QString& GetCurrentFullPath() const override { return m_path; }
    int CreateVolume(const QString&, int) override { return 0; }
    int CloseVolume() override { return 0; }
    int GetErrorCode() const override { return m_err; }
    qint64 GetTheorCapacity(int) const override { return 1000000; }
    bool seek(quint64) override { return false; }
    qint64 pos() const override { return m_file.size(); }
    bool data_seek(quint64) override { return false; }
    qint64 data_pos() const override { return m_file.size() - kHeader; }
    qint64 size() const override { return m_file.size(); }
    int Switch2Volume(int) override { return 0; }
    void SetCurVolCap(qint64 cap) override { m_room = cap; }
    void SetCurVolCapDelta(qint64 delta) override { m_room += delta; }
    int GetCurVolNum() const override { return 0; }
    qint64 CalcHeaderSize(int) const override { return kHeader; }
    qint64 CalcTailSize() const override { return 64; }
    QString GenFirstVolName(bool) const override { return m_path; }
    QString GenVolName(int) const override { return m_path; }
    void SetFPM(int) override {}
    int GetVolCount() const override { return 1; }

    qint64 m_room;
    QByteArray m_file;
    int m_err = 0;
    QString m_path = "mem.zq";
};

// The same volume read back: data area up to the tail's first byte 0x01.
class MemVolR : public IBaseStorageR
{
public:
    explicit MemVolR(const QByteArray& file) : m_file(file + char(0x01) + char(0xFC))
    {
        m_volKey = QByteArray(32, 'v');
        m_pos = kHeader;
    }

    qint64 read(char* dst, qint64 len) override
    {
        const qint64 n = qMin(len, qint64(m_file.size()) - m_pos);
        if (n <= 0)
            return 0;
        memcpy(dst, m_file.constData() + m_pos, size_t(n));
        m_pos += n;
        ++m_reads;
        return n;
    }
    qint64 capacity() const override { return m_file.size() - 2 - m_pos; }
    int close(char*, int) override { return 0; }
    int ioerror() const override { return 0; }
    bool seek(quint64 p) override
    {
        m_pos = qint64(p);
        return true;
    }
    qint64 pos() const override { return m_pos; }
    bool data_seek(quint64 off) override { return seek(off + kHeader); }
    qint64 data_pos() const override { return m_pos - kHeader; }
    int Switch2Volume(int) override { return -13; }
    bool CheckVer() const override { return true; }
    int GetCurVolNum() const override { return 0; }
    const CZqBasicPointer* GetHeaderPtr() const override { return &m_ptr; }
    bool IsMultiVolume() const override { return false; }
    qint64 GetVolSize() const override { return m_file.size(); }
    int GetItemsCnt() const override { return 1; }

    QByteArray m_file;
    qint64 m_pos;
    int m_reads = 0;
    CZqBasicPointer m_ptr;
};

struct Sealer
{
    explicit Sealer(qint64 room = 1 << 20)
        : vol(new MemVolW(room)), crypto(new CZqCryptoMan), filter(vol, crypto)
    {
    }
    // One block: announce, write in two pieces, close. The envelope's offset.
    qint64 Block(const QByteArray& plain)
    {
        const qint64 at = vol->pos();
        EXPECT_GT(filter.NewBlockFeedback(plain.size() + 16), 0);
        const int half = plain.size() / 2;
        EXPECT_EQ(filter.write(plain.constData(), half), half);
        EXPECT_EQ(filter.write(plain.constData() + half, plain.size() - half), plain.size() - half);
        EXPECT_EQ(filter.CloseBlockFeedback(plain.constData(), plain.size()), 17);
        return at;
    }
    QSharedPointer<MemVolW> vol;
    CZqCryptoManPtr crypto;
    CZqEncrFilter filter;
};

struct Opener
{
    Opener(const QByteArray& file, const CZqCryptoManPtr& cm) : vol(new MemVolR(file)), filter(vol, cm) {}
    QSharedPointer<MemVolR> vol;
    CZqDecrFilter filter;
};

// Largest plain block whose envelope fits into room bytes (with the length
// field padded when the minimal envelope falls one byte short).
qint64 PlainRoom(qint64 room)
{
    qint64 x = qMax<qint64>(0, room - 30);
    while (x > 0 && x + ZqEnvelope::Overhead(x) > room)
        --x;
    while (x + 1 + ZqEnvelope::Overhead(x + 1) <= room)
        ++x;
    return x;
}

QByteArray Plain(int n, char seed)
{
    QByteArray b;
    for (int i = 0; i < n; ++i)
        b.append(char(seed + i * 7));
    return b;
}

} // namespace

TEST(ZqEnvelope, EmptyBlockRoundTripAndLayout)
{
    Sealer s;
    const QByteArray emptyBlock = QByteArray::fromHex("0200000000000001"); // type, length 0, end, checksum 1
    ASSERT_EQ(emptyBlock.size() - 1, 7);
    const QByteArray plain = emptyBlock.left(7);
    s.Block(plain);
    const QByteArray env = s.vol->m_file.mid(kHeader);
    // Marker, length 23, 23 sealed bytes, end byte.
    ASSERT_EQ(env.size(), 26);
    EXPECT_EQ(env[0], char(0x00));
    EXPECT_EQ(env[1], char(23 << 1));
    EXPECT_EQ(env[25], char(0x00));
    EXPECT_EQ(env.indexOf(plain), -1);

    Opener o(s.vol->m_file, s.crypto);
    char buf[8] = {};
    EXPECT_EQ(o.filter.read(buf, 1), 1);
    EXPECT_EQ(o.filter.read(buf + 1, 6), 6);
    EXPECT_EQ(QByteArray(buf, 7), plain);
    // The tail's NULL arrives as one byte; anything longer there is damage.
    EXPECT_EQ(o.filter.read(buf, 1), 1);
    EXPECT_EQ(buf[0], char(0x01));
    o.filter.data_seek(26);
    EXPECT_EQ(o.filter.read(buf, 2), -1);
}

TEST(ZqEnvelope, ManyBlocksReadAndReread)
{
    Sealer s;
    QVector<QByteArray> blocks;
    QVector<qint64> at;
    for (int n : {7, 40, 63, 64, 200, 9000}) {
        blocks.append(Plain(n, char(n)));
        at.append(s.Block(blocks.last()));
    }
    Opener o(s.vol->m_file, s.crypto);
    for (const QByteArray& b : blocks) {
        QByteArray got(b.size(), '\0');
        // Pieces that stay inside the block: first byte, then the rest.
        ASSERT_EQ(o.filter.read(got.data(), 1), 1);
        ASSERT_EQ(o.filter.read(got.data() + 1, b.size() - 1), b.size() - 1);
        EXPECT_EQ(got, b);
    }
    // A read never spans two envelopes.
    o.filter.seek(quint64(at[1]));
    QByteArray two(blocks[1].size() + 1, '\0');
    EXPECT_EQ(o.filter.read(two.data(), two.size()), -1);
    // Back to an envelope already read: it is opened again.
    o.filter.seek(quint64(at[2]));
    QByteArray again(blocks[2].size(), '\0');
    EXPECT_EQ(o.filter.read(again.data(), again.size()), again.size());
    EXPECT_EQ(again, blocks[2]);
}

TEST(ZqEnvelope, DamageIsRefusedBeforeAnyByteIsServed)
{
    Sealer s;
    const QByteArray plain = Plain(100, 'a');
    s.Block(Plain(30, 'x'));
    const qint64 at = s.Block(plain) - kHeader;
    const QByteArray clean = s.vol->m_file;
    const int envSize = 1 + 2 + 116 + 1;
    // Every byte of the envelope: marker, length, ciphertext, tag, end byte.
    for (int i = 0; i < envSize; ++i) {
        QByteArray file = clean;
        file[int(kHeader + at + i)] = char(file[int(kHeader + at + i)] ^ 0x20);
        Opener o(file, s.crypto);
        o.filter.data_seek(quint64(at));
        QByteArray got(plain.size(), 'Q');
        EXPECT_EQ(o.filter.read(got.data(), 1), -1) << "byte " << i;
        EXPECT_EQ(got, QByteArray(plain.size(), 'Q')) << "byte " << i;
    }
}

TEST(ZqEnvelope, MovedEnvelopeFailsItsCheck)
{
    Sealer s;
    const QByteArray a = Plain(50, 'a');
    const QByteArray b = Plain(50, 'b');
    const qint64 atA = s.Block(a) - kHeader;
    const qint64 atB = s.Block(b) - kHeader;
    const int len = int(atB - atA);
    QByteArray file = s.vol->m_file;
    const QByteArray envA = file.mid(int(kHeader + atA), len);
    const QByteArray envB = file.mid(int(kHeader + atB), len);
    file.replace(int(kHeader + atA), len, envB);
    file.replace(int(kHeader + atB), len, envA);
    Opener o(file, s.crypto);
    char c;
    EXPECT_EQ(o.filter.read(&c, 1), -1);
    o.filter.data_seek(quint64(atB));
    EXPECT_EQ(o.filter.read(&c, 1), -1);

    // The same bytes under another volume key fail as well.
    Opener other(s.vol->m_file, s.crypto);
    other.vol->m_volKey = QByteArray(32, 'w');
    EXPECT_EQ(other.filter.read(&c, 1), -1);
}

TEST(ZqEnvelope, AnOversizedLengthIsDamageNotAnAllocation)
{
    QByteArray file(kHeader, 'H');
    file.append(char(0x00));
    char len[CZqInt::MaxSerSize];
    const qint64 n = CZqInt(qint64(1) << 40).Serialize(len, sizeof(len));
    file.append(len, int(n));
    file.append(QByteArray(64, 'z'));
    Opener o(file, CZqCryptoManPtr(new CZqCryptoMan));
    char c;
    EXPECT_EQ(o.filter.read(&c, 1), -1);
    // A marker other than 0 or NULL.
    QByteArray bad(kHeader, 'H');
    bad.append(char(0x02));
    Opener o2(bad, CZqCryptoManPtr(new CZqCryptoMan));
    EXPECT_EQ(o2.filter.read(&c, 1), -1);
}

// No byte is ever sealed outside an envelope announced at its own offset: a
// failed or refused announcement leaves nothing to seal with.
TEST(ZqEnvelope, NothingIsSealedUnderAStaleKey)
{
    const QByteArray plain = Plain(20, 'p');
    {
        Sealer s;
        s.Block(plain);
        const int size = s.vol->m_file.size();
        // No envelope open after a block was closed.
        EXPECT_EQ(s.filter.write(plain.constData(), plain.size()), -1);
        EXPECT_EQ(s.filter.CloseBlockFeedback(nullptr, 0), -1);
        // The next announcement fails (volume key unusable): still nothing.
        s.vol->m_volKey = QByteArray(8, 'v');
        EXPECT_EQ(s.filter.NewBlockFeedback(plain.size() + 16), -1);
        EXPECT_EQ(s.filter.write(plain.constData(), plain.size()), -1);
        // Only the marker and length of the failed announcement were written.
        EXPECT_EQ(s.vol->m_file.size(), size + 2);
        EXPECT_EQ(s.vol->m_blockKey, QByteArray(32, '\0'));
    }
    {
        // A full volume refuses the announcement: the block writer's field
        // writes report the full volume too, and nothing is written.
        Sealer s(0);
        EXPECT_EQ(s.filter.NewBlockFeedback(plain.size() + 16), 0);
        EXPECT_EQ(s.filter.GetErrorCode(), -19);
        EXPECT_EQ(s.filter.write(plain.constData(), 2), 0);
        EXPECT_EQ(s.filter.GetErrorCode(), -19);
        EXPECT_EQ(s.vol->m_file.size(), kHeader);
        // After the next volume is started the block is announced again.
        s.vol->m_room = 1000;
        EXPECT_EQ(s.filter.CreateVolume(QString(), 1), 0);
        EXPECT_EQ(s.filter.write(plain.constData(), 2), -1);
        s.Block(plain);
    }
    {
        // More plain bytes than announced, or fewer, break the envelope.
        Sealer s;
        ASSERT_GT(s.filter.NewBlockFeedback(plain.size() + 16), 0);
        EXPECT_EQ(s.filter.write(plain.constData(), plain.size() + 1), -1);
        EXPECT_EQ(s.filter.write(plain.constData(), plain.size() - 1), plain.size() - 1);
        EXPECT_EQ(s.filter.CloseBlockFeedback(nullptr, 0), -1);
        EXPECT_EQ(s.filter.write(plain.constData(), 1), -1);
        // A new announcement at another offset gets its own key and works.
        const qint64 at = s.Block(plain);
        Opener o(s.vol->m_file, s.crypto);
        o.filter.seek(quint64(at));
        QByteArray got(plain.size(), '\0');
        EXPECT_EQ(o.filter.read(got.data(), got.size()), got.size());
        EXPECT_EQ(got, plain);
    }
}

// The room-filling block: for every room size the largest plain block that
// fits has an envelope that ends exactly at the end of the room, including
// the sizes where the length field grows by a byte.
TEST(ZqEnvelope, EveryRoomIsFilledExactly)
{
    QVector<qint64> rooms = {19, 20, 25, 26, 27, 67, 68, 69, 8196, 8197, 1048581, 1048582, 134217734, 134217735};
    for (qint64 r = 19; r <= 9000; ++r)
        rooms.append(r);
    for (qint64 d = -30; d <= 30; ++d)
        rooms << 1048576 + 5 + d << 134217728 + 6 + d;
    for (qint64 room : rooms) {
        const qint64 plain = PlainRoom(room);
        ASSERT_GE(plain, 0) << room;
        const qint64 span = plain + ZqEnvelope::Overhead(plain) + ZqEnvelope::LengthPad(plain, room);
        ASSERT_EQ(span, room) << room;
        // Nothing larger fits.
        ASSERT_GT(plain + 1 + ZqEnvelope::Overhead(plain + 1), room) << room;
    }

    // Through the filters, with the sizes where a minimal envelope falls a
    // byte short: the volume ends full and the block reads back.
    for (qint64 room : {67, 68, 8196, 8197, 1048581, 1048582}) {
        SCOPED_TRACE(room);
        Sealer s(room);
        const QByteArray plain = Plain(int(PlainRoom(room)), 'r');
        s.Block(plain);
        EXPECT_EQ(s.vol->m_room, 0);
        EXPECT_EQ(s.vol->m_err, 0);
        Opener o(s.vol->m_file, s.crypto);
        QByteArray got(plain.size(), '\0');
        ASSERT_EQ(o.filter.read(got.data(), got.size()), got.size());
        EXPECT_EQ(got, plain);
        char c = 0;
        EXPECT_EQ(o.filter.read(&c, 1), 1);
        EXPECT_EQ(c, char(0x01));
    }
}

// The block sizing with encryption, through the block writers and the
// filters: for every room size of the table the blocks fill the volume's
// data area exactly (a block that overran it would be cut by the volume and
// fail), and every byte taken reads back through the decrypting storage.
TEST(ZqEnvelope, BlockWritersFillEveryRoomExactly)
{
    const int S = 1048576;
    QVector<qint64> rooms = {27, 28, 40, 63, 64, 67, 68, 69, 70, 71, 72, 75, 76, 100, 4095, 4096, 4097, 5000,
                             8196, 8197, 100000, 1048575, 1048576, 1048577, 1048580, 1048581, 1048582,
                             S + 30, S + 31, S + 4125, S + 4126, S + 4127, 2 * S + 60, 2 * S + 4155};
    // Only the sizes that the list above does not name already.
    for (qint64 d = -6; d <= 6; ++d)
        for (qint64 room : {8192 + 3 + d, 1048576 + 5 + d})
            if (!rooms.contains(room))
                rooms << room;
    // The LZMA chain must be as long as its input to fill a room, so it
    // gets bytes that do not compress; the periodic bytes of Plain would
    // shrink to a few hundred and never reach the end of a larger room.
    // The sizing does not depend on the level: the fastest one keeps the
    // megabytes of the larger rooms quick.
    const QByteArray periodic = Plain(3 * S, 'd');
    QByteArray noise(3 * S, Qt::Uninitialized);
    QRandomGenerator(2024).fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    for (int level : {-1, 0}) {
        const QByteArray& data = level < 0 ? periodic : noise;
        for (qint64 room : rooms) {
            // An LZMA start block needs room for its 5 property bytes; the
            // chain is checked at the sizes named above only, for time.
            if (level >= 0 && (room < 64 || rooms.indexOf(room) > 33))
                continue;
            SCOPED_TRACE(testing::Message() << "level " << level << " room " << room);
            QSharedPointer<MemVolW> vol(new MemVolW(room));
            CZqCryptoManPtr cm(new CZqCryptoMan);
            IBaseStorageWPtr enc(new CZqEncrFilter(vol, cm));
            QSharedPointer<CZqBlockW> w;
            if (level < 0)
                w.reset(new CZqPlainBlockW(enc, S));
            else
                w.reset(new CZqLZMABlockW(enc, S, 2 * S, level));
            const CZqBasicPointer start = w->GenerateCurrentPointer();
            // A little more than fits, so that the volume fills up.
            const qint64 amount = qMin<qint64>(data.size(), room + 70000);
            qint64 taken = 0;
            while (taken < amount) {
                const qint64 r = w->write(data.constData() + taken, qMin<qint64>(65536, amount - taken));
                ASSERT_GE(r, 0);
                taken += r;
                if (enc->GetErrorCode() == -19)
                    break;
            }
            int closed = 0;
            if (enc->GetErrorCode() != -19)
                closed = w->close(nullptr, 0);
            ASSERT_TRUE(closed == 0 || closed == -19) << closed;
            // More was offered than fits, and nothing shrank: the room is full.
            ASSERT_EQ(vol->m_room, 0);
            EXPECT_EQ(vol->m_file.size(), kHeader + room);

            // Read back what the volume holds: the stored writer's blocks are
            // all complete; the LZMA chain is read up to where it was cut.
            QSharedPointer<MemVolR> rv(new MemVolR(vol->m_file));
            IBaseStorageRPtr dec(new CZqDecrFilter(rv, cm));
            CZqBlockRdr rdr(dec);
            ASSERT_TRUE(rdr.seek(start));
            if (level < 0) {
                const qint64 held = taken - w->GetEncdSize();
                QByteArray back(int(held), '\0');
                ASSERT_EQ(rdr.read(back.data(), held), held);
                EXPECT_EQ(back, data.left(int(held)));
            } else {
                // The chain goes on in a next volume; what this one holds
                // decodes to a prefix of the data.
                QByteArray back;
                char piece[1000];
                while (back.size() < amount && rdr.read(piece, sizeof(piece)) == qint64(sizeof(piece)))
                    back.append(piece, sizeof(piece));
                if (room > 2000) {
                    EXPECT_GT(back.size(), 0);
                }
                EXPECT_EQ(back, data.left(back.size()));
            }
        }
    }
}

// A short last block (written by close) that would leave room too small for
// any further block takes it as padding; where the envelope's length field
// jumps past the end, the length field takes the last byte.
TEST(ZqEnvelope, ShortBlocksNeverLeaveUnusableRoom)
{
    const int minBlock = 1 + 1 + 1 + 5 + ZqEnvelope::Overhead(8); // stored block with one payload byte
    for (int payload : {1, 10, 30, 31, 35, 40, 41, 47, 100, 8150, 8160, 8170}) {
        for (int left = 0; left <= 40; ++left) {
            const int plain = 1 + CZqInt::GetSerSize(payload) + payload + 5;
            const qint64 room = plain + ZqEnvelope::Overhead(plain) + left;
            SCOPED_TRACE(testing::Message() << "payload " << payload << " room " << room);
            QSharedPointer<MemVolW> vol(new MemVolW(room));
            CZqCryptoManPtr cm(new CZqCryptoMan);
            IBaseStorageWPtr enc(new CZqEncrFilter(vol, cm));
            CZqPlainBlockW w(enc, 1 << 20);
            const QByteArray data = Plain(payload, 's');
            ASSERT_EQ(w.write(data.constData(), payload), payload);
            const int closed = w.close(nullptr, 0);
            // A full volume keeps the rest for the next one.
            ASSERT_TRUE(closed == 0 || (closed == -19 && vol->m_room == 0)) << closed;
            EXPECT_TRUE(vol->m_room == 0 || vol->m_room >= minBlock) << vol->m_room;
            const int held = payload - (closed == 0 ? 0 : w.GetEncdSize());

            QSharedPointer<MemVolR> rv(new MemVolR(vol->m_file));
            CZqBlockRdr rdr(IBaseStorageRPtr(new CZqDecrFilter(rv, cm)));
            ASSERT_TRUE(rdr.seek(CZqBasicPointer(1, kHeader, 0)));
            QByteArray back(held, '\0');
            ASSERT_EQ(rdr.read(back.data(), held), held);
            EXPECT_EQ(back, data.left(held));
        }
    }
}

// The sizing rule with encryption over the whole room table of the plain
// sizing test: a full block's envelope (its length field padded where the
// storage pads it) never overruns its room, and it fills the room exactly,
// leaves more than 4095 bytes, or leaves a rest that one more block fills
// exactly. Also at the sizes where the unpadded formulas overran by a byte.
TEST(ZqEnvelope, SizingRuleWithEnvelopesHoldsForEveryRoomInTheTable)
{
    typedef CZqBlockFrame F;
    const int S = 1048576;
    const qint64 full = F::Span(1, S, 0, false);
    QList<qint64> rooms = {1, 2, 5, 6, 7, 8, 9, 25, 26, 27, 63, 64, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76,
                           8190, 8191, 8192, 8193, 8194, 8195, 8196, 8197, 8198, 8199, 8200, 8201, 8202, 8203,
                           4095, 4096, 4097, 5000, 100000, 1048575, 1048576, 1048577, 1048580, 1048581, 1048582,
                           full - 1, full, full + 1, full + 4094, full + 4095, full + 4096, full + 4097,
                           2 * full, 2 * full + 4095, 2 * full + 4096, qint64(1) << 40};
    for (qint64 d = -40; d <= 40; ++d)
        rooms << 134217728 + d << 1048576 + 10 + d << 8192 + 3 + d;
    auto envelope = [](const CZqBlockLayout& l, qint64 room) {
        const qint64 plain = F::PlainSize(1, l.payload, l.slack);
        return plain + ZqEnvelope::Overhead(plain) + ZqEnvelope::LengthPad(plain, room);
    };
    for (int requested : {S, 4194304, 100, 1}) {
        for (qint64 room : rooms) {
            SCOPED_TRACE(testing::Message() << "requested " << requested << " room " << room);
            const CZqBlockLayout l = F::Size(1, requested, room, true);
            if (l.payload == 0) {
                EXPECT_LT(room, F::Span(1, 1, 0, true));
                continue;
            }
            const qint64 span = envelope(l, room);
            ASSERT_LE(span, room);
            const qint64 rest = room - span;
            if (rest == 0 || rest > F::MaxLeftover)
                continue;
            const CZqBlockLayout next = F::Size(1, requested, rest, true);
            ASSERT_GT(next.payload, 0) << "rest " << rest;
            EXPECT_EQ(envelope(next, rest), rest) << "rest " << rest;
        }
    }
}
