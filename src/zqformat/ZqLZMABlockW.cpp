#include "zqformat/ZqLZMABlockW.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <limits>
#include <mutex>
#include <new>
#include <thread>

#include "engine/MyGagProgress.h"
#include "foundation/ResultCodes.h"
#include "foundation/Throwex.h"
#include "zqformat/ZqBlockFrame.h"

namespace {

// How often the worker reports progress (and sees a cancel) while it waits.
const int kReportMs = 100;
// Input an early stream's coder waits for before it goes on: many small
// files come as many small writes, and waking the coder for each one cost a
// thread switch per file and the coder's buffers nothing.
const qint64 kEarlyBatch = 64 << 10;

} // namespace

struct CZqLZMABlockW::CEarly
{
    std::mutex mutex;
    std::condition_variable more; // the input grew, ended or the stream stops
    std::condition_variable done;
    qint64 there = 0;
    // What the waiting coder needs to go on (0: it does not wait).
    qint64 wanted = 0;
    bool sealed = false;
    bool finished = false;
    qint64 result = -1;
    std::atomic<bool> stop{false};
    std::atomic<quint64> inDone{0};
    std::atomic<quint64> outDone{0};
    // The input buffer's pages the coder has taken (worker thread only).
    CZqTakenInput pages;
    std::thread thread;
};

CZqLZMABlockW::CZqLZMABlockW(const IBaseStorageWPtr& storage, int requestedPayload, int inputBufferSize, int level,
                             int threads, int threadsPerStream, const CZqLzmaTuning* tuning)
    : CZqBlockW(storage, requestedPayload, inputBufferSize, CZqBlockFrame::LzmaStart),
      m_encBufSize(int(qint64(inputBufferSize) * 3 / 2)), m_level(level), m_tuned(tuning != nullptr),
      m_tuning(tuning ? *tuning : CZqLzmaTuning()), m_threads(qMax(1, threads)),
      m_streamThreads(qMax(1, threadsPerStream))
{
    if (InitOwnEncoder() != 0)
        Throwex(Rc::kFailed);
    if (m_threads == 1) {
        m_buffer.resize(m_bufferSize);
        m_encoded.resize(m_encBufSize);
    } else {
        // Slots and outputs are allocated as pieces need them; the encoded
        // buffer grows with what waits for the volume.
        m_slots.resize(size_t(m_threads));
        for (std::unique_ptr<CSlot>& slot : m_slots)
            slot.reset(new CSlot);
        m_encoded.resize(qMin(m_encBufSize, 1 << 20));
        m_pool.reset(new CZqEncoderPool(m_threads, level, m_bufferSize, m_streamThreads, m_tuned ? &m_tuning : nullptr));
    }
    m_chain = CZqBasicPointer(m_blockVolume, m_blockStart, 0);
}

CZqLZMABlockW::~CZqLZMABlockW()
{
    // No encoder thread outlives the buffers it works on.
    StopEarly();
    m_pool.reset();
}

int CZqLZMABlockW::StartEarly()
{
    if (m_early || m_threads != 1 || !m_chainPerStream || m_fill != 0 || m_encodedLen != 0 || !m_marks.empty()
        || !m_enc.UsesPlugin())
        return 0;
    if (StartStream(m_streamInput) != 0)
        return -1;
    std::unique_ptr<CEarly> early(new (std::nothrow) CEarly);
    if (!early)
        return -1;
    CEarly* e = early.get();
    CZqLzmaEncoder* enc = &m_enc;
    const char* in = m_buffer.constData();
    e->pages.Reset(in);
    char* out = m_encoded.data() + m_encodedLen;
    const qint64 room = qint64(m_encBufSize) - m_encodedLen;
    // The stream is this buffer's input, no more.
    const qint64 most = m_bufferSize;
    try {
        e->thread = std::thread([e, enc, in, most, out, room] {
            const CZqLzmaEncoder::MoreInput more = [e](qint64 taken) -> qint64 {
                std::unique_lock<std::mutex> lock(e->mutex);
                const qint64 wanted = taken + kEarlyBatch;
                if (!e->stop && !e->sealed && e->there < wanted) {
                    e->wanted = wanted;
                    e->more.wait(lock, [e, wanted] { return e->stop || e->sealed || e->there >= wanted; });
                    e->wanted = 0;
                }
                return e->stop ? -1 : e->there;
            };
            const qint64 r = enc->EncodeGrowing(in, most, more, out, room, &CZqLZMABlockW::EarlyProgress, e);
            {
                std::lock_guard<std::mutex> lock(e->mutex);
                e->result = r;
                e->finished = true;
            }
            e->done.notify_all();
        });
    } catch (...) {
        return -1;
    }
    m_early = std::move(early);
    return 0;
}

