#pragma once

#include "host/core/Dispatcher.h"

#include <QTcpServer>

#include <list>

namespace host {

/// The TCP side: turns sockets into connections of the dispatcher.
///
/// A socket is read only while its earlier replies have gone out and the dispatcher takes its
/// commands: otherwise the bytes wait in the kernel, and the peer's writes stall.
class GameListener {
public:
    GameListener(Dispatcher& dispatcher, Millis frameGap, const Limits& limits);
    ~GameListener();
    Q_DISABLE_COPY_MOVE(GameListener)

    /// Returns why it cannot listen, or nothing.
    std::optional<QString> listen(const QHostAddress& address, quint16 port);
    quint16 port() const { return listener.serverPort(); }

    /// Whether every frame has been written.
    bool isIdle() const;

private:
    class Socket;

    void accept(QTcpSocket* socket);

    Dispatcher& dispatcher;
    Millis frameGap;
    const Limits& limits;
    QTcpServer listener;
    std::list<Socket> sockets;
};

} // namespace host
