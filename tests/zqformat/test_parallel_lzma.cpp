// The LZMA block writer with several encoder threads: chains read back through
// the block reader across pieces, closes, volumes and encryption, and hold
// one property header followed by one stream per piece; cancel and a failing
// piece end the call with -1 and leave no thread behind; the thread count
// follows cores, content and memory.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <chrono>
#include <thread>

#include "VolumeKit.h"
#include "engine/MyGagProgress.h"
#include "zqformat/ZqBlockRdr.h"
#include "zqformat/ZqCryptoMan.h"
#include "zqformat/ZqDecrFilter.h"
#include "zqformat/ZqEncoderPool.h"
#include "zqformat/ZqEncrFilter.h"
#include "zqformat/ZqInt.h"
#include "zqformat/ZqLZMABlockW.h"
#include "zqformat/ZqLzmaCoder.h"
#include "zqformat/ZqVolR.h"
#include "zqformat/ZqVolW.h"

using namespace volkit;

namespace {

int ThreadsOfProcess()
{
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

// The process's thread count once threads that were joined have left it: a
// joined thread is done with our code, but the kernel may list it for a
// moment longer. Gives up after five seconds with the count then.
int ThreadsOfProcessSettled(int expected)
{
    for (int i = 0; i < 500 && ThreadsOfProcess() != expected; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return ThreadsOfProcess();
}

QByteArray ReadAtOrFailure(CZqBlockRdr& rdr, const CZqBasicPointer& p, int len)
{
    if (!rdr.seek(p))
        return "<seek failed>";
    QByteArray out(len, '\0');
    const qint64 r = rdr.read(out.data(), len);
    return r == len ? out : "<read " + QByteArray::number(r) + ">";
}

// The payloads of the blocks of a single plain volume, and their types.
QByteArray ChainOfVolume(const QByteArray& bytes, QList<qint64>* types)
{
    QByteArray chain;
    int pos = 256;
    while (static_cast<unsigned char>(bytes.at(pos)) != 0x01) {
        CZqInt type, len;
        pos += int(type.DeSerialize(bytes.constData() + pos, 10));
        pos += int(len.DeSerialize(bytes.constData() + pos, 10));
        types->append(type.value());
        chain += bytes.mid(pos, int(len.value()));
        pos += int(len.value()) + 5;
    }
    return chain;
}

struct CRecordingProgress : CMyGagProgress
{
    std::thread::id caller;
    int calls = 0;
    int cancelAt = -1;
    bool wrongThread = false;
    quint64 lastIn = 0;
    bool backwards = false;
};

int RecordProgress(void* record, unsigned long long in, unsigned long long out)
{
    CRecordingProgress* p = static_cast<CRecordingProgress*>(record);
    if (std::this_thread::get_id() != p->caller)
        p->wrongThread = true;
    if (out != 0 && in < p->lastIn)
        p->backwards = true;
    if (out != 0)
        p->lastIn = in;
    ++p->calls;
    return p->cancelAt >= 0 && p->calls >= p->cancelAt ? -1 : 0;
}

// A piece that runs until the pool tells it to stop.
qint64 EndlessPiece(CZqLzmaEncoder&, const char*, qint64, char*, qint64, ZqCoderProgressFunc progress, void* record)
{
    while (progress(record, 1, 1) == 0)
        QThread::msleep(2);
    return -1;
}

} // namespace

// Items written in pieces of odd sizes, with closes between some of them,
// over one unlimited volume and over many tiny ones: every item reads back at
// its pointer through the unchanged reader, and a single volume's chain is
// the property bytes once plus exactly one stream per piece.
TEST(ParallelLzma, ChainsReadBackAndHoldOneStreamPerPiece)
{
    const int piece = 16384;
    struct Case
    {
        int threads;
        qint64 volSize;
    } cases[] = {{2, 0}, {4, 0}, {3, 5000}, {8, 40000}};
    QList<QByteArray> items;
    for (int i = 0; i < 12; ++i)
        items << (i % 3 == 2 ? RandomBytes(7000 + 3001 * i, quint32(i)) : TextBytes(20000 + 9000 * i, quint32(i)));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.threads << " threads, volume " << c.volSize);
        QTemporaryDir dir;
        const QString path = dir.path() + "/x.zq";
        QList<CZqBasicPointer> ptrs;
        int streams = 0;
        {
            IBaseStorageWPtr s(new CZqVolW(path, 1, c.volSize, 4, 256, 64, false, QString(), nullptr));
            CZqLZMABlockW w(s, 1500, piece, 5, c.threads);
            ASSERT_EQ(c.threads, w.threads());
            qint64 part = 0;
            for (int i = 0; i < items.size(); ++i) {
                ptrs << w.GenerateCurrentPointer();
                ASSERT_TRUE(WriteAll(w, s, items.at(i), 777 + 1000 * i));
                part += items.at(i).size();
                if (i % 5 == 4 || i + 1 == items.size()) {
                    ASSERT_TRUE(CloseAll(w, s));
                    streams += int((part + piece - 1) / piece);
                    part = 0;
                }
            }
            ASSERT_GE(s->close(nullptr, 0), 0);
        }
        const QStringList files = Files(dir.path());
        if (c.volSize == 0) {
            ASSERT_EQ(1, files.size());
            QList<qint64> types;
            const QByteArray chain = ChainOfVolume(ReadFile(path), &types);
            EXPECT_EQ(1, types.count(2));
            EXPECT_EQ(2, types.first());
            EXPECT_EQ(types.size() - 1, types.count(3));
            CZqLzmaEncoder enc;
            ASSERT_EQ(0, enc.Init(5, piece));
            char props[5];
            ASSERT_EQ(5, enc.WriteProperties(props, 5));
            EXPECT_EQ(QByteArray(props, 5), chain.left(5));
            CZqLzmaDecoder dec;
            ASSERT_EQ(0, dec.Init(CZqLzmaDecoder::Lzma1, chain.constData(), 5));
            QByteArray out(1 << 20, '\0'), all;
            qint64 at = 5;
            for (;;) {
                qint64 used = 0, made = 0;
                ASSERT_EQ(0, dec.Decode(chain.constData() + at, chain.size() - at, out.data(), out.size(), used, made));
                at += used;
                all.append(out.constData(), int(made));
                if (at == chain.size() && !dec.MayHaveMore())
                    break;
            }
            EXPECT_EQ(streams, dec.StreamsEnded());
            QByteArray expected;
            for (const QByteArray& it : items)
                expected += it;
            EXPECT_TRUE(all == expected);
        } else {
            EXPECT_GE(files.size(), 3);
        }
        IBaseStorageRPtr r(new CZqVolR(dir.path() + "/" + files.first(), QString(), nullptr));
        CZqBlockRdr rdr(r);
        for (int i = items.size() - 1; i >= 0; --i)
            EXPECT_TRUE(items.at(i) == ReadAtOrFailure(rdr, ptrs.at(i), items.at(i).size())) << i;
    }
}

