#pragma once
// LZMA2 blocks of a Zq data area (type 4 starts a chain with the 1 LZMA2
// property byte, type 5 continues it). Only read: no writer of the format
// produces them. Behaviour and failures as for the LZMA blocks
// (ZqLZMABlockR.h).
#include "zqformat/ZqLZMABlockR.h"

class CZqLZMA2BlockR : public CZqLZMABlockR
{
public:
    // type 4: decoder and property are made here; type 5: the previous
    // block's.
    CZqLZMA2BlockR(qint64 type, const IBaseStorageRPtr& storage, const CZqLzmaDecoderPtr& decoder,
                   const CZqLzmaPropsPtr& props);
    ~CZqLZMA2BlockR() override;
};
