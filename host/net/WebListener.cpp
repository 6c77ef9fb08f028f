#include "host/net/WebListener.h"

#include "host/core/Log.h"
#include "host/net/HttpReader.h"

#include <QTcpSocket>
#include <QTimer>

#include <numeric>

namespace host {
namespace {

/// Bounds the unread bytes that a link holds.
constexpr qint64 readBuffer = 16'384;

QByteArray reasonOf(WebResponse::Status status)
{
    static const QHash<int, QByteArray> reasons{
        {WebResponse::ok, "OK"},
        {WebResponse::found, "Found"},
        {WebResponse::badRequest, "Bad Request"},
        {WebResponse::notFound, "Not Found"},
        {WebResponse::timedOut, "Request Timeout"},
        {WebResponse::tooLarge, "Content Too Large"},
        {WebResponse::expectationFailed, "Expectation Failed"},
        {WebResponse::tooMany, "Too Many Requests"},
        {WebResponse::headTooLarge, "Request Header Fields Too Large"},
        {WebResponse::failed, "Internal Server Error"},
        {WebResponse::notImplemented, "Not Implemented"},
    };
    return reasons.value(status);
}

QByteArray encoded(const WebResponse& response, bool withBody, bool keepsAlive)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' '
                      + reasonOf(response.status) + "\r\n";
    const auto add = [&head](const QByteArray& name, const QByteArray& value) {
        if (!value.isEmpty())
            head += name + ": " + value + "\r\n";
    };
    add("Content-Type", response.type);
    add("Content-Length", QByteArray::number(response.body.size()));
    add("Location", response.location);
    add("Content-Security-Policy", response.policy);
    add("X-Content-Type-Options", "nosniff");
    add("Connection", keepsAlive ? "" : "close");
    return head + "\r\n" + (withBody ? response.body : QByteArray());
}

} // namespace

class WebListener::Link {
public:
    Link(QTcpSocket* socket, const Limits& limits, const Routes::Responder& respond)
        : socket(socket), respond(respond), reader(limits.longestWebHead, limits.longestWebBody)
    {
        socket->setReadBufferSize(readBuffer);
        deadline.setSingleShot(true);
        deadline.setInterval(limits.webRequestTime);
        deadline.callOnTimeout([this] { timeOut(); });
        deadline.start();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this] { read(); });
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [this] { noteProgress(); });
    }

    ~Link() { socket->disconnect(); }

    Q_DISABLE_COPY_MOVE(Link)

    qint64 unsentBytes() const { return socket->bytesToWrite(); }

private:
    /// Answers at most one request, and only once the replies before it have gone out: the next
    /// waits for them to be written, which is a later turn of the event loop.
    void read()
    {
        while (isOpen && socket->bytesToWrite() == 0) {
            if (unread.isEmpty())
                unread = socket->read(readBuffer);
            if (unread.isEmpty())
                return;
            const bool wasBegun = reader.hasBegun();
            const std::optional<HttpRequest> request = reader.take(unread);
            if (!wasBegun && reader.hasBegun())
                deadline.start();
            if (const std::optional<WebResponse::Status> refusal = reader.refusal())
                return refuse(*refusal);
            if (reader.takeContinue())
                socket->write("HTTP/1.1 100 Continue\r\n\r\n");
            if (request)
                return answer(*request);
        }
    }

    void answer(const HttpRequest& request)
    {
        const WebResponse response = respond({.url = addressOf(request.target),
                                              .isPost = request.method == "POST",
                                              .body = request.body,
                                              .peer = socket->peerAddress()});
        socket->write(encoded(response, request.method != "HEAD", request.keepsAlive));
        if (request.keepsAlive)
            deadline.start();
        else
            close();
    }

    /// On this host as the peer reached it, whatever host the target names.
    QUrl addressOf(const QByteArray& target) const
    {
        QUrl address = QUrl::fromEncoded(target);
        const QHostAddress local = socket->localAddress();
        bool isMapped = false;
        const QHostAddress ipv4(local.toIPv4Address(&isMapped));
        address.setScheme("http");
        address.setHost((isMapped ? ipv4 : local).toString());
        address.setPort(socket->localPort());
        return address;
    }

    /// A peer that takes any bytes of an open link is given the whole time again.
    void noteProgress()
    {
        if (isOpen)
            deadline.start();
        read();
    }

    void refuse(WebResponse::Status status)
    {
        socket->write(encoded(WebResponse::plain(status, reasonOf(status)), true, false));
        close();
    }

    /// A peer that has taken nothing for the whole time, of a reply or of what was left when the
    /// link was closed, is cut off: its bytes would wait for ever. A request that has begun is told
    /// why it ends; an idle link is just closed.
    void timeOut()
    {
        if (!isOpen || socket->bytesToWrite() > 0)
            return cutOff();
        if (reader.hasBegun())
            return refuse(WebResponse::timedOut);
        close();
    }

    /// Sends what is left, for at most the time that a request has.
    void close()
    {
        isOpen = false;
        deadline.start();
        socket->disconnectFromHost();
    }

    void cutOff()
    {
        qCInfo(hostLog) << "A web link from" << socket->peerAddress()
                        << "read nothing for too long, so it was cut off";
        socket->abort();
    }

    std::unique_ptr<QTcpSocket> socket;
    const Routes::Responder& respond;
    HttpReader reader;
    QByteArray unread;
    QTimer deadline;
    bool isOpen = true;
};

WebListener::WebListener(const Limits& limits, Routes::Responder respond)
    : limits(limits), respond(std::move(respond))
{
    QObject::connect(&listener, &QTcpServer::newConnection, &listener, [this] {
        while (QTcpSocket* socket = listener.nextPendingConnection())
            accept(socket);
    });
}

WebListener::~WebListener() = default;

std::optional<QString> WebListener::listen(const QHostAddress& address, quint16 port)
{
    return listener.listen(address, port) ? std::nullopt : std::optional(listener.errorString());
}

qint64 WebListener::unsentBytes() const
{
    return std::accumulate(links.begin(), links.end(), qint64(0),
                           [](qint64 sum, const Link& link) { return sum + link.unsentBytes(); });
}

/// An address at its limit of links is refused at once.
void WebListener::accept(QTcpSocket* socket)
{
    const std::optional<QHostAddress> holder =
        linksFrom.admit(socket->peerAddress(), limits.webLinksPerAddress);
    if (!holder) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    const auto entry = links.emplace(links.end(), socket, limits, respond);
    // Queued, because the socket may close in the middle of a reply.
    QObject::connect(
        socket, &QTcpSocket::disconnected, &listener,
        [this, entry, holder = *holder] {
            links.erase(entry);
            linksFrom.release(holder);
        },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

} // namespace host
