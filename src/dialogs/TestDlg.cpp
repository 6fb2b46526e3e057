/*
 * Tests an archive on a worker thread and shows the course and outcome in a dialog. One
 * constructor is given a reader, the other opens the path first; both put the reader into a
 * worker. StartTest wires the reader's emitter to the dialog and starts the thread, progress and
 * questions come back as queued signals, and the thread's finished signal leads to
 * OnWorkerFinished, which picks the status. An enabled Test button marks that no test is under
 * way, and the progress and failure displays go by it. A worker is replaced or destroyed only
 * after StopTestAndWait.
 */
#include "dialogs/TestDlg.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QPixmap>

#include "browsing/ZqFileIconProvider.h"
#include "dialogs/DialogFit.h"
#include "dialogs/PlainTextLabels.h"
#include "engine/UnarcMan.h"
#include "foundation/ArchiveNameQuestions.h"
#include "foundation/ErrorHandler.h"
#include "foundation/ResultCodes.h"
#include "operations/ProgressEmiter.h"
#include "operations/QuestionFront.h"

CTestOpenArcWorker::CTestOpenArcWorker(CTestDlg* dialog, const IUnarcPtr& reader)
    : m_Dialog(dialog)
    , m_Reader(reader)
{
}

void CTestOpenArcWorker::run()
{
    try {
        RunThrow();
    } catch (...) {
        // An exception that left run() would end the whole program. As a non-zero result it is
        // shown as a failed test instead.
        m_Result = -2;
    }
}

void CTestOpenArcWorker::RunThrow()
{
    // A short pause, so that "Checking archive..." is seen even for a small
    // archive.
    msleep(500);
    // The same worker is started again when the user repeats a test, and the return below may come
    // before TestAll, so failures of the run before must go first.
    m_Failures.clear();
    m_Result = m_Reader ? m_Reader->GenerateAFS() : -1;
    if (m_Result != 0)
        return;
    // A list that reads well says nothing of the data: every entry is read
    // with the format's own checks. A reading that listed what it could and
    // found the archive damaged (a ZIP cut before its end records) is no
    // sound archive, even when every entry it reached reads well.
    const bool listedDamaged = m_Reader->FoundDamage();
    m_Result = m_Reader->TestAll(&m_Failures);
    // Only a 0 is replaced; an error of TestAll's own is kept. For a cut archive whose listed
    // entries all read well, TestAll gives 0 and the result becomes kDamaged with no failures
    // listed, which OnWorkerFinished shows as StatusDamagedArchive while FoundDamage still holds.
    if (m_Result == 0 && listedDamaged)
        m_Result = Rc::kDamaged;
}

CTestDlg::CTestDlg(QSharedPointer<IUnarc> reader, QWidget* parent)
    : QDialog(parent)
{
    setResult(QDialog::Accepted);
    RenewWorker(reader);
    const QString path = reader ? reader->m_ArcPath : QString();
    Init(path, path);
    // Comes last: it needs the worker made by RenewWorker and the widgets made by Init.
    StartTest();
}

CTestDlg::CTestDlg(const QString& arcPath, const QString& shownPath, QWidget* parent)
    : QDialog(parent)
{
    // Init must run before the open: it sets result() to Accepted, and a question declined during
    // the open then sets it back to 0 for the caller to see.
    Init(arcPath, shownPath);
    TryToOpenArchiveAndRunTest(arcPath);
}

CTestDlg::~CTestDlg()
{
    // A QThread must not be destroyed while it runs, and m_Worker goes with the dialog.
    StopTestAndWait();
    WireQuestions(false);
}

void CTestDlg::Init(QString arcPath, QString shownPath)
{
    ui.setupUi(this);
    ShowLabelsAsPlainText(this);
    FillBandWithTitle(ui.ActionTextLabel);
    ui.SendButton->hide();
    ShowArcPath(arcPath, shownPath);
    ShowArcStatus(StatusOk);
    connect(ui.TestButton, &QPushButton::clicked, this, &CTestDlg::OnTestButton);
    connect(ui.BrowseButton, &QPushButton::clicked, this, &CTestDlg::OnBrowseButton);
    ui.BrowseButton->setFocus(Qt::OtherFocusReason);
    // Tells the caller to show the dialog.
    setResult(QDialog::Accepted);
}

