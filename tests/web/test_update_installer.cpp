// The install prompt at start-up and the two update pages: when a downloaded
// update is offered (state, version, the 24-hour rules, the file's hash),
// what each answer records and hands over, and that the compiled-in pages
// answer with their one button, or with No when they cannot be shown.
#include <gtest/gtest.h>

#include <QDialog>
#include <QTimer>
#include <QWebFrame>
#include <QWebView>

#include "foundation/ZqArcSettings.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestFiles.h"
#include "support/TestTimeouts.h"
#include "support/UpdateTestKit.h"
#include "web/PageScript.h"
#include "web/UpdateAvailableDlg.h"
#include "web/UpdateDownloadedDlg.h"
#include "web/UpdateInstaller.h"
#include "web/UpdateServices.h"
#include "web/UpdateSettingsIsolation.h"

namespace
{
// In milliseconds, the unit of the stored stamps: 25 * kHour is 90,000,000, just over the
// 86,400,000 of a day.
constexpr qint64 kHour = 3600000;

// Fixture for the prompt tests: a file of known bytes lies at `path`, and each test stores a
// record made from the same bytes. A test then changes one side, the file, the record or the
// answer, and looks at what tryInstall() opened, spawned and stored.
class UpdateInstall : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kUpdateSettingsIsolated);
        content = TestFiles::RandomBytes(1500, 9);
        path = world.dir.filePath(QStringLiteral("updates/zq-1.5.87.bin"));
        TestFiles::Write(path, content);
    }

    UpdateWorld world;
    QByteArray content;
    QString path;
};
} // namespace

TEST_F(UpdateInstall, PromptOnlyForAnUnalteredNewerDownloadThatIsDue)
{
    struct Case
    {
        const char* what;
        const char* version;
        int state;
        // When set, the row also gets a LastTime and a ChooseDate `answeredAgo` before now, so
        // both 24-hour rules are in play.
        const char* answered;  // nullptr: no answer stored
        qint64 answeredAgo;
        bool swapFile;
        bool prompt;
        int stateAfter;
    } cases[] = {
        {"newer, no answer", "1.5.87.0", 2, nullptr, 0, false, true, 2},
        {"not finished", "1.5.87.0", 1, nullptr, 0, false, false, 1},
        {"the running build", "1.5.86.0", 2, nullptr, 0, false, false, 2},
        {"older", "1.5.85.0", 2, nullptr, 0, false, false, 2},
        {"declined an hour ago", "1.5.87.0", 2, "1.5.87.0", kHour, false, false, 2},
        {"declined 25 hours ago", "1.5.87.0", 2, "1.5.87.0", 25 * kHour, false, true, 2},
        {"declined an older download", "1.5.88.0", 2, "1.5.87.0", kHour, false, true, 2},
        {"file swapped", "1.5.87.0", 2, nullptr, 0, true, false, 0},
    };
    for (const Case& c : cases) {
        // A new world for each row, so dialogs, spawned files and stored answers of one row cannot
        // count in the next. The file is written again as well, because a row may have swapped it.
        UpdateWorld fresh;
        TestFiles::Write(path, content);
        fresh.StoreRecord(QLatin1String(c.version), c.state, path, content);
        if (c.answered) {
            fresh.now = world.now;
            CZqArcSettings& s = CZqArcSettings::instance();
            s.SetUserValue(QStringLiteral("UpdateInstall/UserChoose"), 1);
            s.SetUserValue(QStringLiteral("UpdateInstall/ChooseVersion"), QLatin1String(c.answered));
            // Stamps are stored as decimal text. For "declined an hour ago" this is now -
            // 3,600,000, which is inside the day, so no prompt is expected.
            s.SetUserValue(QStringLiteral("UpdateInstall/ChooseDate"), QString::number(fresh.now - c.answeredAgo));
            s.SetUserValue(QStringLiteral("UpdateInstall/LastTime"), QString::number(fresh.now - c.answeredAgo));
        }
        // Swapped after the record was stored and with the same length of 1500 bytes, so the size
        // still fits and only the hash gives it away. The expected state 0 shows that the record
        // is dropped.
        if (c.swapFile)
            TestFiles::Write(path, TestFiles::RandomBytes(1500, 10));
        // The result tells of a hand-over, not of a prompt, so it is false even in the rows where
        // the dialog opens.
        EXPECT_FALSE(CUpdateInstaller::tryInstall()) << c.what;
        EXPECT_EQ(fresh.dialogs.size(), c.prompt ? 1 : 0) << c.what;
        EXPECT_EQ(fresh.Stored("UpdateInfo/State").toInt(), c.stateAfter) << c.what;
        EXPECT_TRUE(fresh.spawned.isEmpty()) << c.what;
        if (c.prompt) {
            EXPECT_EQ(fresh.dialogs.value(0), "CUpdateDownloadedDlg") << c.what;
            // Opening the prompt moves both stamps to now, so the row declined 25 hours ago starts
            // a new day of waiting.
            EXPECT_EQ(fresh.Stored("UpdateInstall/LastTime").toString(), QString::number(fresh.now)) << c.what;
            EXPECT_EQ(fresh.Stored("UpdateInstall/ChooseDate").toString(), QString::number(fresh.now)) << c.what;
        } else if (!c.answered) {
            // A record that is not offered must not use up the day's prompt. Rows with an answer
            // are left out because the test itself wrote their LastTime.
            EXPECT_FALSE(fresh.Stored("UpdateInstall/LastTime").isValid()) << c.what;
        }
    }
}

