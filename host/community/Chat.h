#pragma once

#include "host/core/Commands.h"
#include "host/players/Players.h"

namespace host {

/// Relays messages. It keeps none: the sender's app holds those for a player who is away.
class Chat {
public:
    Chat(Ground& ground, Players& players) : ground(ground), players(players) {}

    void addCommands(Commands& commands);

private:
    void relay(Request& request);
    void confirmPlayer(Request& request);
    void tellPartnersOnline(Request& request);
    void tellRecipientsOnline(Request& request);

    Value onlineFlags(const Request& request);

    Ground& ground;
    Players& players;
};

} // namespace host
