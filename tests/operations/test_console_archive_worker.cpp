// The console build of the archiving worker: it archives as the graphical
// one does and sends no usage request.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "operations/ArchiveWorker.h"
#include "support/FakeArc.h"
#include "support/ScriptedQuestions.h"
#include "support/WorkerRunner.h"

namespace
{
// Archives one file over an existing archive through a scripted fake backend, and stores usage
// requests in a list where they would otherwise be sent. After the run, an empty list shows that
// none was attempted.
class CRecordingWorker : public CArchiveWorker
{
public:
    using CArchiveWorker::CArchiveWorker;
    QStringList requests;

protected:
    void SendUsageRequest(const QString& endpointPath) override { requests.append(endpointPath); }
};
} // namespace

TEST(ConsoleArchiveWorker, ArchivesWithoutUsageRequests)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile source(dir.filePath("a.txt"));
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    source.write("alpha");
    source.close();
    QFile old(dir.filePath("x.zq"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("OLD");
    old.close();

    auto script = QSharedPointer<CFakeArcScript>::create();
    CRecordingWorker worker(QSharedPointer<CFakeArc>::create(script), dir.filePath("x.zq"), {source.fileName()});
    EXPECT_EQ(RunWorkerThread(worker), 0);
    EXPECT_TRUE(worker.requests.isEmpty());
    // The old archive's name is taken over and no visible temporary file is left beside it. Names
    // starting with a dot would not be listed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"a.txt", "x.zq"}));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    // The fake's archive holds the entry name, a newline and the data, so nothing of "OLD"
    // remains.
    EXPECT_EQ(old.readAll(), "a.txt\nalpha");
}
