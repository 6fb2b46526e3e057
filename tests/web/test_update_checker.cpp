// The update check against a scripted local endpoint: which answers count as
// an offer (only HTTP 200 with a manifest signed by the program's key), the
// exact request with and without the user's agreement, where the
// installation id and channel come from, that nothing is sent without an
// endpoint or a key, and the test of a downloaded file before a check.
#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>

#include "app/StartupCode.h"
#include "foundation/SettingsKeys.h"
#include "foundation/ZqArcSettings.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestFiles.h"
#include "support/UpdateTestKit.h"
#include "web/SampleHash.h"
#include "web/UpdateChecker.h"
#include "web/UpdateManifest.h"
#include "web/UpdateServices.h"
#include "web/UpdateSettingsIsolation.h"

namespace
{
// Each test sets the answer in reply, runs Check and then reads the counts. Members are destroyed
// in reverse order, so the checker goes before the server and the world it was used with.
class UpdateCheck : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Checked before anything is written, so that a test never works on settings that are not
        // isolated.
        ASSERT_TRUE(kUpdateSettingsIsolated);
        world.SetEndpoint(server.host());
        // The handler reads reply when a request arrives, so a test can change the answer between
        // checks without installing a new handler.
        server.setHandler([this](const LoopbackHttpRequest&) { return reply; });
    }

    // Runs one check on this thread; records what it signalled.
    void Check(bool manual)
    {
        // A new checker for each check keeps earlier results out. It stays alive afterwards
        // because the tests read its version, manifest and failure text.
        checker.reset(new CUpdateChecker);
        // The spies are attached before the check starts, since a check that fails early may
        // signal at once.
        QSignalSpy available(checker.get(), &CUpdateChecker::showUpdateAvailable);
        QSignalSpy unavailable(checker.get(), &CUpdateChecker::showUpdateUnavailable);
        QSignalSpy failedSpy(checker.get(), &CUpdateChecker::showCheckFailed);
        QSignalSpy finished(checker.get(), &CUpdateChecker::finished);
        checker->CheckUpdate(manual);
        // A failed ASSERT leaves only this helper, not the calling test; the counts then still
        // hold the values of the check before.
        ASSERT_TRUE(PumpEventsUntil([&] { return !finished.isEmpty(); }, 10000));
        // A little more time lets a surplus signal arrive, so that the tests' "exactly one end"
        // means something.
        PumpEvents(20);
        offered = available.size();
        latest = unavailable.size();
        failed = failedSpy.size();
        reason = failed ? failedSpy.first().first().toString() : QString();
        ends = finished.size();
    }

    // Builds a correctly signed manifest in which only the version varies. Size, hash and file
    // name are fixed, and tests compare against them.
    QByteArray Signed(const QString& version)
    {
        return SignedManifest(world.key, version, 3000, kHash, QStringLiteral("zq-setup.bin"));
    }

    // value() yields an empty request for an index out of range, so a missing request fails the
    // comparison instead of crashing the test.
    QByteArray Target(int i = 0) const { return server.requests.value(i).target; }

    UpdateWorld world;
    LoopbackHttpServer server;
    QByteArray reply;
    std::unique_ptr<CUpdateChecker> checker;
    int offered = 0, latest = 0, failed = 0, ends = 0;
    QString reason;
};
} // namespace

