#ifndef ZQ_CONSOLE
#include "operations/BaseProgressDlg.h"

#include <utility>

#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextOption>
#include <QSignalBlocker>
#include <QStyle>
#include <cmath>
#include <utility>

#include "dialogs/EnterAnswer.h"
#include "dialogs/PlainTextLabels.h"
#include "dialogs/WindowTitle.h"
#include "dialogs/ZqMessageBox.h"
#include "foundation/ErrorHandler.h"
#include "foundation/PathStringTools.h"
#include "foundation/PluralText.h"
#include "foundation/ResultCodes.h"
#include "foundation/ZqArcSettings.h"
#include "foundation/Tools.h"
#include "operations/ProgressDlgButtonsGroup.h"
#include "operations/ProgressEmiter.h"
#include "operations/QuestionFront.h"
#include "operations/TaskbarProgress.h"

namespace USE_CProgressDlgManager_INSTEAD
{
namespace
{
constexpr quint64 kLabelRefreshMs = 1000;
// Below this share of the work, within the first seconds, the remaining time
// is not guessed.
constexpr double kCalculatingShare = 0.05;
constexpr quint64 kCalculatingMs = 10000;
// Above this share the remaining time is given exactly, below it roughly.
constexpr double kApproximateShare = 0.4;
constexpr double kMinSpeed = 0.00001;
constexpr quint64 kHugeSeconds = 172800; // 48 hours
constexpr int kBarRange = 1000;
constexpr int kNameLength = 50;
constexpr int kShownFailureLines = 8;
constexpr int kFailureListMaxWidth = 760;

QString HugeTimeText()
{
    return QCoreApplication::translate("USE_CProgressDlgManager_INSTEAD::CBaseProgressDlg", "> 1 day",
                                       "IDS_BPD_HUGE_TIME");
}
} // namespace

CBaseProgressDlg::CBaseProgressDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_taskbar(parent ? IBaseTaskbarProgress::Create(*parent) : QSharedPointer<IBaseTaskbarProgress>())
{
    ui.setupUi(this);
    ShowLabelsAsPlainText(this);
    m_timer.setInterval(kTimerMs);
    m_delayedCall = [this](int ms, std::function<void()> call) { QTimer::singleShot(ms, this, std::move(call)); };

    m_buttons = new CProgressDlgButtonsGroup(this);
    ui.cbCloseWindowWhenFinish->setChecked(false);
    ui.lblOriginalSizeValue->clear();
    ui.lblResultSizeValue->clear();
    setWindowIcon(QIcon(QStringLiteral(":/ZqARC/Resources/zq_prog.ico")));
    for (int i = 1; i <= kPictureCount; ++i)
        m_pictures << QIcon(QStringLiteral(":/ZqARC/Resources/progress_dlg/Zq_Installing_progressbar_%1.png")
                                .arg(i, 2, 10, QLatin1Char('0')));
    m_animation.setScaledSize(ui.lblMovie->size());
    connect(&m_animation, &CFramePlayer::frameChanged, this, &CBaseProgressDlg::ShowAnimationFrame);

    StartTimer();
    DisableParent();

    connect(ui.btnStartPause, &QPushButton::clicked, this, &CBaseProgressDlg::OnStartPauseBtn);
    connect(ui.btnAbort, &QPushButton::clicked, this, &CBaseProgressDlg::OnAbortBtn);
    connect(ui.btnBackground, &QPushButton::clicked, this, &CBaseProgressDlg::OnBackgroundBtn);
    connect(ui.btnShowFiles, &QToolButton::clicked, this, &CBaseProgressDlg::OnGoToFilesBtn);
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(ui.btnStartPause),
                                    static_cast<QAbstractButton*>(ui.btnAbort),
                                    static_cast<QAbstractButton*>(ui.btnBackground),
                                    static_cast<QAbstractButton*>(ui.btnShowFiles)}) {
        m_buttons->addButton(button);
        button->installEventFilter(m_buttons);
    }
    connect(ui.cbCloseWindowWhenFinish, &QCheckBox::stateChanged, this, &CBaseProgressDlg::OnDontHideCheckBoxClicked);

    ui.btnShowFiles->setText(ui.btnShowFiles->modeTexts[CZqArcSettings::instance().GetShowFilesMode()]);
    ui.btnShowFiles->hide();
    ui.btnStartPause->setFocus();
    setWindowTitle(ProgramWindowTitle());
}

CBaseProgressDlg::~CBaseProgressDlg()
{
    StopTimer();
    EnableParent();
}

// --- Running a worker -----------------------------------------------------------------

void CBaseProgressDlg::SetWorkerPosition(int index, int count)
{
    m_workerIndex = index;
    m_workerCount = count;
}

bool CBaseProgressDlg::TotalIsPacked() const
{
    IBaseProgressEmiter* emiter = m_worker ? m_worker->ProgressEmitter() : nullptr;
    return emiter && emiter->TotalIsPacked();
}

