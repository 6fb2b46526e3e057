#ifndef ZQ_CONSOLE
#include "operations/ProgressDlgManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>

#include <algorithm>

#include "engine/ReaderFallback.h"
#include "engine/RetryQuestion.h"
#include "foundation/ErrorHandler.h"
#include "foundation/FileFactory.h"
#include "foundation/PathStringTools.h"
#include "foundation/ResultCodes.h"
#include "foundation/Throwex.h"
#include "foundation/ZqArcSettings.h"
#include "operations/ProgressEmiter.h"
#include "operations/QuestionFront.h"

namespace
{
// The managers that exist, oldest first (main thread only).
QList<CProgressDlgManager*>& LiveManagers()
{
    static QList<CProgressDlgManager*> managers;
    return managers;
}

constexpr unsigned long kWaitStepMs = 10;
constexpr int kEventsMs = 100;
} // namespace

CProgressDlgManager::CProgressDlgManager(const WorkersList& workers, QWidget* parent)
    // The window is the parent of both: a window that is destroyed first
    // takes the manager along (stopping its worker), and the dialog with it,
    // instead of deleting the dialog out of the manager that holds it.
    : QObject(parent)
    , m_dlg(parent)
    , m_workers(workers)
{
    if (!connect(&CFileFactory::GetInstance(), &CFileFactory::SigOperationError, this,
                 &CProgressDlgManager::OnSigOperationError))
        Throwex(Rc::kFailed);
    LiveManagers().append(this);
}

CProgressDlgManager::~CProgressDlgManager()
{
    LiveManagers().removeAll(this);
    if (DrivesEngine() || m_waitingForEngine)
        StartWaitingManagers();
    if (m_waitingForEngine) {
        // Never run: no success to read.
        if (const QSharedPointer<CBaseWorker> worker = CurrentWorker())
            worker->m_result = Rc::kCancelled;
        emit WaitEndedSig(this);
    }
    if (m_quitOnDelete)
        QCoreApplication::quit();
    // A worker thread must never outlive the object that runs it.
    for (const QSharedPointer<CBaseWorker>& worker : qAsConst(m_workers)) {
        if (worker && worker->isRunning()) {
            worker->Abort();
            worker->wait();
        }
    }
}

int CProgressDlgManager::LaunchProgress(bool)
{
    if (m_workers.isEmpty())
        return Rc::kFailed;
    m_current = 0;
    connect(&m_dlg, &QDialog::finished, this, &CProgressDlgManager::OnDialogFinished);
    m_dlg.setResult(0);
    if (!m_givesWay) {
        // Counted as driving its engines from here on: work launched while
        // the stopped one ends waits behind this one.
        QPointer<CProgressDlgManager> self(this);
        for (const QSharedPointer<CBaseWorker>& worker : qAsConst(m_workers)) {
            if (worker)
                StopWorkGivingWay(worker->Engine());
            if (!self)
                return Rc::kCancelled;
        }
    }
    if (MustWaitForEngine()) {
        m_waitingForEngine = true;
        emit WaitingForEngineSig(this);
        return 0;
    }
    ConnectAndRun();
    return 0;
}

void CProgressDlgManager::SetGivesWay(bool givesWay)
{
    m_givesWay = givesWay;
    if (givesWay)
        m_dlg.LeaveParentEnabled();
}

void CProgressDlgManager::StopWorkGivingWay(const IUnarc* engine)
{
    if (!engine)
        return;
    // A copy: the stop serves events, in which managers come and go.
    const QList<CProgressDlgManager*> managers = LiveManagers();
    for (CProgressDlgManager* manager : managers) {
        if (!LiveManagers().contains(manager) || !manager->m_givesWay || manager->m_dialogFinished)
            continue;
        if (!manager->DrivesEngine() && !manager->m_waitingForEngine)
            continue;
        const bool onEngine = std::any_of(manager->m_workers.cbegin(), manager->m_workers.cend(),
                                          [engine](const QSharedPointer<CBaseWorker>& worker) {
                                              return worker && worker->Engine() == engine;
                                          });
        if (!onEngine)
            continue;
        manager->m_gaveWay = true;
        // The dialog's own cancel: the worker is aborted and waited for,
        // and the end is announced as after the user's Abort.
        manager->m_dlg.done(2);
    }
}

