#pragma once
// Block stream writers of the Zq format: an IZqBaseW over a write storage
// that cuts the bytes written into framed blocks (type, length, payload,
// 0x00, Adler-32; see ZqBlockFrame.h) sized to the room left in the current
// volume, so that every block lies wholly inside one volume and the last
// block of a full volume ends exactly at the end of its data area.
//
// CZqBlockW owns the framing and the sizing; CZqPlainBlockW stores bytes as
// they are (type 1, each block a chain of its own). The LZMA writer is in
// ZqLZMABlockW.h.
//
// Contract: used by the one worker thread that packs the archive; no locks;
// blocks on the storage's file I/O. write returns the bytes taken: fewer than
// asked when the volume is full (the storage's GetErrorCode is then -19; the
// caller starts the next volume and writes the rest), or a negative result
// code. close writes out everything pending: 0, -19 (call again after the
// next volume was started) or a negative result code. A block is never cut by
// the end of a volume: a block that does not fit is refused whole.
#include <QByteArray>

#include "zqformat/BaseStorage.h"
#include "zqformat/ZqBasicPointer.h"

struct CMyGagProgress;

class CZqBlockW : public IZqBaseW
{
public:
    ~CZqBlockW() override;

    // Expected ratio of encoded to plain size of a catalog of that many
    // items (used to reserve the catalog area).
    virtual double ConvertionalCoef(int items) const;
    // Starts a new chain (only after close). 0, or -1.
    virtual int reinit();
    // Moves the storage to data-area offset off; the next block starts there.
    virtual bool data_seek(quint64 off);
    // Where the next byte written will lie in the decoded block stream.
    virtual CZqBasicPointer GenerateCurrentPointer() const;
    // Bytes collected and not yet written.
    virtual int GetEncdSize() const;
    // A writer that starts a chain only when the bytes before it are encoded
    // cannot name a chain's first block at write time. Such a writer defers
    // pointers: InputOffset is where the next byte written lies in the
    // writer's whole input, and once everything up to it is written out
    // (after close), ResolvePointer turns such an offset into the pointer of
    // its chain; false while that chain's first block is not written.
    virtual bool DefersPointers() const { return false; }
    virtual qint64 InputOffset() const { return 0; }
    virtual bool ResolvePointer(qint64 input, CZqBasicPointer& out) const;
    // The compressor's progress record (not owned); ignored by stored blocks.
    virtual void SetIProgress(CMyGagProgress* progress);
    // po: type field (unpadded), length field, end byte and checksum of a
    // block with the current full payload, or with `payload` bytes.
    virtual int plain_overhead() const;
    virtual int plain_overhead(int payload) const;
    // eo: what an encrypting storage adds around such a block (0 when the
    // storage is not encrypting).
    int encr_overhead() const;
    int encr_overhead(int payload) const;

    // Payload of the next full block, from the sizing rule.
    int GetFullPayload() const { return m_fullPayload; }
    int GetRequestedPayload() const { return m_requested; }
    const IBaseStorageWPtr& storage() const { return m_storage; }

protected:
    CZqBlockW(const IBaseStorageWPtr& storage, int requestedPayload, int bufferSize, int type);

    // The sizing rule over the storage's capacity; sets the full payload and
    // the slack of the next full block.
    void CalculateChunkSize();
    // When no block of minPayload bytes fits into the room left (room the
    // writer cannot use, left by someone else's positioning), gives that room
    // up so that the storage reports the volume full. 0, or -1 when even a
    // fresh volume cannot hold such a block.
    int EnsureBlockRoom(int minPayload = 1);
    // Opens a block of c payload bytes: the storage's NewBlockFeedback, then
    // the type and length fields. The bytes written; 0 when the storage is
    // full (nothing written, its error code -19); -1 on failure. Throws -1
    // when c exceeds the full payload.
    int newblock(int c);
    // Ends a block: 0x00 and the Adler-32 of the payload, the storage's
    // CloseBlockFeedback, then sizing for the next block. 5, or -1.
    int closeblock(const char* payload, int len);
    // The storage's position becomes the start of the next block.
    void MarkBlockStart();
    // Writes the bytes handed to close: 0 when all were taken, else the
    // write's failure, or -1 when only part fitted.
    int WriteBeforeClose(const char* data, int len);

    int m_requested;
    int m_bufferSize;
    int m_type;
    IBaseStorageWPtr m_storage;
    QByteArray m_buffer;
    int m_fill = 0;
    int m_fullPayload = 0;
    int m_slack = 0;
    // The storage's capacity when the sizing last ran.
    qint64 m_sizedRoom = -1;
    // Where the next block begins: volume number (1-based) and file offset.
    qint64 m_blockStart = 0;
    qint64 m_blockVolume = 0;
};

class CZqPlainBlockW : public CZqBlockW
{
public:
    // Stored blocks (type 1) of the requested payload; a buffer of twice that.
    CZqPlainBlockW(const IBaseStorageWPtr& storage, int requestedPayload);

    qint64 write(const char* data, qint64 len) override;
    // Room in the block being collected.
    qint64 capacity() const override;
    int close(const char* data, int len) override;
};
