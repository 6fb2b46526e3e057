// The password question: OK only with text, the shortened names and the
// title, the hidden in-archive line, "show symbols", the help link that
// opens the password topic over the open question, the answers of exec(),
// and the usage requests it hands to the statistics sender (recorded here,
// never sent).
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWebFrame>
#include <QWebView>

#include "app/ZqResources.h"
#include "dialogs/PasswordDlg.h"
#include "foundation/SettingsKeys.h"
#include "foundation/Tools.h"
#include "foundation/ZqArcSettings.h"
#include "support/IsolatedSettingsAtStart.h"
#include "support/ModalDriver.h"
#include "support/TestTimeouts.h"
#include "web/HelpDlg.h"
#include "web/HttpSenderManager.h"

#include "DialogsKit.h"

namespace
{
// The first 57 characters are all different, so a cut that is one place off gives a different
// text.
const QString kLongName = QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTU.zq"); // 60

// Prepares the state shared by the password questions: the agreement and host in the settings, the
// open-statistics flag and the request hook, which records addresses in sent. The constructor of
// the dialog makes the requests, so the statistics tests only create dialogs and let them go. The
// other tests type into the dialog, either shown directly or driven through ModalDriver during
// exec().
class PasswordDlg : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kSettingsIsolated);
        InitZqResources();
        // The flag lives outside the fixture and a dialog's constructor may clear it, so each test
        // starts with it off and sets it where needed.
        setNeedToSendOpenZqStat(false);
        // The hook points to this fixture, so TearDown must put the previous one back before the
        // fixture is gone.
        m_previous = CHttpSenderManager::SetRequestHook([this](const QString& url) {
            // The address as it would go out, without scheme and host.
            EXPECT_TRUE(url.startsWith(kRequestEndpoint)) << url.toStdString();
            sent << url.mid(kRequestEndpoint.size());
        });
        Agree(true);
    }
    void TearDown() override
    {
        CHttpSenderManager::SetRequestHook(m_previous);
        Agree(false);
        setNeedToSendOpenZqStat(false);
    }
    // Switches sending on or off through two settings together: agreeing also sets a host,
    // withdrawing also clears it. A test that wants only one of the two changed has to set the
    // other itself.
    static void Agree(bool agreed)
    {
        CZqArcSettings::instance().SetUserValue(Const::SendStats, agreed);
        // Any host: the hook stands in for the network.
        CZqArcSettings::instance().SetUserValue(Const::MakerEndpointHost,
                                               agreed ? QStringLiteral("127.0.0.1:9") : QString());
    }

    // The recorded requests in sending order, cut down to the part after the endpoint.
    QStringList sent;

private:
    CHttpSenderManager::RequestHook m_previous;
};

