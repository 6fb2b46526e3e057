// The delete confirmation: buttons, focus and answers of every kind, the
// trash offer, what the panel shows for files, links, folders and lists,
// the background size of folders, and the question functions around it.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/ZqResources.h"
#include "dialogs/DeleteFilesDlg.h"
#include "dialogs/FileQuestionDialogs.h"
#include "engine/ItemDescr.h"
#include "operations/DirectorySizeComputer.h"
#include "support/ModalDriver.h"
#include "support/TestFiles.h"
#include "support/TestTimeouts.h"

namespace {

// The probe is installed as a plain function pointer and can carry no state of its own, so its
// answer lives in a global that SetUp resets to true.
bool g_trash = true;
bool Trash() { return g_trash; }

class DeleteFilesDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitZqResources();
        CDeleteFilesDlg::SetTrashProbe(&Trash);
        g_trash = true;
        ASSERT_TRUE(m_tmp.isValid());
        m_file = m_tmp.filePath("notes.txt");
        // 1536 / 1024 = 1.5, which the dialogs show as "1.50 KB".
        TestFiles::Write(m_file, QByteArray(1536, 'x'));
        m_folder = m_tmp.filePath("photos");
        TestFiles::Write(m_folder + "/a.jpg", QByteArray(1000, 'a'));
        // This file lies one level deeper, so the folder's total of 1000 + 48 = 1048 bytes, shown
        // as "1.02 KB", comes out right only if subfolders are counted.
        TestFiles::Write(m_folder + "/sub/b.jpg", QByteArray(48, 'b'));
    }
    // The probe is static, so it is taken out again for the tests that follow.
    void TearDown() override { CDeleteFilesDlg::SetTrashProbe(nullptr); }

    QTemporaryDir m_tmp;
    QString m_file;
    QString m_folder;
};

// The footer's buttons row by row, "|" between the rows.
QString Buttons(const CDeleteFilesDlg& d)
{
    QGridLayout* grid = nullptr;
    // The grid sits somewhere among the items of the footer's layout; the search stops at the
    // first one found.
    for (int i = 0; i < d.ui.buttonsLayout->count() && !grid; ++i)
        grid = qobject_cast<QGridLayout*>(d.ui.buttonsLayout->itemAt(i)->layout());
    if (!grid)
        return "<no grid>";
    QStringList rows;
    for (int r = 0; r < grid->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < grid->columnCount(); ++c) {
            // A cell may be empty, in which case the item is null. Such cells are skipped, so a
            // gap leaves no extra comma and a row with one button reads as its text alone.
            QLayoutItem* item = grid->itemAtPosition(r, c);
            if (auto* b = item ? qobject_cast<QPushButton*>(item->widget()) : nullptr)
                row << b->text();
        }
        rows << row.join(",");
    }
    return rows.join("|");
}

// The label's text once it no longer reads "Computing..." (events run meanwhile).
QString SizeOnceComputed(QLabel* label)
{
    // After the time limit the failed expectation is recorded and the text is returned as it
    // stands, so the caller's comparison shows what the label still said.
    EXPECT_TRUE(QTest::qWaitFor([label] { return label->text() != "Computing..."; }, CeilingMs(10000)));
    return label->text();
}

CAskFileInfo Info(const QString& path)
{
    CAskFileInfo info;
    info.FromFilePath(path);
    return info;
}

