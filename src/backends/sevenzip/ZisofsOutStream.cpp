/*
 * Decodes a zisofs file while its stored bytes arrive in pieces of any size. Write appends to a
 * buffer and Take works through it as a state machine: header, pointer table, then one block after
 * another, returning whenever the next part is not complete yet. Decoded blocks go out through
 * Put. Bad data sets m_failed, which ends all further output while Write still returns S_OK, so
 * the caller learns of it from Finished().
 */
#include "backends/sevenzip/ZisofsOutStream.h"

#include "foundation/ByteFields.h"

#include <zlib.h>

#include <new>

namespace z7 {

namespace {
const char kMagic[] = "\x37\xE4\x53\x96\xC9\xDB\xD6\x07";
const int kMagicSize = 8;
const int kHeaderSize = 16;
const int kMinBlockLog2 = 15;
const int kMaxBlockLog2 = 17;

// The most stored bytes one block may take: zlib's bound over a block of
// `blockSize` that does not pack at all.
qint64 MostStoredBlock(qint64 blockSize)
{
    return qint64(compressBound(uLong(blockSize)));
}
} // namespace

CZisofsOutStream::CZisofsOutStream(CPtr<ISequentialOutStream> out, std::uint64_t size)
    : m_out(std::move(out))
    , m_size(size)
{
}

HRESULT CZisofsOutStream::QueryInterface(const GUID& iid, void** out)
{
    if (iid == IID_IUnknown || iid == IID_ISequentialOutStream)
        return Give(static_cast<ISequentialOutStream*>(this), out);
    *out = nullptr;
    return E_NOINTERFACE;
}

HRESULT CZisofsOutStream::Write(const void* data, std::uint32_t size, std::uint32_t* processed)
{
    if (processed)
        *processed = size;
    // After a failure the remaining bytes are dropped but still count as taken, so the sender can
    // run to its end.
    if (m_failed || size == 0)
        return S_OK;
    try {
        m_buffer.append(static_cast<const char*>(data), int(size));
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    return Take();
}

HRESULT CZisofsOutStream::Put(const char* data, qint64 size)
{
    while (size > 0) {
        std::uint32_t done = 0;
        const HRESULT hr = m_out->Write(data, std::uint32_t(size), &done);
        if (hr != S_OK)
            return hr;
        // A stream that reports success but takes nothing would keep this loop running forever.
        if (done == 0)
            return E_FAIL;
        data += done;
        size -= done;
    }
    return S_OK;
}

HRESULT CZisofsOutStream::Take()
{
    while (!m_failed) {
        // Stays right when bytes are removed from the front below, because m_bufferAt grows by the
        // same count.
        const qint64 bufferEnd = m_bufferAt + m_buffer.size();
        if (m_headerSize == 0) {
            if (m_buffer.size() < kHeaderSize)
                return S_OK;
            const unsigned char* u = reinterpret_cast<const unsigned char*>(m_buffer.constData());
            const int log2 = u[13];
            // The decoded size in the header must equal the one given to the constructor, and
            // blocks must be 32 KiB to 128 KiB. The loop condition acts on m_failed after the
            // continue.
            m_failed = m_buffer.left(kMagicSize) != QByteArray(kMagic, kMagicSize)
                       || ByteFields::Le32(m_buffer.constData() + 8) != m_size || u[12] * 4 < kHeaderSize
                       || log2 < kMinBlockLog2 || log2 > kMaxBlockLog2;
            m_headerSize = u[12] * 4;
            m_blockSize = qint64(1) << log2;
            continue;
        }
        if (m_block < 0) {
            // Rounds up: 100000 bytes in blocks of 32768 make 4 blocks, so 5 pointers, and after a
            // 16-byte header the table ends at 36.
            const qint64 blocks = qint64((m_size + std::uint64_t(m_blockSize) - 1) / std::uint64_t(m_blockSize));
            const qint64 tableEnd = m_headerSize + (blocks + 1) * 4;
            if (bufferEnd < tableEnd)
                return S_OK;
            m_pointers.resize(int(blocks + 1));
            for (int i = 0; i <= blocks; ++i) {
                m_pointers[i] = ByteFields::Le32(m_buffer.constData() + (m_headerSize - m_bufferAt) + 4 * i);
                // Blocks must start behind the table, never run backwards and never be longer than
                // zlib's bound. The later steps rely on this: it limits how much is buffered while
                // waiting for a block.
                const bool fits = i == 0 ? m_pointers[i] >= tableEnd
                                         : m_pointers[i] >= m_pointers[i - 1]
                                               && m_pointers[i] - m_pointers[i - 1] <= MostStoredBlock(m_blockSize);
                m_failed = m_failed || !fits;
            }
            m_block = 0;
            continue;
        }
        // The last pointer only marks an end. An empty file has just that one, so it is finished
        // as soon as the table is read.
        if (m_block == m_pointers.size() - 1) {
            // What follows the last block is none of the file's data.
            m_bufferAt = bufferEnd;
            m_buffer.clear();
            return S_OK;
        }
        const qint64 begin = m_pointers.at(m_block);
        const qint64 end = m_pointers.at(m_block + 1);
        // Bytes before the block are none of its data.
        const int before = int(qMin<qint64>(qMax<qint64>(begin - m_bufferAt, 0), m_buffer.size()));
        m_buffer.remove(0, before);
        m_bufferAt += before;
        // A block is decoded only once all its stored bytes are here; until then they stay
        // buffered for the next Write.
        if (bufferEnd < end)
            return S_OK;
        // The last block is cut to what is left: with 100000 bytes and 98304 written, 1696.
        const qint64 want = qMin<qint64>(m_blockSize, qint64(m_size - m_written));
        // The zero fill is already the result for a block of no stored bytes.
        QByteArray block(int(want), '\0');
        if (end > begin) {
            uLongf made = uLongf(want);
            uLong stored = uLong(end - begin);
            // On return, stored holds the bytes consumed. A stream that ends early, or yields
            // fewer bytes than wanted, counts as damaged just like a zlib error.
            const int result = uncompress2(reinterpret_cast<Bytef*>(block.data()), &made,
                                           reinterpret_cast<const Bytef*>(m_buffer.constData()), &stored);
            if (result != Z_OK || made != uLongf(want) || stored != uLong(end - begin)) {
                m_failed = true;
                return S_OK;
            }
        }
        const HRESULT hr = Put(block.constData(), want);
        if (hr != S_OK)
            return hr;
        m_written += std::uint64_t(want);
        ++m_block;
        // The buffer starts exactly at begin here, so this drops just the decoded block.
        m_buffer.remove(0, int(end - begin));
        m_bufferAt = end;
    }
    return S_OK;
}

} // namespace z7
