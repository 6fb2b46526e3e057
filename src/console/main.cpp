// Placeholder entry of the console archiver until its commands exist.
#include <cstdio>

#include "foundation/ThreadChecker.h"

int main()
{
    CThreadChecker::GetInstance();
    std::puts("zq: the console archiver is not built yet.");
    return 1;
}
