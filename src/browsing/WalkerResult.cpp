#include "browsing/WalkerResult.h"

#include "engine/UnarcMan.h"
#include "foundation/ResultCodes.h"

bool IsWalkerStopCode(int code)
{
    // A walker stops where the open manager stops probing readers, and at
    // an archive that cannot be read at all: that is the user's answer.
    return IsOpenStopCode(code) || code == Rc::kCannotReadFile;
}
