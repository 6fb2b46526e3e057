// The archive reader base: first-volume rule, password loop, listing, item
// lookups and the reset for reuse.
#include <gtest/gtest.h>

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "engine/Unarc.h"
#include "foundation/ZqArcSettings.h"
#include "operations/ProgressEmiter.h"
#include "support/FakeUnarc.h"
#include "support/QuestionHelpers.h"
#include "support/ScriptedQuestions.h"
#include "support/IsolatedSettingsAtStart.h"

namespace {

// Runs the reader base against a scripted fake archive and checks result codes, item ids and the
// questions asked. A test fills the shared CFakeArchive, makes a reader on it, then opens, lists
// or looks items up; answers have to be queued in ScriptedQuestions before the call that asks for
// them. Readers made in one test share that archive, so its records of opened paths and closes run
// on from one reader to the next. Password tests tell two stages apart: a locked archive fails
// while opening, an encrypted directory opens and fails while listing.
void Touch(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write("x");
}

// Only a file gets content; a folder entry is left without data.
CFakeEntry FileOrFolderEntry(const QString& path, bool dir = false)
{
    CFakeEntry e;
    e.path = path;
    e.dir = dir;
    if (!dir)
        e.data = "data";
    return e;
}

using QuestionHelpers::PasswordHints;

class UnarcTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The answer queue and the record of questions are static, so what an earlier test left
        // over would otherwise answer the questions of this one.
        ScriptedQuestions::Reset();
        ASSERT_TRUE(m_Tmp.isValid());
        m_Archive.reset(new CFakeArchive);
    }

    QString P(const QString& name) const { return m_Tmp.path() + "/" + name; }

    QTemporaryDir m_Tmp;
    QSharedPointer<CFakeArchive> m_Archive;
};

} // namespace

// A name is rewritten to the first volume only when it has the form of a volume name and that
// first volume exists on disk. The digits keep their width: "set.7z.002" becomes "set.7z.001",
// while "b.7z.3" becomes "b.7z.1".
TEST_F(UnarcTest, FirstVolumeRuleRewritesOnlyVolumeNames)
{
    // "notes.1", "film.1" and "data.r01" exist on purpose: their cases show that a neighbour with
    // number one is not enough to redirect the opening. "lone.7z.001" is absent, so "lone.7z.002"
    // has nothing to be redirected to.
    for (const char* name : {"set.7z.001", "set.7z.002", "lone.7z.002", "notes.1", "notes.2", "film.1", "film.7",
                             "data.r01", "data.r05", "a.zip.001", "a.zip.003", "b.7z.1", "b.7z.3"})
        Touch(P(name));

    const struct {
        const char* given;
        const char* opened;
    } cases[] = {
        {"set.7z.002", "set.7z.001"},
        {"set.7z.001", "set.7z.001"},
        {"lone.7z.002", "lone.7z.002"}, // the first volume is missing
        {"notes.2", "notes.2"},         // not a volume name
        {"film.7", "film.7"},
        {"data.r05", "data.r05"},       // extension is not a number
        {"a.zip.003", "a.zip.001"},
        {"b.7z.3", "b.7z.1"},
    };
    for (const auto& c : cases) {
        IUnarcPtr reader = MakeFakeReader(m_Archive);
        EXPECT_EQ(reader->OpenArc(P(c.given)), 0) << c.given;
        // The path the reader remembers and the path the archive was really opened with are
        // checked apart, since a rewrite of just one of them would go unnoticed.
        EXPECT_EQ(reader->m_ArcPath, P(c.opened)) << c.given;
        EXPECT_EQ(m_Archive->openedPaths.last(), P(c.opened)) << c.given;
    }
}

