#pragma once

#include "host/core/Connection.h"

#include <map>
#include <set>
#include <vector>

namespace host {

/// The open connections, who is on each, and the frames that wait for the next commit.
class Peers {
public:
    ConnectionId add(Connection& connection);
    void remove(ConnectionId id);

    /// Null once it has closed.
    const Connection* find(ConnectionId id) const;

    void identify(ConnectionId id, PlayerId player);

    /// 0 while the connection has shown no good key.
    PlayerId playerOf(ConnectionId id) const;

    /// The player's connections count as nobody's until they show a good key again.
    void forget(PlayerId player);
    void setAway(ConnectionId id, bool away);

    /// Whether the player has an app that is connected and in the foreground.
    bool isPresent(PlayerId player) const;

    /// Whether a frame pushed to the player now reaches an app of it in the foreground.
    bool hasRoomFor(PlayerId player) const;
    QList<PlayerId> presentPlayers() const;

    void send(ConnectionId id, const QString& frame) { waiting.emplace_back(id, frame); }

    /// To each connection of the player, of which there may be none.
    void push(PlayerId player, const QString& frame);

    /// A connection that hangs up as it is sent a frame is nobody's from then on, and is sent no
    /// more, so that whoever writes to its player learns at once that the player is away.
    void deliver();
    void discard() { waiting.clear(); }

private:
    struct Peer {
        Connection* connection;
        PlayerId player = 0;
        bool away = false;
        bool hungUp = false;
    };

    ConnectionId lastId = 0;
    std::map<ConnectionId, Peer> peers;

    /// The connections of each player, so that a question about one player does not go through
    /// every connection.
    std::map<PlayerId, std::set<ConnectionId>> linksOf;

    std::vector<std::pair<ConnectionId, QString>> waiting;
};

} // namespace host