TEST_F(DeleteFilesDlgTest, EveryKindHasItsButtonsFocusAndHeader)
{
    const struct
    {
        EnDeleteDlgMode mode;
        bool trash;
        // The trash button appears for DDM_DELETE alone, and only while the probe reports a trash.
        // It then takes the focus from Delete, so that Enter picks the choice that can be undone.
        const char* buttons;
        const char* focused;
        const char* header;
        // The least height of the footer follows the rows of buttons: 50 for one row, 84 for two.
        int footerMin;
    } table[] = {
        {DDM_DELETE, true, "Delete,Move to trash,Cancel", "Move to trash",
         "Are you sure you want to delete selected file?", 50},
        {DDM_DELETE, false, "Delete,Cancel", "Delete", "Are you sure you want to delete selected file?", 50},
        {DDM_DELETE_PERMANENTLY, true, "Delete,Cancel", "Delete", "Are you sure you want to delete selected file?",
         50},
        {DDM_UNABLE_TO_DELETE, true, "Skip,Cancel|Skip all", "Skip", "Unable to delete file.", 84},
        {DDM_UNABLE_TO_TRASH, true, "Skip,Cancel|Skip all", "Skip", "Unable to move file to the trash.", 84},
        {DDM_READONLY_DELETE, true, "Delete,Skip,Cancel|Delete all,Skip all", "Delete",
         "Selected file is read-only. \nAre you sure you want to delete this file?", 84},
        {DDM_READONLY_REPLACE, true, "Replace,Skip,Cancel|Replace all,Skip all", "Replace",
         "Selected file is read-only. \nAre you sure you want to replace this file?", 84},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(QString("mode %1 trash %2").arg(row.mode).arg(row.trash).toStdString());
        // Set before the construction, because the dialog's buttons are already in place when the
        // constructor returns.
        g_trash = row.trash;
        CDeleteFilesDlg d(m_file, row.mode, nullptr);
        EXPECT_EQ(Buttons(d), row.buttons);
        // A window remembers its focus widget before it is shown, so the default button can be
        // read without opening the dialog.
        auto* focused = qobject_cast<QPushButton*>(d.focusWidget());
        EXPECT_EQ(focused ? focused->text() : QString("<none>"), row.focused);
        EXPECT_EQ(d.ui.labelHeader->text(), row.header);
        EXPECT_FALSE(d.ui.labelHeader->wordWrap()); // the interface language is English
        EXPECT_EQ(d.ui.frame_2->minimumHeight(), row.footerMin);
        EXPECT_EQ(d.windowTitle(), "Zq");
    }
}

// A failure says why under its header; an empty reason changes nothing.
TEST_F(DeleteFilesDlgTest, AFailureShowsTheSystemsReason)
{
    for (EnDeleteDlgMode mode : {DDM_UNABLE_TO_DELETE, DDM_UNABLE_TO_TRASH}) {
        SCOPED_TRACE(int(mode));
        CDeleteFilesDlg plain(m_file, mode, nullptr);
        const QString header = plain.ui.labelHeader->text();
        plain.ShowReason(QString());
        EXPECT_EQ(plain.ui.labelHeader->text(), header);
        CDeleteFilesDlg d(m_file, mode, nullptr);
        d.ShowReason("Permission denied");
        EXPECT_EQ(d.ui.labelHeader->text(), header + "\n(Permission denied)");
        // Both lines fit into the header band.
        EXPECT_LE(d.ui.labelHeader->sizeHint().height(), d.ui.frmHeader->maximumHeight());
    }
}

TEST_F(DeleteFilesDlgTest, ButtonsEnterEscapeAndCloseAnswer)
{
    const struct
    {
        EnDeleteDlgMode mode;
        // A null entry presses Enter without naming a button, so these rows also prove which
        // button is the default: for DDM_DELETE the answer is CFMD_TRASH, not CFMD_YES.
        const char* button; // nullptr: Enter on the focused button
        int answer;
    } table[] = {
        {DDM_DELETE, "Delete", CFMD_YES},
        {DDM_DELETE, "Move to trash", CFMD_TRASH},
        {DDM_DELETE, nullptr, CFMD_TRASH},
        {DDM_DELETE, "Cancel", CFMD_CANCEL},
        {DDM_DELETE_PERMANENTLY, nullptr, CFMD_YES},
        {DDM_UNABLE_TO_DELETE, "Skip", CFMD_SKIP},
        {DDM_UNABLE_TO_DELETE, "Skip all", CFMD_SKIP_ALL},
        {DDM_UNABLE_TO_TRASH, nullptr, CFMD_SKIP},
        {DDM_UNABLE_TO_TRASH, "Cancel", CFMD_CANCEL},
        {DDM_READONLY_DELETE, "Delete", CFMD_YES},
        {DDM_READONLY_DELETE, "Delete all", CFMD_YES_ALL},
        {DDM_READONLY_DELETE, "Skip all", CFMD_SKIP_ALL},
        {DDM_READONLY_REPLACE, "Replace", CFMD_REPLACE},
        {DDM_READONLY_REPLACE, "Replace all", CFMD_REPLACE_ALL},
        {DDM_READONLY_REPLACE, "Skip", CFMD_SKIP},
        {DDM_READONLY_REPLACE, nullptr, CFMD_REPLACE},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(QString("mode %1 %2").arg(row.mode).arg(row.button ? row.button : "Enter").toStdString());
        // The reaction is set up first, since AskDelete() opens the dialog and returns once it has
        // been answered.
        if (row.button)
            ModalDriver::ClickOnNextModal(row.button);
        else
            ModalDriver::KeyOnNextModal(Qt::Key_Return);
        EXPECT_EQ(FileQuestionDialogs::AskDelete(Info(m_file), row.mode, nullptr), row.answer);
    }
    // The loop casts integers back to the mode, so it relies on the modes having consecutive
    // values from DDM_DELETE to DDM_READONLY_REPLACE.
    for (int mode = DDM_DELETE; mode <= DDM_READONLY_REPLACE; ++mode) {
        SCOPED_TRACE(mode);
        ModalDriver::KeyOnNextModal(Qt::Key_Escape);
        // Escape and the close button give different results: CFMD_NOT_INIT for the first,
        // CFMD_CANCEL for the second. A caller that tests for CFMD_CANCEL alone would miss Escape.
        EXPECT_EQ(FileQuestionDialogs::AskDelete(Info(m_file), EnDeleteDlgMode(mode), nullptr), CFMD_NOT_INIT);
        ModalDriver::CloseNextModal();
        EXPECT_EQ(FileQuestionDialogs::AskDelete(Info(m_file), EnDeleteDlgMode(mode), nullptr), CFMD_CANCEL);
    }
}

