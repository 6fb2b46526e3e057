// zq-bench-pack METHOD ARCHIVE SOURCE...
//
// Creates a Zq archive with a chosen compression method through the same
// archiving worker, writer and console progress manager as `zq a`, which
// always writes Smart. The benchmark uses it for the methods the console does
// not offer; it is not installed. METHOD is store, smart, classic, maximum or
// ultra. Exit status 0 on success, 1 on any failure (with the result code).
#include <QCoreApplication>
#include <QFileInfo>
#include <QSharedPointer>
#include <QStringList>

#include <cstdio>

#include "backends/zq/ArcZq.h"
#include "console/ProgressConsoleManager.h"
#include "foundation/ZqLocalizationManager.h"
#include "engine/AskFileInfo.h"
#include "engine/ItemDescr.h"
#include "foundation/FileFactory.h"
#include "foundation/ThreadChecker.h"
#include "operations/ArchiveWorker.h"
#include "operations/ProgressEmiter.h"

namespace {

int MethodByName(const QString& name)
{
    const QStringList names = {QStringLiteral("store"), QStringLiteral("smart"), QStringLiteral("classic"),
                               QStringLiteral("maximum"), QStringLiteral("ultra")};
    return names.indexOf(name.toLower());
}

} // namespace

int main(int argc, char** argv)
{
    CThreadChecker::GetInstance();
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const int method = args.size() >= 4 ? MethodByName(args.at(1)) : -1;
    if (method < 0) {
        std::fprintf(stderr, "usage: zq-bench-pack store|smart|classic|maximum|ultra ARCHIVE SOURCE...\n");
        return 1;
    }
    CZqLocalizationManager::instance().InstallNewLocale(QStringLiteral("en"));
    RegisterQuestionMetaTypes();
    RegisterItemDescrMetaType();
    CFileFactory::GetInstance();

    const QString archive = QFileInfo(args.at(2)).absoluteFilePath();
    if (QFileInfo::exists(archive)) {
        std::fprintf(stderr, "zq-bench-pack: %s exists\n", qPrintable(archive));
        return 1;
    }
    QStringList sources;
    for (int i = 3; i < args.size(); ++i)
        sources.append(QFileInfo(args.at(i)).absoluteFilePath());

    QSharedPointer<IArc> writer(new CArcZq);
    writer->SetEmiter(QSharedPointer<IBaseProgressEmiter>(new IBaseProgressEmiter));
    writer->SetMethod(EnCompressMethod(method));

    qint64 result = -1;
    WorkersList workers(QSharedPointer<CBaseWorker>(new CArchiveWorker(writer, archive, sources)));
    auto* manager = new CProgressConsoleManager(workers, nullptr);
    QObject::connect(manager, &CProgressConsoleManager::WorkFinishedSig, &app, [&](CProgressDlgManager* m) {
        const QSharedPointer<CBaseWorker> worker = m->CurrentWorker();
        result = worker ? worker->m_result : -1;
        m->deleteLater();
        QCoreApplication::quit();
    }, Qt::QueuedConnection);
    if (manager->LaunchProgress(false) != 0) {
        delete manager;
        std::fprintf(stderr, "zq-bench-pack: nothing to do\n");
        return 1;
    }
    app.exec();
    if (result != 0) {
        std::fprintf(stderr, "zq-bench-pack: failed with result code %lld\n", static_cast<long long>(result));
        return 1;
    }
    return 0;
}
