// The writer thread that finishes extracted files: every file handed over
// comes back once, written whole with its time and permissions, or failed
// with the system's reason and removed; more files than it lets wait at
// once still all get through.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/ExtractedFileWriter.h"
#include "support/TestFiles.h"

namespace {

int CreateForWriter(const QString& path, int flags = O_WRONLY)
{
    return ::open(QFile::encodeName(path).constData(), flags | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}

} // namespace

TEST(ExtractedFileWriter, EveryFileComesBackWrittenWithItsTimeAndMode)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Past the number of files and of bytes that may wait at once.
    const int count = 300;
    const qint64 modified = QDateTime(QDate(2020, 5, 17), QTime(8, 30, 0), Qt::UTC).toMSecsSinceEpoch();
    CExtractedFileWriter writer;
    QSet<quint64> tags;
    for (int i = 0; i < count; ++i) {
        CExtractedFileWriter::CFile file;
        file.path = dir.filePath(QStringLiteral("f%1").arg(i));
        file.fd = CreateForWriter(file.path);
        ASSERT_GE(file.fd, 0);
        file.data = QByteArray(i % 7 == 0 ? (256 << 10) : i, char('a' + i % 26));
        file.size = file.data.size();
        file.modifiedMs = i % 2 == 0 ? modified : 0;
        file.permissions = i % 3 == 0 ? 0600 : -1;
        file.tag = quint64(i) + 1;
        writer.Submit(std::move(file));
    }
    QVector<CExtractedFileWriter::COutcome> outcomes = writer.Collect();
    outcomes += writer.Drain();
    EXPECT_EQ(writer.Pending(), 0);
    ASSERT_EQ(outcomes.size(), count);
    for (const CExtractedFileWriter::COutcome& outcome : outcomes) {
        const int i = int(outcome.tag) - 1;
        SCOPED_TRACE(i);
        EXPECT_FALSE(tags.contains(outcome.tag));
        tags.insert(outcome.tag);
        EXPECT_EQ(outcome.systemError, 0);
        EXPECT_EQ(outcome.path, dir.filePath(QStringLiteral("f%1").arg(i)));
        const QByteArray expected(i % 7 == 0 ? (256 << 10) : i, char('a' + i % 26));
        EXPECT_EQ(outcome.size, expected.size());
        EXPECT_EQ(TestFiles::Read(outcome.path), expected);
        const QFileInfo info(outcome.path);
        if (i % 2 == 0) {
            EXPECT_EQ(info.lastModified().toMSecsSinceEpoch(), modified);
        }
        struct stat st;
        ASSERT_EQ(::stat(QFile::encodeName(outcome.path).constData(), &st), 0);
        if (i % 3 == 0) {
            EXPECT_EQ(st.st_mode & 07777, 0600u);
        }
    }
}

// A file whose data cannot be written (here its descriptor takes no
// writes, as a full disk takes none) fails with the system's reason and is
// not left behind; the files around it are not touched by that.
TEST(ExtractedFileWriter, AFailedWriteIsReportedAndItsFileRemoved)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    CExtractedFileWriter writer;
    const char* names[] = {"before", "refused", "after"};
    for (const char* name : names) {
        CExtractedFileWriter::CFile file;
        file.path = dir.filePath(QString::fromLatin1(name));
        const bool refused = QByteArray(name) == "refused";
        file.fd = CreateForWriter(file.path, refused ? O_RDONLY : O_WRONLY);
        ASSERT_GE(file.fd, 0);
        file.data = QByteArray(name);
        file.size = file.data.size();
        file.tag = refused ? 2 : 1;
        writer.Submit(std::move(file));
    }
    const QVector<CExtractedFileWriter::COutcome> outcomes = writer.Drain();
    ASSERT_EQ(outcomes.size(), 3);
    for (const CExtractedFileWriter::COutcome& outcome : outcomes) {
        SCOPED_TRACE(outcome.path.toStdString());
        if (outcome.tag == 2) {
            EXPECT_EQ(outcome.systemError, EBADF);
            EXPECT_FALSE(QFileInfo::exists(outcome.path));
        } else {
            EXPECT_EQ(outcome.systemError, 0);
            EXPECT_EQ(TestFiles::Read(outcome.path), QFileInfo(outcome.path).fileName().toLatin1());
        }
    }
    EXPECT_TRUE(writer.Drain().isEmpty());
}

// Files are shared among the threads by folder and a thread takes them a
// batch at a time: files created by the writer in many folders, on more
// threads than there are batches to fill, each short of a batch, all get
// created, and Collect, Wait and Drain see every one exactly once, also
// when the files waiting reach the limit before any thread's batch is full.
TEST(ExtractedFileWriter, FilesOfManyFoldersOnManyThreadsAllComeBack)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct CCase
    {
        int threads;
        int folders;
        int files;
    };
    const CCase cases[] = {{1, 1, 40}, {2, 3, 70}, {8, 40, 300}, {16, 200, 200}};
    int round = 0;
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.threads);
        const QString top = dir.filePath(QStringLiteral("r%1").arg(round++));
        for (int f = 0; f < c.folders; ++f)
            ASSERT_TRUE(QDir().mkpath(QStringLiteral("%1/d%2").arg(top).arg(f)));
        CExtractedFileWriter writer(c.threads);
        QVector<CExtractedFileWriter::COutcome> outcomes;
        for (int i = 0; i < c.files; ++i) {
            CExtractedFileWriter::CFile file;
            file.path = QStringLiteral("%1/d%2/f%3").arg(top).arg(i % c.folders).arg(i);
            file.data = QByteArray::number(i);
            file.size = file.data.size();
            file.permissions = 0640;
            file.tag = quint64(i) + 1;
            writer.Submit(std::move(file));
            if (i % 50 == 49)
                outcomes += writer.Collect();
        }
        writer.Wait();
        EXPECT_EQ(writer.Pending(), c.files - outcomes.size());
        outcomes += writer.Drain();
        EXPECT_EQ(writer.Pending(), 0);
        ASSERT_EQ(outcomes.size(), c.files);
        QSet<quint64> tags;
        for (const CExtractedFileWriter::COutcome& outcome : outcomes) {
            const int i = int(outcome.tag) - 1;
            SCOPED_TRACE(i);
            EXPECT_FALSE(tags.contains(outcome.tag));
            tags.insert(outcome.tag);
            EXPECT_EQ(outcome.systemError, 0);
            EXPECT_EQ(TestFiles::Read(outcome.path), QByteArray::number(i));
            struct stat st;
            ASSERT_EQ(::stat(QFile::encodeName(outcome.path).constData(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, 0640u);
        }
    }
}
