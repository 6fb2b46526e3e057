#pragma once
// CZqEncoderPool: threads that encode the pieces of one LZMA chain side by
// side. Each thread owns one raw LZMA encoder with the chain's level and
// dictionary cap, so every piece becomes one complete LZMA stream with fresh
// state, end marker and the chain's properties, whichever thread encodes it;
// the block writer appends the outputs in piece order.
//
// Contract: Submit and the waits are called by the one worker thread that
// owns the block writer. Encoder threads touch only their piece (input,
// output, progress counters) and the pool's stop flag: never Qt objects or
// the progress emitter. Stop makes running pieces give up within one coding
// step and queued ones fail at once (result -1). Threads start at the first
// Submit; the destructor stops and joins every thread, so none outlives the
// pool.
#include <QtGlobal>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "zqformat/ZqLzmaCoder.h"
#include "zqformat/ZqTakenInput.h"

class CZqEncoderPool
{
public:
    // Encodes one piece on an encoder thread, as CZqLzmaEncoder::Encode: the
    // bytes made, or -1.
    typedef std::function<qint64(CZqLzmaEncoder& encoder, const char* in, qint64 len, char* out, qint64 room,
                                 ZqCoderProgressFunc progress, void* record)>
        PieceEncoder;

    // One piece. The worker fills in, len, out and room before Submit and
    // reads result once WaitDone said it is done; inDone and outDone are the
    // coder's progress so far, readable at any time. The pages of the input
    // that the encoder has taken go back to the system as it codes: the
    // input reads as zeros there afterwards.
    struct CPiece
    {
        const char* in = nullptr;
        qint64 len = 0;
        char* out = nullptr;
        qint64 room = 0;
        qint64 result = 0;
        std::atomic<quint64> inDone{0};
        std::atomic<quint64> outDone{0};

    private:
        friend class CZqEncoderPool;
        bool done = true; // guarded by the pool's mutex
        CZqEncoderPool* pool = nullptr;
        CZqTakenInput pages; // the encoder thread's, while it codes the piece
    };

    // threadsPerStream and tuning: as CZqLzmaEncoder::Init takes them, for
    // every encoder.
    CZqEncoderPool(int threads, int level, qint64 dictCap, int threadsPerStream = 1,
                   const CZqLzmaTuning* tuning = nullptr);
    ~CZqEncoderPool();
    CZqEncoderPool(const CZqEncoderPool&) = delete;
    CZqEncoderPool& operator=(const CZqEncoderPool&) = delete;

    // Replaces how a piece is encoded (tests inject failures); only before
    // the first Submit.
    void SetPieceEncoder(const PieceEncoder& encoder) { m_encode = encoder; }

    // Queues a piece; its input and output must stay valid until it is done.
    // False when no encoder thread can be started.
    bool Submit(CPiece* piece);
    // Waits at most ms milliseconds (forever when negative) for the piece to
    // be done. True when it is.
    bool WaitDone(CPiece* piece, int ms);
    // Running pieces stop (-1), queued pieces fail; until Resume.
    void Stop();
    void Resume();
    int threads() const { return m_count; }
    // True when the encoder threads code with the plug-in's encoder (known
    // once they are ready; false before the first Submit).
    bool UsesPlugin() const { return m_usesPlugin; }

    // Encoder threads for pieces of `piece` bytes at `level` over `content`
    // bytes: one per core, no more than the pieces the content makes, and as
    // many as `budget` bytes of memory hold (each: the encoder's own memory,
    // its input piece and room for its output). At least 1.
    static int ThreadsFor(int level, qint64 piece, qint64 content, int cores, qint64 budget);
    // Threads for each of `streams` streams coded side by side on `cores`:
    // 2 while every stream can have a second core (the plug-in's encoder
    // then runs its match finder there), else 1.
    static int ThreadsPerStream(int streams, int cores);
    // The memory the encoders of one writer may take: a quarter of the
    // physical memory, at most 3 GiB.
    static qint64 MemoryBudget();
    // liblzma's memory for one encoder of that level and dictionary cap.
    static qint64 EncoderMemory(int level, qint64 dictCap);

private:
    void Run();
    static int PieceProgress(void* record, unsigned long long inSize, unsigned long long outSize);

    const int m_count;
    const int m_level;
    const qint64 m_dictCap;
    const int m_streamThreads;
    const bool m_tuned;
    const CZqLzmaTuning m_tuning;
    std::atomic<bool> m_usesPlugin{false};
    PieceEncoder m_encode;
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    std::condition_variable m_work;
    std::condition_variable m_finished;
    std::deque<CPiece*> m_queue;
    std::vector<std::thread> m_threads;
    bool m_quit = false;
};
