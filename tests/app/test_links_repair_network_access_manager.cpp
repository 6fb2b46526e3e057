// The preview's HTML view: a previewed page reaches only local files, a
// "file://" address missing its leading slash is repaired, and nothing else
// of an address is rewritten.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>
#include <QWebView>

#include "app/LinksRepairNetworkAccessManager.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestTimeouts.h"

namespace
{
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
    QSignalSpy loaded(&view, &QWebView::loadFinished);
    view.setHtml(html, base);
    const bool done = loaded.count() > 0 || loaded.wait(CeilingMs(10000));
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

    LoopbackHttpServer server([&](const LoopbackHttpRequest&) {
        return LoopbackHttpServer::Response(200, png, {{"Content-Type", "image/png"}});
    });
    // The broken local form: the path's leading slash is missing.
    const QString broken = "file:/" + dir.filePath("a.png");
    const QString html = QString("<html><body><img src='%1'><img src='%2'></body></html>")
                             .arg(server.url("/remote.png"), broken);
    const QUrl base = QUrl::fromLocalFile(dir.filePath("page.html"));

    // Without the preview's set-up the image is fetched from the server, so
    // the check below can see a request. (Such a view never finishes loading
    // the broken local address.)
    {
        QWebView plain;
        plain.settings()->setAttribute(QWebSettings::AutoLoadImages, true);
        const QString remoteOnly = QString("<html><body><img src='%1'></body></html>").arg(server.url("/remote.png"));
        ASSERT_TRUE(Load(plain, remoteOnly, base));
        ASSERT_TRUE(PumpEventsUntil([&] { return server.connections > 0; }, 5000));
    }
    server.requests.clear();
    server.connections = 0;

    QWebView view;
    SetupPreviewWebView(&view);
    EXPECT_EQ(Qt::NoContextMenu, view.contextMenuPolicy());
    EXPECT_EQ(QWebPage::DelegateAllLinks, view.page()->linkDelegationPolicy());
    EXPECT_FALSE(view.page()->settings()->testAttribute(QWebSettings::JavascriptEnabled));
    EXPECT_FALSE(view.page()->settings()->testAttribute(QWebSettings::PluginsEnabled));
    QNetworkAccessManager* manager = view.page()->networkAccessManager();
    ASSERT_NE(nullptr, dynamic_cast<CLinksRepairNetworkAccessManager*>(manager));

    QList<QPair<QString, int>> answered;
    QObject::connect(manager, &QNetworkAccessManager::finished, [&](QNetworkReply* reply) {
        answered.append({reply->url().toString(), int(reply->error())});
    });
    ASSERT_TRUE(Load(view, html, base));
    PumpEvents(500);
    EXPECT_EQ(0, server.connections);
    EXPECT_TRUE(server.requests.isEmpty());

    const QPair<QString, int> local{QUrl::fromLocalFile(dir.filePath("a.png")).toString(),
                                    int(QNetworkReply::NoError)};
    const QPair<QString, int> remote{server.url("/remote.png"), int(QNetworkReply::ContentAccessDenied)};
    EXPECT_TRUE(answered.contains(local));
    EXPECT_TRUE(answered.contains(remote));
}
