/*
 * Joins the blocks of a storage into one decoded byte stream that can be positioned by chain and
 * offset. read drains m_block and calls ReadBlock once it is empty; that asks the block for
 * another batch, then takes a decoded chain from the read-ahead, or reads a type field and has
 * FabBuilder construct the block. m_firstHeld and m_endHeld bound the bytes m_block holds, counted
 * from the chain's first decoded byte at m_chainStart. Every replacement of m_block must update
 * these three with it, because Tell and seek compute from them.
 */
#include "zqformat/ZqBlockRdr.h"

#include <climits>
#include <new>

#include "foundation/ResultCodes.h"
#include "zqformat/ZqBlockFrame.h"
#include "zqformat/ZqChainPrefetch.h"
#include "zqformat/ZqLZMA2BlockR.h"
#include "zqformat/ZqLZMABlockR.h"

// --- CZqNullBlockR ----------------------------------------------------------

CZqNullBlockR::CZqNullBlockR(const IBaseStorageRPtr& storage)
    : CZqBlockR(-1, storage)
{
    // read leaves m_position alone, so reading never uses up this one byte: after the end of the
    // stream, a further read is filled with 0x01, the encoding of a NULL integer.
    m_size = 1;
    m_position = 0;
}

qint64 CZqNullBlockR::read(char* dst, qint64 len)
{
    if (!dst || len <= 0)
        return 0;
    dst[0] = char(0x01);
    return 1;
}

bool CZqNullBlockR::seek(qint64 offset)
{
    Q_UNUSED(offset);
    return false;
}

// --- CZqBlockRdr ------------------------------------------------------------

CZqBlockRdr::CZqBlockRdr(const IBaseStorageRPtr& storage)
    : m_storage(storage)
{
}

CZqBlockRdr::~CZqBlockRdr()
{
    // The chain being served goes before the threads that decode it.
    m_block.reset();
    m_prefetch.reset();
}

CZqBasicPointer CZqBlockRdr::Tell() const
{
    if (!m_block || m_block->type() == -1)
        return CZqBasicPointer();
    // The unread bytes are the last ones held, so the position is counted back from m_endHeld:
    // with bytes 100 to 150 held and 20 left, the offset is 130.
    return CZqBasicPointer(m_chainStart.volume, m_chainStart.position, m_endHeld - m_block->capacity());
}

qint64 CZqBlockRdr::capacity() const
{
    return m_block ? m_block->capacity() : 0;
}

const char* CZqBlockRdr::peek(qint64& avail)
{
    if (!m_block) {
        avail = 0;
        return nullptr;
    }
    return m_block->peek(avail);
}

void CZqBlockRdr::skip(qint64 n)
{
    if (m_block)
        m_block->skip(n);
}

int CZqBlockRdr::close(char* data, int len)
{
    return m_block ? m_block->close(data, len) : 0;
}

// Delivers all len bytes or a negative code; bytes copied before a failure are not reported. The
// loop checks capacity again after each ReadBlock, so a block that decodes to nothing is passed
// over.
qint64 CZqBlockRdr::read(char* dst, qint64 len)
{
    if (!dst || len <= 0)
        return 0;
    if (!m_block)
        return -1;
    qint64 done = 0;
    while (done < len) {
        if (m_block->capacity() <= 0) {
            const int r = ReadBlock();
            if (r != 0)
                return r < 0 ? r : Rc::kFailed;
            continue;
        }
        const qint64 n = m_block->read(dst + done, qMin(len - done, m_block->capacity()));
        if (n <= 0)
            return -1;
        done += n;
    }
    return len;
}

