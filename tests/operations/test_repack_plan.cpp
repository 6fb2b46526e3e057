// Planning a change of an open archive: the reader's own writer writes the
// archive's own path; read-only formats are converted beside it after the
// question, through the new-archive path check; encrypted archives get the
// encryption choice; the password check of readers without one of their own.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>

#include "backends/rar/UnarcRAR.h"
#include "backends/sevenzip/Init7Z.h"
#include "backends/sevenzip/Unarc7Z.h"
#include "backends/zq/UnarcZq.h"
#include "engine/Arc.h"
#include "foundation/FileSystemTools.h"
#include "foundation/PathStringTools.h"
#include "operations/ProgressEmiter.h"
#include "operations/RepackPlan.h"
#include "operations/RepackWorker.h"
#include "support/RarFixtureWriter.h"
#include "support/RebuildKit.h"
#include "support/ScriptedQuestions.h"
#include "support/TestFiles.h"
#include "support/WorkerRunner.h"
#include "support/ZipTestKit.h"

namespace
{

// Plain answers for the questions, and the record of what was asked.
struct Answers
{
    int convert = 0;
    bool protectionAccepted = true;
    RepackProtectionAnswer protection;
    bool confirm = true;
    bool elsewhere = true;
    QStringList typed; // password answers in order; none left: cancel
    QStringList asked;

    RepackQuestions Questions()
    {
        RepackQuestions q;
        q.askConvert = [this](const QString& ext) {
            asked << "convert:" + ext;
            return convert;
        };
        q.askProtection = [this](bool aes, RepackProtectionAnswer& answer) {
            asked << QStringLiteral("protection:%1").arg(aes ? "aes" : "other");
            answer = protection;
            return protectionAccepted;
        };
        q.confirmPassword = [this](const QString& password) {
            asked << "confirm:" + password;
            return confirm;
        };
        q.askPassword = [this](const QString& name, bool retry, const QString&) {
            asked << QStringLiteral("password:%1:%2").arg(name).arg(retry ? "retry" : "first");
            return typed.isEmpty() ? QString() : typed.takeFirst();
        };
        q.askSaveElsewhere = [this](const QString& archive, const QString& folder, const QString& reason) {
            asked << QStringLiteral("elsewhere:%1:%2:%3").arg(QFileInfo(archive).fileName(), folder, reason);
            return elsewhere;
        };
        q.validateNewPath = [this](QString& path, int formatIndex) {
            asked << QStringLiteral("validate:%1:%2").arg(QFileInfo(path).fileName()).arg(formatIndex);
            return true;
        };
        return q;
    }
};

class RepackPlanTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_EQ(Init7Z(), 0); }

    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ScriptedQuestions::Reset();
        TestFiles::Write(P("src/a.txt"), "alpha");
        TestFiles::Write(P("src/big.txt"), QByteArray(5000, 'b'));
    }
    void TearDown() override
    {
        ScriptedQuestions::Reset();
        RebuildKit::RemoveOwnScratchFolders();
    }

    QString P(const QString& relative) const { return m_dir.filePath(relative); }

    // Every archive of the matrix in its own folder "<kind>/".
    QString Make(const QString& kind)
    {
        QDir().mkpath(P(kind));
        if (kind == "zip" || kind == "ZIP" || kind == "jar") {
            const QString path = P(kind + "/x." + kind);
            EXPECT_EQ(0, ZipTestKit::RunTool("zip", {"-q", "-r", path, "a.txt"}, P("src")).exitCode);
            return path;
        }
        if (kind == "aes") {
            const QString path = P("aes/x.zip");
            EXPECT_EQ(0, ZipTestKit::RunTool("7z", {"a", "-bd", "-tzip", "-mem=AES256", "-psecret", path, "a.txt", "big.txt"},
                                             P("src")).exitCode);
            return path;
        }
        if (kind == "zq") {
            const QString path = P("zq/x.zq");
            EXPECT_EQ(0, RebuildKit::MakeZq(path, {P("src/a.txt")}));
            return path;
        }
        if (kind == "7z") {
            const QString path = P("7z/x.7z");
            EXPECT_EQ(0, ZipTestKit::RunTool("7z", {"a", "-bd", "-t7z", path, "a.txt"}, P("src")).exitCode);
            return path;
        }
        const QString path = P("rar/x.part1.rar");
        CRarFixtureEntry entry;
        entry.name = "a.txt";
        entry.data = "alpha";
        EXPECT_EQ(CRarFixtureWriter::Write(path, {entry}, CRarFixtureOptions()).size(), 1);
        return path;
    }

    // The reader the open manager would use for the kind, opened silently.
    static IUnarcPtr Open(const QString& kind, const QString& path, const QString& password = QString())
    {
        IUnarcPtr reader;
        if (kind == "zq")
            reader.reset(new CUnarcZq);
        else if (kind == "rar")
            reader.reset(new CUnarcRAR);
        else
            reader.reset(new CUnarc7Z);
        reader->m_Probe = true;
        reader->m_Emiter->m_password = password;
        if (reader->OpenArc(path) != 0 || reader->GenerateAFS() != 0)
            return IUnarcPtr();
        reader->m_Probe = false;
        return reader;
    }

    QTemporaryDir m_dir;
};

