// The extraction driver of the reader base: free space, the replace,
// read-only and skip questions with their "all" answers, the clean-up after
// a cancel, selections, and item names that try to leave the destination.
// Extractions run on a worker thread; the main thread answers from scripts.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

#include <unistd.h>

#include "engine/Unarc.h"
#include "operations/ProgressEmiter.h"
#include "support/FakeUnarc.h"
#include "support/ScriptedQuestions.h"
#include "support/TestFiles.h"
#include "support/QuestionHelpers.h"

namespace {

// Extracts scripted archives into a temporary folder and compares the files, result codes and
// questions with what is expected. A test sets the entries, queues its answers, makes a listed
// reader and runs ExtractAll or ExtractItems through the fixture, which moves the call to a worker
// thread. Two separate scripts supply the answers: ScriptedQuestions for overwrite and password
// questions, the fake's own queue for skip questions. After a result of -9 the caller has to run
// ClearOnBreak itself, as the extraction leaves its partial output in place.
const QDateTime kIncomingTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC);

CFakeEntry File(const QString& path, const QByteArray& data)
{
    CFakeEntry e;
    e.path = path;
    e.data = data;
    return e;
}

CFakeEntry Dir(const QString& path)
{
    CFakeEntry e;
    e.path = path;
    e.dir = true;
    return e;
}

// Creates the missing parent folders and then sets the file time. By default that is 2019, a year
// before kIncomingTime, so a target counts as clearly older. A failed ASSERT leaves just this
// helper; the calling test goes on.
void Write(const QString& path, const QByteArray& data, const QDateTime& modified = QDateTime(QDate(2019, 1, 1), QTime(0, 0), Qt::UTC))
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(data);
    f.setFileTime(modified, QFileDevice::FileModificationTime);
}

using TestFiles::Read;

using QuestionHelpers::Questions;

using QuestionHelpers::Answer;

using TestFiles::Tree;

class UnarcExtractTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ScriptedQuestions::Reset();
        // Skip answers are kept apart from the other scripted questions, so both queues need a
        // reset.
        ResetFakeSkipAnswers();
        ASSERT_TRUE(m_Tmp.isValid());
        // The destination is named but not created: the extraction has to make it, and the
        // clean-up tests depend on who did.
        m_Dest = m_Tmp.path() + "/out";
        m_Archive.reset(new CFakeArchive);
    }

    // The entries have to be set before this call, because it lists the archive at once and the
    // ids passed to ExtractItems refer to that list. The check is an EXPECT since ASSERT cannot be
    // used in a function that returns a value.
    IUnarcPtr Reader()
    {
        IUnarcPtr reader = MakeFakeReader(m_Archive);
        EXPECT_EQ(reader->GenerateAFS(), 0);
        return reader;
    }

    int ExtractAll(const IUnarcPtr& reader)
    {
        // Capturing by reference is fine because RunOnWorker hands back the result of the lambda
        // and so has to wait for its end.
        return RunOnWorker(reader->m_Emiter, [&]() { return reader->ExtractAll(m_Dest); });
    }

    // The ids are positions in the reader's item list, which for listed entries is their order in
    // m_Archive->entries.
    int ExtractItems(const IUnarcPtr& reader, const QList<int>& ids)
    {
        return RunOnWorker(reader->m_Emiter, [&]() { return reader->ExtractItems(m_Dest, ids); });
    }

    QString D(const QString& name) const { return m_Dest + "/" + name; }

    QTemporaryDir m_Tmp;
    QString m_Dest;
    QSharedPointer<CFakeArchive> m_Archive;
};

} // namespace

