/*
 * Encodes the whole input in a single liblzma call and cuts the buffer to the bytes written.
 */
#include "support/Lzma2Stream.h"

#include <gtest/gtest.h>

QByteArray Lzma2Stream(const QByteArray& data, lzma_options_lzma& opt)
{
    lzma_filter filters[2] = {{LZMA_FILTER_LZMA2, &opt}, {LZMA_VLI_UNKNOWN, nullptr}};
    lzma_stream strm = LZMA_STREAM_INIT;
    EXPECT_EQ(LZMA_OK, lzma_raw_encoder(&strm, filters));
    // Must hold the entire stream, as no second buffer is offered; the extra 1024 bytes leave room
    // for tiny or empty input.
    QByteArray out(data.size() * 2 + 1024, '\0');
    strm.next_in = reinterpret_cast<const uint8_t*>(data.constData());
    strm.avail_in = size_t(data.size());
    strm.next_out = reinterpret_cast<uint8_t*>(out.data());
    strm.avail_out = size_t(out.size());
    EXPECT_EQ(LZMA_STREAM_END, lzma_code(&strm, LZMA_FINISH));
    out.truncate(int(out.size() - strm.avail_out));
    lzma_end(&strm);
    return out;
}
