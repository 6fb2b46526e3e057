// The synchronous delete helper: read-only questions and their "all"
// answers over a batch, kept folders, links, special files, failures that
// are skipped or stop the batch, and trash moves that never turn into
// deletions.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "operations/DeleteItemsHelper.h"
#include "support/ScriptedQuestions.h"
#include "support/TestFiles.h"

namespace
{
// Trash moves of the test's choosing: the paths in `trashable` go (they are
// removed, as a trash would take them away), every other one fails.
class CTrashHelper : public CDeleteItemsHelper
{
public:
    // Empty by default, which makes every trash move fail.
    QSet<QString> trashable;
    // Holds each path in the order it was attempted, refused ones included.
    QStringList tried;

protected:
    bool MoveItemToTrash(const QString& path) override
    {
        tried.append(path);
        // The lookup comes first, so a path outside the set is left untouched. QFile::remove does
        // not remove folders, so only files can be trashed this way.
        return trashable.contains(path) && QFile::remove(path);
    }
};

// Reduces the questions to their modes in the order asked, so one list comparison checks their
// number, kind and order.
QList<int> AskedModes()
{
    QList<int> modes;
    for (const CAskedQuestion& q : ScriptedQuestions::Asked())
        modes.append(q.mode);
    return modes;
}

// The scripted questions are shared by all tests, so they are reset on both sides of each one:
// leftover answers would be given to the wrong question.
class DeleteItemsHelper : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_tmp.isValid());
        ScriptedQuestions::Reset();
    }
    void TearDown() override { ScriptedQuestions::Reset(); }
    QString P(const QString& rel) const { return m_tmp.path() + "/" + rel; }
    // Drops the write permission but keeps execute, without which the entries of a folder could
    // not be reached. A failed ASSERT leaves only this helper, not the calling test.
    void ReadOnly(const QString& rel) { ASSERT_TRUE(QFile::setPermissions(P(rel), QFile::ReadOwner | QFile::ExeOwner)); }
    QTemporaryDir m_tmp;
};
} // namespace

TEST_F(DeleteItemsHelper, WritableItemsGoWithoutQuestionsAndAllAnswersCoverTheBatch)
{
    for (EnProcessingFileMode all : {CFMD_YES_ALL, CFMD_SKIP_ALL}) {
        SCOPED_TRACE(all);
        ScriptedQuestions::Reset();
        TestFiles::Write(P("w.txt"), "w");
        TestFiles::Write(P("ro1"), "1");
        TestFiles::Write(P("d/ro2"), "2");
        ReadOnly("ro1");
        ReadOnly("d/ro2");
        // One answer for two read-only files: ro1 uses it up, and d/ro2 must be settled by it
        // without a second question.
        ScriptedQuestions::PushDelete(all);

        CDeleteItemsHelper helper;
        helper.DeleteItems({P("w.txt"), P("ro1"), P("d")}, false);
        // An ASSERT, because first() below must not be called on an empty list.
        ASSERT_EQ(AskedModes(), QList<int>({DDM_READONLY_DELETE}));
        EXPECT_EQ(ScriptedQuestions::Asked().first().subject, P("ro1"));
        EXPECT_FALSE(QFileInfo::exists(P("w.txt")));
        // After "skip all", d stays too, since d/ro2 is still inside it.
        const bool gone = all == CFMD_YES_ALL;
        EXPECT_EQ(QFileInfo::exists(P("ro1")), !gone);
        EXPECT_EQ(QFileInfo::exists(P("d/ro2")), !gone);
        EXPECT_EQ(QFileInfo::exists(P("d")), !gone);
        // The skip round leaves ro1 and d behind; removing them keeps the rounds independent of
        // their order.
        QDir(P("d")).removeRecursively();
        QFile::remove(P("ro1"));
    }
}

TEST_F(DeleteItemsHelper, SkippedReadOnlyChildKeepsItsFolderWithoutAQuestion)
{
    TestFiles::Write(P("d/ro"), "keep");
    TestFiles::Write(P("d/other"), "go");
    TestFiles::Write(P("d/sub/more"), "go");
    ReadOnly("d/ro");
    ReadOnly("d"); // would be asked about, were it not kept anyway
    ScriptedQuestions::PushDelete(CFMD_SKIP);

    CDeleteItemsHelper helper;
    // The result is 1, not 0, when a skipped child keeps the folder. The single scripted answer
    // goes to d/ro.
    EXPECT_EQ(helper.DeleteItemHlp(P("d")), 1);
    EXPECT_EQ(AskedModes(), QList<int>({DDM_READONLY_DELETE}));
    EXPECT_EQ(TestFiles::Tree(P("d")), QStringList({"ro"}));
}

