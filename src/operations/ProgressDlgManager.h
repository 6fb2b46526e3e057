#ifndef ZQ_CONSOLE
#pragma once
// CProgressDlgManager: runs the workers of one list one after another under
// one progress dialog. After each worker it goes on with the next, runs the
// same worker again with its archive's alternative reader, or stops; it
// records successful archives in the recent list; it answers the file
// factory's retry question for its own worker; and once the dialog has
// closed it announces the end with WorkFinishedSig. WorkEndedSig comes
// earlier, once the work itself has ended, also while the window stays to
// name what the run left out, for a caller (a drop target) that waits for
// the work and not for the user.
//
// Contract: created, launched and deleted on the main thread; every slot runs
// there. Starters create it with new, may set the dialog's close options,
// connect WorkFinishedSig queued, call LaunchProgress and delete it from
// their slot with TryDelete(), or call StarterGone() when they go first.
// WorkFinishedSig comes once, after the dialog has finished and the worker
// thread has ended; WorkEndedSig comes once before it (or just before it,
// when the dialog closes at the end); the worker at m_current is then the
// last one run and holds the result (-9 after an abort). A worker failure ends the list:
// later workers do not run.
//
// One engine, one operation: while a worker of another manager drives the
// archive engine one of this manager's workers needs (CBaseWorker::Engine),
// LaunchProgress starts nothing and the manager waits, without a dialog,
// until that work has ended (and the work of older managers waiting for the
// same engine), telling so with WaitingForEngineSig from LaunchProgress; it
// then starts by itself and emits WaitEndedSig. The engine
// keeps no lock of its own, and its progress channel serves one run at a
// time: two runs at once would answer each other's questions and count
// each other's failures. The main thread never blocks on the wait.
// Work that gives way (SetGivesWay: a preview, which nobody waits for) is
// not waited for: a launch of other work on its engine stops it through its
// dialog's cancel path and starts once it has ended; the stopped work's
// worker reads -9, GaveWay() is true, and what its run met counts nowhere.
//
// Retry questions: each file failure asks once. The manager whose current
// worker's thread asks answers it; a question from a thread that no manager
// runs (a library's own helper thread) is answered by the oldest manager,
// without counting as its abort.
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QStringList>

#include "operations/BaseProgressDlg.h"
#include "operations/BaseWorker.h"

class IUnarc;
class QThread;

class CProgressDlgManager : public QObject
{
    Q_OBJECT
public:
    CProgressDlgManager(const WorkersList& workers, QWidget* parent);
    ~CProgressDlgManager() override;

    // -1 for an empty list (nothing is shown, no signal comes); otherwise
    // starts the first worker, or waits for its engine (WaitsForEngine),
    // and returns 0. The flag is not used.
    int LaunchProgress(bool flag);
    // Launched, and waiting for another manager's work on its engine.
    bool WaitsForEngine() const { return m_waitingForEngine; }
    // Set before the launch: other work on the same engine stops this work
    // instead of waiting behind it.
    // Its dialog leaves the window to the user, whose commands stop it.
    void SetGivesWay(bool givesWay);
    bool GivesWay() const { return m_givesWay; }
    // This work was stopped to make way for other work.
    bool GaveWay() const { return m_gaveWay; }
    // Stops the running or waiting work that gives way on `engine` and
    // returns once it has ended (its WorkFinishedSig is on its way). Main
    // thread; serves events while the stopped worker ends.
    static void StopWorkGivingWay(const IUnarc* engine);
    // Whether a launched manager's work drives `engine` now or waits for it.
    static bool EngineInUse(const IUnarc* engine);
    // Whether a launched manager's work that writes the archive of `engine`
    // drives it now or waits for it. Work must not queue behind it: the
    // written archive replaces the one `engine` read, which is left stale
    // (and released) under any work that would run on it afterwards.
    static bool EngineBeingChanged(const IUnarc* engine);
    void TryDelete();
    QSharedPointer<CBaseWorker> CurrentWorker() const;
    // Whether a worker that failed with `code` gets another run with its
    // archive's alternative reader (engine/ReaderFallback.h).
    static bool CanSwitchError(int code);
    // The top-level paths of what the workers produced, for showing them.
    void FillResultList();
    // After the user ended the work with Abort at a question about a file
    // (the dialog's StopCause), once the workers have ended: that file and
    // the reason, then what is left: the archive being written not created
    // or left as it was, or how many files the stopped extraction, copy or
    // move left in its target folder (what its clean-up removed is not
    // counted). Empty for any other end, a plain cancel among them. Reads
    // the disk.
    QString StopSummary() const;
    static QString StopSummaryTitle();
    // The account of a run that did not succeed, told once: the completion
    // window's (AccountForFailure), else one error box that names the file
    // the failure concerns (the archive), the reason, and the items the run
    // left out as the completion window lists them; after an Abort at a
    // question about a file, the StopSummary. Nothing for a success, a plain
    // cancel or an unanswered password question. Main thread, after
    // WorkFinishedSig; blocks in the box. `shownSource`, when given, names
    // the source as the user knows it (an archive read from a copy).
    void ReportFailure(const QString& shownSource = QString()) const;
    // The window that started the work has closed: a dialog that shows the
    // finished work and waits for the user closes as with its Close button
    // (nothing is shown or selected afterwards); a running one closes by
    // itself when its work is done. Running work is never cut short.
    void StarterClosed();
    // The window that started the work is being destroyed: as StarterClosed,
    // and as nobody is left to hear WorkFinishedSig and delete the manager,
    // it deletes itself (and its dialog) once its work has ended.
    void StarterGone();
    // The starter goes on without hearing WorkFinishedSig: the manager
    // deletes itself (and its dialog) once the dialog has finished, at once
    // when it has. A window that waits for the user stays until he closes it.
    void DeleteWhenFinished();
    // The work has ended and the window shows its finished state, waiting
    // for the user's Close.
    bool WaitsForUser() const { return m_waitsForUser && !m_dialogFinished; }