int CZqLZMABlockW::EarlyProgress(void* record, unsigned long long inSize, unsigned long long outSize)
{
    CEarly* e = static_cast<CEarly*>(record);
    e->inDone = inSize;
    e->outDone = outSize;
    return e->stop ? -1 : 0;
}

void CZqLZMABlockW::PublishEarly()
{
    bool wake;
    {
        std::lock_guard<std::mutex> lock(m_early->mutex);
        m_early->there = m_fill;
        wake = m_early->wanted > 0 && m_fill >= m_early->wanted;
    }
    if (wake)
        m_early->more.notify_one();
    ReleaseTaken();
}

void CZqLZMABlockW::ReleaseTaken()
{
    // The coder reports as done only input it has read into its window, and
    // the stream reads on from there.
    m_early->pages.Taken(qMin<qint64>(qint64(m_early->inDone.load()), m_fill));
}

int CZqLZMABlockW::FinishEarly()
{
    CEarly& e = *m_early;
    {
        std::lock_guard<std::mutex> lock(e.mutex);
        e.there = m_fill;
        e.sealed = true;
    }
    e.more.notify_all();
    // The pieces of this stream count as one coding run.
    bool ok = !m_progress || m_progress->Progress(m_progress, 0, 0) == 0;
    while (ok) {
        {
            std::unique_lock<std::mutex> lock(e.mutex);
            if (e.done.wait_for(lock, std::chrono::milliseconds(kReportMs), [&e] { return e.finished; }))
                break;
        }
        if (m_progress && e.outDone > 0 && m_progress->Progress(m_progress, e.inDone, e.outDone) != 0)
            ok = false;
        ReleaseTaken();
    }
    if (!ok) {
        StopEarly();
        return -1;
    }
    e.thread.join();
    const qint64 made = e.result;
    m_early.reset();
    if (made < 0 || made > qint64(m_encBufSize) - m_encodedLen)
        return -1;
    if (m_progress && m_progress->Progress(m_progress, quint64(m_fill), quint64(made)) != 0)
        return -1;
    m_encodedLen += int(made);
    m_streamInput += m_fill;
    return 0;
}

void CZqLZMABlockW::StopEarly()
{
    if (!m_early)
        return;
    {
        std::lock_guard<std::mutex> lock(m_early->mutex);
        m_early->stop = true;
    }
    m_early->more.notify_all();
    if (m_early->thread.joinable())
        m_early->thread.join();
    m_early.reset();
}

bool CZqLZMABlockW::UsesPlugin() const
{
    return m_pool ? m_pool->UsesPlugin() : m_enc.UsesPlugin();
}

int CZqLZMABlockW::InitOwnEncoder()
{
    // With encoder threads the writer's own encoder only writes the property
    // bytes.
    const CZqLzmaTuning* tuning = m_tuned ? &m_tuning : nullptr;
    if (m_threads == 1)
        return m_enc.Init(m_level, m_bufferSize, m_streamThreads, CZqLzmaEncoder::AnyEngine, tuning);
    return m_enc.Init(m_level, m_bufferSize, m_streamThreads, CZqLzmaEncoder::LiblzmaOnly, tuning);
}

void CZqLZMABlockW::SetPieceEncoder(const CZqEncoderPool::PieceEncoder& encoder)
{
    if (m_pool)
        m_pool->SetPieceEncoder(encoder);
}

qint64 CZqLZMABlockW::capacity() const
{
    return m_bufferSize - m_fill;
}

double CZqLZMABlockW::ConvertionalCoef(int items) const
{
    if (items <= 9)
        return 1.5;
    if (items <= 49)
        return 0.95;
    if (items <= 499)
        return 0.72;
    if (items <= 6999)
        return 0.5;
    return 0.35;
}

int CZqLZMABlockW::reinit()
{
    if (m_broken || m_fill > 0 || m_encodedLen > 0 || !m_inFlight.empty())
        return -1; // pending bytes would be lost
    // The dictionary stays capped by the input buffer: no stream of the
    // chain is longer than that.
    if (InitOwnEncoder() != 0)
        return -1;
    m_type = CZqBlockFrame::LzmaStart;
    CalculateChunkSize();
    m_chain = CZqBasicPointer(m_blockVolume, m_blockStart, 0);
    return 0;
}

