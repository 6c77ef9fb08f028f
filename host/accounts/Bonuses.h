#pragma once

#include "host/core/Commands.h"
#include "host/players/Players.h"

namespace host {

/// Coins without a game: the rewarded video and the daily bonus.
class Bonuses {
public:
    Bonuses(Ground& ground, Players& players) : ground(ground), players(players) {}

    void addCommands(Commands& commands);

private:
    void allowVideo(Request& request);
    void rewardVideo(Request& request);
    void giveDailyBonus(Request& request);

    Ground& ground;
    Players& players;
};

} // namespace host
