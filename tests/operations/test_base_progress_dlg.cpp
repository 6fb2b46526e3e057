// The progress dialog: remaining-time texts, the speed estimate, the
// compression picture, the delayed showing, Escape and the close box, and
// the answers its question slots hand to the worker.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "app/ZqResources.h"
#include "dialogs/ZqMessageBox.h"
#include "foundation/ResultCodes.h"
#include "foundation/ZqArcSettings.h"
#include "operations/BaseProgressDlg.h"
#include "operations/EventWait.h"
#include "operations/ProgressDlgManager.h"
#include "operations/ProgressEmiter.h"
#include "support/FakeWorker.h"
#include "support/IsolatedSettingsAtStart.h"
#include "support/ModalDriver.h"
#include "support/QuestionHelpers.h"
#include "support/ScriptedQuestions.h"
#include "support/TestTimeouts.h"

using USE_CProgressDlgManager_INSTEAD::CBaseProgressDlg;
namespace Dlg = USE_CProgressDlgManager_INSTEAD;

namespace
{

// Runs the timer by hand: `ticks` times 200 ms.
void Tick(CBaseProgressDlg& dlg, int ticks)
{
    for (int i = 0; i < ticks; ++i)
        dlg.OnTimer();
}

QString Remaining(const CBaseProgressDlg& dlg)
{
    return dlg.ui.lblTimeRemainingValue->text();
}

class ProgressDlg : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitZqResources();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        RegisterQuestionMetaTypes();
        ScriptedQuestions::Reset();
    }

    // A worker of `type` asks to skip `item` in `mode`; the question's
    // `button` is clicked. The answer the worker got, and the question's
    // title and text as "title|text".
    static int AskSkipAndClick(int type, const CAskFileInfo& item, int mode, const QString& button, QString& text)
    {
        QSharedPointer<CFakeWorker> worker(new CFakeWorker(type));
        std::atomic<int> skip{-1};
        worker->body = [&](CFakeWorker& w) -> qint64 {
            w.emiter->AskSkip(item, mode);
            skip = w.emiter->m_skipAnswer;
            return 0;
        };
        CBaseProgressDlg dlg(nullptr);
        dlg.SetDelayedCall([](int, std::function<void()>) {});
        dlg.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        text.clear();
        ModalDriver::OnNextModal([&](QWidget* box) {
            if (auto* mb = qobject_cast<CZqMessageBox*>(box))
                text = mb->ui.TopLabel->text() + QLatin1Char('|') + mb->ui.MiddleLabel->text();
            ModalDriver::ClickButton(box, button);
        });
        dlg.ConnectAndRunWorker(worker);
        EXPECT_TRUE(WaitFor([&] { return worker->isFinished(); }));
        return skip.load();
    }
};
} // namespace

TEST_F(ProgressDlg, TimeStringsExactAndApproximate)
{
    struct Case
    {
        quint64 ms;
        bool approximate;
        const char* text;
    };
    const Case cases[] = {
        {(3600 + 2 * 60 + 5) * 1000ULL, false, "01:02:05"},
        {48 * 3600 * 1000ULL, false, "> 1 day"},
        {48 * 3600 * 1000ULL, true, "> 1 day"},
        {(47 * 3600 + 59 * 60 + 59) * 1000ULL, false, "47:59:59"},
        {61 * 1000ULL, true, "2 minutes"},
        {30 * 1000ULL, true, "1 minute"},
        {60 * 1000ULL, true, "1 minute"},
        {3600 * 1000ULL, true, "1 hour"},
        {3601 * 1000ULL, true, "2 hours"},
        {999, false, "00:00:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CBaseProgressDlg::GetTimeString(c.ms, c.approximate), QString::fromLatin1(c.text))
            << c.ms << " " << c.approximate;
}

// No translations are shipped: under any locale ("C" from LANG=C.UTF-8,
// German, Hebrew) the approximate times read the English forms, never
// "2 minute(s)".
TEST_F(ProgressDlg, ApproximateTimesReadEnglishFormsInEveryUntranslatedLocale)
{
    const QLocale saved;
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::German), QLocale(QLocale::Hebrew)}) {
        SCOPED_TRACE(locale.name().toStdString());
        QLocale::setDefault(locale);
        EXPECT_EQ(CBaseProgressDlg::GetTimeString(61 * 1000ULL, true), QStringLiteral("2 minutes"));
        EXPECT_EQ(CBaseProgressDlg::GetTimeString(30 * 1000ULL, true), QStringLiteral("1 minute"));
        EXPECT_EQ(CBaseProgressDlg::GetTimeString(3600 * 1000ULL, true), QStringLiteral("1 hour"));
        EXPECT_EQ(CBaseProgressDlg::GetTimeString(7201 * 1000ULL, true), QStringLiteral("3 hours"));
    }
    QLocale::setDefault(saved);
}

