#pragma once
// CProgressConsoleManager: runs the workers of one list one after another on
// their own threads while the main thread runs the event loop, prints their
// progress through its CProgressConsoleWriter, runs a worker again with its
// archive's alternative reader when the error allows it, and announces the
// end with WorkFinishedSig. In the console program it is the progress
// manager that shared code knows as CProgressDlgManager.
//
// Contract: created, launched and deleted on the main thread; every slot runs
// there. LaunchProgress returns at once; WorkFinishedSig is emitted once,
// after the last worker succeeded or the first one failed for good, and its
// listener deletes the manager (deleteLater). CurrentWorker() is then the
// last worker run. The manager waits for a finished worker's thread before
// it goes on, so no worker thread outlives the manager. Cancel stops the
// running worker through its cancel token and starts no further worker; a
// cancelled run ends with -9 unless its last worker had already succeeded.
#include <QObject>
#include <QSharedPointer>

#include "console/ProgressConsoleWriter.h"
#include "operations/BaseWorker.h"

class CProgressConsoleManager;
typedef CProgressConsoleManager CProgressDlgManager;

class CProgressConsoleManager : public QObject
{
    Q_OBJECT
public:
    explicit CProgressConsoleManager(const WorkersList& workers, QObject* parent = nullptr);
    ~CProgressConsoleManager() override;

    // -1 for an empty list; otherwise starts the first worker and returns 0.
    // The flag has no effect in the console.
    int LaunchProgress(bool flag);
    // Starts the current worker with fresh connections.
    void ConnectAndRun();
    // Whether a worker that failed with `code` may run again with its
    // archive's alternative reader (engine/ReaderFallback.h).
    static bool CanSwitchError(int code);

    // Cancels the operation (Ctrl-C): the running worker's Abort; the worker
    // cleans up after itself and ends with -9.
    void Cancel();
    bool Cancelled() const { return m_cancelled; }
    // Waits up to `ms` for the current worker's thread; true when it ended.
    bool WaitForCurrent(unsigned long ms) const;

    QSharedPointer<CBaseWorker> CurrentWorker() const;
    const WorkersList& Workers() const { return m_workers; }
    const CProgressConsoleWriter& Writer() const { return m_writer; }

signals:
    void WorkFinishedSig(CProgressDlgManager* manager);

public slots:
    void OnWorkerFinished();

private:
    void Finish();

    CProgressConsoleWriter m_writer;
    WorkersList m_workers;
    int m_current = -1;
    bool m_cancelled = false;
};
