// The block stream on real volumes: room left after a short block, damaged
// blocks, pointers that cannot be reached, the end of the stream, LZMA and
// LZMA2 chains cut into blocks anywhere, an encrypted round trip, and the
// bound on what the chain being read holds decoded ahead of its reader.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include "VolumeKit.h"
#include "engine/MyGagProgress.h"
#include "zqformat/ZqBlockFrame.h"
#include "zqformat/ZqBlockRdr.h"
#include "zqformat/ZqChainPrefetch.h"
#include "zqformat/ZqCryptoMan.h"
#include "zqformat/ZqDecrFilter.h"
#include "zqformat/ZqEncrFilter.h"
#include "zqformat/ZqInt.h"
#include "zqformat/ZqLZMABlockW.h"
#include "zqformat/ZqLzmaCoder.h"
#include "zqformat/ZqVolR.h"
#include "zqformat/ZqVolW.h"
#include "support/Lzma2Stream.h"

using namespace volkit;

namespace {

typedef CZqBlockFrame F;

IBaseStorageWPtr NewVolW(const QString& path, qint64 volSize)
{
    return IBaseStorageWPtr(new CZqVolW(path, 1, volSize, 4, 256, 64, false, QString(), nullptr));
}

IBaseStorageRPtr NewVolR(const QString& path)
{
    return IBaseStorageRPtr(new CZqVolR(path, QString(), nullptr));
}

// One framed block, type field padded by pad bytes. An empty payload is the
// lone zero length (no separate end byte), as a chunked byte string reads it.
QByteArray Block(int type, const QByteArray& payload, int pad = 0)
{
    if (payload.isEmpty()) {
        char t[32];
        const int tn = F::EncodeType(type, pad, t, sizeof(t));
        return QByteArray(t, tn) + QByteArray::fromHex("0000000001");
    }
    char t[32];
    const int tn = F::EncodeType(type, pad, t, sizeof(t));
    char l[CZqInt::MaxSerSize];
    const qint64 ln = CZqInt(payload.size()).Serialize(l, sizeof(l));
    char tr[F::TrailerSize];
    F::EncodeTrailer(F::Adler(payload.constData(), payload.size()), tr);
    return QByteArray(t, tn) + QByteArray(l, int(ln)) + payload + QByteArray(tr, F::TrailerSize);
}

// A single volume whose data area holds `raw` as it is.
QString RawVolume(const QString& dir, const QByteArray& raw)
{
    const QString path = dir + "/raw.zq";
    IBaseStorageWPtr s = NewVolW(path, 0);
    EXPECT_EQ(raw.size(), s->write(raw.constData(), raw.size()));
    EXPECT_EQ(64, s->close(nullptr, 0));
    return path;
}

QByteArray ReadAt(CZqBlockRdr& rdr, const CZqBasicPointer& p, int len, qint64* result = nullptr)
{
    if (!rdr.seek(p)) {
        if (result)
            *result = -100;
        return QByteArray();
    }
    QByteArray out(len, '\0');
    const qint64 r = rdr.read(out.data(), len);
    if (result)
        *result = r;
    return r == len ? out : QByteArray();
}

QByteArray Lzma1Stream(CZqLzmaEncoder& enc, const QByteArray& data)
{
    QByteArray out(data.size() * 2 + 1024, '\0');
    const qint64 n = enc.Encode(data.constData(), data.size(), out.data(), out.size(), nullptr, nullptr);
    EXPECT_GT(n, 0);
    return out.left(int(n));
}

// Cuts a chain into blocks of random sizes: a start block, then continuations.
QByteArray CutIntoBlocks(const QByteArray& chain, int startType, quint32 seed)
{
    QRandomGenerator rng(seed);
    QByteArray raw;
    int pos = 0;
    bool first = true;
    while (pos < chain.size()) {
        const int n = first ? qMin(chain.size(), int(rng.bounded(1, 40)))
                            : qMin(chain.size() - pos, int(rng.bounded(0, 3000)));
        raw += Block(first ? startType : startType + 1, chain.mid(pos, n), int(rng.bounded(3)));
        pos += n;
        first = false;
    }
    return raw;
}

// A storage that counts the reads that reach it.
class CCountingR : public IBaseStorageR
{
public:
    explicit CCountingR(const IBaseStorageRPtr& inner) : m_inner(inner) {}
    qint64 read(char* dst, qint64 len) override
    {
        ++reads;
        return m_inner->read(dst, len);
    }
    qint64 capacity() const override { return m_inner->capacity(); }
    int close(char* d, int l) override { return m_inner->close(d, l); }
    int ioerror() const override { return m_inner->ioerror(); }
    bool seek(quint64 p) override { return m_inner->seek(p); }
    qint64 pos() const override { return m_inner->pos(); }
    bool data_seek(quint64 o) override { return m_inner->data_seek(o); }
    qint64 data_pos() const override { return m_inner->data_pos(); }
    int Switch2Volume(int i) override { return m_inner->Switch2Volume(i); }
    bool CheckVer() const override { return m_inner->CheckVer(); }
    int GetCurVolNum() const override { return m_inner->GetCurVolNum(); }
    const CZqBasicPointer* GetHeaderPtr() const override { return m_inner->GetHeaderPtr(); }
    bool IsMultiVolume() const override { return m_inner->IsMultiVolume(); }
    qint64 GetVolSize() const override { return m_inner->GetVolSize(); }
    int GetItemsCnt() const override { return m_inner->GetItemsCnt(); }