TEST_F(RepackPlanTest, Matrix)
{
    struct Row
    {
        const char* kind;
        const char* openedWith;
        int convert;
        bool protectionAccepted;
        int mode;
        const char* newPassword;
        bool hidden;
        bool confirm;
        QStringList typed;
        // Expected:
        const char* writerExt; // "" none
        const char* output;    // relative to the archive's folder
        const char* password;
        bool rewrite;
        QStringList asked;
    };
    const QList<Row> rows = {
        {"zip", "", 0, true, 0, "", false, true, {}, "zip", "x.zip", "", false, {}},
        {"ZIP", "", 0, true, 0, "", false, true, {}, "zip", "x.ZIP", "", false, {}},
        {"jar", "", 0, true, 0, "", false, true, {}, "zip", "x.jar", "", false, {}},
        {"zq", "", 0, true, 0, "", false, true, {}, "zq", "x.zq", "", false, {}},
        {"7z", "", 1, true, 0, "", false, true, {}, "zip", "x.zip", "", false, {"convert:7z", "validate:x.zip:1"}},
        {"7z", "", 2, true, 0, "", false, true, {}, "zq", "x.zq", "", false, {"convert:7z", "validate:x.zq:0"}},
        {"7z", "", 0, true, 0, "", false, true, {}, "", "", "", false, {"convert:7z"}},
        {"rar", "", 1, true, 0, "", false, true, {}, "zip", "x.zip", "", false, {"convert:rar", "validate:x.zip:1"}},
        {"rar", "", 2, true, 0, "", false, true, {}, "zq", "x.zq", "", false, {"convert:rar", "validate:x.zq:0"}},
        {"rar", "", 0, true, 0, "", false, true, {}, "", "", "", false, {"convert:rar"}},
        // AES ZIP: the encryption choice first.
        {"aes", "secret", 0, false, 0, "", false, true, {}, "", "", "", false, {"protection:aes"}},
        {"aes", "secret", 0, true, 0, "", false, true, {}, "zip", "x.zip", "secret", false, {"protection:aes"}},
        {"aes", "", 0, true, 0, "", false, true, {"wrong", "secret"}, "zip", "x.zip", "secret", false,
         {"protection:aes", "password:x.zip:first", "password:x.zip:retry"}},
        {"aes", "", 0, true, 0, "", false, true, {"wrong"}, "", "", "", false,
         {"protection:aes", "password:x.zip:first", "password:x.zip:retry"}},
        {"aes", "secret", 0, true, 1, "new", true, true, {}, "zip", "x.zip", "new", true, {"protection:aes", "confirm:new"}},
        {"aes", "secret", 0, true, 1, "new", true, false, {}, "", "", "", false, {"protection:aes", "confirm:new"}},
        {"aes", "secret", 0, true, 1, "new", false, true, {}, "zip", "x.zip", "new", true, {"protection:aes"}},
        {"aes", "secret", 0, true, 2, "new", false, true, {}, "zip", "x.zip", "new", false, {"protection:aes"}},
        {"aes", "secret", 0, true, 3, "", false, true, {}, "zip", "x.zip", "", false, {"protection:aes"}},
    };
    QMap<QString, QString> made;
    for (const Row& row : rows) {
        const QString kind = QString::fromUtf8(row.kind);
        SCOPED_TRACE(QStringLiteral("%1 convert %2 mode %3").arg(kind).arg(row.convert).arg(row.mode).toStdString());
        if (!made.contains(kind))
            made.insert(kind, Make(kind));
        const QString archive = made.value(kind);
        const QByteArray before = TestFiles::Read(archive);
        const IUnarcPtr reader = Open(kind == "aes" ? "zip" : kind, archive, QString::fromUtf8(row.openedWith));
        ASSERT_TRUE(reader);

        Answers answers;
        answers.convert = row.convert;
        answers.protectionAccepted = row.protectionAccepted;
        answers.protection.mode = row.mode;
        answers.protection.password = QString::fromUtf8(row.newPassword);
        answers.protection.typedHidden = row.hidden;
        answers.confirm = row.confirm;
        answers.typed = row.typed;
        const RepackPlan plan = PlanRepack(reader, answers.Questions());

        EXPECT_EQ(answers.asked, row.asked);
        if (*row.writerExt == 0) {
            EXPECT_TRUE(plan.writer.isNull());
            EXPECT_TRUE(plan.outputPath.isEmpty());
        } else {
            ASSERT_FALSE(plan.writer.isNull());
            EXPECT_EQ(plan.writer->GetDefExt(), QString::fromUtf8(row.writerExt));
            EXPECT_EQ(plan.outputPath, QFileInfo(archive).absolutePath() + "/" + QString::fromUtf8(row.output));
            EXPECT_EQ(plan.password, QString::fromUtf8(row.password));
            EXPECT_EQ(plan.writer->m_Emiter ? plan.writer->m_Emiter->m_password : QString(),
                      QString::fromUtf8(row.password));
            EXPECT_EQ(plan.rewriteAll, row.rewrite);
            EXPECT_EQ(plan.writer->m_RewriteAll, row.rewrite);
            EXPECT_EQ(plan.newArchive, plan.outputPath != archive);
        }
        // Planning never touches the archive and leaves the reader's password.
        EXPECT_EQ(TestFiles::Read(archive), before);
        EXPECT_EQ(reader->m_Emiter->m_password, QString::fromUtf8(row.openedWith));
        EXPECT_EQ(RebuildKit::Names(QFileInfo(archive).absolutePath()), QStringList{QFileInfo(archive).fileName()});
        reader->CloseArc();
    }
}