// Each answer must end in exactly one of three results: an offer, "the latest" or a failed check.
// Only the first three numbers of a version decide whether it is newer: 1.5.87.5000 is offered,
// 1.5.86.9999 is not.
TEST_F(UpdateCheck, OnlyASignedAnswerWithStatus200OffersANewerVersion)
{
    const QByteArray newer = Signed("1.5.87.5000");
    QByteArray changed = newer;
    // The size is altered after signing, so the text is still well formed but the signature no
    // longer fits.
    changed.replace("size=3000", "size=3001");
    // A second key pair makes a manifest that is valid in itself but not signed by the key the
    // program holds.
    UpdateKeyPair other;
    struct Case
    {
        const char* what;
        QByteArray reply;
        bool offered;
        const char* received;
    } cases[] = {
        {"signed newer", LoopbackHttpServer::Response(200, newer), true, "1.5.87.5000"},
        {"signed 1.6", LoopbackHttpServer::Response(200, Signed("1.6")), true, "1.6.0.0"},
        {"signed older", LoopbackHttpServer::Response(200, Signed("1.4.99.0")), false, "1.4.99.0"},
        {"same build, other revision", LoopbackHttpServer::Response(200, Signed("1.5.86.9999")), false,
         "1.5.86.9999"},
        {"signed by another key",
         LoopbackHttpServer::Response(200, SignedManifest(other, "1.5.87.5000", 3000, kHash, "zq-setup.bin")), false,
         "0.0.0.0"},
        {"one byte changed", LoopbackHttpServer::Response(200, changed), false, "0.0.0.0"},
        {"500 with a signed body", LoopbackHttpServer::Response(500, newer), false, "0.0.0.0"},
        {"redirect", LoopbackHttpServer::Response(302, newer, {{"Location", "/elsewhere"}}), false, "0.0.0.0"},
        {"bare version", LoopbackHttpServer::Response(200, "1.5.87.5000\n"), false, "0.0.0.0"},
        {"html", LoopbackHttpServer::Response(200, "<html><body>1.5.87</body></html>"), false, "0.0.0.0"},
        {"empty", LoopbackHttpServer::Response(200, ""), false, "0.0.0.0"},
        {"manifest followed by a long tail", LoopbackHttpServer::Response(200, newer + QByteArray(100000, 'x')), false,
         "0.0.0.0"},
    };
    for (const Case& c : cases) {
        reply = c.reply;
        Check(true);
        EXPECT_EQ(offered, c.offered ? 1 : 0) << c.what;
        // Only a signed answer tells that nothing newer exists; anything
        // else is a check that could not be made, never "the latest".
        const bool answered = QByteArray(c.received) != "0.0.0.0";
        // For "signed older" this gives no offer, one "latest" and no failure; for "html" it gives
        // no offer, no "latest" and one failure.
        EXPECT_EQ(latest, !c.offered && answered ? 1 : 0) << c.what;
        EXPECT_EQ(failed, answered ? 0 : 1) << c.what;
        EXPECT_EQ(checker->failure().isEmpty(), answered) << c.what;
        EXPECT_EQ(ends, 1) << c.what;
        EXPECT_EQ(SUpdateInfo::Ver2Str(checker->receivedVersion()), c.received) << c.what;
        if (c.offered) {
            EXPECT_EQ(checker->receivedManifest().sha256, kHash) << c.what;
            EXPECT_EQ(checker->receivedManifest().name, "zq-setup.bin") << c.what;
            // The offer's date is kept for the 24-hour rule.
            EXPECT_EQ(world.Stored("UpdateCheck/ChooseDate").toString(), QString::number(world.now)) << c.what;
        }
    }
    // An automatic check that finds nothing says nothing.
    reply = LoopbackHttpServer::Response(200, Signed("1.5.86.1"));
    Check(false);
    EXPECT_EQ(offered + latest + failed, 0);
    EXPECT_EQ(ends, 1);
    // Nor does one that could not be made.
    reply = LoopbackHttpServer::Response(500, QByteArray());
    Check(false);
    EXPECT_EQ(offered + latest + failed, 0);
    EXPECT_EQ(ends, 1);
    // The silent check still keeps its reason in the checker, where it can be asked for.
    EXPECT_FALSE(checker->failure().isEmpty());
}

TEST_F(UpdateCheck, FailuresNameTheirReason)
{
    struct Case
    {
        const char* what;
        QByteArray reply;
        // Only a part of the message is compared, so the wording around it may change.
        const char* reason;
    } cases[] = {
        {"server error", LoopbackHttpServer::Response(500, Signed("1.5.87.5000")), "HTTP status 500"},
        {"not signed", LoopbackHttpServer::Response(200, "1.5.87.5000\n"), "not a signed update offer"},
    };
    for (const Case& c : cases) {
        reply = c.reply;
        Check(true);
        EXPECT_TRUE(reason.contains(QLatin1String(c.reason))) << c.what << ": " << reason.toStdString();
    }
    // Nobody listening on the port.
    const QString host = server.host();
    {
        // The inner server takes a port and gives it up at the end of the block. The endpoint then
        // names a port on which nobody listens any more.
        LoopbackHttpServer closed;
        world.SetEndpoint(closed.host());
    }
    Check(true);
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(reason.contains(QLatin1String("could not be reached"))) << reason.toStdString();
    world.SetEndpoint(host);
}

