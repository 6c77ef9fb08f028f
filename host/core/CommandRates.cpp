/*
 * Decides for each command whether it goes now, waits or ends the link, by drawing on allowances
 * kept per player and per address.
 */
#include "host/core/CommandRates.h"

namespace host {

CommandRates::CommandRates(const Limits& limits)
    : players(limits.playerCommands), addresses(limits.addressCommands),
      playersAt(limits.addressPlayerCommands), playersHeld(limits.heldCommands),
      addressesHeld(limits.heldCommands)
{
}

CommandRates::Verdict CommandRates::admit(const Sender& sender, Millis now, bool waitedBefore)
{
    if (sender.player == 0)
        return admitFrom(addresses, addressesHeld, sender.address, now, waitedBefore);
    // A player who waits only for the others behind its address loses none of its patience.
    if (const Millis wait = playersAt.wait(sender.address, now); wait > 0ms)
        return {Turn::later, wait};
    const Verdict verdict = admitFrom(players, playersHeld, sender.player, now, waitedBefore);
    // Only a command that really goes counts towards the ceiling of its address; one held back by
    // the player's own rate leaves it untouched.
    if (verdict.turn == Turn::now)
        playersAt.take(sender.address, now);
    return verdict;
}

template <class Key>
CommandRates::Verdict CommandRates::admitFrom(RateLimit<Key>& rate, RateLimit<Key>& held,
                                              const Key& key, Millis now, bool waitedBefore)
{
    if (rate.take(key, now))
        return {Turn::now};
    // The first wait of a command draws on a second allowance, and once that is used up the
    // verdict is never.
    if (!waitedBefore && !held.take(key, now))
        return {Turn::never};
    return {Turn::later, rate.wait(key, now)};
}

} // namespace host