// The converted archive's name goes through the new-archive path check:
// an existing file of that name is never replaced without the question.
TEST_F(RepackPlanTest, ConvertedArchiveBesideAnExistingFileAsksFirst)
{
    const QString rar = Make("rar");
    TestFiles::Write(P("rar/x.zip"), "keep me");
    const IUnarcPtr reader = Open("rar", rar);
    ASSERT_TRUE(reader);

    Answers answers;
    answers.convert = 1;
    RepackQuestions questions = answers.Questions();
    questions.validateNewPath = nullptr; // the program's own check

    ScriptedQuestions::PushReplaceArchive(ASK_RESULT_CANCEL);
    EXPECT_TRUE(PlanRepack(reader, questions).writer.isNull());

    ScriptedQuestions::PushReplaceArchive(ASK_RESULT_RENAME, P("rar/y.zip"));
    RepackPlan plan = PlanRepack(reader, questions);
    ASSERT_FALSE(plan.writer.isNull());
    EXPECT_EQ(plan.outputPath, P("rar/y.zip"));

    ScriptedQuestions::PushReplaceArchive(ASK_RESULT_REPLACE);
    plan = PlanRepack(reader, questions);
    ASSERT_FALSE(plan.writer.isNull());
    EXPECT_EQ(plan.outputPath, P("rar/x.zip"));

    int replaceQuestions = 0;
    for (const CAskedQuestion& q : ScriptedQuestions::Asked())
        replaceQuestions += q.subject == P("rar/x.zip") ? 1 : 0;
    EXPECT_EQ(replaceQuestions, 3);
    EXPECT_EQ(TestFiles::Read(P("rar/x.zip")), "keep me");
    reader->CloseArc();
}