bool CProgressDlgManager::SharesEngine(const CProgressDlgManager& other) const
{
    for (const QSharedPointer<CBaseWorker>& mine : m_workers) {
        const IUnarc* engine = mine ? mine->Engine() : nullptr;
        if (!engine)
            continue;
        for (const QSharedPointer<CBaseWorker>& theirs : other.m_workers) {
            if (theirs && theirs->Engine() == engine)
                return true;
        }
    }
    return false;
}

bool CProgressDlgManager::DrivesEngine() const
{
    return m_current >= 0 && !m_waitingForEngine && !m_workEndAnnounced;
}

bool CProgressDlgManager::MustWaitForEngine() const
{
    bool older = true;
    for (const CProgressDlgManager* manager : qAsConst(LiveManagers())) {
        if (manager == this) {
            older = false;
            continue;
        }
        const bool holds = manager->DrivesEngine() || (older && manager->m_waitingForEngine);
        if (holds && SharesEngine(*manager))
            return true;
    }
    return false;
}

bool CProgressDlgManager::LaunchedWorkOn(const IUnarc* engine, bool writingOnly)
{
    if (!engine)
        return false;
    for (const CProgressDlgManager* manager : qAsConst(LiveManagers())) {
        if (!manager->DrivesEngine() && !manager->m_waitingForEngine)
            continue;
        for (const QSharedPointer<CBaseWorker>& worker : manager->m_workers) {
            if (worker && worker->Engine() == engine && (!writingOnly || worker->IsWritingWorker()))
                return true;
        }
    }
    return false;
}

bool CProgressDlgManager::EngineInUse(const IUnarc* engine)
{
    return LaunchedWorkOn(engine, false);
}

bool CProgressDlgManager::EngineBeingChanged(const IUnarc* engine)
{
    return LaunchedWorkOn(engine, true);
}

void CProgressDlgManager::StartWaitingManagers()
{
    // A manager deleted with the application has nobody left to start.
    if (!QCoreApplication::instance())
        return;
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        // A copy: a start may end in a slot that deletes a manager.
        const QList<CProgressDlgManager*> managers = LiveManagers();
        for (CProgressDlgManager* manager : managers) {
            if (!LiveManagers().contains(manager) || !manager->m_waitingForEngine || manager->MustWaitForEngine())
                continue;
            manager->m_waitingForEngine = false;
            emit manager->WaitEndedSig(manager);
            if (LiveManagers().contains(manager))
                manager->ConnectAndRun();
        }
    });
}

void CProgressDlgManager::StarterClosed()
{
    if (m_dialogFinished)
        return;
    m_dlg.m_goToFiles = false;
    if (m_waitsForUser) {
        m_dlg.CloseMe();
    } else {
        m_dlg.SetForceHide(true);
    }
}

void CProgressDlgManager::StarterGone()
{
    StarterClosed();
    DeleteWhenFinished();
}

void CProgressDlgManager::DeleteWhenFinished()
{
    m_starterGone = true;
    // Ended already, its signal lost with the starter: nothing else will
    // come to delete it. While the end is still being announced, the
    // announcement deletes it.
    if (m_dialogFinished && !m_inDialogFinished)
        deleteLater();
}

void CProgressDlgManager::TryDelete()
{
    deleteLater();
}

QSharedPointer<CBaseWorker> CProgressDlgManager::CurrentWorker() const
{
    if (m_current < 0 || m_current >= m_workers.size())
        return QSharedPointer<CBaseWorker>();
    return m_workers.at(m_current);
}

bool CProgressDlgManager::CanSwitchError(int code)
{
    return CanSwitchToAlterReader(code);
}

