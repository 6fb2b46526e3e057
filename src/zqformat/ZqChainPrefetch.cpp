/*
 * Decodes chains ahead of the reader on a small pool of threads. The calling thread alone touches
 * the storage: Next tops up the list of chains ahead by reading their raw payloads, submits each
 * as a job and hands the jobs out in stream order. Workers turn payloads into decoded chunks, and
 * the chain block takes these one by one. A job's mutex and condition variable link its worker
 * with the reader and bound the decoded bytes held; a second mutex guards the queue and the
 * running list. Cancelling a job releases whoever waits on it.
 */
#include "zqformat/ZqChainPrefetch.h"

#include <algorithm>
#include <cstring>

#include "foundation/Tools.h"
#include "zqformat/ZqBlockFrame.h"
#include "zqformat/ZqEncoderPool.h"
#include "zqformat/ZqInt.h"
#include "zqformat/ZqLzmaCoder.h"

namespace {

const qint64 kMiB = 1 << 20;
const int kChunk = CZqChainPrefetch::ChunkBytes;
// One decoding step: how long a cancelled thread may still run.
const int kStep = 1 << 20;
// A chain's first step: short, so that a reader waiting for the chain's
// first bytes gets them after a fraction of a chunk's decoding time. Steps
// double from there up to kStep.
const int kFirstStep = 64 << 10;
// Decoded bytes a chain may hold before its thread waits for the reader:
// the chains after the one being read are decoded whole meanwhile.
const qint64 kHoldCap = 128 * kMiB;
const qint64 kMaxBudget = 1024 * kMiB;
const int kMaxThreads = 8;

// Payload buffers smaller than this are not worth keeping.
const int kLeastPayload = 64 << 10;

// Reads a block's payload and checksum (after its type) into a buffer of
// the pool: false when either is short or they do not match.
bool ReadPayload(IBaseStorageR& storage, CZqChunkPool& pool, QByteArray& payload)
{
    payload = pool.TakeRoom();
    return CZqBlockR::ReadPayload(storage, payload);
}

} // namespace

// --- CZqChunkPool ----------------------------------------------------------------

QByteArray CZqChunkPool::Take(int size)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_spare.empty()) {
            QByteArray chunk = std::move(m_spare.back());
            m_spare.pop_back();
            // Within the buffer's room: no new allocation.
            chunk.resize(size);
            return chunk;
        }
    }
    return QByteArray(size, Qt::Uninitialized);
}

// The buffer comes back with its old size and contents, or empty when there is no spare; only its
// allocation is of use, so the caller must set the size.
QByteArray CZqChunkPool::TakeRoom()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_spare.empty())
        return QByteArray();
    QByteArray room = std::move(m_spare.back());
    m_spare.pop_back();
    return room;
}

void CZqChunkPool::Give(QByteArray& chunk)
{
    // A buffer still shared with another QByteArray is not kept, since the next write to it would
    // copy it anyway. Decode's own copy may still share a chunk that the reader gives back early.
    if (chunk.isDetached() && chunk.capacity() >= m_least) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_closed && m_spare.size() < m_keep)
            m_spare.push_back(std::move(chunk));
    }
    chunk = QByteArray();
}

void CZqChunkPool::SetClosed(bool closed)
{
    // Declared before the lock and so destroyed after it: the spare buffers are freed with the
    // mutex already released.
    std::vector<QByteArray> dropped;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_closed = closed;
    if (closed)
        dropped.swap(m_spare);
}

// --- CZqChainJob -----------------------------------------------------------------

int CZqChainJob::Take(QByteArray& chunk)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_chunks.empty() && !m_finished && !m_cancelled) {
        m_wanted.store(true, std::memory_order_relaxed);
        m_cv.wait(lock, [this] { return !m_chunks.empty() || m_finished || m_cancelled; });
        m_wanted.store(false, std::memory_order_relaxed);
    }
    // Chunks come before the result, so that the bytes decoded ahead of a damaged spot are served
    // first. Returns 0 with a chunk, 1 at the end of a whole chain, and a negative code on damage
    // or after Cancel.
    if (!m_chunks.empty()) {
        chunk = m_chunks.front();
        m_chunks.pop_front();
        m_held -= chunk.size();
        m_cv.notify_all();
        return 0;
    }
    if (m_cancelled)
        return -1;
    return m_result < 0 ? m_result : 1;
}

