// The create-folder dialog: OK only for valid names once the text changed,
// white space simplified in the answer, Cancel leaves the caller's string,
// the warning line and the title rule.
#include <gtest/gtest.h>

#include <QTest>

#include "app/ZqResources.h"
#include "dialogs/CreateFolderDlg.h"
#include "support/ModalDriver.h"

namespace
{
class CreateFolderDlg : public ::testing::Test
{
protected:
    void SetUp() override { InitZqResources(); }
};

// Deletes the old text with a key press instead of clear(), so the change arrives as a user's
// edit. This matters for an empty text, where keyClicks() has nothing to send and the deletion is
// the only edit.
void Retype(QLineEdit* field, const QString& text)
{
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

TEST_F(CreateFolderDlg, OkFollowsTheFileNameRuleOnEveryEdit)
{
    QString name;
    CCreateFolderDlg dialog(name, false, nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.ui.lineEdit->text(), "New Folder");
    const struct
    {
        // The rule is applied to the simplified text: "  .x" is refused because a dot comes first
        // once the spaces are gone, and "   " counts as empty. Inner and outer spaces alone do not
        // make "  a   b " invalid.
        const char* typed;
        bool ok;
    } table[] = {{"a/b", false}, {".hidden", false}, {"  .x", false}, {"", false}, {"   ", false}, {"a:b", false},
                 {"..", false},  {"photos", true},   {"  a   b ", true}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.typed);
        Retype(dialog.ui.lineEdit, row.typed);
        EXPECT_EQ(dialog.ui.okButton->isEnabled(), row.ok);
    }
    // Removing the offending character enables OK again.
    Retype(dialog.ui.lineEdit, "a/b");
    EXPECT_FALSE(dialog.ui.okButton->isEnabled());
    // The cursor stands after b, so one step left puts it right behind the slash, which Backspace
    // then removes.
    QTest::keyClick(dialog.ui.lineEdit, Qt::Key_Left);
    QTest::keyClick(dialog.ui.lineEdit, Qt::Key_Backspace);
    EXPECT_EQ(dialog.ui.lineEdit->text(), "ab");
    EXPECT_TRUE(dialog.ui.okButton->isEnabled());
}

TEST_F(CreateFolderDlg, OkGivesTheSimplifiedNameCancelLeavesTheString)
{
    {
        QString name = "proposal";
        CCreateFolderDlg dialog(name, false, nullptr);
        ModalDriver::OnNextModal([](QWidget* d) {
            auto* dlg = static_cast<CCreateFolderDlg*>(d);
            // The proposal is selected when the dialog opens, so a user's typing replaces it.
            EXPECT_EQ(dlg->ui.lineEdit->selectedText(), "proposal");
            Retype(dlg->ui.lineEdit, "  a   b ");
            ModalDriver::ClickButton(d, "OK");
        });
        EXPECT_EQ(dialog.exec(), QDialog::Accepted);
        // The dialog works on the caller's string, which must therefore outlive it; accepting
        // stores the simplified text there.
        EXPECT_EQ(name, "a b");
    }
    const std::function<void(QWidget*)> declines[] = {
        [](QWidget* d) { ModalDriver::ClickButton(d, "Cancel"); },
        [](QWidget* d) { ModalDriver::PressKey(d, Qt::Key_Escape); },
        [](QWidget* d) { d->close(); },
    };
    for (const auto& decline : declines) {
        QString name = "proposal";
        CCreateFolderDlg dialog(name, false, nullptr);
        ModalDriver::OnNextModal([decline](QWidget* d) {
            // The field is changed before declining, since otherwise the string would read
            // "proposal" whether or not the dialog had written to it.
            Retype(static_cast<CCreateFolderDlg*>(d)->ui.lineEdit, "other");
            decline(d);
        });
        EXPECT_EQ(dialog.exec(), QDialog::Rejected);
        EXPECT_EQ(name, "proposal");
    }
}

TEST_F(CreateFolderDlg, AnInvalidProposalIsAcceptedUntilTheFirstEdit)
{
    QString name = ".config";
    CCreateFolderDlg dialog(name, false, nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_TRUE(dialog.ui.okButton->isEnabled());
    // End drops the initial selection, so the 2 is appended and gives ".config2". Typed over the
    // selection it would leave "2", a valid name, and OK would stay enabled.
    QTest::keyClick(dialog.ui.lineEdit, Qt::Key_End);
    QTest::keyClicks(dialog.ui.lineEdit, "2");
    EXPECT_FALSE(dialog.ui.okButton->isEnabled());
}

TEST_F(CreateFolderDlg, WarningLineOnlyWhenAskedAndTheTitleRule)
{
    QString name;
    {
        CCreateFolderDlg dialog(name, false, nullptr);
        // The dialog is not shown in this test, so isVisible() would be false in any case.
        // isVisibleTo() asks whether the line would appear together with the dialog.
        EXPECT_FALSE(dialog.ui.labelWarning->isVisibleTo(&dialog));
        EXPECT_EQ(dialog.windowTitle(), "Create new folder");
        dialog.updateTitle("a.zq");
        EXPECT_EQ(dialog.windowTitle(), "a.zq - Create new folder");
        // An empty name leaves the previous title in place.
        dialog.updateTitle(QString());
        EXPECT_EQ(dialog.windowTitle(), "a.zq - Create new folder");
    }
    {
        QWidget parent;
        CCreateFolderDlg dialog(name, true, &parent);
        EXPECT_TRUE(dialog.ui.labelWarning->isVisibleTo(&dialog));
        EXPECT_EQ(dialog.ui.labelWarning->text(), "Unable to create folder with current name. Please enter new name.");
        EXPECT_EQ(dialog.windowTitle(), "Create new folder");
        // With a parent the title stays plain, even when a name is given.
        dialog.updateTitle("a.zq");
        EXPECT_EQ(dialog.windowTitle(), "Create new folder");
    }
}
} // namespace
