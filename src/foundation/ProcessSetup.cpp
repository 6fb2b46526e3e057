#include "foundation/ProcessSetup.h"

#include <cstdlib>

#include <malloc.h>

bool PinLocalTimeZone()
{
    if (std::getenv("TZ"))
        return false;
    // The C library's own default, named explicitly; the leading colon
    // marks a zone file rather than a rule text.
    return ::setenv("TZ", ":/etc/localtime", 0) == 0;
}

void UseOneHeapArena()
{
    ::mallopt(M_ARENA_MAX, 1);
}
