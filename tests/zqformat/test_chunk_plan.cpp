// The pieces the LZMA data writer cuts its input into: while content makes
// more than one, none is smaller than the level's least piece (and so than
// its dictionary), the last one included; within that the pieces follow the
// cores, the plug-in's two-thread streams and the memory.
#include <gtest/gtest.h>

#include "zqformat/ZqLzmaCoder.h"
#include "zqformat/ZqChunkPlan.h"

namespace {

const qint64 MiB = 1 << 20;
const qint64 GiB = qint64(1) << 30;

CZqChunkPlan::CInput Input(int level, qint64 content, int cores, bool plugin, int method = 1,
                           qint64 budget = 3 * GiB)
{
    CZqChunkPlan::CInput in;
    in.level = level;
    in.method = method;
    in.total = content;
    in.packed = content;
    in.cores = cores;
    in.budget = budget;
    in.plugin = plugin;
    return in;
}

} // namespace

TEST(ChunkPlan, NoPieceIsSmallerThanTheDictionaryWhileContentMakesSeveral)
{
    const qint64 sizes[] = {0,          1000,           5 * MiB,        16 * MiB - 1,  31 * MiB,
                            32 * MiB,   32 * MiB + 1,   47 * MiB + 333, 63 * MiB,      64 * MiB,
                            64 * MiB + 1, 65 * MiB,     97 * MiB + 5,   127 * MiB,     129 * MiB,
                            197 * MiB + 12345, 255 * MiB, 257 * MiB + 7, 300 * MiB, 1 * GiB + 1,
                            3 * GiB + 5};
    for (const int level : {5, 6, 9}) {
        const qint64 dict = CZqLzmaEncoder::DictSizeOfLevel(level);
        const qint64 least = CZqChunkPlan::LeastPiece(level);
        EXPECT_GE(least, dict);
        for (const int method : {1, 2})
            for (const int cores : {1, 2, 3, 4, 8, 16})
                for (const bool plugin : {false, true})
                    for (const qint64 budget : {3 * GiB, 400 * MiB})
                        for (const qint64 size : sizes)
                            // All of it coded, and part of it stored.
                            for (const qint64 stored : {qint64(0), size / 3}) {
                                CZqChunkPlan::CInput in = Input(level, size, cores, plugin, method, budget);
                                in.packed = size - stored;
                                SCOPED_TRACE(testing::Message()
                                             << "level " << level << " method " << method << " cores " << cores
                                             << " plugin " << plugin << " budget " << budget / MiB << " MiB, "
                                             << in.packed << " of " << size << " bytes coded");
                                const CZqChunkPlan plan = CZqChunkPlan::For(in);
                                const qint64 pieces = CZqChunkPlan::Pieces(in.packed, plan.buffer);
                                if (pieces > 1) {
                                    EXPECT_GE(plan.buffer, least);
                                    EXPECT_GE(CZqChunkPlan::LastPiece(in.packed, plan.buffer), least);
                                } else {
                                    EXPECT_GE(plan.buffer, in.packed);
                                }
                                EXPECT_GE(plan.threads, 1);
                                EXPECT_LE(plan.threads, qMax<qint64>(1, pieces));
                                EXPECT_LE(plan.threads, cores);
                                EXPECT_TRUE(plan.perStream == 1 || plan.perStream == 2);
                            }
    }
}

