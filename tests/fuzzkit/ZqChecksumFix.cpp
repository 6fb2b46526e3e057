/*
 * Walks the blocks between the header's terminator and the tail, reading each type and length to
 * find the payload and its trailer. Bytes are overwritten in place and the size stays the same, so
 * offsets remain valid.
 */
#include "fuzzkit/ZqChecksumFix.h"

#include "zqformat/ZqBlockFrame.h"
#include "zqformat/ZqInt.h"
#include "zqformat/ZqVolLayout.h"

namespace FuzzKit
{
bool FixZqChecksums(QByteArray& archive)
{
    const int headerEnd = archive.indexOf(char(ZqVol::Terminator));
    if (headerEnd < 0 || CZqVolLayout::FindKey(archive.constData(), headerEnd, 'e') >= 0)
        return false;
    // The tail begins with 0x01 0xFC; its last 0xFC is the one that counts.
    int tail = archive.size() - 1;
    // Without a match tail ends at 0 and end at -1, so the loop below does not run.
    while (tail >= 1 && !(uchar(archive.at(tail)) == ZqVol::Terminator && uchar(archive.at(tail - 1)) == ZqVol::TailStart))
        --tail;
    const qint64 end = tail - 1;
    qint64 at = headerEnd + 1;
    bool changed = false;
    while (at < end)
    {
        CZqInt type;
        const qint64 t = type.DeSerialize(archive.constData() + at, end - at);
        if (t <= 0 || type.IsNull())
            break;
        CZqInt length;
        const qint64 l = length.DeSerialize(archive.constData() + at + t, end - at - t);
        // Subtracting from the space left, instead of adding to length, keeps a huge length from
        // overflowing.
        if (l <= 0 || length.IsNull() || length.value() < 0
            || length.value() > end - at - t - l - CZqBlockFrame::TrailerSize)
            break;
        const qint64 payload = at + t + l;
        char trailer[CZqBlockFrame::TrailerSize];
        CZqBlockFrame::EncodeTrailer(CZqBlockFrame::Adler(archive.constData() + payload, length.value()), trailer);
        // Skips the trailer's first byte, which stays as found: payload 20 and length 100 put the
        // first rewritten byte at 121.
        const qint64 sum = payload + length.value() + 1;
        for (int i = 1; i < CZqBlockFrame::TrailerSize; ++i)
        {
            if (archive.at(int(sum + i - 1)) != trailer[i])
            {
                archive[int(sum + i - 1)] = trailer[i];
                changed = true;
            }
        }
        at = payload + length.value() + CZqBlockFrame::TrailerSize;
    }
    return changed;
}
} // namespace FuzzKit
