#include "console/ProgressConsoleWriter.h"

#include <cerrno>
#include <cstring>

#include "console/ConsoleIO.h"
#include "console/TerminalPrompts.h"
#include "foundation/ResultCodes.h"
#include "operations/BaseWorker.h"
#include "operations/ProgressEmiter.h"
#include "operations/QuestionFront.h"
#include "foundation/ErrorHandler.h"
#include "foundation/PathStringTools.h"
#include "foundation/Tools.h"

namespace
{
constexpr int kShownNameLength = 50;

// A connection the writer cannot make would leave the worker waiting for an
// answer that never comes: that is a fault of the program itself.
void Require(const QMetaObject::Connection& connection)
{
    if (!connection)
        qFatal("zq: a progress connection could not be made");
}

// Delivers an answer through the worker's own answer operation; a worker
// without one (its default throws) gets it through its emitter, so that it
// never waits for ever.
template <class WorkerBid, class EmiterBid>
void Deliver(CBaseWorker& worker, WorkerBid workerBid, EmiterBid emiterBid)
{
    try {
        workerBid();
    } catch (...) {
        if (worker.ProgressEmitter())
            emiterBid(*worker.ProgressEmitter());
    }
}
} // namespace

CProgressConsoleWriter::CProgressConsoleWriter(QObject* parent)
    : QObject(parent)
{
}

int CProgressConsoleWriter::ConnectAndRunWorker(const QSharedPointer<CBaseWorker>& worker)
{
    // What the worker before sent is shown before its reports are dropped.
    m_inbox.Flush();
    m_worker = worker;
    m_overallTotal = m_currentDone = m_codingTotal = m_codingInDone = m_codingOutDone = 0;
    m_itemFailed = false;
    m_overallSeen = false;
    m_lastPath.clear();
    m_actionText = worker->GetTypeActionCurrent();
    // A text whose one place holder is a plain "%1" is shown as the text
    // around it and the name, without parsing it again for every file.
    const int at = m_actionText.indexOf(QLatin1String("%1"));
    m_actionSplit = at >= 0 && m_actionText.count(QLatin1Char('%')) == 1
                    && (at + 2 == m_actionText.size() || !m_actionText.at(at + 2).isDigit());
    m_actionBefore = QLatin1Char('\n') + m_actionText.left(at);
    m_actionAfter = m_actionSplit ? m_actionText.mid(at + 2) : QString();

    IBaseProgressEmiter* e = worker->ProgressEmitter();
    using E = IBaseProgressEmiter;
    using W = CProgressConsoleWriter;
    // Progress comes through the inbox, a run of reports per wake-up of the
    // main thread; the questions come one by one.
    if (!m_inbox.Connect(e, worker->m_type == WT_ARCHIVE))
        qFatal("zq: a progress connection could not be made");
    Require(connect(e, &E::PasswordSig, this, &W::OnAskPassword));
    Require(connect(e, &E::OverwriteReadOnlySig, this, &W::OnAskOverwriteReadOnly));
    Require(connect(e, &E::OverwriteSig, this, &W::OnAskOverwrite));
    // Every other question too: a worker waits on its emitter without a
    // time-out, so an unanswered question would hang the program.
    Require(connect(e, &E::SkipSig, this, &W::OnAskSkip));
    Require(connect(e, &E::DeleteSig, this, &W::OnAskDelete));
    Require(connect(e, &E::DeleteReadOnlySig, this, &W::OnAskDeleteReadOnly));
    Require(connect(e, &E::MoveReadOnlySig, this, &W::OnAskMoveReadOnly));
    Require(connect(e, &E::ProtectionAlertSig, this, &W::OnAskProtectionAlert));

    worker->Restore();
    worker->start(QThread::InheritPriority);
    return 0;
}

void CProgressConsoleWriter::OnAllWorkersCompletion(const QSharedPointer<CBaseWorker>& worker)
{
    m_inbox.Flush();
    if (worker && worker->m_result == 0 && m_skippedItems == 0) {
        ConsoleIO::WriteLine();
        ConsoleIO::WriteLine(QStringLiteral("Complete!"));
    }
}

void CProgressConsoleWriter::OnSetOverallProgress(verylong total)
{
    m_overallTotal = total;
    m_overallSeen = true;
}

void CProgressConsoleWriter::OnSetCurrentProgressDelta(verylong delta)
{
    m_currentDone += delta;
}

void CProgressConsoleWriter::OnSetCurrentProgress(verylong done)
{
    m_currentDone = done;
}