void CTestDlg::RenewWorker(const QSharedPointer<IUnarc>& reader)
{
    if (m_Worker) {
        // The old worker is stopped and unwired while m_Worker still points to it, because both
        // calls find the reader through m_Worker. The reset below may destroy the thread object,
        // which Qt does not allow while the thread runs.
        StopTestAndWait();
        WireQuestions(false);
        disconnect(m_Worker.data(), &QThread::finished, this, &CTestDlg::OnWorkerFinished);
    }
    m_Worker.reset(new CTestOpenArcWorker(this, reader));
    connect(m_Worker.data(), &QThread::finished, this, &CTestDlg::OnWorkerFinished);
}

void CTestDlg::ShowFileIconForFile(const QString& path)
{
    QIcon icon;
    if (path.isEmpty()) {
        icon = QIcon(QStringLiteral(":/ZqARC/Resources/list_of_files.png"));
    } else {
        CZqFileIconProvider* fip = CZqFileIconProvider::GetFIP();
        fip->GetInfo(path, false);
        // CurIcon takes no path: it answers for the GetInfo call just before it, so the two belong
        // together.
        icon = fip->CurIcon();
    }
    ui.ArcTypeIconLabel->setPixmap(icon.pixmap(ui.ArcTypeIconLabel->size()));
}

void CTestDlg::ShowArcPath(const QString& arcPath, const QString& shownPath)
{
    ShowFileIconForFile(arcPath);
    ui.TargetPath->setText(shownPath);
}

void CTestDlg::ShowArcStatus(int status)
{
    QString text;
    const char* picture;
    switch (status) {
    case StatusChecking:
        text = tr("Checking archive...");
        picture = Const::iconProcess;
        break;
    case StatusBroken:
        text = tr("File is not an archive or is broken.");
        picture = Const::iconFailed;
        break;
    case StatusInvalidPassword:
        text = tr("Invalid password.");
        picture = Const::iconFailed;
        break;
    case StatusDamagedEntry: {
        // Entries whose data was read whole are damaged only by what the
        // archive says of them: they are listed, never counted as unread.
        QList<IUnarc::CTestFailure> unread;
        // With three failures, one of them written and two unread with kDamaged, unread holds 2
        // and allDamage stays true: the text calls the archive damaged and gives the number 2. If
        // one of the two had another code, the text would give the number alone, without blaming
        // the archive.
        bool allDamage = true;
        for (const IUnarc::CTestFailure& failure : qAsConst(m_Failures)) {
            if (failure.written)
                continue;
            unread.append(failure);
            allDamage = allDamage && failure.code == Rc::kDamaged;
        }
        if (unread.isEmpty()) {
            text = CErrorHandler::GetInstance().NamedMessage(Rc::kDamaged, QFileInfo(ui.TargetPath->text()).fileName(),
                                                             m_DamageReason);
        } else if (unread.size() == 1 && allDamage) {
            const IUnarc::CTestFailure& failure = unread.first();
            text = failure.reason.isEmpty()
                ? tr("Archive is damaged: \"%1\" cannot be read.").arg(failure.entry)
                : tr("Archive is damaged: \"%1\" cannot be read (%2).").arg(failure.entry, failure.reason);
        } else if (allDamage) {
            text = tr("Archive is damaged. Entries that cannot be read: %1.").arg(unread.size());
        } else {
            text = tr("Entries that cannot be read: %1.").arg(unread.size());
        }
        picture = Const::iconFailed;
        break;
    }
    case StatusDamagedArchive:
        // The archive opened and its entries read, but the reading found the
        // archive itself damaged (cut, a directory mended): said as the
        // extraction and the window's notice say it, with the reason.
        text = CErrorHandler::GetInstance().NamedMessage(Rc::kDamaged, QFileInfo(ui.TargetPath->text()).fileName(),
                                                         m_DamageReason);
        picture = Const::iconFailed;
        break;
    // StatusOk has no case of its own and is handled here.
    default:
        text = tr("Seems like archive is ok.");
        picture = Const::iconSucceeded;
        break;
    }
    ui.ActionTextLabel->setText(text);
    ui.ResultIconLabel->setPixmap(QPixmap(QString::fromLatin1(picture)));
}

