// Process entry of the console archiver.
#include "console/MyMain.h"
#include "foundation/ThreadChecker.h"

int main(int argc, char** argv)
{
    // The first call records this thread as the main thread.
    CThreadChecker::GetInstance();
    return MyMain(argc, argv);
}
