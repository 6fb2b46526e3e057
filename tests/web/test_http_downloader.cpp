// The update file download against a scripted local server: resumption with
// "Range", answers that must not be appended or stored, redirects, and the
// checks of size and SHA-256 before the file gets its final name.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <unistd.h>

#include "support/LoopbackHttpServer.h"
#include "web/HttpDownloader.h"

namespace
{
// Runs during static initialisation, before main and so before a test makes its first request. A
// proxy named in the environment could otherwise come between the downloader and the local server.
// SetUp asserts the value.
const bool kNoProxy = [] {
    for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        qunsetenv(name);
    return true;
}();

constexpr int kRetry = 10;
constexpr int kRestart = 20;
const QString kName = QStringLiteral("ZqManager-1.5.87.bin");

// The same bytes on each call, so a test and ExpectDone can build them separately and still
// compare equal. The i / 7 term keeps the pattern from repeating every 256 bytes: byte 0 is 0
// while byte 256 is 36, so data stored at a wrong offset shows up as different content.
QByteArray Content(int size = 3000)
{
    QByteArray data;
    for (int i = 0; i < size; ++i)
        data += char((i * 131 + i / 7) & 0xff);
    return data;
}

QString Sha256(const QByteArray& data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

// The last position in Content-Range is inclusive, hence total - 1: RangeOf(1000, 3000) gives
// "bytes 1000-2999/3000". The range always reaches to the end of the file.
LoopbackHttpServer::Headers RangeOf(qint64 first, qint64 total)
{
    return {{"Content-Range", "bytes " + QByteArray::number(first) + '-' + QByteArray::number(total - 1) + '/' +
                                  QByteArray::number(total)}};
}

// Gives each test its own folder and local server. A test sets the server's handler first, then
// calls Run, then checks the spies, the recorded requests and the folder.
class HttpDownloaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kNoProxy);
        ASSERT_TRUE(dir.isValid());
    }

    // Starts a download of `content` at `path` and runs it until it
    // finishes or gives up.
    void Run(const QString& path, qint64 size = -1, QString sha = QString())
    {
        const QByteArray content = Content();
        // A negative size and an empty hash stand for the true values of Content(). The new
        // downloader is constructed before reset destroys the one from an earlier Run.
        downloader.reset(new CHttpDownloader(nullptr, QUrl(server.url(path)), dir.path(), kName,
                                             size < 0 ? content.size() : size,
                                             sha.isEmpty() ? Sha256(content) : sha, kRetry, kRestart, stallTimeout));
        // The spies can only be attached once the constructor has returned, so a signal sent from
        // inside it is not recorded. The wait below therefore asks error() as well as the spy on
        // finished.
        finished.reset(new QSignalSpy(downloader.get(), &CHttpDownloader::finished));
        fileErrors.reset(new QSignalSpy(downloader.get(), &CHttpDownloader::fileError));
        networkErrors.reset(new QSignalSpy(downloader.get(), &CHttpDownloader::networkError));
        // The result of the wait is not used: a run that reaches neither state is caught by the
        // checks the caller makes afterwards.
        PumpEventsUntil([this] { return !finished->isEmpty() || downloader->error(); }, 10000);
    }

    QString FinalPath() const { return dir.filePath(kName); }
    QByteArray FinalContent() const
    {
        // A missing file reads as empty, which never equals the 3000 bytes of Content().
        QFile f(FinalPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Hidden and System widen the listing to dot files and dangling links, so a leftover of any of
    // these kinds makes the comparison fail.
    QStringList Files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden); }
    // Empty both when the request had no such header and when there was no request with that
    // index, so tests expecting an empty value also check the number of requests. Header names are
    // looked up in lower case.
    QByteArray Range(int request) const { return server.requests.value(request).headers.value("range"); }

    void ExpectDone()
    {
        // A failed ASSERT leaves only this helper, not the calling test; here it keeps at(0) from
        // being reached on an empty spy.
        ASSERT_EQ(finished->size(), 1);
        EXPECT_EQ(finished->at(0).at(0).toString(), FinalPath());
        EXPECT_FALSE(downloader->error());
        EXPECT_EQ(FinalContent(), Content());
        // The final file must be the only entry, so a partial file left beside it fails here too.
        EXPECT_EQ(Files(), QStringList{kName});
    }

    // Members are destroyed in reverse order: the spies go before the downloader they watch, and
    // the downloader before the server and the folder it works with.
    QTemporaryDir dir;
    LoopbackHttpServer server;
    // Handed to the constructor in Run, so a test that wants another value must set it before
    // calling Run.
    int stallTimeout = CHttpDownloader::kDefaultStallTimeout;
    std::unique_ptr<CHttpDownloader> downloader;
    std::unique_ptr<QSignalSpy> finished, fileErrors, networkErrors;
};
} // namespace

