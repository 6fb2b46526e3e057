/*
 * Adapts the plug-in's stream calls to QIODevice. Opening notes where the stream stands and
 * measures it by seeking to its end; seeks and reads then work from m_pos, the device's own
 * position, and closing hands the stream back.
 */
#include "backends/sevenzip/InStreamDevice.h"

namespace z7 {

CInStreamDevice::CInStreamDevice(IInStream* stream)
    : m_stream(stream)
{
}

CInStreamDevice::~CInStreamDevice()
{
    // By the time the base destructor runs, this override is out of reach, so the position is put
    // back here.
    close();
}

Z7_FOREIGN_CALL bool CInStreamDevice::open(OpenMode mode)
{
    if (isOpen() || !m_stream || (mode & WriteOnly))
        return false;
    std::uint64_t end = 0;
    if (m_stream->Seek(0, kSeekCur, &m_savedPos) != S_OK)
        return false;
    // QIODevice sizes are signed, so a larger end would turn negative in m_size.
    if (m_stream->Seek(0, kSeekEnd, &end) != S_OK || end > std::uint64_t(INT64_MAX)) {
        m_stream->Seek(std::int64_t(m_savedPos), kSeekSet, nullptr);
        return false;
    }
    m_size = qint64(end);
    m_pos = 0;
    if (m_stream->Seek(0, kSeekSet, nullptr) != S_OK) {
        m_stream->Seek(std::int64_t(m_savedPos), kSeekSet, nullptr);
        return false;
    }
    return QIODevice::open(ReadOnly | Unbuffered);
}

Z7_FOREIGN_CALL void CInStreamDevice::close()
{
    // Keeps a second close, such as the destructor's, from moving the stream again.
    if (!isOpen())
        return;
    m_stream->Seek(std::int64_t(m_savedPos), kSeekSet, nullptr);
    QIODevice::close();
}

Z7_FOREIGN_CALL bool CInStreamDevice::seek(qint64 pos)
{
    if (!isOpen() || pos < 0 || !QIODevice::seek(pos))
        return false;
    if (m_stream->Seek(pos, kSeekSet, nullptr) != S_OK)
        return false;
    m_pos = pos;
    return true;
}

Z7_FOREIGN_CALL qint64 CInStreamDevice::readData(char* data, qint64 maxSize)
{
    // The position is set again before every read: nothing else may move
    // the stream meanwhile, but the plug-in's streams do not promise it.
    if (m_stream->Seek(m_pos, kSeekSet, nullptr) != S_OK)
        return -1;
    qint64 total = 0;
    while (total < maxSize) {
        // Read takes a 32-bit size, so a larger request is split: 2.5 MiB becomes reads of 1, 1
        // and 0.5 MiB.
        const std::uint32_t chunk = std::uint32_t(qMin<qint64>(maxSize - total, 1 << 20));
        std::uint32_t got = 0;
        if (m_stream->Read(data + total, chunk, &got) != S_OK)
            return total > 0 ? total : -1;
        if (got == 0)
            break;
        total += got;
    }
    m_pos += total;
    return total;
}

qint64 CInStreamDevice::writeData(const char*, qint64)
{
    return -1;
}

} // namespace z7
