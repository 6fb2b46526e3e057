#pragma once
// The LZMA block writer of the Zq format. Bytes written are collected in an
// input buffer of B bytes; full buffers are compressed, piece by piece, each
// piece into one complete raw LZMA stream with end marker and fresh encoder
// state; the compressed bytes of a chain (the 5 property bytes once, then the
// streams back to back) are cut into blocks: a start block (type 2), then
// continuation blocks (type 3). A chain stays open across close; reinit
// starts a new one.
//
// Contract as for every block writer (ZqBlockW.h): one worker thread; write
// returns the bytes taken (fewer when the volume is full, error code -19) or
// a negative result code; close returns 0, -19 or a negative code. The
// progress record set with SetIProgress is asked between pieces of input; a
// nonzero answer (cancel) makes the call fail with -1.
#include <QByteArray>

#include "zqformat/ZqBlockW.h"
#include "zqformat/ZqLzmaCoder.h"

class CZqLZMABlockW : public CZqBlockW
{
public:
    // Input buffer of inputBufferSize bytes (which also caps the dictionary),
    // encoded buffer of 1.5 times that, LZMA level 0..9. Throws -1 when the
    // level is refused.
    CZqLZMABlockW(const IBaseStorageWPtr& storage, int requestedPayload, int inputBufferSize, int level);
    ~CZqLZMABlockW() override;

    qint64 write(const char* data, qint64 len) override;
    // Room in the input buffer.
    qint64 capacity() const override;
    int close(const char* data, int len) override;
    double ConvertionalCoef(int items) const override;
    // A new chain; refused (-1) while anything written is still pending.
    int reinit() override;
    bool data_seek(quint64 off) override;
    // The chain's first block and the bytes taken since the chain began.
    CZqBasicPointer GenerateCurrentPointer() const override;
    // Encoded bytes waiting to be written.
    int GetEncdSize() const override;
    void SetIProgress(CMyGagProgress* progress) override;

    int level() const { return m_level; }
    quint32 DictSize() const { return m_enc.DictSize(); }

private:
    // Compresses the input buffer, writing full blocks when the encoded
    // buffer runs full. The input consumed, or -1.
    qint64 FillEncdBuf();
    // Writes encoded bytes as blocks: only full blocks while more than one
    // full payload waits, or (final) everything. The bytes written, or -1.
    qint64 FlushEncdBuf(bool final);

    int m_encBufSize;
    CZqLzmaEncoder m_enc;
    QByteArray m_encoded;
    int m_encodedLen = 0;
    CZqBasicPointer m_chain;
    int m_level;
    CMyGagProgress* m_progress = nullptr;
};