TEST_F(HttpDownloaderTest, DropAfter1000BytesResumesWithRange)
{
    const QByteArray content = Content();
    server.setHandler([&](const LoopbackHttpRequest& r) {
        // The first answer announces 3000 bytes but delivers 1000. The downloader must then ask
        // for "bytes=1000-" and gets the remaining 2000.
        if (!r.headers.contains("range"))
            return LoopbackHttpServer::Truncated(200, content.size(), content.left(1000));
        return LoopbackHttpServer::Response(206, content.mid(1000), RangeOf(1000, content.size()));
    });
    Run("/files/update");
    ExpectDone();
    ASSERT_EQ(server.requests.size(), 2);
    EXPECT_EQ(Range(0), QByteArray());
    EXPECT_EQ(Range(1), "bytes=1000-");
    EXPECT_EQ(server.requests[1].target, "/files/update");
    EXPECT_GE(networkErrors->size(), 1);
}

// A server that accepts and then sends nothing: the request is ended after
// the stall time-out as a network error and asked again for the rest.
TEST_F(HttpDownloaderTest, AStalledRequestIsEndedAndResumed)
{
    const QByteArray content = Content();
    stallTimeout = 200;
    server.setHandler([&](const LoopbackHttpRequest& r) {
        // The request being answered is already in the list, so the first one sees size 1.
        switch (server.requests.size()) {
        case 1: return QByteArray();  // nothing at all
        case 2: return LoopbackHttpServer::Truncated(200, content.size(), content.left(1000));
        case 3: return QByteArray();  // silent again after the drop
        default: return LoopbackHttpServer::Response(206, content.mid(1000), RangeOf(1000, content.size()));
        }
        Q_UNUSED(r);
    });
    Run("/files/update");
    ExpectDone();
    ASSERT_EQ(server.requests.size(), 4);
    // The first silent request stored nothing, so the second asks for the whole file. The third,
    // silent after 1000 bytes had arrived, leaves those bytes in place, and the fourth asks from
    // the same position.
    EXPECT_EQ(Range(1), QByteArray());
    EXPECT_EQ(Range(2), "bytes=1000-");
    EXPECT_EQ(Range(3), "bytes=1000-");
    // Both silent requests end by the stall time-out. The cut-short answer
    // ends by its closed connection, or, when the machine is slow to hand
    // that over, by the stall time-out too: it is resumed alike.
    int timeouts = 0;
    for (const QList<QVariant>& error : *networkErrors)
        timeouts += error.at(0).value<QNetworkReply::NetworkError>() == QNetworkReply::TimeoutError;
    EXPECT_GE(timeouts, 2);
}

