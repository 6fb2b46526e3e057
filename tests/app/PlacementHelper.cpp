// A process that joins the window placement of the placement tests. It
// takes the settings file, a save count and a position; prints "pid PID",
// saves its position that many times (moving it one pixel each time) and
// prints "saved N"; then answers "only" lines with "only 0|1" and ends,
// removing its entry, when its input ends.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QCoreApplication>
#include <QPoint>
#include <QString>

#include "app/ZqInstancesPlacement.h"
#include "foundation/ZqArcSettings.h"

int main(int argc, char** argv)
{
    if (argc != 5)
        return 2;
    const QString file = QString::fromUtf8(argv[1]);
    const int count = std::atoi(argv[2]);
    const QPoint at(std::atoi(argv[3]), std::atoi(argv[4]));
    CZqArcSettings store(file, file + QStringLiteral(".system"));
    CZqInstancesPlacement placement(store);
    std::printf("pid %lld\n", static_cast<long long>(QCoreApplication::applicationPid()));
    std::fflush(stdout);
    for (int i = 0; i < count; ++i)
        placement.SavePosition(at + QPoint(i, 0));
    std::printf("saved %d\n", count);
    std::fflush(stdout);
    char line[64];
    while (std::fgets(line, sizeof line, stdin)) {
        if (std::strncmp(line, "only", 4) == 0)
            std::printf("only %d\n", placement.IsOnlyOne() ? 1 : 0);
        std::fflush(stdout);
    }
    return 0;
}
