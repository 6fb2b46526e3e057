// The updater thread against a scripted local endpoint, with a recording
// spawner and scripted dialog answers: silent agreement only downloads, the
// question and its answers, the note that an update is ready, the note that
// nothing is newer or that the check could not be made, and an exit while the thread waits for the GUI thread or
// for a reply.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QLabel>
#include <QMessageBox>
#include <QTcpServer>
#include <QTcpSocket>

#include "foundation/ZqArcSettings.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestFiles.h"
#include "support/TestTimeouts.h"
#include "support/UpdateTestKit.h"
#include "web/UpdateSettingsIsolation.h"
#include "web/UpdateUnavailableDlg.h"
#include "web/UpdateTimeStamp.h"
#include "web/Updater.h"

namespace
{
// Swallows the calls queued to an object, as a GUI thread that never gets
// to them would.
struct QueuedCallBlocker : QObject
{
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::MetaCall; }
};

class Updater : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kUpdateSettingsIsolated);
        content = TestFiles::RandomBytes(2000, 3);
        world.SetEndpoint(server.host());
        server.setHandler([this](const LoopbackHttpRequest&) {
            return LoopbackHttpServer::Response(200, SignedManifest(world.key, offered, content.size(),
                                                                    Sha256Hex(content), QStringLiteral("zq.bin")));
        });
    }

    void Check(bool manual)
    {
        CUpdater updater;
        updater.CheckForUpdate(manual);
        ASSERT_TRUE(PumpEventsUntil([&] { return updater.isFinished(); }, 10000));
        PumpEvents(20);
    }

    QString DownloadSpawn() const { return QCoreApplication::applicationFilePath() + QStringLiteral(" download_update"); }

    UpdateWorld world;
    LoopbackHttpServer server;
    QString offered = QStringLiteral("1.5.87.5000");
    QByteArray content;
};
} // namespace

TEST_F(Updater, AutomaticCheckWithAutoUpdateDownloadsWithoutAsking)
{
    Check(false);
    EXPECT_EQ(world.dialogs, QStringList());
    EXPECT_EQ(world.Stored("UpdateInfo/State").toInt(), 1);
    EXPECT_EQ(world.Stored("UpdateInfo/Version").toString(), offered);
    EXPECT_EQ(world.Stored("UpdateInfo/Url").toString(),
              server.url(QStringLiteral("/getone.jsp?alt_build_id=155&channel_id=0")));
    EXPECT_EQ(world.Stored("UpdateInfo/Sha256").toString(), Sha256Hex(content));
    EXPECT_EQ(world.Stored("UpdateInfo/Size").toLongLong(), content.size());
    EXPECT_EQ(world.Stored("UpdateInfo/Name").toString(), "zq.bin");
    EXPECT_EQ(world.Stored("UpdateCheck/UserChoose").toInt(), 2);
    EXPECT_EQ(world.spawned, QStringList{DownloadSpawn()});

    // Within a day the next automatic check asks nothing at all.
    const int requests = server.requests.size();
    world.spawned.clear();
    world.now += 3600000;
    Check(false);
    EXPECT_EQ(server.requests.size(), requests);
    EXPECT_TRUE(world.spawned.isEmpty());
}

TEST_F(Updater, QuestionAnswersDecideWhatIsRecorded)
{
    world.SetAutoUpdate(false);
    // Declined: the answer is kept, the record is not touched.
    Check(false);
    EXPECT_EQ(world.dialogs, QStringList{QStringLiteral("CUpdateAvailableDlg")});
    EXPECT_EQ(world.Stored("UpdateCheck/UserChoose").toInt(), 1);
    EXPECT_EQ(world.Stored("UpdateCheck/ChooseVersion").toString(), offered);
    EXPECT_EQ(world.Stored("UpdateInfo/State").toInt(), 0);
    EXPECT_TRUE(world.spawned.isEmpty());

    // Agreed on a manual check: recorded and downloaded.
    world.dialogs.clear();
    world.answer = [](QDialog&) { return 0x4000; };
    Check(true);
    EXPECT_EQ(world.dialogs, QStringList{QStringLiteral("CUpdateAvailableDlg")});
    EXPECT_EQ(world.Stored("UpdateCheck/UserChoose").toInt(), 2);
    EXPECT_EQ(world.Stored("UpdateInfo/State").toInt(), 1);
    EXPECT_EQ(world.spawned, QStringList{DownloadSpawn()});

    // The same offer again on an automatic check: no question, the download
    // process is started again.
    world.dialogs.clear();
    world.spawned.clear();
    world.now += 2 * CUpdateTimeStamp::kDayMs;
    Check(false);
    EXPECT_EQ(world.dialogs, QStringList());
    EXPECT_EQ(world.spawned, QStringList{DownloadSpawn()});
}

