#pragma once
// Read-ahead of the block reader: decodes the chains of a Zq data stream on a
// small pool of threads while the caller uses the chains before them.
//
// A chain begins at every start block (stored, LZMA or LZMA2) and needs no
// bytes from the chains before it, so the blocks can be read and checked in
// stream order on the caller's thread (cheap: file I/O and checksums), and
// each chain's payloads handed to a decoding thread. The caller takes the
// chains back in stream order (CZqChainBlockR serves one as the block
// reader's current block), so the stream it reads is the same as without
// read-ahead. A chain whose blocks exceed a bound (archives whose whole data
// is one chain) is not read ahead: Next reports it, and the block reader
// reads it block by block as before.
//
// Bounds: at most threads + 1 chains are read ahead, no more than a memory
// budget of payloads and decoded bytes is held, and a decoding thread waits
// while its chain holds a bounded amount of decoded bytes not yet taken (the
// chain being read: a small amount, as much as keeps both sides busy). A
// coded chain's payloads are let go once decoded, into a pool whose buffers
// the blocks read next are read into.
//
// Contract: Seek and Next are called by the one thread that reads (no other
// thread touches the storage). Decoding threads touch only their chain's
// payloads and decoded chunks. Damaged data fails only its chain (-1, after
// the bytes decoded before the damage). Seek away from the chains read ahead
// and the destructor cancel every chain in work: threads give up within one
// decoding step; the destructor joins them.
#include <QByteArray>
#include <QtGlobal>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <limits>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "zqformat/BaseStorage.h"
#include "zqformat/ZqBasicPointer.h"
#include "zqformat/ZqBlockR.h"

// Buffers are reused: fresh buffers of several MiB cost a page fault for
// every page they touch. Decoded chunks and the payloads of the blocks read
// each have a pool. Any thread; a few buffers are kept.
class CZqChunkPool
{
public:
    // keep: the spare buffers held at most; least: the room a buffer must
    // have to be kept.
    CZqChunkPool(size_t keep, int least)
        : m_keep(keep)
        , m_least(least)
    {
    }
    // A buffer of size bytes: a spare one when there is one.
    QByteArray Take(int size);
    // A spare buffer as it was given (its bytes are room to overwrite), or
    // an empty one.
    QByteArray TakeRoom();
    // Keeps the buffer for reuse when it is not shared and there is room;
    // the buffer is empty afterwards either way.
    void Give(QByteArray& chunk);
    // While closed, the spare buffers are let go and none is kept: nothing
    // is held past the last use.
    void SetClosed(bool closed);

private:
    std::mutex m_mutex;
    std::vector<QByteArray> m_spare;
    const size_t m_keep;
    const int m_least;
    bool m_closed = false;
};

typedef std::shared_ptr<CZqChunkPool> CZqChunkPoolPtr;

// One chain: its payloads (read and checked by the reading thread) and the
// decoded chunks a decoding thread makes of them.
class CZqChainJob
{
public:
    qint64 type = 0;          // of its start block: 1, 2 or 4
    CZqBasicPointer named;    // where reading began (a volume's end may name
                              // a chain that begins in the next volume)
    CZqBasicPointer start;    // its first block
    std::vector<QByteArray> payloads;
    qint64 rawBytes = 0;
    // Reading stopped at a damaged block: the chain fails after the bytes
    // decoded from the blocks before it.
    bool rawDamaged = false;
    CZqChunkPoolPtr pool;
    // Where the payloads go once decoded (none: they stay with the job).
    CZqChunkPoolPtr payloadPool;

    // The next decoded chunk, waiting for it: 0 with chunk set, 1 when the
    // chain has no more, -1 when it is damaged (or was cancelled).
    int Take(QByteArray& chunk);
    // Decoded bytes waiting to be taken.
    qint64 Held();
    // The reader waits in Take for this chain's next chunk: its thread hands
    // over what it has decoded so far instead of filling a whole chunk.
    bool Wanted() const { return m_wanted.load(std::memory_order_relaxed); }
    // From now on the chain's thread waits while the chain holds holdCap
    // decoded bytes (or the bound it was decoded with, if lower), less one
    // chunk at most. Any thread.
    void HoldAtMost(qint64 holdCap);
    // The chain's thread has nothing to do until the reader takes a chunk:
    // it waits for room under the bound of HoldAtMost, or the chain is
    // decoded to its end. Any thread.
    bool WaitsForReader();

private:
    friend class CZqChainPrefetch;
    friend class CZqChainBlockR;
    void Decode(qint64 holdCap);
    // Adds a decoded chunk; waits while the chain holds holdCap bytes. False
    // when cancelled.
    bool Put(QByteArray chunk, qint64 holdCap);
    void Finish(int result);
    void Cancel();

    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::deque<QByteArray> m_chunks;
    qint64 m_held = 0;
    qint64 m_holdCap = std::numeric_limits<qint64>::max();
    bool m_full = false; // the thread waits in Put
    bool m_finished = false;
    bool m_cancelled = false;
    int m_result = 0;
    std::atomic<bool> m_wanted{false};
};

