/*
 * Wraps each accepted socket in a link, and gives the intake two callbacks through which it can
 * ask how long the link has been idle and drop it.
 */
#include "host/net/WebListener.h"

#include "host/net/WebLink.h"

#include <numeric>

namespace host {

WebListener::WebListener(const Limits& limits, Routes::Responder respond)
    : limits(limits), respond(std::move(respond)),
      intake(limits.webLinksInAll, limits.webLinksPerAddress,
             [this](QTcpSocket* socket, const QHostAddress&) { return accept(socket); })
{
}

WebListener::~WebListener() = default;

std::optional<QString> WebListener::listen(const QHostAddress& address, quint16 port)
{
    return intake.listen(address, port);
}

qint64 WebListener::unsentBytes() const
{
    return std::accumulate(
        links.begin(), links.end(), qint64(0),
        [](qint64 sum, const WebLink& link) { return sum + link.unsentBytes(); });
}

LinkIntake::Taken WebListener::accept(QTcpSocket* socket)
{
    const auto entry = links.emplace(links.end(), socket, limits, respond);
    // Erasing other links leaves a list iterator valid, so both callbacks can hold this one. Once
    // forget has run, the entry is gone and idleFor must not be called.
    return {.forget = [this, entry] { links.erase(entry); },
            .idleFor = [entry] { return entry->idleFor(); }};
}

} // namespace host