TEST_F(UnarcTest, PasswordLoopAsksAgainWithTheWrongPasswordHint)
{
    m_Archive->password = "right";
    Touch(P("a.zq"));

    ScriptedQuestions::PushPassword("wrong");
    ScriptedQuestions::PushPassword("right");
    IUnarcPtr reader = MakeFakeReader(m_Archive);
    EXPECT_EQ(reader->OpenArc(P("a.zq")), 0);
    // The hint says whether a password was already refused: false for the first question, true
    // after "wrong".
    EXPECT_EQ(PasswordHints(), (QList<bool>{false, true}));
    EXPECT_EQ(ScriptedQuestions::Asked().first().subject, QString("a.zq"));
    // Three openings: without a password, with "wrong" and with "right".
    EXPECT_EQ(m_Archive->openedPaths.size(), 3);

    // Declining (an empty password) ends the loop with -9.
    ScriptedQuestions::Reset();
    ScriptedQuestions::PushPassword("wrong");
    ScriptedQuestions::PushPassword("");
    reader = MakeFakeReader(m_Archive);
    EXPECT_EQ(reader->OpenArc(P("a.zq")), -9);
    EXPECT_EQ(PasswordHints(), (QList<bool>{false, true}));

    // A cancelled operation asks nothing more.
    ScriptedQuestions::Reset();
    reader = MakeFakeReader(m_Archive);
    // The cancel is kept in the emitter as the overwrite answer, and the password loop looks at it
    // before it asks. The result is the same -9 as for a declined password.
    reader->m_Emiter->m_overwriteAnswer = CFMD_CANCEL;
    EXPECT_EQ(reader->OpenArc(P("a.zq")), -9);
    EXPECT_TRUE(ScriptedQuestions::Asked().isEmpty());
}

TEST_F(UnarcTest, ProbeModeNeverAsks)
{
    m_Archive->password = "right";
    Touch(P("a.zq"));
    IUnarcPtr reader = MakeFakeReader(m_Archive);
    reader->m_Probe = true;
    // In a probe the missing password is reported as -6, not turned into a question that could end
    // in -9.
    EXPECT_EQ(reader->OpenArc(P("a.zq")), -6);

    m_Archive->password.clear();
    // With an encrypted directory the opening succeeds without a password, so the probe rule has
    // to hold in the listing as well.
    m_Archive->directoryEncrypted = true;
    m_Archive->password = "right";
    reader = MakeFakeReader(m_Archive);
    reader->m_Probe = true;
    ASSERT_EQ(reader->OpenArc(P("a.zq")), 0);
    EXPECT_EQ(reader->GenerateAFS(), -6);
    EXPECT_TRUE(ScriptedQuestions::Asked().isEmpty());
}

TEST_F(UnarcTest, EncryptedDirectoryAsksReopensAndLists)
{
    m_Archive->directoryEncrypted = true;
    m_Archive->password = "right";
    m_Archive->entries = {FileOrFolderEntry("a/x.txt"), FileOrFolderEntry("b.txt")};
    Touch(P("a.zq"));

    ScriptedQuestions::PushPassword("wrong");
    ScriptedQuestions::PushPassword("right");
    IUnarcPtr reader = MakeFakeReader(m_Archive);
    ASSERT_EQ(reader->OpenArc(P("a.zq")), 0);
    EXPECT_EQ(reader->GenerateAFS(), 0);
    EXPECT_EQ(PasswordHints(), (QList<bool>{false, true}));
    // The listing fails without a password and again with "wrong"; each failure costs one close,
    // and the third attempt succeeds.
    EXPECT_EQ(m_Archive->closes, 2); // closed before each reopen
    // Two entries and the folder "a" the archive does not list; no leftovers
    // of the failed attempts.
    EXPECT_EQ(reader->m_ItemList.size(), 3);
    // The folder added for "a" does not shift the ids of the listed entries: "a/x.txt" is still
    // item 0.
    EXPECT_EQ(reader->GetListID("a/x.txt"), 0);

    // With the queue emptied, the password question gets no answer, which counts as declining.
    ScriptedQuestions::Reset();
    reader = MakeFakeReader(m_Archive);
    ASSERT_EQ(reader->OpenArc(P("a.zq")), 0);
    EXPECT_EQ(reader->GenerateAFS(), -9); // no password given
}

TEST_F(UnarcTest, ListingFailuresAndExceptions)
{
    m_Archive->listResult = -1;
    IUnarcPtr reader = MakeFakeReader(m_Archive);
    EXPECT_EQ(reader->GenerateAFS(), -1);

    m_Archive->listResult = 0;
    // Readers report some failures by throwing a long long. The protected call turns the exception
    // into -2, whatever the value thrown (5 here), while the plain call lets it through to the
    // caller.
    m_Archive->onList = []() { throw 5LL; };
    EXPECT_EQ(reader->GenerateAFSExceptionProtected(), -2);
    EXPECT_THROW(reader->GenerateAFS(), long long);
}

