// A damaged ZIP archive through both readers that can take it. The central
// directory is the list of entries: the plug-in reader gives up an archive
// with a sound directory whose entries it cannot follow (it would list only
// what it finds entry by entry before the damage), and the ZIP reader lists
// and extracts every entry of the directory. A directory that does not hold
// together is damage the ZIP reader cannot pass: the plug-in reader then
// lists the entries by their local headers.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "backends/sevenzip/Init7Z.h"
#include "backends/sevenzip/Unarc7Z.h"
#include "backends/zip/UnarcZIP.h"
#include "operations/ProgressEmiter.h"
#include "support/FakeUnarc.h"
#include "support/IsolatedSettingsAtStart.h"
#include "support/ScriptedQuestions.h"
#include "support/TestFiles.h"
#include "support/TestTimeouts.h"

namespace {

QStringList AllListed(const IUnarc& reader)
{
    QStringList names;
    for (const CTreeItemPtr& node : reader.m_ItemList)
        names << node->m_Item->m_Path.FullPath();
    names.sort();
    return names;
}

class DamagedZipReaders : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_EQ(0, Init7Z()); }

    void SetUp() override
    {
        ScriptedQuestions::Reset();
        ResetFakeSkipAnswers();
        ASSERT_TRUE(m_Tmp.isValid());
        m_Dir = m_Tmp.path();
        for (int i = 1; i <= 4; ++i)
            TestFiles::Write(m_Dir + QString("/four/dir/f%1.txt").arg(i), "file " + QByteArray::number(i));
        QProcess p;
        p.setWorkingDirectory(m_Dir + "/four");
        p.start("zip", {"-r", "-q", "../four.zip", "dir"});
        ASSERT_TRUE(p.waitForFinished(CeilingMs(60000)));
        ASSERT_EQ(0, p.exitCode());
        m_Zip = TestFiles::Read(m_Dir + "/four.zip");
        ASSERT_EQ(m_Zip.mid(30, 4), "dir/"); // the folder's local header comes first
    }

    QString Damaged(QByteArray bytes)
    {
        const QString path = m_Dir + "/damaged.zip";
        TestFiles::Write(path, bytes);
        return path;
    }

    QTemporaryDir m_Tmp;
    QString m_Dir;
    QByteArray m_Zip;
};

} // namespace

TEST_F(DamagedZipReaders, AWrongLocalHeaderLeavesTheArchiveToTheZipReader)
{
    // The whole archive is the plug-in's.
    CUnarc7Z whole;
    ASSERT_EQ(0, whole.OpenArc(m_Dir + "/four.zip"));
    ASSERT_EQ(0, whole.GenerateAFS());
    EXPECT_EQ(AllListed(whole), QStringList({"dir", "dir/f1.txt", "dir/f2.txt", "dir/f3.txt", "dir/f4.txt"}));

    // The folder's compressed size is wrong in its local header only.
    QByteArray bytes = m_Zip;
    bytes[18] = char(5);
    const QString path = Damaged(bytes);
    CUnarc7Z plugin;
    EXPECT_EQ(-1, plugin.OpenArc(path));
    EXPECT_FALSE(plugin.m_Opened);

    QSharedPointer<CUnarcZIP> zip(new CUnarcZIP);
    ASSERT_EQ(0, zip->OpenArc(path));
    ASSERT_EQ(0, zip->GenerateAFS());
    EXPECT_EQ(AllListed(*zip), QStringList({"dir", "dir/f1.txt", "dir/f2.txt", "dir/f3.txt", "dir/f4.txt"}));
    const QString out = m_Dir + "/out";
    EXPECT_EQ(0, RunOnWorker(zip->m_Emiter, [&]() { return zip->ExtractAll(out); }));
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(TestFiles::Read(out + QString("/dir/f%1.txt").arg(i)), "file " + QByteArray::number(i));
    EXPECT_EQ(0, FakeSkipQuestionsAsked());
}

TEST_F(DamagedZipReaders, ABrokenDirectoryRecordIsADamagedArchive)
{
    QByteArray bytes = m_Zip;
    int record = -1;
    for (int i = 0; i < 3; ++i)
        record = bytes.indexOf(QByteArray("PK\x01\x02", 4), record + 1);
    ASSERT_GT(record, 0);
    for (int i = 10; i < 30; ++i)
        bytes[record + i] = 0;
    const QString path = Damaged(bytes);

    // A directory that does not hold together is no list to follow: the
    // plug-in reader takes the entries by their local headers and calls
    // the archive damaged; the ZIP reader, which follows the directory,
    // cannot.
    CUnarc7Z plugin;
    ASSERT_EQ(0, plugin.OpenArc(path));
    EXPECT_TRUE(plugin.FoundDamage());
    ASSERT_EQ(0, plugin.GenerateAFS());
    EXPECT_EQ(AllListed(plugin), QStringList({"dir", "dir/f1.txt", "dir/f2.txt", "dir/f3.txt", "dir/f4.txt"}));
    CUnarcZIP zip;
    EXPECT_EQ(-3, zip.OpenArc(path));
}