TEST_F(UpdateInstall, YesHandsTheFileToTheDesktopAndNoIsRemembered)
{
    world.StoreRecord(QStringLiteral("1.5.87.0"), 2, path, content);
    // 0x4000 is the dialog result that counts as Yes here; it is stored as UserChoose 2, while No
    // is stored as 1.
    world.answer = [](QDialog&) { return 0x4000; };
    EXPECT_TRUE(CUpdateInstaller::tryInstall());
    EXPECT_EQ(world.spawned, QStringList{path});
    EXPECT_EQ(world.Stored("UpdateInstall/UserChoose").toInt(), 2);
    EXPECT_EQ(world.Stored("UpdateInstall/ChooseVersion").toString(), "1.5.87.0");

    // A hand-over the desktop refuses is no installation.
    world.spawned.clear();
    world.spawnResult = -1;
    // The Yes above was stamped at the same clock value and would hold the next prompt back.
    // Setting LastTime and UserChoose to 0 lifts both rules.
    CZqArcSettings::instance().SetUserValue(QStringLiteral("UpdateInstall/LastTime"), QStringLiteral("0"));
    CZqArcSettings::instance().SetUserValue(QStringLiteral("UpdateInstall/UserChoose"), 0);
    EXPECT_FALSE(CUpdateInstaller::tryInstall());
    // The path is listed although the result was -1: the hand-over was tried, and only its failure
    // makes tryInstall() return false.
    EXPECT_EQ(world.spawned, QStringList{path});

    world.spawned.clear();
    world.spawnResult = 0;
    world.answer = [](QDialog&) { return 0; };
    CZqArcSettings::instance().SetUserValue(QStringLiteral("UpdateInstall/LastTime"), QStringLiteral("0"));
    CZqArcSettings::instance().SetUserValue(QStringLiteral("UpdateInstall/UserChoose"), 0);
    EXPECT_FALSE(CUpdateInstaller::tryInstall());
    EXPECT_TRUE(world.spawned.isEmpty());
    EXPECT_EQ(world.Stored("UpdateInstall/UserChoose").toInt(), 1);
    // No leaves the download recorded, so it can be offered again once the day is over.
    EXPECT_EQ(world.Stored("UpdateInfo/State").toInt(), 2);
}

TEST_F(UpdateInstall, AFileSwappedWhileTheQuestionIsOpenIsNotHandedOver)
{
    world.StoreRecord(QStringLiteral("1.5.87.0"), 2, path, content);
    // This runs as the dialog's answer, after the checks that let the dialog open. The new bytes
    // have the old length, so the file must be hashed again after Yes for the swap to be noticed.
    world.answer = [this](QDialog&) {
        TestFiles::Write(path, TestFiles::RandomBytes(1500, 11));
        return 0x4000;
    };
    EXPECT_FALSE(CUpdateInstaller::tryInstall());
    EXPECT_TRUE(world.spawned.isEmpty());
    EXPECT_EQ(world.Stored("UpdateInfo/State").toInt(), 0);
}

TEST_F(UpdateInstall, PagesAnswerWithTheirOneButtonOrNoWhenTheyCannotLoad)
{
    Version v;
    SUpdateInfo::Str2Ver(v, QStringLiteral("1.5.87.5000"));
    // Endpoint pages are never asked for.
    LoopbackHttpServer server;
    // The server is there only to count connections; the last check expects none.
    world.SetEndpoint(server.host());
    struct Case
    {
        const char* what;
        // A factory, because each row needs two dialogs: one answered by its button and one
        // closed.
        std::function<CUpdatePageDlg*()> make;
        const char* button;
        const char* title;
    } cases[] = {
        {"available", [&] { return new CUpdateAvailableDlg(v, nullptr); }, "Download in background",
         "Zq update available"},
        {"downloaded", [&] { return new CUpdateDownloadedDlg(v, nullptr); }, "Update now", "Zq update downloaded"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CUpdatePageDlg> dialog(c.make());
        EXPECT_EQ(dialog->windowTitle(), c.title) << c.what;
        // The scripts below read the page's elements, so the load has to be finished first.
        ASSERT_TRUE(PumpEventsUntil([&] { return dialog->isLoaded(); }, 10000)) << c.what;
        QWebView* view = dialog->view();
        EXPECT_EQ(view->url().scheme(), "qrc") << c.what;
        EXPECT_EQ(Eval(view, "document.querySelectorAll('button').length"), "1") << c.what;
        EXPECT_EQ(Eval(view, "document.querySelector('button').textContent"), c.button) << c.what;
        EXPECT_EQ(Eval(view, "document.getElementById('version').textContent"), "1.5.87.5000") << c.what;
        // exec() blocks, so the click has to come from a timer that fires inside its event loop.
        // With the dialog as context, the timer cannot fire after the dialog is gone.
        QTimer::singleShot(50, dialog.get(), [view] { Eval(view, "document.querySelector('button').click()"); });
        EXPECT_EQ(dialog->exec(), 0x4000) << c.what;

        // Closing the window is No.
        std::unique_ptr<CUpdatePageDlg> closed(c.make());
        QTimer::singleShot(200, closed.get(), [&closed] { closed->reject(); });
        EXPECT_EQ(closed->exec(), 0) << c.what;
    }
    // A page that cannot be loaded answers No instead of leaving the start
    // waiting.
    for (bool shownFirst : {false, true}) {
        CUpdateDownloadedDlg broken(v, nullptr, QStringLiteral("qrc:/ZqARC/Resources/content/none.html"));
        // The load fails before exec() begins, or after the dialog is shown.
        if (!shownFirst)
            PumpEvents(300);
        // Keeps a hang from blocking the test run: 7 is neither Yes nor No, so a dialog that had
        // to be ended this way fails the check below.
        QTimer::singleShot(CeilingMs(5000), &broken, [&broken] { broken.done(7); });
        EXPECT_EQ(broken.exec(), 0) << shownFirst;
    }
    EXPECT_EQ(server.connections, 0);
}
