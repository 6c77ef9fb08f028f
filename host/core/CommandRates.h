#pragma once

#include "host/core/Connection.h"
#include "host/core/Limits.h"

namespace host {

/// How fast each player, and each address for the commands that show no player, may send commands,
/// over all their links. Players behind one address, as on a campus, are each held to their own
/// rate and not to a share of the address's, since each had to sign in; all of them together only
/// to a ceiling far above what a campus sends. A command over its rate waits its turn; a sender
/// whose commands keep waiting is hung up on.
class CommandRates {
public:
    explicit CommandRates(const Limits& limits);

    /// Who sent a command. The player is 0 while neither the command nor its link has shown a good
    /// key.
    struct Sender {
        PlayerId player;
        QHostAddress address;
    };

    enum class Turn { now, later, never };

    struct Verdict {
        Turn turn;
        Millis wait = 0ms;
    };

    /// Whether a command may go now, and if not, how long it waits. A command that already waited
    /// is not counted against its sender again.
    Verdict admit(const Sender& sender, Millis now, bool waitedBefore);

private:
    template <class Key>
    static Verdict admitFrom(RateLimit<Key>& rate, RateLimit<Key>& held, const Key& key, Millis now,
                             bool waitedBefore);

    RateLimit<PlayerId> players;
    RateLimit<QHostAddress> addresses;
    RateLimit<QHostAddress> playersAt;
    RateLimit<PlayerId> playersHeld;
    RateLimit<QHostAddress> addressesHeld;
};

} // namespace host