// Answers to a request for the rest that do not continue the partial file:
// the file is written anew from the start, never appended to.
TEST_F(HttpDownloaderTest, AnswerThatDoesNotContinueTheFileRestartsIt)
{
    const QByteArray content = Content();
    struct Case
    {
        const char* what;
        std::function<QByteArray()> resumed;
    };
    // Appending the second answer would give 1000 + 2500 bytes with 500 of them doubled. The third
    // carries the right bytes, but nothing in it says where they start, so it may not be appended
    // either.
    const Case cases[] = {
        {"200 with the whole file", [&] { return LoopbackHttpServer::Response(200, content); }},
        {"206 from the wrong byte",
         [&] { return LoopbackHttpServer::Response(206, content.mid(500), RangeOf(500, content.size())); }},
        {"206 without Content-Range", [&] { return LoopbackHttpServer::Response(206, content.mid(1000)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the finished file of the previous case, which would otherwise satisfy
        // ExpectDone. The folder is made again under the same path, and the request list is
        // emptied because the handler counts from 1.
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        server.requests.clear();
        server.setHandler([&](const LoopbackHttpRequest& r) {
            if (server.requests.size() == 1)
                return LoopbackHttpServer::Truncated(200, content.size(), content.left(1000));
            if (r.headers.contains("range"))
                return c.resumed();
            // Serves a downloader that drops the unusable answer and asks anew without "Range".
            // Whether it does that or uses a complete 200 directly is left open, so the number of
            // requests is not checked.
            return LoopbackHttpServer::Response(200, content);
        });
        Run("/u");
        ExpectDone();
        EXPECT_EQ(Range(1), "bytes=1000-");
    }
}

// A chunked answer carries no Content-Length, so the end of the body comes from the transfer
// coding. A single request shows that this is not taken for a dropped connection.
TEST_F(HttpDownloaderTest, ChunkedBodyIsStored)
{
    const QByteArray content = Content();
    server.setHandler([&](const LoopbackHttpRequest&) { return LoopbackHttpServer::Chunked(200, content, 700); });
    Run("/u");
    ExpectDone();
    EXPECT_EQ(server.requests.size(), 1);
}

TEST_F(HttpDownloaderTest, RelativeRedirectIsResolvedAndNameKept)
{
    const QByteArray content = Content();
    server.setHandler([&](const LoopbackHttpRequest& r) {
        // Resolved against "/get/one", "../files/update.bin" becomes "/files/update.bin" and the
        // query is dropped. ExpectDone checks that the file is still stored as kName, not under
        // the redirect's name.
        if (r.target == "/get/one?build=155")
            return LoopbackHttpServer::Response(302, "moved", {{"Location", "../files/update.bin"}});
        return LoopbackHttpServer::Response(200, content);
    });
    Run("/get/one?build=155");
    ExpectDone();
    ASSERT_EQ(server.requests.size(), 2);
    EXPECT_EQ(server.requests[1].target, "/files/update.bin");
}

TEST_F(HttpDownloaderTest, RedirectsAwayOrEndlesslyAreRefused)
{
    struct Case
    {
        const char* what;
        QByteArray location;
        QNetworkReply::NetworkError error;
        int requests;
    };
    // The server's real port is used so that the first two targets differ from the original
    // address in the host alone or the scheme alone.
    const QByteArray port = QByteArray::number(QUrl(server.url("/")).port());
    const Case cases[] = {
        {"other host", "http://localhost:" + port + "/u", QNetworkReply::InsecureRedirectError, 1},
        {"other scheme", "https://127.0.0.1:" + port + "/u", QNetworkReply::InsecureRedirectError, 1},
        {"loop", "/again", QNetworkReply::TooManyRedirectsError, 1 + CHttpDownloader::kMaxRedirects},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.requests.clear();
        server.setHandler([&](const LoopbackHttpRequest&) {
            return LoopbackHttpServer::Response(302, QByteArray(), {{"Location", c.location}});
        });
        Run("/u");
        EXPECT_TRUE(downloader->error());
        EXPECT_TRUE(finished->isEmpty());
        ASSERT_FALSE(networkErrors->isEmpty());
        EXPECT_EQ(networkErrors->last().at(0).value<QNetworkReply::NetworkError>(), c.error);
        // Gives a late retry or a followed redirect time to reach the server before the requests
        // are counted.
        PumpEvents(100);
        EXPECT_EQ(server.requests.size(), c.requests);
        EXPECT_TRUE(Files().isEmpty()) << Files().join(",").toStdString();
    }
}

// Content that is not what the offer named leaves no file behind.
TEST_F(HttpDownloaderTest, ContentNotMatchingTheOfferLeavesNoFile)
{
    const QByteArray content = Content();
    QByteArray changed = content;
    // Flips the lowest bit of one byte. The length stays 3000, so only the hash can tell the
    // difference.
    changed[1500] = char(changed[1500] ^ 1);
    struct Case
    {
        const char* what;
        QByteArray answer;
    };
    // Both longer answers begin with the correct 3000 bytes, so cutting them off at the named size
    // would yield a matching hash. The chunked one announces no length, and its excess shows only
    // as the data arrives.
    const Case cases[] = {
        {"one byte changed", LoopbackHttpServer::Response(200, changed)},
        {"longer than named", LoopbackHttpServer::Response(200, content + "x")},
        {"longer, chunked", LoopbackHttpServer::Chunked(200, content + content, 1000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.requests.clear();
        server.setHandler([&](const LoopbackHttpRequest&) { return c.answer; });
        Run("/u");
        EXPECT_TRUE(downloader->error());
        EXPECT_TRUE(finished->isEmpty());
        ASSERT_EQ(fileErrors->size(), 1);
        EXPECT_EQ(fileErrors->at(0).at(0).value<CHttpDownloader::FileError>(), CHttpDownloader::ContentMismatch);
        PumpEvents(100);
        // A mismatch is final: one fileError and no second request, unlike a dropped connection,
        // which is resumed.
        EXPECT_EQ(server.requests.size(), 1);
        EXPECT_TRUE(Files().isEmpty()) << Files().join(",").toStdString();
    }
}

// An error page is never stored; a missing resource starts over from the
// first address without "Range".
TEST_F(HttpDownloaderTest, ErrorBodiesAreNotStored)
{
    const QByteArray content = Content();
    // Requests 1 and 5 go to "/start" and are redirected. Request 2 leaves 1000 bytes, the 500 to
    // request 3 keeps both them and the mirror address, and the 404 to request 4 discards both, so
    // request 6 fetches the whole file.
    server.setHandler([&](const LoopbackHttpRequest& r) {
        const int n = server.requests.size();
        if (r.target == "/start")
            return LoopbackHttpServer::Response(302, QByteArray(), {{"Location", "/mirror"}});
        if (n == 2)
            return LoopbackHttpServer::Truncated(200, content.size(), content.left(1000));
        // The body is exactly the missing rest: if it were stored, the file would be complete
        // after three requests and the count of six would fail.
        if (n == 3)
            return LoopbackHttpServer::Response(500, content.mid(1000));
        if (n == 4)
            return LoopbackHttpServer::Response(404, content.left(2000));
        return LoopbackHttpServer::Response(200, content);
    });
    Run("/start");
    ExpectDone();
    ASSERT_EQ(server.requests.size(), 6);
    const QByteArray targets[] = {"/start", "/mirror", "/mirror", "/mirror", "/start", "/mirror"};
    const QByteArray ranges[] = {"", "", "bytes=1000-", "bytes=1000-", "", ""};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(server.requests[i].target, targets[i]) << i;
        EXPECT_EQ(Range(i), ranges[i]) << i;
    }
}

TEST_F(HttpDownloaderTest, PlantedPartLinkIsNotFollowed)
{
    const QString victim = dir.filePath("victim");
    {
        QFile f(victim);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep");
    }
    // The link sits where the partial file is written. Opening that name for writing through the
    // link would overwrite "keep" in the victim file.
    ASSERT_EQ(::symlink(QFile::encodeName(victim).constData(),
                        QFile::encodeName(FinalPath() + ".part").constData()),
              0);
    const QByteArray content = Content();
    server.setHandler([&](const LoopbackHttpRequest&) { return LoopbackHttpServer::Response(200, content); });
    Run("/u");
    // ExpectDone does not fit here, since the victim stays in the folder and Files() would list
    // two names.
    ASSERT_EQ(finished->size(), 1);
    EXPECT_EQ(FinalContent(), content);
    QFile f(victim);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "keep");
    // exists() follows links and reports a dangling one as absent, so the entry itself is checked
    // for being a link as well.
    EXPECT_FALSE(QFileInfo(FinalPath() + ".part").isSymLink());
    EXPECT_FALSE(QFileInfo::exists(FinalPath() + ".part"));
}

// Nothing that cannot be downloaded safely is asked for at all.
TEST_F(HttpDownloaderTest, RefusedAtOnceWithoutARequest)
{
    const QByteArray content = Content();
    const QString sha = Sha256(content);
    const QString port = QString::number(QUrl(server.url("/")).port());
    struct Case
    {
        const char* what;
        QString url, folder, name;
        qint64 size;
        QString sha;
    };
    const QString good = server.url("/u");
    // Each row spoils one argument of an otherwise acceptable download. The addresses keep the
    // local server's port where they have a host, so an attempt to connect would be counted.
    const Case cases[] = {
        {"plain http elsewhere", "http://localhost:" + port + "/u", dir.path(), kName, 3000, sha},
        {"other scheme", "ftp://127.0.0.1:" + port + "/u", dir.path(), kName, 3000, sha},
        {"no host", "http:///u", dir.path(), kName, 3000, sha},
        {"unwritable folder", good, dir.filePath("missing/deeper"), kName, 3000, sha},
        {"no folder", good, QString(), kName, 3000, sha},
        {"name with a folder", good, dir.path(), "../x", 3000, sha},
        {"dot-dot name", good, dir.path(), "..", 3000, sha},
        {"empty name", good, dir.path(), QString(), 3000, sha},
        {"no size", good, dir.path(), kName, 0, sha},
        {"no hash", good, dir.path(), kName, 3000, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CHttpDownloader d(nullptr, QUrl(c.url), c.folder, c.name, c.size, c.sha, kRetry, kRestart);
        // Checked before events are pumped, so the refusal must come from the constructor itself.
        EXPECT_TRUE(d.error());
        PumpEvents(50);
    }
    // Covers all the cases together and counts connections, so one opened without sending a
    // request would also show.
    EXPECT_EQ(server.connections, 0);
    EXPECT_TRUE(Files().isEmpty());
    // The counterpart to the refusals: https is allowed to another host, and plain http to the
    // local server's own address.
    EXPECT_TRUE(CHttpDownloader::IsAllowedUrl(QUrl("https://updates.example/x")));
    EXPECT_TRUE(CHttpDownloader::IsAllowedUrl(QUrl(good)));
}
