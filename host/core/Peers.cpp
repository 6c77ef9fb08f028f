#include "host/core/Peers.h"

namespace host {

ConnectionId Peers::add(Connection& connection)
{
    peers.emplace(++lastId, Peer{&connection});
    return lastId;
}

const Connection* Peers::find(ConnectionId id) const
{
    return peers.contains(id) ? peers.at(id).connection : nullptr;
}

void Peers::identify(ConnectionId id, PlayerId player)
{
    if (peers.contains(id))
        peers.at(id).player = player;
}

PlayerId Peers::playerOf(ConnectionId id) const
{
    return peers.contains(id) ? peers.at(id).player : 0;
}

void Peers::forget(PlayerId player)
{
    for (auto& [id, peer] : peers) {
        if (peer.player == player)
            peer.player = 0;
    }
}

void Peers::setAway(ConnectionId id, bool away)
{
    if (peers.contains(id))
        peers.at(id).away = away;
}

bool Peers::isPresent(PlayerId player) const
{
    return std::ranges::any_of(peers, [player](const auto& entry) {
        return entry.second.player == player && !entry.second.away;
    });
}

QList<PlayerId> Peers::presentPlayers() const
{
    QList<PlayerId> present;
    for (const auto& [id, peer] : peers) {
        if (peer.player != 0 && !peer.away && !present.contains(peer.player))
            present.append(peer.player);
    }
    return present;
}

void Peers::push(PlayerId player, const QString& frame)
{
    for (const auto& [id, peer] : peers) {
        if (peer.player == player)
            send(id, frame);
    }
}

void Peers::deliver()
{
    for (const auto& [id, frame] : std::exchange(waiting, {})) {
        if (peers.contains(id))
            peers.at(id).connection->send(frame);
    }
}

} // namespace host