qint64 CBaseProgressDlg::WrittenBy(const CBaseWorker& worker) const
{
    const qint64 written = worker.GetWrittenSize();
    return written >= 0 ? written : m_done;
}

int CBaseProgressDlg::ConnectAndRunWorker(const QSharedPointer<CBaseWorker>& worker)
{
    if (m_workerIndex == 0) {
        m_earlierWritten = 0;
        m_earlierTotal = 0;
        m_earlierFailures = 0;
        m_earlierFirstFailure = 0;
        m_earlierAccounts.clear();
    } else if (m_worker && m_worker != worker) {
        // The worker before has ended (a worker run again with another
        // reader counts once). Read before the next run, which may clear
        // an emitter the two share.
        m_earlierWritten += WrittenBy(*m_worker);
        m_earlierTotal += m_total;
        const IBaseProgressEmiter* emiter = m_worker->ProgressEmitter();
        if (emiter && emiter->SkippedFailures() > 0) {
            if (m_earlierFailures == 0)
                m_earlierFirstFailure = emiter->SkippedFailure();
            m_earlierFailures += emiter->SkippedFailures();
            m_earlierAccounts << WorkerAccount(*m_worker, *emiter);
        }
    }
    m_worker = worker;
    m_speedSamples.clear();
    m_runningMs = 0;
    m_tickAccumulator = 0;
    m_done = 0;
    m_total = 0;
    m_codingInput = 0;
    m_codingOutput = 0;
    m_codingTotal = 0;

    SetCurrentLine(worker->GetTypeActionCurrent().arg(QString()));
    ui.lblCompressionIcon->setVisible(worker->m_type == WT_ARCHIVE);
    ui.lblResultSize->setText(worker->GetTypeResult());
    ui.lblOriginalSize->setText(worker->GetTypeOSName());
    ui.pbProgress->setValue(0);
    ui.pbCoding->hide();

    if (m_workerCount <= 1)
        ui.lblAction->setText(worker->GetTypeActionSingle());
    else
        ui.lblAction->setText(worker->GetTypeActionMultiple().arg(m_workerIndex + 1).arg(m_workerCount));

    const int type = worker->m_type >= 0 && worker->m_type < WorkerTypeCount ? worker->m_type : WT_EXTRACT;
    m_animation.setFileName(QString::fromLatin1(prefixes_tps[type]));
    m_animation.start();
    ShowAnimationFrame();

    IBaseProgressEmiter* e = worker->ProgressEmitter();
    if (e) {
        using E = IBaseProgressEmiter;
        using D = CBaseProgressDlg;
        connect(e, &E::SetOverallProgressSig, this, &D::OnSetOverallProgress);
        connect(e, &E::SetCurrentProgressDeltaSig, this, &D::OnSetCurrentProgressDelta);
        connect(e, &E::SetCurrentProgressSig, this, &D::OnSetCurrentProgress);
        connect(e, &E::FileProcessingSig, this, &D::OnCurrentFileChanged);
        connect(e, &E::PasswordSig, this, &D::OnAskPassword);
        connect(e, &E::OverwriteReadOnlySig, this, &D::OnAskOverwriteReadOnly);
        connect(e, &E::OverwriteSig, this, &D::OnAskOverwrite);
        connect(e, &E::DeleteSig, this, &D::OnAskDelete);
        connect(e, &E::DeleteReadOnlySig, this, &D::OnAskDeleteReadOnly);
        connect(e, &E::MoveReadOnlySig, this, &D::OnAskMoveReadOnly);
        connect(e, &E::SkipSig, this, &D::OnAskSkip);
        connect(e, &E::SetOverallCodingProgressSig, this, &D::OnSetOverallCodingProgress);
        connect(e, &E::SetCurrentCodingProgressSig, this, &D::OnSetCurrentCodingProgress);
        connect(e, &E::SetCurrentCodingProgressDeltaSig, this, &D::OnSetCurrentCodingProgressDelta);
        // A reader that the worker opens itself (an alternative reader) asks
        // its encryption warning on the worker thread: without an answer the
        // worker would wait for ever.
        connect(e, &E::ProtectionAlertSig, this, &D::OnAskProtectionAlert);
    }

    ui.btnStartPause->show();
    ui.btnStartPause->setEnabled(true);
    ui.btnStartPause->setFocus();
    ui.btnShowFiles->hide();
    ui.btnBackground->setEnabled(true);

    worker->Restore();
    worker->start(QThread::InheritPriority);

    if (!isVisible())
        m_delayedCall(kShowDelayMs, [this] { ShowMe(); });
    return 0;
}

void CBaseProgressDlg::ShowMe()
{
    if (result() == 0)
        show();
}

void CBaseProgressDlg::SetCurrentLine(const QString& text)
{
    ui.lblActionCurrent->setText(text);
    if (!parentWidget())
        setWindowTitle(text);
}

void CBaseProgressDlg::ShowAnimationFrame()
{
    ui.lblMovie->setPixmap(m_animation.currentPixmap());
}

// --- Close box ----------------------------------------------------------------------