TEST_F(PasswordDlg, OkOnlyWhileTheFieldHoldsText)
{
    // The arguments are the parent, the archive name, whether the last password was wrong, and the
    // name inside the archive.
    CPasswordDlg dialog(nullptr, "a.zq", false, QString());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_FALSE(dialog.ui.okButton->isEnabled());
    // Enter with OK disabled accepts nothing.
    QTest::keyClick(dialog.ui.lineEdit, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    QTest::keyClicks(dialog.ui.lineEdit, "pw");
    EXPECT_TRUE(dialog.ui.okButton->isEnabled());
    // Two presses for the two letters of "pw" leave the field empty, and OK must be disabled
    // again.
    QTest::keyClick(dialog.ui.lineEdit, Qt::Key_Backspace);
    QTest::keyClick(dialog.ui.lineEdit, Qt::Key_Backspace);
    EXPECT_FALSE(dialog.ui.okButton->isEnabled());
    // Text was typed, but password is filled only when the question is accepted.
    EXPECT_TRUE(dialog.password.isEmpty());
}

TEST_F(PasswordDlg, AnswersOfExec)
{
    {
        CPasswordDlg dialog(nullptr, "a.zq", false, QString());
        ModalDriver::OnNextModal([](QWidget* d) {
            auto* dlg = static_cast<CPasswordDlg*>(d);
            // The space inside has to arrive in password unchanged.
            QTest::keyClicks(dlg->ui.lineEdit, "se cret");
            ModalDriver::ClickButton(d, "OK");
        });
        EXPECT_EQ(dialog.exec(), QDialog::Accepted);
        EXPECT_EQ(dialog.password, "se cret");
    }
    {
        CPasswordDlg dialog(nullptr, "a.zq", false, QString());
        ModalDriver::OnNextModal([](QWidget* d) {
            QTest::keyClicks(static_cast<CPasswordDlg*>(d)->ui.lineEdit, "typed");
            QTest::keyClick(static_cast<CPasswordDlg*>(d)->ui.lineEdit, Qt::Key_Return);
        });
        EXPECT_EQ(dialog.exec(), QDialog::Accepted);
        EXPECT_EQ(dialog.password, "typed");
    }
    // Each way to decline types something first; with an empty field the empty password afterwards
    // would show nothing.
    const std::function<void(QWidget*)> declines[] = {
        [](QWidget* d) {
            QTest::keyClicks(static_cast<CPasswordDlg*>(d)->ui.lineEdit, "typed");
            ModalDriver::ClickButton(d, "Cancel");
        },
        [](QWidget* d) {
            QTest::keyClicks(static_cast<CPasswordDlg*>(d)->ui.lineEdit, "typed");
            ModalDriver::PressKey(d, Qt::Key_Escape);
        },
        [](QWidget* d) {
            QTest::keyClicks(static_cast<CPasswordDlg*>(d)->ui.lineEdit, "typed");
            d->close();
        },
    };
    for (const auto& decline : declines) {
        CPasswordDlg dialog(nullptr, "a.zq", false, QString());
        ModalDriver::OnNextModal(decline);
        EXPECT_EQ(dialog.exec(), QDialog::Rejected);
        EXPECT_TRUE(dialog.password.isEmpty());
    }
}

TEST_F(PasswordDlg, NamesAreShortenedTheParentlessTitleKeepsTheWholeName)
{
    ASSERT_EQ(kLongName.size(), 60);
    // 24 characters, three dots and the last 23, so 60 characters become 50.
    const QString shortened = kLongName.left(24) + "..." + kLongName.right(23);
    {
        CPasswordDlg dialog(nullptr, kLongName, false, kLongName);
        EXPECT_EQ(dialog.ui.FileNameLabel->text(), "Archive name: " + shortened);
        EXPECT_EQ(dialog.ui.InarchiveName->text(), "File name: " + shortened);
        EXPECT_EQ(dialog.windowTitle(), "Password required - " + kLongName);
        EXPECT_EQ(dialog.ui.lblAction->text(), "Archive is password protected!");
        // isVisibleTo() tells whether the label would show along with the dialog. The dialog is
        // not shown here, so isVisible() would be false in any case.
        EXPECT_TRUE(dialog.ui.lblHelpPasswordLink->isVisibleTo(&dialog));
        EXPECT_TRUE(dialog.ui.lblHelpPasswordLink->text().contains(">Where can I get the password?</a>"));
    }
    {
        // 50 characters, the same length as a shortened name, are still shown whole.
        const QString fifty = kLongName.left(50);
        QWidget parent;
        CPasswordDlg dialog(&parent, fifty, true, QString());
        EXPECT_EQ(dialog.ui.FileNameLabel->text(), "Archive name: " + fifty);
        EXPECT_EQ(dialog.windowTitle(), "Password required - " + fifty);
        EXPECT_EQ(dialog.ui.lblAction->text(), "Wrong password, try again");
    }
}

TEST_F(PasswordDlg, AnEmptyInArchiveNameHidesItsLineAndTheDialogIsSizedWithoutIt)
{
    CPasswordDlg without(nullptr, "a.zq", false, QString());
    CPasswordDlg with(nullptr, "a.zq", false, "docs/readme.txt");
    EXPECT_FALSE(without.ui.InarchiveName->isVisibleTo(&without));
    EXPECT_TRUE(with.ui.InarchiveName->isVisibleTo(&with));
    EXPECT_EQ(with.ui.InarchiveName->text(), "File name: docs/readme.txt");
    // Both heights are compared without showing the dialogs, so the size is already settled in the
    // constructor.
    EXPECT_LT(without.height(), with.height());
    // Equal minimum and maximum mean a fixed size: the user cannot resize the dialog.
    EXPECT_EQ(without.minimumSize(), without.maximumSize());
}

TEST_F(PasswordDlg, ShowSymbolsTogglesTheEchoAndKeepsTheText)
{
    CPasswordDlg dialog(nullptr, "a.zq", false, QString());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClicks(dialog.ui.lineEdit, "abc");
    EXPECT_EQ(dialog.ui.lineEdit->echoMode(), QLineEdit::Password);
    // Space toggles the focused box as a user would from the keyboard; the first press shows the
    // text, the second hides it again.
    QTest::keyClick(dialog.ui.showPassCheckBox, Qt::Key_Space);
    EXPECT_EQ(dialog.ui.lineEdit->echoMode(), QLineEdit::Normal);
    QTest::keyClick(dialog.ui.showPassCheckBox, Qt::Key_Space);
    EXPECT_EQ(dialog.ui.lineEdit->echoMode(), QLineEdit::Password);
    EXPECT_EQ(dialog.ui.lineEdit->text(), "abc");
}

TEST_F(PasswordDlg, TheFirstQuestionSendsPassRequiredOnceAndClearsTheFlag)
{
    setNeedToSendOpenZqStat(true);
    { CPasswordDlg first(nullptr, "/home/u/a.tar.gz", false, QString()); }
    // Creating the dialog is enough to send the request and clear the flag, which is why the
    // second question adds no line to sent.
    EXPECT_FALSE(needToSendOpenZqStat());
    { CPasswordDlg second(nullptr, "/home/u/a.tar.gz", false, QString()); }
    EXPECT_EQ(sent.join('\n').toStdString(), "/builtin/stats/show/main/passrequired/tar.gz");
}

TEST_F(PasswordDlg, AWrongPasswordDialogSendsOnlyWrongPass)
{
    // Set to show that a wrong-password question neither uses the flag nor clears it. Unlike the
    // first question's request, this one is sent for each dialog, so two dialogs give two lines.
    setNeedToSendOpenZqStat(true);
    { CPasswordDlg wrong(nullptr, "a.tar.gz", true, QString()); }
    { CPasswordDlg wrongAgain(nullptr, "b.z q#", true, QString()); }
    EXPECT_EQ(sent.join('\n').toStdString(),
              "/builtin/stats/show/error/wrongpass/tar.gz\n/builtin/stats/show/error/wrongpass/z%20q%23");
    // The flag belongs to the first plain question.
    EXPECT_TRUE(needToSendOpenZqStat());
}

TEST_F(PasswordDlg, NothingIsSentWithoutAgreement)
{
    Agree(false);
    // Agree(false) has also cleared the host. With the host back, the missing agreement is the one
    // thing left that can hold the requests back.
    CZqArcSettings::instance().SetUserValue(Const::MakerEndpointHost, QStringLiteral("127.0.0.1:9"));
    // With agreement, the first dialog would send because of this flag and the second because of
    // the wrong password.
    setNeedToSendOpenZqStat(true);
    { CPasswordDlg first(nullptr, "a.zq", false, QString()); }
    { CPasswordDlg wrong(nullptr, "a.zq", true, QString()); }
    EXPECT_TRUE(sent.isEmpty());
}
} // namespace

