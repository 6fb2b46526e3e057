#include "zqformat/ZqChunkPlan.h"

#include "zqformat/ZqEncoderPool.h"
#include "zqformat/ZqLzmaCoder.h"

namespace {

const qint64 kMiB = 1 << 20;
const int kUltraLevel = 9;
// Dictionaries in the least piece: half of such a piece or more is coded
// with a full dictionary behind it. One dictionary per piece made Smart
// archives of a few dozen MiB of translations 7% larger; four made the
// bench's real files no smaller, and cost their creation a stream on eight
// cores. Level 9 keeps one: its dictionary is 64 MiB, and two would halve
// its streams on content of a few hundred MiB.
qint64 LeastDicts(int level)
{
    return level == kUltraLevel ? 1 : 2;
}
// Pieces content is cut into at least while each stays above the least
// piece, so that extraction decodes them side by side; with two threads per
// stream this also makes the archive the same on every machine of up to
// eight cores.
const qint64 kMinPieces = 4;
// The piece a stream coded on two threads takes at most while the content
// fills no more than whole rounds of them: larger pieces lose less at every
// fresh start of a stream, but leave cores idle on mid-size content.
const qint64 kTwoThreadMostPiece = 64 * kMiB;
// A stream below this size codes on one thread: the plug-in's second
// match-finder thread brings its own buffers of some 5 MiB, which a small
// archive's whole run does not otherwise need (a tree of 1,000 small files
// took 29 MiB with it, 22 without), for a few hundredths of a second. The
// stream's bytes are the same either way.
const qint64 kSecondThreadLeast = 512 << 10;
// Level 9's largest piece where several threads can work: its buffer is
// larger than its dictionary, and pieces of the dictionary's size let one
// more thread start on mid-size content.
const qint64 kUltraParallelPiece = 64 * kMiB;

qint64 CeilDiv(qint64 a, qint64 b)
{
    return b <= 0 ? 0 : (a + b - 1) / b;
}

} // namespace

qint64 CZqChunkPlan::LevelBuffer(int level)
{
    switch (level) {
    case 6:
        return 64 * kMiB;
    case kUltraLevel:
        return 96 * kMiB;
    default:
        return 32 * kMiB;
    }
}

qint64 CZqChunkPlan::LeastPiece(int level)
{
    return LeastDicts(level) * qMax<qint64>(1, CZqLzmaEncoder::DictSizeOfLevel(level));
}

qint64 CZqChunkPlan::Pieces(qint64 content, qint64 buffer)
{
    return content <= 0 ? 0 : qMax<qint64>(1, CeilDiv(content, buffer));
}

qint64 CZqChunkPlan::LastPiece(qint64 content, qint64 buffer)
{
    const qint64 n = Pieces(content, buffer);
    return n == 0 ? 0 : content - (n - 1) * buffer;
}

CZqChunkPlan CZqChunkPlan::For(const CInput& in)
{
    CZqChunkPlan plan;
    const int cores = qMax(1, in.cores);
    const qint64 total = qMax<qint64>(0, in.total);
    qint64 buffer = LevelBuffer(in.level);
    // A small smart archive gets a buffer just larger than its stream.
    if (in.method == 1 && buffer > total)
        buffer = total + 1024;

    if (in.pieceCap > 0) {
        plan.buffer = qMin(buffer, in.pieceCap);
        plan.threads = in.threads > 0 ? in.threads
                                       : CZqEncoderPool::ThreadsFor(in.level, plan.buffer, total, cores, in.budget);
        plan.perStream = CZqEncoderPool::ThreadsPerStream(plan.threads, cores);
        return plan;
    }

    const qint64 packed = qBound<qint64>(0, in.packed, total);
    const qint64 least = LeastPiece(in.level);
    // The plug-in's encoder codes a stream on two threads: half as many
    // streams as cores, each on larger pieces, is as fast as a stream per
    // core, with half the encoders' memory and a smaller archive. Level 9
    // keeps its large pieces: its dictionary matters more than its time.
    const bool twoThreads = in.threads <= 0 && in.level != kUltraLevel && in.plugin && cores >= 2;
    // Streams that code side by side, and the pieces wanted for them.
    qint64 pieces = 1;
    int side = 1;
    if (twoThreads) {
        // A stream for every two cores, two even on two or three cores: a
        // stream's two threads wait on each other often enough that four
        // threads keep two cores busier.
        side = qMax(2, cores / 2);
        pieces = qMax(qMax<qint64>(side, kMinPieces), CeilDiv(packed, kTwoThreadMostPiece));
    } else {
        // Streams on one thread each: as many as pieces of the least size
        // and the memory allow, each on pieces of at most the level's buffer.
        side = in.threads > 0 ? in.threads : CZqEncoderPool::ThreadsFor(in.level, least, packed, cores, in.budget);
        qint64 most = qMax(buffer, least);
        if (in.level == kUltraLevel && side > 1)
            most = kUltraParallelPiece;
        pieces = CeilDiv(packed, most);
        if (in.level != kUltraLevel)
            pieces = qMax(pieces, kMinPieces);
    }
    // None smaller than the least piece, the last one included, and whole
    // rounds of the streams: a last round that leaves streams idle takes
    // longer than larger pieces in fewer rounds, which also make the
    // archive smaller.
    pieces = qMin(pieces, packed / least);
    if (pieces > side)
        pieces -= pieces % side;
    while (pieces > 1 && LastPiece(packed, CeilDiv(packed, pieces)) < least)
        --pieces;
    if (pieces <= 1) {
        plan.buffer = qMax(buffer, packed + 1024);
    } else {
        plan.buffer = CeilDiv(packed, pieces);
    }

    if (in.threads > 0)
        plan.threads = in.threads;
    else
        plan.threads = CZqEncoderPool::ThreadsFor(in.level, plan.buffer, packed, twoThreads ? side : cores, in.budget);
    // Otherwise cores left over by the streams give each stream's encoder a
    // second thread.
    plan.perStream = twoThreads ? 2 : CZqEncoderPool::ThreadsPerStream(plan.threads, cores);
    if (packed < kSecondThreadLeast)
        plan.perStream = 1;
    return plan;
}