TEST_F(ProgressDlg, SpeedIsSmoothedOverTheNewestNineteenSamples)
{
    CBaseProgressDlg dlg(nullptr);
    dlg.StopTimer();
    QSharedPointer<CFakeWorker> worker(new CFakeWorker);
    dlg.SetDelayedCall([](int, std::function<void()>) {});
    dlg.ConnectAndRunWorker(worker); // a new worker starts with no samples
    worker->wait();
    EXPECT_EQ(dlg.SpeedSampleCount(), 0);
    EXPECT_EQ(dlg.GetSmoothedSpeed(), 0.0);

    dlg.AddSpeedForSmooth(10);
    dlg.AddSpeedForSmooth(20);
    EXPECT_DOUBLE_EQ(dlg.GetSmoothedSpeed(), (20 + 0.99 * 10) / 1.99);

    Tick(dlg, 20);
    EXPECT_EQ(dlg.SpeedSampleCount(), 19);
}

TEST_F(ProgressDlg, CompressionPictureFollowsTheRatio)
{
    EXPECT_EQ(CBaseProgressDlg::CompressionPictureIndex(35, 100), 2);
    EXPECT_EQ(CBaseProgressDlg::CompressionPictureIndex(100, 100), 6);
    EXPECT_EQ(CBaseProgressDlg::CompressionPictureIndex(250, 100), 6);
    EXPECT_EQ(CBaseProgressDlg::CompressionPictureIndex(0, 0), 0);
    EXPECT_EQ(CBaseProgressDlg::CompressionPictureIndex(7, 0), 0);

    CBaseProgressDlg dlg(nullptr);
    EXPECT_EQ(dlg.ShownPictureIndex(), -1);
    dlg.SetCompressionRatio(35, 100);
    EXPECT_EQ(dlg.ShownPictureIndex(), 2);
    EXPECT_FALSE(dlg.ui.lblCompressionIcon->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_EQ(dlg.ui.lblResultSizeValue->text(), QStringLiteral("35 bytes"));
}

TEST_F(ProgressDlg, RemainingTimeIsCalculatingFirstAndHugeWithoutATotal)
{
    CBaseProgressDlg dlg(nullptr);
    dlg.StopTimer();
    dlg.OnSetOverallProgress(1000);
    dlg.OnSetCurrentProgress(40); // 4 %
    Tick(dlg, 5);
    EXPECT_EQ(Remaining(dlg), QStringLiteral("Calculating..."));
    EXPECT_EQ(dlg.ui.pbProgress->value(), 40);
    EXPECT_EQ(dlg.ui.lblTimeElapsedValue->text(), QStringLiteral("00:00:01"));

    // Past ten seconds even a small share gets its estimate.
    Tick(dlg, 50);
    EXPECT_NE(Remaining(dlg), QStringLiteral("Calculating..."));
    EXPECT_TRUE(Remaining(dlg).endsWith(QStringLiteral("minutes"))) << Remaining(dlg).toStdString();

    // No total, or more done than the total: no estimate, and no NaN.
    for (qint64 total : {qint64(0), qint64(10)}) {
        CBaseProgressDlg other(nullptr);
        other.StopTimer();
        other.OnSetOverallProgress(total);
        other.OnSetCurrentProgress(40);
        Tick(other, 5);
        EXPECT_EQ(Remaining(other), QStringLiteral("> 1 day")) << total;
        Tick(other, 100);
        EXPECT_EQ(Remaining(other), QStringLiteral("> 1 day")) << total;
    }
}

TEST_F(ProgressDlg, TheFinishedWorkShowsItsElapsedTimeAlsoUnderASecond)
{
    // Ticks of 200 ms before the work ends, and the time the finished
    // window shows.
    const struct
    {
        int ticks;
        const char* shown;
    } cases[] = {{0, "00:00:00"}, {2, "00:00:00"}, {6, "00:00:01"}, {16, "00:00:03"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ticks);
        QSharedPointer<CFakeWorker> worker(new CFakeWorker);
        CBaseProgressDlg dlg(nullptr);
        dlg.StopTimer();
        Tick(dlg, c.ticks);
        dlg.OnAllWorkersCompletion(worker);
        EXPECT_EQ(dlg.ui.lblTimeElapsedValue->text(), QString::fromLatin1(c.shown));
        EXPECT_FALSE(dlg.ui.lblTimeElapsedValue->isHidden());
    }
}

TEST_F(ProgressDlg, ShowsOnlyWhenTheWorkerOutlastsTheDelay)
{
    for (bool outlasts : {false, true}) {
        SCOPED_TRACE(outlasts);
        QSharedPointer<CFakeWorker> worker(new CFakeWorker);
        if (outlasts)
            worker->body = &CFakeWorker::HoldUntilReleased;
        auto* manager = new CProgressDlgManager(WorkersList(worker), nullptr);
        manager->m_dlg.SetForceHide(true);
        QList<std::function<void()>> pending;
        QList<int> delays;
        manager->m_dlg.SetDelayedCall([&](int ms, std::function<void()> call) {
            delays << ms;
            pending << call;
        });
        int finished = 0;
        QObject::connect(manager, &CProgressDlgManager::WorkFinishedSig, manager, [&] { ++finished; });
        ASSERT_EQ(manager->LaunchProgress(false), 0);
        ASSERT_EQ(delays, QList<int>({600}));
        if (!outlasts)
            ASSERT_TRUE(WaitFor([&] { return finished == 1; }));
        else
            ASSERT_TRUE(WaitFor([&] { return worker->runs.load() == 1; }));
        // The clock reaches 600 ms.
        for (const auto& call : pending)
            call();
        EXPECT_EQ(manager->m_dlg.isVisible(), outlasts);
        worker->released = true;
        ASSERT_TRUE(WaitFor([&] { return finished == 1; }));
        EXPECT_FALSE(manager->m_dlg.isVisible());
        EXPECT_EQ(worker->m_result, 0);
        delete manager;
    }
}

TEST_F(ProgressDlg, EscapeAsksAndPausesAndNoResumes)
{
    QSharedPointer<CFakeWorker> worker(new CFakeWorker);
    worker->body = &CFakeWorker::HoldUntilReleased;
    CBaseProgressDlg dlg(nullptr);
    dlg.SetDelayedCall([](int, std::function<void()>) {});
    dlg.ConnectAndRunWorker(worker);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));

    bool pausedWhileAsked = false;
    QString question;
    ModalDriver::OnNextModal([&](QWidget* box) {
        pausedWhileAsked = !dlg.IsRunning() && worker->emiter->GetState() == CBreaker::BREAKER_PAUSED &&
                           dlg.ui.btnStartPause->text() == QStringLiteral("Resume");
        if (auto* mb = qobject_cast<QMessageBox*>(box))
            question = mb->text();
        ModalDriver::ClickButton(box, QStringLiteral("No"));
    });
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_TRUE(pausedWhileAsked);
    EXPECT_EQ(question, QStringLiteral("Are you sure you want to abort?"));
    EXPECT_TRUE(dlg.IsRunning());
    EXPECT_EQ(worker->emiter->GetState(), int(CBreaker::BREAKER_RUN));
    EXPECT_EQ(dlg.ui.btnStartPause->text(), QStringLiteral("Pause"));
    EXPECT_EQ(dlg.result(), 0);
    EXPECT_TRUE(dlg.isVisible());

    // Enter in the question, like Escape, lets the operation go on.
    for (const int key : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        ModalDriver::KeyOnNextModal(key);
        QTest::keyClick(&dlg, Qt::Key_Escape);
        EXPECT_TRUE(dlg.IsRunning());
        EXPECT_EQ(dlg.result(), 0);
        EXPECT_TRUE(dlg.isVisible());
    }

    // The window's close request asks the same; Yes ends the dialog as an
    // abort and leaves the worker paused for the manager to cancel.
    ModalDriver::ClickOnNextModal(QStringLiteral("Yes"));
    dlg.close();
    EXPECT_EQ(dlg.result(), 2);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(worker->emiter->GetState(), int(CBreaker::BREAKER_PAUSED));
    worker->Abort();
    worker->wait();
    EXPECT_EQ(worker->m_result, -9);
}

