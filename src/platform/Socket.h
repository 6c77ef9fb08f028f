#pragma once

#include "platform/Callbacks.h"

#include <QByteArray>
#include <QString>

/// A client connection. Its events come later, each through the guard.
class Socket {
public:
    virtual ~Socket() = default;

    /// Starts a new attempt, in place of any that is under way. A near server may take it before
    /// the call returns: the socket is then connected, and `connected` still comes later.
    virtual void connectTo(const QString& host, quint16 port) = 0;
    virtual bool isConnected() const = 0;
    virtual void write(const QByteArray& bytes) = 0;
    /// Ends the connection after what was written; raises no event.
    virtual void close() = 0;
    /// Blocks briefly until a pending connection is made and what was written has left.
    virtual void drain() = 0;

    Signal<> connected;
    Signal<const QByteArray&> received;
    Signal<> closed;                ///< By the peer.
    Signal<> failed;                ///< The peer cannot be reached, or the connection broke.
    Signal<const QString&> errored; ///< The reason, just before `failed`.
};