    USE_CProgressDlgManager_INSTEAD::CBaseProgressDlg m_dlg;
    WorkersList m_workers;
    int m_current = -1;
    bool m_quitOnDelete = false;
    QStringList m_resultList;

signals:
    void WorkFinishedSig(CProgressDlgManager* manager);
    void WorkEndedSig(CProgressDlgManager* manager);
    // LaunchProgress found the engine in use: the manager waits for it.
    void WaitingForEngineSig(CProgressDlgManager* manager);
    // The wait has ended: the manager starts its first worker now, or it
    // was closed or deleted while waiting (its worker never ran: -9).
    void WaitEndedSig(CProgressDlgManager* manager);

public slots:
    void OnWorkerFinished();
    void OnDialogFinished(int _x);
    void OnSigOperationError(QString _FullPath, int _op, int _err, int& _answer);

private:
    void ConnectAndRun();
    // One account of a run that failed after writing entries (a damaged
    // archive's readable entries, the others of entries left out after
    // "Ignore"): the completion window's ("completed with N errors" and what
    // was not written). True when that account has reached the user: the
    // window showed it and waited for him, or, as it closed by itself, it is
    // shown now in a box with the same words and the archive's name. False
    // leaves the account to ReportFailure's box (nothing was written, or the
    // run did not fail). May block in the box, which names the archive by
    // `shownSource` where given (ReportFailure's).
    bool AccountForFailure(const QString& shownSource) const;
    // The completion window's list of what was not written ("Not
    // written:" and the items); empty when it shows none.
    QString LeftOutText() const;
    // True when this manager's worker runs on `thread`.
    bool RunsOn(const QThread* thread) const;
    // WorkEndedSig, the first time only.
    void AnnounceWorkEnded();
    // Whether this manager's workers and `other`'s name one engine.
    bool SharesEngine(const CProgressDlgManager& other) const;
    // Launched and not yet ended work that drives its engine now.
    bool DrivesEngine() const;
    // Another manager drives an engine of this one, or an older one waits
    // for it.
    bool MustWaitForEngine() const;
    // Starts, oldest first, the waiting managers whose engines are free
    // (posted: the manager that freed one finishes first).
    static void StartWaitingManagers();
    // Whether a launched manager's worker (one that writes, with
    // `writingOnly`) drives `engine` or waits for it.
    static bool LaunchedWorkOn(const IUnarc* engine, bool writingOnly);

    bool m_inDialogFinished = false;
    bool m_dialogFinished = false;
    // The dialog shows the finished state and waits for the user.
    bool m_waitsForUser = false;
    // ... and that state is the account of a failed run.
    bool m_failureShown = false;
    // No starter is left to delete the manager after WorkFinishedSig.
    bool m_starterGone = false;
    bool m_workEndAnnounced = false;
    bool m_waitingForEngine = false;
    bool m_givesWay = false;
    bool m_gaveWay = false;
};
#endif
