/*
 * Tracks connections by id and queues their frames until deliver() sends them or discard() drops
 * them. A link between player and connection stands twice, in the peer and in linksOf, and both
 * sides must change together, which identify() and forget() see to. A push picks its connections
 * at once, so one that is identified later does not get the frame.
 */
#include "host/core/Peers.h"

#include <QSet>

namespace host {

ConnectionId Peers::add(Connection& connection)
{
    peers.emplace(++lastId, Peer{&connection});
    return lastId;
}

void Peers::remove(ConnectionId id)
{
    // Must come before the erase: an id left in linksOf without its peer would make peers.at()
    // throw in later questions about the player.
    identify(id, 0);
    peers.erase(id);
}

const Connection* Peers::find(ConnectionId id) const
{
    return peers.contains(id) ? peers.at(id).connection : nullptr;
}

void Peers::identify(ConnectionId id, PlayerId player)
{
    const auto found = peers.find(id);
    if (found == peers.end() || found->second.hungUp)
        return;
    const PlayerId before = std::exchange(found->second.player, player);
    if (before == player)
        return;
    if (before != 0) {
        std::set<ConnectionId>& links = linksOf.at(before);
        links.erase(id);
        // No empty set stays behind, so a player found in linksOf has at least one connection.
        if (links.empty())
            linksOf.erase(before);
    }
    if (player != 0)
        linksOf[player].insert(id);
}

PlayerId Peers::playerOf(ConnectionId id) const
{
    return peers.contains(id) ? peers.at(id).player : 0;
}

void Peers::forget(PlayerId player)
{
    const auto found = linksOf.find(player);
    if (found == linksOf.end())
        return;
    // Calling identify() here would erase from the very set that the loop walks.
    for (const ConnectionId id : found->second)
        peers.at(id).player = 0;
    linksOf.erase(found);
}

void Peers::setAway(ConnectionId id, bool away)
{
    if (peers.contains(id))
        peers.at(id).away = away;
}

bool Peers::isPresent(PlayerId player) const
{
    const auto found = linksOf.find(player);
    return found != linksOf.end() && std::ranges::any_of(found->second, [this](ConnectionId id) {
               return !peers.at(id).away;
           });
}

bool Peers::hasRoomFor(PlayerId player) const
{
    const auto found = linksOf.find(player);
    // One connection must meet both conditions: a full one in the foreground and an away one with
    // room give false.
    return found != linksOf.end() && std::ranges::any_of(found->second, [this](ConnectionId id) {
               const Peer& peer = peers.at(id);
               return !peer.away && peer.connection->hasRoom();
           });
}

/// In the order in which they connected.
QList<PlayerId> Peers::presentPlayers() const
{
    QList<PlayerId> present;
    QSet<PlayerId> seen;
    for (const auto& [id, peer] : peers) {
        if (peer.player != 0 && !peer.away && !seen.contains(peer.player)) {
            seen.insert(peer.player);
            present.append(peer.player);
        }
    }
    return present;
}

void Peers::push(PlayerId player, const QString& frame)
{
    if (const auto found = linksOf.find(player); found != linksOf.end()) {
        for (const ConnectionId id : found->second)
            send(id, frame);
    }
}

void Peers::deliver()
{
    // The queue is emptied first, so a frame added during the loop waits for the next call.
    for (const auto& [id, frame] : std::exchange(waiting, {})) {
        const auto found = peers.find(id);
        if (found == peers.end() || found->second.hungUp)
            continue;
        found->second.connection->send(frame);
        if (!found->second.connection->isOpen()) {
            // This must precede the flag, since identify() ignores a connection that has hung up.
            identify(id, 0);
            found->second.hungUp = true;
        }
    }
}

} // namespace host
