// The progress emitter: the blocking question round trip between a real
// worker thread and the main thread, the answer operations, cancel and
// clear, and the throttled current-file reports.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>

#include <QCoreApplication>
#include <QEventLoop>
#include <QSharedPointer>
#include <QThread>
#include <QTimer>

#include "operations/DelayedProgressEmiter.h"
#include "operations/LeftOutSources.h"
#include "operations/ProgressEmiter.h"
#include "support/ScriptedQuestions.h"

namespace
{
// Runs `work` on a new thread while the main thread's event loop runs (it
// delivers the questions); false when the worker did not end in time.
bool RunWorker(const std::function<void()>& work, int timeoutMs = 60000)
{
    QScopedPointer<QThread> thread(QThread::create(work));
    QEventLoop loop;
    QObject::connect(thread.data(), &QThread::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    thread->start();
    loop.exec();
    if (!thread->isFinished())
    {
        thread->terminate();
        thread->wait();
        return false;
    }
    return true;
}

CAskFileInfo Item(const QString& name)
{
    CAskFileInfo info;
    info.name = name;
    info.directory = "/out";
    return info;
}
} // namespace

// Every kind of question, answered at once from the main thread, wakes the
// worker with the answer to that very question.
TEST(ProgressEmiter, ImmediateAnswersWakeTheWorkerEveryRound)
{
    auto emiter = QSharedPointer<IBaseProgressEmiter>::create();
    IBaseProgressEmiter* e = emiter.data();
    QObject receiver; // lives on the main thread
    QObject::connect(e, &IBaseProgressEmiter::OverwriteSig, &receiver,
                     [e](const CAskFileInfo& dst, const CAskFileInfo&, int flags) {
                         CBidFileInfo bid;
                         bid.overwrite = flags == -1 ? CFMD_RENAME : CFMD_SKIP;
                         bid.newName = dst.name + " 1";
                         e->BidOverwrite(bid);
                     });
    QObject::connect(e, &IBaseProgressEmiter::OverwriteReadOnlySig, &receiver,
                     [e](const CAskFileInfo& dst) { e->BidOverwriteReadOnly(dst.name.toInt() % 4); });
    QObject::connect(e, &IBaseProgressEmiter::SkipSig, &receiver,
                     [e](const CAskFileInfo&, int mode) { e->BidSkip(mode == 6 ? CFMD_SKIP_ALL : CFMD_SKIP); });
    QObject::connect(e, &IBaseProgressEmiter::PasswordSig, &receiver,
                     [e](const QString& archive, bool, const QString&) { e->BidPassword("pw-" + archive); });
    QObject::connect(e, &IBaseProgressEmiter::ProtectionAlertSig, &receiver,
                     [e] { e->BidProtectionAlert(!e->m_protectionAlertAnswer); });

    std::atomic<int> wrong{0};
    std::atomic<int> rounds{0};
    ASSERT_TRUE(RunWorker([&] {
        for (int i = 0; i < 1000; ++i)
        {
            const QString name = QString::number(i);
            switch (i % 5)
            {
            case 0:
                e->AskOverwrite(Item(name), Item(name), -1);
                wrong += e->m_overwriteAnswer != CFMD_RENAME || e->m_newName != name + " 1";
                break;
            case 1:
                e->AskOverwriteReadOnly(Item(name));
                wrong += e->m_readOnlyAnswer != i % 4;
                break;
            case 2:
                e->AskSkip(Item(name), 6);
                wrong += e->m_skipAnswer != CFMD_SKIP_ALL;
                break;
            case 3:
                wrong += !e->EmitAskPassword(name, false, QString()) || e->m_password != "pw-" + name;
                break;
            case 4: {
                const bool before = e->m_protectionAlertAnswer;
                wrong += e->AskProtectionAlertConfirmation() == before;
                break;
            }
            }
            ++rounds;
        }
    })) << "the worker hung after " << rounds << " rounds";
    EXPECT_EQ(rounds, 1000);
    EXPECT_EQ(wrong, 0);
}

// An answer delivered while nobody asked must not release a later question.
TEST(ProgressEmiter, StrayAnswerDoesNotReleaseALaterQuestion)
{
    auto emiter = QSharedPointer<IBaseProgressEmiter>::create();
    IBaseProgressEmiter* e = emiter.data();
    CBidFileInfo stray;
    stray.overwrite = CFMD_REPLACE_ALL;
    e->BidOverwrite(stray);

    QObject receiver;
    QObject::connect(e, &IBaseProgressEmiter::OverwriteSig, &receiver,
                     [e](const CAskFileInfo&, const CAskFileInfo&, int) {
                         QTimer::singleShot(50, [e] {
                             CBidFileInfo bid;
                             bid.overwrite = CFMD_SKIP;
                             e->BidOverwrite(bid);
                         });
                     });
    std::atomic<int> seen{-100};
    ASSERT_TRUE(RunWorker([&] {
        e->AskOverwrite(Item("a"), Item("a"), -1);
        seen = e->m_overwriteAnswer;
    }));
    EXPECT_EQ(seen, CFMD_SKIP);
}

// Abort answers cancel but leaves a waiting worker waiting until the
// pending question is answered.
TEST(ProgressEmiter, AbortAnswersCancelWithoutWakingTheWorker)
{
    auto emiter = QSharedPointer<IBaseProgressEmiter>::create();
    IBaseProgressEmiter* e = emiter.data();
    std::atomic<bool> returned{false};
    QObject receiver;
    QObject::connect(e, &IBaseProgressEmiter::OverwriteReadOnlySig, &receiver, [&, e](const CAskFileInfo&) {
        e->Abort();
        EXPECT_EQ(e->m_overwriteAnswer, CFMD_CANCEL);
        EXPECT_EQ(e->m_readOnlyAnswer, CFMD_CANCEL);
        EXPECT_EQ(e->m_skipAnswer, CFMD_CANCEL);
        EXPECT_EQ(e->GetState(), CBreaker::BREAKER_ABORT);
        QThread::msleep(100);
        EXPECT_FALSE(returned) << "Abort woke the waiting worker";
        e->BidOverwriteReadOnly(CFMD_CANCEL);
    });
    ASSERT_TRUE(RunWorker([&] {
        e->AskOverwriteReadOnly(Item("ro"));
        returned = true;
        EXPECT_THROW(e->CheckCondition(true), long long);
    }));
    EXPECT_TRUE(returned);
    EXPECT_EQ(e->GetState(), CBreaker::BREAKER_RUN);
}

TEST(ProgressEmiter, ClearRestoresEveryField)
{
    IBaseProgressEmiter e;
    e.m_password = "secret";
    e.m_passwordAsked = true;
    e.m_overwriteAnswer = CFMD_RENAME_ALL;
    e.m_readOnlyAnswer = CFMD_REPLACE;
    e.m_skipAnswer = CFMD_SKIP_ALL;
    e.m_newName = "x 1.txt";
    e.m_protectionAlertAnswer = true;
    e.Abort();
    e.clear();
    EXPECT_TRUE(e.m_password.isEmpty());
    EXPECT_FALSE(e.m_passwordAsked);
    EXPECT_EQ(e.m_overwriteAnswer, CFMD_NOT_INIT);
    EXPECT_EQ(e.m_readOnlyAnswer, CFMD_NOT_INIT);
    EXPECT_EQ(e.m_skipAnswer, CFMD_NOT_INIT);
    EXPECT_TRUE(e.m_newName.isEmpty());
    EXPECT_FALSE(e.m_protectionAlertAnswer);
    EXPECT_EQ(e.GetState(), CBreaker::BREAKER_RUN);
    EXPECT_EQ(e.GetPauseInterval(), 100);
}

// What each answer operation stores, starting from a fresh emitter.
TEST(ProgressEmiter, AnswerOperationsStoreTheirFields)
{
    struct Case
    {
        const char* what;
        std::function<void(IBaseProgressEmiter&)> bid;
        int overwrite, readOnly, skip;
    };
    const Case cases[] = {
        {"skip", [](IBaseProgressEmiter& e) { e.BidSkip(CFMD_SKIP); }, -1, -1, 2},
        {"skip all", [](IBaseProgressEmiter& e) { e.BidSkip(CFMD_SKIP_ALL); }, -1, -1, 3},
        {"skip question cancelled", [](IBaseProgressEmiter& e) { e.BidSkip(CFMD_RENAME_ALL); }, 12, 12, 12},
        {"read-only replace", [](IBaseProgressEmiter& e) { e.BidOverwriteReadOnly(CFMD_REPLACE_ALL); }, -1, 1, -1},
        {"read-only cancelled", [](IBaseProgressEmiter& e) { e.BidOverwriteReadOnly(CFMD_CANCEL); }, 12, 12, -1},
        {"read-only delete", [](IBaseProgressEmiter& e) { e.BidDeleteReadOnly(CFMD_YES_ALL); }, -1, 7, -1},
        {"read-only move cancelled", [](IBaseProgressEmiter& e) { e.BidMoveReadOnly(CFMD_CANCEL); }, 12, 12, -1},
        {"delete", [](IBaseProgressEmiter& e) { e.BidDelete(CFMD_TRASH); }, 8, -1, -1},
    };
    for (const Case& c : cases)
    {
        IBaseProgressEmiter e;
        c.bid(e);
        EXPECT_EQ(e.m_overwriteAnswer, c.overwrite) << c.what;
        EXPECT_EQ(e.m_readOnlyAnswer, c.readOnly) << c.what;
        EXPECT_EQ(e.m_skipAnswer, c.skip) << c.what;
    }
}

TEST(ProgressEmiter, EmptyPasswordCountsAsDeclinedButMarksAsked)
{
    auto emiter = QSharedPointer<IBaseProgressEmiter>::create();
    IBaseProgressEmiter* e = emiter.data();
    QObject receiver;
    QList<bool> wrongFlags;
    QObject::connect(e, &IBaseProgressEmiter::PasswordSig, &receiver,
                     [&, e](const QString&, bool showWrong, const QString&) {
                         wrongFlags.append(showWrong);
                         e->BidPassword(QString());
                     });
    std::atomic<bool> given{true};
    ASSERT_TRUE(RunWorker([&] { given = e->EmitAskPassword("a.zq", e->m_passwordAsked, "x.txt"); }));
    EXPECT_FALSE(given);
    EXPECT_TRUE(e->m_passwordAsked);
    ASSERT_TRUE(RunWorker([&] { given = e->EmitAskPassword("a.zq", e->m_passwordAsked, "x.txt"); }));
    EXPECT_EQ(wrongFlags, (QList<bool>{false, true})) << "the second question says the password was wrong";
}

TEST(ProgressEmiter, LocalPasswordGoesThroughTheProgramsQuestion)
{
    ScriptedQuestions::Reset();
    IBaseProgressEmiter e;
    ScriptedQuestions::PushPassword("s3cret");
    EXPECT_TRUE(e.LocalAskPassword("a.zq", false, "inner.txt"));
    EXPECT_EQ(e.m_password, "s3cret");
    EXPECT_TRUE(e.m_passwordAsked);

    ScriptedQuestions::PushPassword(QString()); // declined
    EXPECT_FALSE(e.LocalAskPassword("a.zq", true, "inner.txt"));
    EXPECT_TRUE(e.m_password.isEmpty());

    const QList<CAskedQuestion> asked = ScriptedQuestions::Asked();
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[0].function, "AskPassword");
    EXPECT_EQ(asked[0].subject, "a.zq");
    EXPECT_FALSE(asked[0].flag);
    EXPECT_TRUE(asked[1].flag);
    ScriptedQuestions::Reset();
}