bool CZqLZMABlockW::data_seek(quint64 off)
{
    if (!CZqBlockW::data_seek(off))
        return false;
    qint64 pending = m_fill;
    for (int i : m_inFlight)
        pending += m_slots[size_t(i)]->piece.len;
    m_chain = CZqBasicPointer(m_blockVolume, m_blockStart, pending);
    return true;
}

CZqBasicPointer CZqLZMABlockW::GenerateCurrentPointer() const
{
    return m_chain;
}

int CZqLZMABlockW::GetEncdSize() const
{
    return m_encodedLen;
}

void CZqLZMABlockW::SetIProgress(CMyGagProgress* progress)
{
    m_progress = progress;
}

bool CZqLZMABlockW::ResolvePointer(qint64 input, CZqBasicPointer& out) const
{
    if (!m_chainPerStream || m_broken || m_fill > 0 || m_encodedLen > 0 || !m_marks.empty() || !m_inFlight.empty())
        return false;
    if (input < 0 || input > m_taken || m_chains.empty())
        return false;
    // The last chain that begins at or before the offset holds it.
    auto it = std::upper_bound(m_chains.begin(), m_chains.end(), input,
                               [](qint64 v, const CChain& c) { return v < c.input; });
    if (it == m_chains.begin())
        return false;
    --it;
    out = CZqBasicPointer(it->volume, it->position, input - it->input);
    return true;
}

int CZqLZMABlockW::StartStream(qint64 input)
{
    if (m_encoded.size() < m_encodedLen + CZqLzmaEncoder::PropsSize)
        m_encoded.resize(m_encodedLen + CZqLzmaEncoder::PropsSize);
    if (m_enc.WriteProperties(m_encoded.data() + m_encodedLen, m_encoded.size() - m_encodedLen)
        != CZqLzmaEncoder::PropsSize)
        return -1;
    m_marks.push_back(CMark{m_encodedLen, input});
    m_encodedLen += CZqLzmaEncoder::PropsSize;
    return 0;
}

int CZqLZMABlockW::PutProperties()
{
    if (m_chainPerStream)
        return 0; // each stream brings its own
    if (m_encodedLen == 0 && m_type == CZqBlockFrame::LzmaStart) {
        // The chain's properties lead its first block.
        if (m_enc.WriteProperties(m_encoded.data(), m_encoded.size()) != CZqLzmaEncoder::PropsSize)
            return -1;
        m_encodedLen = CZqLzmaEncoder::PropsSize;
    }
    return 0;
}

qint64 CZqLZMABlockW::write(const char* data, qint64 len)
{
    if (len < 0 || (len > 0 && !data))
        return -1;
    if (len == 0)
        return 0;
    if (m_threads > 1)
        return WriteParallel(data, len);
    if (PutProperties() != 0)
        return -1;
    qint64 taken = 0;
    while (taken < len) {
        // A stream starts coding with its first bytes: reading the rest of
        // the input and coding then go side by side.
        if (m_fill == 0 && StartEarly() != 0)
            return -1;
        const qint64 n = qMin<qint64>(len - taken, m_bufferSize - m_fill);
        if (n > 0) {
            memcpy(m_buffer.data() + m_fill, data + taken, size_t(n));
            m_fill += int(n);
            taken += n;
            if (m_early)
                PublishEarly();
        }
        if (m_fill == m_bufferSize) {
            const qint64 consumed = FillEncdBuf();
            if (consumed < 0)
                return -1;
            if (consumed == 0)
                break; // the volume is full and nothing could move on
        }
    }
    m_chain.offset += taken;
    m_taken += taken;
    return taken;
}

int CZqLZMABlockW::close(const char* data, int len)
{
    const int pending = WriteBeforeClose(data, len);
    if (pending != 0)
        return pending;
    if (m_threads > 1)
        return CloseParallel();
    if (FillEncdBuf() < 0)
        return -1;
    if (FlushEncdBuf(true) < 0)
        return -1;
    if (m_fill > 0 || m_encodedLen > 0)
        return m_storage->GetErrorCode() == Rc::kVolumeFull ? Rc::kVolumeFull : Rc::kFailed;
    return 0;
}