    IBaseStorageRPtr m_inner;
    int reads = 0;
};

} // namespace

// After a short block, room too small for another block becomes padding of
// that block's type field: volume 1 still ends exactly at the volume size, so
// the reader (which takes every volume's size from volume 1) finds the blocks
// of the later volumes where they are.
TEST(BlockStream, RoomAfterAShortBlockIsPaddingNotAnEarlyEnd)
{
    const qint64 volSize = 4000;
    const qint64 room = volSize - 320;
    for (bool lzma : {false, true}) {
        // Up to the room of a block with an LZMA chain's 5 property bytes.
        for (qint64 left = 1; left < 12; ++left) {
            SCOPED_TRACE(testing::Message() << (lzma ? "lzma" : "stored") << " left " << left);
            // Stored: one block of payload c spans c + 8 bytes here.
            const QByteArray first = lzma ? TextBytes(3000, quint32(left)) : RandomBytes(int(room - 8 - left), 1);
            const QByteArray second = RandomBytes(5000, 2);
            // The length of the first chain as one short block decides the
            // room: learn it from a volume without limit.
            qint64 firstSpan = F::Span(1, first.size(), 0, false);
            if (lzma) {
                QTemporaryDir probe;
                IBaseStorageWPtr s = NewVolW(probe.path() + "/p.zq", 0);
                CZqLZMABlockW w(s, 1 << 20, 1 << 16, 5);
                ASSERT_TRUE(WriteAll(w, s, first));
                ASSERT_TRUE(CloseAll(w, s));
                firstSpan = s->pos() - 256;
            }
            const qint64 size = lzma ? firstSpan + left + 320 : volSize;
            QTemporaryDir dir;
            IBaseStorageWPtr s = NewVolW(dir.path() + "/x.zq", size);
            QSharedPointer<CZqBlockW> w;
            if (lzma) {
                w.reset(new CZqLZMABlockW(s, 1 << 20, 1 << 16, 5));
            } else {
                w.reset(new CZqPlainBlockW(s, 1 << 20));
            }
            const CZqBasicPointer p1 = w->GenerateCurrentPointer();
            ASSERT_TRUE(WriteAll(*w, s, first));
            ASSERT_TRUE(CloseAll(*w, s));
            // The short block took the rest of the volume.
            EXPECT_EQ(size - 64, s->pos());
            if (lzma) {
                ASSERT_EQ(0, w->reinit());
            }
            const CZqBasicPointer p2 = w->GenerateCurrentPointer();
            ASSERT_TRUE(WriteAll(*w, s, second));
            ASSERT_TRUE(CloseAll(*w, s));
            ASSERT_GE(s->close(nullptr, 0), 0);
            w.reset();
            s.reset();

            const QByteArray v1 = ReadFile(dir.path() + "/x.part0001.zq");
            ASSERT_EQ(size, v1.size());
            // Type field 0x02 or 0x04 padded by `left` bytes: 0x83/0x85 .. 0x00.
            EXPECT_EQ(char((lzma ? 0x04 : 0x02) | 0x80), v1.at(256));
            EXPECT_EQ(char(0), v1.at(256 + int(left)));

            IBaseStorageRPtr r = NewVolR(dir.path() + "/x.part0001.zq");
            CZqBlockRdr rdr(r);
            EXPECT_EQ(first, ReadAt(rdr, p1, first.size()));
            EXPECT_EQ(second, ReadAt(rdr, p2, second.size()));
        }
    }
}