TEST_F(UpdateCheck, ASilentServerEndsTheCheckAfterTheStallTimeout)
{
    // Shortened to 300 ms so that the test need not wait for the normal timeout, and well under
    // the ten seconds that Check allows.
    CZqArcSettings::instance().SetUserValue(Const::UpdateStallTimeout, 300);
    // The server takes the request but sends no answer, so only the timeout can end the check.
    server.silent = true;
    Check(true);
    // The settings store is shared, so the short timeout is taken back straight after the check.
    CZqArcSettings::instance().SetUserValue(Const::UpdateStallTimeout, QVariant());
    // One request in total: a check that timed out is not tried again by itself.
    EXPECT_EQ(server.requests.size(), 1);
    EXPECT_EQ(offered + latest, 0);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(ends, 1);
    // The message speaks of whole seconds, so 300 ms is reported as "within a second".
    EXPECT_TRUE(reason.contains(QLatin1String("did not answer within a second"))) << reason.toStdString();
}

// The fields must come in a fixed order, complete and with nothing added, and each value has its
// own limits.
TEST_F(UpdateCheck, ManifestFieldsMustBeWellFormed)
{
    // Signs exactly the lines given and appends the signature as the last line. The malformed
    // cases made with it thus carry a matching signature and must be refused for their fields
    // alone. The case "signature cut" then removes the last "=" of the Base64 text, which must be
    // enough to refuse it.
    auto sign = [&](const QByteArray& lines) { return lines + "sig=" + world.key.Sign(lines).toBase64() + "\n"; };
    struct Case
    {
        const char* what;
        QByteArray body;
        bool ok;
    } cases[] = {
        {"complete", sign("version=1.5.87.1\nsize=10\nsha256=" + kHash.toLatin1() + "\nname=a.bin\n"), true},
        {"fields out of order", sign("size=10\nversion=1.5.87.1\nsha256=" + kHash.toLatin1() + "\nname=a.bin\n"), false},
        {"no name", sign("version=1.5.87.1\nsize=10\nsha256=" + kHash.toLatin1() + "\n"), false},
        {"extra line", sign("version=1.5.87.1\nsize=10\nsha256=" + kHash.toLatin1() + "\nname=a.bin\nx=1\n"), false},
        {"name with a folder", sign("version=1.5.87.1\nsize=10\nsha256=" + kHash.toLatin1() + "\nname=../a.bin\n"), false},
        {"name ..", sign("version=1.5.87.1\nsize=10\nsha256=" + kHash.toLatin1() + "\nname=..\n"), false},
        {"partial name", sign("version=1.5.87.1\nsize=10\nsha256=" + kHash.toLatin1() + "\nname=a.part\n"), false},
        {"upper-case hash", sign("version=1.5.87.1\nsize=10\nsha256=" + kHash.toUpper().toLatin1() + "\nname=a\n"), false},
        {"size 0", sign("version=1.5.87.1\nsize=0\nsha256=" + kHash.toLatin1() + "\nname=a.bin\n"), false},
        {"negative size", sign("version=1.5.87.1\nsize=-5\nsha256=" + kHash.toLatin1() + "\nname=a.bin\n"), false},
        {"version 0", sign("version=0.0.0.0\nsize=10\nsha256=" + kHash.toLatin1() + "\nname=a.bin\n"), false},
        {"version with text", sign("version=1.5.87-beta\nsize=10\nsha256=" + kHash.toLatin1() + "\nname=a\n"), false},
        {"no signature", "version=1.5.87.1\nsize=10\nsha256=" + kHash.toLatin1() + "\nname=a.bin\n", false},
        {"signature cut",
         sign("version=1.5.87.1\nsize=10\nsha256=" + kHash.toLatin1() + "\nname=a.bin\n").replace("=\n", "\n"), false},
    };
    for (const Case& c : cases) {
        // A new manifest for each case, so that no value from an accepted one can be mistaken for
        // a result of the next.
        SUpdateManifest manifest;
        EXPECT_EQ(ReadSignedManifest(c.body, world.key.publicKey(), manifest), c.ok) << c.what;
        if (c.ok) {
            EXPECT_EQ(SUpdateInfo::Ver2Str(manifest.version), "1.5.87.1");
            EXPECT_EQ(manifest.size, 10);
            EXPECT_EQ(manifest.name, "a.bin");
        }
    }
    // Without a key nothing is ever accepted.
    SUpdateManifest manifest;
    // The body is the one accepted as the first case above, so the empty key is the sole reason
    // for refusal.
    EXPECT_FALSE(ReadSignedManifest(cases[0].body, QByteArray(), manifest));
}