void CBaseProgressDlg::SetCloseSetting(CLOSE_SETTINGS_TYPE type)
{
    m_closeSettingType = type;
    bool ticked = false;
    if (type == CST_ARCHIVE)
        ticked = CZqArcSettings::instance().GetArchiveDlgCloseState();
    else if (type == CST_EXTRACT)
        ticked = CZqArcSettings::instance().GetExtartDlgCloseState();
    // Loading the box is not the user's choice: nothing is stored.
    const QSignalBlocker quiet(ui.cbCloseWindowWhenFinish);
    ui.cbCloseWindowWhenFinish->setChecked(ticked);
}

void CBaseProgressDlg::SetForceHide(bool force)
{
    if (force) {
        // A forced close is this operation's, not the user's setting.
        const QSignalBlocker quiet(ui.cbCloseWindowWhenFinish);
        ui.cbCloseWindowWhenFinish->setChecked(true);
        ui.cbCloseWindowWhenFinish->setEnabled(false);
    } else {
        SetCloseSetting(m_closeSettingType);
        ui.cbCloseWindowWhenFinish->setEnabled(true);
    }
}

void CBaseProgressDlg::SetAutoClose(bool goToFiles)
{
    SetCloseSetting(CST_NONE);
    ui.cbCloseWindowWhenFinish->setChecked(true);
    m_goToFiles = goToFiles;
    m_autoClose = true;
}

bool CBaseProgressDlg::IsCloseBoxTicked() const
{
    return ui.cbCloseWindowWhenFinish->isChecked();
}

void CBaseProgressDlg::NoteStopCause(const QString& cause)
{
    if (m_stopCause.isEmpty())
        m_stopCause = cause;
}

void CBaseProgressDlg::OnDontHideCheckBoxClicked(int state)
{
    const bool ticked = state == Qt::Checked;
    if (m_closeSettingType == CST_ARCHIVE)
        CZqArcSettings::instance().SetArchiveDlgCloseState(ticked);
    else if (m_closeSettingType == CST_EXTRACT)
        CZqArcSettings::instance().SetExtartDlgCloseState(ticked);
}

// --- Parent window ------------------------------------------------------------------

void CBaseProgressDlg::DisableParent()
{
    if (parentWidget() && isModal()) {
        m_parentTaken = parentWidget()->isEnabled();
        parentWidget()->setEnabled(false);
        setEnabled(true);
    }
}

void CBaseProgressDlg::LeaveParentEnabled()
{
    if (!isModal())
        return;
    setWindowModality(Qt::NonModal);
    if (parentWidget() && std::exchange(m_parentTaken, false))
        parentWidget()->setEnabled(true);
}

void CBaseProgressDlg::EnableParent()
{
    if (parentWidget() && isModal()) {
        parentWidget()->setEnabled(true);
        parentWidget()->setFocus();
    }
}

// --- End ------------------------------------------------------------------------------

void CBaseProgressDlg::OnAllWorkersCompletion(const QSharedPointer<CBaseWorker>& worker)
{
    ui.btnAbort->setText(tr("Close", "IDS_BPD_CLOSE"));
    ui.btnAbort->setFocus();
    ui.btnBackground->setEnabled(false);
    // Items that failed, in this worker or an earlier one of the run, or a
    // run that ended in an error: the work is not reported as a plain
    // success, neither in the window's title (what the task bar shows) nor
    // in its status line.
    IBaseProgressEmiter* emiter = worker ? worker->ProgressEmitter() : nullptr;
    const int failed = worker ? FailuresOfRun(*worker) : 0;
    const bool clean = failed == 0 && (!worker || worker->m_result == 0);
    const QString status = clean ? tr("Completed", "IDS_BPD_COMPLETED") : tr("Finished with errors");
    setWindowTitle(status);
    if (worker)
        ui.lblAction->setText(failed > 0 ? CompletionWithErrors(*worker, failed)
                              : clean    ? worker->GetCompletion()
                                         : status);
    // The count alone does not say what failed: every failure counted is
    // named, also the items skipped without a question after "Ignore all".
    QStringList accounts = m_earlierAccounts;
    if (emiter && emiter->SkippedFailures() > 0)
        accounts << WorkerAccount(*worker, *emiter);
    ShowFailures(accounts.join(QLatin1Char('\n')));
    ui.lblActionCurrent->setText(status);

    m_animation.stop();
    ui.lblMovie->clear();
    ui.pbProgress->setRange(0, kBarRange);
    ui.pbCoding->setRange(0, kBarRange);
    if (clean) {
        ui.pbProgress->setValue(kBarRange);
        ui.pbCoding->setValue(kBarRange);
    } else if (worker && worker->m_type != WT_ARCHIVE && m_earlierTotal + m_total > 0) {
        // A run with failures is not shown as done in full. What was read
        // includes what failed to be written (after "Ignore all" on a full
        // disk, every item): the bar shows what was written.
        const qint64 written = m_earlierWritten + WrittenBy(*worker);
        const qint64 share = qBound<qint64>(0, written * kBarRange / (m_earlierTotal + m_total), kBarRange);
        ui.pbProgress->setValue(int(qMin<qint64>(ui.pbProgress->value(), share)));
    }
    // What was written, also when nothing was: the progress counts what
    // was read, also for items that were skipped or could not be written.
    if (worker && worker->m_type != WT_ARCHIVE) {
        const qint64 written = m_earlierWritten + WrittenBy(*worker);
        ui.lblResultSizeValue->setText(GenerateSizeText(written, true, unsigned(-1), 1024));
        // A stream that keeps no size of its own was measured by what was
        // read of the compressed file: what it unpacked to is known only
        // now, as what was written of it.
        if (TotalIsPacked())
            ui.lblOriginalSizeValue->setText(GenerateSizeText(written, true, unsigned(-1), 1024));
        else if (m_earlierTotal > 0)
            ui.lblOriginalSizeValue->setText(GenerateSizeText(m_earlierTotal + m_total, true, unsigned(-1), 1024));
    }
    ui.lblTimeRemaining->hide();
    ui.lblTimeRemainingValue->hide();
    StopTimer();
    // The clock shows whole seconds as they pass; the finished work shows
    // its time also when it took less than one.
    ui.lblTimeElapsedValue->setText(ConvertMSecsToString(m_runningMs));

    ui.btnStartPause->setEnabled(false);
    ui.btnStartPause->hide();
    if (worker && worker->m_type == WT_ARCHIVE)
        SetCompressionRatio(m_codingOutput, m_codingInput);
    ui.btnShowFiles->show();
    ui.btnShowFiles->setFocus();
}

