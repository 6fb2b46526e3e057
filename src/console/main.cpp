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
    // A console run ends with its work, so the heap it keeps costs nothing
    // after it; the window's process lives on, and stays with the defaults.
    ReserveHeapInLargePages();
    // File names keep their bytes also where they are not UTF-8.
    FileNameBytes::InstallAsLocaleCodec();
    // Extracted modes follow the umask; read here, before any thread exists.
    ProcessUmask();
    // Before any thread exists: Ctrl-C and SIGTERM cancel the operation.
    Interrupt::Install();
    // The first call records this thread as the main thread.
    CThreadChecker::GetInstance();
    return MyMain(argc, argv);
}
