// Reading a file that an archive writer stores: a file that is gone, a
// folder or a pipe at its name fails at once, named, without the retry
// question; a regular file is read whole with its stamp taken before the
// first byte.
#include <gtest/gtest.h>

#include <cerrno>

#include <sys/stat.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "foundation/FailureNote.h"
#include "foundation/FileFactory.h"
#include "foundation/ResultCodes.h"
#include "foundation/SourceFile.h"

namespace
{
// Counts the factory's retry questions (declining them).
struct QuestionCounter : QObject
{
    int asked = 0;
    QMetaObject::Connection connection;
    QuestionCounter()
    {
        connection = connect(&CFileFactory::GetInstance(), &CFileFactory::SigOperationError, this,
                             [this](const QString&, int, int, int& answer) {
                                 ++asked;
                                 answer = 0;
                             });
    }
    ~QuestionCounter() override { disconnect(connection); }
};
} // namespace

TEST(SourceFile, FilesThatCannotBeReadFailAtOnceAndNamed)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    const QByteArray fifo = QFile::encodeName(dir.filePath("pipe"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    struct Case
    {
        QString name;
        QString reason;
    };
    const Case cases[] = {
        {"missing", FailureNote::SystemReason(ENOENT)},
        {"missing-folder/file", FailureNote::SystemReason(ENOENT)},
        {"folder", FailureNote::SystemReason(EISDIR)},
        {"pipe", FailureNote::SystemReason(EINVAL)},
    };
    QuestionCounter questions;
    for (const Case& c : cases) {
        FailureNote::Clear();
        const QString path = dir.filePath(c.name);
        CSourceFile file(path);
        EXPECT_EQ(file.Open(), Rc::kCannotReadFile) << qPrintable(c.name);
        const CFailureNote note = FailureNote::Take();
        EXPECT_EQ(note.path, path);
        EXPECT_EQ(note.reason, c.reason) << qPrintable(c.name);
        EXPECT_FALSE(file.Stamp().valid);
    }
    EXPECT_EQ(questions.asked, 0);
}

TEST(SourceFile, ReadsARegularFileWholeWithItsStamp)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("data");
    QByteArray content;
    for (int i = 0; i < 5000; ++i)
        content.append(char('a' + i % 26));
    {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(content), content.size());
    }
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);

    CSourceFile file(path);
    ASSERT_EQ(file.Open(), 0);
    EXPECT_TRUE(file.Stamp().valid);
    EXPECT_EQ(file.Stamp().inode, quint64(st.st_ino));
    QByteArray read;
    char piece[1024];
    for (;;) {
        const qint64 got = file.Read(piece, sizeof(piece));
        ASSERT_GE(got, 0);
        if (got == 0)
            break;
        read.append(piece, int(got));
    }
    file.Close();
    EXPECT_EQ(read, content);
    EXPECT_EQ(CheckSourceUnchanged(path, content.size(), QDateTime(), read.size(), file.Stamp()), 0);
}

// A listed file swapped for a link (to a file of the same size and time)
// before it was opened: the open follows the link, and the check after
// reading finds another entry at the name, so the linked file's contents
// are never taken for the listed file's.
TEST(SourceFile, AFileSwappedForALinkFailsTheCheckAfterReading)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString other = dir.filePath("other");
    const QString listed = dir.filePath("listed");
    const QByteArray content("not the listed file's");
    {
        QFile out(other);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(content), content.size());
    }
    const QDateTime time = QFileInfo(other).lastModified();
    ASSERT_TRUE(QFile::link(other, listed));

    CSourceFile file(listed);
    ASSERT_EQ(file.Open(), 0);
    char piece[256];
    const qint64 got = file.Read(piece, sizeof(piece));
    file.Close();
    ASSERT_EQ(got, content.size());
    FailureNote::Clear();
    EXPECT_EQ(CheckSourceUnchanged(listed, content.size(), time, got, file.Stamp()), Rc::kFailed);
    const CFailureNote note = FailureNote::Take();
    EXPECT_EQ(note.path, listed);
    EXPECT_EQ(note.reason, SourceChangedReason());
}