QString CBaseProgressDlg::FailureAccount(const CBaseWorker& worker, const IBaseProgressEmiter& emiter)
{
    QStringList blocks;
    if (emiter.ArchiveFailureNoted()) {
        // The archive by its name, as the console and the window's notice
        // say it: the box after a window that closed by itself names its
        // whole path.
        const CFailureNote note = worker.GetFailureNote();
        const QString path = note.path.isEmpty() ? worker.GetSourcePath() : note.path;
        blocks << CErrorHandler::GetInstance().NamedMessage(Rc::kDamaged, GetName(path), note.reason);
    }
    const QList<IBaseProgressEmiter::CDamagedItem> leftOut = emiter.LeftOutItems();
    if (!leftOut.isEmpty()) {
        // Each item with why it was not written, as its question said:
        // after "Ignore all" the later ones were never asked about, and a
        // window that is read after the run is the only place they are told.
        QString block = tr("Not written:");
        for (const IBaseProgressEmiter::CDamagedItem& item : leftOut) {
            CAskFileInfo failed;
            failed.failure = item.failure;
            failed.reason = item.reason;
            const QString why = FailureReasonText(failed);
            block += QLatin1Char('\n') + item.name;
            if (!why.isEmpty())
                block += QStringLiteral(": ") + why;
        }
        blocks << block;
    }
    const QList<IBaseProgressEmiter::CDamagedItem> damaged = emiter.DamagedItems();
    if (!damaged.isEmpty()) {
        // The heading the window's notice of a damaged archive uses, its
        // entries one a line below it.
        QString block = QCoreApplication::translate("ZqARC", "Damaged entries: %1").arg(QString()).trimmed();
        for (const IBaseProgressEmiter::CDamagedItem& item : damaged) {
            block += QLatin1Char('\n') + item.name;
            if (!item.reason.isEmpty())
                block += QStringLiteral(" (") + item.reason + QLatin1Char(')');
        }
        blocks << block;
    }
    return blocks.join(QLatin1Char('\n'));
}

int CBaseProgressDlg::FailuresOfRun(CBaseWorker& worker) const
{
    const IBaseProgressEmiter* emiter = worker.ProgressEmitter();
    return m_earlierFailures + (emiter ? emiter->SkippedFailures() : 0);
}

int CBaseProgressDlg::FirstFailureOfRun(CBaseWorker& worker) const
{
    if (m_earlierFailures > 0)
        return m_earlierFirstFailure;
    const IBaseProgressEmiter* emiter = worker.ProgressEmitter();
    return emiter ? emiter->SkippedFailure() : 0;
}

QString CBaseProgressDlg::WorkerAccount(const CBaseWorker& worker, const IBaseProgressEmiter& emiter) const
{
    // In a run of several workers each account says whose it is.
    const QString source = worker.GetSourcePath();
    const QString account = FailureAccount(worker, emiter);
    if (m_workerCount < 2 || source.isEmpty())
        return account;
    return QLatin1Char('"') + QDir::toNativeSeparators(source) + QStringLiteral("\"\n") + account;
}

