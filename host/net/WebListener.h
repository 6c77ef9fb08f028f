#pragma once

#include "host/core/Limits.h"
#include "host/net/LinksPerHolder.h"
#include "host/web/Routes.h"

#include <QTcpServer>

#include <list>

namespace host {

/// The HTTP side: hands every request to one responder. It reads each request itself, so that
/// one that is too big or too slow is refused before it is held.
///
/// A link is read only once its earlier replies have gone out, one request a turn of the event
/// loop: a peer that sends requests and reads nothing holds one reply, and the links take turns.
class WebListener {
public:
    WebListener(const Limits& limits, Routes::Responder respond);
    ~WebListener();
    Q_DISABLE_COPY_MOVE(WebListener)

    /// Returns why it cannot listen, or nothing.
    std::optional<QString> listen(const QHostAddress& address, quint16 port);
    quint16 port() const { return listener.serverPort(); }

    qsizetype linkCount() const { return links.size(); }

    /// The bytes written to the links that their peers have not taken.
    qint64 unsentBytes() const;

private:
    class Link;

    void accept(QTcpSocket* socket);

    const Limits& limits;
    Routes::Responder respond;
    QTcpServer listener;
    LinksPerHolder linksFrom;
    std::list<Link> links;
};

} // namespace host
