#include "zqformat/ZqLZMABlockR.h"

#include <cstring>

#include "foundation/ResultCodes.h"
#include "foundation/Throwex.h"
#include "zqformat/ZqBlockFrame.h"

namespace {

const int kMinBatch = 4096;
// Small enough that the caller's work on one batch overlaps the decoding of
// the next, large enough that a batch costs next to nothing to hand over.
const int kMaxBatch = 1 << 18;
// Batches the helper may decode ahead of the caller.
const size_t kAhead = 6;

} // namespace

CZqLZMABlockR::CZqLZMABlockR(qint64 type, const IBaseStorageRPtr& storage, const CZqLzmaDecoderPtr& decoder,
                             const CZqLzmaPropsPtr& props)
    : CZqBlockR(type, storage), m_decoder(decoder), m_props(props)
{
    Load(CZqLzmaDecoder::Lzma1, type == CZqBlockFrame::LzmaStart);
}

CZqLZMABlockR::CZqLZMABlockR(CZqLzmaDecoder::Kind kind, qint64 startType, qint64 type,
                             const IBaseStorageRPtr& storage, const CZqLzmaDecoderPtr& decoder,
                             const CZqLzmaPropsPtr& props)
    : CZqBlockR(type, storage), m_decoder(decoder), m_props(props)
{
    Load(kind, type == startType);
}

CZqLZMABlockR::~CZqLZMABlockR()
{
    StopHelper();
}

void CZqLZMABlockR::Load(CZqLzmaDecoder::Kind kind, bool start)
{
    ReadChecked(m_payload);
    m_payloadLen = m_payload.size();
    if (start) {
        const int ps = CZqLzmaDecoder::PropsSize(kind);
        if (m_payloadLen < ps)
            Throwex(Rc::kFailed);
        m_props.reset(new QByteArray(m_payload.left(ps)));
        m_decoder.reset(new CZqLzmaDecoder);
        if (m_decoder->Init(kind, m_props->constData(), m_props->size()) != 0)
            Throwex(Rc::kFailed);
        m_consumed = ps;
    } else {
        if (!m_decoder || !m_props)
            Throwex(Rc::kFailed);
        m_consumed = 0;
    }
    const qint64 batch = qBound<qint64>(kMinBatch, qint64(m_payloadLen) * 8, kMaxBatch);
    m_output.resize(int(batch));
    if (ContinuousDecode() != 0)
        Throwex(Rc::kFailed);
    StartHelper();
}

void CZqLZMABlockR::StartHelper()
{
    if (!(m_consumed < m_payloadLen || m_decoder->MayHaveMore()))
        return;
    try {
        m_helper = std::thread(&CZqLZMABlockR::HelperLoop, this, qint64(m_consumed), m_output.size());
    } catch (...) {
        // No thread to be had: each batch is decoded when it is asked for.
    }
}

void CZqLZMABlockR::HelperLoop(qint64 cursor, int batchSize)
{
    for (;;) {
        Batch batch;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_cv.wait(lock, [this] { return m_stop || m_ready.size() < kAhead; });
            if (m_stop)
                break;
            if (!m_spare.empty()) {
                batch.data = std::move(m_spare.back());
                m_spare.pop_back();
            }
        }
        // Decoded bytes can still wait in the decoder after the last input
        // byte when the previous batch filled its buffer.
        if (!(cursor < m_payloadLen || m_decoder->MayHaveMore()))
            break;
        batch.data.resize(batchSize);
        batch.result = m_decoder->Decode(m_payload.constData() + cursor, m_payloadLen - cursor, batch.data.data(),
                                         batch.data.size(), batch.used, batch.made);
        cursor += batch.used;
        const bool last = batch.result != 0 || (batch.used == 0 && batch.made == 0);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_ready.push_back(std::move(batch));
        }
        m_cv.notify_all();
        if (last)
            break;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_helperEnded = true;
    }
    m_cv.notify_all();
}

void CZqLZMABlockR::StopHelper()
{
    if (!m_helper.joinable())
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_cv.notify_all();
    m_helper.join();
}

int CZqLZMABlockR::TakeFromHelper()
{
    for (;;) {
        Batch batch;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_cv.wait(lock, [this] { return !m_ready.empty() || m_helperEnded; });
            if (m_ready.empty())
                break;
            batch = std::move(m_ready.front());
            m_ready.pop_front();
            // A helper that has ended fills no more buffers: the ones
            // handed over are let go instead of being kept for reuse.
            if (m_helperEnded)
                m_spare.clear();
            else
                m_spare.push_back(std::move(m_output));
        }
        m_cv.notify_all();
        m_output = std::move(batch.data);
        m_consumed += int(batch.used);
        m_size = batch.result == 0 ? int(batch.made) : 0;
        m_position = 0;
        if (batch.result != 0)
            return -1;
        if (m_size > 0)
            return 0;
    }
    m_helper.join();
    m_size = 0;
    m_position = 0;
    return 1;
}

int CZqLZMABlockR::ContinuousDecode()
{
    qint64 used = 0;
    qint64 made = 0;
    if (m_decoder->Decode(m_payload.constData() + m_consumed, m_payloadLen - m_consumed, m_output.data(),
                          m_output.size(), used, made) != 0)
        return -1;
    m_consumed += int(used);
    m_size = int(made);
    m_position = 0;
    return 0;
}

int CZqLZMABlockR::NextData()
{
    if (m_helper.joinable())
        return TakeFromHelper();
    // Decoded bytes can still wait in the decoder after the last input byte
    // when the previous batch filled the buffer.
    while (m_consumed < m_payloadLen || m_decoder->MayHaveMore()) {
        const int before = m_consumed;
        if (ContinuousDecode() != 0)
            return -1;
        if (m_size > 0)
            return 0;
        if (m_consumed == before)
            break;
    }
    return 1;
}

qint64 CZqLZMABlockR::read(char* dst, qint64 len)
{
    if (!dst || len <= 0)
        return 0;
    const qint64 n = qMin(len, capacity());
    if (n <= 0)
        return 0;
    memcpy(dst, m_output.constData() + m_position, size_t(n));
    m_position += int(n);
    return n;
}

bool CZqLZMABlockR::seek(qint64 offset)
{
    if (offset < 0 || offset >= m_size)
        return false;
    m_position = int(offset);
    return true;
}