void CProgressDlgManager::ConnectAndRun()
{
    const QSharedPointer<CBaseWorker> worker = CurrentWorker();
    // A worker run again gets fresh connections only.
    disconnect(worker.data(), nullptr, nullptr, nullptr);
    if (IBaseProgressEmiter* emiter = worker->ProgressEmitter())
        disconnect(emiter, nullptr, nullptr, nullptr);
    connect(worker.data(), &QThread::finished, this, &CProgressDlgManager::OnWorkerFinished);
    m_dlg.SetWorkerPosition(m_current, m_workers.size());
    m_dlg.ConnectAndRunWorker(worker);
}

void CProgressDlgManager::OnWorkerFinished()
{
    const QSharedPointer<CBaseWorker> worker = CurrentWorker();
    if (!worker)
        return;
    // finished() comes just before the thread's very end.
    worker->wait();
    // The dialog has ended (an abort): no further worker may start.
    if (m_dialogFinished)
        return;

    const int result = int(worker->m_result);
    if (result == 0) {
        QString recent;
        if (worker->m_type == WT_ARCHIVE || worker->m_type == WT_REPACK)
            recent = worker->GetResultList(true).value(0);
        else if (worker->m_type == WT_EXTRACT)
            recent = worker->GetSourcePath();
        if (!recent.isEmpty())
            CZqArcSettings::instance().AddArchiveToRecent(recent);

        if (m_current + 1 < m_workers.size()) {
            ++m_current;
            ConnectAndRun();
            return;
        }
        m_dlg.OnAllWorkersCompletion(worker);
        // A work that left items out (an archive without some of the files
        // given, an extraction or copy without the entries that failed) is
        // no plain success: the window stays to name them with why, whatever
        // the close box says and also where it closes by itself. Closed, the
        // run would read as done, and the items skipped after "Ignore all"
        // would never be named at all.
        const bool leftOut = m_dlg.FailuresOfRun(*worker) > 0 && !m_dlg.FailuresToldByCaller();
        if (m_dlg.IsCloseBoxTicked() && !leftOut) {
            m_dlg.CloseMe();
        } else {
            m_waitsForUser = true;
            // A run that never outlasted the delay of its window shows it now.
            if (leftOut && !m_dlg.isVisible())
                m_dlg.show();
            AnnounceWorkEnded();
        }
        return;
    }
    if (CanSwitchError(result) && worker->Switch2Alter()) {
        ConnectAndRun();
        return;
    }
    m_dlg.OnAllWorkersCompletion(worker);
    // A damaged archive whose readable entries were written ends as a run
    // with errors: the window stays to name what was not written.
    if (worker->KeptOutput() && !m_dlg.IsCloseBoxTicked()) {
        m_waitsForUser = true;
        m_failureShown = true;
        AnnounceWorkEnded();
        return;
    }
    m_dlg.CloseMe();
}

void CProgressDlgManager::OnDialogFinished(int _x)
{
    if (m_inDialogFinished)
        return;
    m_inDialogFinished = true;
    m_dialogFinished = true;

    // A worker still waiting for its engine never ran: stopping it would
    // stop the run that drives that engine now.
    QSharedPointer<CBaseWorker> worker = CurrentWorker();
    if (m_waitingForEngine) {
        m_waitingForEngine = false;
        if (worker)
            worker->m_result = Rc::kCancelled;
        worker.reset();
        StartWaitingManagers();
        emit WaitEndedSig(this);
    }
    if (worker) {
        worker->Abort();
        // Questions and progress of the ending worker are still served.
        while (!worker->wait(kWaitStepMs))
            QCoreApplication::processEvents(QEventLoop::AllEvents, kEventsMs);
    }
    disconnect(&m_dlg, nullptr, nullptr, nullptr);
    if (_x == 2) {
        if (worker)
            worker->m_result = Rc::kCancelled;
    } else if (_x == 1 && worker && worker->m_result == 0 && m_dlg.m_goToFiles) {
        FillResultList();
    }
    AnnounceWorkEnded();
    emit WorkFinishedSig(this);
    m_inDialogFinished = false;
    if (m_starterGone)
        deleteLater();
}