int CZqBlockRdr::ReadBlock()
{
    if (!m_storage)
        return -1;
    if (m_block) {
        const int r = m_block->NextData();
        if (r < 0)
            return r;
        if (r == 0) {
            // The new batch continues the same chain where the old one ended: 0 to 100 followed by
            // a batch of 50 becomes 100 to 150.
            m_firstHeld = m_endHeld;
            m_endHeld += m_block->size();
            return 0;
        }
    }
    if (m_prefetch)
        return ReadChain();
    // Taken before the type field is read, since a later seek must land on that field. The storage
    // counts volumes from 0, a pointer from 1.
    m_blockPos = CZqBasicPointer(m_storage->GetCurVolNum() + 1, m_storage->pos(), 0);
    CZqInt type;
    if (type.DeSerialize(*m_storage) <= 0)
        return -1;
    if (type.IsNull()) {
        // The tail of this volume: its blocks have ended.
        const int r = m_storage->Switch2Volume(m_storage->GetCurVolNum() + 1);
        if (r != 0)
            return EndOfStream(r, m_blockPos);
        if (!m_storage->data_seek(0))
            return -1;
        // The block really begins in the new volume, so the position noted in the old one is
        // replaced. A second NULL type right at the start of a data area is an error, not another
        // switch.
        m_blockPos = CZqBasicPointer(m_storage->GetCurVolNum() + 1, m_storage->pos(), 0);
        if (type.DeSerialize(*m_storage) <= 0 || type.IsNull())
            return -1;
    }
    const int r = FabBuilder(type);
    if (r != 0)
        return r;
    const qint64 t = m_block->type();
    // Decoded offsets restart at 0 with each chain; a continuation block extends the range and
    // leaves m_chainStart as it is.
    if (CZqBlockFrame::IsChainStart(t)) {
        m_firstHeld = 0;
        m_endHeld = m_block->size();
        m_chainStart = m_blockPos;
        ++m_chainsEntered;
    } else {
        m_firstHeld = m_endHeld;
        m_endHeld += m_block->size();
    }
    return 0;
}

int CZqBlockRdr::EndOfStream(int r, const CZqBasicPointer& pos)
{
    m_blockPos = pos;
    m_chainStart = m_blockPos;
    m_firstHeld = 0;
    m_endHeld = 1;
    m_block.reset(new CZqNullBlockR(m_storage));
    // The switch's error (-13 past the last volume) tells the caller why the
    // stream ended.
    m_volStatus = r < 0 ? r : 1;
    return r;
}

void CZqBlockRdr::SetReadAhead(int threads, qint64 maxChain)
{
    // A chain being served by read-ahead cannot go on without it, nor can
    // a classic block take over in the middle of a chain: the next read
    // starts with a seek.
    m_block.reset();
    m_chainStart = CZqBasicPointer();
    m_firstHeld = 0;
    m_endHeld = 0;
    m_prefetch.reset();
    if (threads > 0 && m_storage)
        m_prefetch.reset(new CZqChainPrefetch(m_storage, threads,
                                              maxChain > 0 ? maxChain : CZqChainPrefetch::DefaultMaxChain));
}

void CZqBlockRdr::Prepare(const CZqBasicPointer& p)
{
    // Nothing is dropped when p's chain is already being served, because that would throw away
    // decoded data.
    if (!m_prefetch || p.volume <= 0 || p.volume > INT_MAX || p.position < 0 || InChain(p.volume, p.position))
        return;
    m_block.reset();
    m_chainStart = CZqBasicPointer();
    m_firstHeld = 0;
    m_endHeld = 0;
    int status = 0;
    if (m_prefetch->Seek(p.volume, p.position, status))
        m_prefetch->Start();
}

int CZqBlockRdr::ReadChain()
{
    CZqChainJobPtr job;
    CZqBasicPointer endPos;
    bool tooLarge = false;
    const int r = m_prefetch->Next(job, endPos, tooLarge);
    if (r == 0 && tooLarge) {
        // Read block by block from this chain on, as without read-ahead.
        const CZqBasicPointer start = job->start;
        // Both must go before ReadBlock is called: without m_prefetch it reads the storage
        // directly and cannot come back here, and without m_block it asks no old block for a
        // batch. Read-ahead then stays off until SetReadAhead is called again.
        m_prefetch.reset();
        m_block.reset();
        if (start.volume != m_storage->GetCurVolNum() + 1) {
            m_volStatus = m_storage->Switch2Volume(int(start.volume - 1));
            if (m_volStatus != 0)
                return m_volStatus;
        }
        if (!m_storage->seek(quint64(start.position)))
            return -1;
        return ReadBlock();
    }
    if (r != 0) {
        // -1 is passed on as a plain failure; any other nonzero result ends the stream and leaves
        // the null block in place.
        if (r == -1)
            return -1;
        return EndOfStream(r, endPos);
    }
    QSharedPointer<CZqBlockR> block;
    const int opened = CZqChainBlockR::Open(job, block);
    if (opened != 0)
        return opened;
    m_block = block;
    m_blockPos = job->start;
    m_chainStart = job->start;
    ++m_chainsEntered;
    m_firstHeld = 0;
    m_endHeld = m_block->size();
    return 0;
}

