// Archive-name questions (target path of a new archive, folder name of an
// extraction) and the scoped wait cursor.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWidget>

#include "foundation/ArchiveNameQuestions.h"
#include "foundation/WaitCursor.h"
#include "support/ScriptedQuestions.h"
#include "support/TestFiles.h"

namespace {

class ArchiveNameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ScriptedQuestions::Reset();
        ASSERT_TRUE(m_Tmp.isValid());
    }

    QString P(const QString& name) const { return m_Tmp.path() + "/" + name; }

    void Touch(const QString& name)
    {
        QFile f(P(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }

    QStringList AskedFunctions() const
    {
        QStringList names;
        for (const CAskedQuestion& q : ScriptedQuestions::Asked())
            names << q.function;
        return names;
    }

    QTemporaryDir m_Tmp;
};

} // namespace

TEST_F(ArchiveNameTest, ValidateArchivePathRenamesUntilFree)
{
    QString path = P("new.zq");
    EXPECT_TRUE(ValidateArchivePath(path, 0));
    EXPECT_EQ(path, P("new.zq"));
    EXPECT_TRUE(ScriptedQuestions::Asked().isEmpty());

    Touch("a.zq");
    Touch("b.zq");
    ScriptedQuestions::PushReplaceArchive(ASK_RESULT_RENAME, P("b.zq"));
    ScriptedQuestions::PushReplaceArchive(ASK_RESULT_RENAME, P("c.zq"));
    path = P("a.zq");
    EXPECT_TRUE(ValidateArchivePath(path, 0));
    EXPECT_EQ(path, P("c.zq"));
    EXPECT_EQ(ScriptedQuestions::Asked().size(), 2);

    ScriptedQuestions::Reset();
    ScriptedQuestions::PushReplaceArchive(ASK_RESULT_RENAME, P("b.zq"));
    ScriptedQuestions::PushReplaceArchive(ASK_RESULT_CANCEL);
    path = P("a.zq");
    EXPECT_FALSE(ValidateArchivePath(path, 1));
    EXPECT_EQ(path, P("b.zq")); // the last name tried
}

TEST_F(ArchiveNameTest, ReplacingAReadOnlyArchiveIsConfirmed)
{
    Touch("w.zip");
    ScriptedQuestions::PushReplaceArchive(ASK_RESULT_REPLACE);
    QString path = P("w.zip");
    EXPECT_TRUE(ValidateArchivePath(path, 1));
    EXPECT_TRUE(QFileInfo::exists(P("w.zip"))); // left for the writer to replace
    EXPECT_EQ(AskedFunctions(), QStringList{"AskToReplaceArchive"});

    Touch("ro.zip");
    ASSERT_TRUE(QFile::setPermissions(P("ro.zip"), QFileDevice::ReadOwner));
    const struct {
        EnProcessingFileMode answer;
        bool result;
    } cases[] = {{CFMD_YES, true}, {CFMD_REPLACE_ALL, true}, {CFMD_SKIP, false}, {CFMD_CANCEL, false}};
    for (const auto& c : cases) {
        ScriptedQuestions::Reset();
        ScriptedQuestions::PushReplaceArchive(ASK_RESULT_REPLACE);
        ScriptedQuestions::PushDelete(c.answer);
        path = P("ro.zip");
        EXPECT_EQ(ValidateArchivePath(path, 1), c.result) << c.answer;
        EXPECT_EQ(AskedFunctions(), (QStringList{"AskToReplaceArchive", "AskDelete"}));
        EXPECT_EQ(ScriptedQuestions::Asked().last().mode, int(DDM_READONLY_REPLACE));
    }
}