// The same check is made twice, first without and then with the agreement, and the two request
// lines are compared to the letter.
TEST_F(UpdateCheck, QueryCarriesTheIdAndStartCodeOnlyWithAgreement)
{
    const char* argv[] = {"ZqManager"};
    InitStartupParam(1, argv);
    // The start code is encoded here as it must appear in the query, where characters such as "&"
    // would otherwise split it.
    const QByteArray code = QUrl::toPercentEncoding(StartupParam());
    // With an empty code, the request with agreement could not be told from one that leaves the
    // code out.
    ASSERT_FALSE(code.isEmpty());
    // Stored in lower case on purpose: the request below must carry it in upper case, with the
    // braces as %7B and %7D.
    SetSystemValue(Const::UID, "{0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d}");
    reply = LoopbackHttpServer::Response(200, Signed("1.5.86.1"));

    Check(false);
    ASSERT_EQ(server.requests.size(), 1);
    EXPECT_EQ(server.requests[0].method, "GET");
    // Without agreement both personal fields stay in the query but are empty. Build and channel
    // are sent either way.
    EXPECT_EQ(Target(0), "/check_version?uid=&build_id=155&channel_id=0&usage=");
    EXPECT_FALSE(server.requests[0].headers.contains("range"));

    world.SetAgreed(true);
    Check(true);
    ASSERT_EQ(server.requests.size(), 2);
    EXPECT_EQ(Target(1), "/check_version?uid=%7B0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D%7D&build_id=155&channel_id=0&usage=" +
                             code);
}

// Id and channel follow the same order, system scope before user scope, but treat unusable values
// differently: a malformed system id still hides the user's, while a system channel of -1 gives
// way to it.
TEST_F(UpdateCheck, IdAndChannelComeFromTheSystemScopeFirst)
{
    world.SetAgreed(true);
    reply = LoopbackHttpServer::Response(200, Signed("1.5.86.1"));
    // Reads the id from the last request. The search for "&" starts at the beginning of the
    // target, which works because uid is the first parameter.
    auto uidSent = [&] {
        const QByteArray target = server.requests.last().target;
        const int from = target.indexOf("uid=") + 4;
        return QUrl::fromPercentEncoding(target.mid(from, target.indexOf('&') - from));
    };
    auto channelSent = [&] {
        const QByteArray target = server.requests.last().target;
        // The 11 is the length of "channel_id=". This parameter comes later in the query, so the
        // end is searched from its own start.
        const int from = target.indexOf("channel_id=") + 11;
        return target.mid(from, target.indexOf('&', from) - from);
    };

    // No id anywhere: one is made, kept in the user scope and sent again.
    Check(true);
    const QString made = uidSent();
    // A UUID has 36 characters with its hyphens, and the two braces make 38.
    EXPECT_EQ(made.size(), 38);
    EXPECT_EQ(made, made.toUpper());
    // Both sides are brought to upper case, so the case in which the id was stored does not
    // matter.
    EXPECT_EQ(world.Stored(Const::UID).toString().toUpper(), made);
    Check(true);
    // A second check must reuse the stored id; a new one each time would make one installation
    // look like many.
    EXPECT_EQ(uidSent(), made);
    // With no channel stored in either scope, 0 is sent.
    EXPECT_EQ(channelSent(), "0");

    // A machine-wide id wins over the user's.
    SetSystemValue(Const::UID, "{11111111-2222-4333-8444-555555555555}");
    Check(true);
    EXPECT_EQ(uidSent(), "{11111111-2222-4333-8444-555555555555}");
    // A stored id that is no UUID is sent as the null one, not replaced.
    SetSystemValue(Const::UID, "not a uuid");
    Check(true);
    EXPECT_EQ(uidSent(), "{00000000-0000-0000-0000-000000000000}");
    // The user's own id is still stored unchanged, although the system value hid it in both
    // requests.
    EXPECT_EQ(world.Stored(Const::UID).toString().toUpper(), made);

    CZqArcSettings::instance().SetUserValue(Const::ChannelID, -1);
    Check(true);
    // In the user scope -1 is an ordinary value and is sent as it stands.
    EXPECT_EQ(channelSent(), "-1");
    CZqArcSettings::instance().SetUserValue(Const::ChannelID, 3);
    SetSystemValue(Const::ChannelID, 7);
    Check(true);
    // With 3 in the user scope and 7 in the system scope, 7 is sent.
    EXPECT_EQ(channelSent(), "7");
    SetSystemValue(Const::ChannelID, -1);
    Check(true);
    // In the system scope -1 counts as not set, so the user's 3 is sent again.
    EXPECT_EQ(channelSent(), "3");
}

