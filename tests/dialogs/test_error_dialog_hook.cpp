/*
 * Runs the error dialog through the hooks of CErrorHandler, from a failing file's code and path to
 * the answer and the page window that may follow. The fixture installs the dialog hook, collects
 * the statistics paths and puts both earlier hooks back. Modal calls block, so each test registers
 * what to do with the next window before it makes the call, and copies out what it needs while
 * that window is open. A local server that counts connections shows whether a page or the network
 * manager got through to it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebFrame>
#include <QWebView>

#include "dialogs/BlockingNetworkAccessManager.h"
#include "dialogs/ErrorDialogHook.h"
#include "dialogs/ErrorHandlerDlg.h"
#include "dialogs/HtmlFileViewDlg.h"
#include "support/ModalDriver.h"
#include "support/TestTimeouts.h"

namespace {

// A server on 127.0.0.1 that only counts who connects.
class CountingServer
{
public:
    CountingServer()
    {
        // No port is given, so the system picks a free one and test runs side by side don't
        // collide.
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            // One signal can stand for several waiting connections, so the queue is emptied each
            // time; otherwise the count could fall short.
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                ++connections;
                socket->deleteLater();
            }
        });
    }
    QString Url(const char* path) const
    {
        // The path is given without a leading slash, as the format already has one.
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(m_server.serverPort()).arg(QLatin1String(path));
    }
    // This grows only while an event loop runs, so a test has to let events through before it
    // relies on a zero.
    int connections = 0;

private:
    QTcpServer m_server;
};

// What a hostile page in a downloaded "archive" might try.
QByteArray HostilePage(const CountingServer& server)
{
    // Each way of loading has its own address on the server, and one image is relative, to be
    // resolved against the page's base address. The title is "before" in the markup and "ran" only
    // if the script runs, which makes the title the sign of a script.
    return QStringLiteral("<html><head><title>before</title>"
                          "<link rel=\"stylesheet\" href=\"%1\"></head><body>"
                          "<p>static text</p>"
                          "<img src=\"%2\"><iframe src=\"%3\"></iframe>"
                          "<object data=\"%4\" type=\"application/x-shockwave-flash\"></object>"
                          "<script>document.title = 'ran'; new Image().src = '%5';</script>"
                          "<img src=\"x.png\">"
                          "</body></html>")
        .arg(server.Url("s.css"), server.Url("x.png"), server.Url("f.html"), server.Url("p.swf"),
             server.Url("script.png"))
        .toUtf8();
}

// The handler is a single shared instance, so hooks left in place would carry over into later
// tests.
class ErrorDialogHook : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previous = InstallErrorHandlerDlg();
        // The lambda holds a pointer to this fixture, so it must be taken out again before the
        // fixture is destroyed.
        m_stats = CErrorHandler::GetInstance().SetStatisticsHook([this](const QString& path) { sent << path; });
    }
    void TearDown() override
    {
        CErrorHandler::GetInstance().SetShowErrorImplHook(m_previous);
        CErrorHandler::GetInstance().SetStatisticsHook(m_stats);
    }
    // The file object closes at the end of the function, so the bytes are on disk before a caller
    // uses the returned path.
    QString WriteFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QStringList sent;
    QTemporaryDir m_dir;
    CErrorHandler::ShowErrorImplFn m_previous;
    CErrorHandler::StatisticsFn m_stats;
};

TEST_F(ErrorDialogHook, HtmlPageRunsNoScriptAndReachesNoServer)
{
    CountingServer server;
    const QString path = WriteFile("download.zip", HostilePage(server));

    QString title, text, caption;
    QSize size;
    QUrl base;
    int refused = 0;
    bool loaded = false;
    ModalDriver::OnNextModal([&](QWidget* dialog) {
        // The page window's handler is registered inside the first one, before the click that
        // opens the window, because the click may not return until that window is closed.
        ModalDriver::OnNextModal([&](QWidget* window) {
            auto* page = qobject_cast<CHtmlFileViewDlg*>(window);
            ASSERT_NE(page, nullptr);
            QWebView* view = page->view();
            // Loading goes on in the event loop, so the test waits for the paragraph to appear;
            // without this, an empty page would pass the checks for no script and no connection.
            loaded = QTest::qWaitFor([&] { return view->page()->mainFrame()->toPlainText().contains("static text"); });
            // Time for any request the page might still make.
            QTest::qWait(500);
            title = view->title();
            caption = page->windowTitle();
            size = page->size();
            base = view->page()->mainFrame()->baseUrl();
            refused = page->networkManager()->refusedCount();
            // Closing the page ends its modal loop and lets the outer call return, so everything
            // is read from it before this.
            page->close();
        });
        auto* errorDialog = static_cast<CErrorHandlerDlg*>(dialog);
        text = errorDialog->ui.labelErrorMessage->text();
        ModalDriver::ClickButton(dialog, "Show as HTML");
    });
    // Both handlers run within this call; 2 is the answer for "Show as HTML".
    EXPECT_EQ(CErrorHandler::GetInstance().ShowError(-21, path), 2);

    EXPECT_TRUE(loaded);
    // The box names the file; the label may carry a zero-width break point of its own.
    EXPECT_EQ(text.remove(QChar(0x200B)).toStdString(),
              CErrorHandler::GetInstance().NamedMessage(-21, path, QString()).toStdString());
    EXPECT_EQ(title, "before");  // the script did not run
    EXPECT_EQ(server.connections, 0);
    // The page did ask for its resources; each was refused.
    EXPECT_GE(refused, 2);
    // Without a base address taken from the file or a server, the relative "x.png" has nothing to
    // resolve against.
    EXPECT_TRUE(base.isEmpty() || base == QUrl("about:blank")) << base.toString().toStdString();
    EXPECT_EQ(caption, path);
    EXPECT_EQ(size, QSize(900, 500));
    // Comparing the whole list also proves that one error is reported once; the last part is the
    // extension of "download.zip".
    EXPECT_EQ(sent, QStringList{"/builtin/stats/show/error/someerror/zip"});
}

TEST_F(ErrorDialogHook, CancelOnAnHtmlFileShowsNoPage)
{
    const QString path = WriteFile("download.zip", "<html><body>x</body></html>");
    ModalDriver::ClickOnNextModal("Cancel");
    EXPECT_EQ(CErrorHandler::GetInstance().ShowError(-21, path), 0);
    // The call has returned by now, so a page opened after the cancelled question would still show
    // up here as the active modal window.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ErrorDialogHook, AFileThatCannotBeOpenedIsNotShown)
{
    // Closes any window that would wrongly appear, so the test ends either way.
    bool pageShown = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            pageShown = true;
            modal->close();
        }
    });
    ModalDriver::OnNextModal([&](QWidget* dialog) {
        // The timer starts just before the click and fires in the event loop of whatever window is
        // open by then, so it can still close a page that blocks the click.
        guard.start(3000);
        ModalDriver::ClickButton(dialog, "Show as HTML");
    });
    // The answer is still 2, as it tells which button was pressed and not whether a page could be
    // shown.
    EXPECT_EQ(ShowErrorDialog("Error!", "HTML", false, true, m_dir.filePath("missing.html")), 2);
    EXPECT_FALSE(pageShown);
}

TEST_F(ErrorDialogHook, OtherCodesShowOnlyOkAndAnswerZero)
{
    const struct
    {
        int code;
        const char* title;
    } table[] = {{-3, "Cannot extract files from archive."}, {-6, "Error!"}, {-13, "Missing archive parts."}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.code);
        QString title;
        // Starting from true makes the check below fail if the handler never ran.
        bool repairVisible = true;
        ModalDriver::OnNextModal([&](QWidget* dialog) {
            auto* errorDialog = static_cast<CErrorHandlerDlg*>(dialog);
            title = errorDialog->ui.labelHeader->text();
            repairVisible = errorDialog->ui.buttonRepair->isVisible();
            ModalDriver::ClickButton(dialog, "OK");
        });
        EXPECT_EQ(CErrorHandler::GetInstance().ShowError(row.code, "/tmp/a.zq"), 0);
        EXPECT_EQ(title, row.title);
        EXPECT_FALSE(repairVisible);
    }
}

TEST(BlockingNetworkAccessManager, RefusesEveryRequestWithoutSendingOrReading)
{
    CountingServer server;
    QTemporaryDir dir;
    QFile local(dir.filePath("secret.txt"));
    ASSERT_TRUE(local.open(QIODevice::WriteOnly));
    local.write("secret");
    // Closing writes the buffered text out, so an empty reply can't be explained by an empty file.
    local.close();

    CBlockingNetworkAccessManager manager;
    // The list mixes addresses that need a connection with local file, resource and data ones,
    // which could be answered without any network.
    const QUrl urls[] = {
        QUrl(server.Url("x.png")),
        QUrl(QStringLiteral("https://127.0.0.1:%1/y").arg(QUrl(server.Url("")).port())),
        QUrl::fromLocalFile(local.fileName()),
        QUrl("qrc:/ZqARC/Resources/patt_body.png"),
        QUrl("data:text/plain,hello"),
    };
    for (const QUrl& url : urls) {
        SCOPED_TRACE(url.toString().toStdString());
        QNetworkReply* reply = manager.get(QNetworkRequest(url));
        ASSERT_NE(reply, nullptr);
        // A reply that has already finished won't signal again, so waiting for the signal then
        // would only run into the timeout.
        if (!reply->isFinished()) {
            QSignalSpy finished(reply, &QNetworkReply::finished);
            EXPECT_TRUE(finished.wait(CeilingMs(5000)));
        }
        EXPECT_NE(reply->error(), QNetworkReply::NoError);
        EXPECT_TRUE(reply->readAll().isEmpty());
        // The caller of get() owns the reply.
        delete reply;
    }
    // The server learns of connections through the event loop, so a late one gets time to be
    // counted.
    QTest::qWait(200);
    EXPECT_EQ(server.connections, 0);
    EXPECT_EQ(manager.refusedCount(), int(std::size(urls)));
}

} // namespace
