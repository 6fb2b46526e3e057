/*
 * Throws exactly long long, because a catch clause converts no integer types.
 */
#include "foundation/Throwex.h"

void Throwex(verylong code)
{
    throw static_cast<long long>(code);
}
