// The usage-statistics sender against a local HTTP server: nothing leaves
// the program without the user's agreement or without a configured
// endpoint; with both, exactly one GET per request.
#include <gtest/gtest.h>

#include <atomic>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include "support/ScriptedQuestions.h"
#include "foundation/SettingsKeys.h"
#include "foundation/ZqArcSettings.h"
#include "support/TestTimeouts.h"
#include "web/HttpSenderManager.h"
#include "web/MakerEndpoint.h"

namespace
{
// The directory is a function-local static, so it is created at the first call. That call comes
// from the initialiser of kEnvironmentSet, which therefore never meets an unbuilt object.
QTemporaryDir& ConfigHome()
{
    static QTemporaryDir dir;
    return dir;
}
// Before main: the process store must not touch the real configuration, and
// no proxy may stand between the sender and the local server.
const bool kEnvironmentSet = [] {
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(ConfigHome().path()));
    for (const char* name : {"http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY"})
        qunsetenv(name);
    // The value itself carries nothing: it exists so that the lambda runs during static
    // initialisation. The first test asserts it.
    return true;
}();

// Records the request line of every request and answers 204.
struct LocalServer : QObject
{
    QTcpServer server;
    QStringList requests;
    // Counted apart from requests, so that a connection which never completes a request header
    // still shows up where a test expects 0.
    int connections = 0;

    LocalServer()
    {
        // Port 0 lets the system pick a free port; Host() reports the one chosen.
        EXPECT_TRUE(server.listen(QHostAddress::LocalHost, 0));
        connect(&server, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal may stand for several waiting connections, so the queue is
            // emptied each time.
            while (QTcpSocket* socket = server.nextPendingConnection())
            {
                ++connections;
                // A request may arrive in pieces. Each socket keeps its own buffer, owned by the
                // lambda that fills it.
                auto buffer = std::make_shared<QByteArray>();
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                    *buffer += socket->readAll();
                    // The blank line ends the header; until it is there, the next readyRead
                    // carries on.
                    if (!buffer->contains("\r\n\r\n"))
                        return;
                    requests << QString::fromLatin1(buffer->left(buffer->indexOf("\r\n")));
                    socket->write("HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n");
                    // The socket closes only after the pending answer has been written.
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QString Host() const { return QString("127.0.0.1:%1").arg(server.serverPort()); }
};

// Runs this thread's event loop for a fixed time. LocalServer lives on this thread, so it accepts
// and answers only while events are processed.
void Pump(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
}

// The settings store is shared by the whole process, so each test that sends sets both conditions
// itself.
void Configure(bool agreed, const QString& host)
{
    CZqArcSettings& store = CZqArcSettings::instance();
    store.SetUserValue(Const::SendStats, agreed);
    store.SetUserValue(Const::MakerEndpointHost, host);
}
} // namespace

// Two threads race for the first call of instance(). This thread blocks in wait() without handling
// events, so the creation must finish without its event loop.
TEST(HttpSender, ConcurrentFirstUseCreatesOneSender)
{
    ASSERT_TRUE(kEnvironmentSet);
    std::atomic<CHttpSenderManager*> a{nullptr}, b{nullptr};
    QScopedPointer<QThread> t1(QThread::create([&] { a = CHttpSenderManager::instance(); }));
    QScopedPointer<QThread> t2(QThread::create([&] { b = CHttpSenderManager::instance(); }));
    t1->start();
    t2->start();
    // Both lambdas write to locals of this test, so the threads must have ended before the values
    // are compared.
    ASSERT_TRUE(t1->wait(CeilingMs(10000)));
    ASSERT_TRUE(t2->wait(CeilingMs(10000)));
    EXPECT_NE(a.load(), nullptr);
    EXPECT_EQ(a.load(), b.load());
    EXPECT_EQ(CHttpSenderManager::instance(), a.load());
    EXPECT_TRUE(a.load()->isRunning());
}

TEST(HttpSender, NothingLeavesWithoutAgreement)
{
    LocalServer server;
    // The endpoint is valid here, so the missing agreement alone must hold the request back.
    Configure(false, server.Host());
    CHttpSenderManager::instance()->sendRequest(MakerEndpointUrl("/builtin/stats/compress/null/null/zq"));
    // Absence has no event to wait for; half a second gives an unwanted connection time to arrive.
    Pump(500);
    EXPECT_EQ(server.connections, 0);
}

TEST(HttpSender, NothingLeavesWithoutAnEndpoint)
{
    LocalServer server;
    Configure(true, QString());
    EXPECT_TRUE(MakerEndpointUrl("/builtin/stats/compress/null/null/zq").isEmpty());
    CHttpSenderManager::instance()->sendRequest(MakerEndpointUrl("/builtin/stats/compress/null/null/zq"));
    // A bare path does not pass through MakerEndpointUrl, so the sender itself has to drop an
    // address without a host.
    CHttpSenderManager::instance()->sendRequest("/builtin/stats/compress/null/null/zq");
    Pump(500);
    EXPECT_EQ(server.connections, 0);
}

TEST(HttpSender, OneGetPerRequestWhenAgreed)
{
    LocalServer server;
    Configure(true, server.Host());
    const QString url = MakerEndpointUrl("/builtin/stats/extract/null/null/tar.gz");
    EXPECT_EQ(url, "http://" + server.Host() + "/builtin/stats/extract/null/null/tar.gz");
    // From a worker thread, as the archiving worker sends it.
    QScopedPointer<QThread> worker(QThread::create([&] { CHttpSenderManager::instance()->sendRequest(url); }));
    worker->start();
    // The server cannot answer while this thread waits, so sendRequest must return without the
    // reply; the answer is given during the pumping below.
    ASSERT_TRUE(worker->wait(CeilingMs(10000)));
    ASSERT_TRUE(PumpUntil([&] { return !server.requests.isEmpty(); }, 10000));
    // A repeated request would arrive after the first, so the count is taken a little later.
    Pump(300);
    EXPECT_EQ(server.requests, (QStringList{"GET /builtin/stats/extract/null/null/tar.gz HTTP/1.1"}));
    EXPECT_EQ(server.connections, 1);
    // The store outlives the test, so the agreement and the endpoint are taken back.
    Configure(false, QString());
}
