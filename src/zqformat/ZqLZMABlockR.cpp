#include "zqformat/ZqLZMABlockR.h"

#include <cstring>

#include "foundation/Throwex.h"
#include "zqformat/ZqBlockFrame.h"

namespace {

const int kMinBatch = 4096;
const int kMaxBatch = 16 << 20;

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

CZqLZMABlockR::~CZqLZMABlockR() = default;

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
