/*
 * Exercises the process-wide checker that knows the GUI thread and keeps a list of registered
 * thread ids, which several threads change at once. The tests share the one instance, so those
 * that push an id also remove it. They have to run on the main thread, because that is the one
 * expected to count as the GUI thread.
 */
#include <gtest/gtest.h>

#include <QThread>
#include <atomic>
#include <thread>
#include <vector>

#include "foundation/ThreadChecker.h"
#include "support/TestTimeouts.h"

TEST(ThreadChecker, MainThreadIsGuiThreadAndOthersAreNot)
{
    auto& tc = CThreadChecker::GetInstance();
    EXPECT_TRUE(tc.IsGUIThread(CThreadChecker::CurrentId()));
    // Being the GUI thread does not register it; only push_back does.
    EXPECT_FALSE(tc.IsRegistered(CThreadChecker::CurrentId()));

    bool otherIsGui = true;
    std::thread t([&] {
        // A later first use from another thread changes nothing.
        otherIsGui = CThreadChecker::GetInstance().IsGUIThread(CThreadChecker::CurrentId());
    });
    t.join();
    EXPECT_FALSE(otherIsGui);
}

TEST(ThreadChecker, RemoveDropsEveryOccurrence)
{
    auto& tc = CThreadChecker::GetInstance();
    tc.push_back(42);
    tc.push_back(42);
    EXPECT_TRUE(tc.IsRegistered(42));
    tc.remove(42);
    EXPECT_FALSE(tc.IsRegistered(42));
}

TEST(ThreadChecker, ManyThreadsRegisterAndUnregisterConcurrently)
{
    auto& tc = CThreadChecker::GetInstance();
    std::atomic<int> seenRegistered{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([&] {
            // Each thread touches only its own id, so the id must be found after the push and gone
            // after the remove, whatever the other seven do.
            for (int round = 0; round < 500; ++round) {
                const unsigned long id = CThreadChecker::CurrentId();
                tc.push_back(id);
                if (tc.IsRegistered(id))
                    ++seenRegistered;
                tc.remove(id);
                EXPECT_FALSE(tc.IsRegistered(id));
            }
        });
    }
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(seenRegistered.load(), 8 * 500);
}

TEST(ThreadChecker, AcceptsQtThreadHandlesAsTheyCome)
{
    auto& tc = CThreadChecker::GetInstance();
    EXPECT_TRUE(tc.IsGUIThread(QThread::currentThreadId()));

    // The starting values are the opposite of the expected ones, so a worker body that never ran
    // would fail the checks.
    bool gui = true, registered = false, afterRemove = true;
    QThread* worker = QThread::create([&] {
        auto& checker = CThreadChecker::GetInstance();
        gui = checker.IsGUIThread(QThread::currentThreadId());
        checker.push_back(QThread::currentThreadId());
        // Pushed as a Qt handle and looked up by CurrentId: both must give the same id.
        registered = checker.IsRegistered(CThreadChecker::CurrentId());
        checker.remove(QThread::currentThreadId());
        afterRemove = checker.IsRegistered(QThread::currentThreadId());
    });
    worker->start();
    ASSERT_TRUE(worker->wait(CeilingMs(10000)));
    delete worker;
    EXPECT_FALSE(gui);
    EXPECT_TRUE(registered);
    EXPECT_FALSE(afterRemove);
}