TEST(ParallelLzma, EncryptedVolumesReadBack)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/x.zq";
    const QString password = QStringLiteral("secret");
    QList<QByteArray> items;
    QList<CZqBasicPointer> ptrs;
    for (int i = 0; i < 6; ++i)
        items << (i % 2 ? RandomBytes(9000 + 997 * i, quint32(i)) : TextBytes(30000 + 1500 * i, quint32(i)));
    {
        CZqCryptoManPtr crypto(new CZqCryptoMan);
        IBaseStorageWPtr vol(new CZqVolW(path, items.size(), 7000, 4, 256, 64, true, password, crypto));
        IBaseStorageWPtr s(new CZqEncrFilter(vol, crypto));
        CZqLZMABlockW w(s, 1500, 8192, 6, 3);
        for (const QByteArray& it : items) {
            ptrs << w.GenerateCurrentPointer();
            ASSERT_TRUE(WriteAll(w, s, it, 5000));
        }
        ASSERT_TRUE(CloseAll(w, s));
        ASSERT_GE(s->close(nullptr, 0), 0);
    }
    ASSERT_GE(Files(dir.path()).size(), 3);
    CZqCryptoManPtr crypto(new CZqCryptoMan);
    IBaseStorageRPtr vol(new CZqVolR(dir.path() + "/x.part0001.zq", password, crypto));
    IBaseStorageRPtr s(new CZqDecrFilter(vol, crypto));
    CZqBlockRdr rdr(s);
    for (int i = 0; i < items.size(); ++i)
        EXPECT_TRUE(items.at(i) == ReadAtOrFailure(rdr, ptrs.at(i), items.at(i).size())) << i;
}

