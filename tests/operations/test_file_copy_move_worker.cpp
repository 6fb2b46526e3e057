// The copy and move worker: free names for copies into their own folder,
// the replace and rename answers, links recreated with their own text,
// special files, free space, moves by rename and across file systems, and
// a replaced destination that survives a failed move, and failures named
// by the user's file with the system's reason.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScopedPointer>
#include <QTemporaryDir>
#include <QThread>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/RetryQuestion.h"
#include "foundation/FileFactory.h"
#include "foundation/FileSystemTools.h"
#include "operations/FileCopyMoveWorker.h"
#include "operations/ProgressEmiter.h"
#include "operations/QuestionFront.h"
#include "support/ClosedFolder.h"
#include "support/ScriptedQuestions.h"
#include "support/TestFiles.h"
#include "support/TestTimeouts.h"
#include "support/WorkerRunner.h"

namespace
{
// The worker with a free space of the test's choosing.
class CSpaceWorker : public CFileCopyMoveWorker
{
public:
    using CFileCopyMoveWorker::CFileCopyMoveWorker;
    qint64 freeSpace = -1;
    mutable QString askedFolder;

protected:
    qint64 GetTargetFreeSpace(const QString& folder) const override
    {
        askedFolder = folder;
        return freeSpace;
    }
};

// Runs the worker as the progress dialog would, the move question included.
qint64 RunCopyMove(CFileCopyMoveWorker& worker)
{
    QObject context;
    CFileCopyMoveWorker* w = &worker;
    QObject::connect(worker.ProgressEmitter(), &IBaseProgressEmiter::MoveReadOnlySig, &context,
                     [w](CAskFileInfo src, QString) { w->BidMoveReadOnly(::AskMove(src)); });
    return RunWorkerThread(worker);
}

qint64 Copy(const QStringList& sources, const QString& target, QStringList* results = nullptr)
{
    CFileCopyMoveWorker worker(sources, target, false);
    const qint64 rc = RunCopyMove(worker);
    if (results)
        *results = worker.GetResultList(false);
    return rc;
}

qint64 Move(const QStringList& sources, const QString& target)
{
    CFileCopyMoveWorker worker(sources, target, true);
    return RunCopyMove(worker);
}

QStringList AskedFunctions()
{
    QStringList names;
    for (const CAskedQuestion& q : ScriptedQuestions::Asked())
        names.append(q.function);
    return names;
}

CBidFileInfo Answer(EnProcessingFileMode mode, const QString& newName = QString())
{
    CBidFileInfo answer;
    answer.overwrite = mode;
    answer.newName = newName;
    return answer;
}

// A folder on another file system than the temporary folder, when the
// machine has one (/dev/shm is a tmpfs on Linux).
QSharedPointer<QTemporaryDir> OtherFileSystem(const QString& than)
{
    struct stat a, b;
    if (::stat("/dev/shm", &a) != 0 || ::stat(QFile::encodeName(than).constData(), &b) != 0 || a.st_dev == b.st_dev)
        return {};
    auto dir = QSharedPointer<QTemporaryDir>::create(QStringLiteral("/dev/shm/zq-test-XXXXXX"));
    return dir->isValid() ? dir : QSharedPointer<QTemporaryDir>();
}

class FileCopyMoveWorker : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_tmp.isValid());
        ScriptedQuestions::Reset();
    }
    void TearDown() override { ScriptedQuestions::Reset(); }
    QString P(const QString& rel) const { return m_tmp.path() + "/" + rel; }
    QTemporaryDir m_tmp;
};
} // namespace

TEST_F(FileCopyMoveWorker, CopiesIntoTheirOwnFolderUnderFreeNames)
{
    TestFiles::Write(P("src/a.txt"), "alpha");
    TestFiles::Write(P("src/d/sub/b.txt"), "beta");
    QDir().mkpath(P("src/d/empty"));

    QStringList results;
    ASSERT_EQ(Copy({P("src/a.txt"), P("src/d")}, P("src"), &results), 0);
    EXPECT_EQ(TestFiles::Read(P("src/a - Copy.txt")), "alpha");
    EXPECT_EQ(TestFiles::Read(P("src/d - Copy/sub/b.txt")), "beta");
    EXPECT_TRUE(QFileInfo(P("src/d - Copy/empty")).isDir());
    EXPECT_TRUE(results.contains(P("src/a - Copy.txt")));
    EXPECT_TRUE(results.contains(P("src/d - Copy")));
    EXPECT_TRUE(ScriptedQuestions::Asked().isEmpty());

    // Again: the next free names count on.
    ASSERT_EQ(Copy({P("src/a.txt"), P("src/d")}, P("src")), 0);
    EXPECT_EQ(TestFiles::Read(P("src/a - Copy 1.txt")), "alpha");
    EXPECT_EQ(TestFiles::Read(P("src/d - Copy 1/sub/b.txt")), "beta");
    EXPECT_EQ(TestFiles::Read(P("src/a.txt")), "alpha");
}

