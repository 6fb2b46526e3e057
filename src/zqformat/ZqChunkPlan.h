#pragma once
// CZqChunkPlan: how the LZMA data writer of a Zq archive cuts its input into
// pieces, and how many encoder threads code them. Every piece is one LZMA
// stream that starts with an empty dictionary, in a chain of its own: what a
// piece shares with the pieces before it is coded again, however close it
// lies. So while the content makes more than one piece, the pieces are equal
// and none is smaller than the level's least piece (LeastPiece, several of
// its dictionaries): never full pieces and a short rest. Within that bound
// the content is cut into as many pieces as the cores code side by side (and
// four at least, which extraction decodes side by side), in whole rounds of
// the streams, of about the level's largest piece on larger content.
//
// Contract: pure functions of their arguments; any thread; never fail.
#include <QtGlobal>

struct CZqChunkPlan
{
    // What the plan is made from.
    struct CInput
    {
        int level = 5;
        // The writer's method: 1 (smart) fits a small archive's buffer to
        // its content.
        int method = 0;
        // The whole data stream (contents and the files' body records), and
        // the part of it that the LZMA writer takes: the stream of the files
        // written stored after a change to stored blocks is not in it.
        qint64 total = 0;
        qint64 packed = 0;
        // Encoder threads asked for (0: chosen by cores and memory), and a
        // cap of the piece (0: none); a cap takes the place of every rule
        // of the pieces.
        int threads = 0;
        qint64 pieceCap = 0;
        int cores = 1;
        // Memory the encoders may take (CZqEncoderPool::MemoryBudget).
        qint64 budget = 0;
        // The plug-in's encoder is present: it codes a stream on two threads.
        bool plugin = false;
    };

    // The writer's input buffer: the size of every piece but the last.
    qint64 buffer = 0;
    // Streams coded side by side, and threads of each stream's encoder
    // (one for a stream of less than half a MiB).
    int threads = 1;
    int perStream = 1;

    static CZqChunkPlan For(const CInput& in);

    // The smallest piece of `level` while content makes more than one: one
    // or two of its dictionaries.
    static qint64 LeastPiece(int level);
    // The LZMA input buffer of `level` that the archive format names; it is
    // also the largest piece of streams coded on one thread each.
    static qint64 LevelBuffer(int level);
    // The pieces that `content` bytes make in a buffer of `buffer` bytes,
    // and the size of the last of them.
    static qint64 Pieces(qint64 content, qint64 buffer);
    static qint64 LastPiece(qint64 content, qint64 buffer);
};
