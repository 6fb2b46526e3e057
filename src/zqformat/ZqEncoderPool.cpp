/*
 * Encodes queued pieces on a set of threads, each with an LZMA encoder of its own, and works out
 * how many threads a machine and its memory allow. Submit hands a piece over through the
 * mutex-guarded queue; Run takes it, encodes it and sets its result and done flag under the same
 * mutex, which WaitDone watches. Stop only raises a flag that Run reads before coding and the
 * progress callback reads during it. Between Submit and done, the piece belongs to the pool.
 */
#include "zqformat/ZqEncoderPool.h"

#include <chrono>
#include <unistd.h>

namespace {

const qint64 kMaxBudget = qint64(3) << 30;
const qint64 kFallbackMemory = qint64(1) << 30;

} // namespace

// The tuning is copied, so the caller's object may go afterwards; m_tuned remembers whether there
// was one, because Init gets a null pointer otherwise.
CZqEncoderPool::CZqEncoderPool(int threads, int level, qint64 dictCap, int threadsPerStream,
                               const CZqLzmaTuning* tuning)
    : m_count(qMax(1, threads)), m_level(level), m_dictCap(dictCap), m_streamThreads(qMax(1, threadsPerStream)),
      m_tuned(tuning != nullptr), m_tuning(tuning ? *tuning : CZqLzmaTuning())
{
    m_encode = [](CZqLzmaEncoder& encoder, const char* in, qint64 len, char* out, qint64 room,
                  ZqCoderProgressFunc progress, void* record) {
        return encoder.Encode(in, len, out, room, progress, record);
    };
}

CZqEncoderPool::~CZqEncoderPool()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Set under the mutex so that a thread between testing its wait condition and falling
        // asleep cannot miss the wake-up.
        m_quit = true;
        m_stop = true;
    }
    m_work.notify_all();
    for (std::thread& t : m_threads)
        t.join();
    // Pieces still queued never ran: they fail, and nobody waits for them.
    for (CPiece* p : m_queue) {
        p->result = -1;
        p->done = true;
    }
}

bool CZqEncoderPool::Submit(CPiece* piece)
{
    if (!piece)
        return false;
    // The thread list has no lock: it is touched only here and in the destructor, both on the
    // owner's side.
    if (m_threads.empty()) {
        try {
            for (int i = 0; i < m_count; ++i)
                m_threads.emplace_back(&CZqEncoderPool::Run, this);
        } catch (...) {
            // Fewer threads than asked still encode everything.
            if (m_threads.empty())
                return false;
        }
    }
    // All fields are reset before the piece is queued; once it is in the queue an encoder thread
    // may already be working on it.
    piece->result = 0;
    piece->inDone = 0;
    piece->outDone = 0;
    piece->pool = this;
    piece->pages.Reset(piece->in);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        piece->done = false;
        m_queue.push_back(piece);
    }
    m_work.notify_one();
    return true;
}

bool CZqEncoderPool::WaitDone(CPiece* piece, int ms)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (ms < 0) {
        m_finished.wait(lock, [piece] { return piece->done; });
        return true;
    }
    // False after the timeout means the piece is still the encoder's; its buffers must stay
    // untouched.
    return m_finished.wait_for(lock, std::chrono::milliseconds(ms), [piece] { return piece->done; });
}

void CZqEncoderPool::Stop()
{
    // Queued pieces are not removed here: the threads still take each one and finish it with -1,
    // so WaitDone returns for them too.
    m_stop = true;
}

void CZqEncoderPool::Resume()
{
    // A running piece notices a stop only at its next progress call, so wait for the stopped
    // pieces before resuming, or one may simply carry on.
    m_stop = false;
}

int CZqEncoderPool::PieceProgress(void* record, unsigned long long inSize, unsigned long long outSize)
{
    CPiece* piece = static_cast<CPiece*>(record);
    piece->inDone = inSize;
    piece->outDone = outSize;
    // Input the encoder reports as done is in its own window.
    piece->pages.Taken(qMin<qint64>(qint64(inSize), piece->len));
    return piece->pool->m_stop ? -1 : 0;
}

void CZqEncoderPool::Run()
{
    CZqLzmaEncoder encoder;
    // A thread whose encoder fails to initialise stays in the loop and answers its pieces with -1;
    // leaving would keep their waiters blocked.
    const bool ready = encoder.Init(m_level, m_dictCap, m_streamThreads, CZqLzmaEncoder::AnyEngine, m_tuned ? &m_tuning : nullptr)
        == 0;
    if (ready && encoder.UsesPlugin())
        m_usesPlugin = true;
    for (;;) {
        CPiece* piece = nullptr;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_work.wait(lock, [this] { return m_quit || !m_queue.empty(); });
            // Tested before the queue is read, so at shutdown the remaining pieces are left to the
            // destructor.
            if (m_quit)
                return;
            piece = m_queue.front();
            m_queue.pop_front();
        }
        qint64 result = -1;
        if (ready && !m_stop) {
            result = m_encode(encoder, piece->in, piece->len, piece->out, piece->room, &CZqEncoderPool::PieceProgress,
                              piece);
        }
        if (result >= 0) {
            piece->inDone = quint64(piece->len);
            piece->outDone = quint64(result);
        }
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Result and done change under one lock, so whoever sees done also sees the result.
            // From here on the owner may reuse or free the piece, and this thread no longer
            // touches it.
            piece->result = result;
            piece->done = true;
        }
        m_finished.notify_all();
    }
}

qint64 CZqEncoderPool::EncoderMemory(int level, qint64 dictCap)
{
    lzma_options_lzma opt;
    // lzma_lzma_preset returns true on failure, here an unsupported preset.
    if (level < 0 || level > 9 || lzma_lzma_preset(&opt, quint32(level)))
        return kFallbackMemory;
    opt.dict_size = CZqLzmaEncoder::CappedDict(opt.dict_size, dictCap);
    lzma_filter filters[2];
    filters[0].id = LZMA_FILTER_LZMA1;
    filters[0].options = &opt;
    // liblzma reads the filter array up to this terminating id.
    filters[1].id = LZMA_VLI_UNKNOWN;
    filters[1].options = nullptr;
    const uint64_t mem = lzma_raw_encoder_memusage(filters);
    return mem == UINT64_MAX ? kFallbackMemory : qint64(mem);
}

qint64 CZqEncoderPool::MemoryBudget()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0)
        return kMaxBudget / 4;
    // With 8 GiB of memory this gives 2 GiB; from 12 GiB upwards the cap of 3 GiB holds.
    return qMin(kMaxBudget, qint64(pages) * pageSize / 4);
}

int CZqEncoderPool::ThreadsPerStream(int streams, int cores)
{
    // With 8 cores, 4 streams get two threads each; 5 streams would need 10 cores and get one.
    return cores >= 2 * qMax(1, streams) ? 2 : 1;
}

int CZqEncoderPool::ThreadsFor(int level, qint64 piece, qint64 content, int cores, qint64 budget)
{
    if (piece <= 0 || content <= piece || cores <= 1)
        return 1;
    // Rounded up, as the last piece may be short: 100 MiB in pieces of 16 MiB makes 7.
    const qint64 pieces = (content + piece - 1) / piece;
    // Input piece, and its output, which incompressible data fills.
    const qint64 perThread = EncoderMemory(level, piece) + 2 * piece;
    const qint64 byMemory = budget / qMax<qint64>(1, perThread);
    // With 8 cores, 7 pieces and memory for 3 encoders the answer is 3; a budget too small for
    // even one still gives 1.
    return int(qMax<qint64>(1, qMin(qMin<qint64>(cores, pieces), byMemory)));
}