void CProgressConsoleWriter::OnCurrentFileChanged(QString path, bool isFolder)
{
    // The archive writers also report each source while they collect them;
    // the console shows only what is being written, which starts with the
    // overall total.
    if (m_worker && m_worker->m_type == WT_ARCHIVE && !m_overallSeen)
        return;
    // A writer reports its file again for each piece of it that it reads
    // (and with no progress between them when it counts the work later):
    // a file is shown once.
    if (path == m_lastPath)
        return;
    // An archive writer tells a folder (and a link to one) itself; what
    // other workers report may be a folder that only the disk tells.
    const bool archiving = m_worker && m_worker->m_type == WT_ARCHIVE;
    if (!isFolder && (archiving || !m_folderProbe.IsFolder(path)) && m_worker) {
        QString name = GetName(path);
        CutFileName(name, kShownNameLength);
        // Flushed with the run of reports it came in (the inbox's delivery),
        // also into a pipe or a file: whoever follows the output (a log, a
        // script) sees each file as it is taken up, a run at a time.
        const QString shown = ConsoleIO::Printable(name);
        ConsoleIO::WriteLineUnflushed(m_actionSplit ? m_actionBefore + shown + m_actionAfter
                                                    : QLatin1Char('\n') + m_actionText.arg(shown));
    }
    m_lastPath = path;
}

void CProgressConsoleWriter::ExpectFile(const QString& path)
{
    // Only what is not archived is looked at on the disk.
    if (m_worker && m_worker->m_type != WT_ARCHIVE)
        m_folderProbe.Expect(path);
}

void CProgressConsoleWriter::EndOfRun()
{
    m_folderProbe.EndRun();
}

void CProgressConsoleWriter::OnAskPassword(QString archiveName, bool showWrong, QString entry)
{
    m_inbox.Flush();
    QString password;
    // The password of one entry can be done without: an empty answer
    // offers to leave out this entry or every entry the password does not
    // open, so that the plain entries of a mixed archive come out in two
    // answers.
    const bool skippable = !entry.isEmpty() && !isSilentConsole();
    EnProcessingFileMode skip = CFMD_CANCEL;
    try {
        if (skippable)
            ConsoleIO::WriteLine(QStringLiteral("File \"") + ConsoleIO::Printable(entry)
                                 + QStringLiteral("\" needs a password (an empty answer offers to skip it)."));
        if (!::AskPassword(password, showWrong, archiveName, entry, nullptr))
            password.clear();
        if (password.isEmpty() && skippable && passwordLeftEmpty())
            skip = AskSkipEntryPasswordConsole();
    } catch (...) {
        password.clear();
    }
    if (!m_worker)
        return;
    IBaseProgressEmiter* const emitter = m_worker->ProgressEmitter();
    if (skip == CFMD_SKIP && emitter) {
        emitter->BidSkipEntryPassword();
        return;
    }
    // The prompt offers ESC to cancel: declined at the terminal, the run
    // ends as cancelled. With -f nothing is asked, and an entry whose
    // password is missing or wrong is named and left out while the others
    // are extracted; so it is after "skip all".
    if (password.isEmpty() && !isSilentConsole() && skip != CFMD_SKIP_ALL)
        m_worker->Abort();
    Deliver(
        *m_worker, [&] { m_worker->BidPassword(password); }, [&](IBaseProgressEmiter& e) { e.BidPassword(password); });
    password.fill(QLatin1Char('\0'));
}

void CProgressConsoleWriter::OnAskOverwriteReadOnly(CAskFileInfo file)
{
    m_inbox.Flush();
    EnProcessingFileMode answer = CFMD_CANCEL;
    try {
        answer = ::AskOverwriteReadOnly(file.GetFullPath(), nullptr);
    } catch (...) {
        answer = CFMD_CANCEL;
    }
    if (!m_worker)
        return;
    Deliver(
        *m_worker, [&] { m_worker->BidOverwriteReadOnly(answer); },
        [&](IBaseProgressEmiter& e) { e.BidOverwriteReadOnly(answer); });
}

void CProgressConsoleWriter::OnAskOverwrite(CAskFileInfo existing, CAskFileInfo incoming, int flags)
{
    m_inbox.Flush();
    CBidFileInfo answer;
    answer.overwrite = CFMD_CANCEL;
    if (isSilentConsole() && !(flags & (OWM_REPLACE | OWM_REPLACE_ALL))) {
        // Asked nothing, the console replaces what is in the way; a folder
        // in the way of a file cannot be replaced, so that file could not
        // be extracted: it is named with the reason and left out, and the
        // run fails as for any item that could not be written.
        CAskFileInfo failed = existing;
        failed.failure = Rc::kCannotCreateFile;
        failed.reason = QString::fromLocal8Bit(std::strerror(EISDIR));
        ReportSkippedItem(failed);
        answer.overwrite = CFMD_SKIP;
    } else {
        try {
            answer = ::AskOverwriteFile(existing, incoming, nullptr, flags);
        } catch (...) {
            answer = CBidFileInfo();
            answer.overwrite = CFMD_CANCEL;
        }
    }
    if (!m_worker)
        return;
    Deliver(
        *m_worker, [&] { m_worker->BidOverwrite(answer); }, [&](IBaseProgressEmiter& e) { e.BidOverwrite(answer); });
}