typedef std::shared_ptr<CZqChainJob> CZqChainJobPtr;

class CZqChainPrefetch
{
public:
    // Payloads of one chain read ahead at most by default; every chain the
    // system writes now stays far below (its streams hold at most 96 MiB).
    static const qint64 DefaultMaxChain = qint64(160) << 20;
    // Decoded chunks handed to the reader: a chunk is filled before it is
    // handed over unless the reader waits, and held while the reader reads
    // it; small enough that the chunks in flight of an archive of small
    // files stay a small part of its memory, large enough that hand-overs
    // stay rare.
    static constexpr int ChunkBytes = 256 << 10;
    // The decoded bytes that the chain being read holds ahead of its reader
    // (Next hands each chain over with this bound). The chains after it are
    // decoded whole while the reader is busy, but the one being read needs
    // only enough to keep its thread and the reader going at once: where the
    // reader is the slower (files of a few bytes each), its thread would
    // otherwise hold the rest of the chain in fresh memory.
    static constexpr qint64 FrontHoldBytes = qint64(1) << 20;

    // maxChain: the payload bytes of a chain beyond which it is read block
    // by block instead.
    CZqChainPrefetch(const IBaseStorageRPtr& storage, int threads, qint64 maxChain = DefaultMaxChain);
    ~CZqChainPrefetch();
    CZqChainPrefetch(const CZqChainPrefetch&) = delete;
    CZqChainPrefetch& operator=(const CZqChainPrefetch&) = delete;

    // Positions on the chain named by (volume, position). A chain already
    // read ahead stays with those after it; the ones before go. Otherwise
    // all ahead work is dropped and reading starts there. True on success;
    // false with switchStatus set to a failed volume switch (-13 missing), or
    // 0 when the position cannot be reached.
    bool Seek(qint64 volume, qint64 position, int& switchStatus);
    // The next chain in stream order, bounded to FrontHoldBytes from here
    // on (the first chain read after Seek, from its start): 0 with job
    // set; at the end of the
    // stream the failed volume switch's code (nonzero), with endPos where
    // the tail was met; -1 for damaged block framing. A chain too large to
    // read ahead gives 0 with tooLarge set and job a chain without payloads
    // (its start): the caller reads it, and what follows, block by block.
    int Next(CZqChainJobPtr& job, CZqBasicPointer& endPos, bool& tooLarge);
    // Reads the chains ahead from the position Seek reached and hands them
    // to the decoding threads, without waiting for any of them: decoding
    // starts while the caller does other work before its first Next.
    void Start() { TopUp(); }

    // Decoding threads for this process: the cores it may run on, at most 8.
    static int DefaultThreads();

private:
    // Reads the next chain's blocks into a job: 0, or the end code.
    int ReadChain(CZqChainJobPtr& job);
    // The next block's type, switching to the next volume at a tail: 0, the
    // failed switch's code, or -1.
    int ReadType(qint64& type, CZqBasicPointer& at, CZqBasicPointer& named);
    // Reads ahead until enough chains are in work.
    void TopUp();
    void Submit(const CZqChainJobPtr& job);
    void Run();
    void DropAhead();

    IBaseStorageRPtr m_storage;
    const int m_threads;
    const qint64 m_maxChain;
    const qint64 m_budget;
    std::deque<CZqChainJobPtr> m_ahead; // read, in stream order
    CZqChunkPoolPtr m_spareChunks;
    CZqChunkPoolPtr m_sparePayloads;

    // The type of the block after the last chain read, when it was read.
    bool m_peeked = false;
    qint64 m_peekType = 0;
    CZqBasicPointer m_peekAt;
    CZqBasicPointer m_peekNamed;
    // Nonzero once reading ended: the code Next gives after the chains
    // ahead (a failed switch or -1), unless m_large is set.
    int m_end = 0;
    CZqBasicPointer m_endPos;
    CZqChainJobPtr m_large;

    std::mutex m_mutex;
    std::condition_variable m_work;
    std::deque<CZqChainJobPtr> m_queue;
    // The chains being decoded: cancelled with the prefetcher, so that no
    // thread waits for a reader that is gone.
    std::vector<CZqChainJobPtr> m_running;
    std::vector<std::thread> m_pool;
    bool m_quit = false;
};

// The block reader's current block while it reads ahead: a whole chain,
// served chunk by chunk (NextData takes the next decoded chunk).
class CZqChainBlockR : public CZqBlockR
{
public:
    // Takes the chain's first chunk: 0, or -1 when the chain is damaged.
    static int Open(const CZqChainJobPtr& job, QSharedPointer<CZqBlockR>& block);
    // A chain let go of before its end is cancelled: its thread stops.
    ~CZqChainBlockR() override;

    qint64 read(char* dst, qint64 len) override;
    bool seek(qint64 offset) override;
    int NextData() override;

protected:
    const char* buffer() const override { return m_chunk.constData(); }

private:
    explicit CZqChainBlockR(const CZqChainJobPtr& job);
    CZqChainJobPtr m_job;
    QByteArray m_chunk;
};