TEST_F(FileCopyMoveWorker, RenameAllNamesLaterCollisionsWithACounter)
{
    TestFiles::Write(P("src/a.txt"), "new a");
    TestFiles::Write(P("src/b.txt"), "new b");
    TestFiles::Write(P("dst/a.txt"), "old a");
    TestFiles::Write(P("dst/b.txt"), "old b");
    ScriptedQuestions::PushOverwrite(Answer(CFMD_RENAME_ALL, "a 1.txt"));

    ASSERT_EQ(Copy({P("src/a.txt"), P("src/b.txt")}, P("dst")), 0);
    EXPECT_EQ(AskedFunctions(), QStringList({"AskOverwriteFile"}));
    EXPECT_EQ(TestFiles::Read(P("dst/a 1.txt")), "new a");
    EXPECT_EQ(TestFiles::Read(P("dst/b 1.txt")), "new b");
    EXPECT_EQ(TestFiles::Read(P("dst/a.txt")), "old a");
    EXPECT_EQ(TestFiles::Read(P("dst/b.txt")), "old b");
}

TEST_F(FileCopyMoveWorker, ReplaceSkipAndCancelAnswers)
{
    TestFiles::Write(P("src/1.txt"), "n1");
    TestFiles::Write(P("src/2.txt"), "n2");
    TestFiles::Write(P("src/3.txt"), "n3");
    for (const char* name : {"1.txt", "2.txt", "3.txt"})
        TestFiles::Write(P(QString("dst/") + name), "old");
    const QStringList sources = {P("src/1.txt"), P("src/2.txt"), P("src/3.txt")};

    // Replace one, skip one, cancel at the third.
    ScriptedQuestions::PushOverwrite(Answer(CFMD_REPLACE));
    ScriptedQuestions::PushOverwrite(Answer(CFMD_SKIP));
    ScriptedQuestions::PushOverwrite(Answer(CFMD_CANCEL));
    EXPECT_EQ(Copy(sources, P("dst")), -9);
    EXPECT_EQ(TestFiles::Read(P("dst/1.txt")), "n1");
    EXPECT_EQ(TestFiles::Read(P("dst/2.txt")), "old");
    EXPECT_EQ(TestFiles::Read(P("dst/3.txt")), "old");

    // Skip all asks once.
    ScriptedQuestions::Reset();
    ScriptedQuestions::PushOverwrite(Answer(CFMD_SKIP_ALL));
    EXPECT_EQ(Copy(sources, P("dst")), 0);
    EXPECT_EQ(ScriptedQuestions::Asked().size(), 1);
    EXPECT_EQ(TestFiles::Read(P("dst/3.txt")), "old");

    // A read-only destination is asked about once more.
    ScriptedQuestions::Reset();
    ASSERT_TRUE(QFile::setPermissions(P("dst/3.txt"), QFile::ReadOwner));
    ScriptedQuestions::PushOverwrite(Answer(CFMD_REPLACE));
    ScriptedQuestions::PushOverwriteReadOnly(CFMD_REPLACE);
    EXPECT_EQ(Copy({P("src/3.txt")}, P("dst")), 0);
    EXPECT_EQ(AskedFunctions(), QStringList({"AskOverwriteFile", "AskOverwriteReadOnly"}));
    EXPECT_EQ(TestFiles::Read(P("dst/3.txt")), "n3");

    // With questions off every destination is replaced.
    ScriptedQuestions::Reset();
    TestFiles::Write(P("src/1.txt"), "quiet");
    CFileCopyMoveWorker quiet({P("src/1.txt")}, P("dst"), false);
    quiet.SetQuestionsOn(false);
    EXPECT_EQ(RunCopyMove(quiet), 0);
    EXPECT_TRUE(ScriptedQuestions::Asked().isEmpty());
    EXPECT_EQ(TestFiles::Read(P("dst/1.txt")), "quiet");
}

