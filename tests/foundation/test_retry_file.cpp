// Retrying file access: questions from a worker thread answered on the main
// thread, retries that resume where the failure happened, and how a declined
// retry ends the operation on each kind of thread. Failures are injected.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include "support/ScriptedQuestions.h"
#include "foundation/FileFactory.h"
#include "foundation/RetryFile.h"
#include "foundation/ThreadChecker.h"
#include "support/TestFiles.h"
#include "support/TestTimeouts.h"

namespace
{
// Answers the factory's questions on the main thread from a script; an
// empty script declines.
struct RetryListener : QObject
{
    // One question as it arrived, kept so that a test can check after the worker has ended what
    // was asked and on which thread.
    struct Question
    {
        QString path;
        int operation;
        bool onMainThread;
    };
    // Taken from the front, one for each question: 1 means try again, 0 means give up.
    QList<int> answers;
    QList<Question> asked;
    QMetaObject::Connection connection;

    RetryListener()
    {
        // The factory is a single shared object, so this hears the questions about files from any
        // thread. The answer goes back through a reference, which is of use only while the asking
        // side waits for the slot to return.
        connection = connect(&CFileFactory::GetInstance(), &CFileFactory::SigOperationError, this,
                             [this](const QString& path, int operation, int, int& answer) {
                                 asked.append({path, operation, QThread::currentThread() == qApp->thread()});
                                 answer = answers.isEmpty() ? 0 : answers.takeFirst();
                             });
    }
    // Done here rather than left to QObject, whose destructor runs after the two lists are already
    // gone; a question arriving in between would touch them.
    ~RetryListener() override { disconnect(connection); }
};

// Runs work on a new thread (registered with the thread checker when asked)
// while the main event loop delivers the questions.
bool RunWorker(const std::function<void()>& work, bool registered)
{
    // The lambda borrows work and registered by reference, so the thread has to end before this
    // function returns.
    QScopedPointer<QThread> thread(QThread::create([&] {
        const unsigned long self = CThreadChecker::CurrentId();
        // Whether the id is on the checker's list decides how a declined retry ends. A failed
        // ASSERT inside work returns from work alone, so the id is still removed, but an exception
        // must be caught within work.
        if (registered)
            CThreadChecker::GetInstance().push_back(self);
        work();
        if (registered)
            CThreadChecker::GetInstance().remove(self);
    }));
    QEventLoop loop;
    // Connected before the start, so even a worker that ends at once is noticed: its quit waits in
    // the event queue until the loop runs.
    QObject::connect(thread.data(), &QThread::finished, &loop, &QEventLoop::quit);
    // A worker that hangs would keep the loop running for ever; the timer ends it, and the wait
    // below then returns false, which fails the calling test.
    QTimer::singleShot(CeilingMs(30000), &loop, &QEventLoop::quit);
    thread->start();
    loop.exec();
    return thread->wait(CeilingMs(1000));
}

// Fails the n-th attempt (counting from 1) of one operation, once.
CRetryFile::FailureHook FailNth(CRetryFile::Operation which, int n, QList<int>* log = nullptr)
{
    // The hook may be copied when it is stored, and a shared counter makes all copies count
    // together. A plain captured int could not be changed in this lambda either.
    auto count = std::make_shared<int>(0);
    return [=](CRetryFile::Operation op) {
        // Notes each operation, not just the one to fail, and through a pointer, so the list must
        // outlive the hook.
        if (log)
            log->append(op);
        // Other operations leave the counter alone, because && stops at the first false. With n =
        // 3 the first two attempts pass, the third fails, and the retry is the fourth and passes.
        return op == which && ++*count == n;
    };
}

// The i / 251 term keeps the bytes from repeating every 256: byte 0 is 0 and byte 256 is 1, where
// i * 7 alone would give 0 for both. A read that resumes 256 bytes off therefore shows.
QByteArray Pattern(int size)
{
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = char((i * 7 + i / 251) & 0xff);
    return data;
}

} // namespace

TEST(RetryFile, RetriedReadResumesAtTheSamePosition)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("data.bin");
    const QByteArray original = Pattern(200000);
    TestFiles::Write(path, original);

    RetryListener listener;
    listener.answers = {1};
    QByteArray read;
    QList<int> attempts;
    ASSERT_TRUE(RunWorker(
        [&] {
            QSharedPointer<CRetryFile> file = CFileFactory::GetInstance().GetNewFile(path);
            // Set before the file is opened, so that the first open stands at index 0 of the log
            // and any later one proves a reopening.
            file->SetFailureHook(FailNth(CRetryFile::OpRead, 3, &attempts));
            ASSERT_TRUE(file->open(QIODevice::ReadOnly));
            while (!file->atEnd())
            {
                const QByteArray chunk = file->read(3000);
                // With no progress atEnd() would stay false for ever; this leaves the loop
                // instead.
                ASSERT_FALSE(chunk.isEmpty());
                read += chunk;
            }
            EXPECT_EQ(file->openMode(), QIODevice::ReadOnly);
        },
        true));
    // One question for one injected failure: the reads that worked asked nothing, and the first
    // retry was enough.
    ASSERT_EQ(listener.asked.size(), 1);
    EXPECT_EQ(listener.asked[0].operation, CRetryFile::OpRead);
    EXPECT_EQ(listener.asked[0].path, QDir(dir.path()).absoluteFilePath("data.bin"));
    EXPECT_TRUE(listener.asked[0].onMainThread);
    EXPECT_TRUE(attempts.contains(CRetryFile::OpOpen) && attempts.lastIndexOf(CRetryFile::OpOpen) > 0)
        << "the retry did not reopen the file";
    EXPECT_EQ(read.size(), original.size());
    EXPECT_TRUE(read == original) << "the retried read did not resume where it failed";
}

