/*
 * Drives a list of workers through one index, m_current, which moves forward only after a success.
 * Starting a worker hands it to the writer, and control comes back through the thread's finished
 * signal to OnWorkerFinished, which picks the next worker, a rerun of the same one, or the end.
 * Cancelling only sets a flag and aborts the running worker; that same slot then closes the run.
 */
#include "console/ProgressConsoleManager.h"

#include "engine/ReaderFallback.h"
#include "foundation/ResultCodes.h"
#include "operations/ProgressEmiter.h"

CProgressConsoleManager::CProgressConsoleManager(const WorkersList& workers, QObject* parent)
    : QObject(parent)
    , m_workers(workers)
{
}

CProgressConsoleManager::~CProgressConsoleManager()
{
    // Destroying a QThread that still runs is fatal, so each thread is waited for before the list
    // lets go of its pointers.
    for (const QSharedPointer<CBaseWorker>& worker : qAsConst(m_workers)) {
        if (worker)
            worker->wait();
    }
}

int CProgressConsoleManager::LaunchProgress(bool)
{
    if (m_workers.isEmpty())
        return Rc::kFailed;
    m_current = 0;
    ConnectAndRun();
    return 0;
}

void CProgressConsoleManager::ConnectAndRun()
{
    const QSharedPointer<CBaseWorker> worker = CurrentWorker();
    // A worker run again must not be connected twice.
    worker->disconnect();
    if (IBaseProgressEmiter* emiter = worker->ProgressEmitter())
        emiter->disconnect();
    // Connected before the writer starts the thread, so that even a very short run cannot finish
    // unnoticed.
    connect(worker.data(), &QThread::finished, this, &CProgressConsoleManager::OnWorkerFinished);
    m_writer.ConnectAndRunWorker(worker);
}

void CProgressConsoleManager::Cancel()
{
    // Set even when no worker is running: a finished signal still queued then ends the run instead
    // of starting the next worker.
    m_cancelled = true;
    const QSharedPointer<CBaseWorker> worker = CurrentWorker();
    if (worker && worker->isRunning())
        worker->Abort();
}

bool CProgressConsoleManager::WaitForCurrent(unsigned long ms) const
{
    const QSharedPointer<CBaseWorker> worker = CurrentWorker();
    return !worker || worker->wait(ms);
}

bool CProgressConsoleManager::CanSwitchError(int code)
{
    return CanSwitchToAlterReader(code);
}

QSharedPointer<CBaseWorker> CProgressConsoleManager::CurrentWorker() const
{
    if (m_current < 0 || m_current >= m_workers.size())
        return QSharedPointer<CBaseWorker>();
    return m_workers.at(m_current);
}

void CProgressConsoleManager::OnWorkerFinished()
{
    const QSharedPointer<CBaseWorker> worker = CurrentWorker();
    if (!worker)
        return;
    // finished() comes just before the thread's very end.
    worker->wait();

    const int result = int(worker->m_result);
    // With three workers, a cancel during the second one that ended with 0 still counts as
    // cancelled, since 2 < 3; the third one keeps its 0.
    if (m_cancelled) {
        // Whatever a cancelled engine ended with is the cancel; an archive
        // not yet begun is not extracted.
        if (result != 0 || m_current + 1 < m_workers.size())
            worker->m_result = Rc::kCancelled;
        Finish();
        return;
    }
    if (result == 0) {
        if (m_current + 1 < m_workers.size()) {
            ++m_current;
            ConnectAndRun();
            return;
        }
        Finish();
        return;
    }
    // m_current stays as it is, so the same worker runs again. An error that does not qualify
    // never reaches Switch2Alter.
    if (CanSwitchError(result) && worker->Switch2Alter()) {
        ConnectAndRun();
        return;
    }
    Finish();
}

void CProgressConsoleManager::Finish()
{
    // The signal goes last, because its listener may dispose of this object.
    m_writer.OnAllWorkersCompletion(CurrentWorker());
    emit WorkFinishedSig(this);
}
