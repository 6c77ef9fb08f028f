/*
 * Answers the app's two tournament requests: the list for one subject and the bracket of one
 * tournament. Both read the store afresh and turn what they find into nested text, where each
 * depth has a separator of its own and fields are known by position alone. The order of fields and
 * the choice of separators are therefore a contract with the app. Players are looked up one by one
 * as the bracket is written, and names are put together from phrases.
 */
#include "host/tournaments/TournamentViews.h"

#include "host/core/Phrases.h"
#include "host/core/Prices.h"

namespace host {

using State = Tournament::State;

struct TournamentViews::Entry {
    /// The app lists only what is recruiting, and a bracket can be opened only from the list. So
    /// every entry claims that state, and its name tells the true one.
    Value record() const
    {
        // Only the hour of the start is sent, in UTC: a start at 18:30 UTC goes out as 18.
        return join("/", {id, name, price, places, "any", "any", "any", "any",
                          static_cast<int>(State::recruiting), 0, 0, joined, entrants, "", isOnline,
                          isOnline ? entrants : 0, inUtc(startsAt).time().hour()});
    }

    int id;
    QString name;
    int price;
    int places;
    qsizetype entrants;
    Millis startsAt;
    bool joined = false;
    bool isOnline = false;
};

void TournamentViews::addCommands(Commands& commands)
{
    commands.add(this, {
                           {"gettourns", &TournamentViews::list},
                           {"gettourn", &TournamentViews::showBracket},
                       });
}

void TournamentViews::list(Request& request)
{
    // This is all that the app sends when a player walks out of a live game.
    liveGames.leave(request.player);

    const Subject subject = subjectOf(request.fields.integer(0));
    Values entries;
    // The online tournament comes from no stored series, so it is put in by hand, ahead of the
    // others and under this subject only.
    if (subject == Subject::quiz)
        entries.push_back(onlineEntry().record());
    for (const Tournament& tournament : store.visibleTo(request.player)) {
        if (tournament.series().subject == subject)
            entries.push_back(bigEntry(tournament, request.player).record());
    }
    request.reply(ReplyCode::tournamentsReply, {join("!", entries)});
}

void TournamentViews::showBracket(Request& request)
{
    const Tournament tournament = store.get(request.fields.integer(0));
    // The last round must hold a match, since the column of the winner is taken from its first
    // one.
    const QList<Tournament::Round> rounds = store.bracket(tournament);
    // A bracket for four gives three columns: two matches, then one, then the winner.
    Values columns;
    for (const Tournament::Round& round : rounds)
        columns.push_back(roundRecord(round));
    // The winner stands in a round of one match of one place.
    columns.push_back(join("*", {join("!", {placeRecord({rounds.last().first().winner})})}));
    // From the outside in, "$" parts the fields of the reply, "[]" the columns, "*" the matches,
    // "!" the two places of a match and "/" the fields of a player.
    request.reply(ReplyCode::tournamentReply,
                  {join("$", {tournament.id, nameOf(tournament), static_cast<int>(tournament.state),
                              join("[]", columns), cupRewardId, ""})});
}

TournamentViews::Entry TournamentViews::onlineEntry()
{
    // The entrants here are the players who are searching at this moment, so the number can fall
    // as well as rise between two lists.
    return {.id = onlineTournamentId,
            .name = ground.say(phrase::onlineTournament),
            .price = price::onlineTournament,
            .places = LiveGames::onlineTournamentSeats,
            .entrants = searches.waitingFor(SearchMode::onlineTournament),
            .startsAt = ground.now(),
            .isOnline = true};
}

TournamentViews::Entry TournamentViews::bigEntry(const Tournament& tournament,
                                                 PlayerId viewer) const
{
    // Without entrants the present time stands in for the start.
    return {.id = tournament.id,
            .name = nameOf(tournament),
            .price = tournament.series().price,
            .places = tournament.series().places,
            .entrants = tournament.entrants.size(),
            .startsAt = tournament.entrants.isEmpty() ? ground.now() : tournament.startsAt,
            .joined = tournament.entrants.contains(viewer)};
}

QString TournamentViews::nameOf(const Tournament& tournament) const
{
    // Whatever is neither recruiting nor running takes the finished form.
    const Phrase& form = tournament.state == State::recruiting ? phrase::recruitingTournament
                         : tournament.state == State::running  ? phrase::runningTournament
                                                               : phrase::finishedTournament;
    // The first arg fills the lowest-numbered marker with the series' name and the second the next
    // with the edition, so every form must number them in that order.
    return ground.say(form).arg(ground.say(tournament.series().name)).arg(tournament.edition);
}

Value TournamentViews::roundRecord(const Tournament::Round& round)
{
    return joinEach("*", round, [this](const Tournament::Match& match) {
        return join("!", {placeRecord(match.places[0]), placeRecord(match.places[1])});
    });
}

Value TournamentViews::placeRecord(const Tournament::Place& place)
{
    // Player 0 marks a place that nobody has taken yet; a default player keeps the record's four
    // fields in position.
    const Player player = place.player != 0 ? players.get(place.player) : Player{};
    Values fields{player.login, player.avatar, player.university, player.town};
    // The test is whether there is a score, so a score of 0 is still sent. Without one the record
    // ends after four fields.
    if (place.score)
        fields.emplace_back(*place.score);
    return join("/", fields);
}

} // namespace host
