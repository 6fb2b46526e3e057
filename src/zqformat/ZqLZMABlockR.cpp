#include "zqformat/ZqLZMABlockR.h"

#include <cstring>

#include "foundation/Throwex.h"
#include "zqformat/ZqBlockFrame.h"

namespace {

const int kMinBatch = 4096;
// Small enough that the caller's work on one batch overlaps the decoding of
// the next, large enough that a batch costs next to nothing to hand over.
const int kMaxBatch = 1 << 20;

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
    if (m_pending.valid())
        m_pending.wait();
}

void CZqLZMABlockR::Load(CZqLzmaDecoder::Kind kind, bool start)
{
    ReadChecked(m_payload);
    m_payloadLen = m_payload.size();
    if (start) {
        const int ps = CZqLzmaDecoder::PropsSize(kind);
        if (m_payloadLen < ps)
            Throwex(-1);
        m_props.reset(new QByteArray(m_payload.left(ps)));
        m_decoder.reset(new CZqLzmaDecoder);
        if (m_decoder->Init(kind, m_props->constData(), m_props->size()) != 0)
            Throwex(-1);
        m_consumed = ps;
    } else {
        if (!m_decoder || !m_props)
            Throwex(-1);
        m_consumed = 0;
    }
    const qint64 batch = qBound<qint64>(kMinBatch, qint64(m_payloadLen) * 8, kMaxBatch);
    m_output.resize(int(batch));
    if (ContinuousDecode() != 0)
        Throwex(-1);
    StartPrefetch();
}

void CZqLZMABlockR::StartPrefetch()
{
    if (m_pending.valid() || !(m_consumed < m_payloadLen || m_decoder->MayHaveMore()))
        return;
    m_next.resize(m_output.size());
    char* out = m_next.data();
    const qint64 room = m_next.size();
    const char* in = m_payload.constData() + m_consumed;
    const qint64 inLen = m_payloadLen - m_consumed;
    CZqLzmaDecoder* decoder = m_decoder.data();
    m_nextUsed = m_nextMade = 0;
    try {
        m_pending = std::async(std::launch::async, [this, decoder, in, inLen, out, room]() {
            return decoder->Decode(in, inLen, out, room, m_nextUsed, m_nextMade);
        });
    } catch (...) {
        // No thread to be had: the next batch is decoded when it is asked for.
        m_pending = std::future<int>();
    }
}

int CZqLZMABlockR::TakePrefetch()
{
    if (!m_pending.valid())
        return 1;
    if (m_pending.get() != 0)
        return -1;
    m_output.swap(m_next);
    m_consumed += int(m_nextUsed);
    m_size = int(m_nextMade);
    m_position = 0;
    return 0;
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
    const int taken = TakePrefetch();
    if (taken < 0)
        return -1;
    if (taken == 0 && m_size > 0) {
        StartPrefetch();
        return 0;
    }
    // Decoded bytes can still wait in the decoder after the last input byte
    // when the previous batch filled the buffer.
    while (m_consumed < m_payloadLen || m_decoder->MayHaveMore()) {
        const int before = m_consumed;
        if (ContinuousDecode() != 0)
            return -1;
        if (m_size > 0) {
            StartPrefetch();
            return 0;
        }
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
