// A single compressed file beside the file it packs (notes.txt.bz2 and an
// edited notes.txt), extracted from a real window whose questions are
// ZqManager's own dialogs, answered as a user would: the folder the
// extraction makes never costs the user that file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QTemporaryDir>

#include "browsing/ZqFileIconProvider.h"
#include "dialogs/CreateFolderDlg.h"
#include "dialogs/ItemExistsDlg.h"
#include "dialogs/OpenActionDlg.h"
#include "foundation/Tools.h"
#include "support/IsolatedSettingsAtStart.h"
#include "support/TestFiles.h"

#include "MainWindowKit.h"
#include "ModalScript.h"

using namespace mainwindow;

namespace
{
// The using lines make these methods public, so a test calls them directly instead of going
// through the window's menus.
class BesideWindow : public ZqARC
{
public:
    using ZqARC::ZqARC;
    using ZqARC::ExtractSelected;
    using ZqARC::ExtractToNewFolder;
};

// The two texts differ in length as well as content (26 and 46 bytes), so a size shown in a dialog
// also tells which file is meant.
const QByteArray kOld = "notes as they were packed\n";
const QByteArray kEdited = "notes as the user edited them since, and kept\n";

// Sets up a folder fx holding notes.txt.bz2, packed from kOld, beside a notes.txt that now holds
// kEdited. User data is redirected into the temporary folder, so the trash can be inspected there
// and the real one stays untouched.
class FrontExtractBesideItsFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kSettingsIsolated);
        ASSERT_TRUE(m_tmp.isValid());
        fx = m_tmp.path() + "/fx";
        TestFiles::Write(fx + "/notes.txt", kOld);
        QProcess bzip2;
        // -k keeps notes.txt, which bzip2 would otherwise remove after packing it.
        bzip2.start("bzip2", {"-k", fx + "/notes.txt"});
        ASSERT_TRUE(bzip2.waitForFinished(CeilingMs(20000)));
        ASSERT_EQ(0, bzip2.exitCode());
        TestFiles::Write(fx + "/notes.txt", kEdited);
        // Remembered apart from the value, because qgetenv() gives an empty array both for an
        // unset and for an empty variable.
        m_hadData = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        m_oldData = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_tmp.path() + "/data"));
        CZqArcSettings::instance().SetExtartDlgCloseState(true);
    }
    void TearDown() override
    {
        // Waits for running operations before the environment changes back and the temporary
        // folder goes.
        EXPECT_TRUE(WaitFor(NoProgressWindow));
        if (m_hadData)
            qputenv("XDG_DATA_HOME", m_oldData);
        else
            qunsetenv("XDG_DATA_HOME");
    }

    QTemporaryDir m_tmp;
    QString fx;
    bool m_hadData = false;
    QByteArray m_oldData;
    WindowKit kit;
};
} // namespace

// The extraction dialog's default choice proposes a folder that does not
// take the file's name, and no question about the file comes at all.
TEST_F(FrontExtractBesideItsFile, TheDefaultChoiceExtractsBesideTheFileAndLeavesIt)
{
    BesideWindow window(fx);
    ASSERT_TRUE(WaitIdle(window));
    CZqArcSettings::instance().SetPreferredExtractOpenAction(4);
    ASSERT_TRUE(Select(window, {"notes.txt.bz2"}));
    QString offered;
    // OK is clicked on whatever dialog comes, so an unexpected one cannot block the run; the list
    // of seen dialogs and the empty offered text then fail the test.
    ModalScript script({[&offered](QWidget* dialog) {
        if (auto* open = qobject_cast<COpenActionDlg*>(dialog))
            offered = open->ui.lstChoiseList->item(1)->text();
        ModalDriver::ClickButton(dialog, "OK");
    }});
    window.ExtractSelected(QString(), 0);
    // Only the new folder gets the changed name; the file inside keeps its packed name, as nothing
    // is in its way there.
    const QString landed = fx + "/notes 1.txt/notes.txt";
    // The file can exist before it is complete, so the end of the progress window is awaited as
    // well.
    ASSERT_TRUE(WaitFor([&] { return QFileInfo(landed).isFile() && NoProgressWindow(); }))
        << FolderEntries(fx).join(",").toStdString();
    EXPECT_EQ("\"fx/notes 1.txt\"", offered);
    EXPECT_EQ(QStringList{"COpenActionDlg"}, script.seen);
    EXPECT_EQ(kOld, TestFiles::Read(landed));
    EXPECT_EQ(kEdited, TestFiles::Read(fx + "/notes.txt"));
    EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();
}

