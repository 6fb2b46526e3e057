// Process entry of the console archiver.
#include "console/InterruptCancel.h"
#include "console/MyMain.h"
#include "engine/ExtractedModes.h"
#include "foundation/FileNameBytes.h"
#include "foundation/ProcessSetup.h"
#include "foundation/ThreadChecker.h"

int main(int argc, char** argv)
{
    PinLocalTimeZone();
    UseOneHeapArena();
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