// A read-only archive in a folder that cannot be written (a compressed
// file under /usr/share) is converted where the user chooses, starting
// from the home folder with the archive's new name; the chosen path still
// goes through the path check, and a cancelled choice plans nothing.
TEST_F(RepackPlanTest, AConversionOutOfAReadOnlyFolderGoesWhereTheUserChooses)
{
    const QString sevenZ = Make("7z");
    const IUnarcPtr reader = Open("7z", sevenZ);
    ASSERT_TRUE(reader);
    struct Case
    {
        int convert;
        QString chosen; // empty: the choice is cancelled
        QString expected;
    };
    const QList<Case> cases{{1, P("elsewhere/x.zip"), P("elsewhere/x.zip")},
                            {2, P("elsewhere/mine.zq"), P("elsewhere/mine.zq")},
                            {1, QString(), QString()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.convert);
        Answers answers;
        answers.convert = c.convert;
        RepackQuestions questions = answers.Questions();
        QStringList folders;
        questions.writeErrorIn = [&](const QString& folder) {
            folders << folder;
            return folder == P("elsewhere") ? 0 : EACCES;
        };
        questions.chooseNewPath = [&](const QString& proposal, int formatIndex) {
            answers.asked << QStringLiteral("choose:%1:%2").arg(proposal).arg(formatIndex);
            return c.chosen;
        };
        const RepackPlan plan = PlanRepack(reader, questions);
        const QString name = c.convert == 1 ? "x.zip" : "x.zq";
        QStringList expected{"convert:7z", "elsewhere:x.7z:" + P("7z") + ":" + QString::fromLocal8Bit(strerror(EACCES)),
                             QStringLiteral("choose:%1:%2").arg(QDir::home().filePath(name)).arg(c.convert == 1 ? 1 : 0)};
        if (!c.chosen.isEmpty())
            expected << QStringLiteral("validate:%1:%2").arg(QFileInfo(c.chosen).fileName()).arg(c.convert == 1 ? 1 : 0);
        EXPECT_EQ(expected, answers.asked);
        EXPECT_EQ(c.chosen.isEmpty() ? QStringList{P("7z/")} : QStringList({P("7z/"), P("elsewhere")}), folders);
        EXPECT_EQ(c.expected.isEmpty(), plan.writer.isNull());
        EXPECT_EQ(c.expected, plan.writer ? plan.outputPath : QString());
    }
    // A folder that can be written keeps the new archive beside the old.
    Answers answers;
    answers.convert = 1;
    RepackQuestions questions = answers.Questions();
    questions.writeErrorIn = [](const QString&) { return 0; };
    questions.chooseNewPath = [](const QString&, int) {
        ADD_FAILURE() << "asked where to put it";
        return QString();
    };
    const RepackPlan plan = PlanRepack(reader, questions);
    ASSERT_FALSE(plan.writer.isNull());
    EXPECT_EQ(P("7z/x.zip"), plan.outputPath);
    reader->CloseArc();
}