void CTestDlg::SetStatusAndFinish(int status)
{
    // The buttons are enabled before ShowFailures is called, since it shows the list only while
    // the Test button is enabled.
    ui.BrowseButton->setEnabled(true);
    ui.TestButton->setEnabled(true);
    ui.BrowseButton->setFocus(Qt::OtherFocusReason);
    // Leaves the busy state and fills the bar whatever the outcome; success or failure is told by
    // the text and the icon.
    ui.ProgressBar->setRange(0, 100);
    ui.ProgressBar->setValue(100);
    ui.ProgressBar->setTextVisible(false);
    ShowArcStatus(status);
    ShowFailures();
}

void CTestDlg::ShowFailures()
{
    // Only a finished test with entries that failed shows its list.
    const bool shown = !m_Failures.isEmpty() && ui.TestButton->isEnabled();
    QStringList lines;
    if (shown) {
        const QString archive = QFileInfo(ui.TargetPath->text()).fileName();
        // What the reading found of the archive as a whole, where it says
        // more than its entries do.
        if (m_ArchiveDamaged && !m_DamageReason.isEmpty())
            lines << CErrorHandler::GetInstance().NamedMessage(Rc::kDamaged, archive, m_DamageReason);
        for (const IUnarc::CTestFailure& failure : qAsConst(m_Failures)) {
            QString reason = failure.reason;
            if (reason.isEmpty())
                reason = CErrorHandler::GetInstance().GetErrDescr(failure.code);
            // A failure that names no entry is listed under the archive's file name.
            const QString entry = failure.entry.isEmpty() ? archive : failure.entry;
            lines << (reason.isEmpty() ? QStringLiteral("\"%1\"").arg(entry)
                                       : QStringLiteral("\"%1\": %2").arg(entry, reason));
        }
    }
    // Also reached without lines: StartTest calls this after disabling the Test button, which
    // empties and hides the list of the test before.
    ui.FailureList->setPlainText(lines.join(QLatin1Char('\n')));
    ui.FailureList->setVisible(shown);
}

void CTestDlg::ShowProgress()
{
    // A report that comes after the test ended changes nothing.
    if (ui.TestButton->isEnabled())
        return;
    if (m_Total <= 0) {
        // An equal minimum and maximum of 0 makes Qt draw the bar as a moving busy indicator.
        ui.ProgressBar->setRange(0, 0);
        ui.ProgressBar->setTextVisible(false);
        return;
    }
    // Deltas may add up to more than the announced total, so the value is held within it: of a
    // total of 200, 50 gives 25 percent and 250 is cut to 200 and gives 100. The product is taken
    // in 64 bits and only the percentage is narrowed to int.
    const qint64 done = qBound<qint64>(0, m_Done, m_Total);
    ui.ProgressBar->setRange(0, 100);
    ui.ProgressBar->setValue(int(done * 100 / m_Total));
    ui.ProgressBar->setTextVisible(true);
}

void CTestDlg::OnProgressTotal(verylong total)
{
    m_Total = total;
    // A new total starts a new count, so what was added up against the one before is dropped.
    m_Done = 0;
    ShowProgress();
}

void CTestDlg::OnProgressDelta(verylong delta)
{
    m_Done += delta;
    ShowProgress();
}

void CTestDlg::OnProgressDone(verylong done)
{
    // An absolute position replaces the sum, where OnProgressDelta adds to it; later deltas count
    // on from here.
    m_Done = done;
    ShowProgress();
}

void CTestDlg::StartTest()
{
    if (!m_Worker || !m_Worker->m_Reader || m_Worker->isRunning())
        return;
    // The focus is moved first, because Qt passes it on to the next widget when the button that
    // has it is disabled.
    ui.CancelButton->setFocus(Qt::OtherFocusReason);
    ui.BrowseButton->setEnabled(false);
    ui.TestButton->setEnabled(false);
    ui.ProgressBar->setRange(0, 0);
    ui.ProgressBar->setValue(-1);
    ui.ProgressBar->setTextVisible(false);
    m_Total = 0;
    m_Done = 0;
    m_Failures.clear();
    ShowFailures();
    ShowArcStatus(StatusChecking);
    // Wired before the thread starts, so that its first question already finds a receiver; the
    // thread would otherwise wait for an answer that nobody gives.
    WireQuestions(true);
    m_Worker->m_Result = 0;
    m_Worker->start(QThread::InheritPriority);
}