// A work that skips its failing items ends well; the emitter keeps the first
// failure it asked about, whatever the answer, until it is forgotten.
TEST(ProgressEmiter, SkipQuestionsRecordTheFirstFailure)
{
    auto emiter = QSharedPointer<IBaseProgressEmiter>::create();
    IBaseProgressEmiter* e = emiter.data();
    QObject receiver;
    QList<int> answers{CFMD_SKIP, CFMD_CANCEL, CFMD_SKIP};
    QObject::connect(e, &IBaseProgressEmiter::SkipSig, &receiver,
                     [e, &answers](const CAskFileInfo&, int) { e->BidSkip(answers.takeFirst()); });
    auto failing = [](const QString& name, int failure) {
        CAskFileInfo info = Item(name);
        info.failure = failure;
        return info;
    };
    EXPECT_EQ(e->SkippedFailure(), 0);

    std::atomic<int> afterFirst{0};
    std::atomic<int> afterSecond{0};
    ASSERT_TRUE(RunWorker([&] {
        e->AskSkip(failing("a", -8), 6);
        afterFirst = e->SkippedFailure();
        e->AskSkip(failing("b", -3), 6);
        afterSecond = e->SkippedFailure();
        e->ForgetSkippedFailure();
        e->AskSkip(failing("c", 0), 6);
    }));
    EXPECT_EQ(afterFirst, -8);
    EXPECT_EQ(afterSecond, -8) << "the first failure stays";
    EXPECT_EQ(e->SkippedFailure(), -1) << "an item without a code of its own";
    e->clear();
    EXPECT_EQ(e->SkippedFailure(), 0);
}

