#pragma once
// LZMA blocks of a Zq data area (type 2 starts a chain with the 5 property
// bytes, type 3 continues it). All blocks of a chain share one decoder, so a
// stream may run across block and volume boundaries, and the decoder starts
// the next stream of the chain with fresh state at each end marker. A block
// serves its decoded bytes in batches of at most 8 times its payload (and at
// most 16 MiB); NextData decodes the next batch.
//
// Construction reads and checks the block (ZqBlockR.h) and decodes the first
// batch; it throws -1 for a bad checksum, properties that are refused or
// announce too large a dictionary, a continuation without a chain, or
// damaged data. One thread; no locks.
#include <QByteArray>
#include <QSharedPointer>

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
    CZqLZMABlockR(CZqLzmaDecoder::Kind kind, qint64 startType, qint64 type, const IBaseStorageRPtr& storage,
                  const CZqLzmaDecoderPtr& decoder, const CZqLzmaPropsPtr& props);

private:
    void Load(CZqLzmaDecoder::Kind kind, bool start);
    // Decodes the next batch from the payload into the output. 0, or -1.
    int ContinuousDecode();

    QByteArray m_output;
    QByteArray m_payload;
    int m_payloadLen = 0;
    int m_consumed = 0;
    CZqLzmaDecoderPtr m_decoder;
    CZqLzmaPropsPtr m_props;
};
