#pragma once

#include "host/core/Dispatcher.h"
#include "host/net/LinkIntake.h"

#include <QTimer>

#include <list>

namespace host {

/// The TCP side: turns sockets into connections of the dispatcher.
///
/// A socket is read only while its earlier replies have gone out and the dispatcher takes its
/// commands: otherwise the bytes wait in the kernel, and the peer's writes stall. Each address
/// holds a bounded number of sockets, and a socket that sends no command for long is closed, or
/// sooner for a newcomer when the sockets fill their share, so that idle links do not use up the
/// process's descriptors.
class GameListener {
public:
    GameListener(Dispatcher& dispatcher, Millis frameGap, const Limits& limits);
    ~GameListener();
    Q_DISABLE_COPY_MOVE(GameListener)

    /// Returns why it cannot listen, or nothing.
    std::optional<QString> listen(const QHostAddress& address, quint16 port);
    quint16 port() const { return intake.port(); }

    /// Whether every frame has been written.
    bool isIdle() const;

private:
    class Socket;

    LinkIntake::Taken accept(QTcpSocket* socket, const QHostAddress& holder);
    void countUnread(const QHostAddress& holder, qint64 change);

    Dispatcher& dispatcher;
    Millis frameGap;
    const Limits& limits;
    QTimer idleCheck;
    // Both before the sockets: the intake watches them, and each counts itself out of the other
    // as it goes.
    LinkIntake intake;
    /// The bytes written to those sockets that their peers have not taken.
    QHash<QHostAddress, qint64> unreadFrom;
    std::list<Socket> sockets;
};

} // namespace host
