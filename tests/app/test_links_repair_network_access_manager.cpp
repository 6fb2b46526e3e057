// The preview's HTML view: a previewed page reaches only local files beside
// it and never moves away from itself, a "file://" address missing its
// leading slash is repaired, and nothing else of an address is rewritten.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>
#include <QWebView>

#include "app/LinksRepairNetworkAccessManager.h"
#include "app/PreviewWebPage.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestTimeouts.h"

namespace
{
// Encodes a real 4 by 4 picture, so that a load that is let through ends without an error both
// from disk and from the server.
QByteArray Png()
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Loads `html` into the view and waits for the page and what it asked for.
bool Load(QWebView& view, const QString& html, const QUrl& base)
{
    // The spy has to exist before setHtml(), which may finish the load before it returns.
    // QSignalSpy::wait() only sees a new signal, hence the look at the count first.
    QSignalSpy loaded(&view, &QWebView::loadFinished);
    view.setHtml(html, base);
    const bool done = loaded.count() > 0 || loaded.wait(CeilingMs(10000));
    // Requests may still be answered after loadFinished, so the event loop runs on a little. The
    // result says only that loading ended, not that it succeeded.
    PumpEvents(300);
    return done;
}
} // namespace

TEST(LinksRepair, OnlyTheMissingSlashOfAFileAddressIsRepaired)
{
    const struct
    {
        const char* address;
        const char* loaded;
    } cases[] = {
        {"file://home/user/a.png", "file:///home/user/a.png"},
        {"file:///home/user/a.png", "file:///home/user/a.png"},
        {"file://localhost/home/a.png", "file://localhost/home/a.png"},
        {"file://LocalHost/home/a.png", "file://LocalHost/home/a.png"},
        {"file://localhostx/a.png", "file:///localhostx/a.png"},
        {"file://home/file://x/a.png", "file:///home/file://x/a.png"},
        {"file://", "file://"},
        {"file://a", "file:///a"},
        {"FILE://home/a.png", "FILE://home/a.png"},
        {"qrc:/ZqARC/a.png", "qrc:/ZqARC/a.png"},
        {"http://file://x", "http://file://x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QString(c.loaded), CLinksRepairNetworkAccessManager::RepairedAddress(c.address)) << c.address;

    // This looks at the scheme. A file address that passes here can still be denied for where it
    // lies, as the last test shows.
    EXPECT_TRUE(CLinksRepairNetworkAccessManager::IsServed(QUrl("file:///a")));
    EXPECT_TRUE(CLinksRepairNetworkAccessManager::IsServed(QUrl("qrc:/a")));
    for (const char* refused : {"http://127.0.0.1/a.png", "https://example.invalid/", "ftp://h/a", "data:,x", "about:blank"})
        EXPECT_FALSE(CLinksRepairNetworkAccessManager::IsServed(QUrl(refused))) << refused;
}

TEST(LinksRepair, APreviewLoadsARepairedLocalImageAndNeverAnHttpOne)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray png = Png();
    QFile file(dir.filePath("a.png"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(png);
    file.close();

    // Every path is answered with the picture and status 200, so a missing remote image can only
    // be the view's doing. The handler holds `png` by reference, which therefore is declared
    // first.
    LoopbackHttpServer server([&](const LoopbackHttpRequest&) {
        return LoopbackHttpServer::Response(200, png, {{"Content-Type", "image/png"}});
    });
    // The broken local form: the path's leading slash is missing.
    const QString broken = "file:/" + dir.filePath("a.png");
    const QString html = QString("<html><body><img src='%1'><img src='%2'></body></html>")
                             .arg(server.url("/remote.png"), broken);
    // The page is given as text and page.html is never written; the base address alone places it
    // in this folder.
    const QUrl base = QUrl::fromLocalFile(dir.filePath("page.html"));

    // Without the preview's set-up the image is fetched from the server, so
    // the check below can see a request. (Such a view never finishes loading
    // the broken local address.)
    {
        QWebView plain;
        plain.settings()->setAttribute(QWebSettings::AutoLoadImages, true);
        const QString remoteOnly = QString("<html><body><img src='%1'></body></html>").arg(server.url("/remote.png"));
        ASSERT_TRUE(Load(plain, remoteOnly, base));
        // The connection may come after the load has ended, so it is waited for.
        ASSERT_TRUE(PumpEventsUntil([&] { return server.connections > 0; }, 5000));
    }
    // Cleared once the plain view is gone, so that whatever is counted from here on comes from the
    // preview.
    server.requests.clear();
    server.connections = 0;

    QWebView view;
    // Set-up gives the view its own page and network manager, so both are fetched only after it.
    SetupPreviewWebView(&view);
    // Load() hands over text, not a file, so the page must be told which file it stands for; the
    // pictures allowed are judged by that file's folder.
    qobject_cast<CPreviewWebPage*>(view.page())->SetPreviewedFile(dir.filePath("page.html"));
    EXPECT_EQ(Qt::NoContextMenu, view.contextMenuPolicy());
    // With this policy a clicked link is reported by a signal instead of being followed.
    EXPECT_EQ(QWebPage::DelegateAllLinks, view.page()->linkDelegationPolicy());
    EXPECT_FALSE(view.page()->settings()->testAttribute(QWebSettings::JavascriptEnabled));
    EXPECT_FALSE(view.page()->settings()->testAttribute(QWebSettings::PluginsEnabled));
    QNetworkAccessManager* manager = view.page()->networkAccessManager();
    ASSERT_NE(nullptr, dynamic_cast<CLinksRepairNetworkAccessManager*>(manager));

    QList<QPair<QString, int>> answered;
    // Connected before the load so that no answer is missed.
    QObject::connect(manager, &QNetworkAccessManager::finished, [&](QNetworkReply* reply) {
        answered.append({reply->url().toString(), int(reply->error())});
    });
    ASSERT_TRUE(Load(view, html, base));
    // The checks below expect nothing to happen, so a late request gets time to show up first.
    PumpEvents(500);
    EXPECT_EQ(0, server.connections);
    EXPECT_TRUE(server.requests.isEmpty());

    // The reply carries the repaired address, with all three slashes, not the one written in the
    // page.
    const QPair<QString, int> local{QUrl::fromLocalFile(dir.filePath("a.png")).toString(),
                                    int(QNetworkReply::NoError)};
    // A refused request is still answered, with an error, so the page is not left waiting for it.
    const QPair<QString, int> remote{server.url("/remote.png"), int(QNetworkReply::ContentAccessDenied)};
    EXPECT_TRUE(answered.contains(local));
    EXPECT_TRUE(answered.contains(remote));
}

TEST(LinksRepair, APreviewedPageShowsOnlyItselfAndWhatLiesBesideIt)
{
    QTemporaryDir entry;     // the entry's own temporary folder
    QTemporaryDir elsewhere; // the rest of the computer
    ASSERT_TRUE(entry.isValid() && elsewhere.isValid());
    const QByteArray png = Png();
    // A short write counts as a failure too, so the ASSERTs around it stop the test before a
    // damaged fixture can mislead it.
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    ASSERT_TRUE(write(elsewhere.filePath("secret.txt"), "SECRET-CONTENT"));
    ASSERT_TRUE(write(elsewhere.filePath("outside.png"), png));
    // A file of its own, not outside.png again: the answers are kept by local path, and two
    // requests for one file would overwrite each other.
    ASSERT_TRUE(write(elsewhere.filePath("up.png"), png));
    ASSERT_TRUE(write(entry.filePath("beside.png"), png));
    ASSERT_TRUE(QDir(entry.path()).mkdir("sub"));
    ASSERT_TRUE(write(entry.filePath("sub/deeper.png"), png));
    // A link beside the page that leads out of its folder.
    ASSERT_TRUE(QFile::link(elsewhere.filePath("outside.png"), entry.filePath("link.png")));

    const QUrl secret = QUrl::fromLocalFile(elsewhere.filePath("secret.txt"));
    const QUrl outside = QUrl::fromLocalFile(elsewhere.filePath("outside.png"));
    // For folders /tmp/a and /tmp/b this is "../b/up.png": a relative address that leaves the
    // page's folder only once it is resolved.
    const QString up = QDir(entry.path()).relativeFilePath(elsewhere.filePath("up.png"));
    const QString page = entry.filePath("page.html");
    // %1 is used twice, for the refresh and for the frame. All three values go into one arg()
    // call, so a percent sign inside an address is not taken for a place marker.
    ASSERT_TRUE(write(page, QString("<html><head><meta http-equiv=\"refresh\" content=\"0; url=%1\"></head><body>"
                                    "<p>entry text</p><img src=\"beside.png\"><img src=\"sub/deeper.png\">"
                                    "<img src=\"%2\"><img src=\"link.png\"><img src=\"%3\">"
                                    "<iframe src=\"%1\"></iframe></body></html>")
                                .arg(secret.toString(), outside.toString(), up)
                                .toUtf8()));

    QWebView view;
    SetupPreviewWebView(&view);
    auto* previewPage = qobject_cast<CPreviewWebPage*>(view.page());
    ASSERT_NE(nullptr, previewPage);
    QList<QUrl> refused;
    // Navigations that are turned down are reported here, while pictures show up as replies of the
    // manager below. Both are connected before the page loads.
    QObject::connect(previewPage, &CPreviewWebPage::navigationRefused, [&](const QUrl& url) { refused << url; });
    QMap<QString, int> answered;
    QObject::connect(view.page()->networkAccessManager(), &QNetworkAccessManager::finished,
                     [&](QNetworkReply* reply) { answered.insert(reply->url().toLocalFile(), int(reply->error())); });

    LoadPreviewPage(&view, page);
    // The refresh of the page and the frame each ask for the secret once;
    // the five pictures are each answered.
    ASSERT_TRUE(PumpEventsUntil([&] { return refused.count(secret) >= 2 && answered.size() >= 5; }, 10000))
        << refused.size() << " " << answered.size();

    // The refresh asked to leave at once, yet the view is still at the page.
    EXPECT_EQ(QUrl::fromLocalFile(page), view.url());
    EXPECT_TRUE(view.page()->mainFrame()->toPlainText().contains("entry text"));
    // The frame may exist, but it must not show the other file's text.
    for (const QWebFrame* frame : view.page()->mainFrame()->childFrames())
        EXPECT_FALSE(frame->toPlainText().contains("SECRET")) << frame->url().toString().toStdString();
    EXPECT_FALSE(view.page()->mainFrame()->toPlainText().contains("SECRET"));

    // The default of -1 stands for no answer at all, so a picture that was never asked for fails
    // the check instead of passing as NoError, which is 0.
    EXPECT_EQ(int(QNetworkReply::NoError), answered.value(entry.filePath("beside.png"), -1));
    EXPECT_EQ(int(QNetworkReply::NoError), answered.value(entry.filePath("sub/deeper.png"), -1));
    EXPECT_EQ(int(QNetworkReply::ContentAccessDenied), answered.value(elsewhere.filePath("outside.png"), -1));
    // The link's own path is beside the page; it is denied because of the file it leads to.
    EXPECT_EQ(int(QNetworkReply::ContentAccessDenied), answered.value(entry.filePath("link.png"), -1));
    EXPECT_EQ(int(QNetworkReply::ContentAccessDenied), answered.value(elsewhere.filePath("up.png"), -1));
    // The secret is stopped as a navigation, before a request is made, so the manager has no reply
    // for it, not even a denied one.
    EXPECT_FALSE(answered.contains(elsewhere.filePath("secret.txt")));
}