// "New folder..." with the file's own name typed in: the question shows a
// file (its icon, its size) and asks to replace it. Cancel leaves all as it
// was; Yes sends the file to the trash whole before the folder is made.
TEST_F(FrontExtractBesideItsFile, AFileInTheWayIsShownAsAFileAndOnlyEverTrashed)
{
    BesideWindow window(fx);
    ASSERT_TRUE(WaitIdle(window));
    // Compared as images, pixel by pixel, since this is how the icon in the question can be
    // matched with the folder icon.
    const QImage folderPicture =
        CZqFileIconProvider::GetFIP()->m_folderInfo.m_icon.pixmap(32, 32).toImage();
    // Cancel has to come first: it leaves the file in place, so the second round meets the same
    // clash.
    for (const QString& answer : {QString("Cancel"), QString("Yes")}) {
        SCOPED_TRACE(answer.toStdString());
        QString proposed, question, details;
        // Starts as true, so the check below fails if the question never appears.
        bool folderIcon = true;
        ModalScript script({[&proposed](QWidget* dialog) {
                                auto* create = qobject_cast<CCreateFolderDlg*>(dialog);
                                ASSERT_NE(nullptr, create);
                                proposed = create->ui.lineEdit->text();
                                // The proposed name is cleared first, or the typed text would be
                                // added to it.
                                create->ui.lineEdit->clear();
                                ModalDriver::TypeText(create->ui.lineEdit, "notes.txt");
                                ModalDriver::ClickButton(dialog, "OK");
                            },
                            [&, answer](QWidget* dialog) {
                                auto* exists = qobject_cast<CItemExistsDlg*>(dialog);
                                ASSERT_NE(nullptr, exists);
                                question = exists->ui.label_1->text() + " " + exists->ui.label_2->text();
                                // Without details the text stays empty and the size check below
                                // fails instead of a null pointer being used.
                                details = exists->ItemDetails() ? exists->ItemDetails()->text() : QString();
                                folderIcon = exists->ui.lblArchiveTypeIcon->pixmap(Qt::ReturnByValue).toImage() == folderPicture;
                                ModalDriver::ClickButton(dialog, answer);
                            }});
        window.ExtractToNewFolder({fx + "/notes.txt.bz2"});
        // Holds in both rounds, as the cancelled one left notes.txt where it was.
        EXPECT_EQ("notes 1.txt", proposed);
        EXPECT_EQ("Item already exists. Replace existing item?", question);
        // The details must open with the size of the edited file, 46 bytes, and not with that of
        // the packed one.
        EXPECT_TRUE(details.startsWith(GenerateSizeText(kEdited.size(), true, unsigned(-1), 1024) + ", "))
            << details.toStdString();
        EXPECT_FALSE(folderIcon);
        // No step is left over, so both the name dialog and the question were shown.
        EXPECT_EQ(0, script.Left());
        if (answer == "Cancel") {
            EXPECT_EQ(kEdited, TestFiles::Read(fx + "/notes.txt"));
            continue;
        }
        // After Yes the name belongs to a folder, and the unpacked file of the same name lies
        // inside it. The old file has to leave before the folder is made, because one directory
        // cannot hold both under one name.
        const QString landed = fx + "/notes.txt/notes.txt";
        ASSERT_TRUE(WaitFor([&] { return QFileInfo(landed).isFile() && NoProgressWindow(); }))
            << FolderEntries(fx).join(",").toStdString();
        EXPECT_EQ(kOld, TestFiles::Read(landed));
    }
    // The trash keeps its files in Trash/files below XDG_DATA_HOME, which SetUp pointed at m_tmp.
    // Comparing the content shows that the edited file was moved there complete.
    EXPECT_EQ(kEdited, TestFiles::Read(m_tmp.path() + "/data/Trash/files/notes.txt"));
    EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();
}
