// ZqManager started for real with "download_update" against a local server:
// without a pending update it ends at once with 0; with one it fetches the
// file into the private update folder and records it only when it is the
// file the offer named; a wrong file leaves nothing and the offer forgotten;
// a server that accepts and stays silent ends the process after the stall
// time-out with the offer still pending.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include "support/LoopbackHttpServer.h"
#include "support/TestFiles.h"
#include "support/TestTimeouts.h"
#include "support/UpdateTestKit.h"

namespace
{
// Gives the started program a home folder of its own, so a test deals with it through files and
// the local server. StorePending writes the settings the program will find, Download runs it to
// its end, and Stored and Updates read back what it left. Settings and the server's answer have to
// be in place before Download is called.
class GuiUpdate : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        for (const char* name : {"config/Zq", "cache", "run"})
            ASSERT_TRUE(QDir().mkpath(home.filePath(QLatin1String(name))));
        // mkpath leaves the mode to the umask, while the XDG rules want a runtime folder open to
        // its owner alone.
        QFile::setPermissions(home.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        content = TestFiles::RandomBytes(5000, 21);
    }

    QString ConfigFile() const { return home.filePath("config/Zq/ZqManager.conf"); }

    // Size and Sha256 are taken from the given bytes, so a test gets a match or a mismatch by what
    // it lets the server send.
    void StorePending(const QByteArray& offered)
    {
        QSettings conf(ConfigFile(), QSettings::IniFormat);
        conf.setValue("FirstLoad", false);
        conf.setValue("MakerEndpointHost", server.host());
        conf.setValue("UpdateInfo/Version", "1.5.87.5000");
        conf.setValue("UpdateInfo/Url", server.url("/getone.jsp?alt_build_id=155&channel_id=0"));
        conf.setValue("UpdateInfo/FilePath", "");
        conf.setValue("UpdateInfo/Size", offered.size());
        conf.setValue("UpdateInfo/Sha256", Sha256Hex(offered));
        conf.setValue("UpdateInfo/Name", "zq-1.5.87.bin");
        conf.setValue("UpdateInfo/State", 1);
        conf.sync();
    }

    // A missing key gives an invalid QVariant, whose toInt() is 0, so a check for state 0 also
    // holds when the key was removed.
    QVariant Stored(const QString& key) const { return QSettings(ConfigFile(), QSettings::IniFormat).value(key); }

    // Runs "ZqManager download_update" while this thread serves the
    // requests; returns its exit status (-1 when it did not end).
    int Download()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", home.filePath("config"));
        env.insert("XDG_CACHE_HOME", home.filePath("cache"));
        env.insert("XDG_RUNTIME_DIR", home.filePath("run"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        // Environment names are case-sensitive on Unix, and a proxy left in either spelling could
        // take the request away from the local server.
        for (const char* name : {"http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY"})
            env.remove(name);
        env.insert("LSAN_OPTIONS", "suppressions=" ZQ_TEST_DATA_DIR "/../lsan.supp:print_suppressions=0");
        QProcess manager;
        manager.setProcessEnvironment(env);
        manager.setProcessChannelMode(QProcess::MergedChannels);
        manager.start(QStringLiteral(ZQ_MANAGER), {"download_update"});
        if (!manager.waitForStarted(CeilingMs(10000)))
            return -1;
        // waitForFinished() here would stop this thread's event loop, and with it the server the
        // program is waiting for.
        if (!PumpEventsUntil([&] { return manager.state() == QProcess::NotRunning; }, 60000)) {
            manager.kill();
            manager.waitForFinished();
            return -1;
        }
        output = manager.readAll();
        // exitCode() means something only after a normal exit; a crash becomes -1, which no test
        // accepts.
        return manager.exitStatus() == QProcess::NormalExit ? manager.exitCode() : -1;
    }

    QStringList Updates() const
    {
        // Hidden and special entries are listed too, so a leftover under a dot name would show; a
        // folder that does not exist gives an empty list.
        return QDir(home.filePath("cache/ZqManager/updates")).entryList(QDir::Files | QDir::System | QDir::Hidden);
    }

    QTemporaryDir home;
    LoopbackHttpServer server;
    QByteArray content;
    QByteArray output;
};
} // namespace

TEST_F(GuiUpdate, WithoutAPendingUpdateTheProcessEndsAtOnce)
{
    EXPECT_EQ(Download(), 0) << output.toStdString();
    EXPECT_EQ(server.connections, 0);
}

TEST_F(GuiUpdate, TheOfferedFileIsFetchedAndRecorded)
{
    StorePending(content);
    server.setHandler([&](const LoopbackHttpRequest&) { return LoopbackHttpServer::Response(200, content); });
    ASSERT_EQ(Download(), 0) << output.toStdString();
    const QString path = home.filePath("cache/ZqManager/updates/zq-1.5.87.bin");
    EXPECT_EQ(Updates(), QStringList{"zq-1.5.87.bin"});
    EXPECT_EQ(TestFiles::Read(path), content);
    // Qt keeps the group and other rights in the two low hex digits: 0x7700 & 0x0077 is 0, while a
    // 0755 folder would leave 0x0055.
    EXPECT_EQ(int(QFile::permissions(home.filePath("cache/ZqManager/updates"))) & 0x0077, 0);
    EXPECT_EQ(Stored("UpdateInfo/State").toInt(), 2);
    EXPECT_EQ(Stored("UpdateInfo/FilePath").toString(), path);
}

TEST_F(GuiUpdate, AWrongFileIsDroppedAndTheOfferForgotten)
{
    StorePending(content);
    // As long as the offered file, so the stored Size fits and only the digest can tell them
    // apart.
    const QByteArray other = TestFiles::RandomBytes(5000, 22);
    server.setHandler([&](const LoopbackHttpRequest&) { return LoopbackHttpServer::Response(200, other); });
    ASSERT_EQ(Download(), 0) << output.toStdString();
    EXPECT_EQ(Updates(), QStringList());
    EXPECT_EQ(Stored("UpdateInfo/State").toInt(), 0);
}

TEST_F(GuiUpdate, ASilentServerEndsTheDownloadWithTheOfferPending)
{
    StorePending(content);
    {
        QSettings conf(ConfigFile(), QSettings::IniFormat);
        // Far below the 60000 that Download allows: if the stall time-out did not act, the process
        // would be killed and Download would return -1.
        conf.setValue("UpdateStallTimeout", 500);
    }
    server.silent = true;
    ASSERT_EQ(Download(), 0) << output.toStdString();
    EXPECT_EQ(server.requests.size(), 1);
    EXPECT_FALSE(QFile::exists(home.filePath("cache/ZqManager/updates/zq-1.5.87.bin")));
    EXPECT_EQ(Stored("UpdateInfo/State").toInt(), 1);
}
