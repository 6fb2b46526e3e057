// Process entry of the console archiver.
#include <cstring>

#include "console/InterruptCancel.h"
#include "console/MyMain.h"
#include "engine/ExtractedModes.h"
#include "foundation/FileNameBytes.h"
#include "foundation/ProcessSetup.h"
#include "foundation/ThreadChecker.h"

namespace {

// The console's command is its first argument, one letter in either case.
bool CreatesArchive(int argc, char** argv)
{
    return argc > 1 && (std::strcmp(argv[1], "a") == 0 || std::strcmp(argv[1], "A") == 0);
}

} // namespace

int main(int argc, char** argv)
{
    PinLocalTimeZone();
    UseOneHeapArena();
    // Creating an archive spends its memory on the coders' tables, which are
    // allocated whole and touched throughout, and on one small record per
    // item: a large-page reserve there only adds the kernel's zeroing of
    // pages that the run never uses, and their size to its peak. Listing
    // and extraction, whose memory is mostly their many items, keep it.
    if (!CreatesArchive(argc, argv))
        ReserveHeapInLargePages();
    else
        GiveLargeBlocksBack();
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