TEST(BlockStream, FlippedBytesNeverGiveWrongData)
{
    for (int level : {-1, 5}) {
        QTemporaryDir dir;
        const QString path = dir.path() + "/x.zq";
        const QByteArray data = TextBytes(3000, 3);
        {
            IBaseStorageWPtr s = NewVolW(path, 0);
            QSharedPointer<CZqBlockW> w;
            if (level < 0)
                w.reset(new CZqPlainBlockW(s, 700));
            else
                w.reset(new CZqLZMABlockW(s, 400, 1 << 14, level));
            ASSERT_TRUE(WriteAll(*w, s, data));
            ASSERT_TRUE(CloseAll(*w, s));
            ASSERT_GE(s->close(nullptr, 0), 0);
        }
        const QByteArray good = ReadFile(path);
        for (int at = 0; at < good.size(); ++at) {
            QByteArray bad = good;
            bad[at] = char(bad[at] ^ 0x10);
            ASSERT_TRUE(WriteFile(path, bad));
            IBaseStorageRPtr r;
            try {
                r = NewVolR(path);
            } catch (long long code) {
                // A damaged header or tail; a tail whose catalog pointer is
                // unreadable sends the reader to a next volume (-13).
                EXPECT_TRUE(code == -1 || code == -13) << "at " << at << " code " << code;
                EXPECT_FALSE(at >= 256 && at < good.size() - 64) << "at " << at;
                continue;
            }
            CZqBlockRdr rdr(r);
            qint64 result = 0;
            const QByteArray back = ReadAt(rdr, CZqBasicPointer(1, 256, 0), data.size(), &result);
            const bool inData = at >= 256 && at < good.size() - 64;
            if (inData) {
                // Every byte of a block is covered: its type, length, payload,
                // end byte and checksum.
                EXPECT_TRUE(result == -1 || result == -100) << "level " << level << " at " << at << " result " << result;
            } else if (!back.isEmpty()) {
                EXPECT_EQ(data, back) << "at " << at;
            }
        }
    }
}

TEST(BlockStream, ReadingAcrossEmptyAndPaddedBlocks)
{
    QTemporaryDir dir;
    const QByteArray raw = Block(1, "xy") + Block(1, QByteArray()) + Block(1, "abc", 4) + Block(1, "d", 1);
    const QString path = RawVolume(dir.path(), raw);
    CZqBlockRdr rdr(NewVolR(path));
    EXPECT_EQ(QByteArray("xyabcd"), ReadAt(rdr, CZqBasicPointer(1, 256, 0), 6));
    // A pointer into the padded block.
    const qint64 third = 256 + Block(1, "xy").size() + Block(1, QByteArray()).size();
    EXPECT_EQ(QByteArray("bcd"), ReadAt(rdr, CZqBasicPointer(1, third, 1), 3));
    // An offset beyond its stored block does not run into the next chain.
    EXPECT_FALSE(rdr.seek(CZqBasicPointer(1, 256, 3)));
    EXPECT_FALSE(rdr.seek(CZqBasicPointer(0, 256, 0)));
    EXPECT_FALSE(rdr.seek(CZqBasicPointer(1, -1, 0)));
    EXPECT_FALSE(rdr.seek(CZqBasicPointer(1, 256, -1)));
    EXPECT_FALSE(rdr.seek(CZqBasicPointer(qint64(1) << 40, 256, 0)));
}

