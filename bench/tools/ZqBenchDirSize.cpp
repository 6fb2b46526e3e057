// zq-bench-dirsize PATH...
//
// Measures folders with the folder size computer of the graphical program
// (its own thread, reports by signal) and prints one line per path:
// "SIZE FOLDERS FILES PATH". The benchmark times it against `du -sb`; it is
// not installed. Exit status 0 when every path was measured, 1 otherwise.
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>

#include "operations/DirectorySizeComputer.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList paths;
    for (const QString& arg : QCoreApplication::arguments().mid(1))
        paths.append(QFileInfo(arg).absoluteFilePath());
    if (paths.isEmpty()) {
        std::fprintf(stderr, "usage: zq-bench-dirsize PATH...\n");
        return 1;
    }

    int measured = 0;
    auto* computer = new CDirectorySizeComputer(paths, &app);
    QObject::connect(computer, qOverload<QString, qint64, qint32, qint32>(&CDirectorySizeComputer::computingCompleted),
                     &app, [&](QString path, qint64 size, qint32 folders, qint32 files) {
                         std::printf("%lld %d %d %s\n", static_cast<long long>(size), folders, files,
                                     qPrintable(path));
                         ++measured;
                     });
    QObject::connect(computer, &CDirectorySizeComputer::done, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    app.exec();
    delete computer;
    return measured == paths.size() ? 0 : 1;
}
