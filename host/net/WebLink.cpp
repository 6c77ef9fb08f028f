#include "host/net/WebLink.h"

#include "host/core/Log.h"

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
        {WebResponse::methodNotAllowed, "Method Not Allowed"},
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
    add("Allow", response.status == WebResponse::methodNotAllowed ? "GET, HEAD, POST" : "");
    add("Content-Security-Policy", response.policy);
    add("X-Content-Type-Options", "nosniff");
    add("Connection", keepsAlive ? "" : "close");
    return head + "\r\n" + (withBody ? response.body : QByteArray());
}

} // namespace

WebLink::WebLink(QTcpSocket* socket, const Limits& limits, const Routes::Responder& respond)
    : socket(socket), respond(respond), reader(limits.longestWebHead, limits.longestWebBody)
{
    socket->setReadBufferSize(readBuffer);
    deadline.setSingleShot(true);
    deadline.setInterval(limits.webRequestTime);
    deadline.callOnTimeout([this] { timeOut(); });
    deadline.start();
    headDeadline.setSingleShot(true);
    headDeadline.setInterval(limits.webHeadTime);
    headDeadline.callOnTimeout([this] { refuse(WebResponse::timedOut); });
    sinceAnswer.start();
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this] { read(); });
    QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [this] { noteProgress(); });
    // Bytes may have come while it waited to be taken.
    resume();
}

WebLink::~WebLink()
{
    socket->disconnect();
}

/// Answers at most one request, and only once the replies before it have gone out.
void WebLink::read()
{
    if (stage != Stage::open)
        return readPast();
    while (stage == Stage::open && socket->bytesToWrite() == 0) {
        if (unread.isEmpty())
            unread = socket->read(readBuffer);
        if (unread.isEmpty())
            return;
        const bool wasBegun = reader.hasBegun();
        const std::optional<HttpRequest> request = reader.take(unread);
        if (!wasBegun && reader.hasBegun())
            deadline.start();
        timeHead();
        if (const std::optional<WebResponse::Status> refusal = reader.refusal())
            return refuse(*refusal);
        if (reader.takeContinue())
            send("HTTP/1.1 100 Continue\r\n\r\n");
        if (request)
            return answer(*request);
    }
}

/// A head runs against a clock of its own from its first byte until it is whole, so that a peer
/// that sends it a byte at a time holds its link for a few seconds at most.
void WebLink::timeHead()
{
    if (!reader.hasBegun() || reader.hasHead())
        headDeadline.stop();
    else if (!headDeadline.isActive())
        headDeadline.start();
}

void WebLink::resume()
{
    readLater.ask(socket.get());
}

void WebLink::answer(const HttpRequest& request)
{
    const WebResponse response = respond({.url = addressOf(request.target),
                                          .isPost = request.method == "POST",
                                          .body = request.body,
                                          .peer = socket->peerAddress()});
    send(encoded(response, request.method != "HEAD", request.keepsAlive));
    sinceAnswer.start();
    if (request.keepsAlive)
        deadline.start();
    else
        close();
}

/// On this host as the peer reached it, whatever host the target names.
QUrl WebLink::addressOf(const QByteArray& target) const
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

/// Hands the bytes to the kernel at once: the socket closes itself as soon as it reads the end of
/// the peer's stream, which may come with the request, and drops whatever it still holds.
void WebLink::send(const QByteArray& bytes)
{
    socket->write(bytes);
    socket->flush();
}

/// A peer that takes any bytes of an open link is given the whole time again.
void WebLink::noteProgress()
{
    if (stage == Stage::open)
        deadline.start();
    else if (stage == Stage::closing)
        endOnceSent();
    resume();
}

void WebLink::refuse(WebResponse::Status status)
{
    send(encoded(WebResponse::plain(status, reasonOf(status)), true, false));
    close();
}

/// A peer that has taken nothing for the whole time, of a reply or of what was left when the link
/// was closed, is cut off: its bytes would wait for ever. A request that has begun is told why it
/// ends, an idle link is closed, and a peer that keeps its stream open after the link's has ended
/// is left.
void WebLink::timeOut()
{
    if (socket->bytesToWrite() > 0)
        return cutOff();
    if (stage != Stage::open)
        return socket->abort();
    if (reader.hasBegun())
        return refuse(WebResponse::timedOut);
    close();
}

/// Sends what is left, and waits for the peer to end its stream, for at most the time that a
/// request has.
void WebLink::close()
{
    headDeadline.stop();
    stage = Stage::closing;
    deadline.start();
    endOnceSent();
}

void WebLink::endOnceSent()
{
    if (socket->bytesToWrite() > 0 || socket->state() != QAbstractSocket::ConnectedState)
        return;
    stage = Stage::ended;
    streamEnd.end(*socket);
}

void WebLink::readPast()
{
    if (stage == Stage::ended)
        streamEnd.readPast(*socket);
}

void WebLink::cutOff()
{
    qCInfo(hostLog) << "A web link from" << socket->peerAddress()
                    << "read nothing for too long, so it was cut off";
    socket->abort();
}

} // namespace host