// A ZIP or Zq archive in a folder that cannot be written cannot be changed
// where it is (the new archive is made beside it and renamed over it). The
// user is told so, with the archive, its folder and the system's reason,
// and chooses where the changed archive goes, in its own format, starting
// from the home folder under its own name; no encryption choice comes up,
// since it is written anew. Declining either question plans nothing.
TEST_F(RepackPlanTest, AnArchiveInAReadOnlyFolderIsSavedWhereTheUserChooses)
{
    struct Case
    {
        const char* kind;
        const char* opened; // the password it was opened with
        bool elsewhere;
        QString chosen; // empty: the choice is cancelled
    };
    const QList<Case> cases{{"zip", "", true, P("elsewhere/mine.zip")},
                            {"zq", "", true, P("elsewhere/mine.zq")},
                            {"aes", "secret", true, P("elsewhere/x.zip")},
                            {"zip", "", true, QString()},
                            {"zip", "", false, QString()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + (c.elsewhere ? " elsewhere" : " declined"));
        const QString archive = Make(c.kind);
        const IUnarcPtr reader = Open(c.kind == QString("zq") ? "zq" : "zip", archive, c.opened);
        ASSERT_TRUE(reader);
        Answers answers;
        answers.elsewhere = c.elsewhere;
        RepackQuestions questions = answers.Questions();
        questions.writeErrorIn = [this](const QString& folder) {
            return folder == P("elsewhere") || folder == P("saved") ? 0 : EROFS;
        };
        questions.chooseNewPath = [&](const QString& proposal, int formatIndex) {
            answers.asked << QStringLiteral("choose:%1:%2").arg(proposal).arg(formatIndex);
            return c.chosen;
        };
        const RepackPlan plan = PlanRepack(reader, questions);
        const QString name = QFileInfo(archive).fileName();
        const int format = QFileInfo(archive).suffix() == "zq" ? 0 : 1;
        QStringList expected{"elsewhere:" + name + ":" + QFileInfo(archive).absolutePath() + ":"
                             + QString::fromLocal8Bit(strerror(EROFS))};
        if (c.elsewhere)
            expected << QStringLiteral("choose:%1:%2").arg(QDir::home().filePath(name)).arg(format);
        if (!c.chosen.isEmpty())
            expected << QStringLiteral("validate:%1:%2").arg(QFileInfo(c.chosen).fileName()).arg(format);
        EXPECT_EQ(expected, answers.asked);
        EXPECT_EQ(c.chosen.isEmpty(), plan.writer.isNull());
        if (plan.writer) {
            EXPECT_EQ(c.chosen, plan.outputPath);
            EXPECT_TRUE(plan.newArchive);
            EXPECT_EQ(QString(PackExt[format]), plan.writer->GetDefExt());
        }
        reader->CloseArc();
    }

    // Carried out, the change lands in the chosen archive with everything
    // the old one held; the old archive stays as it was.
    for (const char* kind : {"zip", "zq"}) {
        SCOPED_TRACE(kind);
        const QString archive = Make(kind);
        const QByteArray before = TestFiles::Read(archive);
        const IUnarcPtr reader = Open(kind, archive);
        ASSERT_TRUE(reader);
        Answers answers;
        RepackQuestions questions = answers.Questions();
        questions.writeErrorIn = [this](const QString& folder) {
            return folder == P("elsewhere") || folder == P("saved") ? 0 : EROFS;
        };
        QDir().mkpath(P("saved"));
        const QString chosen = P(QStringLiteral("saved/x.") + kind);
        questions.chooseNewPath = [&](const QString&, int) { return chosen; };
        const RepackPlan plan = PlanRepack(reader, questions);
        ASSERT_TRUE(plan.writer);
        CRepackWorker worker(reader, plan.writer, plan.outputPath, {P("src/big.txt")}, QString(), false);
        EXPECT_EQ(0, RunWorkerThread(worker));
        const QMap<QString, QByteArray> saved = RebuildKit::Contents(kind, chosen);
        EXPECT_EQ(QStringList({"a.txt", "big.txt"}), saved.keys());
        EXPECT_EQ(QByteArray("alpha"), saved.value("a.txt"));
        EXPECT_EQ(before, TestFiles::Read(archive));
        reader->CloseArc();
    }
}

