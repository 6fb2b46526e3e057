/*
 * Loads a block's payload from the storage and checks it against the stored Adler-32 before a byte
 * is served. The plain block does so in its constructor, so a constructed object holds a verified
 * payload, and read and seek just move m_position inside it.
 */
#include "zqformat/ZqBlockR.h"

#include <cstring>

#include "foundation/ResultCodes.h"
#include "foundation/Throwex.h"
#include "zqformat/ZqBinary.h"
#include "zqformat/ZqBlockFrame.h"
#include "zqformat/ZqFixed.h"

// --- CZqBlockR --------------------------------------------------------------

CZqBlockR::CZqBlockR(qint64 type, const IBaseStorageRPtr& storage)
    : m_type(type), m_storage(storage)
{
}

CZqBlockR::~CZqBlockR() = default;

int CZqBlockR::close(char* data, int len)
{
    Q_UNUSED(data);
    Q_UNUSED(len);
    return 0;
}

// A block without further batches answers 1, which sends CZqBlockRdr::ReadBlock on to the next
// block.
int CZqBlockR::NextData()
{
    return 1;
}

void CZqBlockR::ReadChecked(QByteArray& payload)
{
    if (!m_storage || !ReadPayload(*m_storage, payload))
        Throwex(Rc::kFailed);
}

bool CZqBlockR::ReadPayload(IZqBaseR& storage, QByteArray& payload)
{
    // An empty payload passes here: its lone end marker counts as 1 byte consumed.
    if (CZqBinary::ReadInto(storage, payload) <= 0)
        return false;
    CZqFixed checksum(4);
    if (checksum.DeSerialize(storage) != 4)
        return false;
    return CZqBlockFrame::Adler(payload.constData(), payload.size())
           == CZqBlockFrame::DecodeChecksum(checksum.data().constData());
}

// --- CZqPlainBlockR ---------------------------------------------------------

CZqPlainBlockR::CZqPlainBlockR(const IBaseStorageRPtr& storage)
    : CZqBlockR(CZqBlockFrame::Stored, storage)
{
    ReadChecked(m_payload);
    m_size = m_payload.size();
    m_position = 0;
}

qint64 CZqPlainBlockR::read(char* dst, qint64 len)
{
    if (!dst || len <= 0)
        return 0;
    const qint64 n = qMin(len, capacity());
    if (n <= 0)
        return 0;
    memcpy(dst, m_payload.constData() + m_position, size_t(n));
    m_position += int(n);
    return n;
}

bool CZqPlainBlockR::seek(qint64 offset)
{
    // The end itself is refused, so an empty block accepts no offset, not even 0.
    if (offset < 0 || offset >= m_size)
        return false;
    m_position = int(offset);
    return true;
}