// Free space is weighed per file, against the size the file claims, when
// it is about to be written: a file that cannot fit is named with -8 and
// left out, and every other file is still extracted.
TEST_F(UnarcExtractTest, AFileLargerThanTheSpaceLeftIsNamedAndTheOthersAreExtracted)
{
    CFakeEntry big = File("dir/big.bin", "payload");
    // The claimed size is 5 MiB while the data is seven bytes, so the space check is tested
    // without writing a large file.
    big.size = 5 * 1024 * 1024;
    m_Archive->entries = {File("a.txt", "first"), big, File("dir/z.txt", "last")};

    // A file as large as the free space still fits: 5 MiB against 5 MiB is written, against 4 MiB
    // it is refused.
    const struct {
        qint64 freeSpace;
        bool bigRefused;
    } cases[] = {
        {4 * 1024 * 1024, true},
        {5 * 1024 * 1024, false},
        {-1, false}, // unknown free space does not stop anything
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.freeSpace);
        m_Archive->freeSpace = c.freeSpace;
        IUnarcPtr reader = Reader();
        // The first round extracts everything, the second the same three items as a selection;
        // both ways have to weigh the space alike.
        for (int round = 0; round < 2; ++round) {
            QDir(m_Dest).removeRecursively();
            ResetFakeSkipAnswers();
            if (c.bigRefused)
                PushFakeSkipAnswer(CFMD_SKIP);
            const int rc = round == 0 ? ExtractAll(reader) : ExtractItems(reader, {0, 1, 2});
            // A file left out by a skip does not make the whole extraction fail.
            EXPECT_EQ(rc, 0);
            EXPECT_EQ(Read(D("a.txt")), QByteArray("first"));
            EXPECT_EQ(Read(D("dir/z.txt")), QByteArray("last"));
            EXPECT_EQ(QFileInfo::exists(D("dir/big.bin")), !c.bigRefused);
            const QList<CAskFileInfo> asked = FakeSkipQuestionItems();
            ASSERT_EQ(asked.size(), c.bigRefused ? 1 : 0);
            if (c.bigRefused) {
                EXPECT_EQ(asked[0].failure, -8);
                EXPECT_EQ(asked[0].GetFullPath(), D("dir/big.bin"));
            }
        }
    }
    // Lack of space is put as a skip question, not as one of the scripted questions.
    EXPECT_TRUE(ScriptedQuestions::Asked().isEmpty());
}

TEST_F(UnarcExtractTest, ReplaceSkipAndRenameAnswers)
{
    m_Archive->entries = {File("a.txt", "new-a"), File("b.txt", "new-b"), File("c.txt", "new-c")};
    // The name given with "rename all" serves the first file, and the later ones get names made
    // from their own: "b.txt" becomes "b 1.txt". A rename without a name makes one in the same way
    // but holds for one file, so "b.txt" asks again and "skip all" then covers "c.txt" too.
    const struct {
        const char* name;
        QList<CBidFileInfo> answers;
        int result;
        int questions;
        QStringList expected; // name=content after the extraction
    } cases[] = {
        {"replace all", {Answer(CFMD_REPLACE_ALL)}, 0, 1, {"a.txt=new-a", "b.txt=new-b", "c.txt=new-c"}},
        {"skip all", {Answer(CFMD_SKIP_ALL)}, 0, 1, {"a.txt=old", "b.txt=old", "c.txt=old"}},
        {"rename all",
         {Answer(CFMD_RENAME_ALL, "a 1.txt")},
         0,
         1,
         {"a 1.txt=new-a", "a.txt=old", "b 1.txt=new-b", "b.txt=old", "c 1.txt=new-c", "c.txt=old"}},
        {"one by one",
         {Answer(CFMD_REPLACE), Answer(CFMD_SKIP), Answer(CFMD_RENAME, "c-new.txt")},
         0,
         3,
         {"a.txt=new-a", "b.txt=old", "c-new.txt=new-c", "c.txt=old"}},
        {"rename without a name", {Answer(CFMD_RENAME), Answer(CFMD_SKIP_ALL)}, 0, 2,
         {"a 1.txt=new-a", "a.txt=old", "b.txt=old", "c.txt=old"}},
        {"cancel", {Answer(CFMD_CANCEL)}, -9, 1, {"a.txt=old", "b.txt=old", "c.txt=old"}},
    };
    for (const auto& c : cases) {
        ScriptedQuestions::Reset();
        // Renamed files of the previous case would otherwise show up in this one's tree.
        QDir(m_Dest).removeRecursively();
        for (const char* name : {"a.txt", "b.txt", "c.txt"})
            Write(D(name), "old");
        for (const CBidFileInfo& answer : c.answers)
            ScriptedQuestions::PushOverwrite(answer);

        IUnarcPtr reader = Reader();
        EXPECT_EQ(ExtractAll(reader), c.result) << c.name;
        // The clean-up after the cancel must leave the three old files alone.
        if (c.result != 0)
            reader->ClearOnBreak();
        EXPECT_EQ(Questions("AskOverwriteFile"), c.questions) << c.name;
        QStringList got;
        for (const QString& name : Tree(m_Dest))
            got << name + "=" + QString::fromUtf8(Read(D(name)));
        EXPECT_EQ(got, c.expected) << c.name;
    }
}