qint64 CZqLZMABlockW::FillEncdBuf()
{
    const int t = int(qint64(m_bufferSize) / 10);
    ZqCoderProgressFunc progress = m_progress ? m_progress->Progress : nullptr;
    qint64 pos = 0;
    if (m_early) {
        if (FinishEarly() != 0)
            return -1;
        pos = m_fill;
    }
    while (pos < m_fill) {
        if (m_bufferSize - m_encodedLen > t) {
            const qint64 piece = qMin<qint64>(m_fill - pos, qint64(m_bufferSize) - m_encodedLen + 5);
            if (m_chainPerStream && StartStream(m_streamInput) != 0)
                return -1;
            const qint64 n = m_enc.Encode(m_buffer.constData() + pos, piece, m_encoded.data() + m_encodedLen,
                                          m_encBufSize - m_encodedLen, progress, m_progress);
            if (n < 0)
                return -1;
            m_encodedLen += int(n);
            m_streamInput += piece;
            pos += piece;
        } else {
            const qint64 w = FlushEncdBuf(false);
            if (w < 0)
                return -1;
            if (w == 0) {
                memmove(m_buffer.data(), m_buffer.constData() + pos, size_t(m_fill - pos));
                m_fill -= int(pos);
                return pos;
            }
        }
    }
    m_fill = 0;
    return pos;
}

qint64 CZqLZMABlockW::FlushEncdBuf(bool final)
{
    // The room may have been set from outside since the last block (the
    // catalog area); size for what is there now.
    if (m_storage->capacity() != m_sizedRoom)
        CalculateChunkSize();
    qint64 start = 0;
    while (m_encodedLen - start > 0) {
        // A block never runs from one chain into the next: the end of the
        // current chain is the next stream's start, when one waits.
        const bool atMark = !m_marks.empty() && m_marks.front().enc == start;
        qint64 chainEnd = m_encodedLen;
        // With a chain per stream, what is encoded is a whole chain: no
        // later bytes continue it.
        bool chainDone = m_chainPerStream;
        for (const CMark& mark : m_marks) {
            if (mark.enc > start) {
                chainEnd = mark.enc;
                chainDone = true;
                break;
            }
        }
        const qint64 inChain = chainEnd - start;
        // An open chain keeps its short tail for the bytes still to come.
        if (!chainDone && !final && inChain <= m_fullPayload)
            break;
        if (atMark)
            m_type = CZqBlockFrame::LzmaStart;
        // A start block must hold at least the chain's property bytes.
        const int minPayload = m_type == CZqBlockFrame::LzmaStart ? CZqLzmaEncoder::PropsSize : 1;
        if (EnsureBlockRoom(minPayload) != 0)
            return -1;
        const int d = int(qMin<qint64>(m_fullPayload, inChain));
        const qint64 volume = m_storage->GetCurVolNum() + 1;
        const qint64 position = m_storage->pos();
        const int r = newblock(d);
        if (r == 0)
            break; // volume full
        if (r < 0)
            return -1;
        if (atMark) {
            m_chains.push_back(CChain{m_marks.front().input, volume, position});
            m_marks.pop_front();
        }
        const char* piece = m_encoded.constData() + start;
        if (m_storage->write(piece, d) != d)
            return -1;
        if (closeblock(piece, d) < 0)
            return -1;
        start += d;
        m_type = CZqBlockFrame::LzmaNext;
    }
    if (start > 0) {
        memmove(m_encoded.data(), m_encoded.constData() + start, size_t(m_encodedLen - start));
        m_encodedLen -= int(start);
        for (CMark& mark : m_marks)
            mark.enc -= start;
    }
    return start;
}

// --- Parallel encoding ----------------------------------------------------------

qint64 CZqLZMABlockW::WriteParallel(const char* data, qint64 len)
{
    if (m_broken || PutProperties() != 0)
        return -1;
    // Encoded bytes left over from a full volume go out first.
    if (FlushEncdBuf(false) < 0)
        return -1;
    qint64 taken = 0;
    while (taken < len) {
        if (m_cur < 0) {
            const int r = TakeSlot();
            if (r < 0)
                return -1;
            if (r > 0) {
                // Every slot is in flight. The oldest piece's output is
                // taken in only while the volume keeps up with what waits;
                // otherwise the caller starts the next volume first.
                if (m_encodedLen > m_fullPayload)
                    break;
                if (CollectOldest() < 0 || FlushEncdBuf(false) < 0)
                    return -1;
                continue;
            }
        }
        const qint64 n = qMin<qint64>(len - taken, m_bufferSize - m_fill);
        memcpy(m_slots[size_t(m_cur)]->input.get() + m_fill, data + taken, size_t(n));
        m_fill += int(n);
        taken += n;
        if (m_fill == m_bufferSize && SubmitCurrent() < 0)
            return -1;
    }
    m_chain.offset += taken;
    m_taken += taken;
    return taken;
}

