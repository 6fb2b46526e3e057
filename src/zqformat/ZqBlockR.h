#pragma once
// The blocks of a Zq data area as the block reader sees them: one object per
// block read, serving the block's decoded bytes. CZqPlainBlockR is a stored
// block (type 1); the LZMA blocks are in ZqLZMABlockR.h and ZqLZMA2BlockR.h,
// the end-of-stream block in ZqBlockRdr.h.
//
// A block reads its payload and checksum from the storage in its
// constructor, right after the type field, and checks the Adler-32; a short
// read, a malformed or oversized length, or a checksum mismatch throws -1
// (Throwex). One thread (the one that lists or extracts); no locks.
#include <QByteArray>

#include "zqformat/BaseStorage.h"
#include "zqformat/ZqInt.h"

class CZqBlockR : public IZqBaseR
{
public:
    ~CZqBlockR() override;

    // Copies min(len, capacity) decoded bytes and advances.
    qint64 read(char* dst, qint64 len) override = 0;
    // Decoded bytes left in the block's buffer.
    qint64 capacity() const override { return qint64(m_size) - m_position; }
    int close(char* data, int len) override;
    // The decoded bytes left in the block's buffer (none for a block that
    // keeps no buffer).
    const char* peek(qint64& avail) override
    {
        const char* const data = buffer();
        avail = data ? qint64(m_size) - m_position : 0;
        return data ? data + m_position : nullptr;
    }
    void skip(qint64 n) override { m_position += int(n); }
    // Moves to offset in the buffer; false (nothing changed) when offset is
    // not inside it.
    virtual bool seek(qint64 offset) = 0;
    // Decodes the next batch of a block that holds more than one: 0 when it
    // did (size and position start again), 1 when the block has no more
    // data, negative on failure.
    virtual int NextData();

    qint64 type() const { return m_type.value(); }
    int size() const { return m_size; }
    int position() const { return m_position; }

    // Reads a block's payload (a chunked byte string, into payload's room)
    // and its 4 checksum bytes, right after the type field: false when
    // either is short or malformed or the Adler-32 does not match.
    static bool ReadPayload(IZqBaseR& storage, QByteArray& payload);

protected:
    CZqBlockR(qint64 type, const IBaseStorageRPtr& storage);

    // The start of the decoded bytes that read serves (m_size of them), or
    // null.
    virtual const char* buffer() const { return nullptr; }

    // Reads the payload (a chunked byte string) and the 4 checksum bytes and
    // checks them. Throws -1 on any failure.
    void ReadChecked(QByteArray& payload);

    CZqInt m_type;
    IBaseStorageRPtr m_storage;
    int m_size = 0;
    int m_position = 0;
};

class CZqPlainBlockR : public CZqBlockR
{
public:
    // Reads and checks one stored block whose type field was read already.
    explicit CZqPlainBlockR(const IBaseStorageRPtr& storage);

    qint64 read(char* dst, qint64 len) override;
    bool seek(qint64 offset) override;

protected:
    const char* buffer() const override { return m_payload.constData(); }

private:
    QByteArray m_payload;
};