// Progress reaches the record only on the caller's thread, never going
// backwards; a cancel there stops every piece, the call fails with -1, later
// calls fail too, and no encoder thread survives the writer.
TEST(ParallelLzma, CancelStopsAllPiecesAndLeavesNoThread)
{
    const int before = ThreadsOfProcess();
    // Two threads per stream: the plug-in's encoders run a match-finder
    // thread each, which must end with them too.
    for (int perStream : {1, 2}) {
        for (bool endless : {false, true}) {
            SCOPED_TRACE(testing::Message() << (endless ? "pieces that never end" : "real pieces") << ", "
                                            << perStream << " threads per stream");
            QTemporaryDir dir;
            IBaseStorageWPtr s(new CZqVolW(dir.path() + "/x.zq", 1, 0, 4, 256, 64, false, QString(), nullptr));
            CRecordingProgress progress;
            progress.caller = std::this_thread::get_id();
            progress.Progress = &RecordProgress;
            {
                CZqLZMABlockW w(s, 4096, 1 << 16, 5, 4, perStream);
                w.SetIProgress(&progress);
                if (endless)
                    w.SetPieceEncoder(&EndlessPiece);
                const QByteArray data = TextBytes(1 << 20, 3);
                if (!endless) {
                    // A first part goes through, with progress along the way.
                    ASSERT_TRUE(WriteAll(w, s, data.left(600000)));
                    ASSERT_TRUE(CloseAll(w, s));
                    EXPECT_GT(progress.calls, 0);
                    EXPECT_FALSE(progress.backwards);
                    EXPECT_GT(ThreadsOfProcess(), before);
                }
                progress.cancelAt = progress.calls + 3;
                const qint64 r = w.write(data.constData(), data.size());
                const int c = r < 0 ? int(r) : w.close(nullptr, 0);
                EXPECT_EQ(-1, c);
                EXPECT_EQ(-1, w.write(data.constData(), 10));
                EXPECT_EQ(-1, w.close(nullptr, 0));
                EXPECT_EQ(-1, w.reinit());
            }
            EXPECT_FALSE(progress.wrongThread);
            EXPECT_EQ(before, ThreadsOfProcessSettled(before));
        }
    }
}

TEST(ParallelLzma, AFailingPieceFailsTheWrite)
{
    for (int failing : {0, 2, 5}) {
        SCOPED_TRACE(failing);
        QTemporaryDir dir;
        IBaseStorageWPtr s(new CZqVolW(dir.path() + "/x.zq", 1, 0, 4, 256, 64, false, QString(), nullptr));
        std::atomic<int> count{0};
        const int before = ThreadsOfProcess();
        {
            CZqLZMABlockW w(s, 4096, 8192, 5, 3);
            w.SetPieceEncoder([&count, failing](CZqLzmaEncoder& enc, const char* in, qint64 len, char* out,
                                                qint64 room, ZqCoderProgressFunc progress, void* record) -> qint64 {
                if (count++ == failing)
                    return -1;
                return enc.Encode(in, len, out, room, progress, record);
            });
            const QByteArray data = TextBytes(8192 * 7 + 100, 5);
            qint64 r = w.write(data.constData(), data.size());
            if (r >= 0)
                r = w.close(nullptr, 0);
            EXPECT_EQ(-1, r);
        }
        EXPECT_EQ(before, ThreadsOfProcessSettled(before));
    }
}

