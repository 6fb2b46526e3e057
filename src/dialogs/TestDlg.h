#pragma once
// CTestDlg: tests an archive on a thread of its own (CTestOpenArcWorker):
// reads its item list again (a busy bar), then reads and checks every
// entry's data and drops it (IUnarc::TestAll; the bar shows the percent
// read). Nothing is written. The header says the archive is ok or how many
// entries cannot be read; the list below it names each with its reason. The
// user may test again or pick another archive.
//
// Contract: GUI thread only. After construction the caller runs exec() only
// when result() is not 0 (0: a question of the open was declined); exec()
// returns 0 and the caller deletes the dialog. Questions the reader raises
// during the test (password, partly encrypted archive) are answered on the
// GUI thread. Ending the dialog while a test runs raises the reader's cancel
// token, answers any pending question with "cancel" and waits for the thread
// before done() returns, so the thread never outlives what it uses.
#include <QDialog>
#include <QSharedPointer>
#include <QThread>

#include "engine/Unarc.h"
#include "foundation/Throwex.h"
#include "ui_TestDlg.h"

class CTestDlg;

namespace Const
{
inline constexpr const char* iconSucceeded = ":/ZqARC/Resources/test_dlg/ok.png";
inline constexpr const char* iconProcess = ":/ZqARC/Resources/test_dlg/proc.png";
inline constexpr const char* iconFailed = ":/ZqARC/Resources/test_dlg/error.png";
} // namespace Const

// The test thread: re-reads the reader's item list, then tests every entry's
// data. m_Result and m_Failures are written before the thread finishes and
// read on the GUI thread after finished().
class CTestOpenArcWorker : public QThread
{
    Q_OBJECT
public:
    CTestOpenArcWorker(CTestDlg* dialog, const IUnarcPtr& reader);

    CTestDlg* m_Dialog;
    IUnarcPtr m_Reader;
    int m_Result = 0;
    QList<IUnarc::CTestFailure> m_Failures;

protected:
    void run() override;
    void RunThrow();
};

class CTestDlg : public QDialog
{
    Q_OBJECT

public:
    // Status codes of ShowArcStatus.
    enum { StatusChecking = 0, StatusBroken = 1, StatusInvalidPassword = 2, StatusOk = 3,
           StatusDamagedEntry = 4, StatusDamagedArchive = 5 };

    CTestDlg(QSharedPointer<IUnarc> reader, QWidget* parent);
    CTestDlg(const QString& arcPath, const QString& shownPath, QWidget* parent);
    ~CTestDlg() override;

    void RenewWorker(const QSharedPointer<IUnarc>& reader);
    void ShowFileIconForFile(const QString& path);
    void ShowArcPath(const QString& arcPath, const QString& shownPath);
    void ShowArcStatus(int status);
    void SetStatusAndFinish(int status);
    void StartTest();
    void TryToOpenArchiveAndRunTest(const QString& path);

    // Ends a running test first (see the contract above).
    void done(int result) override;

    Ui_CTestDlg ui;
    QSharedPointer<CTestOpenArcWorker> m_Worker;
    QList<IUnarc::CTestFailure> m_Failures; // the entries StatusDamagedEntry names
    // The reading found the archive itself damaged, and what it found:
    // StatusDamagedArchive says it, and the list of a test whose entries
    // failed names it first.
    bool m_ArchiveDamaged = false;
    QString m_DamageReason;

public slots:
    void Init(QString arcPath, QString shownPath);
    void OnTestButton();
    void OnWorkerFinished();
    void OnBrowseButton();

private slots:
    // The test's progress, from the reader's emitter.
    void OnProgressTotal(verylong total);
    void OnProgressDelta(verylong delta);
    void OnProgressDone(verylong done);
    void OnAskPassword(QString archiveName, bool showWrong, QString inArcName);
    void OnAskProtectionAlert();

private:
    // Connects or disconnects the reader's questions and progress to this
    // dialog.
    void WireQuestions(bool on);
    // Shows m_Done of m_Total as a percent on the bar (busy while the total
    // is not known).
    void ShowProgress();
    // One line per entry that failed: its name and why.
    void ShowFailures();
    // Stops a running test and waits for its thread, pumping the GUI
    // thread's events so that a question it raised meanwhile is answered.
    void StopTestAndWait();

    bool m_Stopping = false;
    qint64 m_Total = 0;
    qint64 m_Done = 0;
};
