// The move confirmation of a read-only item: its answers (Enter moves,
// Escape gives no answer), what it shows for files and folders, and the
// question function around it.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/ZqResources.h"
#include "dialogs/FileQuestionDialogs.h"
#include "dialogs/MoveFilesDlg.h"
#include "support/ModalDriver.h"
#include "support/TestFiles.h"
#include "support/TestTimeouts.h"

namespace {

// Gives each test its own temporary folder holding a 10-byte file and a folder, each wrapped in a
// CAskFileInfo that the tests pass to the question or take the path from. One test arms an action
// and reads what AskMove returns, the other builds CMoveFilesDlg directly and reads its labels
// without exec().
class MoveFilesDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitZqResources();
        ASSERT_TRUE(m_tmp.isValid());
        TestFiles::Write(m_tmp.filePath("locked.txt"), QByteArray(10, 'x'));
        // The only file put in the folder, so the computed folder size has to come out as "20
        // bytes".
        TestFiles::Write(m_tmp.filePath("dir/in.txt"), QByteArray(20, 'y'));
        m_file.FromFilePath(m_tmp.filePath("locked.txt"));
        m_dir.FromFilePath(m_tmp.filePath("dir"));
    }

    QTemporaryDir m_tmp;
    CAskFileInfo m_file;
    CAskFileInfo m_dir;
};

TEST_F(MoveFilesDlgTest, ButtonsEnterEscapeAndCloseAnswer)
{
    // Escape and closing the window are different answers: Escape gives CFMD_NOT_INIT, while close
    // gives CFMD_CANCEL like the Cancel button. Enter gives CFMD_SKIP, which agrees with the focus
    // on skipButton checked in the next test.
    const struct
    {
        const char* what;
        std::function<void()> arm;
        int answer;
    } table[] = {
        {"Move", [] { ModalDriver::ClickOnNextModal("Move"); }, CFMD_MOVE},
        {"Move all", [] { ModalDriver::ClickOnNextModal("Move all"); }, CFMD_MOVE_ALL},
        {"Skip", [] { ModalDriver::ClickOnNextModal("Skip"); }, CFMD_SKIP},
        {"Skip all", [] { ModalDriver::ClickOnNextModal("Skip all"); }, CFMD_SKIP_ALL},
        {"Cancel", [] { ModalDriver::ClickOnNextModal("Cancel"); }, CFMD_CANCEL},
        {"Enter", [] { ModalDriver::KeyOnNextModal(Qt::Key_Return); }, CFMD_SKIP},
        {"Escape", [] { ModalDriver::KeyOnNextModal(Qt::Key_Escape); }, CFMD_NOT_INIT},
        {"close", [] { ModalDriver::CloseNextModal(); }, CFMD_CANCEL},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.what);
        // Armed before the call, because AskMove returns only once the modal dialog has been
        // answered.
        row.arm();
        EXPECT_EQ(FileQuestionDialogs::AskMove(m_file, nullptr), row.answer);
    }
}

TEST_F(MoveFilesDlgTest, FileAndFolderPanels)
{
    CMoveFilesDlg file(m_file.GetFullPath(), nullptr);
    EXPECT_EQ(file.ui.labelHeader->text(), "Selected file is read-only. \nAre you sure you want to move this file?");
    EXPECT_EQ(file.ui.labelFirst->text(), "File name:");
    EXPECT_EQ(file.ui.labelFirstValue->text(), "locked.txt");
    EXPECT_EQ(file.ui.labelThirdValue->text(), "10 bytes");
    EXPECT_EQ(file.focusWidget(), file.ui.skipButton);
    EXPECT_EQ(file.windowTitle(), "Zq");
    EXPECT_FALSE(file.ui.labelHeader->wordWrap());

    CMoveFilesDlg dir(m_dir.GetFullPath(), nullptr);
    EXPECT_EQ(dir.ui.labelHeader->text(),
              "Selected folder is read-only. \nAre you sure you want to move this folder?");
    EXPECT_EQ(dir.ui.labelFirst->text(), "Folder name:");
    // A folder's size arrives after the constructor, so the placeholder is checked first; the wait
    // then runs the event loop until the text changes or the ceiling is reached.
    EXPECT_EQ(dir.ui.labelThirdValue->text(), "Computing...");
    EXPECT_TRUE(QTest::qWaitFor([&] { return dir.ui.labelThirdValue->text() != "Computing..."; }, CeilingMs(10000)));
    EXPECT_EQ(dir.ui.labelThirdValue->text(), "20 bytes");
}

} // namespace