TEST_F(FileCopyMoveWorker, ProgressReachesTheTotalWithSkippedFiles)
{
    TestFiles::Write(P("src/a"), QByteArray(300, 'a'));
    TestFiles::Write(P("src/b"), QByteArray(200, 'b'));
    TestFiles::Write(P("dst/b"), "old");
    ScriptedQuestions::PushOverwrite(Answer(CFMD_SKIP));

    CFileCopyMoveWorker worker({P("src/a"), P("src/b")}, P("dst"), false);
    qint64 overall = -1;
    qint64 done = 0;
    QObject context;
    QObject::connect(worker.ProgressEmitter(), &IBaseProgressEmiter::SetOverallProgressSig, &context,
                     [&](verylong total) { overall = total; });
    QObject::connect(worker.ProgressEmitter(), &IBaseProgressEmiter::SetCurrentProgressDeltaSig, &context,
                     [&](verylong delta) { done += delta; });
    ASSERT_EQ(RunCopyMove(worker), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(overall, 500);
    EXPECT_EQ(done, 500);
    EXPECT_EQ(TestFiles::Read(P("dst/b")), "old");
}

TEST_F(FileCopyMoveWorker, LinksKeepTheirTextAndSpecialFilesAreRecreated)
{
    TestFiles::Write(P("src/tree/sub/file"), "data");
    ASSERT_TRUE(QFile::link("sub/file", P("src/tree/rel")));
    ASSERT_TRUE(QFile::link(P("src/tree/sub"), P("src/tree/abs-dir")));
    ASSERT_TRUE(QFile::link("missing", P("src/tree/dangling")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(P("src/tree/fifo")).constData(), 0640), 0);

    for (bool move : {false, true}) {
        SCOPED_TRACE(move ? "move" : "copy");
        const QString target = P(move ? "moved" : "copied");
        const QString source = P(move ? "copied/tree" : "src/tree");
        CFileCopyMoveWorker worker({source}, target, move);
        ASSERT_EQ(RunCopyMove(worker), 0);
        EXPECT_EQ(TestFiles::LinkText(target + "/tree/rel"), "sub/file");
        EXPECT_EQ(TestFiles::Read(target + "/tree/rel"), "data");
        EXPECT_EQ(TestFiles::LinkText(target + "/tree/abs-dir"), P("src/tree/sub").toUtf8());
        EXPECT_EQ(TestFiles::LinkText(target + "/tree/dangling"), "missing");
        struct stat st;
        ASSERT_EQ(::lstat(QFile::encodeName(target + "/tree/fifo").constData(), &st), 0);
        EXPECT_TRUE(S_ISFIFO(st.st_mode));
        EXPECT_EQ(st.st_mode & 0777, 0640u);
        // The linked folder was not entered.
        EXPECT_FALSE(QFileInfo(target + "/tree/abs-dir/file").isSymLink());
        EXPECT_EQ(TestFiles::Tree(target + "/tree"),
                  QStringList({"abs-dir", "dangling", "fifo", "rel", "sub", "sub/file"}));
    }
    // The copy kept its source; the move took it away.
    EXPECT_EQ(TestFiles::LinkText(P("src/tree/rel")), "sub/file");
    EXPECT_FALSE(QFileInfo::exists(P("copied/tree")));
}

TEST_F(FileCopyMoveWorker, CopyKeepsPermissionsTimesAndEmptyFolders)
{
    TestFiles::Write(P("src/d/ro.txt"), "read only");
    QDir().mkpath(P("src/d/empty"));
    ASSERT_TRUE(QFile::setPermissions(P("src/d/ro.txt"), QFile::ReadOwner | QFile::ReadGroup));
    FileAttributes old;
    old.permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser
                    | QFile::WriteUser | QFile::ExeUser;
    old.modificationTime = qint64(1500000000) * 1000;
    ASSERT_TRUE(MySetFileAttributes(P("src/d/empty"), old));

    ASSERT_EQ(Copy({P("src/d")}, P("dst")), 0);
    EXPECT_EQ(TestFiles::Read(P("dst/d/ro.txt")), "read only");
    EXPECT_EQ(MyGetFileAttributes(P("dst/d/ro.txt")).permissions, MyGetFileAttributes(P("src/d/ro.txt")).permissions);
    const FileAttributes copied = MyGetFileAttributes(P("dst/d/empty"));
    EXPECT_EQ(copied.modificationTime, old.modificationTime);
    EXPECT_EQ(copied.permissions, MyGetFileAttributes(P("src/d/empty")).permissions);
    // No temporary file is left beside the copies.
    EXPECT_EQ(TestFiles::Tree(P("dst")), QStringList({"d", "d/empty", "d/ro.txt"}));
}

TEST_F(FileCopyMoveWorker, FreeSpaceCountsOnlyTheBytesToBeWritten)
{
    TestFiles::Write(P("src/a"), QByteArray(1000, 'a'));
    TestFiles::Write(P("src/b"), QByteArray(24, 'b'));
    ASSERT_TRUE(QFile::link("a", P("src/link")));
    QDir().mkpath(P("dst"));

    CSpaceWorker exact({P("src/a"), P("src/b"), P("src/link")}, P("dst"), false);
    exact.freeSpace = 1024;
    EXPECT_EQ(RunCopyMove(exact), -8);
    EXPECT_TRUE(TestFiles::Tree(P("dst")).isEmpty());
    EXPECT_EQ(exact.askedFolder, P("dst"));

    CSpaceWorker enough({P("src/a"), P("src/b"), P("src/link")}, P("dst/new/deeper"), false);
    enough.freeSpace = 1025;
    EXPECT_EQ(RunCopyMove(enough), 0);
    EXPECT_EQ(enough.askedFolder, P("dst")); // the part of the target that exists

    // A move within one file system writes nothing and needs no room.
    CSpaceWorker move({P("src/a"), P("src/b")}, P("moved"), true);
    move.freeSpace = 0;
    EXPECT_EQ(RunCopyMove(move), 0);
    EXPECT_EQ(TestFiles::Read(P("moved/a")), QByteArray(1000, 'a'));
    EXPECT_FALSE(QFileInfo::exists(P("src/a")));
}

TEST_F(FileCopyMoveWorker, MoveLeavesNoEmptiedFoldersButKeepsSkippedOnes)
{
    TestFiles::Write(P("src/top/keep/old.txt"), "source");
    TestFiles::Write(P("src/top/go/x.txt"), "x");
    TestFiles::Write(P("dst/top/keep/old.txt"), "existing");
    ScriptedQuestions::PushOverwrite(Answer(CFMD_SKIP));

    ASSERT_EQ(Move({P("src/top")}, P("dst")), 0);
    EXPECT_EQ(TestFiles::Read(P("dst/top/go/x.txt")), "x");
    EXPECT_EQ(TestFiles::Read(P("dst/top/keep/old.txt")), "existing");
    EXPECT_EQ(TestFiles::Tree(P("src")), QStringList({"top", "top/keep", "top/keep/old.txt"}));

    // Into the folder the items are in: nothing happens.
    CFileCopyMoveWorker same({P("dst/top")}, P("dst"), true);
    EXPECT_EQ(RunCopyMove(same), 0);
    EXPECT_EQ(same.GetResultList(false), QStringList({P("dst/top")}));
    EXPECT_EQ(TestFiles::Read(P("dst/top/go/x.txt")), "x");
}

TEST_F(FileCopyMoveWorker, FailedMoveNeverLosesTheReplacedDestination)
{
    // The destination is a folder, which a file cannot replace: the move
    // fails, and both stay.
    TestFiles::Write(P("src/item"), "moving");
    TestFiles::Write(P("dst/item/inside"), "kept");
    ScriptedQuestions::PushOverwrite(Answer(CFMD_REPLACE));
    CFileCopyMoveWorker move({P("src/item")}, P("dst"), true);
    EXPECT_EQ(RunCopyMove(move), -24);
    EXPECT_EQ(TestFiles::Read(P("dst/item/inside")), "kept");
    EXPECT_EQ(TestFiles::Read(P("src/item")), "moving");
    // The failure names the place the item could not take, and why.
    EXPECT_EQ(move.GetFailureNote().path, P("dst/item"));
    EXPECT_EQ(move.GetFailureNote().reason, QString::fromLocal8Bit(strerror(EISDIR)));
    // A copy cannot replace the folder either, and says so the same way.
    ScriptedQuestions::PushOverwrite(Answer(CFMD_REPLACE));
    CFileCopyMoveWorker copy({P("src/item")}, P("dst"), false);
    EXPECT_EQ(RunCopyMove(copy), -12);
    EXPECT_EQ(copy.GetFailureNote().path, P("dst/item"));
    EXPECT_EQ(copy.GetFailureNote().reason, QString::fromLocal8Bit(strerror(EISDIR)));
    EXPECT_EQ(TestFiles::Tree(P("dst")), QStringList({"item", "item/inside"}));

    // A replaced file takes the moved one's content in one step.
    TestFiles::Write(P("src/file"), "new");
    TestFiles::Write(P("dst/file"), "old");
    ScriptedQuestions::PushOverwrite(Answer(CFMD_REPLACE));
    EXPECT_EQ(Move({P("src/file")}, P("dst")), 0);
    EXPECT_EQ(TestFiles::Read(P("dst/file")), "new");
    EXPECT_FALSE(QFileInfo::exists(P("src/file")));
}

TEST_F(FileCopyMoveWorker, MovesAcrossFileSystemsIncludingReadOnlySources)
{
    const QSharedPointer<QTemporaryDir> otherDir = OtherFileSystem(m_tmp.path());
    if (!otherDir)
        GTEST_SKIP() << "no second file system";
    QTemporaryDir& other = *otherDir;
    TestFiles::Write(P("src/d/plain"), "plain");
    TestFiles::Write(P("src/d/ro"), "read only");
    ASSERT_TRUE(QFile::setPermissions(P("src/d/ro"), QFile::ReadOwner));
    ASSERT_TRUE(QFile::link("plain", P("src/d/link")));
    TestFiles::Write(other.path() + "/d/ro", "replaced");
    ScriptedQuestions::PushOverwrite(Answer(CFMD_REPLACE));
    ScriptedQuestions::PushMove(CFMD_MOVE);

    CSpaceWorker worker({P("src/d")}, other.path(), true);
    worker.freeSpace = 5 + 9 + 1;
    ASSERT_EQ(RunCopyMove(worker), 0);
    EXPECT_EQ(AskedFunctions(), QStringList({"AskOverwriteFile", "AskMove"}));
    EXPECT_EQ(TestFiles::Read(other.path() + "/d/ro"), "read only");
    EXPECT_EQ(TestFiles::Read(other.path() + "/d/plain"), "plain");
    EXPECT_EQ(TestFiles::LinkText(other.path() + "/d/link"), "plain");
    EXPECT_FALSE(QFileInfo::exists(P("src/d")));

    // Declined, the read-only source stays where it is.
    TestFiles::Write(P("src/ro2"), "stays");
    ASSERT_TRUE(QFile::setPermissions(P("src/ro2"), QFile::ReadOwner));
    ScriptedQuestions::Reset();
    ScriptedQuestions::PushMove(CFMD_SKIP);
    EXPECT_EQ(Move({P("src/ro2")}, other.path()), 0);
    EXPECT_EQ(TestFiles::Read(P("src/ro2")), "stays");
    EXPECT_FALSE(QFileInfo::exists(other.path() + "/ro2"));

    // Cancelled there, the run ends with -9.
    ScriptedQuestions::Reset();
    ScriptedQuestions::PushMove(CFMD_CANCEL);
    EXPECT_EQ(Move({P("src/ro2")}, other.path()), -9);
    EXPECT_EQ(TestFiles::Read(P("src/ro2")), "stays");
}

TEST_F(FileCopyMoveWorker, SourcesFromAnotherFolderLandByTheirNames)
{
    TestFiles::Write(P("one/a"), "a");
    TestFiles::Write(P("two/deeper/b"), "b");
    ASSERT_EQ(Copy({P("one/a"), P("two/deeper/b")}, P("dst")), 0);
    EXPECT_EQ(TestFiles::Tree(P("dst")), QStringList({"a", "b"}));
}

TEST_F(FileCopyMoveWorker, CancelOfALentEmitterOrOfTheWorkerStopsTheRun)
{
    TestFiles::Write(P("src/a"), "a");
    auto lent = QSharedPointer<IBaseProgressEmiter>::create();
    CFileCopyMoveWorker worker({P("src/a")}, P("dst"), false);
    worker.SetProgressEmiter(lent);
    EXPECT_EQ(worker.ProgressEmitter(), lent.data());
    worker.SetQuestionsOn(false);
    // Run on another worker's thread, as a repack does: RunSafe directly.
    lent->Abort();
    QScopedPointer<QThread> thread(QThread::create([&] { worker.RunSafe(); }));
    thread->start();
    ASSERT_TRUE(thread->wait(CeilingMs(20000)));
    EXPECT_EQ(worker.m_result, -9);
    EXPECT_FALSE(QFileInfo::exists(P("dst/a")));
    // A restart begins with the emitter running again.
    EXPECT_EQ(RunCopyMove(worker), 0);
    EXPECT_EQ(TestFiles::Read(P("dst/a")), "a");

    CFileCopyMoveWorker nowhere({P("src/a")}, QString(), false);
    EXPECT_EQ(RunCopyMove(nowhere), -22);
}

// A target folder that refuses new files. Where the program answers the
// retry question, it names the user's file in that folder and the system's
// reason, never the hidden file made beside it; given up, the run is
// cancelled. Where nobody answers, the run fails with the same file and
// reason for the report; a moved file stays where it was.
TEST_F(FileCopyMoveWorker, ATargetThatRefusesTheItemIsNamedWithTheSystemsReason)
{
    TestFiles::Write(P("src/letter.txt"), "dear");
    ASSERT_TRUE(QDir().mkpath(P("closed")));
    const CClosedFolder closed(P("closed"));
    if (!closed.IsClosed())
        GTEST_SKIP() << "no folder can be closed here";
    const QString destination = P("closed/letter.txt");

    struct Listener : QObject
    {
        QStringList asked;
    } listener;
    QObject::connect(&CFileFactory::GetInstance(), &CFileFactory::SigOperationError, &listener,
                     [&](QString path, int operation, int, int& answer) {
                         listener.asked << path
                                        << CRetryQuestion::Message(path, operation, CRetryQuestion::kProgressContext,
                                                                   CFileFactory::GetInstance().AskingSystemError());
                         answer = 0;
                     });
    // A move asks the same question as a copy, whether it renames or copies.
    for (bool move : {false, true}) {
        SCOPED_TRACE(move);
        listener.asked.clear();
        CFileCopyMoveWorker asked({P("src/letter.txt")}, P("closed"), move);
        EXPECT_EQ(RunCopyMove(asked), -9);
        ASSERT_EQ(listener.asked.size(), 2);
        EXPECT_EQ(listener.asked.at(0), destination);
        EXPECT_TRUE(listener.asked.at(1).contains(destination)) << qPrintable(listener.asked.at(1));
        EXPECT_TRUE(listener.asked.at(1).endsWith("(" + closed.Reason() + ")")) << qPrintable(listener.asked.at(1));
        EXPECT_FALSE(listener.asked.at(1).contains(".zq-")) << qPrintable(listener.asked.at(1));
        EXPECT_EQ(TestFiles::Read(P("src/letter.txt")), "dear");
    }
    QObject::disconnect(&CFileFactory::GetInstance(), nullptr, &listener, nullptr);

    for (bool move : {false, true}) {
        SCOPED_TRACE(move);
        CFileCopyMoveWorker worker({P("src/letter.txt")}, P("closed"), move);
        const qint64 rc = RunCopyMove(worker);
        // Root's closed folder is another file system: a move copies there.
        EXPECT_TRUE(rc == -12 || (move && rc == -24)) << rc;
        const CFailureNote note = worker.GetFailureNote();
        EXPECT_EQ(note.path, destination);
        EXPECT_EQ(note.reason, closed.Reason());
        const WorkerFailure shown = DescribeWorkerFailure(
            QSharedPointer<CBaseWorker>(&worker, [](CBaseWorker*) {}));
        EXPECT_EQ(shown.path, destination);
        EXPECT_EQ(shown.reason, closed.Reason());
        EXPECT_EQ(TestFiles::Read(P("src/letter.txt")), "dear");
        EXPECT_TRUE(QDir(P("closed")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    }

    // A folder that cannot be made there is named with the same reason.
    TestFiles::Write(P("src/docs/a.txt"), "a");
    CFileCopyMoveWorker folder({P("src/docs")}, P("closed"), false);
    EXPECT_EQ(RunCopyMove(folder), -22);
    EXPECT_EQ(folder.GetFailureNote().path, P("closed/docs"));
    EXPECT_EQ(folder.GetFailureNote().reason, closed.Reason());
}
