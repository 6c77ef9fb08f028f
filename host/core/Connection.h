#pragma once

#include <QHostAddress>

namespace host {

/// One app at the other end: a socket, or whatever a test puts in its place.
class Connection {
public:
    virtual ~Connection() = default;

    /// Takes the text of one frame, without its markers. Must not call back into the host.
    virtual void send(const QString& frame) = 0;

    virtual QHostAddress peerAddress() const { return QHostAddress::LocalHost; }

    /// The host takes commands again after it held them back. Must not call back into the host.
    virtual void resume() {}

    /// Hangs up on a flood. The host has forgotten the connection by then.
    virtual void close() {}

    /// Whether it takes frames still: not once it has hung up by itself, say on a peer that took
    /// too few of them.
    virtual bool isOpen() const { return true; }

    /// Whether it takes one more frame, rather than hang up on it.
    virtual bool hasRoom() const { return isOpen(); }

    /// The address under which the app reached the host.
    virtual QHostAddress hostAddress() const { return QHostAddress::LocalHost; }
};

/// Never used twice.
using ConnectionId = quint64;

/// 0 is nobody.
using PlayerId = int;

} // namespace host
