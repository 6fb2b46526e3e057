// The "download_update" process against a scripted local endpoint: only one
// runs, it needs a pending record and its lock, it records the file only
// when it is the signed one, and a wrong file leaves nothing behind and
// forgets the offer.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "app/NamedMutex.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestFiles.h"
#include "support/UpdateTestKit.h"
#include "web/UpdateDownloader.h"
#include "web/UpdateServices.h"
#include "web/UpdateSettingsIsolation.h"

namespace
{
class UpdateDownload : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kUpdateSettingsIsolated);
        content = TestFiles::RandomBytes(3000, 7);
        world.SetEndpoint(server.host());
    }

    void Pending(const QByteArray& offered)
    {
        world.StoreRecord(QStringLiteral("1.5.87.5000"), 1, QString(), offered,
                          server.url(QStringLiteral("/getone.jsp?alt_build_id=155&channel_id=0")));
    }

    // Runs a download process until it ends (false when it never does).
    bool Run(CUpdateDownloader& downloader)
    {
        return PumpEventsUntil([&] { return downloader.isEnded(); }, 10000);
    }

    QStringList Folder() const
    {
        return QDir(UpdateServices().downloadFolder).entryList(QDir::Files | QDir::System | QDir::Hidden);
    }

    UpdateWorld world;
    LoopbackHttpServer server;
    QByteArray content;
};
} // namespace

TEST_F(UpdateDownload, TheSignedFileIsRecordedAsDownloaded)
{
    Pending(content);
    server.setHandler([&](const LoopbackHttpRequest& r) {
        // The first answer breaks off after 1000 bytes.
        if (!r.headers.contains("range"))
            return LoopbackHttpServer::Truncated(200, content.size(), content.left(1000));
        return LoopbackHttpServer::Response(
            206, content.mid(1000), {{"Content-Range", "bytes 1000-2999/3000"}});
    });
    CUpdateDownloader downloader;
    ASSERT_FALSE(downloader.error());
    ASSERT_TRUE(Run(downloader));
    ASSERT_EQ(server.requests.size(), 2);
    EXPECT_EQ(server.requests[0].target, "/getone.jsp?alt_build_id=155&channel_id=0");
    EXPECT_EQ(server.requests[1].headers.value("range"), "bytes=1000-");
    const QString path = UpdateServices().downloadFolder + QStringLiteral("/zq-1.5.87.5000.bin");
    EXPECT_EQ(Folder(), QStringList{QStringLiteral("zq-1.5.87.5000.bin")});
    EXPECT_EQ(TestFiles::Read(path), content);
    EXPECT_EQ(world.Stored("UpdateInfo/State").toInt(), 2);
    EXPECT_EQ(world.Stored("UpdateInfo/FilePath").toString(), path);
}

TEST_F(UpdateDownload, AWrongFileLeavesNothingAndForgetsTheOffer)
{
    Pending(content);
    QByteArray other = content;
    other[1500] = char(other[1500] ^ 1);
    server.setHandler([&](const LoopbackHttpRequest&) { return LoopbackHttpServer::Response(200, other); });
    {
        CUpdateDownloader downloader;
        ASSERT_FALSE(downloader.error());
        ASSERT_TRUE(Run(downloader));
        EXPECT_EQ(Folder(), QStringList());
        EXPECT_EQ(world.Stored("UpdateInfo/State").toInt(), 0);
        EXPECT_TRUE(world.Stored("UpdateInfo/Url").toString().isEmpty());
    }

    // A larger answer is cut off at the signed size and fails the same way.
    Pending(content);
    server.setHandler([&](const LoopbackHttpRequest&) { return LoopbackHttpServer::Response(200, content + "tail"); });
    CUpdateDownloader second;
    ASSERT_FALSE(second.error());
    ASSERT_TRUE(Run(second));
    EXPECT_EQ(Folder(), QStringList());
    EXPECT_EQ(world.Stored("UpdateInfo/State").toInt(), 0);
}

