// The pause-and-cancel token and the compressor's progress callback, driven
// from a second thread as the progress dialog drives them.
#include <gtest/gtest.h>

#include <atomic>

#include <QElapsedTimer>
#include <QSharedPointer>
#include <QThread>

#include "engine/Breaker.h"
#include "engine/MyGagProgress.h"
#include "operations/ProgressEmiter.h"
#include "support/ScriptedQuestions.h"
#include "support/TestTimeouts.h"

namespace
{
// Polls the token like an engine's checkpoint loop until it is cancelled.
struct CheckpointLoop
{
    CBreaker& breaker;
    std::atomic<int> passes{0};
    std::atomic<qint64> thrown{0};
    std::atomic<bool> done{false};

    void Run()
    {
        try
        {
            for (;;)
            {
                breaker.CheckCondition(true);
                ++passes;
                QThread::usleep(200);
            }
        }
        catch (long long code)
        {
            thrown = code;
        }
        done = true;
    }
};

bool WaitFor(const std::function<bool()>& condition, int ms = 5000)
{
    ms = CeilingMs(ms);
    QElapsedTimer timer;
    timer.start();
    while (!condition())
    {
        if (timer.elapsed() > ms)
            return false;
        QThread::msleep(1);
    }
    return true;
}
} // namespace

TEST(Breaker, PauseResumeAndCancelFromAnotherThread)
{
    CBreaker breaker;
    EXPECT_EQ(breaker.GetState(), CBreaker::BREAKER_RUN);
    EXPECT_EQ(breaker.GetPauseInterval(), 100);

    CheckpointLoop loop{breaker};
    QScopedPointer<QThread> worker(QThread::create([&] { loop.Run(); }));
    worker->start();
    ASSERT_TRUE(WaitFor([&] { return loop.passes > 10; }));

    breaker.SetState(CBreaker::BREAKER_PAUSED);
    // The loop stops at its next checkpoint, whenever it is scheduled again:
    // wait until its count holds still, then see that it stays so.
    int pausedAt = loop.passes;
    ASSERT_TRUE(WaitFor([&] {
        const int before = loop.passes;
        QThread::msleep(150);
        pausedAt = loop.passes;
        return pausedAt == before;
    })) << "the worker went on while paused";
    QThread::msleep(300);
    EXPECT_EQ(loop.passes, pausedAt) << "the worker went on while paused";

    breaker.SetState(CBreaker::BREAKER_RUN);
    ASSERT_TRUE(WaitFor([&] { return loop.passes > pausedAt + 10; })) << "resume did not release the worker";

    // Cancel while paused: the pause ends within one interval.
    breaker.SetState(CBreaker::BREAKER_PAUSED);
    ASSERT_TRUE(WaitFor([&] {
        const int before = loop.passes;
        QThread::msleep(150);
        return loop.passes == before;
    })) << "the worker went on while paused";
    QElapsedTimer sinceCancel;
    sinceCancel.start();
    breaker.Abort();
    ASSERT_TRUE(WaitFor([&] { return loop.done.load(); }));
    EXPECT_LT(sinceCancel.elapsed(), CeilingMs(1000));
    EXPECT_EQ(loop.thrown, -9);
    EXPECT_EQ(breaker.GetState(), CBreaker::BREAKER_RUN) << "a thrown cancel leaves the token at run";
    worker->wait();
}

TEST(Breaker, CancelWhileRunningLandsPromptly)
{
    CBreaker breaker;
    CheckpointLoop loop{breaker};
    QScopedPointer<QThread> worker(QThread::create([&] { loop.Run(); }));
    worker->start();
    ASSERT_TRUE(WaitFor([&] { return loop.passes > 5; }));
    QElapsedTimer sinceCancel;
    sinceCancel.start();
    breaker.Abort();
    ASSERT_TRUE(WaitFor([&] { return loop.done.load(); }));
    EXPECT_LT(sinceCancel.elapsed(), CeilingMs(1000));
    EXPECT_EQ(loop.thrown, -9);
    worker->wait();
}

TEST(Breaker, AbortWithoutThrowReturnsAndKeepsState)
{
    CBreaker breaker;
    breaker.Abort();
    EXPECT_NO_THROW(breaker.CheckCondition(false));
    EXPECT_EQ(breaker.GetState(), CBreaker::BREAKER_ABORT);
    EXPECT_THROW(breaker.CheckCondition(true), long long);
    EXPECT_NO_THROW(breaker.CheckCondition(true));
}

