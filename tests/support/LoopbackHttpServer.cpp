/*
 * Accepts loopback connections and plays scripted HTTP answers to them. Bytes collect in a buffer
 * per connection until a request head is complete; the request is then recorded and, unless the
 * server is silent, the handler's answer is written and the connection closed. Response, Truncated
 * and Chunked build answers on Head, which leaves the framing header and the closing blank line to
 * them.
 */
#ifndef ZQ_CONSOLE
#include "support/LoopbackHttpServer.h"
#include "support/TestTimeouts.h"

#include <QHostAddress>
#include <QTcpSocket>

#include <memory>

namespace
{
const char* Reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 206: return "Partial Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 307: return "Temporary Redirect";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

QByteArray Head(int status, const LoopbackHttpServer::Headers& headers)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + Reason(status) + "\r\n";
    for (const auto& h : headers)
        head += h.first + ": " + h.second + "\r\n";
    head += "Connection: close\r\n";
    return head;
}

bool ParseRequest(const QByteArray& raw, LoopbackHttpRequest& request)
{
    // A request counts as complete at its blank line; false means more bytes are needed. A body is
    // neither awaited nor kept.
    const int end = raw.indexOf("\r\n\r\n");
    if (end < 0)
        return false;
    // Splitting at the line feed leaves a carriage return on each line, which trimmed() removes
    // below.
    const QList<QByteArray> lines = raw.left(end).split('\n');
    request.line = lines.value(0).trimmed();
    const QList<QByteArray> parts = request.line.split(' ');
    request.method = parts.value(0);
    request.target = parts.value(1);
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    return true;
}
} // namespace

LoopbackHttpServer::LoopbackHttpServer(Handler handler) : m_handler(std::move(handler))
{
    // Port 0 lets the system choose a free port; host() reads the choice back.
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            ++connections;
            // Shared because the buffer must outlive this slot: a head may arrive over several
            // reads.
            auto buffer = std::make_shared<QByteArray>();
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                *buffer += socket->readAll();
                LoopbackHttpRequest request;
                if (buffer->isEmpty() || !ParseRequest(*buffer, request))
                    return;
                // Emptied before answering, so that later bytes on an unanswered connection do not
                // record the same request again.
                buffer->clear();
                requests << request;
                if (silent)
                    return;
                const QByteArray answer =
                    m_handler ? m_handler(request) : Response(404, QByteArray());
                // Null is not the same as empty here: an empty, non-null answer goes on and closes
                // the connection without sending a byte.
                if (answer.isNull())
                    return;
                socket->write(answer);
                socket->disconnectFromHost();
            });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QString LoopbackHttpServer::host() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort());
}

QString LoopbackHttpServer::url(const QString& path) const
{
    return QStringLiteral("http://") + host() + path;
}

QByteArray LoopbackHttpServer::Response(int status, const QByteArray& body, const Headers& headers)
{
    return Truncated(status, body.size(), body, headers);
}

QByteArray LoopbackHttpServer::Truncated(int status, qint64 announced, const QByteArray& body,
                                         const Headers& headers)
{
    return Head(status, headers) + "Content-Length: " + QByteArray::number(announced) + "\r\n\r\n" + body;
}

QByteArray LoopbackHttpServer::Chunked(int status, const QByteArray& body, int chunk, const Headers& headers)
{
    QByteArray answer = Head(status, headers) + "Transfer-Encoding: chunked\r\n\r\n";
    // Sizes are written in hexadecimal: 20 bytes in chunks of 16 give "10" and then "4". The chunk
    // size must be above zero for the loop to advance; an empty body leaves just the final zero
    // chunk.
    for (int at = 0; at < body.size(); at += chunk) {
        const QByteArray part = body.mid(at, chunk);
        answer += QByteArray::number(part.size(), 16) + "\r\n" + part + "\r\n";
    }
    return answer + "0\r\n\r\n";
}

bool PumpEventsUntil(const std::function<bool()>& done, int ms)
{
    return PumpUntil(done, CeilingMs(ms));
}

void PumpEvents(int ms)
{
    PumpUntil([] { return false; }, ms);
}
#endif
