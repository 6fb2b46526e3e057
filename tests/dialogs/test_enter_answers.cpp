// Enter and Escape in every question about the user's files: pressed
// without a look at the question, Enter gives what the user asked for (a
// delete or move they started, the replace they already chose for a file
// that turns out read-only) and never overwrites a file the question came upon;
// Escape keeps everything. Each row runs the question as the program does.
#include <gtest/gtest.h>

#include <functional>

#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include "app/ZqResources.h"
#include "dialogs/ArchiveQuestionDialogs.h"
#include "dialogs/DeleteFilesDlg.h"
#include "dialogs/FileQuestionDialogs.h"
#include "dialogs/ItemExistsDlg.h"
#include "dialogs/RepackDlg.h"
#include "support/ModalDriver.h"
#include "support/TestFiles.h"

namespace {

bool WithTrash()
{
    return true;
}

class EnterAnswers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitZqResources();
        CDeleteFilesDlg::SetTrashProbe(&WithTrash);
        ASSERT_TRUE(m_tmp.isValid());
        m_file = m_tmp.filePath("notes.txt");
        TestFiles::Write(m_file, "mine");
        m_archive = m_tmp.filePath("backup.zq");
        TestFiles::Write(m_archive, "archive");
    }
    void TearDown() override { CDeleteFilesDlg::SetTrashProbe(nullptr); }

    CAskFileInfo Info() const
    {
        CAskFileInfo info;
        info.FromFilePath(m_file);
        return info;
    }

    QTemporaryDir m_tmp;
    QString m_file;
    QString m_archive;
};

TEST_F(EnterAnswers, EnterGivesWhatTheUserAskedForAndNeverReplacesAFile)
{
    const struct
    {
        const char* question;
        std::function<int()> ask;
        int enter;
        int escape;
    } table[] = {
        {"delete, the trash offered",
         [&] { return int(FileQuestionDialogs::AskDelete(Info(), DDM_DELETE, nullptr)); }, CFMD_TRASH, CFMD_NOT_INIT},
        {"delete permanently",
         [&] { return int(FileQuestionDialogs::AskDelete(Info(), DDM_DELETE_PERMANENTLY, nullptr)); }, CFMD_YES,
         CFMD_NOT_INIT},
        {"delete a read-only file",
         [&] { return int(FileQuestionDialogs::AskDelete(Info(), DDM_READONLY_DELETE, nullptr)); }, CFMD_YES,
         CFMD_NOT_INIT},
        {"replace a read-only file", [&] { return int(FileQuestionDialogs::AskOverwriteReadOnly(m_file, nullptr)); },
         CFMD_REPLACE, CFMD_NOT_INIT},
        {"move a read-only file", [&] { return int(FileQuestionDialogs::AskMove(Info(), nullptr)); }, CFMD_MOVE,
         CFMD_NOT_INIT},
        {"replace a file with an extracted one",
         [&] { return int(FileQuestionDialogs::AskOverwriteFile(Info(), Info(), nullptr, -1).overwrite); }, CFMD_SKIP,
         CFMD_CANCEL},
        {"replace an existing item",
         [&] { return int(FileQuestionDialogs::AskAboutExistsItem("notes.txt", true, true, nullptr, nullptr, m_file)); },
         ASK_RESULT_CANCEL, ASK_RESULT_CANCEL},
        {"extract into an existing folder",
         [&] { return int(FileQuestionDialogs::AskAboutExistsItem("photos", true, false, nullptr, nullptr)); },
         ASK_RESULT_CANCEL, ASK_RESULT_CANCEL},
        {"extract where a file is (it would go to the trash)",
         [&] { return int(AskToExtractIntoExisting(m_file, nullptr)); }, false, false},
        {"replace an existing archive",
         [&] {
             QString newPath;
             return int(GuiQuestions::AskToReplaceArchive(m_archive, newPath, 0, nullptr));
         },
         ASK_RESULT_RENAME, ASK_RESULT_CANCEL},
        // The user's edit goes into the archive on Enter; Escape asks again
        // later. No, which leaves the edit out, is only ever a click.
        {"save an edited file into its archive", [&] { return CRepackDlg(nullptr, m_file, m_archive).exec(); },
         QMessageBox::Yes, QMessageBox::Cancel},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.question);
        ModalDriver::KeyOnNextModal(Qt::Key_Return);
        EXPECT_EQ(row.ask(), row.enter) << "Enter";
        ModalDriver::KeyOnNextModal(Qt::Key_Escape);
        EXPECT_EQ(row.ask(), row.escape) << "Escape";
        EXPECT_EQ(TestFiles::Read(m_file), QByteArray("mine"));
        EXPECT_EQ(TestFiles::Read(m_archive), QByteArray("archive"));
    }
}

} // namespace