namespace
{
struct CodingDeltas : QObject
{
    QList<QPair<qint64, qint64>> deltas;
};
} // namespace

TEST(GagProgress, ReportsGrowthPerCodingRun)
{
    EXPECT_EQ(GagProgress(nullptr, 10, 10), 0);

    auto emiter = QSharedPointer<IBaseProgressEmiter>::create();
    CodingDeltas seen;
    QObject::connect(emiter.data(), &IBaseProgressEmiter::SetCurrentCodingProgressDeltaSig, &seen,
                     [&](verylong out, verylong in) { seen.deltas.append(qMakePair(out, in)); });
    CMyGagProgress record;
    record.emiter = emiter;
    record.lastInSize = 77; // left over from an earlier run
    record.lastOutSize = 55;

    struct Step
    {
        unsigned long long in, out;
        QList<QPair<qint64, qint64>> expected;
    };
    const Step steps[] = {
        {500, 0, {}},                       // a new run: resets, reports nothing
        {100, 50, {qMakePair(50LL, 100LL)}}, // output growth first
        {300, 80, {qMakePair(30LL, 200LL)}},
        {0, 0, {}},
        {40, 10, {qMakePair(10LL, 40LL)}},
    };
    for (const Step& step : steps)
    {
        seen.deltas.clear();
        EXPECT_EQ(GagProgress(&record, step.in, step.out), 0);
        EXPECT_EQ(seen.deltas, step.expected) << "in " << step.in << " out " << step.out;
    }

    emiter->Abort();
    seen.deltas.clear();
    EXPECT_EQ(GagProgress(&record, 900, 90), -1);
    EXPECT_TRUE(seen.deltas.isEmpty());
    EXPECT_EQ(emiter->GetState(), CBreaker::BREAKER_ABORT) << "the callback must not swallow the cancel";
}

// Counting the work: what the compressor has finished is the work done,
// never more than was handed to it and never before it is finished; a
// catch-up after the last flush reports the rest.
TEST(GagProgress, WorkDoneIsWhatTheCompressorFinished)
{
    auto emiter = QSharedPointer<IBaseProgressEmiter>::create();
    qint64 done = 0;
    QObject context;
    QObject::connect(emiter.data(), &IBaseProgressEmiter::SetCurrentProgressDeltaSig, &context,
                     [&](verylong delta) { done += delta; });
    CMyGagProgress record;
    record.emiter = emiter;
    record.countsWork = true;
    record.ResetWork();

    record.handed = 1000; // read and handed over: not done yet
    EXPECT_EQ(done, 0);
    EXPECT_EQ(GagProgress(&record, 0, 0), 0); // a coding run starts
    EXPECT_EQ(GagProgress(&record, 300, 100), 0);
    EXPECT_EQ(done, 300);
    EXPECT_EQ(GagProgress(&record, 1200, 400), 0); // headers of its own count no further
    EXPECT_EQ(done, 1000);
    record.handed = 1500;
    record.CatchUpWork();
    EXPECT_EQ(done, 1500);

    record.countsWork = false; // stored data: the writer reports it itself
    record.handed = 2000;
    record.CatchUpWork();
    EXPECT_EQ(done, 1500);
}

TEST(GagProgress, WaitsWhilePaused)
{
    auto emiter = QSharedPointer<IBaseProgressEmiter>::create();
    emiter->SetPauseInterval(10);
    CMyGagProgress record;
    record.emiter = emiter;
    emiter->SetState(CBreaker::BREAKER_PAUSED);

    std::atomic<int> result{99};
    QScopedPointer<QThread> coder(QThread::create([&] { result = GagProgress(&record, 1, 0); }));
    coder->start();
    QThread::msleep(100);
    EXPECT_EQ(result, 99) << "returned while paused";
    emiter->SetState(CBreaker::BREAKER_RUN);
    ASSERT_TRUE(coder->wait(CeilingMs(5000)));
    EXPECT_EQ(result, 0);

    // An abort during the pause is seen at the next call.
    emiter->SetState(CBreaker::BREAKER_PAUSED);
    QScopedPointer<QThread> coder2(QThread::create([&] { result = GagProgress(&record, 1, 0); }));
    coder2->start();
    QThread::msleep(50);
    emiter->Abort();
    ASSERT_TRUE(coder2->wait(CeilingMs(5000)));
    EXPECT_EQ(result, 0);
    EXPECT_EQ(GagProgress(&record, 2, 1), -1);
}