TEST(BlockStream, EndOfTheStream)
{
    QTemporaryDir dir;
    const QString path = RawVolume(dir.path(), Block(1, "last"));
    CZqBlockRdr rdr(NewVolR(path));
    ASSERT_TRUE(rdr.seek(CZqBasicPointer(1, 256, 0)));
    char buf[8];
    // The tail's NULL, then no volume 2: -13, and from then on 0x01 bytes.
    EXPECT_EQ(-13, rdr.read(buf, 5));
    EXPECT_TRUE(rdr.AtEnd());
    EXPECT_EQ(-13, rdr.GetVolStatus());
    EXPECT_EQ(3, rdr.read(buf, 3));
    EXPECT_EQ(QByteArray(3, '\x01'), QByteArray(buf, 3));
    // A pointer past the blocks fails the same way.
    CZqBlockRdr again(NewVolR(path));
    EXPECT_FALSE(again.seek(CZqBasicPointer(1, 256 + Block(1, "last").size(), 0)));
    EXPECT_EQ(-13, again.GetVolStatus());
    // A pointer into a missing volume.
    CZqBlockRdr missing(NewVolR(path));
    EXPECT_FALSE(missing.seek(CZqBasicPointer(3, 256, 0)));
    EXPECT_EQ(-13, missing.GetVolStatus());
    // Reading before any seek.
    CZqBlockRdr fresh(NewVolR(path));
    EXPECT_EQ(-1, fresh.read(buf, 1));
    EXPECT_EQ(0, fresh.read(buf, 0));
}