TEST_F(ArchiveNameTest, FolderNameOfAnExtraction)
{
    const QString out = P("out");
    ASSERT_TRUE(QDir().mkpath(out));
    const QString archive = "/d/x.part0003.zq";

    EXPECT_EQ(ResolveArchiveNameFolder(nullptr, out, archive, true), QString("x"));
    EXPECT_TRUE(ScriptedQuestions::Asked().isEmpty());

    // An existing folder is used as it is.
    ASSERT_TRUE(QDir().mkpath(out + "/x/inner"));
    ScriptedQuestions::PushExistsItem(ASK_RESULT_REPLACE);
    EXPECT_EQ(ResolveArchiveNameFolder(nullptr, out, archive, true), QString("x"));
    EXPECT_TRUE(QFileInfo(out + "/x/inner").isDir());
    EXPECT_FALSE(ScriptedQuestions::Asked().last().mode == 1); // worded for a folder

    // Not asked at all without the flag.
    ScriptedQuestions::Reset();
    EXPECT_EQ(ResolveArchiveNameFolder(nullptr, out, archive, false), QString("x"));
    EXPECT_TRUE(ScriptedQuestions::Asked().isEmpty());

    // Rename proposes a free name for editing; cancel gives nothing.
    ScriptedQuestions::PushExistsItem(ASK_RESULT_RENAME);
    ScriptedQuestions::PushCreateFolder(true, "x 1");
    EXPECT_EQ(ResolveArchiveNameFolder(nullptr, out, archive, true), QString("x 1"));
    EXPECT_EQ(AskedFunctions(), (QStringList{"AskAboutExistsItem", "AskToCreateFolder"}));
    EXPECT_EQ(ScriptedQuestions::Asked().last().subject, QString("x 1"));
    ScriptedQuestions::Reset();
    ScriptedQuestions::PushExistsItem(ASK_RESULT_CANCEL);
    EXPECT_EQ(ResolveArchiveNameFolder(nullptr, out, archive, true), QString());

}

// A single compressed file beside the file it packs (x.txt.bz2 and x.txt):
// the folder named after it would take the file's name. The folder takes
// the next free name and the file is not asked about; a file the user names
// himself and chooses to replace goes to the trash, never away for good,
// and one that cannot go there stays while the folder takes a free name.
TEST_F(ArchiveNameTest, AFileOfTheFoldersNameIsNeverDeleted)
{
    const QString out = P("out");
    ASSERT_TRUE(QDir().mkpath(out));
    TestFiles::Write(out + "/x.txt", "the user's edits");
    const QByteArray hadData = qgetenv("XDG_DATA_HOME");
    const bool dataSet = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(P("data")));

    for (bool ask : {true, false}) {
        ScriptedQuestions::Reset();
        EXPECT_EQ(ResolveArchiveNameFolder(nullptr, out, "/d/x.txt.bz2", ask), QString("x 1.txt"));
        EXPECT_TRUE(ScriptedQuestions::Asked().isEmpty());
    }
    EXPECT_EQ(ProposedExtractFolderName(out, "x.txt.gz"), QString("x 1.txt"));
    EXPECT_EQ(TestFiles::Read(out + "/x.txt"), QByteArray("the user's edits"));

    // Named by the user: asked about as a file, with its path for the
    // question to show; the trash cannot take it: it stays.
    TestFiles::Write(P("blocker"), "a file where the trash would be");
    qputenv("XDG_DATA_HOME", QFile::encodeName(P("blocker/data")));
    ScriptedQuestions::Reset();
    ScriptedQuestions::PushCreateFolder(true, "x.txt");
    ScriptedQuestions::PushExistsItem(ASK_RESULT_REPLACE);
    EXPECT_EQ(ResolveArchiveNameNewFolder(nullptr, out, "/d/x.txt.bz2", true), QString("x 1.txt"));
    EXPECT_EQ(AskedFunctions(), (QStringList{"AskToCreateFolder", "AskAboutExistsItem"}));
    EXPECT_EQ(ScriptedQuestions::Asked().last().mode, 1); // worded for a file
    EXPECT_EQ(TestFiles::Read(out + "/x.txt"), QByteArray("the user's edits"));

    // With a trash, the file goes there whole.
    qputenv("XDG_DATA_HOME", QFile::encodeName(P("data")));
    ScriptedQuestions::Reset();
    ScriptedQuestions::PushCreateFolder(true, "x.txt");
    ScriptedQuestions::PushExistsItem(ASK_RESULT_REPLACE);
    EXPECT_EQ(ResolveArchiveNameNewFolder(nullptr, out, "/d/x.txt.bz2", true), QString("x.txt"));
    EXPECT_FALSE(QFileInfo::exists(out + "/x.txt"));
    EXPECT_EQ(TestFiles::Read(P("data/Trash/files/x.txt")), QByteArray("the user's edits"));

    if (dataSet)
        qputenv("XDG_DATA_HOME", hadData);
    else
        qunsetenv("XDG_DATA_HOME");
}

