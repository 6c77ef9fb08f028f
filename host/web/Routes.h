#pragma once

#include <QHostAddress>
#include <QRegularExpression>
#include <QUrl>

#include <vector>

namespace host {

struct WebRequest {
    /// A value of the query or, for a POST, of the form.
    QString value(const QString& name) const;

    QUrl url; ///< On this host as the peer reached it.
    bool isPost = false;
    QByteArray body;
    QHostAddress peer = QHostAddress::LocalHost;

    /// What the groups of the route's pattern matched.
    QStringList captures;
};

struct WebResponse {
    enum Status {
        ok = 200,
        found = 302,
        badRequest = 400,
        notFound = 404,
        methodNotAllowed = 405,
        timedOut = 408,
        tooLarge = 413,
        expectationFailed = 417,
        tooMany = 429,
        headTooLarge = 431,
        failed = 500,
        notImplemented = 501,
    };

    static WebResponse plain(Status status, const QByteArray& text)
    {
        return {status, "text/plain; charset=utf-8", text};
    }

    static WebResponse missing() { return plain(notFound, "Not found"); }

    Status status = ok;
    QByteArray type;
    QByteArray body;
    QByteArray location;

    /// What the response may load and where it may be framed or sent: nothing, unless it is a page.
    QByteArray policy = "default-src 'none'; frame-ancestors 'none'";
};

/// Every path of the site with what answers it.
class Routes {
public:
    using Responder = std::function<WebResponse(const WebRequest&)>;

    /// The pattern must match the whole path.
    void add(const QString& pattern, Responder responder);
    WebResponse respond(WebRequest request) const;

private:
    std::vector<std::pair<QRegularExpression, Responder>> routes;
};

} // namespace host
