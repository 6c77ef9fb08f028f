#pragma once

#include "host/games/DuelStore.h"

namespace host {

/// Duels as the app's board and its list of games read them.
class DuelViews {
public:
    DuelViews(Ground& ground, Players& players) : ground(ground), players(players), store(ground.db)
    {
    }

    Value board(const Duel& duel);

    /// Empty for a game that is not the player's.
    Value boardIfSeated(int duelId, PlayerId player);

    Value runningGames(PlayerId player);
    Value finishedGames(PlayerId player);

private:
    Value list(const QList<Duel>& duels);
    Value listEntry(const Duel& duel);
    Value card(const Duel::Seat& seat);
    int secondsLeft(const Duel& duel) const;

    Ground& ground;
    Players& players;
    DuelStore store;
};

} // namespace host