TEST_F(PasswordDlg, TheHelpLinkOpensThePasswordTopicOverTheOpenQuestion)
{
    CPasswordDlg dialog(nullptr, "a.zq", false, QString());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ModalDriver::TypeText(dialog.ui.lineEdit, "secret");
    QString section;
    // Starts at a value other than the expected one, so the check below also notices when no help
    // dialog was opened.
    CHelpDlg::EHelpNavigationOption option = CHelpDlg::NoTopic;
    QWidget* helpParent = nullptr;
    // Armed before the link is activated, as the help opens modally and the signal call returns
    // only after it is closed.
    ModalDriver::OnNextModal([&](QWidget* modal) {
        auto* help = qobject_cast<CHelpDlg*>(modal);
        ASSERT_TRUE(help);
        option = help->navigation();
        helpParent = help->parentWidget();
        // The page shows its start section first, then the topic asked for;
        // the section is checked below.
        (void)QTest::qWaitFor(
            [&] {
                // Asks the script of the loaded page which section it shows; an empty result keeps
                // the wait going.
                section = help->view()->page()->mainFrame()->evaluateJavaScript("currentSection()").toString();
                // "info" is the start section, so it counts as not there yet.
                if (section == QLatin1String("info"))
                    section.clear();
                return !section.isEmpty();
            },
            CeilingMs(10000));
        help->close();
    });
    // Stands in for a click on the link. When it returns, the action above has run and the
    // captured values are filled in.
    emit dialog.ui.lblHelpPasswordLink->linkActivated(QStringLiteral("password_help"));
    EXPECT_EQ(option, CHelpDlg::PasswordTopic);
    // The question itself is the parent, which keeps the help on top of it.
    EXPECT_EQ(helpParent, &dialog);
    EXPECT_EQ(section, "Where-can-I-get-the-password-to-the-archive");
    // The question is still open and keeps what was typed.
    EXPECT_TRUE(dialog.isVisible());
    // Opening and closing the help must not reset the field, and OK stays enabled with it.
    EXPECT_EQ(dialog.ui.lineEdit->text(), "secret");
    EXPECT_TRUE(dialog.ui.okButton->isEnabled());
}
