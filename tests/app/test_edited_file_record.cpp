// The record of a file opened out of an archive for editing: when the save
// question is asked, and that a failing save keeps both the archive and the
// offer.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/EditedFileRecord.h"
#include "engine/Unarc.h"
#include "operations/RepackPlan.h"
#include "operations/RepackWorker.h"
#include "support/FileSizeLimit.h"
#include "support/RebuildKit.h"
#include "support/ScriptedQuestions.h"
#include "support/TestFiles.h"
#include "support/WorkerRunner.h"
#include "support/ZipTestKit.h"

namespace {

using Decision = CEditedFileRecord::Decision;

// Gives the file a new content and a modification time clearly later than
// the one recorded (the stamp must change even within one clock tick).
void Touch(const QString& path, const QByteArray& bytes)
{
    const QDateTime later = QFileInfo(path).lastModified().addSecs(5);
    TestFiles::Write(path, bytes);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(later, QFileDevice::FileModificationTime));
}

struct Edited
{
    Edited()
    {
        EXPECT_TRUE(dir.isValid());
        file = dir.filePath("tmp/notes.txt");
        archive = dir.filePath("x.zq");
        TestFiles::Write(file, "old");
    }
    QTemporaryDir dir;
    QString file;
    QString archive;
};

TEST(EditedFileRecord, AsksOncePerChange)
{
    Edited e;
    CEditedFileRecord record;
    EXPECT_EQ(record.Decide(e.archive, true, false), Decision::Nothing); // not armed
    record.Arm(e.archive, "docs", e.file, false);
    // Unchanged: nothing, however often.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(record.Decide(e.archive, true, false), Decision::Nothing);
    EXPECT_FALSE(record.NeedsAnswerAtClose());

    Touch(e.file, "new text");
    EXPECT_TRUE(record.NeedsAnswerAtClose());
    EXPECT_EQ(record.Decide(e.archive, true, false), Decision::Ask);
    // The question's own focus changes ask nothing more.
    EXPECT_EQ(record.Decide(e.archive, true, false), Decision::Nothing);
    record.Answered(false);
    EXPECT_EQ(record.Decide(e.archive, true, false), Decision::Nothing);
    EXPECT_FALSE(record.NeedsAnswerAtClose());
    EXPECT_TRUE(record.IsArmed());

    // A later change is offered again; Yes and a successful save end it.
    Touch(e.file, "newer text");
    EXPECT_EQ(record.Decide(e.archive, true, false), Decision::Ask);
    record.Answered(true);
    EXPECT_EQ(record.Decide(e.archive, true, false), Decision::Nothing);
    EXPECT_FALSE(record.NeedsAnswerAtClose()); // the save is under way
    EXPECT_EQ(record.ArchivePath(), e.archive);
    EXPECT_EQ(record.InArcFolder(), QStringLiteral("docs"));
    record.RepackFinished(true);
    EXPECT_FALSE(record.IsArmed());
    EXPECT_EQ(record.Decide(e.archive, true, false), Decision::Nothing);
}

TEST(EditedFileRecord, NeverOfferedWhereItCannotBeSaved)
{
    struct Case
    {
        const char* label;
        bool armedNested;
        const char* shown; // "" folder view, "same", "other"
        bool acceptsAdditions;
        bool nested;
        bool removeFile;
    };
    const Case cases[] = {
        {"archive inside an archive (at arming)", true, "same", true, false, false},
        {"archive inside an archive (now)", false, "same", true, true, false},
        {"folder view", false, "", true, false, false},
        {"another archive shown", false, "other", true, false, false},
        {"archive takes no additions", false, "same", false, false, false},
        {"file removed", false, "same", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Edited e;
        CEditedFileRecord record;
        record.Arm(e.archive, QString(), e.file, c.armedNested);
        Touch(e.file, "changed");
        if (c.removeFile)
            QFile::remove(e.file);
        const QString shown = QByteArray(c.shown) == "same" ? e.archive
                              : QByteArray(c.shown) == "other" ? e.dir.filePath("y.zq")
                                                               : QString();
        EXPECT_EQ(record.Decide(shown, c.acceptsAdditions, c.nested), Decision::Nothing);
        EXPECT_FALSE(record.IsArmed());
        EXPECT_EQ(record.Decide(e.archive, true, false), Decision::Nothing);
        EXPECT_FALSE(record.NeedsAnswerAtClose());
    }
    // Nested at arming: not even the close asks.
    Edited e;
    CEditedFileRecord record;
    record.Arm(e.archive, QString(), e.file, true);
    Touch(e.file, "changed");
    EXPECT_FALSE(record.NeedsAnswerAtClose());
}

// Yes, then a save that fails (the disk fills up: a file-size limit that
// the edited file fits and the archive holding it does not): the archive is byte for byte what it was,
// the edited file and the record stay, and the next focus asks again.
TEST(EditedFileRecord, FailingSaveKeepsArchiveAndAsksAgain)
{
    ScriptedQuestions::Reset();
    Edited e;
    TestFiles::Write(e.dir.filePath("src/notes.txt"), "old");
    ASSERT_EQ(0, RebuildKit::MakeZq(e.archive, {e.dir.filePath("src/notes.txt")}));
    const QByteArray before = TestFiles::Read(e.archive);
    const IUnarcPtr reader = RebuildKit::Open("zq", e.archive);
    ASSERT_TRUE(reader);

    CEditedFileRecord record;
    record.Arm(e.archive, QString(), e.file, false);
    const QByteArray edited = ZipTestKit::Noise(4096, 11);
    Touch(e.file, edited);
    ASSERT_EQ(record.Decide(e.archive, reader->FileAddSupport(), false), Decision::Ask);
    record.Answered(true);

    const RepackPlan plan = PlanRepack(reader, RepackQuestions());
    ASSERT_FALSE(plan.writer.isNull());
    EXPECT_EQ(plan.outputPath, e.archive);
    CRepackWorker worker(reader, plan.writer, plan.outputPath, {e.file}, record.InArcFolder(), false);
    {
        CFileSizeLimit disk(edited.size());
        ASSERT_TRUE(disk.IsSet());
        EXPECT_EQ(-1, RunWorkerThread(worker));
    }
    record.RepackFinished(false);

    EXPECT_EQ(TestFiles::Read(e.archive), before);
    EXPECT_EQ(RebuildKit::Names(e.dir.path()), (QStringList{"src", "tmp", "x.zq"}));
    EXPECT_EQ(TestFiles::Read(e.file), edited);
    EXPECT_EQ(record.FailedPath(), e.file);
    EXPECT_TRUE(record.NeedsAnswerAtClose());
    EXPECT_EQ(record.Decide(e.archive, true, false), Decision::Ask);
    record.Answered(false);
    EXPECT_EQ(record.FailedPath(), QString());
    EXPECT_EQ(record.Decide(e.archive, true, false), Decision::Nothing);
    reader->CloseArc();
    RebuildKit::RemoveOwnScratchFolders();
}

} // namespace
