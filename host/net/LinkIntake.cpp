#include "host/net/LinkIntake.h"

#include "host/core/Log.h"

#include <QTcpSocket>

namespace host {

LinkIntake::LinkIntake(int inAll, int perHolder, Take take)
    : inAll(inAll), perHolder(perHolder), take(std::move(take))
{
    // The server accepts what waits in the kernel's queue while fewer than this wait in its own,
    // even when it is paused; so it holds one link at most beyond the bound.
    server.setMaxPendingConnections(1);
    QObject::connect(&server, &QTcpServer::newConnection, &server, [this] { takeWhatFits(); });
}

std::optional<QString> LinkIntake::listen(const QHostAddress& address, quint16 port)
{
    return server.listen(address, port) ? std::nullopt : std::optional(server.errorString());
}

void LinkIntake::takeWhatFits()
{
    while (open < inAll) {
        QTcpSocket* socket = server.nextPendingConnection();
        if (!socket)
            return;
        if (socket->state() != QAbstractSocket::ConnectedState) {
            socket->deleteLater(); // It closed while it waited.
            continue;
        }
        if (const std::optional<QHostAddress> holder =
                linksFrom.admit(socket->peerAddress(), perHolder)) {
            ++open;
            watch(socket, *holder, take(socket, *holder));
            continue;
        }
        qCInfo(hostLog) << "Too many links came from" << socket->peerAddress() << "to port"
                        << port() << "so a new one was closed";
        socket->abort();
        socket->deleteLater();
    }
}

/// Queued, because the socket may close in the middle of a reply, and the link goes with it.
void LinkIntake::watch(QTcpSocket* socket, const QHostAddress& holder, std::function<void()> forget)
{
    QObject::connect(
        socket, &QTcpSocket::disconnected, &server,
        [this, holder, forget = std::move(forget)] {
            forget();
            linksFrom.release(holder);
            --open;
            takeWhatFits();
        },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

} // namespace host
