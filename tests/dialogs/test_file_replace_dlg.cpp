// The replace question: which answers a mask offers, what it shows, the
// proposed free name, the checks on a typed name, and the answers that reach
// the workers through the question function.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/ZqResources.h"
#include "dialogs/FileQuestionDialogs.h"
#include "dialogs/FileReplaceDlg.h"
#include "support/InkSpan.h"
#include "support/ModalDriver.h"
#include "support/TestFiles.h"

namespace {

// Every test starts with "report.txt" and "report 1.txt" on disk, so the first free name the
// dialog can propose is "report 2.txt". The fixture's files are never replaced by the dialog,
// which only returns an answer.
class FileReplaceDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitZqResources();
        ASSERT_TRUE(m_tmp.isValid());
        TestFiles::Write(m_tmp.filePath("report.txt"), "old");
        TestFiles::Write(m_tmp.filePath("report 1.txt"), "taken");
        // The existing item is read from disk and so knows its folder, which the search for a free
        // name needs. The incoming one is filled by hand, as an archive entry would be.
        m_existing.FromFilePath(m_tmp.filePath("report.txt"));
        m_incoming.name = "report.txt";
        m_incoming.size = 2048;
        m_incoming.modified = QDateTime(QDate(2021, 3, 4), QTime(5, 6), Qt::LocalTime);
    }

    QTemporaryDir m_tmp;
    CAskFileInfo m_existing;
    CAskFileInfo m_incoming;
};

// Both the table rows and StateOf fill this by position, so the order of the fields must stay the
// same in all three places.
struct ButtonState
{
    bool replace, replaceAll, skip, skipAll, rename, renameAll, nameField;
};

// isEnabled does not depend on the dialog being on screen, so this works on a dialog that was
// never shown.
ButtonState StateOf(const CFileReplaceDlg& d)
{
    return {d.ui.replaceButton->isEnabled(), d.ui.replaceAllButton->isEnabled(), d.ui.skipButton->isEnabled(),
            d.ui.skipAllButton->isEnabled(),  d.ui.renameButton->isEnabled(),     d.ui.renameAllButton->isEnabled(),
            d.ui.newFileNameLineEdit->isEnabled()};
}

// Each set bit allows one answer. 15 is 1 + 2 + 4 + 8 and leaves the replace and skip buttons on
// and the rename ones off; 2 alone leaves Replace all. 124 is 4 + 8 + 16 + 32 + 64, so both
// replace bits are clear, and it is the one row here with the folder wording. The name field is on
// as soon as either rename answer is, as the last row shows with Rename all alone.
TEST_F(FileReplaceDlgTest, MaskEnablesButtonsAndChoosesTheWording)
{
    const struct
    {
        int mask;
        ButtonState state;
        const char* question;
        const char* original;
        const char* replaceText;
    } table[] = {
        {-1, {true, true, true, true, true, true, true}, "File already exists, replace?", "Original file:",
         "Replace original file \nwith new one"},
        {124, {false, false, true, true, true, true, true}, "Folder with same name already exists", "Original folder:",
         "Replace original folder \nwith new file"},
        {15, {true, true, true, true, false, false, false}, "File already exists, replace?", "Original file:",
         "Replace original file \nwith new one"},
        {2, {false, true, false, false, false, false, false}, "File already exists, replace?", "Original file:",
         "Replace original file \nwith new one"},
        {OWM_RENAME_ALL, {false, false, false, false, false, true, true}, "File already exists, replace?",
         "Original file:", "Replace original file \nwith new one"},
    };
    for (const auto& row : table) {
        // Names the mask in a failure message, since all rows share the same checks.
        SCOPED_TRACE(row.mask);
        CFileReplaceDlg d(m_existing, m_incoming, nullptr, row.mask);
        const ButtonState s = StateOf(d);
        EXPECT_EQ(s.replace, row.state.replace);
        EXPECT_EQ(s.replaceAll, row.state.replaceAll);
        EXPECT_EQ(s.skip, row.state.skip);
        EXPECT_EQ(s.skipAll, row.state.skipAll);
        EXPECT_EQ(s.rename, row.state.rename);
        EXPECT_EQ(s.renameAll, row.state.renameAll);
        EXPECT_EQ(s.nameField, row.state.nameField);
        EXPECT_EQ(d.ui.questionLabel->text(), row.question);
        EXPECT_EQ(d.ui.originalFileTextLabel->text(), row.original);
        EXPECT_EQ(d.ui.replaceLabel->text(), row.replaceText);
        EXPECT_EQ(d.ui.newFileTextLabel->text(), "New file:");
        // Every button stays visible; a cleared bit only disables it.
        for (QPushButton* b : {d.ui.replaceButton, d.ui.replaceAllButton, d.ui.skipButton, d.ui.skipAllButton,
                               d.ui.renameButton, d.ui.renameAllButton})
            EXPECT_FALSE(b->isHidden());
        EXPECT_EQ(d.windowTitle(), "Zq");
    }
}