void CProgressConsoleWriter::OnSetOverallCodingProgress(verylong total)
{
    m_codingTotal = total;
    m_codingOutDone = 0;
}

void CProgressConsoleWriter::OnSetCurrentCodingProgress(verylong outDone, verylong inDone)
{
    m_codingOutDone = outDone;
    m_codingInDone = inDone;
}

void CProgressConsoleWriter::OnSetCurrentCodingProgressDelta(verylong outDelta, verylong inDelta)
{
    m_codingOutDone += outDelta;
    m_codingInDone += inDelta;
}

QString CProgressConsoleWriter::FailedItemText(const CAskFileInfo& item)
{
    const CErrorHandler& errors = CErrorHandler::GetInstance();
    const QString text = errors.GetErrDescr(IsDamage(item) ? Rc::kDamaged : item.failure);
    QString line = QLatin1Char('"') + ConsoleIO::Printable(item.GetFullPath()) + QStringLiteral("\": ") + text;
    if (!item.reason.isEmpty())
        line += QStringLiteral(" (") + item.reason + QLatin1Char(')');
    return line;
}

bool CProgressConsoleWriter::IsDamage(const CAskFileInfo& item)
{
    return item.failure == Rc::kDamaged || CErrorHandler::GetInstance().GetErrDescr(item.failure).isEmpty();
}

void CProgressConsoleWriter::OnAskSkip(CAskFileInfo item, int)
{
    m_inbox.Flush();
    // An item could not be extracted (a refused name, damaged data, a failed
    // write): it is named with the reason and left out, and every other item
    // is still extracted. Each failure is answered on its own (never "skip
    // all"), so that each one is reported.
    ReportSkippedItem(item);
    if (!m_worker)
        return;
    Deliver(
        *m_worker, [&] { m_worker->BidSkip(CFMD_SKIP); }, [](IBaseProgressEmiter& e) { e.BidSkip(CFMD_SKIP); });
}

void CProgressConsoleWriter::ReportSkippedItem(const CAskFileInfo& item)
{
    m_itemFailed = true;
    ++m_skippedItems;
    if (m_worker && m_worker->m_type == WT_EXTRACT && IsDamage(item)) {
        QString archive = m_worker->GetSourcePath();
        if (archive.isEmpty())
            archive = m_worker->GetTargetPath();
        if (!m_damagedArchives.contains(archive))
            m_damagedArchives.append(archive);
    }
    ConsoleIO::WriteLine();
    ConsoleIO::WriteLine(FailedItemText(item));
}

void CProgressConsoleWriter::OnAskDelete(CAskFileInfo)
{
    m_inbox.Flush();
    if (!m_worker)
        return;
    Deliver(
        *m_worker, [&] { m_worker->BidDelete(CFMD_CANCEL); }, [](IBaseProgressEmiter& e) { e.BidDelete(CFMD_CANCEL); });
}

void CProgressConsoleWriter::OnAskDeleteReadOnly(CAskFileInfo)
{
    m_inbox.Flush();
    if (!m_worker)
        return;
    Deliver(
        *m_worker, [&] { m_worker->BidDeleteReadOnly(CFMD_CANCEL); },
        [](IBaseProgressEmiter& e) { e.BidDeleteReadOnly(CFMD_CANCEL); });
}

void CProgressConsoleWriter::OnAskMoveReadOnly(CAskFileInfo, QString)
{
    m_inbox.Flush();
    if (!m_worker)
        return;
    Deliver(
        *m_worker, [&] { m_worker->BidMoveReadOnly(CFMD_CANCEL); },
        [](IBaseProgressEmiter& e) { e.BidMoveReadOnly(CFMD_CANCEL); });
}

void CProgressConsoleWriter::OnAskProtectionAlert()
{
    m_inbox.Flush();
    // Encrypted items are expected in the console: go on without a word.
    if (m_worker && m_worker->ProgressEmitter())
        m_worker->ProgressEmitter()->BidProtectionAlert(true);
}
