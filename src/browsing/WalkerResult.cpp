#include "browsing/WalkerResult.h"

#include "engine/UnarcMan.h"

bool IsWalkerStopCode(int code)
{
    // A walker stops where the open manager stops probing readers.
    return IsOpenStopCode(code);
}