TEST_F(FileReplaceDlgTest, ShowsBothItemsAndProposesAFreeName)
{
    // Overrides the size read from disk, to tell an empty file from one whose size is not known.
    m_existing.size = 0;
    CFileReplaceDlg d(m_existing, m_incoming, nullptr, -1);
    EXPECT_EQ(d.ui.newFileNameLabel->text(), "report.txt");
    EXPECT_EQ(d.ui.originalFileNameLabel->text(), "report.txt");
    // 2048 / 1024 = 2, shown with two decimals.
    EXPECT_EQ(d.ui.newFileSizeLabel->text(), "2.00 KB");
    EXPECT_EQ(d.ui.originalFileSizeLabel->text(), "0 bytes"); // a size of 0 is still a size
    EXPECT_EQ(d.ui.newFileDateLabel->text(), QLocale().toString(m_incoming.modified, QLocale::ShortFormat));
    // "report 1.txt" is taken in the existing item's folder.
    EXPECT_EQ(d.ui.newFileNameLineEdit->text(), "report 2.txt");
    // Equal limits mean that the user cannot resize the dialog.
    EXPECT_EQ(d.minimumSize(), d.maximumSize());
    EXPECT_EQ(d.width(), 620);
}

TEST_F(FileReplaceDlgTest, LongNamesAreShortenedButTheProposalUsesTheWholeName)
{
    // 56 letters and the 4 characters of ".txt".
    const QString longName = QString(56, 'n') + ".txt"; // 60 characters
    TestFiles::Write(m_tmp.filePath(longName), "old");
    m_existing.FromFilePath(m_tmp.filePath(longName));
    m_incoming.name = longName;
    CFileReplaceDlg d(m_existing, m_incoming, nullptr, -1);
    // The middle is cut out and the extension survives: the first 24 characters, three dots and
    // the last 23 (19 letters and ".txt"), which makes 50.
    const QString shown = QString(24, 'n') + "..." + QString(19, 'n') + ".txt";
    EXPECT_EQ(d.ui.newFileNameLabel->text(), shown);
    EXPECT_EQ(d.ui.originalFileNameLabel->text(), shown);
    // The proposal is a real file name, so it must be built from the full name and not from the
    // shortened label. Number 1 is free for this name.
    EXPECT_EQ(d.ui.newFileNameLineEdit->text(), QString(56, 'n') + " 1.txt");
}

// Runs the dialog through the question function, the way a worker's question reaches it. A new
// name comes back with the two rename answers alone; the others leave it empty.
TEST_F(FileReplaceDlgTest, EveryButtonGivesItsAnswer)
{
    const struct
    {
        const char* button;
        int answer;
        const char* newName;
    } table[] = {
        {"Replace", CFMD_REPLACE, ""},     {"Replace all", CFMD_REPLACE_ALL, ""},
        {"Skip", CFMD_SKIP, ""},           {"Skip all", CFMD_SKIP_ALL, ""},
        {"Rename", CFMD_RENAME, "report 2.txt"}, {"Rename all", CFMD_RENAME_ALL, "report 2.txt"},
        {"Cancel", CFMD_CANCEL, ""},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.button);
        // Armed before the call, because AskOverwriteFile does not return until its modal dialog
        // has been answered.
        ModalDriver::ClickOnNextModal(row.button);
        const CBidFileInfo answer = FileQuestionDialogs::AskOverwriteFile(m_existing, m_incoming, nullptr, -1);
        EXPECT_EQ(answer.overwrite, row.answer);
        EXPECT_EQ(answer.newName, row.newName);
        // The same structure also carries answers to other questions; this one must leave those
        // fields unset.
        EXPECT_EQ(answer.readOnly, CFMD_NOT_INIT);
        EXPECT_EQ(answer.skip, CFMD_NOT_INIT);
    }
}

