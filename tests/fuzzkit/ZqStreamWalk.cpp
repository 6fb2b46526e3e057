/*
 * Seeks once, then reads forward into one reused buffer, checking the count of each read.
 */
#include "fuzzkit/ZqStreamWalk.h"

#include <QByteArray>

#include "fuzzkit/FuzzKit.h"
#include "zqformat/ZqBlockRdr.h"

namespace FuzzKit
{
void WalkZqStream(CZqBlockRdr& reader, const CZqBasicPointer& from)
{
    if (!reader.seek(from))
        return;
    QByteArray buf(64 * 1024, '\0');
    qint64 total = 0;
    for (int step = 0; total < kMaxZqStream && !reader.AtEnd(); ++step)
    {
        // Even steps ask for 1, 3, 5 up to 299 bytes and then start over; odd steps ask for 65536.
        const qint64 want = step % 2 ? buf.size() : 1 + step % 300;
        const qint64 got = reader.read(buf.data(), want);
        if (got < 0)
            return;
        if (got != want)
            Fail("a block read that is neither whole nor a failure");
        (void)reader.capacity();
        total += got;
    }
}
} // namespace FuzzKit