TEST(ParallelLzma, ThreadCountFollowsCoresContentAndMemory)
{
    const qint64 MiB = 1 << 20;
    const qint64 GiB = qint64(1) << 30;
    struct Case
    {
        int level;
        qint64 piece, content;
        int cores;
        qint64 budget;
        int expected;
    } cases[] = {
        {5, 32 * MiB, 258 * MiB, 8, 3 * GiB, 8},
        {5, 32 * MiB, 258 * MiB, 4, 3 * GiB, 4},
        {5, 32 * MiB, 70 * MiB, 8, 3 * GiB, 3},   // three pieces
        {5, 20 * MiB + 1024, 20 * MiB, 8, 3 * GiB, 1}, // one piece: as with one thread
        {5, 32 * MiB, 258 * MiB, 1, 3 * GiB, 1},
        {5, 32 * MiB, 258 * MiB, 8, 200 * MiB, 1},
        {9, 96 * MiB, 2 * GiB, 16, 3 * GiB, 3},   // about 870 MiB each
        {6, 64 * MiB, 2 * GiB, 16, 3 * GiB, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " content " << c.content << " cores " << c.cores);
        EXPECT_EQ(c.expected, CZqEncoderPool::ThreadsFor(c.level, c.piece, c.content, c.cores, c.budget));
    }
    EXPECT_GT(CZqEncoderPool::MemoryBudget(), 0);
    EXPECT_LE(CZqEncoderPool::MemoryBudget(), 3 * GiB);
    // A stream's encoder gets a second thread only where every stream can.
    EXPECT_EQ(2, CZqEncoderPool::ThreadsPerStream(1, 2));
    EXPECT_EQ(2, CZqEncoderPool::ThreadsPerStream(4, 8));
    EXPECT_EQ(1, CZqEncoderPool::ThreadsPerStream(5, 8));
    EXPECT_EQ(1, CZqEncoderPool::ThreadsPerStream(8, 8));
    EXPECT_EQ(1, CZqEncoderPool::ThreadsPerStream(1, 1));
}