void CTestDlg::TryToOpenArchiveAndRunTest(const QString& path)
{
    IUnarcPtr reader;
    const int result = CUnarcMan::instance().TryOpen(reader, path, nullptr, QString(), false);
    // Done whatever the result, so that after a failed open the worker no longer holds the reader
    // of the archive tested before. If the open gave no reader, OnTestButton sees that and opens
    // the path again.
    RenewWorker(reader);
    if (result == 0)
        StartTest();
    else if (result == -9)
        reject();
    else if (result == -6)
        SetStatusAndFinish(StatusInvalidPassword);
    else
        SetStatusAndFinish(StatusBroken);
}

void CTestDlg::OnTestButton()
{
    if (m_Worker && m_Worker->m_Reader)
        StartTest();
    else
        TryToOpenArchiveAndRunTest(ui.TargetPath->text());
}

void CTestDlg::OnWorkerFinished()
{
    // Comes first, while m_Worker still leads to the reader: its emitter may go on serving others
    // and should no longer reach this dialog.
    WireQuestions(false);
    if (!m_Worker)
        return;
    // A question of the test declined (the password, the partly-encrypted
    // alert): the test ends as an open would, and the archive stays as it is.
    if (m_Worker->m_Result == -9 && !m_Stopping) {
        reject();
        return;
    }
    const int result = m_Worker->m_Result;
    // Copied before a status is chosen, because ShowArcStatus and ShowFailures read the dialog's
    // own fields, not the worker's.
    m_Failures = m_Worker->m_Failures;
    m_ArchiveDamaged = m_Worker->m_Reader && m_Worker->m_Reader->FoundDamage();
    m_DamageReason = m_ArchiveDamaged ? m_Worker->m_Reader->DamageReason() : QString();
    // The order ranks the causes. A wrong password is named even when failures were listed, and
    // failed entries go before damage of the archive as a whole, which ShowFailures then adds as
    // the first line of the list.
    if (result == 0)
        SetStatusAndFinish(StatusOk);
    else if (result == Rc::kWrongPassword)
        SetStatusAndFinish(StatusInvalidPassword);
    else if (!m_Failures.isEmpty())
        SetStatusAndFinish(StatusDamagedEntry);
    else if (m_ArchiveDamaged)
        SetStatusAndFinish(StatusDamagedArchive);
    else
        SetStatusAndFinish(StatusBroken);
}

void CTestDlg::OnBrowseButton()
{
    QString folder = ui.TargetPath->text();
    // Climbs to the nearest folder that exists: for /data/gone/x.zip with "gone" missing it tries
    // the file, then /data/gone, and stops at /data. A bare "x.zip" becomes ".". The root check
    // and the comparison with the parent keep the loop from running on at the top.
    while (!folder.isEmpty()) {
        const QFileInfo info(folder);
        if (info.isDir() || QDir(folder).isRoot())
            break;
        const QString parent = info.path();
        if (parent == folder)
            break;
        folder = parent;
    }
    const QString chosen = GetOpenArcFileNameModal(this, folder);
    if (chosen.isEmpty()) {
        // Cancelling the file choice ends the whole dialog, not just the choice.
        reject();
        return;
    }
    ShowArcPath(chosen, chosen);
    TryToOpenArchiveAndRunTest(chosen);
}

void CTestDlg::done(int result)
{
    // StopTestAndWait runs an event loop, so a second call can arrive while the first still waits.
    // It is dropped, and the first one closes the dialog.
    if (m_Stopping)
        return;
    StopTestAndWait();
    QDialog::done(result);
}

