#include "zqformat/ZqEnvelope.h"

#include "zqformat/ZqInt.h"

namespace ZqEnvelope {

int Overhead(qint64 plain)
{
    return 1 + CZqInt::GetSerSize(LengthValue(plain)) + TagSize + 1;
}

qint64 PlainRoom(qint64 room)
{
    // The minimal envelope of a plain block of x bytes is x + Overhead(x),
    // which grows by one per byte of x, or by two where the length field
    // gains a byte; so the largest fitting x leaves the room exactly full or
    // one byte short, and LengthPad covers the latter.
    if (room < Overhead(0))
        return room - Overhead(0);
    qint64 x = room - Overhead(room);
    while (x + 1 + Overhead(x + 1) <= room)
        ++x;
    while (x > 0 && x + Overhead(x) > room)
        --x;
    return x;
}

int LengthPad(qint64 plain, qint64 room)
{
    return room - (plain + Overhead(plain)) == 1 ? 1 : 0;
}

} // namespace ZqEnvelope