TEST(BlockStream, WrongTypesAndChainsFail)
{
    CZqLzmaEncoder enc;
    ASSERT_EQ(0, enc.Init(5, 1 << 16));
    QByteArray props(5, '\0');
    ASSERT_EQ(5, enc.WriteProperties(props.data(), 5));
    const QByteArray data = TextBytes(20000, 9);
    const QByteArray chain = props + Lzma1Stream(enc, data);
    const QByteArray start = Block(2, chain.left(100));
    const QByteArray next = Block(3, chain.mid(100));
    struct Case
    {
        const char* name;
        QByteArray raw;
    } cases[] = {
        {"continuationFirst", next},
        {"lzma2ContinuationOfLzma", start + Block(5, chain.mid(100))},
        {"lzmaContinuationAfterStored", Block(1, "ab") + next},
        {"unknownType", Block(7, "abc")},
        {"negativeType", Block(0, "abc").replace(0, 1, "\x03")},
        {"propsTooShort", Block(2, props.left(3))},
        {"hugeDictionary", Block(2, QByteArray("\x5D\xFF\xFF\xFF\xFF") + chain.mid(5, 50))},
        {"damagedStream", Block(2, props + QByteArray(200, '\x7F'))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        CZqBlockRdr rdr(NewVolR(RawVolume(dir.path(), c.raw)));
        qint64 result = 0;
        ReadAt(rdr, CZqBasicPointer(1, 256, 0), 150, &result);
        EXPECT_TRUE(result == -100 || result < 0) << result;
    }
    // The same chain in order reads, and a pointer naming its continuation
    // block fails: it has no start block before it.
    QTemporaryDir dir;
    CZqBlockRdr rdr(NewVolR(RawVolume(dir.path(), start + next)));
    EXPECT_EQ(data, ReadAt(rdr, CZqBasicPointer(1, 256, 0), data.size()));
    EXPECT_FALSE(rdr.seek(CZqBasicPointer(1, 256 + start.size(), 0)));
}

TEST(BlockStream, TwoStreamLzmaChainUnderRandomBlockCuts)
{
    CZqLzmaEncoder enc;
    ASSERT_EQ(0, enc.Init(9, 1 << 16));
    QByteArray props(5, '\0');
    ASSERT_EQ(5, enc.WriteProperties(props.data(), 5));
    const QByteArray a = TextBytes(60000, 1), b = RandomBytes(20000, 2);
    const QByteArray chain = props + Lzma1Stream(enc, a) + Lzma1Stream(enc, b);
    for (quint32 seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        QTemporaryDir dir;
        IBaseStorageRPtr r = NewVolR(RawVolume(dir.path(), CutIntoBlocks(chain, 2, seed)));
        CZqBlockRdr rdr(r);
        EXPECT_EQ(a + b, ReadAt(rdr, CZqBasicPointer(1, 256, 0), a.size() + b.size()));
        // Seeks inside the chain, forwards and backwards.
        for (int off : {59999, 60000, 60001, 5, 79999, 30000}) {
            EXPECT_EQ((a + b).mid(off, 1), ReadAt(rdr, CZqBasicPointer(1, 256, off), 1)) << off;
        }
    }
}

TEST(BlockStream, TwoStreamLzma2ChainMadeWithLiblzma)
{
    lzma_options_lzma opt;
    ASSERT_FALSE(lzma_lzma_preset(&opt, 6));
    opt.dict_size = 1 << 20;
    lzma_filter f = {LZMA_FILTER_LZMA2, &opt};
    uint8_t prop = 0;
    ASSERT_EQ(LZMA_OK, lzma_properties_encode(&f, &prop));
    const QByteArray a = TextBytes(100000, 3), b = RandomBytes(30000, 4);
    const QByteArray chain = QByteArray(1, char(prop)) + Lzma2Stream(a, opt) + Lzma2Stream(b, opt);
    for (quint32 seed = 1; seed <= 6; ++seed) {
        QTemporaryDir dir;
        CZqBlockRdr rdr(NewVolR(RawVolume(dir.path(), CutIntoBlocks(chain, 4, seed))));
        EXPECT_EQ(a + b, ReadAt(rdr, CZqBasicPointer(1, 256, 0), a.size() + b.size())) << seed;
        EXPECT_EQ(b.right(10), ReadAt(rdr, CZqBasicPointer(1, 256, a.size() + b.size() - 10), 10));
    }
}

// A chain whose reader is slower than its decoding (files of a few bytes
// each) holds at most about a MiB decoded ahead of the reader, whatever the
// chain's size: its thread waits for the reader instead of keeping the rest
// of the chain in fresh memory. Every byte reads back, across the small
// chunks, on one thread and on two.
TEST(BlockStream, TheChainBeingReadHoldsLittleDecodedAheadOfItsReader)
{
    lzma_options_lzma opt;
    ASSERT_FALSE(lzma_lzma_preset(&opt, 1));
    opt.dict_size = 2 << 20;
    lzma_filter f = {LZMA_FILTER_LZMA2, &opt};
    uint8_t prop = 0;
    ASSERT_EQ(LZMA_OK, lzma_properties_encode(&f, &prop));
    const QByteArray piece = TextBytes(1 << 20, 5);
    const QByteArray data = piece.repeated(6) + RandomBytes(70000, 6);
    const QByteArray chain = QByteArray(1, char(prop)) + Lzma2Stream(data, opt);
    const qint64 bound = CZqChainPrefetch::FrontHoldBytes + CZqChainPrefetch::ChunkBytes;
    ASSERT_GT(data.size(), 4 * bound);
    QTemporaryDir dir;
    const QString path = RawVolume(dir.path(), CutIntoBlocks(chain, 4, 7));
    for (const int threads : {1, 2}) {
        SCOPED_TRACE(threads);
        CZqChainPrefetch prefetch(NewVolR(path), threads);
        int switched = 0;
        ASSERT_TRUE(prefetch.Seek(1, 256, switched));
        CZqChainJobPtr job;
        CZqBasicPointer end;
        bool tooLarge = false;
        ASSERT_EQ(0, prefetch.Next(job, end, tooLarge));
        ASSERT_FALSE(tooLarge);
        // Before anything is read: the thread stops for the reader.
        while (!job->WaitsForReader())
            QThread::yieldCurrentThread();
        EXPECT_GE(job->Held(), CZqChainPrefetch::FrontHoldBytes);
        EXPECT_LT(job->Held(), bound);
        QSharedPointer<CZqBlockR> block;
        ASSERT_EQ(0, CZqChainBlockR::Open(job, block));
        QByteArray got;
        char buffer[40000];
        for (;;) {
            for (qint64 n; (n = block->read(buffer, sizeof(buffer))) > 0;) {
                got.append(buffer, int(n));
                ASSERT_LT(job->Held(), bound) << got.size();
            }
            const int r = block->NextData();
            if (r != 0) {
                EXPECT_EQ(1, r);
                break;
            }
        }
        EXPECT_TRUE(got == data) << got.size();
    }
}

TEST(BlockStream, SeekInsideTheLoadedBatchReadsNothing)
{
    QTemporaryDir dir;
    const QByteArray data = RandomBytes(5000, 5);
    const QString path = RawVolume(dir.path(), Block(1, data));
    QSharedPointer<CCountingR> counting(new CCountingR(NewVolR(path)));
    CZqBlockRdr rdr(counting);
    EXPECT_EQ(data.mid(10, 5), ReadAt(rdr, CZqBasicPointer(1, 256, 10), 5));
    const int reads = counting->reads;
    EXPECT_EQ(data.mid(4000, 50), ReadAt(rdr, CZqBasicPointer(1, 256, 4000), 50));
    EXPECT_EQ(data.mid(0, 50), ReadAt(rdr, CZqBasicPointer(1, 256, 0), 50));
    EXPECT_EQ(reads, counting->reads);
}

TEST(BlockStream, LzmaChainInClosedPartsCarriesItsPropertiesOnce)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/x.zq";
    const QByteArray a = TextBytes(9000, 6), b = TextBytes(7000, 7), c = RandomBytes(3000, 8);
    CZqBasicPointer pa, pb, pc;
    {
        IBaseStorageWPtr s = NewVolW(path, 0);
        CZqLZMABlockW w(s, 1000, 4096, 5);
        // Nothing written: close writes nothing.
        EXPECT_EQ(0, w.close(nullptr, 0));
        EXPECT_EQ(256, s->pos());
        pa = w.GenerateCurrentPointer();
        ASSERT_TRUE(WriteAll(w, s, a));
        ASSERT_EQ(0, w.close(nullptr, 0));
        pb = w.GenerateCurrentPointer();
        ASSERT_TRUE(WriteAll(w, s, b));
        ASSERT_EQ(0, w.close(nullptr, 0));
        pc = w.GenerateCurrentPointer();
        ASSERT_TRUE(WriteAll(w, s, c));
        ASSERT_EQ(0, w.close(nullptr, 0));
        ASSERT_GE(s->close(nullptr, 0), 0);
    }
    EXPECT_EQ(pa.position, pb.position);
    EXPECT_EQ(qint64(a.size()), pb.offset);
    EXPECT_EQ(qint64(a.size() + b.size()), pc.offset);
    // One start block, all others continuations.
    const QByteArray bytes = ReadFile(path);
    int pos = 256, starts = 0, blocks = 0;
    while (static_cast<unsigned char>(bytes.at(pos)) != 0x01) {
        CZqInt type, len;
        pos += int(type.DeSerialize(bytes.constData() + pos, 10));
        pos += int(len.DeSerialize(bytes.constData() + pos, 10));
        starts += type.value() == 2;
        ++blocks;
        EXPECT_TRUE(type.value() == 2 || type.value() == 3);
        pos += int(len.value()) + 5;
    }
    EXPECT_EQ(1, starts);
    EXPECT_GT(blocks, 5);
    CZqBlockRdr rdr(NewVolR(path));
    EXPECT_EQ(c, ReadAt(rdr, pc, c.size()));
    EXPECT_EQ(a + b + c, ReadAt(rdr, pa, a.size() + b.size() + c.size()));
    EXPECT_EQ(b, ReadAt(rdr, pb, b.size()));
}

