#ifndef ZQ_CONSOLE
#pragma once
// A scripted HTTP/1.1 server on 127.0.0.1 for tests of the program's web
// clients. Every request is recorded; the handler returns the raw bytes of
// the answer, after which the connection is closed (an answer that sends
// fewer body bytes than its Content-Length announces is a dropped
// connection). Runs on the thread that created it, driven by its event loop.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <QTcpServer>

#include <functional>

struct LoopbackHttpRequest
{
    QByteArray line;    // "GET /path HTTP/1.1"
    QByteArray method;
    QByteArray target;  // path and query as sent
    QMap<QByteArray, QByteArray> headers;  // names in lower case
};

class LoopbackHttpServer : public QObject
{
public:
    using Handler = std::function<QByteArray(const LoopbackHttpRequest&)>;
    using Headers = QList<QPair<QByteArray, QByteArray>>;

    explicit LoopbackHttpServer(Handler handler = {});

    void setHandler(Handler handler) { m_handler = std::move(handler); }
    // "127.0.0.1:PORT"
    QString host() const;
    // "http://127.0.0.1:PORT" + path
    QString url(const QString& path) const;

    // A complete answer with Content-Length and "Connection: close".
    static QByteArray Response(int status, const QByteArray& body, const Headers& headers = {});
    // An answer whose head announces `announced` body bytes and whose body
    // is `body` only: the connection drops after it.
    static QByteArray Truncated(int status, qint64 announced, const QByteArray& body, const Headers& headers = {});
    // A chunked answer that sends `body` in chunks of `chunk` bytes.
    static QByteArray Chunked(int status, const QByteArray& body, int chunk, const Headers& headers = {});

    QList<LoopbackHttpRequest> requests;
    int connections = 0;
    // True: requests are recorded and never answered; the connection stays
    // open and silent (a stalled server). A handler that returns a null
    // byte array leaves its request unanswered the same way.
    bool silent = false;

private:
    QTcpServer m_server;
    Handler m_handler;
};

// Runs the event loop until `done` or the ceiling of `ms` milliseconds
// (scaled, TestTimeouts.h) passes; false on time-out.
bool PumpEventsUntil(const std::function<bool()>& done, int ms);
// Runs the event loop for `ms` milliseconds (a quiet period: not scaled).
void PumpEvents(int ms);
#endif
