#ifndef ZQ_CONSOLE
#pragma once
// CBaseProgressDlg: the window that shows one running operation: its title
// and animation, the item being processed, elapsed and remaining time,
// sizes, the overall bar and (for archiving) the compression bar, and the
// buttons Pause/Resume, Abort/Close, Minimize and the show-files button. It
// receives every question of the worker's emitter, asks the user through
// the question functions (operations/QuestionFront.h) and hands the answer
// to the worker.
//
// Only CProgressDlgManager creates and drives it; starters call only
// SetCloseSetting, SetForceHide and SetAutoClose between creating the
// manager and launching it.
//
// Contract: main thread only. The question slots block in modal questions
// while the worker sleeps on its emitter, and always answer (a closed
// question cancels), so a worker never waits for ever. The dialog's result
// is 1 for a normal close and 2 for an abort. Times and speed are computed
// on a 200 ms timer and the labels refreshed once a second. Nothing throws.
#include <deque>
#include <functional>

#include <QDialog>
#include <QMessageBox>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QTimer>

#include "engine/AskFileInfo.h"
#include "foundation/Throwex.h"
#include "operations/BaseWorker.h"
#include "operations/FramePlayer.h"
#include "ui_BaseProgressDlg.h"

class IBaseTaskbarProgress;
class QPlainTextEdit;

class CProgressDlgButtonsGroup;

namespace USE_CProgressDlgManager_INSTEAD
{
// Which setting the close box reads and writes.
enum CLOSE_SETTINGS_TYPE
{
    CST_NONE = 0,    // the box is not stored
    CST_EXTRACT = 1, // "ExtartDlgCloseState"
    CST_ARCHIVE = 2  // "ArchiveDlgCloseState"
};

class CBaseProgressDlg : public QDialog
{
    Q_OBJECT
public:
    // Runs `call` once after `ms` on the main thread unless the dialog is
    // gone first; tests put their own clock in its place.
    using DelayedCall = std::function<void(int ms, std::function<void()> call)>;

    static constexpr int kTimerMs = 200;
    static constexpr int kShowDelayMs = 600;
    static constexpr int kMaxSpeedSamples = 19;
    static constexpr int kPictureCount = 7;

    explicit CBaseProgressDlg(QWidget* parent);
    ~CBaseProgressDlg() override;

    // Shows the worker, connects its emitter and starts its thread; 0.
    int ConnectAndRunWorker(const QSharedPointer<CBaseWorker>& worker);
    // 0-based index of the worker now run and the number of workers.
    void SetWorkerPosition(int index, int count);

    void SetCloseSetting(CLOSE_SETTINGS_TYPE type);
    // True: the box is ticked and locked (the dialog always closes when
    // done); false: the box shows its setting again and is unlocked.
    void SetForceHide(bool force);
    // No stored close setting; the box ticked; the show-files wish set.
    void SetAutoClose(bool goToFiles);
    // For work whose caller shows its failure itself (a preview): every
    // extraction error is skipped without a question, and why the first
    // one failed is kept for the caller (QuietFailureText).
    void SetQuietSkips(bool quiet) { m_quietSkips = quiet; }
    // For work that someone else waits for and cannot wait for the user (a
    // drop target): every extraction error is skipped without a question,
    // and the finished window names the items left out as after "Ignore".
    void SetSkipsUnasked(bool unasked) { m_skipsUnasked = unasked; }
    // Why the first quietly skipped item failed; empty when none failed.
    const QString& QuietFailureText() const { return m_quietFailure; }
    // For work whose caller reports the items it left out itself (opening
    // an item of an archive): the finished window does not stay for them.
    void SetFailuresToldByCaller(bool told) { m_failuresToldByCaller = told; }
    bool FailuresToldByCaller() const { return m_quietSkips || m_failuresToldByCaller; }
    bool IsCloseBoxTicked() const;
    // The file and the reason of the question about a file (the retry
    // question, an extraction or archiving error, an unreadable source) at
    // which the user ended the work with Abort; empty when the work was not
    // ended so. The first one counts.
    const QString& StopCause() const { return m_stopCause; }
    void NoteStopCause(const QString& cause);

    void DisableParent();
    void EnableParent();
    // Work that runs in the background (a preview) leaves its window to the
    // user: the dialog stops being modal, and gives the window back if it
    // took it.
    void LeaveParentEnabled();

    // Finished state: Close, the show-files button, full bars; after a work
    // with failures, their account (LeftOutList).
    void OnAllWorkersCompletion(const QSharedPointer<CBaseWorker>& worker);
    // The account of a finished work's failures (FailureAccount); null while
    // there is none.
    QPlainTextEdit* LeftOutList() const { return m_leftOut; }
    // Every failure `emiter` counted, named, one block a kind: the archive
    // found damaged as a whole ("Archive is damaged or broken." with its
    // name and reason), the items left out ("Not written:" and one path a
    // line), the items written that the archive names damaged (one a line,
    // each with its reason).
    static QString FailureAccount(const CBaseWorker& worker, const IBaseProgressEmiter& emiter);
    // The items the whole run left out and failed on, over every worker it
    // ran so far (one archive after the other, or an extraction feeding an
    // archive), and the failure code of the first of them (0: none), with
    // `worker` as the last one.
    int FailuresOfRun(CBaseWorker& worker) const;
    int FirstFailureOfRun(CBaseWorker& worker) const;
    // Closes the open abort question, then ends with the result set (1 when
    // none is set).
    void CloseMe();

    void StartTimer();
    void StopTimer();

