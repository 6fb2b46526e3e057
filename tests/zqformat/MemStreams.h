#pragma once
// In-memory streams for the record tests: a writer that collects bytes and a
// reader over a fixed byte array that can deliver fewer bytes than asked.
#include <QByteArray>

#include "zqformat/ZqBaseRW.h"

class CMemW : public IZqBaseW
{
public:
    qint64 write(const char* data, qint64 len) override
    {
        if (failAfter >= 0 && bytes.size() + len > failAfter)
            return -1;
        bytes.append(data, int(len));
        return len;
    }
    qint64 capacity() const override { return 1 << 20; }
    int close(const char*, int) override { return 0; }

    QByteArray bytes;
    qint64 failAfter = -1; // total size beyond which writes fail
};

class CMemR : public IZqBaseR
{
public:
    explicit CMemR(const QByteArray& b) : bytes(b) {}
    qint64 read(char* dst, qint64 len) override
    {
        ++calls;
        qint64 n = qMin<qint64>(len, bytes.size() - pos);
        if (n <= 0)
            return 0;
        memcpy(dst, bytes.constData() + pos, size_t(n));
        pos += n;
        return n;
    }
    qint64 capacity() const override { return bytes.size() - pos; }
    int close(char*, int) override { return 0; }

    QByteArray bytes;
    qint64 pos = 0;
    int calls = 0;
};

inline QByteArray Hex(const char* h) { return QByteArray::fromHex(h); }
