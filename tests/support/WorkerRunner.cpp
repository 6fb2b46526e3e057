/*
 * Runs a worker thread to its end while the calling thread's event loop answers its questions. The
 * emitter's signals reach lambdas bound to a local context object, and each lambda hands its reply
 * back through one of the worker's Bid calls. Connections are therefore made before the thread
 * starts, and the loop has to keep running for replies to be given.
 */
#include "WorkerRunner.h"

#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include "operations/BaseWorker.h"
#include "operations/ProgressEmiter.h"
#include "operations/QuestionFront.h"
#include "support/TestTimeouts.h"

qint64 RunWorkerThread(CBaseWorker& worker, EnProcessingFileMode skipAnswer, int timeoutMs)
{
    // Signals that cross threads are queued with copies of their arguments, which needs registered
    // types.
    RegisterQuestionMetaTypes();
    IBaseProgressEmiter* e = worker.ProgressEmitter();
    CBaseWorker* w = &worker;
    QObject context; // lives on the main thread: the answers run there
    QObject::connect(e, &IBaseProgressEmiter::OverwriteSig, &context,
                     [w](CAskFileInfo dst, CAskFileInfo src, int flags) {
                         w->BidOverwrite(::AskOverwriteFile(dst, src, nullptr, flags));
                     });
    QObject::connect(e, &IBaseProgressEmiter::OverwriteReadOnlySig, &context, [w](CAskFileInfo dst) {
        w->BidOverwriteReadOnly(::AskOverwriteReadOnly(dst.GetFullPath(), nullptr));
    });
    QObject::connect(e, &IBaseProgressEmiter::DeleteSig, &context, [w](CAskFileInfo dst) {
        w->BidDelete(::AskDelete(dst, w->DeleteToTrash() ? DDM_DELETE : DDM_DELETE_PERMANENTLY, nullptr));
    });
    QObject::connect(e, &IBaseProgressEmiter::DeleteReadOnlySig, &context, [w](CAskFileInfo dst) {
        w->BidDeleteReadOnly(::AskDelete(dst, DDM_READONLY_DELETE, nullptr));
    });
    QObject::connect(e, &IBaseProgressEmiter::SkipSig, &context,
                     [w, skipAnswer](CAskFileInfo, int) { w->BidSkip(skipAnswer); });
    QObject::connect(e, &IBaseProgressEmiter::PasswordSig, &context,
                     [w](QString archive, bool showWrong, QString inArc) {
                         QString password;
                         ::AskPassword(password, showWrong, archive, inArc, nullptr);
                         w->BidPassword(password);
                     });

    QEventLoop loop;
    // A worker that ends before exec() is not missed: its signal waits in this thread's event
    // queue.
    QObject::connect(&worker, &QThread::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(CeilingMs(timeoutMs), &loop, &QEventLoop::quit);
    worker.Restore();
    worker.start(QThread::InheritPriority);
    loop.exec();
    // Finishing and timing out both quit the loop; this wait tells them apart, granting a late
    // thread 1000 ms more, times the factor.
    if (!worker.wait(CeilingMs(1000)))
        return -100;
    return worker.m_result;
}