TEST_F(DeleteFilesDlgTest, ReadOnlyReplaceQuestionAsksAboutThePath)
{
    QString header;
    ModalDriver::OnNextModal([&](QWidget* dialog) {
        // The header is copied out while the dialog is open, because the dialog belongs to the
        // function under test and cannot be reached after it returns.
        header = static_cast<CDeleteFilesDlg*>(dialog)->ui.labelHeader->text();
        ModalDriver::ClickButton(dialog, "Replace all");
    });
    EXPECT_EQ(FileQuestionDialogs::AskOverwriteReadOnly(m_file, nullptr), CFMD_REPLACE_ALL);
    EXPECT_EQ(header, "Selected file is read-only. \nAre you sure you want to replace this file?");
    ModalDriver::KeyOnNextModal(Qt::Key_Escape);
    EXPECT_EQ(FileQuestionDialogs::AskOverwriteReadOnly(m_file, nullptr), CFMD_NOT_INIT);
}

TEST_F(DeleteFilesDlgTest, FileShowsNameDateAndSize)
{
    CDeleteFilesDlg d(m_file, DDM_DELETE, nullptr);
    EXPECT_EQ(d.ui.labelFirst->text(), "File name:");
    EXPECT_EQ(d.ui.labelFirstValue->text(), "notes.txt");
    EXPECT_EQ(d.ui.labelSecond->text(), "Date modified:");
    EXPECT_EQ(d.ui.labelSecondValue->text(),
              QLocale().toString(QFileInfo(m_file).lastModified(), QLocale::ShortFormat));
    EXPECT_EQ(d.ui.labelThird->text(), "Size:");
    EXPECT_EQ(d.ui.labelThirdValue->text(), "1.50 KB");
    EXPECT_FALSE(d.ui.labelIcon->pixmap(Qt::ReturnByValue).isNull());
}

TEST_F(DeleteFilesDlgTest, LinkToAFileIsShownAsALinkTwice)
{
    const QString link = m_tmp.filePath("link.txt");
    ASSERT_TRUE(QFile::link(m_file, link));
    CDeleteFilesDlg d(link, DDM_DELETE, nullptr);
    EXPECT_EQ(d.ui.labelFirst->text(), "File name:");
    EXPECT_EQ(d.ui.labelFirstValue->text(), "link.txt");
    // For a link to a file the date and the size both give way to this note; the target's values
    // are not shown.
    EXPECT_EQ(d.ui.labelSecondValue->text(), "This entry is a link");
    EXPECT_EQ(d.ui.labelThirdValue->text(), "This entry is a link");

    // A link to a folder is a folder whose target is measured.
    const QString folderLink = m_tmp.filePath("photos-link");
    ASSERT_TRUE(QFile::link(m_folder, folderLink));
    CDeleteFilesDlg f(folderLink, DDM_DELETE, nullptr);
    EXPECT_EQ(f.ui.labelFirst->text(), "Folder name:");
    EXPECT_EQ(f.ui.labelSecondValue->text(), "This entry is a link");
    EXPECT_EQ(f.ui.labelThirdValue->text(), "Computing...");
    // The size is that of the linked folder's content, 1048 bytes, not of the link itself.
    EXPECT_EQ(SizeOnceComputed(f.ui.labelThirdValue), "1.02 KB");
}

