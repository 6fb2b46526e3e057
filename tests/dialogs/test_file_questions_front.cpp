// The graphical answers to the shared code's questions, end to end: a real
// archive extracted on a worker thread over existing files, with the
// questions answered in the dialogs on the main thread.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include "app/ZqResources.h"
#include "dialogs/FileQuestionDialogs.h"
#include "engine/UnarcMan.h"
#include "operations/ExtractWorker.h"
#include "operations/ProgressEmiter.h"
#include "support/IsolatedSettingsAtStart.h"
#include "support/ModalDriver.h"
#include "support/ProgramReaders.h"
#include "support/TestFiles.h"
#include "support/TestTimeouts.h"
#include "support/ZipFixtureWriter.h"

namespace {

// Runs the worker as the progress dialog does, its replace and read-only
// questions answered by the dialogs. The worker's result, -100 on a hang.
qint64 RunWithDialogs(CExtractWorker& worker)
{
    RegisterQuestionMetaTypes();
    IBaseProgressEmiter* e = worker.ProgressEmitter();
    CBaseWorker* w = &worker;
    QObject context;
    QObject::connect(e, &IBaseProgressEmiter::OverwriteSig, &context,
                     [w](CAskFileInfo dst, CAskFileInfo src, int flags) {
                         w->BidOverwrite(FileQuestionDialogs::AskOverwriteFile(dst, src, nullptr, flags));
                     });
    QObject::connect(e, &IBaseProgressEmiter::OverwriteReadOnlySig, &context, [w](CAskFileInfo dst) {
        w->BidOverwriteReadOnly(FileQuestionDialogs::AskOverwriteReadOnly(dst.GetFullPath(), nullptr));
    });
    QEventLoop loop;
    QObject::connect(&worker, &QThread::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(CeilingMs(60000), &loop, &QEventLoop::quit);
    worker.Restore();
    worker.start(QThread::InheritPriority);
    loop.exec();
    if (!worker.wait(CeilingMs(1000)))
        return -100;
    return worker.m_result;
}

class FileQuestionsFront : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kSettingsIsolated);
        InitZqResources();
        // The program's readers, as ZqManager's start-up installs them.
        ASSERT_TRUE(ProgramReaders::Install());
        ASSERT_TRUE(m_tmp.isValid());
        m_zip = m_tmp.filePath("docs.zip");
        ASSERT_TRUE(CZipFixtureWriter::Write(
            m_zip, {CZipFixtureWriter::Entry("a.txt", "from the archive"), CZipFixtureWriter::Entry("b.txt", "b")}));
        m_out = m_tmp.filePath("out");
        TestFiles::Write(m_out + "/a.txt", "already here");
    }

    void TearDown() override { ProgramReaders::Clear(); }

    // Extracts the whole archive into m_out; `dialog` runs on the question.
    qint64 Extract(std::function<void(QWidget*)> dialog)
    {
        IUnarcPtr reader;
        EXPECT_EQ(CUnarcMan::instance().TryOpen(reader, m_zip, nullptr, QString(), true), 0);
        if (!reader)
            return -1;
        CExtractWorker worker(reader, m_out, nullptr);
        ModalDriver::OnNextModal(std::move(dialog));
        return RunWithDialogs(worker);
    }

    QTemporaryDir m_tmp;
    QString m_zip;
    QString m_out;
};

TEST_F(FileQuestionsFront, RenameInTheDialogKeepsBothFiles)
{
    QString proposal;
    EXPECT_EQ(Extract([&](QWidget* dialog) {
                  proposal = dialog->findChild<QLineEdit*>("newFileNameLineEdit")->text();
                  ModalDriver::ClickButton(dialog, "Rename");
              }),
              0);
    EXPECT_EQ(proposal, "a 1.txt");
    EXPECT_EQ(TestFiles::Tree(m_out), QStringList({"a 1.txt", "a.txt", "b.txt"}));
    EXPECT_EQ(TestFiles::Read(m_out + "/a.txt"), "already here");
    EXPECT_EQ(TestFiles::Read(m_out + "/a 1.txt"), "from the archive");
}

TEST_F(FileQuestionsFront, EscapeInTheDialogCancelsTheExtraction)
{
    EXPECT_NE(Extract([](QWidget* dialog) { ModalDriver::PressKey(dialog, Qt::Key_Escape); }), 0);
    EXPECT_EQ(TestFiles::Read(m_out + "/a.txt"), "already here");
    EXPECT_FALSE(QFileInfo::exists(m_out + "/a 1.txt"));
}

} // namespace
