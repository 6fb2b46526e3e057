// The window's delete from a Zq archive (a rebuild, which reads every other
// entry) when one entry of six it must keep is damaged, at every position:
// the window never ends as a plain success, the damage is named with the
// entry, and the archive stays byte for byte with nothing beside it, since
// an archive written anew without that entry would lose it.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "app/ZqResources.h"
#include "operations/DeleteWorker.h"
#include "operations/WindowRunKit.h"
#include "support/QuestionHelpers.h"
#include "support/RebuildKit.h"
#include "support/ScriptedQuestions.h"
#include "support/TestFiles.h"
#include "support/ZipTestKit.h"

namespace
{
constexpr int kKeptEntries = 6;
constexpr int kKeptSize = 3000;

class KthFailureDelete : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitZqResources();
        RegisterQuestionMetaTypes();
        ScriptedQuestions::Reset();
        ASSERT_TRUE(m_dir.isValid());
    }
    void TearDown() override
    {
        ScriptedQuestions::Reset();
        RebuildKit::RemoveOwnScratchFolders();
    }

    QString Path(const QString& rel) const { return m_dir.filePath(rel); }

    QTemporaryDir m_dir;
};
} // namespace

TEST_F(KthFailureDelete, ADamagedEntryToKeepLeavesTheArchiveAsItWasAndIsNamed)
{
    QStringList sources;
    for (int i = 1; i <= kKeptEntries; ++i) {
        // Data that does not shrink lies in the archive in the order given.
        sources << Path(QStringLiteral("src/f%1").arg(i));
        TestFiles::Write(sources.last(), ZipTestKit::Noise(kKeptSize, quint32(i)));
    }
    sources << Path("src/del.txt");
    TestFiles::Write(sources.last(), "to be deleted");
    for (int k = 1; k <= kKeptEntries; ++k) {
        SCOPED_TRACE(k);
        const QString out = Path(QStringLiteral("out%1").arg(k));
        const QString archive = out + "/x.zq";
        QDir().mkpath(out);
        ASSERT_EQ(0, RebuildKit::MakeZq(archive, sources));
        QByteArray bytes = TestFiles::Read(archive);
        const int at = int(qint64(kKeptSize) * (k - 1) + kKeptSize / 2);
        ASSERT_LT(at, bytes.size());
        bytes[at] = char(bytes.at(at) ^ 0x5A);
        TestFiles::Write(archive, bytes);
        IUnarcPtr reader = RebuildKit::Open("zq", archive);
        ASSERT_TRUE(reader);

        QSharedPointer<CBaseWorker> worker(new CDeleteWorker({"del.txt"}, nullptr, true, reader));
        const WindowOutcome told = RunInWindow(worker, true);
        reader->CloseArc();

        EXPECT_FALSE(told.ReadsAsSuccess()) << qPrintable(told.Told());
        EXPECT_TRUE(told.Final().contains("x.zq")) << qPrintable(told.Told());
        // The damage costs its entry and those that share its block; the
        // damaged one is among those named.
        EXPECT_TRUE(told.Final().contains(QStringLiteral("f%1: Archive is damaged or broken.").arg(k)))
            << qPrintable(told.Told());
        EXPECT_TRUE(told.Final().contains("the archive was left as it was")) << qPrintable(told.Told());
        EXPECT_EQ(TestFiles::Read(archive), bytes);
        EXPECT_EQ(RebuildKit::Names(out), QStringList{"x.zq"});
    }
}