qint64 CZqChainJob::Held()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_held;
}

void CZqChainJob::HoldAtMost(qint64 holdCap)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The bound only ever goes down, so this cannot release a waiting Put and nobody needs waking.
    m_holdCap = qMin(m_holdCap, holdCap);
}

bool CZqChainJob::WaitsForReader()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_finished || (m_full && m_held >= m_holdCap);
}

bool CZqChainJob::Put(QByteArray chunk, qint64 holdCap)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_full = true;
    // The bound is tested before the chunk is added, so it can be passed by one chunk: with a
    // bound of 8 MiB and 7 held, a chunk of 4 goes in and 11 are held. This way a chunk larger
    // than the bound still gets through once enough has been taken.
    m_cv.wait(lock, [this, holdCap] { return m_held < qMin(holdCap, m_holdCap) || m_cancelled; });
    m_full = false;
    if (m_cancelled)
        return false;
    m_held += chunk.size();
    m_chunks.push_back(chunk);
    m_cv.notify_all();
    return true;
}

void CZqChainJob::Finish(int result)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_finished = true;
    m_result = result;
    m_cv.notify_all();
}

void CZqChainJob::Cancel()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Wakes both sides: a waiting Put returns false and ends the decoding without Finish, a
    // waiting Take returns -1.
    m_cancelled = true;
    m_chunks.clear();
    m_held = 0;
    m_cv.notify_all();
}

void CZqChainJob::Decode(qint64 holdCap)
{
    if (type == CZqBlockFrame::Stored) {
        for (const QByteArray& p : payloads) {
            if (!p.isEmpty() && !Put(p, holdCap))
                return;
        }
        Finish(rawDamaged ? -1 : 0);
        return;
    }
    // Decoded, the payloads serve the blocks read next (a cancelled or
    // damaged chain's too).
    struct CPayloadsBack
    {
        CZqChainJob& job;
        ~CPayloadsBack()
        {
            if (!job.payloadPool)
                return;
            for (QByteArray& p : job.payloads)
                job.payloadPool->Give(p);
        }
    } payloadsBack{*this};
    const CZqLzmaDecoder::Kind kind = type == CZqBlockFrame::LzmaStart ? CZqLzmaDecoder::Lzma1 : CZqLzmaDecoder::Lzma2;
    const int propsSize = CZqLzmaDecoder::PropsSize(kind);
    if (payloads.empty()) {
        Finish(-1);
        return;
    }
    // The decoder's properties lie at the head of the chain's first payload and the compressed
    // data follows them, hence the start offset propsSize for that payload only.
    if (payloads.front().size() < propsSize) {
        Finish(-1);
        return;
    }
    CZqLzmaDecoder decoder;
    if (decoder.Init(kind, payloads.front().constData(), propsSize) != 0) {
        Finish(-1);
        return;
    }
    QByteArray out = pool ? pool->Take(kChunk) : QByteArray(kChunk, Qt::Uninitialized);
    qint64 made = 0;
    qint64 step = kFirstStep;
    for (size_t i = 0; i < payloads.size(); ++i) {
        const QByteArray& p = payloads[i];
        qint64 used = i == 0 ? propsSize : 0;
        const qint64 len = p.size();
        // Output may remain in the decoder after the input is used up, so the loop can go on with
        // an empty input, at the latest until a step neither takes nor makes a byte.
        while (used < len || decoder.MayHaveMore()) {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                if (m_cancelled)
                    return;
            }
            qint64 u = 0;
            qint64 m = 0;
            // Steps grow from 64 over 128, 256 and 512 KiB and then stay at 1 MiB, cut short where
            // the chunk would overflow. The cancel test above runs before each of them.
            const qint64 room = qMin<qint64>(step, kChunk - made);
            step = qMin<qint64>(2 * step, kStep);
            if (decoder.Decode(p.constData() + used, len - used, out.data() + made, room, u, m) != 0) {
                // What was decoded before the damage is still handed over; the error follows once
                // the reader has taken it.
                if (made > 0) {
                    out.truncate(int(made));
                    Put(out, holdCap);
                }
                Finish(-1);
                return;
            }
            used += u;
            made += m;
            // A waiting reader takes what there is; otherwise whole chunks
            // keep the hand-overs few.
            if (made == kChunk || (made > 0 && Wanted())) {
                out.truncate(int(made));
                if (!Put(out, holdCap))
                    return;
                out = pool ? pool->Take(kChunk) : QByteArray(kChunk, Qt::Uninitialized);
                made = 0;
            }
            if (u == 0 && m == 0)
                break;
        }
    }
    if (made > 0) {
        out.truncate(int(made));
        if (!Put(out, holdCap))
            return;
    }
    Finish(rawDamaged ? -1 : 0);
}