TEST_F(ProgressDlg, CloseBoxIsStoredOnlyForItsOwnKindAndOnlyWhenTheUserTicksIt)
{
    CZqArcSettings& settings = CZqArcSettings::instance();
    struct Case
    {
        Dlg::CLOSE_SETTINGS_TYPE type;
        bool extract;
        bool archive;
    };
    for (const Case& c : {Case{Dlg::CST_EXTRACT, true, false}, Case{Dlg::CST_ARCHIVE, false, true},
                          Case{Dlg::CST_NONE, false, false}}) {
        SCOPED_TRACE(int(c.type));
        settings.SetExtartDlgCloseState(false);
        settings.SetArchiveDlgCloseState(false);
        CBaseProgressDlg dlg(nullptr);
        dlg.SetCloseSetting(c.type);
        EXPECT_FALSE(dlg.IsCloseBoxTicked());
        dlg.show();
        QTest::mouseClick(dlg.ui.cbCloseWindowWhenFinish, Qt::LeftButton, {},
                          QPoint(5, dlg.ui.cbCloseWindowWhenFinish->height() / 2));
        EXPECT_TRUE(dlg.IsCloseBoxTicked());
        EXPECT_EQ(settings.GetExtartDlgCloseState(), c.extract);
        EXPECT_EQ(settings.GetArchiveDlgCloseState(), c.archive);
        dlg.hide();
    }

    // A forced close ticks the box for this operation only.
    settings.SetExtartDlgCloseState(false);
    CBaseProgressDlg dlg(nullptr);
    dlg.SetCloseSetting(Dlg::CST_EXTRACT);
    dlg.SetForceHide(true);
    EXPECT_TRUE(dlg.IsCloseBoxTicked());
    EXPECT_FALSE(dlg.ui.cbCloseWindowWhenFinish->isEnabled());
    EXPECT_FALSE(settings.GetExtartDlgCloseState());
    dlg.SetForceHide(false);
    EXPECT_FALSE(dlg.IsCloseBoxTicked());
    EXPECT_TRUE(dlg.ui.cbCloseWindowWhenFinish->isEnabled());

    // A stored choice is what the box shows.
    settings.SetArchiveDlgCloseState(true);
    dlg.SetCloseSetting(Dlg::CST_ARCHIVE);
    EXPECT_TRUE(dlg.IsCloseBoxTicked());
}

