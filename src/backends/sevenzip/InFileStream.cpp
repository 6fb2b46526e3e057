/*
 * Gives a file to the plug-in as a seekable input stream of known size, read through one window of
 * buffered bytes. Seek only moves m_position; Read then takes bytes from the window where it
 * covers that position and goes to the file otherwise. Without a file set, Seek, GetSize and any
 * Read of more than zero bytes return E_FAIL.
 */
#include "backends/sevenzip/InFileStream.h"

#include "foundation/FileFactory.h"

#include <cstring>

namespace z7 {

namespace {
// What the plug-in expects for a seek before the start of a stream.
const HRESULT kNegativeSeek = static_cast<HRESULT>(0x80070083u);
} // namespace

CInFileStream::CInFileStream(std::shared_ptr<CExceptionSlot> slot)
    : m_slot(std::move(slot))
{
}

bool CInFileStream::Open(const QString& path)
{
    m_path = path;
    m_file = CFileFactory::GetInstance().GetNewFile(path);
    // Emptying the window keeps bytes of a file opened earlier from being served for this one.
    m_position = 0;
    m_windowAt = 0;
    m_windowSize = 0;
    // The window is this stream's buffer; a buffer of the file's own would
    // be dropped at every seek.
    return m_file->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

HRESULT CInFileStream::QueryInterface(const GUID& iid, void** out)
{
    // IUnknown is answered through the IInStream base, so that a caller comparing identities gets
    // the same pointer each time.
    if (iid == IID_IUnknown || iid == IID_ISequentialInStream || iid == IID_IInStream)
        return Give(static_cast<IInStream*>(this), out);
    if (iid == IID_IStreamGetSize)
        return Give(static_cast<IStreamGetSize*>(this), out);
    *out = nullptr;
    return E_NOINTERFACE;
}

HRESULT CInFileStream::Read(void* data, std::uint32_t size, std::uint32_t* processed)
{
    // Cleared first, so a read that fails midway reports no bytes, even if some were copied.
    if (processed)
        *processed = 0;
    return Guarded(*m_slot, [&]() -> HRESULT {
        if (size == 0)
            return S_OK;
        if (!m_file)
            return E_FAIL;
        char* out = static_cast<char*>(data);
        qint64 done = 0;
        const qint64 want = qint64(size);
        while (done < want) {
            const qint64 inWindow = m_windowAt + m_windowSize - m_position;
            // Both tests are needed: with a window of 500 bytes at 1000, position 1200 leaves 300
            // to copy, but position 900 gives 600 though it lies before the window.
            if (m_position >= m_windowAt && inWindow > 0) {
                const qint64 n = qMin(inWindow, want - done);
                memcpy(out + done, m_window.constData() + (m_position - m_windowAt), size_t(n));
                done += n;
                m_position += n;
                continue;
            }
            if (m_file->pos() != m_position && !m_file->seek(m_position))
                return E_FAIL;
            // A remainder of a window or more goes straight into the caller's buffer in a single
            // read, which may come up short; the window keeps its bytes and stays valid.
            if (want - done >= WindowBytes) {
                const qint64 got = m_file->read(out + done, want - done);
                if (got < 0)
                    return E_FAIL;
                done += got;
                m_position += got;
                break;
            }
            if (m_window.size() != WindowBytes)
                m_window.resize(WindowBytes);
            // Nothing is served from the window until the read succeeded.
            m_windowSize = 0;
            const qint64 got = m_file->read(m_window.data(), WindowBytes);
            if (got < 0)
                return E_FAIL;
            m_windowAt = m_position;
            m_windowSize = got;
            if (got == 0)
                break; // the end of the file
        }
        // At the end of the file this is S_OK with fewer bytes than asked, or zero.
        if (processed)
            *processed = std::uint32_t(done);
        return S_OK;
    });
}

HRESULT CInFileStream::Seek(std::int64_t offset, std::uint32_t origin, std::uint64_t* newPosition)
{
    return Guarded(*m_slot, [&]() -> HRESULT {
        if (!m_file)
            return E_FAIL;
        qint64 base = 0;
        switch (origin) {
        case kSeekSet: base = 0; break;
        case kSeekCur: base = m_position; break;
        case kSeekEnd: base = m_file->size(); break;
        default: return STG_E_INVALIDFUNCTION;
        }
        const qint64 target = base + offset;
        if (target < 0)
            return kNegativeSeek;
        // Set only once the target is accepted, so a refused seek leaves the position alone. A
        // target past the end is not refused.
        m_position = target;
        if (newPosition)
            *newPosition = std::uint64_t(target);
        return S_OK;
    });
}

HRESULT CInFileStream::GetSize(std::uint64_t* size)
{
    return Guarded(*m_slot, [&]() -> HRESULT {
        if (!m_file)
            return E_FAIL;
        const qint64 s = m_file->size();
        if (s < 0)
            return E_FAIL;
        *size = std::uint64_t(s);
        return S_OK;
    });
}

} // namespace z7
