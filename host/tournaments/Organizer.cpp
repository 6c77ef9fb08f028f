/*
 * Runs the tournaments from entry to final. enter charges the player, and the first entry starts a
 * countdown; tick then begins each tournament whose time has come and starts the matches that have
 * both players. begin fills the free places, shuffles the entrants and opens the next edition of
 * the series. tick reads the tournaments from the store each time, so a change to one lasts only
 * if it is saved.
 */
#include "host/tournaments/Organizer.h"

#include "host/core/Phrases.h"

namespace host {

using State = Tournament::State;

constexpr Millis recruitingTime = 5s;

/// Lets the app open the end page of one game before the next is announced.
constexpr Millis pauseBetweenRounds = 4s;

Organizer::Organizer(Ground& ground, const Bank& bank, Society& society, Referee& referee)
    : ground(ground), bank(bank), society(society), referee(referee), store(ground.db)
{
    ground.transact([this] { store.openMissingEditions(); });
}

void Organizer::addCommands(Commands& commands)
{
    commands.add(this, {{"accepttourn", &Organizer::enter}});
}

void Organizer::tick()
{
    for (Tournament& tournament : store.active()) {
        if (tournament.state == State::recruiting && tournament.startsAt <= ground.now())
            begin(tournament);
        // This is no else branch: a tournament that began just above starts its first matches in
        // the same tick.
        if (tournament.state == State::running)
            startReadyMatches(tournament);
    }
}

void Organizer::enter(Request& request)
{
    bank.requireQuestions();
    Tournament tournament = store.get(request.fields.integer(0));
    // This comes before the state check, so an entrant of a running tournament hears that they
    // have already joined, not that it is full.
    require(!tournament.entrants.contains(request.player),
            ErrorCode::tournamentAlreadyAcceptedError);
    require(tournament.state == State::recruiting, ErrorCode::tournamentFullError);
    require(tournament.entrants.size() < tournament.series().places,
            ErrorCode::allPlacesTakenError);
    for (const Tournament& other : store.active())
        require(!isStillIn(request.player, other), ErrorCode::tournamentRunningError);
    // The charge follows the checks above, so an entry that they refuse costs nothing.
    society.players.charge(request.player, tournament.series().price);
    // active() skips a start time of 0, so setting it also brings the tournament into tick's loop.
    if (tournament.entrants.isEmpty())
        tournament.startsAt = ground.now() + recruitingTime;
    tournament.entrants.append(request.player);
    store.save(tournament);
    request.reply(ReplyCode::tournamentAcceptedReply);
}

bool Organizer::isStillIn(PlayerId player, const Tournament& tournament)
{
    const auto endedIn = [player](const Tournament::Round& round) {
        return std::ranges::any_of(
            round, [player](const auto& match) { return match.knockedOut(player); });
    };
    // A player who is waiting for the next match still counts as in; only a lost match ends it
    // early.
    return tournament.entrants.contains(player)
           && std::ranges::none_of(store.bracket(tournament), endedIn);
}

void Organizer::begin(Tournament& tournament)
{
    const QString news =
        ground.say(phrase::tournamentBegan).arg(ground.say(tournament.series().name));
    // The news goes out before the house fills up the list, so it reaches those who entered.
    for (const PlayerId player : std::as_const(tournament.entrants))
        society.events.add(player, EventType::news, news);
    tournament.entrants = society.house.fill(tournament.entrants, tournament.series().places);
    ground.dice.shuffle(tournament.entrants);
    tournament.state = State::running;
    store.save(tournament);
    // The save must come first: openMissingEditions looks for a stored recruiting edition and
    // would still find this one.
    store.openMissingEditions();
}

void Organizer::startReadyMatches(Tournament& tournament)
{
    const QList<Tournament::Round> rounds = store.bracket(tournament);
    for (int round = 0; round < rounds.size(); ++round) {
        // Eight places give rounds of 4, 2 and 1 matches, and the single one is the final.
        const DuelMode mode =
            rounds[round].size() == 1 ? DuelMode::tournamentFinal : DuelMode::tournament;
        for (int slot = 0; slot < rounds[round].size(); ++slot) {
            const Tournament::Match& match = rounds[round][slot];
            if (match.isReady() && match.pairedAt + pauseBetweenRounds <= ground.now())
                store.addMatch(tournament, round, slot,
                               referee.start(mode, tournament.series().subject,
                                             {match.places[0].player, match.places[1].player}));
        }
    }
    // The final's winner stays 0 until its duel is decided, so the tournament is closed in a later
    // tick than the one that starts the final.
    if (rounds.last().first().winner != 0) {
        tournament.state = State::finished;
        store.save(tournament);
    }
}

} // namespace host
