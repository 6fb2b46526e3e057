// A process that holds one named mutex for the mutex tests. It takes the
// mutex name as its argument, prints "first 1" or "first 0", then obeys
// "lock", "unlock" and "usable" lines on its input (answering "locked RC",
// "unlocked RC" and "usable 1" or "usable 0") and ends, releasing its handle, when the input ends.
#include <cstdio>
#include <cstring>

#include "app/NamedMutex.h"

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    CNamedMutex mutex(QString::fromUtf8(argv[1]));
    std::printf("first %d\n", mutex.IsFirst() ? 1 : 0);
    std::fflush(stdout);
    char line[64];
    while (std::fgets(line, sizeof line, stdin)) {
        if (std::strncmp(line, "lock", 4) == 0)
            std::printf("locked %d\n", mutex.Lock());
        else if (std::strncmp(line, "unlock", 6) == 0)
            std::printf("unlocked %d\n", mutex.Unlock());
        else if (std::strncmp(line, "usable", 6) == 0)
            std::printf("usable %d\n", mutex.IsUsable() ? 1 : 0);
        std::fflush(stdout);
    }
    return 0;
}
