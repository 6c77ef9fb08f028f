#pragma once

#include "host/core/Limits.h"
#include "host/net/LinkIntake.h"
#include "host/web/Routes.h"

#include <list>

namespace host {

class WebLink;

/// The HTTP side: hands every request of its links to one responder.
class WebListener {
public:
    WebListener(const Limits& limits, Routes::Responder respond);
    ~WebListener();
    Q_DISABLE_COPY_MOVE(WebListener)

    /// Returns why it cannot listen, or nothing.
    std::optional<QString> listen(const QHostAddress& address, quint16 port);
    quint16 port() const { return intake.port(); }

    qsizetype linkCount() const { return links.size(); }

    /// The bytes written to the links that their peers have not taken.
    qint64 unsentBytes() const;

private:
    LinkIntake::Taken accept(QTcpSocket* socket);

    const Limits& limits;
    Routes::Responder respond;
    // Before the links, whose sockets it watches.
    LinkIntake intake;
    std::list<WebLink> links;
};

} // namespace host
