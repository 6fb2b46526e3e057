#pragma once
// In-memory streams for the record tests: a writer that collects bytes and a
// reader over a fixed byte array that can deliver fewer bytes than asked.
#include <QByteArray>

#include "zqformat/ZqBaseRW.h"
#include "zqformat/ZqBasicPointer.h"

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

// A reader that shows (peek) at most `shown` of the bytes ahead, as a block
// stream shows what is left of its block; reads serve the rest.
class CPeekMemR : public CMemR
{
public:
    CPeekMemR(const QByteArray& b, qint64 showing) : CMemR(b), shown(showing) {}
    const char* peek(qint64& avail) override
    {
        avail = qMin<qint64>(shown, bytes.size() - pos);
        return avail > 0 ? bytes.constData() + pos : nullptr;
    }
    void skip(qint64 n) override
    {
        pos += n;
        shown -= n;
    }
    qint64 shown;
};

// A catalog stream over one byte array standing for volume 1, whose
// continuations are reached by seeking to position + offset. Other volumes
// are missing (-13).
class CSeekMemR : public CMemR
{
public:
    using CMemR::CMemR;
    int SeekTo(const CZqBasicPointer& p)
    {
        ++seeks;
        if (p.volume != 1)
            return -13;
        if (p.position < 0 || p.offset < 0 || p.position > bytes.size() - p.offset)
            return -1;
        pos = p.position + p.offset;
        return 0;
    }
    int seeks = 0;
};
