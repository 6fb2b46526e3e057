// The file factory lives on the main thread even when a worker thread is the
// first to ask for it, so that retry questions always reach a live thread.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

#include "support/ScriptedQuestions.h"
#include "foundation/FileFactory.h"
#include "support/TestTimeouts.h"

TEST(FileFactory, FirstUseOnAWorkerStillLivesOnTheMainThread)
{
    CFileFactory* seen = nullptr;
    QScopedPointer<QThread> worker(QThread::create([&] { seen = &CFileFactory::GetInstance(); }));
    worker->start();
    ASSERT_TRUE(worker->wait(CeilingMs(10000)));
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->thread(), qApp->thread());
    EXPECT_EQ(&CFileFactory::GetInstance(), seen);
}