TEST_F(ProgressDlg, QuestionsOfTheWorkerAreAnsweredThroughTheQuestionFunctions)
{
    // The encryption warning of a reader the worker opened itself, then a
    // replace question and a failed item.
    ScriptedQuestions::PushProtectionAlert(true);
    ScriptedQuestions::PushOverwrite(QuestionHelpers::Answer(CFMD_SKIP_ALL));
    QSharedPointer<CFakeWorker> worker(new CFakeWorker);
    std::atomic<bool> alert{false};
    std::atomic<int> overwrite{-1};
    worker->body = [&](CFakeWorker& w) -> qint64 {
        alert = w.emiter->AskProtectionAlertConfirmation();
        CAskFileInfo dst;
        dst.name = QStringLiteral("a.txt");
        dst.directory = QStringLiteral("/tmp/out");
        w.emiter->AskOverwrite(dst, dst, -1);
        overwrite = w.emiter->m_overwriteAnswer;
        return 0;
    };
    CBaseProgressDlg dlg(nullptr);
    dlg.SetDelayedCall([](int, std::function<void()>) {});
    dlg.ConnectAndRunWorker(worker);
    ASSERT_TRUE(WaitFor([&] { return worker->isFinished(); }));
    EXPECT_TRUE(alert.load());
    EXPECT_EQ(overwrite.load(), int(CFMD_SKIP_ALL));
    EXPECT_EQ(QuestionHelpers::Questions(QStringLiteral("AskProtectionAlert")), 1);
    EXPECT_EQ(QuestionHelpers::Questions(QStringLiteral("AskOverwriteFile")), 1);
    // Asking showed the dialog.
    EXPECT_TRUE(dlg.isVisible());
}

