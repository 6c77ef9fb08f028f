#include "host/core/CommandRates.h"

namespace host {

CommandRates::CommandRates(const Limits& limits)
    : players(limits.playerCommands), addresses(limits.addressCommands),
      playersHeld(limits.heldCommands), addressesHeld(limits.heldCommands)
{
}

CommandRates::Verdict CommandRates::admit(const Sender& sender, Millis now, bool waitedBefore)
{
    const Millis playerWait = sender.player != 0 ? players.wait(sender.player, now) : 0ms;
    const Millis addressWait = addresses.wait(sender.address, now);
    if (playerWait == 0ms && addressWait == 0ms) {
        if (sender.player != 0)
            players.take(sender.player, now);
        addresses.take(sender.address, now);
        return {Turn::now};
    }
    if (!waitedBefore && !mayWait(sender, playerWait > 0ms, now))
        return {Turn::never};
    return {Turn::later, std::max(playerWait, addressWait)};
}

/// A player within its own rate who waits only for its neighbours on the address is no flooder, and
/// keeps its link.
bool CommandRates::mayWait(const Sender& sender, bool heldByPlayer, Millis now)
{
    if (heldByPlayer)
        return playersHeld.take(sender.player, now);
    return sender.player != 0 || addressesHeld.take(sender.address, now);
}

} // namespace host
