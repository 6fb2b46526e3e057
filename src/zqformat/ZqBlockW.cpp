/*
 * Cuts a byte stream into framed blocks and writes them to a volume storage, sizing each block to
 * the room the storage reports. The base class does the framing: newblock writes the type and
 * length fields, the writer then writes exactly that many payload bytes, and closeblock adds the
 * trailer, sizes the next block and marks its start. The stored-block writer collects bytes in a
 * buffer until a full payload is there and keeps them when a volume is full, so that the caller
 * can start the next volume and go on.
 */
#include "zqformat/ZqBlockW.h"

#include <cstring>

#include "foundation/ResultCodes.h"
#include "foundation/Throwex.h"
#include "zqformat/ZqBlockFrame.h"
#include "zqformat/ZqInt.h"

namespace {

// What an encrypting storage writes when it ends an envelope: tag and end byte.
const int kEnvelopeEnd = CZqBlockFrame::TagSize + 1;

} // namespace

// --- CZqBlockW --------------------------------------------------------------

CZqBlockW::CZqBlockW(const IBaseStorageWPtr& storage, int requestedPayload, int bufferSize, int type)
    : m_requested(requestedPayload), m_bufferSize(bufferSize), m_type(type), m_storage(storage)
{
    if (!m_storage || m_requested <= 0 || m_bufferSize <= 0)
        Throwex(Rc::kFailed);
    CalculateChunkSize();
    MarkBlockStart();
}

CZqBlockW::~CZqBlockW() = default;

double CZqBlockW::ConvertionalCoef(int items) const
{
    Q_UNUSED(items);
    return 1.0;
}

int CZqBlockW::reinit()
{
    return 0;
}

bool CZqBlockW::data_seek(quint64 off)
{
    const bool ok = m_storage->data_seek(off);
    if (ok)
        MarkBlockStart();
    return ok;
}

CZqBasicPointer CZqBlockW::GenerateCurrentPointer() const
{
    // The collected bytes have no place in the file yet, so the pointer names the start of their
    // future block plus the offset inside it: 300 bytes collected for a block starting at 4096 in
    // volume 1 give (1, 4096, 300).
    return CZqBasicPointer(m_blockVolume, m_blockStart, m_fill);
}

bool CZqBlockW::ResolvePointer(qint64 input, CZqBasicPointer& out) const
{
    Q_UNUSED(input);
    Q_UNUSED(out);
    return false;
}

int CZqBlockW::GetEncdSize() const
{
    return m_fill;
}

void CZqBlockW::SetIProgress(CMyGagProgress* progress)
{
    Q_UNUSED(progress);
}

int CZqBlockW::plain_overhead() const
{
    return plain_overhead(m_fullPayload);
}

int CZqBlockW::plain_overhead(int payload) const
{
    return int(CZqBlockFrame::PlainOverhead(m_type, payload));
}

int CZqBlockW::encr_overhead() const
{
    return encr_overhead(m_fullPayload);
}

int CZqBlockW::encr_overhead(int payload) const
{
    return int(CZqBlockFrame::EncrOverhead(m_type, payload, m_storage->IsEncrypted()));
}

void CZqBlockW::CalculateChunkSize()
{
    m_sizedRoom = m_storage->capacity();
    const CZqBlockLayout layout = CZqBlockFrame::Size(m_type, m_requested, m_sizedRoom, m_storage->IsEncrypted());
    m_fullPayload = layout.payload;
    m_slack = layout.slack;
}

int CZqBlockW::EnsureBlockRoom(int minPayload)
{
    if (m_fullPayload >= minPayload)
        return 0;
    // The few bytes left cannot hold the block: the volume counts as full,
    // and the sizing plans for the next one.
    m_storage->SetCurVolCap(0);
    CalculateChunkSize();
    return m_fullPayload >= minPayload ? 0 : -1;
}

int CZqBlockW::newblock(int c)
{
    if (c < 0 || c > m_fullPayload)
        Throwex(Rc::kFailed);
    // An empty payload would read as the end of the chunk sequence: the
    // writers never open one.
    if (c == 0)
        return -1;
    const bool encrypted = m_storage->IsEncrypted();
    const qint64 room = m_storage->capacity();
    // A full block takes the slack found by the sizing as padding of its type field; a shorter one
    // has its padding computed for its own length and the room left.
    const int pad = c == m_fullPayload ? m_slack : CZqBlockFrame::ShortBlockPad(m_type, c, room, encrypted);

    char fields[64];
    const int typeLen = CZqBlockFrame::EncodeType(m_type, pad, fields, 32);
    if (typeLen < 0)
        return -1;
    const qint64 lenLen = CZqInt(c).Serialize(fields + typeLen, CZqInt::MaxSerSize);
    if (lenLen <= 0)
        return -1;
    const qint64 fieldsLen = typeLen + lenLen;
    // A block that the room (or a fresh volume) cannot hold is refused whole:
    // a cut block would corrupt the volume.
    const qint64 plain = fieldsLen + c + CZqBlockFrame::TrailerSize;
    if (plain + CZqBlockFrame::EnvelopeOverhead(plain, encrypted) > room)
        return -1;

    if (m_storage->NewBlockFeedback(int(plain + CZqBlockFrame::TagSize)) < 0)
        return -1;
    const qint64 w = m_storage->write(fields, fieldsLen);
    if (w == fieldsLen)
        return int(w);
    // Zero is the one outcome that can be repeated: no byte of the block is out, so the same
    // payload can be offered again after the volume change. A partial write of the fields falls
    // through to -1.
    if (w == 0 && m_storage->GetErrorCode() == Rc::kVolumeFull)
        return 0;
    return -1;
}

