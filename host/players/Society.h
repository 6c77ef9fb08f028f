#pragma once

#include "host/players/AnswerLog.h"
#include "host/players/HousePlayers.h"
#include "host/players/Rewards.h"
#include "host/players/Standings.h"
#include "host/players/Universities.h"

namespace host {

/// All that the host knows about its players, for the features that read and add to it.
struct Society {
    Society(Ground& ground, const Bank& bank)
        : players(ground), universities(ground), house(ground, players), events(ground),
          rewards(ground, events), answers(ground.db, bank), standings(ground.db, players)
    {
    }

    Players players;
    Universities universities;
    HousePlayers house;
    Events events;
    Rewards rewards;
    AnswerLog answers;
    Standings standings;
};

} // namespace host