// --- CZqChainPrefetch ------------------------------------------------------------

CZqChainPrefetch::CZqChainPrefetch(const IBaseStorageRPtr& storage, int threads, qint64 maxChain)
    : m_storage(storage), m_threads(qBound(1, threads, kMaxThreads)), m_maxChain(qMax<qint64>(1, maxChain)),
      m_budget(qMin(kMaxBudget, CZqEncoderPool::MemoryBudget())),
      m_spareChunks(std::make_shared<CZqChunkPool>(size_t(2 * m_threads + 4), kChunk)),
      m_sparePayloads(std::make_shared<CZqChunkPool>(size_t(2 * m_threads + 4), kLeastPayload))
{
}

CZqChainPrefetch::~CZqChainPrefetch()
{
    DropAhead();
    {
        // Cancelling comes before the join: a worker waiting in Put for a reader that no longer
        // takes chunks would never end. The lock is released for the join, since a worker needs it
        // to leave the running list.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_quit = true;
        for (const CZqChainJobPtr& job : m_queue)
            job->Cancel();
        m_queue.clear();
        for (const CZqChainJobPtr& job : m_running)
            job->Cancel();
    }
    m_work.notify_all();
    for (std::thread& t : m_pool)
        t.join();
}

int CZqChainPrefetch::DefaultThreads()
{
    // The cores this process may run on: more decoding threads than those
    // only take turns on them, each with a chain and its dictionary.
    return qBound(1, UsableCores(), kMaxThreads);
}

void CZqChainPrefetch::DropAhead()
{
    for (const CZqChainJobPtr& job : m_ahead)
        job->Cancel();
    m_ahead.clear();
}

bool CZqChainPrefetch::Seek(qint64 volume, qint64 position, int& switchStatus)
{
    switchStatus = 0;
    for (size_t i = 0; i < m_ahead.size(); ++i) {
        // A chain that follows a volume change has two addresses, the tail where the previous
        // volume's blocks ended and its real first block; either one finds it.
        const CZqChainJob& job = *m_ahead[i];
        const bool named = job.named.volume == volume && job.named.position == position;
        const bool starts = job.start.volume == volume && job.start.position == position;
        if (!named && !starts)
            continue;
        // Only the chains before the target are dropped. The storage is not moved, as it already
        // stands behind the chains read ahead.
        for (size_t k = 0; k < i; ++k)
            m_ahead[k]->Cancel();
        m_ahead.erase(m_ahead.begin(), m_ahead.begin() + long(i));
        return true;
    }
    DropAhead();
    m_peeked = false;
    m_end = 0;
    m_large.reset();
    if (volume != m_storage->GetCurVolNum() + 1) {
        // volume counts from 1, the storage from 0: volume 3 is reached with Switch2Volume(2). A
        // nonzero status tells the caller that the switch failed and not the seek within the
        // volume.
        switchStatus = m_storage->Switch2Volume(int(volume - 1));
        if (switchStatus != 0)
            return false;
    }
    return m_storage->seek(quint64(position));
}

