#pragma once

#include "host/core/Time.h"
#include "host/net/LinksPerHolder.h"

#include <QTcpServer>

#include <functional>
#include <list>

namespace host {

/// Takes the links that come to one port within two bounds, so that idle links cannot use up the
/// process's descriptors, nor one holder of addresses the port's share of them: a link beyond
/// `perHolder` from one holder, or beyond a quarter of `inAll`, is closed as it comes, and one
/// beyond `inAll` is let in by closing the longest idle link of the holder that has the most.
class LinkIntake {
public:
    /// What the intake keeps of a link that it has taken.
    struct Taken {
        /// Forgets the link once its socket has closed.
        std::function<void()> forget;
        /// How long the link has asked nothing of the host.
        std::function<Millis()> idleFor;
    };

    /// Gets each link that is taken, with its holder.
    using Take = std::function<Taken(QTcpSocket* socket, const QHostAddress& holder)>;

    LinkIntake(int inAll, int perHolder, Take take);

    /// Returns why it cannot listen, or nothing.
    std::optional<QString> listen(const QHostAddress& address, quint16 port);
    quint16 port() const { return server.serverPort(); }

private:
    struct Link {
        QTcpSocket* socket;
        QHostAddress holder;
        std::function<Millis()> idleFor;
    };

    void takeWhatComes();
    void admit(QTcpSocket* socket, const QHostAddress& holder);
    void makeRoom();

    int inAll;
    int perHolder;
    Take take;
    QTcpServer server;
    LinksPerHolder linksFrom;
    /// Until their sockets' closes have been seen.
    std::list<Link> links;
};

} // namespace host
