/*
 * Builds the About box directly and reads its widgets to check the name and version text, the
 * fixed size, the window buttons and the site link, then runs it modally to check how it closes.
 * The fixture sets the application version and the tests set the endpoint host before they
 * construct a box, since both values live in process-wide objects. TearDown empties the host
 * again, so one test's endpoint does not reach the next.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QTest>

#include "app/ZqResources.h"
#include "dialogs/AboutDlg.h"
#include "foundation/SettingsKeys.h"
#include "foundation/ZqArcSettings.h"
#include "support/IsolatedSettingsAtStart.h"
#include "support/ModalDriver.h"

namespace {

class AboutBox : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The tests write to the shared settings object, so a failed check here keeps the test
        // body from running against settings that are not isolated.
        ASSERT_TRUE(kSettingsIsolated);
        InitZqResources();
        QCoreApplication::setApplicationVersion(QStringLiteral("1.5.86.4890"));
    }
    void TearDown() override { SetHost(QString()); }
    static void SetHost(const QString& host)
    {
        CZqArcSettings::instance().SetUserValue(Const::MakerEndpointHost, host);
    }
};

TEST_F(AboutBox, ShowsNameVersionAndFixedSize)
{
    CAboutDlg box(nullptr);
    EXPECT_EQ(box.ui.label->text(), QStringLiteral("Zq 1.5.86.4890"));
    EXPECT_EQ(box.windowTitle(), QStringLiteral("About Zq"));
    EXPECT_EQ(box.minimumSize(), box.maximumSize()) << "the box cannot be resized";
    EXPECT_FALSE(box.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(box.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(box.windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(AboutBox, LinkHostComesFromTheSetting)
{
    SetHost(QStringLiteral("127.0.0.1:8123"));
    CAboutDlg box(nullptr);
    const QString text = box.ui.siteLinkLabel->text();
    EXPECT_TRUE(text.contains(QStringLiteral("href=\"http://127.0.0.1:8123/\""))) << text.toStdString();
    // The visible text drops the port that the href keeps.
    EXPECT_TRUE(text.contains(QStringLiteral(">127.0.0.1</a>"))) << text.toStdString();
    EXPECT_TRUE(box.ui.siteLinkLabel->openExternalLinks());
}

TEST_F(AboutBox, NoEndpointMeansNoLink)
{
    SetHost(QString());
    CAboutDlg box(nullptr);
    EXPECT_TRUE(box.ui.siteLinkLabel->text().isEmpty());
}

// "Close", Escape and the title bar's close button all end exec().
TEST_F(AboutBox, EveryWayOfClosingEndsExec)
{
    const std::function<void(QWidget*)> ways[] = {
        [](QWidget* d) { ModalDriver::ClickButton(d, QStringLiteral("Close")); },
        [](QWidget* d) { ModalDriver::PressKey(d, Qt::Key_Escape); },
        [](QWidget* d) { d->close(); },
    };
    for (const auto& way : ways) {
        CAboutDlg box(nullptr);
        // The closing action is queued first because exec() does not return until the box is
        // closed.
        ModalDriver::OnNextModal(way);
        box.exec();
        EXPECT_FALSE(box.isVisible());
    }
}

} // namespace
