#pragma once

#include "host/core/Connection.h"
#include "host/core/Limits.h"

namespace host {

/// How fast each player and each address may send commands, over all their links. A command over
/// either rate waits its turn; a sender whose commands keep waiting is hung up on.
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
    bool mayWait(const Sender& sender, bool heldByPlayer, Millis now);

    RateLimit<PlayerId> players;
    RateLimit<QHostAddress> addresses;
    RateLimit<PlayerId> playersHeld;
    RateLimit<QHostAddress> addressesHeld;
};

} // namespace host