// A question about the next item comes before that item's progress: the
// window (its current line, and its title when it has no parent) names the
// item asked about, not the one before it.
TEST_F(ProgressDlg, AQuestionNamesTheItemItIsAbout)
{
    ScriptedQuestions::PushOverwrite(QuestionHelpers::Answer(CFMD_SKIP));
    QSharedPointer<CFakeWorker> worker(new CFakeWorker(WT_EXTRACT));
    worker->body = [&](CFakeWorker& w) -> qint64 {
        w.emiter->EmitFileProcessingSig(QStringLiteral("/tmp/out/first.txt"), false);
        CAskFileInfo dst;
        dst.name = QStringLiteral("second.txt");
        dst.directory = QStringLiteral("/tmp/out");
        w.emiter->AskOverwrite(dst, dst, -1);
        return 0;
    };
    CBaseProgressDlg dlg(nullptr);
    dlg.SetDelayedCall([](int, std::function<void()>) {});
    dlg.ConnectAndRunWorker(worker);
    ASSERT_TRUE(WaitFor([&] { return worker->isFinished(); }));
    ASSERT_EQ(QuestionHelpers::Questions(QStringLiteral("AskOverwriteFile")), 1);
    EXPECT_TRUE(dlg.ui.lblActionCurrent->text().contains(QLatin1String("second.txt")))
        << dlg.ui.lblActionCurrent->text().toStdString();
    EXPECT_TRUE(dlg.windowTitle().contains(QLatin1String("second.txt"))) << dlg.windowTitle().toStdString();
}

TEST_F(ProgressDlg, ExtractionErrorOffersIgnoreAllIgnoreAndAbort)
{
    struct Case
    {
        const char* button;
        int answer;
    };
    for (const Case& c : {Case{"Ignore", CFMD_SKIP}, Case{"Ignore all", CFMD_SKIP_ALL}, Case{"Abort", CFMD_CANCEL}}) {
        SCOPED_TRACE(c.button);
        CAskFileInfo item;
        item.name = QStringLiteral("broken.bin");
        QString text;
        EXPECT_EQ(AskSkipAndClick(WT_EXTRACT, item, SKIP_MODE_EXTRACTION_ERROR, QString::fromLatin1(c.button), text),
                  c.answer);
        EXPECT_EQ(text, QStringLiteral("Extraction error|Error extracting broken.bin"));
    }
}

// A source that cannot be stored (a link, in a format without links) is
// named with its failure's message; the answers are those of an extraction
// error.
TEST_F(ProgressDlg, ArchivingErrorNamesTheSourceAndWhy)
{
    CAskFileInfo item;
    item.name = QStringLiteral("link");
    item.directory = QStringLiteral("/home/user/tree");
    item.failure = -17;
    QString text;
    EXPECT_EQ(AskSkipAndClick(WT_ARCHIVE, item, SKIP_MODE_ARCHIVING_ERROR, QStringLiteral("Ignore"), text),
              int(CFMD_SKIP));
    EXPECT_EQ(text, QStringLiteral("This version does not support archiving of links.|/home/user/tree/link"));
}