// A write-only file is reopened without truncation, and the data written
// before the failure and after the retry both stay.
TEST(RetryFile, RetriedSeekKeepsAWriteOnlyFileIntact)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("out/volume.zq"); // the folder is made on open
    RetryListener listener;
    listener.answers = {1, 1};
    ASSERT_TRUE(RunWorker(
        [&] {
            QSharedPointer<CRetryFile> file = CFileFactory::GetInstance().GetNewFile(path);
            ASSERT_TRUE(file->open(QIODevice::WriteOnly));
            ASSERT_EQ(file->write(QByteArray(1000, 'a')), 1000);
            // Puts the 1000 bytes into the file before any failure, so a reopening that truncates
            // would lose them and show in the final comparison.
            ASSERT_TRUE(file->flush());
            file->SetFailureHook(FailNth(CRetryFile::OpSeek, 1));
            ASSERT_TRUE(file->seek(10));
            ASSERT_EQ(file->write("XYZ"), 3);
            // Buffered data written before a failed seek lands where it belongs.
            ASSERT_TRUE(file->seek(1000));
            ASSERT_EQ(file->write("tail"), 4);
            // A new hook with its own counter; the earlier one has passed its single failure and
            // would not fire again.
            file->SetFailureHook(FailNth(CRetryFile::OpSeek, 1));
            ASSERT_TRUE(file->seek(500));
            ASSERT_EQ(file->write("mid"), 3);
            file->close();
        },
        false));
    EXPECT_EQ(listener.asked.size(), 2);
    // The replacements keep the length, so the offsets stay true: 1000 bytes with "XYZ" at 10,
    // then "tail" at 1000 to make 1004, then "mid" at 500.
    QByteArray expected(1000, 'a');
    expected.replace(10, 3, "XYZ");
    expected += "tail";
    expected.replace(500, 3, "mid");
    EXPECT_TRUE(TestFiles::Read(path) == expected);
}

TEST(RetryFile, RetriedReadOfAReadWriteFileKeepsItsContent)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("rw.bin");
    const QByteArray original = Pattern(50000);
    TestFiles::Write(path, original);
    RetryListener listener;
    listener.answers = {1};
    QByteArray read;
    ASSERT_TRUE(RunWorker(
        [&] {
            QSharedPointer<CRetryFile> file = CFileFactory::GetInstance().GetNewFile(path);
            ASSERT_TRUE(file->open(QIODevice::ReadWrite));
            // Moves away from the start before the hook is set, so a retry that reopens the file
            // but forgets the position would return bytes from 0 instead of 20000.
            ASSERT_TRUE(file->seek(20000));
            file->SetFailureHook(FailNth(CRetryFile::OpRead, 1));
            read = file->read(100);
        },
        false));
    EXPECT_EQ(listener.asked.size(), 1);
    EXPECT_TRUE(read == original.mid(20000, 100));
    EXPECT_TRUE(TestFiles::Read(path) == original);
}

// A declined retry: -9 on a registered worker, the plain failure on any
// other thread that is not the main thread.
TEST(RetryFile, DeclinedRetryOnWorkerThreads)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("d.bin");
    TestFiles::Write(path, Pattern(10000));

    for (const bool registered : {true, false})
    {
        // Made anew for each round, so the count of questions starts at zero.
        RetryListener listener; // declines
        std::atomic<qint64> thrown{0};
        // Starts at a value the read cannot give for a buffer of 10, so a read that never ran is
        // not taken for one that failed. The results are atomic because the worker writes them and
        // the main thread reads them.
        std::atomic<qint64> readResult{99};
        std::atomic<bool> seekResult{true};
        ASSERT_TRUE(RunWorker(
            [&] {
                try
                {
                    QSharedPointer<CRetryFile> file = CFileFactory::GetInstance().GetNewFile(path);
                    ASSERT_TRUE(file->open(QIODevice::ReadOnly));
                    file->SetFailureHook([](CRetryFile::Operation op) { return op == CRetryFile::OpSeek; });
                    seekResult = file->seek(100);
                    file->SetFailureHook([](CRetryFile::Operation op) { return op == CRetryFile::OpRead; });
                    char buffer[10];
                    readResult = file->read(buffer, sizeof buffer);
                }
                catch (long long code)
                {
                    // A handler for long long takes no int, so the thrown type is part of what is
                    // checked here.
                    thrown = code;
                }
            },
            registered));
        if (registered)
        {
            EXPECT_EQ(thrown, -9);
            // The exception leaves at the seek, so the read is never reached and asks nothing. On
            // the unregistered thread the seek returns false, the read is still tried, and there
            // are two questions.
            EXPECT_EQ(listener.asked.size(), 1);
        }
        else
        {
            EXPECT_EQ(thrown, 0);
            EXPECT_FALSE(seekResult);
            EXPECT_EQ(readResult, -1);
            EXPECT_EQ(listener.asked.size(), 2);
        }
    }
}

