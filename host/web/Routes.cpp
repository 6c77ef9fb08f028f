/*
 * Reads form values and passes each request to the first route that matches its path, in the order
 * in which they were added.
 */
#include "host/web/Routes.h"

#include <QUrlQuery>

namespace host {

QString WebRequest::value(const QString& name) const
{
    QString encoded = isPost ? QString::fromUtf8(body) : url.query(QUrl::FullyEncoded);
    // QUrlQuery does not take a plus for a space, as forms write it. A real plus arrives as %2B
    // and is not touched by this.
    return QUrlQuery(encoded.replace(u'+', "%20")).queryItemValue(name, QUrl::FullyDecoded);
}

void Routes::add(const QString& pattern, Responder responder)
{
    routes.emplace_back(QRegularExpression(QRegularExpression::anchoredPattern(pattern)),
                        std::move(responder));
}

WebResponse Routes::respond(WebRequest request) const
{
    for (const auto& [pattern, responder] : routes) {
        if (const auto match = pattern.match(request.url.path()); match.hasMatch()) {
            // The first captured text is the whole match, so captures[0] is the pattern's first
            // group.
            request.captures = match.capturedTexts().mid(1);
            return responder(request);
        }
    }
    return WebResponse::missing();
}

} // namespace host