TEST(ProgressEmiter, BlockingQuestionOnTheMainThreadThrowsInsteadOfHanging)
{
    IBaseProgressEmiter e;
    try
    {
        e.AskSkip(Item("x"), 6);
        FAIL() << "no exception";
    }
    catch (long long code)
    {
        EXPECT_EQ(code, -1);
    }
}

TEST(ProgressEmiter, ProgressValuesCrossThreadsIntact)
{
    auto emiter = QSharedPointer<IBaseProgressEmiter>::create();
    IBaseProgressEmiter* e = emiter.data();
    QObject receiver;
    QList<qint64> values;
    QObject::connect(e, &IBaseProgressEmiter::SetOverallProgressSig, &receiver, [&](verylong v) { values << v; });
    QObject::connect(e, &IBaseProgressEmiter::SetCurrentProgressSig, &receiver, [&](verylong v) { values << v; });
    QObject::connect(e, &IBaseProgressEmiter::SetCurrentCodingProgressDeltaSig, &receiver,
                     [&](verylong out, verylong in) { values << out << in; });
    const qint64 big = Q_INT64_C(0x123456789A);
    ASSERT_TRUE(RunWorker([&] {
        e->EmitSetOverallProgressSig(big);
        e->EmitSetCurrentProgressSig(big - 1);
        e->EmitSetCurrentCodingProgressDeltaSig(7, big);
    }));
    QCoreApplication::processEvents();
    EXPECT_EQ(values, (QList<qint64>{big, big - 1, 7, big}));
}

