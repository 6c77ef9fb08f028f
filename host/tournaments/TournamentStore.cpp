/*
 * Stores tournaments, their entrants and the duels of their matches, and works out the bracket
 * from them. Pairings and winners are not saved with the tournament: bracket lays out the first
 * round from the order of the entrants, fills in results from the duels and derives each later
 * round from the winners. That order therefore has to stay fixed once matches have been added.
 */
#include "host/tournaments/TournamentStore.h"

namespace host {
namespace {

using State = Tournament::State;
using Round = Tournament::Round;

Round firstRound(const Tournament& tournament)
{
    Round round(tournament.series().places / 2);
    for (int place = 0; place < tournament.entrants.size(); ++place)
        round[place / 2].places.at(place % 2).player = tournament.entrants[place];
    return round;
}

/// Empty after the final.
Round roundAfter(const Round& previous)
{
    Round round(previous.size() / 2);
    // The winners of slots 2 and 3 meet in slot 1. A match not yet decided passes on 0, which
    // leaves the place free.
    for (int slot = 0; slot < round.size() * 2; ++slot) {
        Tournament::Match& match = round[slot / 2];
        match.places.at(slot % 2).player = previous[slot].winner;
        match.pairedAt = std::max(match.pairedAt, previous[slot].decidedAt);
    }
    return round;
}

} // namespace

void TournamentStore::openMissingEditions()
{
    for (int series = 0; series < std::ssize(allSeries); ++series) {
        // A series with three stored tournaments gets edition 4, unless one of them is still
        // recruiting.
        db.run("INSERT INTO tournaments (series, edition, state) "
               "SELECT ?, 1 + (SELECT count(*) FROM tournaments WHERE series = ?), ? "
               "WHERE NOT EXISTS (SELECT 1 FROM tournaments WHERE series = ? AND state = ?)",
               series, series, State::recruiting, series, State::recruiting);
    }
}

void TournamentStore::save(const Tournament& tournament)
{
    db.run("UPDATE tournaments SET state = ?, starts_at = ? WHERE id = ?", tournament.state,
           tournament.startsAt, tournament.id);
    // Places are written over and none are deleted, so the list may grow or change order but must
    // not shrink.
    for (int place = 0; const PlayerId player : tournament.entrants)
        db.run("REPLACE INTO entrants VALUES (?, ?, ?)", tournament.id, place++, player);
}

Tournament TournamentStore::get(int id)
{
    const QList<Tournament> found = readAll(db.rows("SELECT * FROM tournaments WHERE id = ?", id));
    require(!found.isEmpty(), ErrorCode::tournamentNotFoundError);
    return found.first();
}

QList<Tournament> TournamentStore::active()
{
    // An edition that nobody has joined has no start time and is left out.
    return readAll(
        db.rows("SELECT * FROM tournaments WHERE state < ? AND starts_at > 0", State::finished));
}

QList<Tournament> TournamentStore::visibleTo(PlayerId player)
{
    // Of the finished tournaments that the player entered, the latest of each series is kept.
    // Running ones come first, then recruiting, then finished, since the states are numbered 1 to
    // 3.
    return readAll(db.rows("SELECT * FROM tournaments WHERE state < ? OR id IN "
                           "(SELECT max(id) FROM tournaments JOIN entrants ON tournament = id "
                           "WHERE player = ? AND state = ? GROUP BY series) "
                           "ORDER BY state = ? DESC, state, series",
                           State::finished, player, State::finished, State::running));
}

void TournamentStore::addMatch(const Tournament& tournament, int round, int slot, int duelId)
{
    db.run("INSERT INTO matches VALUES (?, ?, ?, ?)", tournament.id, round, slot, duelId);
}

QList<Round> TournamentStore::bracket(const Tournament& tournament)
{
    QList<Round> rounds;
    for (Round round = firstRound(tournament); !round.isEmpty(); round = roundAfter(round)) {
        // Until the append below, rounds.size() is the index of the round in hand. Results must be
        // filled in before the loop steps on, since roundAfter reads the winners.
        for (const Row& match : db.rows("SELECT * FROM matches WHERE tournament = ? AND round = ?",
                                        tournament.id, rounds.size()))
            fillFromDuel(round[match.integer("slot")], match.integer("duel"));
        rounds.append(round);
    }
    return rounds;
}

QList<Tournament> TournamentStore::readAll(const std::vector<Row>& rows)
{
    QList<Tournament> tournaments;
    for (const Row& row : rows) {
        const int id = row.integer("id");
        tournaments.append(
            {id, row.integer("series"), row.integer("edition"), row.as<State>("state"),
             row.time("starts_at"),
             db.column<PlayerId>("SELECT player FROM entrants WHERE tournament = ? ORDER BY place",
                                 id)});
    }
    return tournaments;
}

void TournamentStore::fillFromDuel(Tournament::Match& match, int duelId)
{
    const Duel duel = duels.find(duelId).value();
    match.started = true;
    for (Tournament::Place& place : match.places)
        place.score = duel.seatOf(place.player)->correct();
    // duel.winner is a seat number, not a player id. While it is unset, the match keeps winner 0
    // and the place in the next round stays free.
    if (duel.winner) {
        match.winner = duel.seats[*duel.winner].player;
        match.decidedAt = duel.movedAt;
    }
}

} // namespace host
