/*
 * Sets up the shared LZMA block reader for LZMA2 chains.
 */
#include "zqformat/ZqLZMA2BlockR.h"

#include "zqformat/ZqBlockFrame.h"

// The base constructor already decodes the first batch and may start the helper thread.
CZqLZMA2BlockR::CZqLZMA2BlockR(qint64 type, const IBaseStorageRPtr& storage, const CZqLzmaDecoderPtr& decoder,
                               const CZqLzmaPropsPtr& props)
    : CZqLZMABlockR(CZqLzmaDecoder::Lzma2, CZqBlockFrame::Lzma2Start, type, storage, decoder, props)
{
}

CZqLZMA2BlockR::~CZqLZMA2BlockR() = default;