// With one encoder thread, a stream starts coding with its first bytes and
// reads the input buffer while the writer still fills it: the chain reads
// back at every item's pointer (the streams after the first are coded as
// before), a cancel while the writer waits for the stream fails the close,
// and a writer dropped in the middle of a stream leaves no thread behind.
TEST(ParallelLzma, AStreamCodedWhileItsInputIsWrittenReadsBackAndStops)
{
    const int piece = 1 << 16;
    QList<QByteArray> items;
    for (int i = 0; i < 9; ++i)
        items << (i % 4 == 3 ? RandomBytes(5000 + 1000 * i, quint32(i)) : TextBytes(9000 + 7000 * i, quint32(i)));
    const int before = ThreadsOfProcess();
    {
        QTemporaryDir dir;
        const QString path = dir.path() + "/x.zq";
        QList<CZqBasicPointer> ptrs;
        {
            IBaseStorageWPtr s(new CZqVolW(path, 1, 0, 4, 256, 64, false, QString(), nullptr));
            CZqLZMABlockW w(s, 1500, piece, 5, 1, 2);
            w.SetChainPerStream(true);
            QList<qint64> offsets;
            for (int i = 0; i < items.size(); ++i) {
                offsets << w.InputOffset();
                ASSERT_TRUE(WriteAll(w, s, items.at(i), 999));
                if (i == 0 && w.UsesPlugin()) {
                    // Coding runs before the stream's input is complete.
                    EXPECT_GT(ThreadsOfProcess(), before);
                }
            }
            ASSERT_TRUE(CloseAll(w, s));
            // Every stream is a chain of its own: pointers are known once
            // everything is out.
            for (qint64 offset : offsets) {
                CZqBasicPointer p;
                ASSERT_TRUE(w.ResolvePointer(offset, p));
                ptrs << p;
            }
            ASSERT_GE(s->close(nullptr, 0), 0);
        }
        IBaseStorageRPtr r(new CZqVolR(path, QString(), nullptr));
        CZqBlockRdr rdr(r);
        for (int i = items.size() - 1; i >= 0; --i)
            EXPECT_TRUE(items.at(i) == ReadAtOrFailure(rdr, ptrs.at(i), items.at(i).size())) << i;
    }
    {
        QTemporaryDir dir;
        IBaseStorageWPtr s(new CZqVolW(dir.path() + "/x.zq", 1, 0, 4, 256, 64, false, QString(), nullptr));
        CZqLZMABlockW w(s, 1500, piece, 5, 1, 2);
        w.SetChainPerStream(true);
        CRecordingProgress progress;
        progress.Progress = &RecordProgress;
        progress.caller = std::this_thread::get_id();
        progress.cancelAt = 1;
        w.SetIProgress(&progress);
        ASSERT_TRUE(WriteAll(w, s, items.at(2)));
        EXPECT_EQ(-1, w.close(nullptr, 0));
        EXPECT_FALSE(progress.wrongThread);
    }
    EXPECT_EQ(before, ThreadsOfProcessSettled(before));
    {
        QTemporaryDir dir;
        IBaseStorageWPtr s(new CZqVolW(dir.path() + "/x.zq", 1, 0, 4, 256, 64, false, QString(), nullptr));
        CZqLZMABlockW w(s, 1500, piece, 5, 1, 2);
        w.SetChainPerStream(true);
        ASSERT_TRUE(WriteAll(w, s, items.at(4).left(piece / 2)));
    }
    EXPECT_EQ(before, ThreadsOfProcessSettled(before));
}

// A coder gives back the part of its input buffer that it has taken into its
// own window. What it has not read yet must stay: every item of streams of
// several MiB, written in small pieces as a tree of small files writes them,
// reads back, both where one stream is coded while its input is written
// (also the stream that refills the buffer after the first one took it
// whole) and where pieces are coded on threads of their own.
TEST(ParallelLzma, CodersThatGiveBackTheirTakenInputReadBack)
{
    struct Case
    {
        const char* what;
        int threads;
        int piece;
    } cases[] = {
        {"one stream coded as it is written", 1, 2 << 20},
        {"pieces on encoder threads", 3, 1 << 20},
    };
    QList<QByteArray> items;
    qint64 total = 0;
    for (quint32 i = 0; total < 5 << 20; ++i) {
        items << TextBytes(200 + int(i * 7919 % 3000), i);
        total += items.last().size();
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.path() + "/x.zq";
        QList<CZqBasicPointer> ptrs;
        {
            IBaseStorageWPtr s(new CZqVolW(path, 1, 0, 4, 256, 64, false, QString(), nullptr));
            CZqLZMABlockW w(s, 1 << 16, c.piece, 5, c.threads, 2);
            w.SetChainPerStream(true);
            QList<qint64> offsets;
            for (const QByteArray& item : qAsConst(items)) {
                offsets << w.InputOffset();
                ASSERT_TRUE(WriteAll(w, s, item, 999));
            }
            ASSERT_TRUE(CloseAll(w, s));
            for (qint64 offset : offsets) {
                CZqBasicPointer p;
                ASSERT_TRUE(w.ResolvePointer(offset, p));
                ptrs << p;
            }
            ASSERT_GE(s->close(nullptr, 0), 0);
        }
        IBaseStorageRPtr r(new CZqVolR(path, QString(), nullptr));
        CZqBlockRdr rdr(r);
        int wrong = 0;
        for (int i = 0; i < items.size(); ++i)
            wrong += items.at(i) == ReadAtOrFailure(rdr, ptrs.at(i), items.at(i).size()) ? 0 : 1;
        EXPECT_EQ(0, wrong) << "of " << items.size() << " items";
    }
}