// The file and progress signals of an emitter as text, in the order they
// reach the thread the log lives in.
class CSignalLog : public QObject
{
public:
    explicit CSignalLog(IBaseProgressEmiter* e)
    {
        connect(e, &IBaseProgressEmiter::FileProcessingSig, this,
                [this](const QString& path, bool folder) { events << (folder ? "dir:" : "file:") + path; });
        connect(e, &IBaseProgressEmiter::SetCurrentProgressSig, this,
                [this](verylong v) { events << "progress:" + QString::number(v); });
        connect(e, &IBaseProgressEmiter::SetCurrentProgressDeltaSig, this,
                [this](verylong v) { events << "delta:" + QString::number(v); });
    }
    QStringList events;
};

// A file reported with its first bytes reaches the main thread as the two
// signals, in their place among the other reports of the worker.
TEST(ProgressEmiter, FileWithItsFirstBytesArrivesInOrder)
{
    auto emiter = QSharedPointer<IBaseProgressEmiter>::create();
    IBaseProgressEmiter* e = emiter.data();
    CSignalLog log(e);
    QStringList& events = log.events;
    ASSERT_TRUE(RunWorker([&] {
        e->EmitSetCurrentProgressSig(1);
        e->EmitFileProgressSig("a", false, 5);
        e->EmitSetCurrentProgressDeltaSig(7);
        e->EmitFileProcessingSig("b", false);
        e->EmitFileProgressSig("c", false, 0);
    }));
    QCoreApplication::processEvents();
    EXPECT_EQ(events, (QStringList{"progress:1", "file:a", "delta:5", "delta:7", "file:b", "file:c", "delta:0"}));

    // On the emitter's own thread both go out at once.
    events.clear();
    e->EmitFileProgressSig("d", false, 3);
    EXPECT_EQ(events, (QStringList{"file:d", "delta:3"}));
}

// Several reports sent together arrive as their signals in their order, in
// their place among the worker's other reports.
TEST(ProgressEmiter, SeveralFilesWithTheirBytesArriveInOrder)
{
    auto emiter = QSharedPointer<IBaseProgressEmiter>::create();
    IBaseProgressEmiter* e = emiter.data();
    CSignalLog log(e);
    QStringList& events = log.events;
    ASSERT_TRUE(RunWorker([&] {
        e->EmitSetCurrentProgressSig(1);
        e->EmitFilesProgressSig({{"a", true, 0}, {"a/b", false, 5}, {"a/c", false, 2}});
        e->EmitFileProcessingSig("d", false);
        e->EmitFilesProgressSig({});
        e->EmitSetCurrentProgressDeltaSig(3);
    }));
    QCoreApplication::processEvents();
    EXPECT_EQ(events, (QStringList{"progress:1", "dir:a", "delta:0", "file:a/b", "delta:5", "file:a/c", "delta:2",
                                   "file:d", "delta:3"}));
}

