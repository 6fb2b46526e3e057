#pragma once
// LZMA blocks of a Zq data area (type 2 starts a chain with the 5 property
// bytes, type 3 continues it). All blocks of a chain share one decoder, so a
// stream may run across block and volume boundaries, and the decoder starts
// the next stream of the chain with fresh state at each end marker. A block
// serves its decoded bytes in batches of at most 8 times its payload (and at
// most 1 MiB); NextData hands over the next batch. While the caller uses one
// batch, a helper thread decodes the following ones (a few ahead): decoding
// is the slow part of reading, and the caller's own work (writing files)
// overlaps it. The helper touches only the payload and the decoder; a block
// stops and joins it before it gives up either.
//
// Construction reads and checks the block (ZqBlockR.h) and decodes the first
// batch; it throws -1 for a bad checksum, properties that are refused or
// announce too large a dictionary, a continuation without a chain, or
// damaged data. One caller thread; no locks.
#include <QByteArray>
#include <QSharedPointer>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "zqformat/ZqBlockR.h"
#include "zqformat/ZqLzmaCoder.h"

typedef QSharedPointer<CZqLzmaDecoder> CZqLzmaDecoderPtr;
typedef QSharedPointer<QByteArray> CZqLzmaPropsPtr;

class CZqLZMABlockR : public CZqBlockR
{
public:
    // type 2: decoder and properties are empty and made here from the
    // payload's first bytes; type 3: the previous block's.
    CZqLZMABlockR(qint64 type, const IBaseStorageRPtr& storage, const CZqLzmaDecoderPtr& decoder,
                  const CZqLzmaPropsPtr& props);
    ~CZqLZMABlockR() override;

    qint64 read(char* dst, qint64 len) override;
    bool seek(qint64 offset) override;
    int NextData() override;

    const CZqLzmaDecoderPtr& decoder() const { return m_decoder; }
    const CZqLzmaPropsPtr& props() const { return m_props; }

protected:
    const char* buffer() const override { return m_output.constData(); }

    CZqLZMABlockR(CZqLzmaDecoder::Kind kind, qint64 startType, qint64 type, const IBaseStorageRPtr& storage,
                  const CZqLzmaDecoderPtr& decoder, const CZqLzmaPropsPtr& props);

private:
    void Load(CZqLzmaDecoder::Kind kind, bool start);
    // Decodes the next batch from the payload into the output. 0, or -1.
    int ContinuousDecode();
    struct Batch
    {
        QByteArray data;
        qint64 used = 0;
        qint64 made = 0;
        int result = 0;
    };
    // Starts the helper that decodes the batches after the current one when
    // the chain may go on in this block.
    void StartHelper();
    void HelperLoop(qint64 cursor, int batchSize);
    void StopHelper();
    // NextData while the helper runs: 0 with the next batch current, 1 at
    // the end of the block's data, -1 on damaged data.
    int TakeFromHelper();

    QByteArray m_output;
    std::thread m_helper;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::deque<Batch> m_ready;         // decoded, not yet handed over
    std::vector<QByteArray> m_spare;   // handed-over buffers for reuse
    bool m_stop = false;
    bool m_helperEnded = false;
    QByteArray m_payload;
    int m_payloadLen = 0;
    int m_consumed = 0;
    CZqLzmaDecoderPtr m_decoder;
    CZqLzmaPropsPtr m_props;
};