    // At most kMaxSpeedSamples samples, the oldest dropped first.
    void AddSpeedForSmooth(double sample);
    int SpeedSampleCount() const { return int(m_speedSamples.size()); }
    // Weighted mean, the k-th newest sample weighing 1 - 0.01 k; 0 without
    // samples.
    double GetSmoothedSpeed() const;
    static QString GetTimeString(quint64 ms, bool approximate);
    // The extraction-error question's text: the item and why it failed.
    static QString SkipQuestionText(const CAskFileInfo& item);
    // Why an item failed: the program's text for the failure and the
    // system's own reason, when there is one.
    static QString FailureReasonText(const CAskFileInfo& item);
    // The completion line of a work that left `failed` items out.
    static QString CompletionWithErrors(const CBaseWorker& worker, int failed);
    // 7 * output / input, at most 6; 0 for no input.
    static int CompressionPictureIndex(qint64 output, qint64 input);
    void SetCompressionRatio(qint64 output, qint64 input);
    int ShownPictureIndex() const { return m_shownPicture; }

    bool IsRunning() const { return m_running; }
    const CFramePlayer& Animation() const { return m_animation; }
    // The abort confirmation while it is open, else null.
    QMessageBox* OpenAbortQuestion() const { return m_abortQuestion; }
    void SetDelayedCall(DelayedCall call) { m_delayedCall = std::move(call); }

    bool m_goToFiles = false;
    bool m_autoClose = false;
    bool m_quietSkips = false;
    // DisableParent took the window: it was enabled before.
    bool m_parentTaken = false;
    bool m_skipsUnasked = false;
    bool m_failuresToldByCaller = false;
    QString m_quietFailure;
    Ui_BaseProgressDlg ui;

public slots:
    void OnAskOverwriteReadOnly(CAskFileInfo dst);
    void OnAskOverwrite(CAskFileInfo dst, CAskFileInfo src, int flags);
    void OnAskDelete(CAskFileInfo dst);
    void OnAskDeleteReadOnly(CAskFileInfo dst);
    void OnAskMoveReadOnly(CAskFileInfo src, QString dstDirPath);
    void OnAskSkip(CAskFileInfo dst, int mode);
    void OnAskPassword(QString archiveFileName, bool showWrongMessage, QString inarcname);
    // The encryption warning of a reader that the worker opened itself.
    void OnAskProtectionAlert();
    void OnSetOverallProgress(verylong total);
    void OnSetCurrentProgressDelta(verylong delta);
    void OnSetCurrentProgress(verylong done);
    void OnCurrentFileChanged(QString path, bool isFolder);
    void OnSetOverallCodingProgress(verylong total);
    void OnSetCurrentCodingProgress(verylong output, verylong input);
    void OnSetCurrentCodingProgressDelta(verylong outputDelta, verylong inputDelta);
    void ShowMe();
    void OnStartPauseBtn();
    void OnAbortBtn();
    void OnBackgroundBtn();
    void OnGoToFilesBtn();
    void OnTimer();
    void OnDontHideCheckBoxClicked(int state);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Shows the dialog before a question, so the question has its window,
    // naming the item the question is about when there is one.
    void ShowForQuestion(const QString& item = QString());
    // Runs a worker's answer operation; a worker without it gets `fallback`
    // on its emitter, so that it is woken all the same.
    void Answer(const std::function<void(CBaseWorker&)>& bid,
                const std::function<void(IBaseProgressEmiter&)>& fallback);
    void SetCurrentLine(const QString& text);
    void ShowAnimationFrame();
    // FailureAccount, led in a run of several workers by the worker's
    // source (the archive it read), so that each account says whose it is.
    QString WorkerAccount(const CBaseWorker& worker, const IBaseProgressEmiter& emiter) const;
    // Shows the account of a finished work's failures (FailureAccount);
    // nothing for an empty one.
    void ShowFailures(const QString& text);
    // What `worker`, the current one, wrote: its own count, else its
    // progress.
    qint64 WrittenBy(const CBaseWorker& worker) const;
    // The current worker's total and progress count compressed bytes read
    // (IBaseProgressEmiter::TotalIsPacked), not bytes unpacked.
    bool TotalIsPacked() const;

    QSharedPointer<CBaseWorker> m_worker;
    int m_workerIndex = 0;
    int m_workerCount = 1;
    QList<QIcon> m_pictures;
    int m_shownPicture = -1;
    CFramePlayer m_animation;
    QTimer m_timer;
    quint64 m_runningMs = 0;
    quint64 m_tickAccumulator = 0;
    bool m_running = true;
    QSharedPointer<IBaseTaskbarProgress> m_taskbar;
    std::deque<double> m_speedSamples;
    qint64 m_done = 0;
    qint64 m_total = 0;
    // What the run's workers before the current one wrote and had to do:
    // the end of a run of several (one archive after the other, each into
    // its own folder) tells the sizes of the whole run.
    qint64 m_earlierWritten = 0;
    qint64 m_earlierTotal = 0;
    // The failures of those workers, and their account: the end names them
    // too, never only the last worker's.
    int m_earlierFailures = 0;
    int m_earlierFirstFailure = 0;
    QStringList m_earlierAccounts;
    qint64 m_codingInput = 0;
    qint64 m_codingOutput = 0;
    qint64 m_codingTotal = 0;
    QPointer<QMessageBox> m_abortQuestion;
    QPlainTextEdit* m_leftOut = nullptr;
    CLOSE_SETTINGS_TYPE m_closeSettingType = CST_NONE;
    CProgressDlgButtonsGroup* m_buttons = nullptr;
    DelayedCall m_delayedCall;
    QString m_stopCause;
};
} // namespace USE_CProgressDlgManager_INSTEAD
#endif