// Enter, pressed without a look at the question, keeps the file that is
// there: Skip, or Skip all where Skip is not offered; never Replace.
TEST_F(FileReplaceDlgTest, EnterKeepsTheFileThatIsThere)
{
    const struct
    {
        const char* label;
        int mask;
        int answer;
    } table[] = {
        {"every answer", -1, CFMD_SKIP},
        {"no Skip for this item", OWM_REPLACE | OWM_REPLACE_ALL | OWM_SKIP_ALL, CFMD_SKIP_ALL},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.label);
        ModalDriver::KeyOnNextModal(Qt::Key_Return);
        const CBidFileInfo answer = FileQuestionDialogs::AskOverwriteFile(m_existing, m_incoming, nullptr, row.mask);
        EXPECT_EQ(answer.overwrite, row.answer);
    }
    // Asking changes nothing on disk.
    EXPECT_EQ(TestFiles::Read(m_tmp.filePath("report.txt")), QByteArray("old"));
}

// In a right-to-left window each name, size and date stands at the right
// of its column, under its heading, though its letters run left to right;
// in a left-to-right window at the left, as before.
TEST_F(FileReplaceDlgTest, ValuesAlignWithTheWindowsDirection)
{
    for (const Qt::LayoutDirection direction : {Qt::RightToLeft, Qt::LeftToRight}) {
        SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
        // Set for the application before the dialog is made, so that the dialog is laid out in
        // this direction from the start.
        QApplication::setLayoutDirection(direction);
        CFileReplaceDlg d(m_existing, m_incoming, nullptr, -1);
        d.show();
        // Positions are measured below, and they are settled once the window is laid out and
        // exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        const struct
        {
            QLabel* heading;
            QLabel* values[3];
        } columns[] = {
            {d.ui.newFileTextLabel, {d.ui.newFileNameLabel, d.ui.newFileSizeLabel, d.ui.newFileDateLabel}},
            {d.ui.originalFileTextLabel,
             {d.ui.originalFileNameLabel, d.ui.originalFileSizeLabel, d.ui.originalFileDateLabel}},
        };
        for (const auto& column : columns) {
            // The edge the column's texts start from, in the dialog.
            const auto edge = [&](QLabel* label) {
                // Measures the drawn letters and not the label's rectangle: a label can fill its
                // column while its text stands at the wrong end.
                const QPair<int, int> ink = InkSpan(label);
                // Text starts at the right edge in a right-to-left window and at the left edge
                // otherwise. Mapping into the dialog makes labels with different parents
                // comparable.
                return label->mapTo(&d, QPoint(direction == Qt::RightToLeft ? ink.second : ink.first, 0)).x();
            };
            const int start = edge(column.heading);
            for (QLabel* value : column.values) {
                SCOPED_TRACE(value->objectName().toStdString());
                // An empty label has no ink to measure.
                ASSERT_FALSE(value->text().isEmpty());
                // Glyphs begin at slightly different distances from their origin, so a few pixels
                // are allowed.
                EXPECT_NEAR(edge(value), start, 3);
            }
        }
    }
    // The direction is application-wide and would otherwise carry over into later tests.
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

TEST_F(FileReplaceDlgTest, CancelCloseAndEscapeAllCancelTheOperation)
{
    {
        // Escape and the close button end the dialog by different ways. Escape leaves the answer
        // unset, while closing the window stores Cancel and returns it.
        CFileReplaceDlg d(m_existing, m_incoming, nullptr, -1);
        ModalDriver::KeyOnNextModal(Qt::Key_Escape);
        d.exec();
        EXPECT_EQ(d.answer().overwrite, CFMD_NOT_INIT); // the dialog itself leaves no answer
    }
    {
        CFileReplaceDlg d(m_existing, m_incoming, nullptr, -1);
        ModalDriver::CloseNextModal();
        EXPECT_EQ(d.exec(), CFMD_CANCEL);
        EXPECT_EQ(d.answer().overwrite, CFMD_CANCEL);
    }
    // Stored as functions because each question needs its driver armed afresh.
    const std::function<void()> arms[] = {
        [] { ModalDriver::KeyOnNextModal(Qt::Key_Escape); },
        [] { ModalDriver::CloseNextModal(); },
        [] { ModalDriver::ClickOnNextModal("Cancel"); },
    };
    for (const auto& arm : arms) {
        // Cancelling does not depend on the mask. The question function also turns the unset
        // answer left by Escape into Cancel, so callers see one value for all three ways out.
        for (int mask : {-1, 124, 15, 2}) {
            SCOPED_TRACE(mask);
            arm();
            EXPECT_EQ(FileQuestionDialogs::AskOverwriteFile(m_existing, m_incoming, nullptr, mask).overwrite,
                      CFMD_CANCEL);
        }
    }
}

// Rename all applies to items still to come, and one edit of the proposed name withdraws it even
// when the text is typed back.
TEST_F(FileReplaceDlgTest, AnyEditDisablesRenameAllForGood)
{
    CFileReplaceDlg d(m_existing, m_incoming, nullptr, -1);
    ASSERT_TRUE(d.ui.renameAllButton->isEnabled());
    QLineEdit* field = d.ui.newFileNameLineEdit;
    const QString proposal = field->text();
    d.show();
    field->setFocus();
    // Puts the cursor at the end without selecting, so Backspace removes one letter: "report
    // 2.txt" becomes "report 2.tx", and typing the "t" restores it.
    field->end(false);
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_FALSE(d.ui.renameAllButton->isEnabled());
    QTest::keyClicks(field, proposal.right(1)); // back to the proposal
    EXPECT_EQ(field->text(), proposal);
    EXPECT_FALSE(d.ui.renameAllButton->isEnabled());
    // Plain Rename follows the current text instead of its history, and this text is valid again.
    EXPECT_TRUE(d.ui.renameButton->isEnabled());
    // Out of the way before the next dialog is opened and driven.
    d.hide();

    // Rename then answers 4 with the edited name.
    ModalDriver::OnNextModal([](QWidget* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>("newFileNameLineEdit");
        edit->setFocus();
        // Without the selection the typed text would be added to the proposal.
        edit->selectAll();
        QTest::keyClicks(edit, "mine.txt");
        ModalDriver::ClickButton(dialog, "Rename");
    });
    const CBidFileInfo answer = FileQuestionDialogs::AskOverwriteFile(m_existing, m_incoming, nullptr, -1);
    EXPECT_EQ(answer.overwrite, CFMD_RENAME);
    EXPECT_EQ(answer.newName, "mine.txt");
}

// Refused are the empty name, names with a separator, the dot names, a leading dot and a control
// character. The rule keeps the new name inside the existing item's folder.
TEST_F(FileReplaceDlgTest, OnlyAPlainValidFileNameCanBeUsedForRename)
{
    const struct
    {
        const char* name;
        bool usable;
    } table[] = {
        {"", false},         {"/", false},          {"..", false},      {".", false},
        {"../x.txt", false}, {"sub/x.txt", false},  {"/tmp/x", false},  {".hidden", false},
        {"a\tb", false},     {"x.txt", true},       {"report 7.txt", true},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        CFileReplaceDlg d(m_existing, m_incoming, nullptr, -1);
        // setText emits textChanged but not textEdited, so the check must hang on the former to
        // notice this.
        d.ui.newFileNameLineEdit->setText(QString::fromUtf8(row.name));
        EXPECT_EQ(d.ui.renameButton->isEnabled(), row.usable);
        // Off for the valid names too, because each of them differs from the proposal.
        EXPECT_FALSE(d.ui.renameAllButton->isEnabled());
    }

    // A name that leaves the folder is never handed back, even by a click.
    ModalDriver::OnNextModal([](QWidget* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>("newFileNameLineEdit");
        edit->setText("../escape.txt");
        QTest::mouseClick(ModalDriver::FindButton(dialog, "Rename"), Qt::LeftButton); // disabled: nothing
        // The click on the disabled button leaves the dialog open, so another answer has to end it
        // or the call would not return.
        ModalDriver::ClickButton(dialog, "Skip");
    });
    const CBidFileInfo answer = FileQuestionDialogs::AskOverwriteFile(m_existing, m_incoming, nullptr, -1);
    EXPECT_EQ(answer.overwrite, CFMD_SKIP);
    // The rejected text must not travel along with an answer that needs no name.
    EXPECT_TRUE(answer.newName.isEmpty());
}

TEST_F(FileReplaceDlgTest, ANullParentMeansTheActiveWindow)
{
    QWidget window;
    window.show();
    QApplication::setActiveWindow(&window);
    // Activation arrives through the window system as an event, so the window is not active yet
    // when setActiveWindow returns.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QWidget* parent = nullptr;
    ModalDriver::OnNextModal([&](QWidget* dialog) {
        // Read while the dialog is open; the pointer to it is of no use after the answer.
        parent = dialog->parentWidget();
        ModalDriver::ClickButton(dialog, "Skip");
    });
    FileQuestionDialogs::AskOverwriteFile(m_existing, m_incoming, nullptr, -1);
    EXPECT_EQ(parent, &window);
}

} // namespace
