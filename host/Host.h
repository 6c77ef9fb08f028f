#pragma once

#include "host/Options.h"
#include "host/core/Connection.h"
#include "host/web/Routes.h"

#include <QDateTime>

#include <memory>

namespace host {

/// The local game host for one language: the game server and its web site.
///
/// It reads the time only from `now` and acts by itself only in `tick`, so whoever owns it decides
/// how fast its games run. Destroying it closes its sockets, and a new one on the same data folder
/// carries on.
class Host {
public:
    /// Throws `std::runtime_error` when the data folder cannot be used.
    Host(const Options& options, std::function<QDateTime()> now);
    ~Host();
    Q_DISABLE_COPY_MOVE(Host)

    /// Opens both ports. Throws `std::runtime_error`, with a text for the user, if one is taken.
    void listen();
    quint16 gamePort() const;
    quint16 httpPort() const;

    /// Does what has come due: matches, house players' moves, time-outs. To be called a few times
    /// a second.
    void tick();

    /// Whether every command received has been answered and every frame written.
    bool isIdle() const;

    /// The game server without a socket. The connection must live until it is disconnected.
    ConnectionId connect(Connection& connection);
    void receive(ConnectionId id, const QString& commandText);
    void disconnect(ConnectionId id);

    /// The web site without a socket.
    WebResponse respond(const WebRequest& request);

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

} // namespace host
