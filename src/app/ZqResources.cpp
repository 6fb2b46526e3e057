#include "app/ZqResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE names a function in the global namespace, so it is called
// from a global function of its own.
static void RegisterZqResources()
{
    Q_INIT_RESOURCE(zq);
    Q_INIT_RESOURCE(content);
}

void InitZqResources()
{
    static const bool registered = (RegisterZqResources(), true);
    Q_UNUSED(registered);
}
