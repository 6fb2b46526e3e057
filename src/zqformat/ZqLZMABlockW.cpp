#include "zqformat/ZqLZMABlockW.h"

#include <cstring>

#include "engine/MyGagProgress.h"
#include "foundation/Throwex.h"
#include "zqformat/ZqBlockFrame.h"

CZqLZMABlockW::CZqLZMABlockW(const IBaseStorageWPtr& storage, int requestedPayload, int inputBufferSize, int level)
    : CZqBlockW(storage, requestedPayload, inputBufferSize, CZqBlockFrame::LzmaStart),
      m_encBufSize(int(qint64(inputBufferSize) * 3 / 2)), m_level(level)
{
    if (m_enc.Init(level, m_bufferSize) != 0)
        Throwex(-1);
    m_buffer.resize(m_bufferSize);
    m_encoded.resize(m_encBufSize);
    m_chain = CZqBasicPointer(m_blockVolume, m_blockStart, 0);
}

CZqLZMABlockW::~CZqLZMABlockW() = default;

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
    if (m_fill > 0 || m_encodedLen > 0)
        return -1; // pending bytes would be lost
    // The dictionary stays capped by the input buffer: no stream of the
    // chain is longer than that.
    if (m_enc.Init(m_level, m_bufferSize) != 0)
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
    m_chain = CZqBasicPointer(m_blockVolume, m_blockStart, m_fill);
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

qint64 CZqLZMABlockW::write(const char* data, qint64 len)
{
    if (len < 0 || (len > 0 && !data))
        return -1;
    if (len == 0)
        return 0;
    if (m_encodedLen == 0 && m_type == CZqBlockFrame::LzmaStart) {
        // The chain's properties lead its first block.
        if (m_enc.WriteProperties(m_encoded.data(), m_encoded.size()) != CZqLzmaEncoder::PropsSize)
            return -1;
        m_encodedLen = CZqLzmaEncoder::PropsSize;
    }
    qint64 taken = 0;
    while (taken < len) {
        const qint64 n = qMin<qint64>(len - taken, m_bufferSize - m_fill);
        if (n > 0) {
            memcpy(m_buffer.data() + m_fill, data + taken, size_t(n));
            m_fill += int(n);
            taken += n;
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
    return taken;
}

int CZqLZMABlockW::close(const char* data, int len)
{
    const int pending = WriteBeforeClose(data, len);
    if (pending != 0)
        return pending;
    if (FillEncdBuf() < 0)
        return -1;
    if (FlushEncdBuf(true) < 0)
        return -1;
    if (m_fill > 0 || m_encodedLen > 0)
        return m_storage->GetErrorCode() == -19 ? -19 : -1;
    return 0;
}

qint64 CZqLZMABlockW::FillEncdBuf()
{
    const int t = int(qint64(m_bufferSize) / 10);
    ZqCoderProgressFunc progress = m_progress ? m_progress->Progress : nullptr;
    qint64 pos = 0;
    while (pos < m_fill) {
        if (m_bufferSize - m_encodedLen > t) {
            const qint64 piece = qMin<qint64>(m_fill - pos, qint64(m_bufferSize) - m_encodedLen + 5);
            const qint64 n = m_enc.Encode(m_buffer.constData() + pos, piece, m_encoded.data() + m_encodedLen,
                                          m_encBufSize - m_encodedLen, progress, m_progress);
            if (n < 0)
                return -1;
            m_encodedLen += int(n);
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
    while (m_encodedLen - start > 0 && (m_encodedLen - start > m_fullPayload || final)) {
        // A start block must hold at least the chain's property bytes.
        const int minPayload = m_type == CZqBlockFrame::LzmaStart ? CZqLzmaEncoder::PropsSize : 1;
        if (EnsureBlockRoom(minPayload) != 0)
            return -1;
        const int d = int(qMin<qint64>(m_fullPayload, m_encodedLen - start));
        const int r = newblock(d);
        if (r == 0)
            break; // volume full
        if (r < 0)
            return -1;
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
    }
    return start;
}
