#include "plugins/network/TcpSocket.h"

#include "platform/Guard.h"

#include <QCoreApplication>
#include <QNetworkProxy>
#include <QScopedValueRollback>
#include <QSocketNotifier>
#include <QTimer>

#include <poll.h>

namespace {

constexpr int connectTimeoutMs = 10'000;
constexpr int drainTimeoutMs = 1'000;

/// A server on this machine mostly takes a connection before connectToHost returns, though Qt
/// would see that only from the event loop, after the next frame is painted. Qt watches the
/// attempt with a notifier; once the descriptor can be written to, the attempt has its answer,
/// and waiting for it takes no time.
void takeConnectionIfMade(QTcpSocket& socket)
{
    if (socket.state() != QAbstractSocket::ConnectingState)
        return;
    for (const QSocketNotifier* notifier : socket.findChildren<QSocketNotifier*>()) {
        pollfd attempt{.fd = int(notifier->socket()), .events = POLLOUT, .revents = 0};
        if (notifier->type() == QSocketNotifier::Write && ::poll(&attempt, 1, 0) == 1) {
            socket.waitForConnected(connectTimeoutMs);
            return;
        }
    }
}

} // namespace

TcpSocket::~TcpSocket()
{
    TcpSocket::close();
}

void TcpSocket::connectTo(const QString& host, quint16 port)
{
    close();
    auto* socket = current = new QTcpSocket(&sockets);
    socket->setProxy(QNetworkProxy::NoProxy);
    listenTo(*socket);
    QTimer::singleShot(connectTimeoutMs, socket, [this, socket] {
        if (socket == current && !isConnected())
            onError(QAbstractSocket::SocketTimeoutError);
    });
    // At once, so that the handshake is under way before the next frame is painted.
    const QScopedValueRollback starting(isStarting, true);
    socket->connectToHost(host, port);
    takeConnectionIfMade(*socket);
}

void TcpSocket::listenTo(QTcpSocket& socket)
{
    QObject::connect(&socket, &QTcpSocket::connected, &sockets, [this, &socket] {
        socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        later(socket, [this] { guard.run([this] { connected(); }); });
    });
    QObject::connect(&socket, &QTcpSocket::readyRead, &sockets, [this, &socket] {
        later(socket, [this] { guard.run([this] { received(current->readAll()); }); });
    });
    QObject::connect(&socket, &QTcpSocket::errorOccurred, &sockets,
                     [this, &socket](QAbstractSocket::SocketError error) {
                         later(socket, [this, error] { onError(error); });
                     });
}

/// Qt reports some events from within connectToHost; those wait for the event loop, as the
/// contract has every event. An event of a socket that has since been replaced is dropped.
void TcpSocket::later(QTcpSocket& socket, const std::function<void()>& event)
{
    if (!isStarting)
        return event();
    QMetaObject::invokeMethod(
        &socket,
        [this, &socket, event] {
            if (&socket == current)
                event();
        },
        Qt::QueuedConnection);
}

void TcpSocket::onError(QAbstractSocket::SocketError error)
{
    const QString reason = current->errorString();
    close();
    guard.run([&] {
        if (error == QAbstractSocket::RemoteHostClosedError)
            return closed();
        errored(reason);
        failed();
    });
}

bool TcpSocket::isConnected() const
{
    return current && current->state() == QAbstractSocket::ConnectedState;
}

void TcpSocket::write(const QByteArray& bytes)
{
    if (!isConnected())
        return;
    current->write(bytes);
    current->flush();
}

void TcpSocket::close()
{
    if (QTcpSocket* socket = std::exchange(current, nullptr)) {
        socket->disconnect(&sockets);
        socket->deleteLater(); // Every write was flushed; the system sends what it still holds.
    }
}

void TcpSocket::drain()
{
    if (current)
        QCoreApplication::sendPostedEvents(current, QEvent::MetaCall);
    if (current && !isConnected())
        current->waitForConnected(drainTimeoutMs);
    if (isConnected() && current->bytesToWrite() > 0)
        current->waitForBytesWritten(drainTimeoutMs);
}
