/*
 * Copies the field's bytes as they are, with no length prefix, so reader and writer must agree on
 * the width beforehand.
 */
#include "zqformat/ZqFixed.h"

#include <cstring>

#include "zqformat/ZqBaseRW.h"

qint64 CZqFixed::Serialize(char* buf, qint64 size) const
{
    if (!buf || size < m_len)
        return -1;
    memcpy(buf, m_data.constData(), size_t(m_len));
    return m_len;
}

qint64 CZqFixed::DeSerialize(const char* buf, qint64 size)
{
    if (!buf || size < m_len)
        return -1;
    memcpy(m_data.data(), buf, size_t(m_len));
    return m_len;
}

qint64 CZqFixed::DeSerialize(IZqBaseR& in)
{
    // Reads straight into the field, so a short read can leave it partly overwritten.
    return in.read(m_data.data(), m_len);
}