namespace
{
struct FakeClock
{
    qint64 now = 1000;
    CDelayedProgressEmiter::Clock Fn()
    {
        return [this] { return now; };
    }
};
} // namespace

TEST(DelayedProgressEmiter, OneFileReportPerWindowAndHeldNameFollowsProgress)
{
    FakeClock clock;
    CDelayedProgressEmiter e(clock.Fn());
    CSignalLog log(&e);
    QStringList& events = log.events;

    e.EmitSetCurrentProgressSig(1); // no file yet: nothing to repeat
    e.EmitFileProcessingSig("first", false); // first report goes out at once
    clock.now += 50;
    e.EmitFileProcessingSig("second", true); // within the window: held
    clock.now += 40;
    e.EmitSetCurrentProgressDeltaSig(5); // still within the window
    clock.now += 60;
    e.EmitSetCurrentProgressSig(10); // 150 ms after "first": the held name follows
    clock.now += 100;
    e.EmitFileProcessingSig("third", false); // exactly 100 ms: not more than the window
    clock.now += 1;
    e.EmitFileProcessingSig("fourth", false);

    EXPECT_EQ(events, (QStringList{"progress:1", "file:first", "delta:5", "progress:10", "dir:second", "file:fourth"}));

    // A file reported with its first bytes keeps to the same window: within
    // it only the bytes go out, and the name is held for the next report.
    events.clear();
    clock.now += 50;
    e.EmitFileProgressSig("fifth", false, 2);
    clock.now += 60;
    e.EmitFileProgressSig("sixth", false, 3);
    clock.now += 20;
    e.EmitSetCurrentProgressDeltaSig(4);
    EXPECT_EQ(events, (QStringList{"delta:2", "file:sixth", "delta:3", "delta:4"}));
}

// Reports sent together keep to the window one by one, as single ones do.
TEST(DelayedProgressEmiter, SeveralFilesKeepToTheWindow)
{
    FakeClock clock;
    CDelayedProgressEmiter e(clock.Fn());
    CSignalLog log(&e);
    QStringList& events = log.events;
    e.EmitFilesProgressSig({{"a", true, 0}, {"a/b", false, 5}});
    clock.now += 150;
    e.EmitFilesProgressSig({{"a/c", false, 2}, {"a/d", false, 1}});
    EXPECT_EQ(events, (QStringList{"dir:a", "delta:0", "delta:5", "file:a/c", "delta:2", "delta:1"}));
}

// Every failure counted is also named where it belongs: an item left out
// among the skipped items, one written all the same among the damaged ones
// with its reason, the archive's own failure by its mark; items left out
// after "skip all" without a question (sources an archive cannot take) are
// named too.
TEST(ProgressEmiter, EveryCountedFailureIsNamedByItsKind)
{
    IBaseProgressEmiter e;
    CAskFileInfo lost = Item("lost.txt");
    lost.failure = -3;
    CAskFileInfo damaged = Item("kept.txt");
    damaged.entry = "sub/kept.txt";
    damaged.failure = -3;
    damaged.reason = "damaged headers";
    damaged.written = true;
    e.NoteSkippedFailure(lost);
    e.NoteSkippedFailure(damaged);
    e.NoteArchiveFailure(-3);
    EXPECT_EQ(e.SkippedFailures(), 3);
    EXPECT_EQ(e.SkippedItems(), QStringList{lost.LeftOutName()});
    ASSERT_EQ(e.DamagedItems().size(), 1);
    EXPECT_EQ(e.DamagedItems().first().name, "sub/kept.txt");
    EXPECT_EQ(e.DamagedItems().first().reason, "damaged headers");
    EXPECT_TRUE(e.ArchiveFailureNoted());
    e.ForgetSkippedFailure();
    EXPECT_TRUE(e.DamagedItems().isEmpty());
    EXPECT_FALSE(e.ArchiveFailureNoted());

    CAskFileInfo pipe;
    pipe.name = "pipe";
    pipe.directory = "/src";
    pipe.failure = -1;
    CAskFileInfo link = pipe;
    link.name = "link";
    link.failure = -2;
    e.m_skipAnswer = CFMD_SKIP_ALL;
    EXPECT_EQ(AskAboutLeftOut(e, {pipe, link}), 0);
    EXPECT_EQ(e.SkippedFailures(), 2);
    EXPECT_EQ(e.SkippedItems(), (QStringList{"/src/pipe", "/src/link"}));
}