void CProgressDlgManager::AnnounceWorkEnded()
{
    if (m_workEndAnnounced)
        return;
    m_workEndAnnounced = true;
    StartWaitingManagers();
    emit WorkEndedSig(this);
}

bool CProgressDlgManager::RunsOn(const QThread* thread) const
{
    const QSharedPointer<CBaseWorker> worker = CurrentWorker();
    return thread && worker && thread == worker.data();
}

void CProgressDlgManager::OnSigOperationError(QString _FullPath, int _op, int, int& _answer)
{
    const QThread* asking = CFileFactory::GetInstance().AskingThread();
    const bool mine = RunsOn(asking);
    if (!mine) {
        // Another manager's worker: that manager asks. A thread no manager
        // runs: the oldest manager asks, once.
        for (const CProgressDlgManager* manager : qAsConst(LiveManagers())) {
            if (manager->RunsOn(asking))
                return;
        }
        if (LiveManagers().value(0) != this)
            return;
    }
    if (!m_dlg.isVisible())
        m_dlg.show();
    bool retry = false;
    try {
        retry = AskRetryFileOperation(_FullPath, _op, &m_dlg, CRetryQuestion::kProgressContext);
    } catch (...) {
        retry = false;
    }
    _answer = retry ? 1 : 0;
    // Giving up on our own worker's file ends the operation as an abort,
    // which is told with the file and the reason once the worker has ended.
    if (!retry && mine) {
        m_dlg.NoteStopCause(CRetryQuestion::Message(_FullPath, _op, CRetryQuestion::kProgressContext,
                                                    CFileFactory::GetInstance().AskingSystemError()));
        m_dlg.setResult(2);
    }
}

namespace
{
// Files (and links) among `paths` that are on disk now; folders do not count.
int FilesThere(const QStringList& paths)
{
    int count = 0;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if ((info.exists() || info.isSymLink()) && (info.isSymLink() || !info.isDir()))
            ++count;
    }
    return count;
}
} // namespace

QString CProgressDlgManager::StopSummaryTitle()
{
    return tr("Stopped");
}

bool CProgressDlgManager::AccountForFailure(const QString& shownSource) const
{
    if (m_failureShown)
        return true;
    const QSharedPointer<CBaseWorker> worker = CurrentWorker();
    if (!worker || worker->m_result == 0 || worker->m_result == Rc::kCancelled || !worker->KeptOutput())
        return false;
    IBaseProgressEmiter* emiter = worker->ProgressEmitter();
    if (!emiter || emiter->SkippedFailures() == 0)
        return false;
    const QString source = shownSource.isEmpty() ? worker->GetSourcePath() : shownSource;
    QString text = QLatin1Char('"') + QDir::toNativeSeparators(source) + QLatin1Char('"');
    const QString leftOut = LeftOutText();
    if (!leftOut.isEmpty())
        text += QStringLiteral("\n\n") + leftOut;
    CErrorHandler::GetInstance().ShowErrorImpl(m_dlg.ui.lblAction->text(), text, false, false, QString());
    return true;
}

QString CProgressDlgManager::LeftOutText() const
{
    const QPlainTextEdit* leftOut = m_dlg.LeftOutList();
    return leftOut && !leftOut->isHidden() ? leftOut->toPlainText() : QString();
}

