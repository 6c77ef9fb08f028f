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
        : ground(ground), players(players), pairs(limits.chatMessages),
          recipients(limits.incomingChatMessages)
    {
    }

    void addCommands(Commands& commands);

private:
    void relay(Request& request);
    void confirmPlayer(Request& request);
    void tellPartnersOnline(Request& request);
    void tellRecipientsOnline(Request& request);

    bool mayDeliver(PlayerId sender, const Player& recipient);
    Value onlineFlags(const Request& request);

    Ground& ground;
    Players& players;

    /// Keyed by the sender and the recipient.
    RateLimit<std::pair<PlayerId, PlayerId>> pairs;
    RateLimit<PlayerId> recipients;
};

} // namespace host