TEST_F(ArchiveNameTest, ArchiveNamesMadeOfDotsNeverNameTheFolderOrItsParent)
{
    const QString out = P("out");
    ASSERT_TRUE(QDir().mkpath(out));
    for (const char* archive : {"/d/..zip", "/d/...zip", "/d/.", "/d/..", ""})
        EXPECT_EQ(ResolveArchiveNameFolder(nullptr, out, archive, true), QString("archive")) << archive;

    // Typed names are asked again until they are one folder name.
    ScriptedQuestions::PushCreateFolder(true, "..");
    ScriptedQuestions::PushCreateFolder(true, "a/b");
    ScriptedQuestions::PushCreateFolder(true, "good");
    EXPECT_EQ(ResolveArchiveNameNewFolder(nullptr, out, "/d/photos.zip", true), QString("good"));
    const QList<CAskedQuestion> asked = ScriptedQuestions::Asked();
    ASSERT_EQ(asked.size(), 3);
    EXPECT_EQ(asked[0].subject, QString("photos"));
    EXPECT_FALSE(asked[0].flag);
    EXPECT_TRUE(asked[1].flag);
    EXPECT_TRUE(asked[2].flag);

    ScriptedQuestions::Reset();
    ScriptedQuestions::PushCreateFolder(false);
    EXPECT_EQ(ResolveArchiveNameNewFolder(nullptr, out, "/d/photos.zip", true), QString());
}

TEST_F(ArchiveNameTest, FolderNamesOfOneRunStayApart)
{
    const QString out = P("out");
    ASSERT_TRUE(QDir().mkpath(out + "/sample 1"));
    struct Step
    {
        const char* name;
        const char* expected;
    };
    // "sample 1" lies in the folder already; "photos.2024" counts on before
    // its last dot, as every free name does.
    const Step steps[] = {{"sample", "sample"},           {"sample", "sample 2"}, {"sample", "sample 3"},
                          {"other", "other"},             {"photos.2024", "photos.2024"},
                          {"photos.2024", "photos 1.2024"}, {"other", "other 1"}};
    QSet<QString> given;
    for (const Step& step : steps)
        EXPECT_EQ(QString(step.expected), DistinctFolderName(step.name, out, given)) << step.name;
    EXPECT_EQ(7, given.size());
    EXPECT_TRUE(ScriptedQuestions::Asked().isEmpty());
}

TEST(OpenArcFileFilter, ListsEveryArchiveExtension)
{
    EXPECT_EQ(OpenArcFileFilter(), QString("Archives (*.zq *.zip *.rar *.7z *.zipx *.gz *.bz2 *.tar *.arj *.deb "
                                           "*.lzh *.iso *.cab *.jar *.7z.*);;All files(*.*)"));
}

TEST(WaitCursor, NestsAndLeavesAnOuterCursorAlone)
{
    QWidget widget;
    EXPECT_NE(widget.cursor().shape(), Qt::WaitCursor);
    {
        CZqWaitCursor outer(&widget, true);
        EXPECT_EQ(widget.cursor().shape(), Qt::WaitCursor);
        {
            CZqWaitCursor inner(&widget);
            EXPECT_EQ(widget.cursor().shape(), Qt::WaitCursor);
        }
        EXPECT_EQ(widget.cursor().shape(), Qt::WaitCursor); // the inner one changed nothing
    }
    EXPECT_EQ(widget.cursor().shape(), Qt::ArrowCursor);

    // Without a widget: every visible window.
    QWidget shown, hidden;
    shown.show();
    {
        CZqWaitCursor all;
        EXPECT_EQ(shown.cursor().shape(), Qt::WaitCursor);
        EXPECT_NE(hidden.cursor().shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(shown.cursor().shape(), Qt::ArrowCursor);

    // A widget that goes away first is simply not restored.
    QWidget* temporary = new QWidget;
    {
        CZqWaitCursor gone(temporary);
        delete temporary;
    }
}
