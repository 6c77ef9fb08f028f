#pragma once

#include "host/games/LiveGames.h"
#include "host/games/Referee.h"

namespace host {

/// Turns searches into games: at once when there are people enough, and otherwise after a few
/// seconds with house players in the free seats.
class Matchmaker {
public:
    struct Offer;

    Matchmaker(Ground& ground, const Bank& bank, Society& society, Searches& searches,
               Referee& referee, LiveGames& liveGames)
        : ground(ground), bank(bank), society(society), searches(searches), referee(referee),
          liveGames(liveGames)
    {
    }

    void addCommands(Commands& commands);
    void tick();

private:
    void startSearch(const Offer& offer, Request& request);
    void stopSearch(const Offer& offer, Request& request);
    void countWaiting(Request& request);

    void checkEntry(const Offer& offer, const Request& request);
    void stopLiveSearches(PlayerId player);
    bool startReadyGame();
    void startGame(const Offer& offer, const QList<PlayerId>& people);
    bool takeFee(PlayerId player, int price);

    Ground& ground;
    const Bank& bank;
    Society& society;
    Searches& searches;
    Referee& referee;
    LiveGames& liveGames;
};

} // namespace host
