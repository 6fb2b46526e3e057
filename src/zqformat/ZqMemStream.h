#pragma once
// Streams over a caller's memory buffer, through which the records offer
// their memory forms with the same code as their stream forms. Neither ever
// touches a byte outside its buffer.
#include <cstring>

#include "zqformat/ZqBaseRW.h"

class CZqMemR : public IZqBaseR
{
public:
    CZqMemR(const char* buf, qint64 size) : m_buf(buf), m_size(buf && size > 0 ? size : 0) {}

    // Copies min(len, bytes left); 0 at the end.
    qint64 read(char* dst, qint64 len) override
    {
        if (!dst || len <= 0)
            return 0;
        qint64 n = qMin(len, m_size - m_pos);
        if (n <= 0)
            return 0;
        memcpy(dst, m_buf + m_pos, size_t(n));
        m_pos += n;
        return n;
    }
    qint64 capacity() const override { return m_size - m_pos; }
    int close(char*, int) override { return 0; }
    const char* peek(qint64& avail) override
    {
        avail = m_size - m_pos;
        return m_buf ? m_buf + m_pos : nullptr;
    }
    void skip(qint64 n) override { m_pos += n; }
    qint64 consumed() const { return m_pos; }

private:
    const char* m_buf;
    qint64 m_size;
    qint64 m_pos = 0;
};

class CZqMemW : public IZqBaseW
{
public:
    CZqMemW(char* buf, qint64 size) : m_buf(buf), m_size(buf && size > 0 ? size : 0) {}

    // Takes all of len or nothing: a record that does not fit fails (-1).
    qint64 write(const char* data, qint64 len) override
    {
        if (len < 0 || (len > 0 && !data) || len > m_size - m_pos)
            return -1;
        if (len > 0)
            memcpy(m_buf + m_pos, data, size_t(len));
        m_pos += len;
        return len;
    }
    qint64 capacity() const override { return m_size - m_pos; }
    int close(const char*, int) override { return 0; }
    qint64 written() const { return m_pos; }

private:
    char* m_buf;
    qint64 m_size;
    qint64 m_pos = 0;
};