void CProgressDlgManager::ReportFailure(const QString& shownSource) const
{
    // Ended at a question about a file (a cancel that shows no error): what
    // was and was not done.
    const QString stopped = StopSummary();
    if (!stopped.isEmpty()) {
        CErrorHandler::GetInstance().ShowErrorImpl(StopSummaryTitle(), stopped, false, false, QString());
        return;
    }
    if (AccountForFailure(shownSource))
        return;
    const QSharedPointer<CBaseWorker> worker = CurrentWorker();
    WorkerFailure failure = DescribeWorkerFailure(worker);
    if (!shownSource.isEmpty() && worker && failure.path == worker->GetSourcePath())
        failure.path = shownSource;
    // A password question left unanswered was the user's own message.
    if (CErrorHandler::ThrowsOn(failure.code))
        return;
    CErrorHandler::GetInstance().ShowError(failure.code, failure.path, false, failure.reason, LeftOutText());
}

QString CProgressDlgManager::StopSummary() const
{
    const QSharedPointer<CBaseWorker> worker = CurrentWorker();
    const QString& cause = m_dlg.StopCause();
    if (!worker || worker->m_result != Rc::kCancelled || cause.isEmpty())
        return QString();
    QString left;
    // An archive being written (also after the extraction that feeds it)
    // is all or nothing: a new one is not made, an existing one stays.
    for (int i = m_current; i < m_workers.size() && left.isEmpty(); ++i) {
        const CBaseWorker& later = *m_workers.at(i);
        QString archive;
        if (later.m_type == WT_ARCHIVE)
            archive = later.GetTargetPath();
        else if (later.m_type == WT_REPACK)
            archive = later.GetSourcePath();
        if (archive.isEmpty())
            continue;
        archive = QDir::toNativeSeparators(archive);
        left = QFileInfo(archive).isFile() ? tr("The archive \"%1\" was left unchanged.").arg(archive)
                                           : tr("The archive \"%1\" was not created.").arg(archive);
    }
    if (left.isEmpty()) {
        const QString target = QDir::toNativeSeparators(worker->GetTargetPath());
        const int files = FilesThere(worker->GetResultList(false));
        if (worker->m_type == WT_EXTRACT)
            left = tr("Files extracted to \"%1\" before the stop: %2").arg(target).arg(files);
        else if (worker->m_type == WT_COPY)
            left = tr("Files copied to \"%1\" before the stop: %2").arg(target).arg(files);
        else if (worker->m_type == WT_MOVE)
            left = tr("Files moved to \"%1\" before the stop: %2").arg(target).arg(files);
    }
    QString text = cause;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (!left.isEmpty())
        text += QStringLiteral("\n\n") + left;
    return text;
}

void CProgressDlgManager::FillResultList()
{
    m_resultList.clear();
    QStringList targets;
    for (const QSharedPointer<CBaseWorker>& worker : qAsConst(m_workers))
        targets << worker->GetTargetPath();

    // The common beginning of the targets, letter case ignored.
    QString prefix = targets.value(0);
    int length = prefix.length();
    for (int i = 1; i < targets.size(); ++i) {
        const QString& target = targets.at(i);
        const int limit = std::min({int(prefix.length()), int(target.length()), length});
        int same = 0;
        while (same < limit && prefix.at(same).toLower() == target.at(same).toLower())
            ++same;
        length = std::min(same, length);
    }
    if (length > 0)
        prefix = prefix.left(length);
    if (!IsRoot(prefix) && IsLastSlash(prefix))
        prefix.chop(1);

    QStringList entries;
    if (m_workers.size() == 2 && m_workers.at(1)->m_type == WT_REPACK) {
        entries = m_workers.at(1)->GetResultList(true);
    } else {
        for (const QSharedPointer<CBaseWorker>& worker : qAsConst(m_workers))
            entries << worker->GetResultList(true);
    }

    for (const QString& entry : qAsConst(entries)) {
        if (!entry.contains(prefix)) {
            m_resultList << entry;
            continue;
        }
        if (entry == prefix)
            continue;
        const int slash = entry.indexOf(QLatin1Char('/'), prefix.length() + 1);
        m_resultList << (slash >= 0 ? entry.left(slash) : entry);
    }
    m_resultList.removeDuplicates();
    if (m_resultList.isEmpty())
        m_resultList << prefix;
}
#endif
