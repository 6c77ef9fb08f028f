#pragma once

#include "host/games/LiveStore.h"

namespace host {

/// Only one online tournament is on offer, under an id that no big tournament reaches.
inline constexpr int onlineTournamentId = 1'000'000;

/// Runs the four-player games and the online tournaments. The next question comes shortly after
/// the last answer, without waiting for the apps' countdowns.
class LiveGames {
public:
    static constexpr int onlineTournamentSeats = 8;

    LiveGames(Ground& ground, const Bank& bank, Society& society)
        : ground(ground), bank(bank), society(society), store(ground.db), scoring(ground, society)
    {
    }

    void addCommands(Commands& commands);

    void start(LiveKind kind, const QList<PlayerId>& players);
    bool isPlaying(PlayerId player) { return store.of(player).has_value(); }

    /// Disqualifies the player from the game they are in, if any.
    void leave(PlayerId player);
    void tick();

private:
    void answer(Request& request);
    void timeOut(Request& request);

    void ask(LiveGame& game);
    void takeAnswer(LiveGame& game, LiveGame::Seat& seat, int answer, Millis moment);
    void moveOnWhenAllAreDone(LiveGame& game, Millis pause);
    void saveOrAdvance(LiveGame& game);
    void finish(const LiveGame& game);

    Ground& ground;
    const Bank& bank;
    Society& society;
    LiveStore store;
    Scoring scoring;
};

} // namespace host