TEST_F(Updater, AnAcceptedOfferWhoseDownloadCannotTakeItsLockIsSaidAndNotStarted)
{
    // No private folder for the download's lock: the runtime variable is of
    // no use and a plain file stands where the cache's program folder belongs.
    qputenv("XDG_RUNTIME_DIR", "relative/run");
    ASSERT_TRUE(QDir().mkpath(world.dir.filePath(QStringLiteral("cache"))));
    QFile blocker(world.dir.filePath(QStringLiteral("cache/ZqManager")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Check(false);
    EXPECT_EQ(world.Stored("UpdateInfo/State").toInt(), 1);
    EXPECT_TRUE(world.spawned.isEmpty());
    EXPECT_EQ(world.dialogs, QStringList{QStringLiteral("UpdateDownloadBlockedBox")});
}

TEST_F(Updater, AnOlderOfferLeavesANewerRecordAlone)
{
    world.StoreRecord(QStringLiteral("1.5.90.0"), 1, QString(), content);
    Check(false);
    EXPECT_EQ(world.Stored("UpdateInfo/Version").toString(), "1.5.90.0");
    EXPECT_EQ(world.Stored("UpdateInfo/Url").toString(), "http://127.0.0.1:9/getone.jsp");
    // The pending download of the record's own offer is started.
    EXPECT_EQ(world.spawned, QStringList{DownloadSpawn()});
}

TEST_F(Updater, ManualCheckOfADownloadedOfferSaysItIsReady)
{
    const QString path = world.dir.filePath(QStringLiteral("updates/zq.bin"));
    TestFiles::Write(path, content);
    world.StoreRecord(offered, 2, path, content);
    // The name is part of the offer.
    CZqArcSettings::instance().SetUserValue(QStringLiteral("UpdateInfo/Name"), QStringLiteral("zq.bin"));
    CZqArcSettings::instance().SetUserValue(QStringLiteral("UpdateInstall/LastTime"), QString::number(world.now));
    QString text, title;
    world.answer = [&](QDialog& dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
            text = box->text();
            title = box->windowTitle();
        }
        return int(QMessageBox::Ok);
    };
    Check(true);
    EXPECT_EQ(world.dialogs.size(), 1);
    EXPECT_EQ(title, "Update");
    EXPECT_EQ(text, "Update is ready to be installed and will be applied at the next launch of Zq. If you want to "
                    "apply update immediately please re-start Zq manually.");
    EXPECT_EQ(world.Stored("UpdateInstall/LastTime").toString(), "0");
    EXPECT_EQ(world.Stored("UpdateCheck/UserChoose").toInt(), 1);
    EXPECT_EQ(world.Stored("UpdateInfo/State").toInt(), 2);
    EXPECT_TRUE(world.spawned.isEmpty());
}

TEST_F(Updater, ManualCheckWithNothingNewerShowsTheLatestVersionNote)
{
    offered = QStringLiteral("1.5.86.9999");
    QString title, text;
    world.answer = [&](QDialog& dialog) {
        title = dialog.windowTitle();
        if (auto* note = qobject_cast<CUpdateUnavailableDlg*>(&dialog))
            text = note->ui.label->text();
        return 0;
    };
    Check(true);
    EXPECT_EQ(world.dialogs, QStringList{QStringLiteral("CUpdateUnavailableDlg")});
    EXPECT_EQ(title, "Zq");
    EXPECT_EQ(text, "You are using the latest version, update is not required.");
    EXPECT_TRUE(world.spawned.isEmpty());
    // An automatic check says nothing.
    world.dialogs.clear();
    world.now += 2 * CUpdateTimeStamp::kDayMs;
    Check(false);
    EXPECT_EQ(world.dialogs, QStringList());
}

TEST_F(Updater, ExitWhileTheThreadWaitsForTheGuiEndsAtOnceAndRecordsNothing)
{
    world.SetAutoUpdate(false);
    QueuedCallBlocker blocker;
    QElapsedTimer timer;
    {
        CUpdater updater;
        updater.installEventFilter(&blocker);
        updater.CheckForUpdate(false);
        ASSERT_TRUE(PumpEventsUntil([&] { return updater.isWaitingForAnswer(); }, 10000));
        timer.start();
    }
    EXPECT_LT(timer.elapsed(), CeilingMs(1000));
    EXPECT_EQ(world.dialogs, QStringList());
    EXPECT_FALSE(world.Stored("UpdateCheck/UserChoose").isValid());
    EXPECT_EQ(world.Stored("UpdateInfo/State").toInt(), 0);
    EXPECT_TRUE(world.spawned.isEmpty());
}

TEST_F(Updater, ExitWhileTheReplyIsPendingEndsAtOnce)
{
    // An endpoint that accepts and never answers.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0));
    QList<QTcpSocket*> held;
    QObject::connect(&silent, &QTcpServer::newConnection, [&] { held << silent.nextPendingConnection(); });
    world.SetEndpoint(QStringLiteral("127.0.0.1:%1").arg(silent.serverPort()));
    QElapsedTimer timer;
    {
        CUpdater updater;
        updater.CheckForUpdate(true);
        ASSERT_TRUE(PumpEventsUntil([&] { return !held.isEmpty(); }, 10000));
        // A second request while one runs is dropped.
        updater.CheckForUpdate(true);
        PumpEvents(50);
        EXPECT_EQ(held.size(), 1);
        timer.start();
    }
    EXPECT_LT(timer.elapsed(), CeilingMs(1000));
    EXPECT_EQ(world.dialogs, QStringList());
}

TEST_F(Updater, AManualCheckThatCouldNotBeMadeSaysSoAndWhy)
{
    offered = QStringLiteral("1.5.86.1");
    QStringList texts;
    world.answer = [&](QDialog& dialog) {
        if (auto* note = qobject_cast<CUpdateUnavailableDlg*>(&dialog))
            texts << note->ui.label->text();
        return 0;
    };
    // A server that accepts and stays silent: the check ends after the
    // stall time-out, and a later check runs again.
    CZqArcSettings::instance().SetUserValue(QStringLiteral("UpdateStallTimeout"), 300);
    server.silent = true;
    Check(true);
    server.silent = false;
    Check(true);
    CZqArcSettings::instance().SetUserValue(QStringLiteral("UpdateStallTimeout"), QVariant());
    // No endpoint.
    world.SetEndpoint(QString());
    Check(true);
    ASSERT_EQ(texts.size(), 3);
    for (int i : {0, 2}) {
        EXPECT_TRUE(texts[i].contains(QLatin1String("The check for updates could not be made."))) << i;
        EXPECT_FALSE(texts[i].contains(QLatin1String("latest version"))) << i;
    }
    EXPECT_TRUE(texts[0].contains(QLatin1String("did not answer within a second"))) << texts[0].toStdString();
    EXPECT_TRUE(texts[1].startsWith(QLatin1String("You are using"))) << texts[1].toStdString();
    EXPECT_TRUE(texts[2].contains(QLatin1String("No update server"))) << texts[2].toStdString();
}

// A click on "Check for update" while the automatic check waits for the
// server is made once that check has ended, and its answer is shown; a
// second click meanwhile adds nothing.
TEST_F(Updater, AManualCheckAskedDuringAnAutomaticOneIsMadeAfterIt)
{
    world.answer = [](QDialog&) { return 0; };
    CZqArcSettings::instance().SetUserValue(QStringLiteral("UpdateStallTimeout"), 300);
    server.silent = true;
    {
        CUpdater updater;
        updater.CheckForUpdate(false);
        ASSERT_TRUE(PumpEventsUntil([&] { return server.requests.size() == 1; }, 10000));
        ASSERT_TRUE(updater.isRunning());
        updater.CheckForUpdate(true);
        updater.CheckForUpdate(true);
        server.silent = false;
        ASSERT_TRUE(PumpEventsUntil([&] { return !world.dialogs.isEmpty(); }, 10000));
        ASSERT_TRUE(PumpEventsUntil([&] { return updater.isFinished(); }, 10000));
        PumpEvents(50);
        EXPECT_TRUE(updater.isFinished()) << "no third check";
    }
    CZqArcSettings::instance().SetUserValue(QStringLiteral("UpdateStallTimeout"), QVariant());
    EXPECT_EQ(2, server.requests.size());
    EXPECT_EQ(QStringList{QStringLiteral("CUpdateAvailableDlg")}, world.dialogs);
}

TEST_F(Updater, WithoutAnEndpointNothingIsSentInAnyFlow)
{
    world.SetEndpoint(QString());
    world.answer = [](QDialog&) { return 0x4000; };
    Check(false);
    Check(true);
    EXPECT_EQ(server.connections, 0);
    EXPECT_EQ(world.dialogs, QStringList{QStringLiteral("CUpdateUnavailableDlg")});
    EXPECT_TRUE(world.spawned.isEmpty());
    EXPECT_EQ(world.Stored("UpdateInfo/State").toInt(), 0);
}