void CBaseProgressDlg::ShowFailures(const QString& text)
{
    if (text.isEmpty()) {
        if (m_leftOut)
            m_leftOut->hide();
        return;
    }
    if (!m_leftOut) {
        m_leftOut = new QPlainTextEdit(this);
        m_leftOut->setObjectName(QStringLiteral("txtLeftOut"));
        m_leftOut->setReadOnly(true);
        m_leftOut->setLineWrapMode(QPlainTextEdit::NoWrap);
        ui.centralLayout->addWidget(m_leftOut);
    }
    // The lines align with the window's direction: left alone they were
    // aligned left, so a right-to-left window showed its list against the
    // wrong edge. Each line keeps the direction of its own letters, so a
    // path stays in its order.
    QTextOption option = m_leftOut->document()->defaultTextOption();
    option.setAlignment(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft));
    m_leftOut->document()->setDefaultTextOption(option);
    m_leftOut->setPlainText(text);
    // Up to eight lines are seen whole (a longer account scrolls), and the
    // window grows to show them, and lines up to a width it may take:
    // every failure counted is in sight.
    const QStringList lines = text.split(QLatin1Char('\n'));
    const QFontMetrics metrics = m_leftOut->fontMetrics();
    const int frame = 2 * (m_leftOut->frameWidth() + int(std::ceil(m_leftOut->document()->documentMargin())));
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const int scrollBar = m_leftOut->verticalScrollBar()->sizeHint().width();
    m_leftOut->setMinimumWidth(std::min(widest + frame + scrollBar, kFailureListMaxWidth));
    const int shown = std::min(int(lines.size()), kShownFailureLines);
    m_leftOut->setFixedHeight(shown * metrics.lineSpacing() + frame + metrics.descent()
                              + m_leftOut->horizontalScrollBar()->sizeHint().height());
    m_leftOut->show();
    if (layout())
        layout()->activate();
    const QSize wanted = sizeHint();
    if (height() < wanted.height() || width() < wanted.width())
        resize(std::max(width(), wanted.width()), std::max(height(), wanted.height()));
}

QString CBaseProgressDlg::CompletionWithErrors(const CBaseWorker& worker, int failed)
{
    return worker.GetCompletion() + QLatin1Char(' ') +
           PluralText(staticMetaObject.className(), QT_TR_N_NOOP("with %n error(s)"), "", failed, "with 1 error",
                      "with %1 errors");
}

void CBaseProgressDlg::CloseMe()
{
    if (m_abortQuestion)
        m_abortQuestion->reject();
    done(result() != 0 ? result() : 1);
}

// --- Progress -------------------------------------------------------------------------

void CBaseProgressDlg::OnSetOverallProgress(verylong total)
{
    m_done = 0;
    m_codingInput = 0;
    m_codingOutput = 0;
    m_total = total;
    ui.pbProgress->setRange(0, kBarRange);
    ui.pbProgress->setValue(0);
    // A total of compressed bytes is no unpacked size: none is shown yet.
    if (TotalIsPacked())
        ui.lblOriginalSizeValue->clear();
    else
        ui.lblOriginalSizeValue->setText(GenerateSizeText(total, true, unsigned(-1), 1024));
}

void CBaseProgressDlg::OnSetCurrentProgress(verylong done)
{
    m_done = done;
    if (m_total != 0)
        ui.pbProgress->setValue(int(qBound<qint64>(0, done * kBarRange / m_total, kBarRange)));
    // Compressed bytes read are not bytes extracted.
    if (m_worker && m_worker->m_type != WT_ARCHIVE && !TotalIsPacked())
        ui.lblResultSizeValue->setText(GenerateSizeText(done, true, unsigned(-1), 1024));
}

void CBaseProgressDlg::OnSetCurrentProgressDelta(verylong delta)
{
    OnSetCurrentProgress(m_done + delta);
}

void CBaseProgressDlg::OnCurrentFileChanged(QString path, bool)
{
    QString name;
    QString folder;
    if (SplitPath(name, folder, path) != 0)
        name = path;
    CutFileName(name, kNameLength);
    if (m_worker)
        SetCurrentLine(m_worker->GetTypeActionCurrent().arg(name));
}

void CBaseProgressDlg::OnSetOverallCodingProgress(verylong total)
{
    m_codingInput = 0;
    m_codingOutput = 0;
    m_codingTotal = total;
    ui.pbCoding->setRange(0, kBarRange);
    ui.pbCoding->setValue(0);
    ui.pbCoding->show();
}

void CBaseProgressDlg::OnSetCurrentCodingProgress(verylong output, verylong input)
{
    m_codingOutput = output;
    m_codingInput = input;
    if (m_codingTotal != 0)
        ui.pbCoding->setValue(int(qBound<qint64>(0, input * kBarRange / m_codingTotal, kBarRange)));
    if (m_worker && m_worker->m_type == WT_ARCHIVE)
        ui.lblResultSizeValue->setText(GenerateSizeText(output, true, unsigned(-1), 1024));
}

void CBaseProgressDlg::OnSetCurrentCodingProgressDelta(verylong outputDelta, verylong inputDelta)
{
    OnSetCurrentCodingProgress(m_codingOutput + outputDelta, m_codingInput + inputDelta);
}

// --- Times ------------------------------------------------------------------------------