// A file to store that cannot be read is named with the system's reason;
// Retry joins the answers of an archiving error. Only Abort (or closing the
// question) is kept as the cause the work was ended at, with the file and
// the reason.
TEST_F(ProgressDlg, UnreadableSourceOffersRetryAndAbortKeepsTheCause)
{
    struct Case
    {
        const char* button;
        int answer;
        bool cause;
    };
    for (const Case& c : {Case{"Retry", CFMD_RETRY, false}, Case{"Ignore", CFMD_SKIP, false},
                          Case{"Ignore all", CFMD_SKIP_ALL, false}, Case{"Abort", CFMD_CANCEL, true}}) {
        SCOPED_TRACE(c.button);
        CAskFileInfo item;
        item.name = QStringLiteral("locked.txt");
        item.directory = QStringLiteral("/home/user/tree");
        item.failure = -11;
        item.reason = QStringLiteral("Permission denied");
        QSharedPointer<CFakeWorker> worker(new CFakeWorker(WT_ARCHIVE));
        std::atomic<int> skip{-1};
        worker->body = [&](CFakeWorker& w) -> qint64 {
            w.emiter->AskSkip(item, SKIP_MODE_UNREADABLE_SOURCE);
            skip = w.emiter->m_skipAnswer;
            return 0;
        };
        CBaseProgressDlg dlg(nullptr);
        dlg.SetDelayedCall([](int, std::function<void()>) {});
        QString text;
        QStringList buttons;
        ModalDriver::OnNextModal([&](QWidget* box) {
            if (auto* mb = qobject_cast<CZqMessageBox*>(box))
                text = mb->ui.TopLabel->text() + QLatin1Char('|') + mb->ui.MiddleLabel->text();
            for (const QPushButton* button : box->findChildren<QPushButton*>())
                buttons << button->text();
            ModalDriver::ClickButton(box, QString::fromLatin1(c.button));
        });
        dlg.ConnectAndRunWorker(worker);
        ASSERT_TRUE(WaitFor([&] { return worker->isFinished(); }));
        EXPECT_EQ(skip.load(), c.answer);
        EXPECT_EQ(text, QStringLiteral("Can't read file|/home/user/tree/locked.txt\n(Permission denied)"));
        EXPECT_EQ(buttons, QStringList({"Retry", "Abort", "Ignore", "Ignore all"}));
        EXPECT_EQ(dlg.StopCause(),
                  c.cause ? QStringLiteral("Can't read file\n/home/user/tree/locked.txt\n(Permission denied)") : QString());
        // Tried again, the file has not failed yet; skipped, it is left out.
        EXPECT_EQ(worker->emiter->SkippedFailures(), c.answer == CFMD_RETRY ? 0 : 1);
    }
}

