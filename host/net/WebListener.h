#pragma once

#include "host/web/Routes.h"

#include <QTcpServer>

class QHttpServer;

namespace host {

/// The HTTP side: hands every request to one responder.
class WebListener {
public:
    explicit WebListener(const Routes::Responder& respond);
    ~WebListener();
    Q_DISABLE_COPY_MOVE(WebListener)

    /// Returns why it cannot listen, or nothing.
    std::optional<QString> listen(const QHostAddress& address, quint16 port);
    quint16 port() const;

private:
    std::unique_ptr<QHttpServer> http;
};

} // namespace host
