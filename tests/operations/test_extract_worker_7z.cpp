// The extraction worker with the 7-Zip reader of a ZIP archive: chosen items
// are extracted, and after a switch to the alternative reader (not open yet)
// the run again opens it and extracts the same items, found by path.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "backends/sevenzip/Init7Z.h"
#include "backends/sevenzip/Unarc7Z.h"
#include "foundation/SettingsKeys.h"
#include "foundation/ZqArcSettings.h"
#include "operations/ExtractWorker.h"
#include "support/ScriptedQuestions.h"
#include "support/WorkerRunner.h"
#include "support/IsolatedSettingsAtStart.h"
#include "support/TestTimeouts.h"

namespace
{
// Relative paths of the files and folders below root. They are sorted because QDirIterator
// promises no order.
QStringList Tree(const QString& root)
{
    QStringList found;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        found.append(QDir(root).relativeFilePath(it.next()));
    found.sort();
    return found;
}
} // namespace

TEST(ExtractWorker7Z, RunAgainWithTheAlternativeReaderExtractsTheSameItems)
{
    ASSERT_EQ(Init7Z(), 0);
    // Set explicitly, so the expected trees do not depend on the setting's current value.
    CZqArcSettings::instance().SetUserValue(Const::SkipRootFolder, false);
    ScriptedQuestions::Reset();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Each file holds its own name as content.
    for (const char* name : {"docs/a.txt", "docs/b.txt", "other.txt", "top.txt"}) {
        QDir().mkpath(QFileInfo(dir.filePath(name)).absolutePath());
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(name);
    }
    QProcess zip;
    // Run inside the folder, zip stores the relative names that GetListID() looks up below.
    zip.setWorkingDirectory(dir.path());
    zip.start("zip", {"-qr", "x.zip", "docs", "other.txt", "top.txt"});
    ASSERT_TRUE(zip.waitForFinished(CeilingMs(60000)));
    ASSERT_EQ(zip.exitCode(), 0);

    QSharedPointer<CUnarc7Z> reader(new CUnarc7Z);
    reader->m_AlterArc = IUnarcPtr(new CUnarc7Z);
    ASSERT_EQ(reader->OpenArc(dir.filePath("x.zip")), 0);
    ASSERT_EQ(reader->GenerateAFS(), 0);
    // The folder stands for everything in it, so both docs files are expected from one id.
    // other.txt is not chosen and must stay out.
    const QList<int> items = {reader->GetListID("docs"), reader->GetListID("top.txt")};
    ASSERT_GE(items.at(0), 0);
    ASSERT_GE(items.at(1), 0);
    const QString dest = dir.filePath("out");

    CExtractWorker worker(reader, dest, &items);
    // The test gives up its reference, so the worker has to manage both runs with what it holds
    // itself.
    reader.reset();
    EXPECT_EQ(RunWorkerThread(worker), 0);
    EXPECT_EQ(Tree(dest), QStringList({"docs", "docs/a.txt", "docs/b.txt", "top.txt"}));

    // Emptied, so the second listing shows just what the alternative reader wrote.
    QDir(dest).removeRecursively();
    ASSERT_TRUE(worker.Switch2Alter());
    // The switch alone does not open the alternative; the run that follows has to open and list it
    // before it can find the items.
    EXPECT_FALSE(worker.Reader()->m_Opened);
    EXPECT_EQ(RunWorkerThread(worker), 0);
    // The alternative was given no path here, so it must have got the first reader's path through
    // the worker.
    EXPECT_EQ(worker.Reader()->m_ArcPath, dir.filePath("x.zip"));
    EXPECT_EQ(Tree(dest), QStringList({"docs", "docs/a.txt", "docs/b.txt", "top.txt"}));
}
