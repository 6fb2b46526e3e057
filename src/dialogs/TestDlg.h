#pragma once
// CTestDlg: tests an archive on a thread of its own (CTestOpenArcWorker)
// while a busy bar runs: reads its item list again, then every entry's data
// as an extraction does, writing nothing that stays (IUnarc::TestAll); the
// result is shown in the header, naming the first damaged entry. The user may
// test again or pick another archive.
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
#include "ui_TestDlg.h"

class CTestDlg;

namespace Const
{
inline constexpr const char* iconSucceeded = ":/ZqARC/Resources/test_dlg/ok.png";
inline constexpr const char* iconProcess = ":/ZqARC/Resources/test_dlg/proc.png";
inline constexpr const char* iconFailed = ":/ZqARC/Resources/test_dlg/error.png";
} // namespace Const

// The test thread: re-reads the reader's item list, then tests every entry's
// data. m_Result and m_Failure are written before the thread finishes and
// read on the GUI thread after finished().
class CTestOpenArcWorker : public QThread
{
    Q_OBJECT
public:
    CTestOpenArcWorker(CTestDlg* dialog, const IUnarcPtr& reader);

    CTestDlg* m_Dialog;
    IUnarcPtr m_Reader;
    int m_Result = 0;
    IUnarc::CTestFailure m_Failure;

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
           StatusDamagedEntry = 4 };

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
    IUnarc::CTestFailure m_Failure; // the entry StatusDamagedEntry names

public slots:
    void Init(QString arcPath, QString shownPath);
    void OnTestButton();
    void OnWorkerFinished();
    void OnBrowseButton();

private slots:
    void OnAskPassword(QString archiveName, bool showWrong, QString inArcName);
    void OnAskProtectionAlert();

private:
    // Connects or disconnects the reader's questions to this dialog.
    void WireQuestions(bool on);
    // Stops a running test and waits for its thread, pumping the GUI
    // thread's events so that a question it raised meanwhile is answered.
    void StopTestAndWait();

    bool m_Stopping = false;
};
