#pragma once

#include "host/games/DuelStore.h"
#include "host/tournaments/Tournament.h"

namespace host {

class TournamentStore {
public:
    explicit TournamentStore(Database& db) : db(db), duels(db) {}

    /// Opens the next edition of every series that has none recruiting.
    void openMissingEditions();
    void save(const Tournament& tournament);

    /// Refuses an id that no tournament has.
    Tournament get(int id);

    /// Those that are running or about to start.
    QList<Tournament> active();

    /// Those that are not finished, and the last that the player finished of each series.
    QList<Tournament> visibleTo(PlayerId player);

    void addMatch(const Tournament& tournament, int round, int slot, int duelId);

    /// From the first round to the final, as the entrants and their duels make it.
    QList<Tournament::Round> bracket(const Tournament& tournament);

private:
    QList<Tournament> readAll(const std::vector<Row>& rows);
    void fillFromDuel(Tournament::Match& match, int duelId);

    Database& db;
    DuelStore duels;
};

} // namespace host