// "Skip all" keeps the targets that exist and nothing else: every item
// whose target does not exist yet is still written, before and after the
// answer, in the whole archive and in a selection; a later existing target
// is kept without a question.
TEST_F(UnarcExtractTest, SkipAllKeepsOnlyTheExistingTargets)
{
    m_Archive->entries = {File("a.txt", "new-a"), File("b.txt", "new-b"), File("c.txt", "new-c"),
                          File("d/e.txt", "new-e"), File("f.txt", "new-f")};
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "everything" : "a selection");
        ScriptedQuestions::Reset();
        QDir(m_Dest).removeRecursively();
        Write(D("b.txt"), "old");
        Write(D("f.txt"), "old");
        ScriptedQuestions::PushOverwrite(Answer(CFMD_SKIP_ALL));
        IUnarcPtr reader = Reader();
        // The ids name just the five files. The folder "d" is not among them and is still created
        // for "d/e.txt".
        EXPECT_EQ(round == 0 ? ExtractAll(reader) : ExtractItems(reader, {0, 1, 2, 3, 4}), 0);
        EXPECT_EQ(Questions("AskOverwriteFile"), 1);
        QStringList got;
        for (const QString& name : Tree(m_Dest))
            got << (QFileInfo(D(name)).isDir() ? name : name + "=" + QString::fromUtf8(Read(D(name))));
        EXPECT_EQ(got, QStringList({"a.txt=new-a", "b.txt=old", "c.txt=new-c", "d", "d/e.txt=new-e", "f.txt=old"}));
        // Keeping an existing target is the user's choice and is not counted as a failure.
        EXPECT_EQ(reader->m_Emiter->SkippedFailures(), 0);
    }
}

// A silent replacement in between must not change the answer that stands. "a.txt" asks and gets
// "rename all", the empty "e.txt" is replaced without a question, and "f.txt" still has to be
// renamed, not replaced.
TEST_F(UnarcExtractTest, SilentReplaceKeepsRenameAll)
{
    m_Archive->entries = {File("a.txt", "new-a"), File("e.txt", "new-e"), File("f.txt", "new-f")};
    Write(D("a.txt"), "old");
    Write(D("e.txt"), "", kIncomingTime.addSecs(30)); // empty and newer: replaced silently
    Write(D("f.txt"), "old");
    ScriptedQuestions::PushOverwrite(Answer(CFMD_RENAME_ALL, "a 1.txt"));

    IUnarcPtr reader = Reader();
    EXPECT_EQ(ExtractAll(reader), 0);
    EXPECT_EQ(Questions("AskOverwriteFile"), 1);
    EXPECT_EQ(Read(D("a.txt")), QByteArray("old"));
    EXPECT_EQ(Read(D("a 1.txt")), QByteArray("new-a"));
    EXPECT_EQ(Read(D("e.txt")), QByteArray("new-e"));
    EXPECT_EQ(Read(D("f.txt")), QByteArray("old"));
    EXPECT_EQ(Read(D("f 1.txt")), QByteArray("new-f"));
}

TEST_F(UnarcExtractTest, EmptyTargetIsReplacedSilentlyUnlessClearlyOlder)
{
    m_Archive->entries = {File("a.txt", "new")};
    // The limit is one minute: an empty target 59 seconds older than the incoming file is replaced
    // silently, one 60 seconds older asks. The negative value makes the target an hour newer,
    // which asks nothing.
    const struct {
        int secondsOlder;
        int questions;
    } cases[] = {{59, 0}, {60, 1}, {-3600, 0}};
    for (const auto& c : cases) {
        ScriptedQuestions::Reset();
        Write(D("a.txt"), "", kIncomingTime.addSecs(-c.secondsOlder));
        // Queued for every case, though just the 60 second one uses it; the reset at the start of
        // the next round drops it.
        ScriptedQuestions::PushOverwrite(Answer(CFMD_REPLACE));
        IUnarcPtr reader = Reader();
        EXPECT_EQ(ExtractAll(reader), 0) << c.secondsOlder;
        EXPECT_EQ(Questions("AskOverwriteFile"), c.questions) << c.secondsOlder;
        EXPECT_EQ(Read(D("a.txt")), QByteArray("new")) << c.secondsOlder;
    }
}

