/*
 * Computes envelope sizes from the plain block size alone, without state or input checks.
 */
#include "zqformat/ZqEnvelope.h"

#include "zqformat/ZqInt.h"

namespace ZqEnvelope {

int Overhead(qint64 plain)
{
    return 1 + CZqInt::GetSerSize(LengthValue(plain)) + TagSize + 1;
}

int LengthPad(qint64 plain, qint64 room)
{
    // With plain 47 the envelope is 66 bytes, so room 67 gives 1; plain 48 needs 68.
    return room - (plain + Overhead(plain)) == 1 ? 1 : 0;
}

} // namespace ZqEnvelope