void CBaseProgressDlg::StartTimer()
{
    connect(&m_timer, &QTimer::timeout, this, &CBaseProgressDlg::OnTimer, Qt::UniqueConnection);
    m_timer.start(kTimerMs);
    OnTimer();
}

void CBaseProgressDlg::StopTimer()
{
    disconnect(&m_timer, &QTimer::timeout, this, &CBaseProgressDlg::OnTimer);
    m_timer.stop();
}

void CBaseProgressDlg::OnTimer()
{
    m_runningMs += kTimerMs;
    m_tickAccumulator += kTimerMs;
    const double sample = double(m_done) / double(m_runningMs);
    AddSpeedForSmooth(sample);
    if (m_tickAccumulator < kLabelRefreshMs)
        return;
    m_tickAccumulator %= kLabelRefreshMs;

    ui.lblTimeElapsedValue->setText(ConvertMSecsToString(m_runningMs));

    // No total (or more done than the total) gives no fraction to go by.
    if (m_total <= 0 || m_done > m_total || m_done < 0) {
        ui.lblTimeRemainingValue->setText(HugeTimeText());
    } else {
        const double fraction = double(m_done) / double(m_total);
        if (fraction <= kCalculatingShare && m_runningMs <= kCalculatingMs) {
            ui.lblTimeRemainingValue->setText(tr("Calculating...", "IDS_BPD_CALCULATING"));
        } else if (sample > kMinSpeed) {
            const double remaining = double(m_total - m_done) / GetSmoothedSpeed();
            // Anything beyond the huge limit reads the same; the bound keeps
            // the conversion defined.
            const double bounded = std::min(remaining, double(kHugeSeconds) * 1000.0 * 2.0);
            ui.lblTimeRemainingValue->setText(GetTimeString(quint64(bounded), fraction <= kApproximateShare));
        } else {
            ui.lblTimeRemainingValue->setText(HugeTimeText());
        }
    }
    if (m_worker && m_worker->m_type == WT_ARCHIVE)
        SetCompressionRatio(m_codingOutput, m_codingInput);
}

void CBaseProgressDlg::AddSpeedForSmooth(double sample)
{
    while (m_speedSamples.size() > std::size_t(kMaxSpeedSamples - 1))
        m_speedSamples.pop_front();
    m_speedSamples.push_back(sample);
}

double CBaseProgressDlg::GetSmoothedSpeed() const
{
    if (m_speedSamples.empty())
        return 0;
    double sum = 0;
    double weights = 0;
    int k = 0;
    for (auto it = m_speedSamples.rbegin(); it != m_speedSamples.rend(); ++it, ++k) {
        const double weight = 1.0 - 0.01 * k;
        sum += weight * *it;
        weights += weight;
    }
    return sum / weights;
}

