/*
 * Collects written bytes in a growing array, keeping a write position and a remaining capacity
 * that move separately. A write advances the position and uses up capacity, while seeks and
 * Switch2Volume move only the position. Code that rewinds to write again must therefore set the
 * capacity itself through SetCurVolCap or SetCurVolCapDelta.
 */
#include "zqformat/ZqMemVolW.h"

#include <cstring>
#include <limits>

#include "foundation/ResultCodes.h"

CZqMemVolW::CZqMemVolW(const IBaseStorageW& real, qint64 capacity)
    : CZqMemVolW(real.CalcHeaderSize(real.GetCurVolNum()), real.CalcTailSize(), capacity,
                 real.GetTheorCapacity(real.GetCurVolNum()), real.GetTheorCapacity(real.GetCurVolNum() + 1))
{
}

CZqMemVolW::CZqMemVolW(qint64 headerLen, qint64 tailLen, qint64 capacity, qint64 theorCapacity,
                       qint64 nextTheorCapacity)
    : m_headerLen(headerLen), m_tailLen(tailLen), m_theorCapacity(theorCapacity),
      m_nextTheorCapacity(nextTheorCapacity), m_capacity(capacity)
{
}

// Capacity and error code stay as they were; only the bytes and the position are reset.
QByteArray CZqMemVolW::takeBytes()
{
    QByteArray out;
    out.swap(m_data);
    m_at = 0;
    return out;
}

qint64 CZqMemVolW::write(const char* data, qint64 len)
{
    m_error = 0;
    if (len <= 0)
        return len == 0 ? 0 : -1;
    if (!data)
        return -1;
    // The capacity can be negative after SetCurVolCapDelta, hence the clamp. With 100 left and len
    // 150, 100 bytes are stored, 100 is returned and the error becomes kVolumeFull.
    const qint64 n = qMin(len, qMax<qint64>(0, m_capacity));
    if (n > 0) {
        const qint64 end = m_at + n;
        // Checked before anything changes, since the array is resized with an int.
        if (end > std::numeric_limits<int>::max())
            return -1;
        if (end > m_data.size()) {
            const int old = m_data.size();
            m_data.resize(int(end));
            // A seek past the end leaves a gap that reads as zeros, as in a file.
            if (m_at > old)
                memset(m_data.data() + old, 0, size_t(m_at - old));
        }
        memcpy(m_data.data() + m_at, data, size_t(n));
        m_at = end;
        m_capacity -= n;
    }
    if (n < len)
        m_error = Rc::kVolumeFull;
    return n;
}

qint64 CZqMemVolW::capacity() const
{
    // As the real volume: when nothing is left, the next volume's room.
    return m_capacity > 0 ? m_capacity : m_nextTheorCapacity;
}

int CZqMemVolW::close(const char* data, int len)
{
    if (data && len > 0 && write(data, len) != len)
        return -1;
    return 0;
}

int CZqMemVolW::CreateVolume(const QString& name, int index)
{
    Q_UNUSED(name);
    Q_UNUSED(index);
    return -1;
}

int CZqMemVolW::CloseVolume()
{
    return -1;
}

qint64 CZqMemVolW::GetTheorCapacity(int index) const
{
    // Index 0 means the copied volume, whatever its number in the real storage.
    return index == 0 ? m_theorCapacity : m_nextTheorCapacity;
}

bool CZqMemVolW::seek(quint64 pos)
{
    // Must precede the unsigned subtraction, which would wrap around for a position inside the
    // header.
    if (pos < quint64(m_headerLen))
        return false;
    return data_seek(pos - quint64(m_headerLen));
}

bool CZqMemVolW::data_seek(quint64 off)
{
    if (off > quint64(std::numeric_limits<int>::max()))
        return false;
    // Nothing is allocated here; a gap is filled by the next write that stores bytes.
    m_at = qint64(off);
    return true;
}

int CZqMemVolW::Switch2Volume(int index)
{
    if (index != 0)
        return -1;
    m_at = 0;
    return 0;
}

qint64 CZqMemVolW::CalcHeaderSize(int index) const
{
    Q_UNUSED(index);
    return m_headerLen;
}

QString CZqMemVolW::GenFirstVolName(bool partName) const
{
    Q_UNUSED(partName);
    return QString();
}

QString CZqMemVolW::GenVolName(int index) const
{
    Q_UNUSED(index);
    return QString();
}