// Where the cut falls: as many equal pieces as the streams that code side
// by side take, four at least, each of at least the least piece and, while
// the content allows, at most the largest.
TEST(ChunkPlan, ContentIsCutIntoEqualPiecesForTheStreams)
{
    const qint64 least5 = CZqChunkPlan::LeastPiece(5);
    const qint64 least9 = CZqChunkPlan::LeastPiece(9);
    ASSERT_EQ(2 * CZqLzmaEncoder::DictSizeOfLevel(5), least5);
    ASSERT_EQ(CZqLzmaEncoder::DictSizeOfLevel(9), least9);
    struct Case
    {
        const char* what;
        int level;
        qint64 content;
        int cores;
        bool plugin;
        qint64 pieces;
        int threads;
        int perStream;
    } cases[] = {
        // Streams on two threads each: one per two cores, two at least.
        {"one round of four", 5, 197 * MiB, 8, true, 4, 4, 2},
        {"more than a round: pieces of 64 MiB at most", 5, 1024 * MiB, 8, true, 16, 4, 2},
        {"a few dozen MiB stay one stream", 5, 60 * MiB, 8, true, 1, 1, 2},
        {"two pieces, not two and a short rest", 5, 80 * MiB, 8, true, 2, 2, 2},
        {"four cores", 5, 197 * MiB, 4, true, 4, 2, 2},
        {"sixteen cores", 5, 197 * MiB, 16, true, 6, 6, 2},
        {"the same pieces on two cores as on eight", 5, 197 * MiB, 2, true, 4, 2, 2},
        // Streams on one thread each: whole rounds for the threads.
        {"eight pieces for eight threads", 5, 300 * MiB, 8, false, 8, 8, 1},
        {"two rounds of six", 5, 400 * MiB, 6, false, 12, 6, 1},
        {"fewer pieces than threads rather than small ones", 5, 100 * MiB, 8, false, 3, 3, 2},
        {"one core", 5, 185 * MiB, 1, false, 5, 1, 1},
        // Level 9: pieces of its dictionary, never a short rest.
        {"level 9 over a few hundred MiB", 9, 200 * MiB, 8, true, 3, 3, 2},
        {"level 9 below two dictionaries", 9, 100 * MiB, 8, true, 1, 1, 2},
        // A small stream keeps its encoder on one thread: the second one's
        // buffers would outweigh the rest of the run.
        {"a stream of a few hundred KiB", 5, 300 * 1024, 8, true, 1, 1, 1},
        {"a stream of a few MiB", 5, 3 * MiB, 8, true, 1, 1, 2},
        {"a small stream on threads of its own", 5, 300 * 1024, 8, false, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CZqChunkPlan plan = CZqChunkPlan::For(Input(c.level, c.content, c.cores, c.plugin));
        const qint64 pieces = CZqChunkPlan::Pieces(c.content, plan.buffer);
        EXPECT_EQ(c.pieces, pieces);
        EXPECT_EQ(c.threads, plan.threads);
        EXPECT_EQ(c.perStream, plan.perStream);
        // Equal pieces: the last one takes the rounding.
        if (pieces > 1) {
            EXPECT_LE(plan.buffer - CZqChunkPlan::LastPiece(c.content, plan.buffer), pieces);
        }
    }
}

// Asked threads and a cap of the piece (tests and tools) take the place of
// the rules; a small smart archive's buffer is its stream and a little more.
TEST(ChunkPlan, AskedThreadsCapsAndSmallArchives)
{
    CZqChunkPlan::CInput in = Input(5, 1 << 20, 8, true);
    in.threads = 4;
    in.pieceCap = 65536;
    CZqChunkPlan plan = CZqChunkPlan::For(in);
    EXPECT_EQ(65536, plan.buffer);
    EXPECT_EQ(4, plan.threads);

    plan = CZqChunkPlan::For(Input(5, 100 * 1024, 8, true));
    EXPECT_EQ(100 * 1024 + 1024, plan.buffer);
    EXPECT_EQ(1, plan.threads);
    // The classic method keeps the level's buffer for small content.
    plan = CZqChunkPlan::For(Input(5, 100 * 1024, 8, true, 2));
    EXPECT_EQ(CZqChunkPlan::LevelBuffer(5), plan.buffer);
    // Stored files' stream is not cut: what is coded makes one piece.
    CZqChunkPlan::CInput mixed = Input(5, 200 * MiB, 8, true);
    mixed.packed = 50 * MiB;
    plan = CZqChunkPlan::For(mixed);
    EXPECT_EQ(1, CZqChunkPlan::Pieces(mixed.packed, plan.buffer));
}