// A chosen place that cannot be written either is named, with the file, its
// folder and the system's reason, and the user chooses again (or gives up);
// a place that can be written is taken.
TEST_F(RepackPlanTest, AChosenPlaceThatCannotBeWrittenIsNamedAndChosenAgain)
{
    const QString archive = Make("zip");
    const IUnarcPtr reader = Open("zip", archive);
    ASSERT_TRUE(reader);
    struct Case
    {
        bool chooseAgain;
        QString expected;
    };
    for (const Case& c : QList<Case>{{true, P("saved/x.zip")}, {false, QString()}}) {
        SCOPED_TRACE(c.chooseAgain);
        Answers answers;
        RepackQuestions questions = answers.Questions();
        questions.writeErrorIn = [this](const QString& folder) { return folder == P("saved") ? 0 : EROFS; };
        QStringList choices{P("ro2/x.zip"), P("saved/x.zip")};
        questions.chooseNewPath = [&](const QString& proposal, int) {
            answers.asked << "choose:" + proposal;
            return choices.takeFirst();
        };
        questions.askChosenPlaceRefused = [&](const QString& path, const QString& folder, const QString& reason) {
            answers.asked << QStringLiteral("refused:%1:%2:%3").arg(path, folder, reason);
            return c.chooseAgain;
        };
        const RepackPlan plan = PlanRepack(reader, questions);
        const QString reason = QString::fromLocal8Bit(strerror(EROFS));
        QStringList expected{"elsewhere:x.zip:" + P("zip") + ":" + reason, "choose:" + QDir::home().filePath("x.zip"),
                             "refused:" + P("ro2/x.zip") + ":" + P("ro2") + ":" + reason};
        if (c.chooseAgain)
            expected << "choose:" + P("ro2/x.zip") << "validate:x.zip:1";
        EXPECT_EQ(expected, answers.asked);
        EXPECT_EQ(c.expected, plan.writer ? plan.outputPath : QString());
    }
    reader->CloseArc();
}

// A reader whose own check proves nothing for the archive (traditional ZIP
// encryption has no AES check value): the smallest encrypted item is
// extracted into a private temporary folder that is gone afterwards.
TEST_F(RepackPlanTest, PasswordCheckByExtractionForReadersWithoutOne)
{
    QDir().mkpath(P("enc"));
    ASSERT_EQ(0, ZipTestKit::RunTool("zip", {"-q", "-P", "right", P("enc/x.zip"), "big.txt", "a.txt"}, P("src")).exitCode);
    {
        const IUnarcPtr reader = Open("zip", P("enc/x.zip"), "right");
        ASSERT_TRUE(reader);
        // Only this process's own folders: other tests make and remove
        // theirs in the same temporary folder at the same time.
        const int madeBefore = ZqTempFoldersMadeHere().size();

        QString inner;
        EXPECT_EQ(CheckArchivePassword(reader, "right", &inner), 1);
        EXPECT_EQ(inner, QStringLiteral("a.txt")); // the smaller one
        EXPECT_EQ(CheckArchivePassword(reader, "wrong", &inner), 0);
        EXPECT_EQ(reader->m_Emiter->m_password, QStringLiteral("right"));
        const QStringList made = ZqTempFoldersMadeHere().mid(madeBefore);
        EXPECT_FALSE(made.isEmpty());
        for (const QString& folder : made)
            EXPECT_FALSE(QFileInfo::exists(folder)) << folder.toStdString();
        EXPECT_TRUE(ScriptedQuestions::Asked().isEmpty());

        Answers answers;
        answers.typed = QStringList{"wrong", "right"};
        reader->m_Emiter->m_password.clear();
        EXPECT_EQ(AskAndVerifyArchivePassword(reader, answers.Questions()), QStringLiteral("right"));
        EXPECT_EQ(answers.asked, (QStringList{"password:x.zip:first", "password:x.zip:retry"}));
        reader->CloseArc();
    }
}

} // namespace