TEST_F(UpdateDownload, ProcessEndsAtOnceWhenThereIsNothingToDo)
{
    // No record at all.
    {
        CUpdateDownloader downloader;
        EXPECT_TRUE(downloader.error());
    }
    // Downloaded already.
    world.StoreRecord(QStringLiteral("1.5.87.5000"), 2, QStringLiteral("/x/zq.bin"), content);
    {
        CUpdateDownloader downloader;
        EXPECT_TRUE(downloader.error());
        EXPECT_EQ(world.Stored("UpdateInfo/State").toInt(), 2);
    }
    // Another download process runs.
    Pending(content);
    {
        CNamedMutex running(QString::fromLatin1(CUpdateDownloader::kMutexName));
        CUpdateDownloader second;
        EXPECT_TRUE(second.error());
        EXPECT_EQ(second.start(), CUpdateDownloader::AnotherDownloadRuns);
    }
    // An address that is not an update address.
    world.StoreRecord(QStringLiteral("1.5.87.5000"), 1, QString(), content, QStringLiteral("http://example.org/z"));
    {
        CUpdateDownloader downloader;
        EXPECT_TRUE(downloader.error());
    }
    // No endpoint configured any more.
    Pending(content);
    world.SetEndpoint(QString());
    {
        CUpdateDownloader downloader;
        EXPECT_TRUE(downloader.error());
    }
    world.SetEndpoint(server.host());
    EXPECT_EQ(server.connections, 0);
    EXPECT_EQ(world.Stored("UpdateInfo/State").toInt(), 1);
    // Once the other process is gone a download starts.
    Pending(content);
    server.setHandler([&](const LoopbackHttpRequest&) { return LoopbackHttpServer::Response(200, content); });
    CUpdateDownloader downloader;
    EXPECT_FALSE(downloader.error());
    ASSERT_TRUE(Run(downloader));
    EXPECT_EQ(world.Stored("UpdateInfo/State").toInt(), 2);
}

TEST_F(UpdateDownload, ALockThatCannotBeHadIsToldApartAndNothingIsFetched)
{
    Pending(content);
    // No private folder for the lock's key: the runtime variable is of no
    // use and a plain file stands where the cache's program folder belongs.
    qputenv("XDG_RUNTIME_DIR", "relative/run");
    ASSERT_TRUE(QDir().mkpath(world.dir.filePath(QStringLiteral("cache"))));
    QFile blocker(world.dir.filePath(QStringLiteral("cache/ZqManager")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(CUpdateDownloader::GuardAvailable());
    {
        CUpdateDownloader downloader;
        EXPECT_TRUE(downloader.error());
        EXPECT_EQ(downloader.start(), CUpdateDownloader::NoLock);
    }
    EXPECT_EQ(server.connections, 0);
    EXPECT_EQ(world.Stored("UpdateInfo/State").toInt(), 1);

    // With the folder back, the download starts.
    ASSERT_TRUE(blocker.remove());
    EXPECT_TRUE(CUpdateDownloader::GuardAvailable());
    server.setHandler([&](const LoopbackHttpRequest&) { return LoopbackHttpServer::Response(200, content); });
    CUpdateDownloader downloader;
    EXPECT_EQ(downloader.start(), CUpdateDownloader::Started);
    ASSERT_TRUE(Run(downloader));
    EXPECT_EQ(world.Stored("UpdateInfo/State").toInt(), 2);
}

TEST_F(UpdateDownload, AnOfferReplacedMeanwhileIsNotTouched)
{
    Pending(content);
    server.setHandler([&](const LoopbackHttpRequest&) {
        // While the file travels, a check records a newer offer.
        world.StoreRecord(QStringLiteral("1.5.88.0"), 1, QString(), content);
        return LoopbackHttpServer::Response(200, content);
    });
    CUpdateDownloader downloader;
    ASSERT_TRUE(Run(downloader));
    EXPECT_EQ(world.Stored("UpdateInfo/State").toInt(), 1);
    EXPECT_EQ(world.Stored("UpdateInfo/Version").toString(), "1.5.88.0");
}

TEST_F(UpdateDownload, APlantedPartialLinkIsNotFollowed)
{
    Pending(content);
    const QString victim = world.dir.filePath(QStringLiteral("victim"));
    TestFiles::Write(victim, "keep");
    ASSERT_TRUE(QFile::link(victim, UpdateServices().downloadFolder + QStringLiteral("/zq-1.5.87.5000.bin.part")));
    server.setHandler([&](const LoopbackHttpRequest&) { return LoopbackHttpServer::Response(200, content); });
    CUpdateDownloader downloader;
    ASSERT_FALSE(downloader.error());
    ASSERT_TRUE(Run(downloader));
    EXPECT_EQ(TestFiles::Read(victim), "keep");
    EXPECT_EQ(world.Stored("UpdateInfo/State").toInt(), 2);
}
