// Process entry of the console archiver.
#include "console/InterruptCancel.h"
#include "console/MyMain.h"
#include "engine/ExtractedModes.h"
#include "foundation/FileNameBytes.h"
#include "foundation/ProcessSetup.h"
#include "foundation/ThreadChecker.h"

namespace {

// The command letter "l" (any case): a listing.
bool IsListing(int argc, char** argv)
{
    return argc > 1 && (argv[1][0] == 'l' || argv[1][0] == 'L') && argv[1][1] == '\0';
}

} // namespace

int main(int argc, char** argv)
{
    PinLocalTimeZone();
    UseOneHeapArena();
    // A listing reads headers into small records: a large page would only
    // round its footprint up by up to 2 MiB, and its page faults are few.
    if (!IsListing(argc, argv))
        ReserveHeapInLargePages();
    // File names keep their bytes also where they are not UTF-8.
    FileNameBytes::InstallAsLocaleCodec();
    // Extracted modes follow the umask; read here, before any thread exists,
    // where setting it back and forth is safe and cheaper than asking /proc.
    KeepUmaskBeforeThreads();
    // Before any thread exists: Ctrl-C, SIGTERM and the end of the terminal
    // session cancel the operation.
    Interrupt::Install();
    // The first call records this thread as the main thread.
    CThreadChecker::GetInstance();
    return MyMain(argc, argv);
}