TEST(BlockStream, EncryptedRoundTripAcrossVolumes)
{
    for (int level : {-1, 5}) {
        SCOPED_TRACE(level);
        QTemporaryDir dir;
        const QString path = dir.path() + "/x.zq";
        const QString password = QString::fromUtf8("pässwört");
        QList<QByteArray> items;
        QList<CZqBasicPointer> ptrs;
        for (int i = 0; i < 8; ++i)
            items << (i % 2 ? RandomBytes(3000 + 997 * i, quint32(i)) : TextBytes(9000 + 1500 * i, quint32(i)));
        {
            CZqCryptoManPtr crypto(new CZqCryptoMan);
            IBaseStorageWPtr vol(new CZqVolW(path, items.size(), 6000, 4, 256, 64, true, password, crypto));
            IBaseStorageWPtr s(new CZqEncrFilter(vol, crypto));
            QSharedPointer<CZqBlockW> w;
            if (level < 0)
                w.reset(new CZqPlainBlockW(s, 2000));
            else
                w.reset(new CZqLZMABlockW(s, 1500, 8192, level));
            for (const QByteArray& it : items) {
                ptrs << w->GenerateCurrentPointer();
                ASSERT_TRUE(WriteAll(*w, s, it, 777));
            }
            ASSERT_TRUE(CloseAll(*w, s));
            ASSERT_GE(s->close(nullptr, 0), 0);
            EXPECT_GE(s->GetVolCount(), 3);
        }
        const QStringList files = Files(dir.path());
        ASSERT_GE(files.size(), 3);
        for (int v = 0; v + 1 < files.size(); ++v) {
            EXPECT_EQ(6000, QFileInfo(dir.path() + "/" + files.at(v)).size()) << files.at(v).toStdString();
            const QByteArray head = ReadFile(dir.path() + "/" + files.at(v)).left(256);
            EXPECT_FALSE(head.contains(" t:"));
            EXPECT_TRUE(head.contains(" e:1/10000 x:"));
        }
        CZqCryptoManPtr crypto(new CZqCryptoMan);
        IBaseStorageRPtr vol(new CZqVolR(dir.path() + "/x.part0002.zq", password, crypto));
        EXPECT_EQ(items.size(), vol->GetItemsCnt());
        EXPECT_EQ(CZqBasicPointer(1, 256, 0), *vol->GetHeaderPtr());
        IBaseStorageRPtr s(new CZqDecrFilter(vol, crypto));
        CZqBlockRdr rdr(s);
        for (int i = items.size() - 1; i >= 0; --i)
            EXPECT_EQ(items.at(i), ReadAt(rdr, ptrs.at(i), items.at(i).size())) << i;

        // A wrong password is refused on the first header.
        try {
            CZqVolR wrong(path.left(path.size() - 3) + ".part0001.zq", QStringLiteral("wrong"),
                          CZqCryptoManPtr(new CZqCryptoMan));
            ADD_FAILURE() << "opened with a wrong password";
        } catch (long long code) {
            EXPECT_EQ(-6, code);
        }
    }
}