TEST_F(DeleteFilesDlgTest, FolderSizeArrivesWhileTheQuestionIsOpen)
{
    CDeleteFilesDlg d(m_folder, DDM_DELETE, nullptr);
    EXPECT_EQ(d.ui.labelHeader->text(), "Are you sure you want to delete the selected folder?");
    EXPECT_EQ(d.ui.labelFirst->text(), "Folder name:");
    EXPECT_EQ(d.ui.labelFirstValue->text(), "photos");
    // No event loop has run since the construction, so the result cannot have reached the label
    // yet.
    EXPECT_EQ(d.ui.labelThirdValue->text(), "Computing...");
    QString seen;
    ModalDriver::OnNextModal([&](QWidget* dialog) {
        auto* dlg = static_cast<CDeleteFilesDlg*>(dialog);
        // The wait runs inside the handler, while exec() is still active, which proves that the
        // size arrives without the question being closed.
        seen = SizeOnceComputed(dlg->ui.labelThirdValue);
        ModalDriver::ClickButton(dialog, "Delete");
    });
    d.exec();
    EXPECT_EQ(d.answer(), CFMD_YES);
    EXPECT_EQ(seen, "1.02 KB");
}

TEST_F(DeleteFilesDlgTest, AnsweringBeforeTheSizeArrivesIsClean)
{
    // Enough entries that the walk is still running when the answer comes.
    const QString big = m_tmp.filePath("big");
    // This makes 300 chains of three nested folders, 900 in all, without any files.
    for (int i = 0; i < 300; ++i)
        QDir().mkpath(QString("%1/d%2/e/f").arg(big).arg(i));
    // The moment at which the dialog goes away differs from run to run, so several rounds give a
    // late signal more chances to show itself.
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        ModalDriver::OnNextModal([](QWidget* dialog) {
            // Close as soon as the measuring thread runs: the dialog is then
            // destroyed under it, and its late signals must go nowhere.
            auto* computer = dialog->findChild<CDirectorySizeComputer*>();
            ASSERT_TRUE(computer);
            // A quick walk may be over before the first look, so a finished thread counts as well
            // as a running one.
            EXPECT_TRUE(QTest::qWaitFor([computer] { return computer->isRunning() || computer->isFinished(); }, CeilingMs(5000)));
            dialog->close();
        });
        EXPECT_EQ(FileQuestionDialogs::AskDelete(Info(big), DDM_DELETE_PERMANENTLY, nullptr), CFMD_CANCEL);
        auto* early = new CDeleteFilesDlg(QStringList{big, m_file}, DDM_DELETE, nullptr);
        delete early; // before the computation even started
    }
    QTest::qWait(20); // any queued result of a destroyed dialog is dropped
}

TEST_F(DeleteFilesDlgTest, ListsOfOneAndOfSeveralItems)
{
    // A list with one entry gives the same header and values as the single file, not the counts
    // used for several items.
    CDeleteFilesDlg one(QStringList{m_file}, DDM_DELETE, nullptr);
    EXPECT_EQ(one.ui.labelHeader->text(), "Are you sure you want to delete selected file?");
    EXPECT_EQ(one.ui.labelFirstValue->text(), "notes.txt");
    EXPECT_TRUE(one.ui.labelFirstValue->font().bold());
    EXPECT_TRUE(one.ui.labelFirst->font().bold());
    EXPECT_EQ(one.ui.labelThirdValue->text(), "1.50 KB");

    const QString other = m_tmp.filePath("other.bin");
    TestFiles::Write(other, QByteArray(512, 'o'));
    // Two files and a folder: the counts come from the list's own entries, so the files inside the
    // folder add to the total size but not to the file count.
    CDeleteFilesDlg many(QStringList{m_file, m_folder, other}, DDM_READONLY_DELETE, nullptr);
    EXPECT_EQ(many.ui.labelHeader->text(),
              "The current items are read-only. \nAre you sure you want to delete the selected items?");
    EXPECT_EQ(many.ui.labelFirst->text(), "Files count:");
    EXPECT_EQ(many.ui.labelFirstValue->text(), "2");
    EXPECT_EQ(many.ui.labelSecond->text(), "Folders count:");
    EXPECT_EQ(many.ui.labelSecondValue->text(), "1");
    EXPECT_EQ(many.ui.labelThird->text(), "Total size:");
    EXPECT_EQ(many.ui.labelThirdValue->text(), "Computing...");
    EXPECT_FALSE(many.ui.labelFirstValue->font().bold());
    EXPECT_FALSE(many.ui.labelFirst->font().bold());
    // 1536 + 1048 + 512 bytes
    EXPECT_EQ(SizeOnceComputed(many.ui.labelThirdValue), "3.02 KB");
}

