#include "host/net/WebListener.h"

#include <QHttpServer>

namespace host {
namespace {

QHttpServerResponse toHttp(const WebResponse& response)
{
    QHttpServerResponse result(response.type, response.body,
                               static_cast<QHttpServerResponse::StatusCode>(response.status));
    if (!response.location.isEmpty())
        result.setHeader("Location", response.location);
    return result;
}

} // namespace

WebListener::WebListener(const Routes::Responder& respond) : http(std::make_unique<QHttpServer>())
{
    http->route("/<arg>", [respond](const QUrl&, const QHttpServerRequest& request) {
        return toHttp(respond({.url = request.url(),
                               .isPost = request.method() == QHttpServerRequest::Method::Post,
                               .body = request.body(),
                               .peer = request.remoteAddress()}));
    });
}

WebListener::~WebListener() = default;

std::optional<QString> WebListener::listen(const QHostAddress& address, quint16 port)
{
    auto server = std::make_unique<QTcpServer>();
    if (!server->listen(address, port))
        return server->errorString();
    http->bind(server.release());
    return std::nullopt;
}

quint16 WebListener::port() const
{
    return http->serverPorts().value(0);
}

} // namespace host