TEST_F(UnarcTest, LookupsByIdAndPath)
{
    // Ids follow the order of the entries: "a" is 0, "a/b" is 1, "a/b/c.txt" is 2 and "x.txt" is
    // 3.
    m_Archive->entries = {FileOrFolderEntry("a", true), FileOrFolderEntry("a/b", true), FileOrFolderEntry("a/b/c.txt"),
                          FileOrFolderEntry("x.txt")};
    IUnarcPtr reader = MakeFakeReader(m_Archive);
    ASSERT_EQ(reader->GenerateAFS(), 0);

    EXPECT_EQ(reader->GetListID(""), -1);
    // The root has no place in the item list, so its path gives the same -1 as a path that is not
    // found.
    EXPECT_EQ(reader->GetListID("/"), -1);
    // Doubled, leading and trailing slashes do not count: "a//b/" is looked up as "a/b".
    EXPECT_EQ(reader->GetListID("a//b/"), 1);
    EXPECT_EQ(reader->GetListID("/a/b/c.txt"), 2);
    EXPECT_EQ(reader->GetListID("a/missing"), -1);
    EXPECT_EQ(reader->GetListID("A"), -1); // case-sensitive

    // GetListID2 goes down the path as far as items exist and hands back the rest. For "a/b/c/d"
    // it passes 0 and 1, finds no "c" and gives id 1 with "c/d". Whole names are compared, so "x"
    // does not match "x.txt". An id of -1 means the root when the result is true, and nothing
    // found when it is false.
    const struct {
        const char* path;
        bool result;
        int id;
        const char* rest;
    } cases[] = {
        {"a/b/c/d", true, 1, "c/d"},
        {"a/b/c.txt", true, 2, ""},
        {"/a/zz", true, 0, "zz"},
        {"x", false, -1, ""},
        {"", false, -1, ""},
        {"/", true, -1, ""},
        {"//", true, -1, ""},
    };
    for (const auto& c : cases) {
        // Values no case expects, so that a call which leaves its outputs untouched is caught,
        // also when it returns false.
        int id = 99;
        QString rest = "stale";
        EXPECT_EQ(reader->GetListID2(id, rest, c.path), c.result) << c.path;
        EXPECT_EQ(id, c.id) << c.path;
        EXPECT_EQ(rest, QString(c.rest)) << c.path;
    }

    // Relative paths start at the current folder.
    reader->m_AFS.m_Current = reader->GetItem(0);
    int id = 0;
    QString rest;
    EXPECT_TRUE(reader->GetListID2(id, rest, "b/c.txt"));
    EXPECT_EQ(id, 2);

    // The id -1 stands for the root here; ids past the end of the list or below -1 give a null
    // item.
    EXPECT_EQ(reader->GetItem(-1), reader->m_AFS.m_Root);
    EXPECT_EQ(reader->GetItem(3)->m_Item->m_Path.m_Name, QString("x.txt"));
    EXPECT_TRUE(reader->GetItem(reader->m_ItemList.size()).isNull());
    EXPECT_TRUE(reader->GetItem(-2).isNull());
    EXPECT_FALSE(reader->IsRootOneFolder());

    // Listing again on the same reader replaces the earlier items. The archive names no folder
    // "only" itself: the one derived from the file's path counts too.
    m_Archive->entries = {FileOrFolderEntry("only/f.txt")};
    ASSERT_EQ(reader->GenerateAFS(), 0);
    EXPECT_TRUE(reader->IsRootOneFolder());
    m_Archive->entries = {FileOrFolderEntry("only")};
    ASSERT_EQ(reader->GenerateAFS(), 0);
    EXPECT_FALSE(reader->IsRootOneFolder()); // one item, but a file
}

TEST_F(UnarcTest, BaseVerifyPasswordThrowsAResultCode)
{
    IUnarcPtr reader = MakeFakeReader(m_Archive);
    try {
        reader->VerifyPassword("x", nullptr);
        // Without this line a call that throws nothing would pass the test.
        FAIL() << "no exception";
    } catch (long long code) {
        EXPECT_EQ(code, -1);
    }
}

// Longer paths come first, so whatever lies in a folder comes before the folder itself.
TEST_F(UnarcTest, LongestPathFirst)
{
    QStringList paths = {"/d/a", "/d/b/c", "/d", "/d/B", "/d/a/xyz"};
    std::sort(paths.begin(), paths.end(), &IUnarc::mysort);
    EXPECT_EQ(paths, (QStringList{"/d/a/xyz", "/d/b/c", "/d/a", "/d/B", "/d"}));
}

