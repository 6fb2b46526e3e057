// zq-bench-guilist [--empty] PATH
//
// Shows PATH (a folder or an archive) in the graphical program's file list,
// offscreen, the way the main window does: the walker manager resolves the
// location, and the list is given the walker's listing and painted. Prints
// "ROWS MS": the rows shown and the milliseconds from the request to the end
// of the list's first paint with them. With --empty the list is shown and
// painted without any listing (the baseline of the memory measurement).
// The benchmark times it against `ls -l` and `7z l`; it is not installed.
// Exit status 0 when the location was shown, 1 otherwise.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>

#include "backends/ReaderPrototypes.h"
#include "browsing/ArcWalker.h"
#include "browsing/ArchiveContentWidget.h"
#include "browsing/FSWalker.h"
#include "browsing/WalkerMan.h"
#include "browsing/WalkerResult.h"
#include "engine/UnarcMan.h"

namespace
{
// Quits the event loop after the first paint of the viewport that follows
// a listing (the paint itself has ended when the next event runs).
class FirstPaint : public QObject
{
public:
    bool armed = false;
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (armed && !painted && event->type() == QEvent::Paint) {
            painted = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    const bool empty = args.removeAll(QStringLiteral("--empty")) > 0;
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: zq-bench-guilist [--empty] PATH\n");
        return 1;
    }
    const QString path = QFileInfo(args.at(0)).absoluteFilePath();
    CUnarcMan::instance().SetPrototypes(ReaderPrototypes());

    CArchiveContentWidget list;
    list.resize(1000, 700);
    list.show();
    FirstPaint paint;
    list.viewport()->installEventFilter(&paint);
    CWalkerMan man;
    man.push_defptr(QSharedPointer<CBaseWalker>(new CFSWalker));
    man.push_back(QSharedPointer<CBaseWalker>(new CArcWalker));

    int result = 0;
    QElapsedTimer timer;
    const auto show = [&] {
        const QSharedPointer<CBaseWalker>& walker = man.GetCurrentWalker();
        if (result != 0 || !walker) {
            QCoreApplication::exit(1);
            return;
        }
        if (empty) {
            const QList<QSharedPointer<CItemDescr>> none;
            list.SetItemDescrList(&none, false, false, QStringList());
        } else {
            man.GenerateDescrList();
            list.SetItemDescrList(&walker->GetDescrList(), walker->IsArc(), walker->IsProtected(), QStringList());
        }
        paint.armed = true;
        list.viewport()->update();
    };
    QObject::connect(&man, &CWalkerMan::SigPathSet, &app, [&](int rc) {
        result = rc;
        show();
    });
    QTimer::singleShot(0, &app, [&] {
        timer.start();
        const int rc = man.StartSetCurrentItem(path, QString(), true);
        if (rc == Walk::kPending)
            return;
        result = rc == Walk::kDone ? 0 : rc;
        show();
    });
    const int loop = app.exec();
    const qint64 ms = timer.elapsed();
    CUnarcMan::instance().SetPrototypes({});
    if (loop != 0 || !paint.painted) {
        std::fprintf(stderr, "zq-bench-guilist: %s not shown (%d)\n", qPrintable(path), result);
        return 1;
    }
    std::printf("%d %lld\n", list.rowCount(), static_cast<long long>(ms));
    return 0;
}