TEST_F(UpdateCheck, NothingIsSentWithoutAnEndpointOrAKey)
{
    // The answer would be a valid offer, so a request sent by mistake would show up as one.
    reply = LoopbackHttpServer::Response(200, Signed("1.5.87.5000"));
    world.SetEndpoint(QString());
    Check(true);
    EXPECT_EQ(offered, 0);
    EXPECT_EQ(latest, 0);
    // A manual check has to tell the user why nothing happened, so the missing endpoint counts as
    // a failed check.
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(reason.contains(QLatin1String("No update server"))) << reason.toStdString();
    // Without an endpoint there is no download address either, rather than one with an empty host.
    EXPECT_TRUE(checker->recievedVersionDownloadUrl().isEmpty());

    world.SetEndpoint(server.host());
    // The endpoint is back and only the key is missing. No answer could be verified without it, so
    // the request is not even made.
    UpdateServices().publicKey.clear();
    Check(true);
    EXPECT_EQ(offered, 0);
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(reason.contains(QLatin1String("no key"))) << reason.toStdString();
    // The server has counted since the start of the test, so this covers both checks so far.
    EXPECT_EQ(server.connections, 0);

    // A host text that hides another host is no endpoint either.
    UpdateServices().publicKey = world.key.publicKey();
    // In a web address the part before "@" is a user name, so this text looks local but would lead
    // to example.org.
    world.SetEndpoint(QStringLiteral("127.0.0.1@example.org"));
    Check(true);
    EXPECT_EQ(offered, 0);
    EXPECT_EQ(server.connections, 0);
}

// Build and channel are named as in the check, but here the build parameter is called
// alt_build_id.
TEST_F(UpdateCheck, DownloadAddressNamesBuildAndChannel)
{
    reply = LoopbackHttpServer::Response(200, Signed("1.5.87.5000"));
    Check(false);
    EXPECT_EQ(checker->recievedVersionDownloadUrl(),
              server.url(QStringLiteral("/getone.jsp?alt_build_id=155&channel_id=0")));
    // The same checker gives the new host without another check, so the address is formed from the
    // setting at the time of the call. A named host gets https.
    world.SetEndpoint(QStringLiteral("updates.example.org"));
    EXPECT_EQ(checker->recievedVersionDownloadUrl(),
              QStringLiteral("https://updates.example.org/getone.jsp?alt_build_id=155&channel_id=0"));
}

// The stored record of a finished download must match the file on disk. If it does not, the state
// falls from 2 to 0.
TEST_F(UpdateCheck, ADownloadedFileThatChangedIsForgottenBeforeACheck)
{
    const QByteArray content = TestFiles::RandomBytes(500, 1);
    const QString path = world.dir.filePath(QStringLiteral("updates/zq-1.5.87.bin"));
    struct Case
    {
        const char* what;
        QByteArray onDisk;  // empty: the file is gone
        // 2 is the state the record was stored with, so the download is kept; 0 means it has been
        // forgotten.
        int stateAfter;
    } cases[] = {
        {"unchanged", content, 2},
        {"swapped", TestFiles::RandomBytes(500, 2), 0},
        {"grown", content + "x", 0},
        {"gone", QByteArray(), 0},
    };
    for (const Case& c : cases) {
        // Removed first, so that no file of the previous case is left over. For "gone" none is
        // written afterwards.
        QFile::remove(path);
        if (!c.onDisk.isEmpty())
            TestFiles::Write(path, c.onDisk);
        // The record describes the original content in each case, whatever was written to disk.
        // "swapped" has the same 500 bytes in length, so comparing sizes alone would miss it.
        world.StoreRecord(QStringLiteral("1.5.87.0"), 2, path, content);
        CUpdateChecker::CheckDownloadedUpdateValidity();
        EXPECT_EQ(world.Stored("UpdateInfo/State").toInt(), c.stateAfter) << c.what;
    }
    // A link in place of the file is not followed.
    QFile::remove(path);
    // The file behind the link has the right content, so the link itself is the only possible
    // reason to forget the download.
    TestFiles::Write(path + ".real", content);
    ASSERT_TRUE(QFile::link(path + ".real", path));
    world.StoreRecord(QStringLiteral("1.5.87.0"), 2, path, content);
    CUpdateChecker::CheckDownloadedUpdateValidity();
    EXPECT_EQ(world.Stored("UpdateInfo/State").toInt(), 0);
}