// Builds the block for a type field just consumed; the constructor reads on from there. m_block is
// replaced only on success, so the previous block is still there to hand its decoder and
// properties to a continuation.
int CZqBlockRdr::FabBuilder(const CZqInt& type)
{
    const qint64 t = type.value();
    const qint64 current = m_block ? m_block->type() : 0;
    CZqBlockRPtr block;
    try {
        switch (t) {
        case CZqBlockFrame::Stored:
            block.reset(new CZqPlainBlockR(m_storage));
            break;
        case CZqBlockFrame::LzmaStart:
            block.reset(new CZqLZMABlockR(t, m_storage, CZqLzmaDecoderPtr(), CZqLzmaPropsPtr()));
            break;
        case CZqBlockFrame::LzmaNext:
        case CZqBlockFrame::Lzma2Next: {
            const qint64 start = t == CZqBlockFrame::LzmaNext ? CZqBlockFrame::LzmaStart : CZqBlockFrame::Lzma2Start;
            // A continuation needs the start block of its own kind before it.
            if (current != start && current != t)
                return -1;
            // The check above makes this cast possible: with no block, current is 0 and matches
            // neither type. For type 3 the previous block must be 2 or 3, for type 5 it must be 4
            // or 5.
            const CZqLZMABlockR* prev = static_cast<const CZqLZMABlockR*>(m_block.data());
            if (t == CZqBlockFrame::LzmaNext)
                block.reset(new CZqLZMABlockR(t, m_storage, prev->decoder(), prev->props()));
            else
                block.reset(new CZqLZMA2BlockR(t, m_storage, prev->decoder(), prev->props()));
            break;
        }
        case CZqBlockFrame::Lzma2Start:
            block.reset(new CZqLZMA2BlockR(t, m_storage, CZqLzmaDecoderPtr(), CZqLzmaPropsPtr()));
            break;
        default:
            return -1;
        }
    } catch (long long code) {
        // Callers work with int codes, so a thrown value that is not negative or does not fit
        // becomes kFailed.
        return code < 0 && code >= INT_MIN ? int(code) : Rc::kFailed;
    } catch (...) {
        return Rc::kException;
    }
    m_block = block;
    return 0;
}

// Decodes forward until the held range reaches past p.offset: for offset 250 and batches of 100 it
// stops at 200 to 300. The range must not begin beyond the offset on entry, as nothing here goes
// back.
int CZqBlockRdr::ReadUntil(const CZqBasicPointer& p)
{
    while (m_endHeld <= p.offset) {
        const int r = ReadBlock();
        if (r != 0)
            return r;
        // A chain that ends before the offset: the next chain is not p's.
        if (m_chainStart.volume != p.volume || m_chainStart.position != p.position)
            return -1;
    }
    return 0;
}

// Tries the cheapest way first: move inside the held bytes, else decode onward in the same chain,
// else start again at the chain's first block. Going back before m_firstHeld needs the restart,
// since those decoded bytes are no longer held.
bool CZqBlockRdr::seek(const CZqBasicPointer& p)
{
    if (p.volume <= 0 || p.volume > INT_MAX || p.offset < 0 || p.position < 0 || !m_storage)
        return false;
    const bool sameChain = m_block && m_chainStart.volume == p.volume && m_chainStart.position == p.position;
    if (sameChain && m_firstHeld <= p.offset && p.offset < m_endHeld) {
        m_blockPos.offset = p.offset - m_firstHeld;
        return m_block->seek(p.offset - m_firstHeld);
    }
    if (sameChain && p.offset >= m_endHeld) {
        if (ReadUntil(p) != 0)
            return false;
    } else {
        if (m_prefetch) {
            int status = 0;
            if (!m_prefetch->Seek(p.volume, p.position, status)) {
                if (status != 0)
                    m_volStatus = status;
                return false;
            }
        } else {
            if (p.volume != m_storage->GetCurVolNum() + 1) {
                m_volStatus = m_storage->Switch2Volume(int(p.volume - 1));
                if (m_volStatus != 0)
                    return false;
            }
            if (!m_storage->seek(quint64(p.position)))
                return false;
        }
        // Without this, ReadBlock would first ask the old block for its next batch and continue
        // the wrong chain.
        m_block.reset();
        m_firstHeld = 0;
        m_endHeld = 0;
        // The first block read must start p's chain (a continuation block
        // fails without its start block); its start may lie in the next
        // volume when p stands at the end of a data area.
        const int r = ReadBlock();
        if (r != 0)
            return false;
        // ReadUntil compares against the start actually found, because p's own position would not
        // match after a volume change.
        const CZqBasicPointer chain = m_chainStart;
        if (!CZqBlockFrame::IsChainStart(m_block->type()))
            return false;
        if (ReadUntil(CZqBasicPointer(chain.volume, chain.position, p.offset)) != 0)
            return false;
    }
    m_blockPos.offset = p.offset - m_firstHeld;
    return m_block->seek(p.offset - m_firstHeld);
}