int CZqChainPrefetch::Next(CZqChainJobPtr& job, CZqBasicPointer& endPos, bool& tooLarge)
{
    tooLarge = false;
    TopUp();
    if (!m_ahead.empty()) {
        job = m_ahead.front();
        m_ahead.pop_front();
        job->HoldAtMost(FrontHoldBytes);
        // The chain taken leaves room for one more ahead.
        TopUp();
        return 0;
    }
    if (m_large) {
        // This job carries only the chain's type and positions. The storage has already passed the
        // chain's start and must be moved back there before its blocks can be read; clearing m_end
        // lets the read-ahead resume afterwards.
        job = m_large;
        m_large.reset();
        m_end = 0;
        tooLarge = true;
        return 0;
    }
    endPos = m_endPos;
    return m_end != 0 ? m_end : -1;
}

void CZqChainPrefetch::TopUp()
{
    // Up to one chain more than there are threads is kept: with 4 threads, reading stops at 5
    // chains.
    while (m_end == 0 && int(m_ahead.size()) <= m_threads) {
        qint64 held = 0;
        for (const CZqChainJobPtr& job : m_ahead)
            held += job->rawBytes + job->Held();
        if (!m_ahead.empty() && held >= m_budget)
            return;
        CZqChainJobPtr job;
        const int r = ReadChain(job);
        // A chain whose first block is damaged still comes with a job, so the error reaches the
        // reader in its turn, after the good chains before it.
        if (job) {
            // The chain read next is bounded from the start: the reader
            // takes it as soon as it is there.
            if (m_ahead.empty())
                job->HoldAtMost(FrontHoldBytes);
            m_ahead.push_back(job);
            Submit(job);
        }
        if (r != 0)
            break;
    }
    // Once the stream's end is read, no block will take a payload buffer.
    m_sparePayloads->SetClosed(m_end != 0);
}

void CZqChainPrefetch::Submit(const CZqChainJobPtr& job)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queue.push_back(job);
        // A fixed pool, started as work arrives.
        if (int(m_pool.size()) < m_threads)
            m_pool.emplace_back(&CZqChainPrefetch::Run, this);
    }
    m_work.notify_one();
}

void CZqChainPrefetch::Run()
{
    for (;;) {
        CZqChainJobPtr job;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_work.wait(lock, [this] { return m_quit || !m_queue.empty(); });
            if (m_quit)
                return;
            job = m_queue.front();
            m_queue.pop_front();
            // The job moves from the queue to the running list under one lock, so that the
            // destructor finds it in one of them and can cancel it.
            m_running.push_back(job);
        }
        job->Decode(kHoldCap);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_running.erase(std::find(m_running.begin(), m_running.end(), job));
    }
}

int CZqChainPrefetch::ReadType(qint64& type, CZqBasicPointer& at, CZqBasicPointer& named)
{
    at = CZqBasicPointer(m_storage->GetCurVolNum() + 1, m_storage->pos(), 0);
    named = at;
    CZqInt value;
    if (value.DeSerialize(*m_storage) <= 0)
        return -1;
    if (value.IsNull()) {
        // The tail of this volume: its blocks have ended.
        const int r = m_storage->Switch2Volume(m_storage->GetCurVolNum() + 1);
        if (r != 0) {
            m_endPos = at;
            return r;
        }
        if (!m_storage->data_seek(0))
            return -1;
        // at moves to the first block of the new volume while named keeps the tail: a tail at 900
        // in volume 1 and a data area starting at 32 in volume 2 give named (1, 900) and at (2,
        // 32).
        at = CZqBasicPointer(m_storage->GetCurVolNum() + 1, m_storage->pos(), 0);
        if (value.DeSerialize(*m_storage) <= 0 || value.IsNull())
            return -1;
    }
    type = value.value();
    return 0;
}

