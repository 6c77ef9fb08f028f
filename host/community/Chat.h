#pragma once

#include "host/core/Commands.h"
#include "host/core/Limits.h"
#include "host/players/Players.h"

namespace host {

/// Relays messages. It keeps none: the sender's app holds those for a player who is away, and
/// those that come faster than a person writes, which it sends again later at its own pace.
class Chat {
public:
    Chat(Ground& ground, Players& players, const Limits& limits)
        : ground(ground), players(players), pairs(limits.chatMessages)
    {
    }

    void addCommands(Commands& commands);

private:
    void relay(Request& request);
    void confirmPlayer(Request& request);
    void tellPartnersOnline(Request& request);
    void tellRecipientsOnline(Request& request);

    Value onlineFlags(const Request& request);

    Ground& ground;
    Players& players;

    /// Keyed by the sender and the recipient.
    RateLimit<std::pair<PlayerId, PlayerId>> pairs;
};

} // namespace host