TEST_F(UnarcTest, ClearMakesTheReaderReusable)
{
    m_Archive->entries = {FileOrFolderEntry("f.txt")};
    Touch(P("a.zq"));
    IUnarcPtr reader = MakeFakeReader(m_Archive);
    ASSERT_EQ(reader->OpenArc(P("a.zq")), 0);
    ASSERT_EQ(reader->GenerateAFS(), 0);
    // Each field gets a value other than its cleared one, so that the checks after clear() can
    // fail.
    reader->m_Emiter->m_password = "secret";
    reader->m_Emiter->m_overwriteAnswer = CFMD_SKIP_ALL;
    reader->m_Emiter->m_newName = "n";
    reader->InitEItemsList(m_Tmp.path());

    reader->clear();
    EXPECT_EQ(m_Archive->closes, 1);
    EXPECT_TRUE(reader->m_ArcPath.isEmpty());
    EXPECT_TRUE(reader->m_ItemList.isEmpty());
    // The root node itself has to survive clear(): it is still dereferenced here, and the next
    // listing hangs its items below it.
    EXPECT_TRUE(reader->m_AFS.m_Root->m_Children.isEmpty());
    EXPECT_TRUE(reader->m_DestDir.isEmpty());
    EXPECT_TRUE(reader->m_Emiter->m_password.isEmpty());
    EXPECT_EQ(reader->m_Emiter->m_overwriteAnswer, CFMD_NOT_INIT);
    EXPECT_TRUE(reader->m_Emiter->m_newName.isEmpty());
    EXPECT_FALSE(reader->m_Opened);
}

TEST_F(UnarcTest, PartlyEncryptedArchiveAsksOnceUntilCleared)
{
    // The test writes to the settings, so it goes on only when they are kept apart from the user's
    // own.
    ASSERT_TRUE(kSettingsIsolated);
    CFakeEntry secret = FileOrFolderEntry("secret.txt");
    secret.encrypted = true;
    CFakeEntry secret2 = FileOrFolderEntry("more.txt");
    secret2.encrypted = true;
    CZqArcSettings::instance().SetUserValue("SkipProtectionAlert", false);

    // The alert is for archives that mix encrypted and plain files. It is left out when all files
    // are encrypted, when the encryption style is 0 or when the setting switches it off.
    const struct {
        const char* name;
        int style;
        QList<CFakeEntry> entries;
        bool skipSetting;
        QList<bool> answers;
        int result;
        int questions;
    } cases[] = {
        {"mixed, declined", 2, {secret, FileOrFolderEntry("plain.txt")}, false, {false}, -9, 1},
        {"mixed, accepted", 2, {secret, FileOrFolderEntry("plain.txt")}, false, {true}, 0, 1},
        {"all encrypted", 2, {secret, secret2}, false, {}, 0, 0},
        {"no encryption style", 0, {secret, FileOrFolderEntry("plain.txt")}, false, {}, 0, 0},
        {"alert switched off", 1, {secret, FileOrFolderEntry("plain.txt")}, true, {}, 0, 0},
    };
    for (const auto& c : cases) {
        ScriptedQuestions::Reset();
        CZqArcSettings::instance().SetUserValue("SkipProtectionAlert", c.skipSetting);
        m_Archive->encryptionStyle = c.style;
        m_Archive->entries = c.entries;
        // The archive is shared by the cases and its count of closes runs on, so each case
        // compares with the value at its own start.
        const int closes = m_Archive->closes;
        for (bool answer : c.answers)
            ScriptedQuestions::PushProtectionAlert(answer);
        IUnarcPtr reader = MakeFakeReader(m_Archive);
        ASSERT_EQ(reader->OpenArc(P("a.zq")), 0) << c.name;
        EXPECT_EQ(reader->GenerateAFS(), c.result) << c.name;
        EXPECT_EQ(ScriptedQuestions::Asked().size(), c.questions) << c.name;
        // Declining the alert closes the archive; an accepted or omitted one leaves it open.
        EXPECT_EQ(m_Archive->closes - closes, c.result == -9 ? 1 : 0) << c.name;
        if (c.result == 0 && c.questions == 1) {
            // The accepted alert is kept by the emitter: listing again asks nothing.
            EXPECT_EQ(reader->GenerateAFS(), 0);
            EXPECT_EQ(ScriptedQuestions::Asked().size(), 1);
            // Clearing the emitter forgets the accepted alert, so the next listing asks again and
            // needs a new answer in the queue.
            reader->m_Emiter->clear();
            ScriptedQuestions::PushProtectionAlert(true);
            EXPECT_EQ(reader->GenerateAFS(), 0);
            EXPECT_EQ(ScriptedQuestions::Asked().size(), 2);
        }
    }
    // The settings object outlives the test, and the last case left the alert switched off.
    CZqArcSettings::instance().SetUserValue("SkipProtectionAlert", false);
}
