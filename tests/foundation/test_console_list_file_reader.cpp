// List files read to their end whatever they are: a pipe that holds more
// than fits at once, a FIFO whose writer comes late, a FIFO nobody writes
// whose wait the cancel hook ends, and a path that cannot be opened; and the
// lines such a list holds.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "foundation/ListFileReader.h"

namespace
{
bool WriteAll(int fd, const QByteArray& bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}
} // namespace

TEST(ListFileReader, PipesAndFifosAreReadToTheirEnd)
{
    // More than a pipe holds: the writer is still writing while the reader
    // reads, and only its close ends the list.
    QByteArray many;
    for (int i = 0; i < 40000; ++i)
        many += "folder/file " + QByteArray::number(i) + ".zip\n";
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    std::thread writer([&] {
        WriteAll(ends[1], many);
        ::close(ends[1]);
    });
    SListFileRead read = ReadListFile("/dev/fd/" + QByteArray::number(ends[0]));
    writer.join();
    ::close(ends[0]);
    EXPECT_EQ(SListFileRead::Read, read.outcome) << read.error;
    EXPECT_EQ(many.size(), read.content.size());
    EXPECT_TRUE(read.content == many);

    // A FIFO whose writer opens it only once the reader is there.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray fifo = QFile::encodeName(dir.filePath("lf"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    std::thread late([&] {
        const int fd = ::open(fifo.constData(), O_WRONLY); // waits for the reader
        if (fd >= 0) {
            WriteAll(fd, "a.zq\nb.zq\n");
            ::close(fd);
        }
    });
    read = ReadListFile(fifo);
    late.join();
    EXPECT_EQ(SListFileRead::Read, read.outcome) << read.error;
    EXPECT_EQ(QByteArray("a.zq\nb.zq\n"), read.content);
}

TEST(ListFileReader, TheCancelHookEndsTheWaitForAWriterThatNeverComes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray fifo = QFile::encodeName(dir.filePath("lf"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    int wake[2];
    ASSERT_EQ(::pipe(wake), 0);
    std::atomic<bool> signalled{false};
    std::atomic<int> asked{0};
    SListFileCancel cancel;
    cancel.wakeFd = wake[0];
    cancel.requested = [&] {
        ++asked;
        return signalled.load();
    };
    // The "signal" comes once the reader has asked the hook, i.e. while it
    // waits; the wake-up makes it ask again.
    std::thread signaller([&] {
        while (asked.load() == 0)
            std::this_thread::yield();
        signalled = true;
        WriteAll(wake[1], "x");
    });
    const SListFileRead read = ReadListFile(fifo, cancel);
    signaller.join();
    ::close(wake[0]);
    ::close(wake[1]);
    EXPECT_EQ(SListFileRead::Cancelled, read.outcome);
    EXPECT_TRUE(read.content.isEmpty());

    // A hook that says so at once ends the read before any wait.
    cancel.wakeFd = -1;
    cancel.requested = [] { return true; };
    EXPECT_EQ(SListFileRead::Cancelled, ReadListFile(fifo, cancel).outcome);
}

TEST(ListFileReader, APathThatCannotBeOpenedFailsWithItsReason)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const SListFileRead read = ReadListFile(QFile::encodeName(dir.filePath("none.txt")));
    EXPECT_EQ(SListFileRead::Failed, read.outcome);
    EXPECT_EQ(ENOENT, read.error);
}

TEST(ListFileReader, LinesOfAList)
{
    const struct
    {
        QByteArray content;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"a.zip", {"a.zip"}},
        {"a.zip\n", {"a.zip"}},
        {"a.zip\r\n\r\nb \xc3\xa9.zip\r\n", {"a.zip", "", QString::fromUtf8("b \xc3\xa9.zip")}},
        {"\xef\xbb\xbf" "a.zip\nb.zip", {"a.zip", "b.zip"}},
        {"\n\n", {"", ""}},
        {" a.zip \n", {" a.zip "}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.lines, ListFileLines(c.content)) << c.content.toStdString();
}
