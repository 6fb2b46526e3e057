// The stream of a newly created file: it keeps what fits for the writer
// thread, writes a larger file through as it comes, in order, and a write
// that fails is kept as the file's failure while the plug-in reads on.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include "backends/sevenzip/OutNewFileStream.h"
#include "support/TestFiles.h"

TEST(OutNewFileStream, KeepsWhatFitsAndWritesTheRestThroughInOrder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct
    {
        const char* name;
        QList<QByteArray> pieces;
        QByteArray kept;     // left for the writer
        QByteArray onDisk;   // written through by the stream itself
    } cases[] = {
        {"fits", {"abc", "defg"}, "abcdefg", ""},
        {"exactly the limit", {"0123456789"}, "0123456789", ""},
        {"grows past it", {"abcdef", "ghijkl", "mn"}, "", "abcdefghijklmn"},
        {"one piece past it", {"0123456789X"}, "", "0123456789X"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        ASSERT_GE(fd, 0);
        z7::CPtr<z7::COutNewFileStream> stream(new z7::COutNewFileStream(fd, 10));
        qint64 total = 0;
        for (const QByteArray& piece : c.pieces) {
            std::uint32_t processed = 0;
            EXPECT_EQ(stream->Write(piece.constData(), std::uint32_t(piece.size()), &processed), z7::S_OK);
            EXPECT_EQ(processed, std::uint32_t(piece.size()));
            total += piece.size();
        }
        EXPECT_EQ(stream->Size(), total);
        EXPECT_EQ(stream->Failure(), 0);
        EXPECT_EQ(stream->TakeKept(), c.kept);
        ::close(fd);
        EXPECT_EQ(TestFiles::Read(path), c.onDisk);
    }
}

TEST(OutNewFileStream, AFailedWriteIsKeptAndLaterDataTakenUnwritten)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("refused");
    // A descriptor that takes no writes, as a full disk takes none.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    ASSERT_GE(fd, 0);
    z7::CPtr<z7::COutNewFileStream> stream(new z7::COutNewFileStream(fd, 4));
    for (const QByteArray& piece : {QByteArray("abc"), QByteArray("defgh"), QByteArray("ij")}) {
        std::uint32_t processed = 0;
        EXPECT_EQ(stream->Write(piece.constData(), std::uint32_t(piece.size()), &processed), z7::S_OK);
        EXPECT_EQ(processed, std::uint32_t(piece.size()));
    }
    EXPECT_EQ(stream->Failure(), EBADF);
    EXPECT_TRUE(stream->TakeKept().isEmpty());
    ::close(fd);
}
