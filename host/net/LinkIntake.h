#pragma once

#include "host/net/LinksPerHolder.h"

#include <QTcpServer>

#include <functional>

namespace host {

/// Takes the links that come to one port within two bounds, so that idle links cannot use up the
/// process's descriptors: a link beyond `perHolder` from one holder of addresses is closed as it
/// comes, and one beyond `inAll` waits until another has closed, in the kernel's queue or, the
/// first of them, in the server's.
class LinkIntake {
public:
    /// Gets each link that is taken, with its holder, and returns what forgets the link once its
    /// socket has closed.
    using Take =
        std::function<std::function<void()>(QTcpSocket* socket, const QHostAddress& holder)>;

    LinkIntake(int inAll, int perHolder, Take take);

    /// Returns why it cannot listen, or nothing.
    std::optional<QString> listen(const QHostAddress& address, quint16 port);
    quint16 port() const { return server.serverPort(); }

private:
    void takeWhatFits();
    void watch(QTcpSocket* socket, const QHostAddress& holder, std::function<void()> forget);

    int inAll;
    int perHolder;
    Take take;
    QTcpServer server;
    LinksPerHolder linksFrom;
    int open = 0;
};

} // namespace host