int CZqBlockW::closeblock(const char* payload, int len)
{
    char trailer[CZqBlockFrame::TrailerSize];
    // payload must be the same bytes, in one piece, that went out after newblock: the checksum is
    // computed over them here, not gathered while writing.
    CZqBlockFrame::EncodeTrailer(CZqBlockFrame::Adler(payload, len), trailer);
    if (m_storage->write(trailer, CZqBlockFrame::TrailerSize) != CZqBlockFrame::TrailerSize)
        return -1;
    const int r = m_storage->CloseBlockFeedback(payload, len);
    // An envelope that could not be ended leaves the block unreadable.
    if (r < 0 || (m_storage->IsEncrypted() && r < kEnvelopeEnd))
        return -1;
    // The room has shrunk by the block just written, so the next payload is sized and its start
    // marked only after the envelope is closed.
    CalculateChunkSize();
    MarkBlockStart();
    return CZqBlockFrame::TrailerSize;
}

void CZqBlockW::MarkBlockStart()
{
    m_blockStart = m_storage->pos();
    // The storage counts volumes from 0, block pointers from 1.
    m_blockVolume = m_storage->GetCurVolNum() + 1;
}

int CZqBlockW::WriteBeforeClose(const char* data, int len)
{
    if (!data || len <= 0)
        return 0;
    const qint64 w = write(data, len);
    if (w < 0)
        return int(w);
    return w < len ? -1 : 0;
}

// --- CZqPlainBlockW ---------------------------------------------------------

CZqPlainBlockW::CZqPlainBlockW(const IBaseStorageWPtr& storage, int requestedPayload)
    : CZqBlockW(storage, requestedPayload, 2 * qMax(requestedPayload, 1), CZqBlockFrame::Stored)
{
    m_buffer.resize(qMax(m_bufferSize, m_fullPayload));
}

qint64 CZqPlainBlockW::capacity() const
{
    return m_fullPayload - m_fill;
}

qint64 CZqPlainBlockW::write(const char* data, qint64 len)
{
    if (len < 0 || (len > 0 && !data))
        return -1;
    qint64 taken = 0;
    while (taken < len) {
        const qint64 remaining = len - taken;
        // Strictly greater: bytes that exactly fill the block are written at once. With a full
        // payload of 100 and 30 collected, 69 more bytes are only buffered, while 70 write the
        // block.
        if (m_fullPayload - m_fill > remaining) {
            if (m_buffer.size() < m_fill + remaining)
                m_buffer.resize(m_fullPayload);
            memcpy(m_buffer.data() + m_fill, data + taken, size_t(remaining));
            m_fill += int(remaining);
            return len;
        }
        // No block fits into the room left. Once EnsureBlockRoom has given it up, the payload is
        // above 0 and the loop can go on.
        if (m_fullPayload == 0) {
            if (EnsureBlockRoom() != 0)
                return -1;
            continue;
        }
        const int full = m_fullPayload;
        const int r = newblock(full);
        // Bytes buffered by earlier calls stay pending and were counted then, so the caller
        // repeats only what lies beyond taken.
        if (r == 0)
            return taken; // volume full: the caller starts the next one
        if (r < 0)
            return r;
        const int n = full - m_fill;
        const char* payload = data + taken;
        if (m_fill > 0) {
            if (m_buffer.size() < full)
                m_buffer.resize(full);
            memcpy(m_buffer.data() + m_fill, data + taken, size_t(n));
            payload = m_buffer.constData();
        }
        // The block's fields are out: a short payload write leaves it cut.
        if (m_storage->write(payload, full) != full)
            return -1;
        if (closeblock(payload, full) < 0)
            return -1;
        m_fill = 0;
        taken += n;
    }
    return taken;
}

int CZqPlainBlockW::close(const char* data, int len)
{
    const int pending = WriteBeforeClose(data, len);
    if (pending != 0)
        return pending;
    if (m_fill == 0) {
        // Nothing pending. Room too small for any block is given up here, so
        // that capacity() offers a block's worth again.
        EnsureBlockRoom();
        return 0;
    }
    const int r = newblock(m_fill);
    // When the volume is full the bytes stay collected, including those passed in this call, so
    // the repeated call must pass no data or they would be written twice.
    if (r == 0)
        return m_storage->GetErrorCode() == Rc::kVolumeFull ? Rc::kVolumeFull : Rc::kFailed;
    if (r < 0)
        return r;
    if (m_storage->write(m_buffer.constData(), m_fill) != m_fill)
        return -1;
    if (closeblock(m_buffer.constData(), m_fill) < 0)
        return -1;
    m_fill = 0;
    return 0;
}