void CTestDlg::WireQuestions(bool on)
{
    if (!m_Worker || !m_Worker->m_Reader)
        return;
    IUnarc& reader = *m_Worker->m_Reader;
    // An emitter made here stays with the reader after the test.
    if (!reader.m_Emiter)
        reader.m_Emiter = QSharedPointer<IBaseProgressEmiter>::create();
    IBaseProgressEmiter* emitter = reader.m_Emiter.data();
    // Disconnected in either case, so that wiring twice never doubles a connection and asks the
    // same question twice. Naming this dialog as receiver leaves the connections of others to a
    // shared emitter in place.
    disconnect(emitter, &IBaseProgressEmiter::PasswordSig, this, &CTestDlg::OnAskPassword);
    disconnect(emitter, &IBaseProgressEmiter::ProtectionAlertSig, this, &CTestDlg::OnAskProtectionAlert);
    disconnect(emitter, &IBaseProgressEmiter::SetOverallProgressSig, this, &CTestDlg::OnProgressTotal);
    disconnect(emitter, &IBaseProgressEmiter::SetCurrentProgressDeltaSig, this, &CTestDlg::OnProgressDelta);
    disconnect(emitter, &IBaseProgressEmiter::SetCurrentProgressSig, this, &CTestDlg::OnProgressDone);
    if (on) {
        // Queued, so that the slots, which touch widgets, run on the GUI thread and not on the
        // test thread that emits.
        connect(emitter, &IBaseProgressEmiter::SetOverallProgressSig, this, &CTestDlg::OnProgressTotal,
                Qt::QueuedConnection);
        connect(emitter, &IBaseProgressEmiter::SetCurrentProgressDeltaSig, this, &CTestDlg::OnProgressDelta,
                Qt::QueuedConnection);
        connect(emitter, &IBaseProgressEmiter::SetCurrentProgressSig, this, &CTestDlg::OnProgressDone,
                Qt::QueuedConnection);
        // The thread blocks until these are answered here, on the GUI thread.
        connect(emitter, &IBaseProgressEmiter::PasswordSig, this, &CTestDlg::OnAskPassword, Qt::QueuedConnection);
        connect(emitter, &IBaseProgressEmiter::ProtectionAlertSig, this, &CTestDlg::OnAskProtectionAlert,
                Qt::QueuedConnection);
    }
}

void CTestDlg::OnAskPassword(QString archiveName, bool showWrong, QString inArcName)
{
    // This copy keeps the reader and its emitter alive until the answer is given, even if m_Worker
    // is changed while the question is open.
    IUnarcPtr reader = m_Worker ? m_Worker->m_Reader : IUnarcPtr();
    if (!reader || !reader->m_Emiter)
        return;
    QString password;
    // While the test is being stopped the user is no longer asked, yet the answer below is still
    // sent, or StopTestAndWait would wait for a thread that waits for it.
    if (!m_Stopping) {
        try {
            ::AskPassword(password, showWrong, archiveName, inArcName, this);
        } catch (...) {
            password.clear();
        }
    }
    // Always answered: the test thread waits for it.
    reader->m_Emiter->BidPassword(password);
}

void CTestDlg::OnAskProtectionAlert()
{
    IUnarcPtr reader = m_Worker ? m_Worker->m_Reader : IUnarcPtr();
    if (!reader || !reader->m_Emiter)
        return;
    // Only a clear yes lets the test go on; a stop or an exception counts as no.
    bool goOn = false;
    if (!m_Stopping) {
        try {
            goOn = ::AskProtectionAlert(this);
        } catch (...) {
            goOn = false;
        }
    }
    reader->m_Emiter->BidProtectionAlert(goOn);
}

void CTestDlg::StopTestAndWait()
{
    if (!m_Worker || !m_Worker->isRunning())
        return;
    // Set before the event loop below, because the slots that run inside it decide by this flag.
    m_Stopping = true;
    QSharedPointer<IBaseProgressEmiter> emitter;
    if (m_Worker->m_Reader)
        emitter = m_Worker->m_Reader->m_Emiter;
    const int state = emitter ? emitter->GetState() : 0;
    if (emitter)
        emitter->Abort();
    QEventLoop loop;
    // Connected before isRunning is asked again: a thread that ended earlier is caught by that
    // check, and one that ends later posts the quit, so the loop cannot miss the end. User input
    // is held back meanwhile, while queued questions still get through.
    connect(m_Worker.data(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    if (m_Worker->isRunning())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The finished signal is sent from the thread itself shortly before it ends; this waits out
    // the rest.
    m_Worker->wait();
    // The reader may be the main window's: it goes on working after the test.
    if (emitter)
        emitter->SetState(state);
    m_Stopping = false;
}