// Items inside an archive are known by the reader's nodes alone: the disk
// holds nothing under their names.
CTreeItemPtr Listed(const QString& path, qint64 size, bool folder)
{
    // The node is filled by hand with the path, size, attributes and date that the dialog reads.
    // The date is fixed, so the expected text does not depend on when the test runs.
    auto node = CTreeItemPtr::create();
    node->m_Item->m_Path.SetFullPath(path);
    node->m_Item->m_Size = size;
    node->m_Item->m_Attr = ITEM_ATTR_ARCHIVED | (folder ? ITEM_ATTR_DIRECTORY : 0);
    node->m_Item->m_Modified = QDateTime(QDate(2024, 6, 14), QTime(18, 42));
    return node;
}

TEST_F(DeleteFilesDlgTest, ArchiveItemsAreShownFromTheirListing)
{
    const CTreeItemPtr file = Listed("big.txt", 1536, false);
    const CTreeItemPtr folder = Listed("docs", 0, true);
    // The first argument is the child, the second its parent. Finish() is called on the folder
    // once both children are linked.
    CTreeItem::Link(Listed("docs/a.txt", 1000, false), folder);
    CTreeItem::Link(Listed("docs/b.txt", 24, false), folder);
    folder->Finish();

    CDeleteFilesDlg one(CTreeItemList{file}, DDM_DELETE_PERMANENTLY, nullptr);
    EXPECT_EQ(one.ui.labelHeader->text(), "Are you sure you want to delete selected file?");
    EXPECT_EQ(one.ui.labelFirstValue->text(), "big.txt");
    EXPECT_EQ(one.ui.labelSecondValue->text(),
              QLocale().toString(file->m_Item->m_Modified, QLocale::ShortFormat));
    EXPECT_EQ(one.ui.labelThirdValue->text(), "1.50 KB");

    CDeleteFilesDlg dir(CTreeItemList{folder}, DDM_DELETE_PERMANENTLY, nullptr);
    EXPECT_EQ(dir.ui.labelHeader->text(), "Are you sure you want to delete the selected folder?");
    EXPECT_EQ(dir.ui.labelFirst->text(), "Folder name:");
    // The folder's own size is 0, so the total comes from its children: 1000 + 24 = 1024 bytes,
    // exactly 1.00 KB.
    EXPECT_EQ(SizeOnceComputed(dir.ui.labelThirdValue), "1.00 KB");

    CDeleteFilesDlg many(CTreeItemList{file, folder}, DDM_DELETE_PERMANENTLY, nullptr);
    EXPECT_EQ(many.ui.labelFirstValue->text(), "1");
    EXPECT_EQ(many.ui.labelSecondValue->text(), "1");
    // 1536 bytes for the file and 1024 for the folder's content make 2560, and 2560 / 1024 = 2.5.
    EXPECT_EQ(SizeOnceComputed(many.ui.labelThirdValue), "2.50 KB");
}

// A language chosen in the program gives the question the dates the list
// gives, also where the system's locale writes them otherwise.
TEST_F(DeleteFilesDlgTest, DatesAreWrittenInTheProgramsLanguage)
{
    const QLocale chosen(QLocale::German, QLocale::Germany);
    const CTreeItemPtr item = Listed("big.txt", 1536, false);
    const QDateTime onDisk = QFileInfo(m_file).lastModified();
    // The test can tell the two languages apart only where the system writes the date differently,
    // so it stops here if both forms are equal.
    ASSERT_NE(chosen.toString(onDisk, QLocale::ShortFormat), QLocale::system().toString(onDisk, QLocale::ShortFormat));

    // A default-constructed QLocale is a copy of the current default, kept so that it can be
    // restored.
    const QLocale previous;
    QLocale::setDefault(chosen);
    CDeleteFilesDlg inArchive(CTreeItemList{item}, DDM_DELETE_PERMANENTLY, nullptr);
    CDeleteFilesDlg file(m_file, DDM_DELETE, nullptr);
    // The default is restored before the checks, so other tests are not affected. The labels are
    // read after that, and they can still show the German form because their texts were set during
    // construction.
    QLocale::setDefault(previous);
    EXPECT_EQ(chosen.toString(item->m_Item->m_Modified, QLocale::ShortFormat), inArchive.ui.labelSecondValue->text());
    EXPECT_EQ(chosen.toString(onDisk, QLocale::ShortFormat), file.ui.labelSecondValue->text());
}

} // namespace