TEST_F(DeleteItemsHelper, LinksGoAsLinksAndSpecialEntriesAreRemoved)
{
    TestFiles::Write(P("target/inside"), "stays");
    TestFiles::Write(P("d/file"), "f");
    ASSERT_TRUE(QFile::link(P("target"), P("d/to-folder")));
    ASSERT_TRUE(QFile::link(P("gone"), P("d/dangling")));
    // Mode 0400 gives the owner no write permission, which is what causes the one question below.
    ASSERT_EQ(::mkfifo(QFile::encodeName(P("d/fifo")).constData(), 0400), 0);
    ASSERT_TRUE(QFile::link(P("target"), P("top-link")));
    ASSERT_TRUE(QFile::link(P("nothing"), P("top-dangling")));

    CDeleteItemsHelper helper;
    // The FIFO is read-only for its owner: one question, answered yes.
    ScriptedQuestions::PushDelete(CFMD_YES);
    helper.DeleteItems({P("d"), P("top-link"), P("top-dangling")}, false);
    EXPECT_EQ(AskedModes(), QList<int>({DDM_READONLY_DELETE}));
    // exists() follows links and is false for a dangling one, so isSymLink() is needed to notice a
    // link left behind.
    EXPECT_FALSE(QFileInfo(P("d")).exists() || QFileInfo(P("d")).isSymLink());
    EXPECT_FALSE(QFileInfo(P("top-link")).isSymLink());
    EXPECT_FALSE(QFileInfo(P("top-dangling")).isSymLink());
    // Two of the links lead to this folder; following either while deleting would have removed the
    // file.
    EXPECT_EQ(TestFiles::Read(P("target/inside")), "stays");
}

TEST_F(DeleteItemsHelper, FailuresAreSkippedOnceSkippedForAllOrStopTheBatch)
{
    // A path that is not there cannot be removed: the failure question.
    TestFiles::Write(P("a"), "a");
    TestFiles::Write(P("b"), "b");
    TestFiles::Write(P("c"), "c");
    {
        CDeleteItemsHelper helper;
        ScriptedQuestions::PushDelete(CFMD_SKIP_ALL);
        // missing1 takes the answer, a is deleted, missing2 fails silently and b is still deleted.
        helper.DeleteItems({P("missing1"), P("a"), P("missing2"), P("b")}, false);
        EXPECT_EQ(AskedModes(), QList<int>({DDM_UNABLE_TO_DELETE}));
        EXPECT_EQ(ScriptedQuestions::Asked().first().subject, P("missing1"));
        EXPECT_FALSE(QFileInfo::exists(P("a")));
        EXPECT_FALSE(QFileInfo::exists(P("b")));
    }
    ScriptedQuestions::Reset();
    {
        // A new helper, so the "skip all" given to the one above does not hold here and the
        // question is asked again.
        CDeleteItemsHelper helper;
        ScriptedQuestions::PushDelete(CFMD_CANCEL);
        helper.DeleteItems({P("missing1"), P("c")}, false);
        EXPECT_EQ(AskedModes(), QList<int>({DDM_UNABLE_TO_DELETE}));
        EXPECT_TRUE(QFileInfo::exists(P("c")));
    }
}

TEST_F(DeleteItemsHelper, FailedTrashMovesAreNeverDeletions)
{
    TestFiles::Write(P("goes"), "1");
    TestFiles::Write(P("fails1"), "2");
    TestFiles::Write(P("fails2"), "3");
    TestFiles::Write(P("fails3"), "4");
    TestFiles::Write(P("after"), "5");

    CTrashHelper helper;
    helper.trashable = {P("goes"), P("after")};
    // Three moves fail but two answers are enough: fails1 takes Skip, which counts once, fails2
    // takes Skip all, and fails3 is passed over silently.
    ScriptedQuestions::PushDelete(CFMD_SKIP);
    ScriptedQuestions::PushDelete(CFMD_SKIP_ALL);
    helper.DeleteItems({P("goes"), P("fails1"), P("fails2"), P("fails3"), P("after")}, true);
    EXPECT_EQ(AskedModes(), QList<int>({DDM_UNABLE_TO_TRASH, DDM_UNABLE_TO_TRASH}));
    // "Skip all" silences the question, not the attempt: fails3 and after are still tried.
    EXPECT_EQ(helper.tried.size(), 5);
    EXPECT_FALSE(QFileInfo::exists(P("goes")));
    EXPECT_FALSE(QFileInfo::exists(P("after")));
    for (const char* kept : {"fails1", "fails2", "fails3"})
        EXPECT_TRUE(QFileInfo::exists(P(kept))) << kept;

    // Anything but a skip stops the batch there.
    ScriptedQuestions::Reset();
    // The first batch trashed this file, so it is written anew.
    TestFiles::Write(P("after"), "5");
    CTrashHelper stopping;
    stopping.trashable = {P("after")};
    ScriptedQuestions::PushDelete(CFMD_CANCEL);
    stopping.DeleteItems({P("fails1"), P("after")}, true);
    // Although after could be trashed, the cancel at fails1 means it is not even tried.
    EXPECT_EQ(stopping.tried, QStringList({P("fails1")}));
    EXPECT_TRUE(QFileInfo::exists(P("after")));

    // A read-only item is asked about before it goes to the trash.
    ScriptedQuestions::Reset();
    ReadOnly("fails1");
    CTrashHelper asking;
    ScriptedQuestions::PushDelete(CFMD_SKIP);
    asking.DeleteItems({P("fails1")}, true);
    EXPECT_EQ(AskedModes(), QList<int>({DDM_READONLY_DELETE}));
    // An empty list shows that the skip took effect before any trash move was attempted.
    EXPECT_TRUE(asking.tried.isEmpty());
}