int CZqLZMABlockW::CloseParallel()
{
    if (m_broken)
        return -1;
    if (m_cur >= 0 && m_fill > 0 && SubmitCurrent() < 0)
        return -1;
    while (!m_inFlight.empty()) {
        if (CollectOldest() < 0 || FlushEncdBuf(false) < 0)
            return -1;
    }
    if (FlushEncdBuf(true) < 0)
        return -1;
    if (m_encodedLen > 0)
        return m_storage->GetErrorCode() == Rc::kVolumeFull ? Rc::kVolumeFull : Rc::kFailed;
    return 0;
}

int CZqLZMABlockW::TakeSlot()
{
    for (size_t i = 0; i < m_slots.size(); ++i) {
        CSlot& slot = *m_slots[i];
        if (slot.busy)
            continue;
        if (!slot.input) {
            slot.input.reset(new (std::nothrow) char[size_t(m_bufferSize)]);
            if (!slot.input)
                return -1;
        }
        m_cur = int(i);
        m_fill = 0;
        return 0;
    }
    return 1;
}

int CZqLZMABlockW::SubmitCurrent()
{
    CSlot& slot = *m_slots[size_t(m_cur)];
    // Room for a stream of incompressible input: LZMA adds a few percent.
    const qint64 room = qint64(m_fill) + m_fill / 2 + 65536;
    if (slot.outputRoom < room) {
        slot.output.reset(new (std::nothrow) char[size_t(room)]);
        slot.outputRoom = slot.output ? room : 0;
        if (!slot.output) {
            Abandon();
            return -1;
        }
    }
    slot.inputStart = m_submitted;
    m_submitted += m_fill;
    slot.piece.in = slot.input.get();
    slot.piece.len = m_fill;
    slot.piece.out = slot.output.get();
    slot.piece.room = slot.outputRoom;
    slot.busy = true;
    m_inFlight.push_back(m_cur);
    m_cur = -1;
    m_fill = 0;
    if (!m_pool->Submit(&slot.piece)) {
        Abandon();
        return -1;
    }
    return 0;
}

int CZqLZMABlockW::CollectOldest()
{
    CSlot& slot = *m_slots[size_t(m_inFlight.front())];
    while (!m_pool->WaitDone(&slot.piece, kReportMs)) {
        if (ReportProgress() != 0) {
            Abandon();
            return -1;
        }
    }
    if (slot.piece.result < 0) {
        Abandon();
        return -1;
    }
    const qint64 made = slot.piece.result;
    if (qint64(m_encodedLen) + made + CZqLzmaEncoder::PropsSize > std::numeric_limits<int>::max()) {
        Abandon();
        return -1;
    }
    if (m_chainPerStream && StartStream(slot.inputStart) != 0) {
        Abandon();
        return -1;
    }
    if (m_encoded.size() < m_encodedLen + int(made))
        m_encoded.resize(m_encodedLen + int(made));
    memcpy(m_encoded.data() + m_encodedLen, slot.piece.out, size_t(made));
    m_encodedLen += int(made);
    m_doneIn += quint64(slot.piece.len);
    m_doneOut += quint64(made);
    slot.busy = false;
    m_inFlight.pop_front();
    if (ReportProgress() != 0) {
        Abandon();
        return -1;
    }
    return 0;
}

void CZqLZMABlockW::Abandon()
{
    m_broken = true;
    m_pool->Stop();
    for (int i : m_inFlight) {
        m_pool->WaitDone(&m_slots[size_t(i)]->piece, -1);
        m_slots[size_t(i)]->busy = false;
    }
    m_inFlight.clear();
    m_cur = -1;
    m_fill = 0;
}

int CZqLZMABlockW::ReportProgress()
{
    if (!m_progress)
        return 0;
    if (!m_runStarted) {
        // The pieces of this writer count as one coding run.
        m_runStarted = true;
        if (m_progress->Progress(m_progress, 0, 0) != 0)
            return -1;
    }
    quint64 in = m_doneIn;
    quint64 out = m_doneOut;
    for (int i : m_inFlight) {
        in += m_slots[size_t(i)]->piece.inDone;
        out += m_slots[size_t(i)]->piece.outDone;
    }
    return m_progress->Progress(m_progress, in, out);
}
