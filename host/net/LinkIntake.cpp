#include "host/net/LinkIntake.h"

#include "host/core/Log.h"

#include <QTcpSocket>

namespace host {
namespace {

/// One holder may take a quarter of a port's share, so that a holder alone leaves the others room
/// without closing a link for each that comes.
constexpr int holdersInAShare = 4;

/// A socket that the host has closed holds no descriptor, though its close is yet to be seen.
bool holdsDescriptor(const QTcpSocket* socket)
{
    return socket->socketDescriptor() != -1;
}

} // namespace

LinkIntake::LinkIntake(int inAll, int perHolder, Take take)
    : inAll(inAll), perHolder(std::min(perHolder, std::max(inAll / holdersInAShare, 1))),
      take(std::move(take))
{
    // The server takes what waits in the kernel's queue while fewer than this wait in its own, so
    // that a burst of links holds one descriptor at most beyond the share.
    server.setMaxPendingConnections(1);
    QObject::connect(&server, &QTcpServer::newConnection, &server, [this] { takeWhatComes(); });
}

std::optional<QString> LinkIntake::listen(const QHostAddress& address, quint16 port)
{
    return server.listen(address, port) ? std::nullopt : std::optional(server.errorString());
}

void LinkIntake::takeWhatComes()
{
    while (QTcpSocket* socket = server.nextPendingConnection()) {
        if (socket->state() != QAbstractSocket::ConnectedState) {
            socket->deleteLater(); // It closed while it waited.
            continue;
        }
        if (const std::optional<QHostAddress> holder =
                linksFrom.admit(socket->peerAddress(), perHolder)) {
            admit(socket, *holder);
            continue;
        }
        qCInfo(hostLog) << "Too many links came from" << socket->peerAddress() << "to port"
                        << port() << "so a new one was closed";
        socket->abort();
        socket->deleteLater();
    }
}

void LinkIntake::admit(QTcpSocket* socket, const QHostAddress& holder)
{
    if (std::ssize(links) >= inAll)
        makeRoom();
    auto [forget, idleFor] = take(socket, holder);
    const auto entry = links.insert(links.end(), {socket, holder, std::move(idleFor)});
    // Queued, because the socket may close in the middle of a reply, and the link goes with it.
    QObject::connect(
        socket, &QTcpSocket::disconnected, &server,
        [this, entry, forget = std::move(forget)] {
            forget();
            linksFrom.release(entry->holder);
            links.erase(entry);
        },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

/// Closes the link that has been idle the longest of the holder with the most links open. The app
/// connects again with its next command, and a browser with its next request.
void LinkIntake::makeRoom()
{
    QHash<QHostAddress, int> open;
    for (const Link& link : links)
        open[link.holder] += holdsDescriptor(link.socket) ? 1 : 0;
    const auto claim = [&open](const Link& link) {
        return holdsDescriptor(link.socket) ? std::pair(open.value(link.holder), link.idleFor())
                                            : std::pair(0, Millis(-1));
    };
    const auto longestIdle = std::ranges::max_element(links, {}, claim);
    if (longestIdle == links.end() || !holdsDescriptor(longestIdle->socket))
        return; // Each link has closed, and gave its descriptor back.
    qCInfo(hostLog) << "The links to port" << port() << "took its share, so the longest idle of"
                    << longestIdle->socket->peerAddress() << "was closed for a new one";
    longestIdle->socket->abort();
}

} // namespace host
