// The program starter: programs started detached with split arguments and
// no shell, everything else handed to the desktop (caught here by URL
// handlers, since the offscreen platform opens nothing).
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "desktop/Spawner.h"
#include "support/TestFiles.h"
#include "support/TestTimeouts.h"

// Runs CSpawner::exec against two kinds of evidence: a started program leaves args.txt in the
// case's temporary directory, while a path or address handed to the desktop lands in this
// recorder's list. The fixture registers the recorder for the file, http and https schemes before
// each case and takes it off again afterwards. Since a start is detached, the cases poll for the
// file, and they check the recorder to see which of the two ways exec took.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

namespace
{
// Writes its arguments, one a line, to the file named by its first
// argument's neighbour "args.txt".
QString RecordingProgram(const QTemporaryDir& dir)
{
    const QString path = dir.filePath("record args");
    // The script fills a .tmp file and renames it at the end, so a reader polling for args.txt
    // finds it complete, not half written.
    TestFiles::Write(path, QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1.tmp'\n"
                                          "mv '%1.tmp' '%1'\n")
                               .arg(dir.filePath("args.txt"))
                               .toUtf8());
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// Polls because a detached program gives no process to wait on. A file left by an earlier start
// would be returned at once, so it must be removed between two starts.
QByteArray WaitForArgs(const QTemporaryDir& dir)
{
    const QString file = dir.filePath("args.txt");
    QElapsedTimer timer;
    timer.start();
    while (!QFile::exists(file) && timer.elapsed() < CeilingMs(10000))
        QTest::qWait(20);
    return TestFiles::Read(file);
}

class SpawnerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        for (const char* scheme : {"file", "http", "https"})
            QDesktopServices::setUrlHandler(scheme, &recorder, "open");
    }
    void TearDown() override
    {
        // The handlers hold a pointer to the recorder, so they are taken off before the fixture
        // destroys it.
        for (const char* scheme : {"file", "http", "https"})
            QDesktopServices::unsetUrlHandler(scheme);
    }

    QTemporaryDir dir;
    UrlRecorder recorder;
};

TEST_F(SpawnerTest, EmptyPathStartsNothing)
{
    EXPECT_EQ(-1, CSpawner::exec(QString(), "download_update"));
    EXPECT_EQ(-1, CSpawner::exec(QString()));
    EXPECT_TRUE(recorder.urls.isEmpty());
}

TEST_F(SpawnerTest, ArgumentsAreSplitAtBlanksAndThePathIsPassedWhole)
{
    const QString program = RecordingProgram(dir); // its name holds a blank
    EXPECT_EQ(0, CSpawner::exec(program, "  download_update  ", 1));
    EXPECT_EQ("download_update\n", WaitForArgs(dir));
    // Without this the second wait would find the first run's file and compare old arguments.
    QFile::remove(dir.filePath("args.txt"));

    // Splits into three arguments: "a", "b;rm" and "c". The double blank adds no empty argument,
    // and the semicolon stays plain text because no shell reads it.
    EXPECT_EQ(0, CSpawner::exec(program, "a  b;rm c", 0));
    EXPECT_EQ("a\nb;rm\nc\n", WaitForArgs(dir));
    EXPECT_TRUE(recorder.urls.isEmpty());
}

TEST_F(SpawnerTest, ProgramThatCannotStartGivesMinusOne)
{
    EXPECT_EQ(-1, CSpawner::exec(dir.filePath("no such program"), "x"));
}

TEST_F(SpawnerTest, NoArgumentsOrBlanksOnlyHandThePathToTheDesktop)
{
    const QString program = RecordingProgram(dir);
    EXPECT_EQ(0, CSpawner::exec(program, "   "));
    // In a URL, "#" and "?" would begin a fragment and a query; the path comes back whole below
    // only if both were escaped.
    EXPECT_EQ(0, CSpawner::exec(dir.filePath("a file#1?.txt")));
    ASSERT_EQ(2, recorder.urls.size());
    EXPECT_EQ(QUrl::fromLocalFile(program), recorder.urls.at(0));
    EXPECT_EQ(dir.filePath("a file#1?.txt"), recorder.urls.at(1).toLocalFile());
    // Gives a wrongly started program time to write its file, since the check below is for an
    // absence.
    QTest::qWait(200);
    EXPECT_FALSE(QFile::exists(dir.filePath("args.txt"))); // not started as a program
}

TEST_F(SpawnerTest, OnlyAWebAddressTextOpensAsOne)
{
    EXPECT_EQ(0, CSpawner::exec("https://example.invalid/support.jsp?build_id=7"));
    // Has the http scheme but no "//" after it, and is expected to be taken as a path.
    EXPECT_EQ(0, CSpawner::exec("http:relative"));
    EXPECT_EQ(0, CSpawner::exec("mailto:x@example.invalid"));
    ASSERT_EQ(3, recorder.urls.size());
    EXPECT_EQ(QUrl("https://example.invalid/support.jsp?build_id=7"), recorder.urls.at(0));
    // Anything else is a path, whatever it looks like.
    EXPECT_TRUE(recorder.urls.at(1).isLocalFile());
    EXPECT_TRUE(recorder.urls.at(2).isLocalFile());
}
} // namespace

#include "test_spawner.moc"
