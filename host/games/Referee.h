#pragma once

#include "host/games/DuelStore.h"
#include "host/games/Searches.h"

namespace host {

/// Runs duels: starts them, takes answers, moves for the house players and watches the clock.
class Referee {
public:
    Referee(Ground& ground, const Bank& bank, Society& society, Searches& searches)
        : ground(ground), bank(bank), society(society), searches(searches), store(ground.db),
          scoring(ground, society)
    {
    }

    /// Whether one more game fits beside those that the player has running and the `coming` ones
    /// that are sure to start. House players have room for any number.
    bool hasRoomForGame(PlayerId player, int coming = 0);

    /// Refuses a person who has no room for one more game.
    void requireRoomForGame(PlayerId player, int coming = 0);

    /// People move before house players, and otherwise in this order. Returns the game's id.
    int start(DuelMode mode, Subject subject, QList<PlayerId> players);

    /// Draws the questions of the round and returns the first.
    Question openRound(const Duel& duel, int themeId);

    /// The same with a theme of the host's choice.
    Question openRound(const Duel& duel);

    /// Takes the mover's answer to the next question and ends a game that is played out.
    void takeAnswer(Duel& duel, const Question& question, int answer, Millis spent, Millis moment);

    void save(const Duel& duel);
    void tick();

private:
    bool houseIsToMove(const Duel& duel);
    Millis dueAt(const Duel& duel);
    void moveForHouse(Duel& duel);
    void finish(Duel& duel);

    Ground& ground;
    const Bank& bank;
    Society& society;
    Searches& searches;
    DuelStore store;
    Scoring scoring;
};

} // namespace host