int CZqChainPrefetch::ReadChain(CZqChainJobPtr& job)
{
    qint64 type = 0;
    CZqBasicPointer at;
    CZqBasicPointer named;
    // The type that ended the previous chain has already been consumed from the storage, so it is
    // taken from the saved fields.
    if (m_peeked) {
        m_peeked = false;
        type = m_peekType;
        at = m_peekAt;
        named = m_peekNamed;
    } else {
        const int r = ReadType(type, at, named);
        if (r != 0) {
            m_end = r;
            return r;
        }
    }
    // A continuation without its start block is damage.
    if (!CZqBlockFrame::IsChainStart(type)) {
        m_end = -1;
        return -1;
    }
    job = std::make_shared<CZqChainJob>();
    job->pool = m_spareChunks;
    job->type = type;
    job->start = at;
    job->named = named;
    // A stored chain's payloads are its decoded chunks: they stay with it.
    if (type != CZqBlockFrame::Stored)
        job->payloadPool = m_sparePayloads;
    QByteArray payload;
    if (!ReadPayload(*m_storage, *m_sparePayloads, payload)) {
        job->rawDamaged = true;
        m_end = -1;
        return -1;
    }
    job->rawBytes = payload.size();
    job->payloads.push_back(std::move(payload));
    if (type == CZqBlockFrame::Stored)
        return 0;
    // A chain is one start block followed by blocks of the type one higher; any other type ends
    // it.
    const qint64 next = type + 1;
    for (;;) {
        qint64 t = 0;
        CZqBasicPointer nextAt;
        CZqBasicPointer nextNamed;
        const int r = ReadType(t, nextAt, nextNamed);
        if (r != 0) {
            // The chain is complete; the stream ends after it.
            m_end = r;
            return 0;
        }
        if (t != next) {
            m_peeked = true;
            m_peekType = t;
            m_peekAt = nextAt;
            m_peekNamed = nextNamed;
            return 0;
        }
        if (!ReadPayload(*m_storage, *m_sparePayloads, payload)) {
            // The payloads read so far stay in the job, so their bytes are served before the
            // error; the return of 0 marks the job as usable while m_end stops further reading.
            job->rawDamaged = true;
            m_end = -1;
            return 0;
        }
        job->rawBytes += payload.size();
        job->payloads.push_back(std::move(payload));
        if (job->rawBytes > m_maxChain) {
            // Too large to hold: the reader takes this chain block by block.
            m_large = std::make_shared<CZqChainJob>();
            m_large->type = type;
            m_large->start = at;
            m_large->named = named;
            job.reset();
            // The nonzero end code stops TopUp. Next hands out the chains ahead of this one first
            // and m_large after them, which keeps the stream order.
            m_end = 1;
            return 1;
        }
    }
}

// --- CZqChainBlockR ---------------------------------------------------------------

CZqChainBlockR::CZqChainBlockR(const CZqChainJobPtr& job)
    : CZqBlockR(job->type, IBaseStorageRPtr()), m_job(job)
{
}

CZqChainBlockR::~CZqChainBlockR()
{
    // Leaving a chain early must free its worker, which may be waiting in Put for room that nobody
    // will make.
    m_job->Cancel();
}

int CZqChainBlockR::Open(const CZqChainJobPtr& job, QSharedPointer<CZqBlockR>& block)
{
    QSharedPointer<CZqChainBlockR> b(new CZqChainBlockR(job));
    const int r = b->NextData();
    if (r < 0)
        return r;
    if (r > 0) {
        b->m_chunk.clear();
        b->m_size = 0;
        b->m_position = 0;
    }
    block = b;
    return 0;
}

qint64 CZqChainBlockR::read(char* dst, qint64 len)
{
    if (!dst || len <= 0)
        return 0;
    const qint64 n = qMin(len, capacity());
    if (n <= 0)
        return 0;
    memcpy(dst, m_chunk.constData() + m_position, size_t(n));
    m_position += int(n);
    return n;
}

bool CZqChainBlockR::seek(qint64 offset)
{
    // The offset counts within the current chunk, not the chain: with 1000 bytes held, 999 is
    // accepted and 1000 refused.
    if (offset < 0 || offset >= m_size)
        return false;
    m_position = int(offset);
    return true;
}

int CZqChainBlockR::NextData()
{
    QByteArray chunk;
    const int r = m_job->Take(chunk);
    if (r != 0)
        return r; // the chunk served stays, seeks may still reach it
    // The chunk served is done with.
    if (m_job->pool)
        m_job->pool->Give(m_chunk);
    m_chunk = chunk;
    m_size = m_chunk.size();
    m_position = 0;
    return 0;
}