TEST_F(ProgressDlg, AnimationPlaysPausesAndStopsWithTheOperation)
{
    CBaseProgressDlg dlg(nullptr);
    QSharedPointer<CFakeWorker> worker(new CFakeWorker(WT_COPY));
    worker->body = &CFakeWorker::HoldUntilReleased;
    dlg.SetDelayedCall([](int, std::function<void()>) {});
    dlg.ConnectAndRunWorker(worker);
    EXPECT_TRUE(dlg.Animation().fileName().endsWith(QStringLiteral("paper_small_gif_65px.gif")));
    EXPECT_GT(dlg.Animation().frameCount(), 1);
    EXPECT_EQ(dlg.Animation().state(), QMovie::Running);
    EXPECT_FALSE(dlg.ui.lblMovie->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_TRUE(WaitFor([&] { return dlg.Animation().currentFrameNumber() > 0; }));

    dlg.OnStartPauseBtn();
    EXPECT_EQ(dlg.Animation().state(), QMovie::Paused);
    dlg.OnStartPauseBtn();
    EXPECT_EQ(dlg.Animation().state(), QMovie::Running);

    worker->released = true;
    worker->wait();
    dlg.OnAllWorkersCompletion(worker);
    EXPECT_EQ(dlg.Animation().state(), QMovie::NotRunning);
    EXPECT_TRUE(dlg.ui.lblMovie->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_EQ(dlg.ui.btnAbort->text(), QStringLiteral("Close"));
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Completed"));
    EXPECT_EQ(dlg.ui.lblAction->text(), QStringLiteral("Copying completed"));
    EXPECT_FALSE(dlg.ui.btnShowFiles->isHidden());
    EXPECT_TRUE(dlg.ui.btnStartPause->isHidden());
    EXPECT_EQ(dlg.ui.pbProgress->value(), 1000);
}

// An extraction of "/home/user/backup.zip" run in `dlg` to its end, before
// the dialog is told: failures can still be noted on its emitter.
QSharedPointer<CFakeWorker> ExtractionRunToItsEnd(CBaseProgressDlg& dlg)
{
    dlg.SetDelayedCall([](int, std::function<void()>) {});
    QSharedPointer<CFakeWorker> worker(new CFakeWorker(WT_EXTRACT));
    worker->source = QStringLiteral("/home/user/backup.zip");
    dlg.ConnectAndRunWorker(worker);
    worker->wait();
    return worker;
}

// The finished window's title (what the task bar shows), its status line
// and its header say "Completed" only when nothing failed: not after items
// were skipped for errors, and not when the run itself ended in an error.
TEST_F(ProgressDlg, AFinishedRunWithFailuresIsNeverShownAsCompleted)
{
    const struct
    {
        const char* what;
        int result;
        int failures;
        const char* status;
        const char* header;
        bool fullBar;
    } cases[] = {
        {"clean", 0, 0, "Completed", "Extracting completed", true},
        {"entries skipped", 0, 2, "Finished with errors", "Extracting completed with 2 errors", false},
        {"damaged, entries skipped", Rc::kDamaged, 1, "Finished with errors", "Extracting completed with 1 error",
         false},
        {"ended in an error", Rc::kDamaged, 0, "Finished with errors", "Finished with errors", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CBaseProgressDlg dlg(nullptr);
        const QSharedPointer<CFakeWorker> worker = ExtractionRunToItsEnd(dlg);
        for (int i = 0; i < c.failures; ++i)
            worker->ProgressEmitter()->NoteSkippedFailure(Rc::kDamaged, QStringLiteral("f%1.txt").arg(i));
        worker->m_result = c.result;
        dlg.OnAllWorkersCompletion(worker);
        EXPECT_EQ(dlg.windowTitle().toStdString(), c.status);
        EXPECT_EQ(dlg.ui.lblActionCurrent->text().toStdString(), c.status);
        EXPECT_EQ(dlg.ui.lblAction->text().toStdString(), c.header);
        EXPECT_EQ(dlg.ui.pbProgress->value() == dlg.ui.pbProgress->maximum(), c.fullBar);
    }
}

// The account of what failed lines up with the window's own direction: in
// a left-to-right window every line starts at the left edge, in a
// right-to-left one every line ends at the right edge, whatever its
// letters (a file name among Arabic headings).
TEST_F(ProgressDlg, TheFailureAccountAlignsWithTheWindowsDirection)
{
    const Qt::LayoutDirection before = QGuiApplication::layoutDirection();
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
        QGuiApplication::setLayoutDirection(direction);
        CBaseProgressDlg dlg(nullptr);
        const QSharedPointer<CFakeWorker> worker = ExtractionRunToItsEnd(dlg);
        IBaseProgressEmiter& emiter = *worker->ProgressEmitter();
        emiter.NoteArchiveFailure(-3);
        emiter.NoteSkippedFailure(-3, QStringLiteral("docs/a-rather-long-name-of-a-report.odt"));
        emiter.NoteSkippedFailure(-3, QStringLiteral("b.txt"));
        emiter.NoteSkippedFailure(-3, QStringLiteral("/tmp/out/c.txt"));
        dlg.OnAllWorkersCompletion(worker);
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        const QPlainTextEdit* list = dlg.LeftOutList();
        ASSERT_NE(list, nullptr);
        ASSERT_GE(list->document()->blockCount(), 3);

        QList<qreal> lefts;
        QList<qreal> rights;
        for (QTextBlock block = list->document()->begin(); block.isValid(); block = block.next()) {
            ASSERT_GT(block.layout()->lineCount(), 0) << block.text().toStdString();
            const QRectF line = block.layout()->lineAt(0).naturalTextRect();
            lefts << line.left();
            rights << line.right();
        }
        const QList<qreal>& edge = direction == Qt::RightToLeft ? rights : lefts;
        for (const qreal at : edge)
            EXPECT_NEAR(at, edge.first(), 1.0) << list->toPlainText().toStdString();
        // A path keeps its order: its first "/" stands left of its first name.
        const QTextBlock path = list->document()->findBlock(list->toPlainText().indexOf(QStringLiteral("/tmp/out")));
        ASSERT_TRUE(path.isValid());
        const int slash = path.text().indexOf(QStringLiteral("/tmp/out"));
        const QTextLine line = path.layout()->lineAt(0);
        EXPECT_LT(line.cursorToX(slash), line.cursorToX(slash + 1)) << path.text().toStdString();
    }
    QGuiApplication::setLayoutDirection(before);
}
