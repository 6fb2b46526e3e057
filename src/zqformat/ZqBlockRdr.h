#pragma once
// The block reader of the Zq format: an IZqBaseR that turns the blocks of an
// archive back into the byte stream they were written from. seek positions it
// on a CZqBasicPointer (the catalog pointer, or an item's body pointer); read
// then serves the decoded bytes of consecutive blocks, chains and volumes as
// one stream. Underneath it reads one block at a time from a read storage (a
// volume reader or the decrypting filter); the storage moves to the next
// volume by itself when a data area is used up, and the reader switches
// volumes itself when it meets the NULL value at the start of a volume tail.
//
// Contract: one thread (the one that lists or extracts); no locks; blocks on
// file I/O. read returns the full length or a negative result code (-1
// damaged or unreadable data, -13 a missing volume, -2 an unexpected
// exception); the bytes of a failed call are lost. seek returns false when
// the pointer cannot be reached; GetVolStatus then tells a failed volume
// switch (for example -13). After the last block of the last volume the
// stream stays at its end and reads give runs of the byte 0x01.
//
// SetReadAhead(threads) makes the reader decode the chains ahead of the one
// being read on that many threads (ZqChainPrefetch.h); the bytes served are
// the same. It is meant for reading most of the stream in order (extracting
// everything): a seek away from the chains read ahead drops their work.
#include <QSharedPointer>

#include <memory>

#include "zqformat/BaseStorage.h"
#include "zqformat/ZqBlockR.h"

// The end of the stream: type -1, one byte 0x01 served for ever.
class CZqChainPrefetch;

class CZqNullBlockR : public CZqBlockR
{
public:
    explicit CZqNullBlockR(const IBaseStorageRPtr& storage);

    // Writes the single byte 0x01 and returns 1, without advancing.
    qint64 read(char* dst, qint64 len) override;
    bool seek(qint64 offset) override;
};

typedef QSharedPointer<CZqBlockR> CZqBlockRPtr;

class CZqBlockRdr : public IZqBaseR
{
public:
    explicit CZqBlockRdr(const IBaseStorageRPtr& storage);
    ~CZqBlockRdr() override;

    qint64 read(char* dst, qint64 len) override;
    // Decoded bytes left in the current block.
    qint64 capacity() const override;
    int close(char* data, int len) override;
    // What the current block holds still; a caller reads to go on past it.
    const char* peek(qint64& avail) override;
    void skip(qint64 n) override;

    // Positions the stream at the pointer's decoded offset. Must succeed
    // before the first read.
    bool seek(const CZqBasicPointer& p);

    // threads > 0 reads ahead on that many threads; 0 stops (cancels and
    // joins) all read-ahead and frees what it held. The next read needs a
    // seek after a change.
    // maxChain > 0 replaces the bound of a chain read ahead (tests).
    void SetReadAhead(int threads, qint64 maxChain = 0);
    bool ReadsAhead() const { return m_prefetch != nullptr; }
    // While reading ahead: starts decoding the chain named by p's volume and
    // position (and the ones after it) without waiting, so that a seek to p
    // after other work finds it under way. Drops the block being read; the
    // next read needs a seek. A failure here is met again by that seek.
    void Prepare(const CZqBasicPointer& p);
    // Chains this reader has begun to read; a chain read again (after a
    // seek back into it) counts again.
    qint64 ChainsEntered() const { return m_chainsEntered; }

    // 0 or the error of the last volume switch (-13 for a missing volume,
    // also when the stream ran past its last volume).
    int GetVolStatus() const { return m_volStatus; }
    // The stream ran past the last block it could read.
    bool AtEnd() const { return m_block && m_block->type() == -1; }
    // Where the current block (its type field or envelope) began, with the
    // offset reached inside it by the last seek.
    const CZqBasicPointer& GetBlockPos() const { return m_blockPos; }
    // Where reading stands: the volume and position of the current chain's
    // first block and the offset into the chain's decoded bytes; volume 0
    // when no block is held.
    CZqBasicPointer Tell() const;
    // The current block belongs to the chain whose first block began at
    // that volume and position.
    bool InChain(qint64 volume, qint64 position) const
    {
        return m_block && m_block->type() != -1 && m_chainStart.volume == volume && m_chainStart.position == position;
    }

private:
    // Reads the next batch or the next block. 0, or a nonzero result.
    int ReadBlock();
    // Builds the block object for a type read from the storage. 0, or a
    // nonzero result.
    int FabBuilder(const CZqInt& type);
    // Reads blocks of p's chain until its offset is held. 0, or nonzero.
    int ReadUntil(const CZqBasicPointer& p);
    // ReadBlock's step to the next chain while reading ahead.
    int ReadChain();
    // The stream ended at a failed volume switch (code r) met at pos.
    int EndOfStream(int r, const CZqBasicPointer& pos);

    CZqBlockRPtr m_block;
    IBaseStorageRPtr m_storage;
    CZqBasicPointer m_chainStart;
    CZqBasicPointer m_blockPos;
    qint64 m_firstHeld = 0;
    qint64 m_endHeld = 0;
    qint64 m_chainsEntered = 0;
    int m_volStatus = 0;
    std::unique_ptr<CZqChainPrefetch> m_prefetch;
};
