#include "console/OnDemandLibrary.h"

#include <cstdio>
#include <cstdlib>

#include "console/CmdProcessor.h"

void ShowMissingLibrary(const char* soname, const char* why)
{
    // Also from a worker thread: stdio locks the stream, and every console
    // message goes through it.
    std::printf("Can't load library \"%s\": %s\n", soname, why ? why : "");
    std::fflush(stdout);
}

void EndForMissingLibrary(const char* soname, const char* why)
{
    ShowMissingLibrary(soname, why);
    std::_Exit(ExitStatus(EC_FAILED));
}