namespace {

struct CCancelAfter : CMyGagProgress
{
    int calls = 0;
    int cancelAt = -1;
};

int CountingProgress(void* record, unsigned long long, unsigned long long)
{
    CCancelAfter* p = static_cast<CCancelAfter*>(record);
    ++p->calls;
    return p->cancelAt >= 0 && p->calls >= p->cancelAt ? -1 : 0;
}

} // namespace

TEST(BlockStream, CompressionAsksTheProgressRecordAndStopsOnCancel)
{
    QTemporaryDir dir;
    IBaseStorageWPtr s = NewVolW(dir.path() + "/x.zq", 0);
    CZqLZMABlockW w(s, 4096, 1 << 16, 5);
    CCancelAfter progress;
    progress.Progress = &CountingProgress;
    w.SetIProgress(&progress);
    const QByteArray data = TextBytes(300000, 12);
    // Empty writes take nothing and write nothing.
    EXPECT_EQ(0, w.write(data.constData(), 0));
    EXPECT_EQ(0, w.close(nullptr, 0));
    EXPECT_EQ(256, s->pos());
    ASSERT_TRUE(WriteAll(w, s, data.left(100000)));
    EXPECT_GT(progress.calls, 0);
    progress.cancelAt = progress.calls + 1;
    EXPECT_EQ(-1, w.write(data.constData() + 100000, 200000));
}

// A block whose payload decodes to several batches: the batches after the
// first are decoded ahead on a helper thread while the caller reads.
TEST(BlockStream, BlockOfManyBatchesReadsBackAndFailsOnDamageFarIn)
{
    CZqLzmaEncoder enc;
    ASSERT_EQ(0, enc.Init(5, 1 << 20));
    QByteArray props(5, '\0');
    ASSERT_EQ(5, enc.WriteProperties(props.data(), 5));
    const QByteArray a = TextBytes(3 << 20, 21), b = RandomBytes(300000, 22);
    const QByteArray streams = Lzma1Stream(enc, a) + Lzma1Stream(enc, b);
    const QByteArray all = a + b;
    {
        QTemporaryDir dir;
        CZqBlockRdr rdr(NewVolR(RawVolume(dir.path(), Block(2, props + streams))));
        EXPECT_EQ(all, ReadAt(rdr, CZqBasicPointer(1, 256, 0), all.size()));
        for (int off : {all.size() - 7, (2 << 20) + 3, 17, (3 << 20) + 100}) {
            EXPECT_EQ(all.mid(off, 7), ReadAt(rdr, CZqBasicPointer(1, 256, off), 7)) << off;
        }
    }
    // Damage near the end of the payload, with a checksum that matches it,
    // met while a later batch is decoded ahead: the read ends, and never
    // with the original bytes.
    QByteArray damaged = streams;
    for (int i = damaged.size() - 2000; i < damaged.size() - 1000; ++i)
        damaged[i] = char(0x7F);
    QTemporaryDir dir;
    CZqBlockRdr rdr(NewVolR(RawVolume(dir.path(), Block(2, props + damaged))));
    qint64 result = 0;
    const QByteArray got = ReadAt(rdr, CZqBasicPointer(1, 256, 0), all.size(), &result);
    EXPECT_TRUE(result < 0 || got != all) << result;
}
