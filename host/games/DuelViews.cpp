/*
 * Turns duels into the delimited text that the app reads, for one board or for a list of games.
 * Both records are positional: seats are padded to a fixed number of fields, so that what follows
 * them keeps its place whether two or four play. The methods only read, loading games through the
 * store and names through players.
 */
#include "host/games/DuelViews.h"

namespace host {
namespace {

constexpr int finishedGamesListed = 10;
constexpr size_t seatsOnBoard = 6;
constexpr size_t seatsInList = 4;

// Marks come out by round, with 0 for a question not yet answered: "12" is padded to "120000000"
// and gives 1/2/0, 0/0/0 and 0/0/0, joined by "[]".
Value results(const Duel::Seat& seat)
{
    const QString marks = seat.marks.leftJustified(Duel::questionCount, u'0');
    Values rounds;
    for (int first = 0; first < marks.size(); first += Duel::questionsPerRound) {
        rounds.push_back(joinEach("/", marks.mid(first, Duel::questionsPerRound),
                                  [](QChar mark) { return QString(mark); }));
    }
    return join("[]", rounds);
}

// Counts seats from 1, leaving 0 for a game that has no winner yet.
int winnerNumber(const Duel& duel)
{
    return duel.winner.value_or(-1) + 1;
}

} // namespace

Value DuelViews::board(const Duel& duel)
{
    Values fields{duel.id};
    for (const Duel::Seat& seat : duel.seats)
        fields.push_back(card(seat));
    // One field for the id and six for seats; with two players, four stay empty.
    fields.resize(1 + seatsOnBoard, "");
    // A finished game has no current round for the app to put a clock on.
    fields.insert(fields.end(), {duel.isOver() ? 0 : duel.round() + 1, duel.mover() + 1, "", "",
                                 joinEach("*", duel.seats, results), secondsLeft(duel),
                                 winnerNumber(duel), duel.isOver() ? unixSeconds(duel.movedAt) : 0,
                                 joinEach(",", duel.seats, std::mem_fn(&Duel::Seat::coins))});
    return join("!", fields);
}

// Unlike DuelStore::of, answers with an empty value instead of refusing.
Value DuelViews::boardIfSeated(int duelId, PlayerId player)
{
    const std::optional<Duel> duel = store.find(duelId);
    return duel && duel->seatOf(player) ? board(*duel) : "";
}

Value DuelViews::runningGames(PlayerId player)
{
    return list(store.running(player));
}

Value DuelViews::finishedGames(PlayerId player)
{
    return list(store.lastFinished(player, finishedGamesListed));
}

Value DuelViews::list(const QList<Duel>& duels)
{
    return joinEach("!", duels, [this](const Duel& duel) { return listEntry(duel); });
}

Value DuelViews::listEntry(const Duel& duel)
{
    Values fields{duel.id};
    for (const Duel::Seat& seat : duel.seats)
        fields.emplace_back(players.loginOf(seat.player));
    fields.resize(1 + seatsInList, "");
    fields.insert(fields.end(), {duel.progress(), static_cast<int>(duel.rules().label),
                                 secondsLeft(duel), duel.mover() + 1, winnerNumber(duel)});
    return join("/", fields);
}

Value DuelViews::card(const Duel::Seat& seat)
{
    const Player player = players.get(seat.player);
    return join("[]", {player.login, player.avatar, player.university, player.town});
}

/// In whole minutes, as the app shows it: it redraws whenever the text differs.
int DuelViews::secondsLeft(const Duel& duel) const
{
    if (duel.isOver())
        return 0;
    // With 61 seconds left this gives 120, and a deadline already past gives 0.
    return secondsIn(std::chrono::ceil<std::chrono::minutes>(duel.deadline() - ground.now()));
}

} // namespace host