TEST_F(UnarcExtractTest, ReadOnlyTargetAsksASecondQuestion)
{
    m_Archive->entries = {File("ro.txt", "new")};
    const struct {
        EnProcessingFileMode readOnlyAnswer;
        QByteArray content;
    } cases[] = {{CFMD_REPLACE, "new"}, {CFMD_SKIP, "old"}};
    for (const auto& c : cases) {
        ScriptedQuestions::Reset();
        // The target may still be read-only from the previous round, and Write could not open it
        // then. In the first round there is no file yet, so the result is not checked.
        QFile::setPermissions(D("ro.txt"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        Write(D("ro.txt"), "old");
        ASSERT_TRUE(QFile::setPermissions(D("ro.txt"), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        // Agreeing to replace is not enough for a read-only target: the second answer decides, and
        // a skip there keeps the old content.
        ScriptedQuestions::PushOverwrite(Answer(CFMD_REPLACE));
        ScriptedQuestions::PushOverwriteReadOnly(c.readOnlyAnswer);
        IUnarcPtr reader = Reader();
        EXPECT_EQ(ExtractAll(reader), 0);
        EXPECT_EQ(Questions("AskOverwriteReadOnly"), 1);
        EXPECT_EQ(Read(D("ro.txt")), c.content);
    }
}

TEST_F(UnarcExtractTest, FoldersMergeAndAFolderTargetOffersNoReplace)
{
    // Two meetings with an existing folder: the folder "d" merges into it without a question,
    // while the file "clash" cannot take the place of a folder and has to ask.
    m_Archive->entries = {Dir("d"), File("d/x.txt", "x"), File("clash", "file")};
    Write(D("d/old.txt"), "old");
    ASSERT_TRUE(QDir().mkpath(D("clash")));
    ScriptedQuestions::PushOverwrite(Answer(CFMD_SKIP));

    IUnarcPtr reader = Reader();
    EXPECT_EQ(ExtractAll(reader), 0);
    const QList<CAskedQuestion> asked = ScriptedQuestions::Asked();
    ASSERT_EQ(asked.size(), 1); // only the file meeting a folder
    EXPECT_EQ(asked.first().subject, D("clash"));
    EXPECT_EQ(asked.first().mode, 124);
    EXPECT_EQ(Read(D("d/x.txt")), QByteArray("x"));
    EXPECT_EQ(Read(D("d/old.txt")), QByteArray("old"));
    EXPECT_TRUE(QFileInfo(D("clash")).isDir());
}

TEST_F(UnarcExtractTest, CancelRemovesCreatedFoldersAndThePartialFile)
{
    CFakeEntry partial = File("new/sub/two.bin", QByteArray(10000, 'p'));
    // The fake stops after 5000 of the 10000 bytes, which leaves a partial file and ends the
    // extraction with -9.
    partial.abortAfter = 5000;
    m_Archive->entries = {File("new/sub/one.txt", "one"), partial};
    Write(D("keep.txt"), "keep");

    IUnarcPtr reader = Reader();
    EXPECT_EQ(ExtractAll(reader), -9);
    EXPECT_EQ(QFileInfo(D("new/sub/two.bin")).size(), 5000); // left behind until the clean-up
    reader->ClearOnBreak();
    // "one.txt" was written completely and goes as well, because the extraction created the folder
    // "new" and the clean-up removes such a folder with all it holds.
    EXPECT_EQ(Tree(m_Dest), QStringList{"keep.txt"});

    // A partial file in a folder that existed before: only the file goes.
    CFakeEntry inOld = File("old/two.bin", QByteArray(10000, 'p'));
    inOld.abortAfter = 100;
    m_Archive->entries = {inOld};
    // Writing this file first makes "old" a folder the extraction did not create, so it has to
    // stay.
    Write(D("old/mine.txt"), "mine");
    reader = Reader();
    EXPECT_EQ(ExtractAll(reader), -9);
    reader->ClearOnBreak();
    EXPECT_EQ(Tree(m_Dest), (QStringList{"keep.txt", "old", "old/mine.txt"}));

    // A destination that the extraction created is removed as a whole.
    QDir(m_Dest).removeRecursively();
    // The entries are still those of the aborted "old/two.bin", but now the destination itself is
    // new.
    reader = Reader();
    EXPECT_EQ(ExtractAll(reader), -9);
    reader->ClearOnBreak();
    EXPECT_FALSE(QFileInfo::exists(m_Dest));

    // A cancel given to the replace question keeps the file written before
    // it and the target it was about.
    Write(D("keep.txt"), "keep");
    m_Archive->entries = {File("done.txt", "done"), File("keep.txt", "other")};
    ScriptedQuestions::PushOverwrite(Answer(CFMD_CANCEL));
    reader = Reader();
    EXPECT_EQ(ExtractAll(reader), -9);
    reader->ClearOnBreak();
    // Unlike "one.txt" above, this finished file lies in a destination that existed before, so the
    // clean-up has no created folder to take it away with.
    EXPECT_EQ(Read(D("done.txt")), QByteArray("done"));
    EXPECT_EQ(Read(D("keep.txt")), QByteArray("keep"));

}

TEST_F(UnarcExtractTest, SkippedFileIsNotRemovedByTheCleanUp)
{
    m_Archive->entries = {File("a.txt", "new"), File("b.txt", "b")};
    // The second item fails so that the run ends with -9 and the clean-up has to work with a
    // skipped file behind it.
    m_Archive->itemResults.insert(1, -3);
    Write(D("a.txt"), "old");
    ScriptedQuestions::PushOverwrite(Answer(CFMD_SKIP));

    IUnarcPtr reader = Reader();
    EXPECT_EQ(ExtractItems(reader, {0, 1}), -9); // the failed item's skip question is cancelled
    reader->ClearOnBreak();
    // The skipped target was not written by this extraction. Taking it for the partial file would
    // delete the user's own data.
    EXPECT_EQ(Read(D("a.txt")), QByteArray("old"));
}

TEST_F(UnarcExtractTest, ItemNamesNeverLeadOutOfTheDestination)
{
    const QString outside = m_Tmp.path() + "/outside";
    ASSERT_TRUE(QDir().mkpath(outside));
    ASSERT_TRUE(QDir().mkpath(m_Dest));
    // A link inside the destination that points out of it: "link/evil" looks harmless as text and
    // would still be written to "outside", so comparing path strings alone does not catch it.
    ASSERT_EQ(::symlink(QFile::encodeName(outside).constData(), QFile::encodeName(D("link")).constData()), 0);
    // Three names lead out: by "..", by ".." after a folder, and through the link. The rooted
    // "/etc/x" is not refused but placed below the destination, and "ok.txt" shows that the
    // extraction goes on.
    m_Archive->entries = {File("../x", "evil"), File("/etc/x", "rooted"), File("a/../../x", "evil"),
                          File("link/evil", "evil"), File("ok.txt", "ok")};
    PushFakeSkipAnswer(CFMD_SKIP_ALL);

    IUnarcPtr reader = Reader();
    EXPECT_EQ(ExtractAll(reader), 0);
    // One "skip all" covers all three refused names.
    EXPECT_EQ(FakeSkipQuestionsAsked(), 1);
    // The refused "a/../../x" still leaves its folder "a", which lies inside the destination.
    // There is no "x" beside "out" and nothing below "outside".
    EXPECT_EQ(Tree(m_Tmp.path()), (QStringList{"out", "out/a", "out/etc", "out/etc/x", "out/link", "out/ok.txt", "outside"}));
    EXPECT_EQ(Read(D("etc/x")), QByteArray("rooted"));

    // The same through a selection, where the default loop asks.
    ResetFakeSkipAnswers();
    // Single skips this time, so each of the three refused names has to ask for itself.
    PushFakeSkipAnswer(CFMD_SKIP);
    PushFakeSkipAnswer(CFMD_SKIP);
    PushFakeSkipAnswer(CFMD_SKIP);
    reader = Reader();
    // Items 0, 2 and 3 are the three names that lead out.
    EXPECT_EQ(ExtractItems(reader, {0, 2, 3}), 0);
    EXPECT_EQ(FakeSkipQuestionsAsked(), 3);
    EXPECT_TRUE(Tree(outside).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(m_Tmp.path() + "/x"));

    // The selection loop refuses such names before a reader sees them.
    ResetFakeSkipAnswers();
    PushFakeSkipAnswer(CFMD_SKIP_ALL);
    m_Archive->naive = true;
    // Ids from the runs before would hide whether the reader was called in this one.
    m_Archive->extractedIds.clear();
    reader = Reader();
    EXPECT_EQ(ExtractItems(reader, {0, 2, 3}), 0);
    EXPECT_TRUE(m_Archive->extractedIds.isEmpty());
    EXPECT_TRUE(Tree(outside).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(m_Tmp.path() + "/x"));
}

TEST_F(UnarcExtractTest, SelectionIsSortedAndSizedWithEverythingBelow)
{
    for (int i = 0; i < 10; ++i) {
        CFakeEntry e = File(QString("f%1").arg(i), "d");
        // The claimed sizes differ from the one byte of data, so the total below shows which of
        // the two is added up.
        e.size = 100 + i;
        m_Archive->entries.append(e);
    }
    IUnarcPtr reader = Reader();
    // The selection is put into archive order and the id 99, past the end of the list, is dropped
    // without an error. What remains is 2 and 7, with a total of 102 + 107 = 209.
    EXPECT_EQ(ExtractItems(reader, {7, 2, 99}), 0);
    EXPECT_EQ(m_Archive->extractedIds, (QList<int>{2, 7}));
    EXPECT_EQ(reader->m_ExtractTotal, 102 + 107);

    CFakeEntry a = File("d/a", "a"), b = File("d/sub/b", "b");
    a.size = 100;
    b.size = 200;
    m_Archive->entries = {Dir("d"), a, b};
    m_Archive->extractedIds.clear();
    reader = Reader();
    // Selecting the folder alone takes everything below it, also through "d/sub", which the
    // archive does not list: 100 + 200 = 300.
    EXPECT_EQ(ExtractItems(reader, {0}), 0);
    EXPECT_EQ(reader->m_ExtractTotal, 300);
    EXPECT_EQ(Read(D("d/sub/b")), QByteArray("b"));
    // Written paths, longest first on request.
    const QStringList written = reader->GetEItemsList(true);
    // An empty list has to stop the test here, because first() must not be called on one.
    ASSERT_FALSE(written.isEmpty());
    EXPECT_EQ(written.first(), D("d/sub/b"));
}

TEST_F(UnarcExtractTest, CancelledOrFailedSelection)
{
    for (int i = 0; i < 6; ++i)
        m_Archive->entries.append(File(QString("f%1").arg(i), "d"));

    // Item 2 runs before item 5 although it is selected last. A result of -9 ends the run without
    // a question, while -3 asks; a skip goes on to item 5, and the answer 7 ends the run just as a
    // cancel does. The failed item is in the extracted list too, since that list records what the
    // reader was asked for.
    const struct {
        const char* name;
        int itemResult;     // result of item 2
        QList<int> skips;   // answers to the skip question
        int result;
        QList<int> extracted;
    } cases[] = {
        {"cancelled item", -9, {}, -9, {2}},
        {"failure, cancel", -3, {CFMD_CANCEL}, -9, {2}},
        {"failure, skip", -3, {CFMD_SKIP}, 0, {2, 5}},
        {"failure, refused", -3, {7}, -9, {2}},
    };
    for (const auto& c : cases) {
        ResetFakeSkipAnswers();
        for (int answer : c.skips)
            PushFakeSkipAnswer(answer);
        m_Archive->itemResults = {{2, c.itemResult}};
        m_Archive->extractedIds.clear();
        IUnarcPtr reader = Reader();
        EXPECT_EQ(ExtractItems(reader, {5, 2}), c.result) << c.name;
        EXPECT_EQ(m_Archive->extractedIds, c.extracted) << c.name;
    }
}

TEST_F(UnarcExtractTest, SkipQuestionAfterCancelEndsTheExtraction)
{
    IUnarcPtr reader = Reader();
    CAskFileInfo item;
    item.name = "x";
    // An answer stored in the emitter holds for later items, and AskSkip looks at it before it
    // would ask.
    reader->m_Emiter->m_skipAnswer = CFMD_CANCEL;
    EXPECT_FALSE(reader->AskSkip(item)); // asks nothing: it would fail on this thread
    reader->m_Emiter->m_skipAnswer = CFMD_SKIP_ALL;
    EXPECT_TRUE(reader->AskSkip(item));
}

// An earlier "skip all" or cancel answers without asking; the item's failure
// is still recorded for the caller, except the cancel itself.
TEST_F(UnarcExtractTest, EarlierAnswersStillRecordTheItemsFailure)
{
    IUnarcPtr reader = Reader();
    CAskFileInfo item;
    item.name = "x";
    IBaseProgressEmiter& emiter = *reader->m_Emiter;
    emiter.m_skipAnswer = CFMD_SKIP_ALL;
    EXPECT_TRUE(reader->AskSkip(item, -11));
    EXPECT_TRUE(reader->AskSkip(item, -3));
    // The first failure is kept: the later -3 does not replace -11.
    EXPECT_EQ(emiter.SkippedFailure(), -11);

    // Needed because a recorded failure is not overwritten; -11 would otherwise hide what the next
    // calls record.
    emiter.ForgetSkippedFailure();
    emiter.m_skipAnswer = CFMD_CANCEL;
    EXPECT_FALSE(reader->AskSkip(item, -9));
    // The -9 of a cancel is not the failure of an item, so nothing is recorded and the place stays
    // free for the -3 that follows.
    EXPECT_EQ(emiter.SkippedFailure(), 0);
    EXPECT_FALSE(reader->AskSkip(item, -3));
    EXPECT_EQ(emiter.SkippedFailure(), -3);
}

TEST_F(UnarcExtractTest, WrongPasswordDuringExtractionAsksAndStartsAgain)
{
    m_Archive->directoryEncrypted = true;
    m_Archive->password = "right";
    m_Archive->entries = {File("a.txt", "secret")};
    // Reader() cannot be used here: it lists at once, and the encrypted directory needs the
    // password before that.
    IUnarcPtr reader = MakeFakeReader(m_Archive);
    reader->m_Emiter->m_password = "right";
    ASSERT_EQ(reader->GenerateAFS(), 0);

    // Forgetting the password after the listing moves the failure into the extraction, which then
    // has to ask and begin again with the new one.
    reader->m_Emiter->m_password.clear();
    ScriptedQuestions::PushPassword("right");
    EXPECT_EQ(ExtractAll(reader), 0);
    EXPECT_EQ(Questions("AskPassword"), 1);
    EXPECT_EQ(Read(D("a.txt")), QByteArray("secret"));

    // A file left from the first run would bring up an overwrite question as well.
    QDir(m_Dest).removeRecursively();
    ScriptedQuestions::Reset();
    reader->m_Emiter->m_password.clear();
    EXPECT_EQ(ExtractAll(reader), -9); // declined
    EXPECT_EQ(Questions("AskPassword"), 1);
}

// The skip question says why the item failed: the failure noted by the
// reader (code, file, the system's reason) wins over the item's result,
// and a note is used once.
TEST_F(UnarcExtractTest, SkipQuestionCarriesWhyTheItemFailed)
{
    IUnarcPtr reader = Reader();
    CAskFileInfo item;
    item.name = "a.txt";
    item.directory = "sub";
    // Three single skips, because a "skip all" would answer the later calls without asking and
    // leave nothing to compare.
    for (int i = 0; i < 3; ++i)
        PushFakeSkipAnswer(CFMD_SKIP);
    EXPECT_EQ(RunOnWorker(reader->m_Emiter, [&]() {
                  // The note is taken by the next AskSkip: its -12, path and system reason replace
                  // the -1 passed there. The second call finds no note and shows its own -23 with
                  // the item's path, and the third, given no code, shows 0.
                  reader->NoteItemFailure(-12, "/dest/sub/a.txt", ENOSPC);
                  const bool first = reader->AskSkip(item, -1);
                  const bool second = reader->AskSkip(item, -23);
                  const bool third = reader->AskSkip(item);
                  return first && second && third ? 0 : 1;
              }),
              0);
    const QList<CAskFileInfo> asked = FakeSkipQuestionItems();
    // The entries are read by index below, so a missing question has to stop the test here.
    ASSERT_EQ(asked.size(), 3);
    EXPECT_EQ(asked[0].failure, -12);
    EXPECT_EQ(asked[0].GetFullPath(), "/dest/sub/a.txt");
    EXPECT_EQ(asked[0].reason, QString::fromLocal8Bit(strerror(ENOSPC)));
    EXPECT_EQ(asked[1].failure, -23);
    EXPECT_EQ(asked[1].GetFullPath(), "sub/a.txt");
    EXPECT_TRUE(asked[1].reason.isEmpty());
    EXPECT_EQ(asked[2].failure, 0);
}
