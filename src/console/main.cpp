// Process entry of the console archiver.

#include "console/ConsoleIO.h"
#include "console/InterruptCancel.h"
#include "console/MyMain.h"
#include "engine/ExtractedModes.h"
#include "foundation/FileNameBytes.h"
#include "foundation/ProcessSetup.h"
#include "foundation/ThreadChecker.h"

namespace {

// Whether the console's command (its first argument, one letter in either
// case) is `command`, given in lower case.
bool IsCommand(int argc, char** argv, char command)
{
    return argc > 1 && argv[1][0] != '\0' && argv[1][1] == '\0'
        && (argv[1][0] == command || argv[1][0] == command - 'a' + 'A');
}

} // namespace

int main(int argc, char** argv)
{
    ConsoleIO::HoldStandardStreams();
    PinLocalTimeZone();
    UseOneHeapArena();
    // Creating an archive spends its memory on the coders' tables, which are
    // allocated whole and touched throughout, and on one small record per
    // item: a large-page reserve there only adds the kernel's zeroing of
    // pages that the run never uses, and their size to its peak. A listing's
    // peak is its items alone: large pages round it up by what the last of
    // them holds unused (up to 2 MiB), for no time it measurably saves.
    // Extraction, whose memory is mostly its many items, keeps the reserve.
    if (IsCommand(argc, argv, 'a'))
        GiveLargeBlocksBack();
    else if (!IsCommand(argc, argv, 'l'))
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