TEST(RetryFile, MainThreadNeverAsksAndThrowsMinusOne)
{
    QTemporaryDir dir;
    RetryListener listener;
    // The script would agree to a retry, so the exception cannot come from a declined question.
    listener.answers = {1};
    QSharedPointer<CRetryFile> file = CFileFactory::GetInstance().GetNewFile(dir.filePath("missing.bin"));
    try
    {
        file->open(QIODevice::ReadOnly);
        FAIL() << "no exception";
    }
    catch (long long code)
    {
        EXPECT_EQ(code, -1);
    }
    EXPECT_TRUE(listener.asked.isEmpty());
}

TEST(RetryFile, EndOfAnExistingFileIsNoFault)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("short.bin");
    TestFiles::Write(path, "12345");
    RetryListener listener;
    // Retries are on offer, so a wrongly asked question would end up in the list, which must stay
    // empty.
    listener.answers = {1, 1, 1};
    std::atomic<bool> seekPastEnd{true};
    std::atomic<qint64> readAtEnd{99};
    ASSERT_TRUE(RunWorker(
        [&] {
            QSharedPointer<CRetryFile> file = CFileFactory::GetInstance().GetNewFile(path);
            ASSERT_TRUE(file->open(QIODevice::ReadOnly));
            EXPECT_FALSE(file->seek(-1));
            // Every operation but opening now fails, yet seeking to 9 in a file of 5 bytes must
            // just return false, with no question and no exception on this registered thread.
            file->SetFailureHook([](CRetryFile::Operation op) { return op != CRetryFile::OpOpen; });
            seekPastEnd = file->seek(9);
            // The hook is lifted so that the move to the end at 5 succeeds; the read that follows
            // then starts at the end of the file and gives -1 without asking.
            file->SetFailureHook({});
            ASSERT_TRUE(file->seek(5));
            file->SetFailureHook([](CRetryFile::Operation op) { return op == CRetryFile::OpRead; });
            char buffer[4];
            readAtEnd = file->read(buffer, sizeof buffer);
        },
        true));
    EXPECT_FALSE(seekPastEnd);
    EXPECT_EQ(readAtEnd, -1);
    EXPECT_TRUE(listener.asked.isEmpty());
}

TEST(RetryFile, OnlyOpeningForWritingCreatesMissingFolders)
{
    QTemporaryDir dir;
    RetryListener listener; // declines
    std::atomic<bool> readOpened{true};
    std::atomic<bool> writeOpened{false};
    ASSERT_TRUE(RunWorker(
        [&] {
            readOpened = CFileFactory::GetInstance().GetNewFile(dir.filePath("r/s/file"))->open(QIODevice::ReadOnly);
            writeOpened = CFileFactory::GetInstance().GetNewFile(dir.filePath("w/s/file"))->open(QIODevice::WriteOnly);
        },
        false));
    EXPECT_FALSE(readOpened);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("r"))) << "a read created folders";
    EXPECT_TRUE(writeOpened);
    EXPECT_TRUE(QFileInfo(dir.filePath("w/s/file")).isFile());
    // The one question comes from the failed open for reading; it is declined, and on an
    // unregistered thread that gives a plain false.
    ASSERT_EQ(listener.asked.size(), 1);
    EXPECT_EQ(listener.asked[0].operation, CRetryFile::OpOpen);
}

TEST(RetryFile, RetriedOpenSucceedsOnceTheFailureIsGone)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("late.bin");
    RetryListener listener;
    listener.answers = {1};
    std::atomic<bool> opened{false};
    // A second slot on the same signal, run after the listener's own, creates the file while the
    // question is still open, so the retry finds it. The listener is its context, so the
    // connection ends with it, before path goes away.
    QObject::connect(&CFileFactory::GetInstance(), &CFileFactory::SigOperationError, &listener,
                     [&](const QString&, int, int, int&) { TestFiles::Write(path, "now here"); });
    ASSERT_TRUE(RunWorker([&] { opened = CFileFactory::GetInstance().GetNewFile(path)->open(QIODevice::ReadOnly); },
                          true));
    EXPECT_TRUE(opened);
    EXPECT_EQ(listener.asked.size(), 1);
}