QString CBaseProgressDlg::GetTimeString(quint64 ms, bool approximate)
{
    const quint64 s = ms / 1000;
    if (s >= kHugeSeconds)
        return HugeTimeText();
    // English forms under an English locale, and under any locale whose
    // translation lacks the text (no translations are shipped).
    const bool english = QLocale().language() == QLocale::English;
    const char* context = staticMetaObject.className();
    if (approximate && s <= 3599) {
        const int m = s <= 60 ? 1 : int((s + 59) / 60);
        if (english)
            return m == 1 ? QStringLiteral("1 minute") : QStringLiteral("%1 minutes").arg(m);
        return PluralText(context, QT_TR_N_NOOP("%n minute(s)"), "", m, "1 minute", "%1 minutes");
    }
    if (approximate) {
        const int h = int((s + 3599) / 3600);
        if (english)
            return h == 1 ? QStringLiteral("1 hour") : QStringLiteral("%1 hours").arg(h);
        return PluralText(context, QT_TR_N_NOOP("%n hour(s)"), "", h, "1 hour", "%1 hours");
    }
    const auto two = [](quint64 v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    return QStringLiteral("%1:%2:%3").arg(two(s / 3600), two((s / 60) % 60), two(s % 60));
}

int CBaseProgressDlg::CompressionPictureIndex(qint64 output, qint64 input)
{
    if (input <= 0)
        return 0;
    const qint64 index = output <= 0 ? 0 : qint64(7.0 * double(output) / double(input));
    return int(std::min<qint64>(index, kPictureCount - 1));
}

void CBaseProgressDlg::SetCompressionRatio(qint64 output, qint64 input)
{
    const int index = CompressionPictureIndex(output, input);
    ui.lblResultSizeValue->setText(GenerateSizeText(output, true, unsigned(-1), 1024));
    if (index != m_shownPicture) {
        m_shownPicture = index;
        ui.lblCompressionIcon->setPixmap(m_pictures.value(index).pixmap(ui.lblCompressionIcon->size()));
    }
}

// --- Buttons and keys -----------------------------------------------------------------

void CBaseProgressDlg::OnStartPauseBtn()
{
    if (m_worker)
        m_worker->SetPaused(m_running);
    m_running = !m_running;
    if (!m_running) {
        ui.btnStartPause->setText(tr("Resume", "IDS_PBD_RESUME"));
        StopTimer();
        m_animation.setPaused(true);
    } else {
        ui.btnStartPause->setText(tr("Pause", "IDS_BPD_PAUSE"));
        StartTimer();
        m_animation.setPaused(false);
    }
}

void CBaseProgressDlg::OnAbortBtn()
{
    if (m_abortQuestion)
        return;
    if (!m_worker || !m_worker->isRunning()) {
        m_goToFiles = false;
        done(1);
        return;
    }
    QMessageBox question(QMessageBox::Warning, tr("Warning"), tr("Are you sure you want to abort?", "IDS_BPD_ARE_YOU_SURE"),
                         QMessageBox::Yes | QMessageBox::No, this);
    m_abortQuestion = &question;
    // Enter, like Escape, lets the operation go on: stopping it half way
    // leaves its work half done.
    MakeEnterAnswer(qobject_cast<QPushButton*>(question.button(QMessageBox::No)));
    const bool wasRunning = m_running;
    if (wasRunning)
        OnStartPauseBtn();
    const int answer = question.exec();
    m_abortQuestion = nullptr;
    // The operation may have ended while the question was open (CloseMe
    // closed it, or the finished state is shown): then there is nothing
    // left to abort or resume.
    if (result() != 0 || !m_worker->isRunning())
        return;
    if (answer == QMessageBox::Yes) {
        done(2);
        return;
    }
    if (wasRunning)
        OnStartPauseBtn();
}

void CBaseProgressDlg::OnBackgroundBtn()
{
    if (parentWidget())
        parentWidget()->window()->showMinimized();
    else
        showMinimized();
}

void CBaseProgressDlg::OnGoToFilesBtn()
{
    m_goToFiles = true;
    m_autoClose = false;
    done(1);
}

void CBaseProgressDlg::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        OnAbortBtn();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_buttons->click(focusWidget());
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void CBaseProgressDlg::closeEvent(QCloseEvent* event)
{
    event->ignore();
    OnAbortBtn();
}

// --- Questions --------------------------------------------------------------------------

void CBaseProgressDlg::ShowForQuestion(const QString& item)
{
    // A question about an item may come before its progress does: the
    // window names the item asked about, not the one before it.
    if (!item.isEmpty())
        OnCurrentFileChanged(item, false);
    if (!isVisible())
        show();
}

void CBaseProgressDlg::Answer(const std::function<void(CBaseWorker&)>& bid,
                              const std::function<void(IBaseProgressEmiter&)>& fallback)
{
    if (!m_worker)
        return;
    try {
        bid(*m_worker);
    } catch (...) {
        if (IBaseProgressEmiter* e = m_worker->ProgressEmitter())
            fallback(*e);
    }
}

void CBaseProgressDlg::OnAskOverwrite(CAskFileInfo dst, CAskFileInfo src, int flags)
{
    ShowForQuestion(dst.GetFullPath());
    const CBidFileInfo answer = AskOverwriteFile(dst, src, this, flags);
    Answer([&](CBaseWorker& w) { w.BidOverwrite(answer); },
           [](IBaseProgressEmiter& e) {
               CBidFileInfo cancel;
               cancel.overwrite = CFMD_CANCEL;
               e.BidOverwrite(cancel);
           });
}

void CBaseProgressDlg::OnAskOverwriteReadOnly(CAskFileInfo dst)
{
    ShowForQuestion(dst.GetFullPath());
    const EnProcessingFileMode answer = AskOverwriteReadOnly(dst.GetFullPath(), this);
    Answer([&](CBaseWorker& w) { w.BidOverwriteReadOnly(answer); },
           [](IBaseProgressEmiter& e) { e.BidOverwriteReadOnly(CFMD_CANCEL); });
}

void CBaseProgressDlg::OnAskDelete(CAskFileInfo dst)
{
    ShowForQuestion(dst.GetFullPath());
    bool toTrash = false;
    try {
        toTrash = m_worker && m_worker->DeleteToTrash();
    } catch (...) {
        toTrash = false;
    }
    const EnProcessingFileMode answer = AskDelete(dst, toTrash ? DDM_DELETE : DDM_DELETE_PERMANENTLY, this);
    Answer([&](CBaseWorker& w) { w.BidDelete(answer); }, [](IBaseProgressEmiter& e) { e.BidDelete(CFMD_CANCEL); });
}

void CBaseProgressDlg::OnAskDeleteReadOnly(CAskFileInfo dst)
{
    ShowForQuestion(dst.GetFullPath());
    const EnProcessingFileMode answer = AskDelete(dst, DDM_READONLY_DELETE, this);
    Answer([&](CBaseWorker& w) { w.BidDeleteReadOnly(answer); },
           [](IBaseProgressEmiter& e) { e.BidDeleteReadOnly(CFMD_CANCEL); });
}

void CBaseProgressDlg::OnAskMoveReadOnly(CAskFileInfo src, QString)
{
    ShowForQuestion(src.GetFullPath());
    const EnProcessingFileMode answer = AskMove(src, this);
    Answer([&](CBaseWorker& w) { w.BidMoveReadOnly(answer); },
           [](IBaseProgressEmiter& e) { e.BidMoveReadOnly(CFMD_CANCEL); });
}

QString CBaseProgressDlg::FailureReasonText(const CAskFileInfo& item)
{
    // The program's text for the failure and the system's own reason
    // ("Permission denied", "No space left on device") when there is one.
    QString why;
    if (item.failure != 0 && item.failure != Rc::kCancelled)
        why = CErrorHandler::GetInstance().GetErrDescr(item.failure);
    if (!item.reason.isEmpty())
        why = why.isEmpty() ? item.reason : why + QStringLiteral(" (") + item.reason + QLatin1Char(')');
    return why;
}

QString CBaseProgressDlg::SkipQuestionText(const CAskFileInfo& item)
{
    // The item, then why it failed.
    QString text = tr("Error extracting %1").arg(PathInSentence(item.GetFullPath()));
    const QString why = FailureReasonText(item);
    if (!why.isEmpty())
        text += QStringLiteral("\n") + why;
    return text;
}

void CBaseProgressDlg::OnAskSkip(CAskFileInfo dst, int mode)
{
    if ((m_quietSkips || m_skipsUnasked) && mode == SKIP_MODE_EXTRACTION_ERROR) {
        if (m_quietSkips && m_quietFailure.isEmpty())
            m_quietFailure = FailureReasonText(dst);
        Answer([](CBaseWorker& w) { w.BidSkip(CFMD_SKIP_ALL); },
               [](IBaseProgressEmiter& e) { e.BidSkip(CFMD_SKIP_ALL); });
        return;
    }
    ShowForQuestion(dst.GetFullPath());
    EnProcessingFileMode answer = CFMD_CANCEL;
    if (mode == SKIP_MODE_EXTRACTION_ERROR || mode == SKIP_MODE_ARCHIVING_ERROR || mode == SKIP_MODE_UNREADABLE_SOURCE) {
        // An extraction error names the item and why; what cannot be stored
        // is named under the failure's own words.
        const bool extracting = mode == SKIP_MODE_EXTRACTION_ERROR;
        // A source that cannot be read now may be readable after the user
        // has done something about it.
        const bool retry = mode == SKIP_MODE_UNREADABLE_SOURCE;
        // A source left out may say why beyond the failure's words (a pipe,
        // a path too long).
        const QString leftOut =
            dst.reason.isEmpty() ? dst.GetFullPath() : dst.GetFullPath() + QStringLiteral("\n(") + dst.reason + QLatin1Char(')');
        const QString title = extracting ? tr("Extraction error") : CErrorHandler::GetInstance().GetErrDescr(dst.failure);
        const QString text = extracting ? SkipQuestionText(dst) : leftOut;
        CZqMessageBox box(this, title, text,
                          (retry ? int(QMessageBox::Retry) : 0) | CZqMessageBox::IgnoreAll | QMessageBox::Ignore |
                              QMessageBox::Abort,
                          QMessageBox::Abort);
        const int pressed = box.exec();
        if (pressed == QMessageBox::Ignore)
            answer = CFMD_SKIP;
        else if (pressed == CZqMessageBox::IgnoreAll)
            answer = CFMD_SKIP_ALL;
        else if (retry && pressed == QMessageBox::Retry)
            answer = CFMD_RETRY;
        else
            NoteStopCause(extracting ? text : title + QLatin1Char('\n') + text);
    } else {
        answer = AskDelete(dst, EnDeleteDlgMode(mode), this);
    }
    Answer([&](CBaseWorker& w) { w.BidSkip(answer); }, [](IBaseProgressEmiter& e) { e.BidSkip(CFMD_CANCEL); });
}

void CBaseProgressDlg::OnAskPassword(QString archiveFileName, bool showWrongMessage, QString inarcname)
{
    ShowForQuestion();
    const QString oldTitle = windowTitle();
    if (!parentWidget())
        setWindowTitle(QStringLiteral("%1 - %2").arg(archiveFileName, tr("Password required", "IDS_PD_PASSWORD_REQUIRED")));
    QString password;
    if (!AskPassword(password, showWrongMessage, archiveFileName, inarcname, this))
        password.clear();
    if (!parentWidget())
        setWindowTitle(oldTitle);
    Answer([&](CBaseWorker& w) { w.BidPassword(password); }, [](IBaseProgressEmiter& e) { e.BidPassword(QString()); });
}

void CBaseProgressDlg::OnAskProtectionAlert()
{
    ShowForQuestion();
    const bool goOn = AskProtectionAlert(this);
    if (m_worker) {
        if (IBaseProgressEmiter* e = m_worker->ProgressEmitter())
            e->BidProtectionAlert(goOn);
    }
}
} // namespace USE_CProgressDlgManager_INSTEAD
#endif
