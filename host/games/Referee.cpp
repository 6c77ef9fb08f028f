/*
 * Carries a duel from its start through the answers to its settlement. House moves pass through
 * the same takeAnswer that is open to callers, and it finishes a duel that is played out. Each
 * save also stores the time at which tick must look at the duel again: shortly after the last move
 * if a house player is next, else at the duel's deadline.
 */
#include "host/games/Referee.h"

namespace host {

constexpr int runningGamesLimit = 20;

// A house player keeps nobody waiting, yet is credited with a time that a person can beat.
constexpr Millis houseMoveDelay = 600ms;
constexpr Millis fastestHouseDuelAnswer = 5s;
constexpr Millis slowestHouseDuelAnswer = 16s;

bool Referee::hasRoomForGame(PlayerId player, int coming)
{
    // With 19 duels running one more fits, but not if another is already coming, as 19 + 1 is not
    // below 20.
    return society.players.get(player).isHouse
           || store.running(player).size() + coming < runningGamesLimit;
}

void Referee::requireRoomForGame(PlayerId player, int coming)
{
    require(hasRoomForGame(player, coming), ErrorCode::gamesLimitError);
}

int Referee::start(DuelMode mode, Subject subject, QList<PlayerId> players)
{
    bank.requireQuestions();
    // For example, house player, A, B becomes A, B, house player.
    std::stable_partition(players.begin(), players.end(),
                          [this](PlayerId player) { return !society.players.get(player).isHouse; });
    Duel duel{.id = store.newId(), .mode = mode, .subject = subject, .movedAt = ground.now()};
    const bool fanfare = duel.rules().label == DuelRules::Label::tournament;
    for (const PlayerId player : players) {
        duel.seats.append(Duel::Seat{player});
        searches.dropAll(player);
        ground.peers.push(player, ok(ReplyCode::gameStartsReply, {duel.id, fanfare}));
    }
    // Only after the seats are filled, because the due time depends on who is to move.
    save(duel);
    return duel.id;
}

Question Referee::openRound(const Duel& duel, int themeId)
{
    const QList<Question> questions = bank.draw(themeId, Duel::questionsPerRound, ground.dice);
    store.addQuestions(duel, questions);
    return questions.first();
}

Question Referee::openRound(const Duel& duel)
{
    return openRound(duel, bank.drawTheme(store.themesPlayed(duel), ground.dice));
}

void Referee::takeAnswer(Duel& duel, const Question& question, int answer, Millis spent,
                         Millis moment)
{
    const bool right = answer == question.right;
    // Recorded before the duel takes the answer, while mover still names the player who gave it.
    society.answers.record(duel.seats[duel.mover()].player, AskedIn::game, question, right);
    duel.recordAnswer(right, spent, moment);
    if (duel.isPlayedOut())
        finish(duel);
    save(duel);
}

void Referee::save(const Duel& duel)
{
    store.save(duel, dueAt(duel));
}

void Referee::tick()
{
    const Millis now = ground.now();
    for (Duel& duel : store.due(now)) {
        // A due duel that does not wait for a house player has reached its deadline.
        if (!houseIsToMove(duel)) {
            finish(duel);
            save(duel);
        }
        while (houseIsToMove(duel) && dueAt(duel) <= now)
            moveForHouse(duel);
    }
}

bool Referee::houseIsToMove(const Duel& duel)
{
    return !duel.isOver() && society.players.get(duel.seats[duel.mover()].player).isHouse;
}

Millis Referee::dueAt(const Duel& duel)
{
    return houseIsToMove(duel) ? duel.movedAt + houseMoveDelay : duel.deadline();
}

void Referee::moveForHouse(Duel& duel)
{
    const std::optional<Question> drawn = store.nextQuestion(duel);
    const Question question = drawn ? *drawn : openRound(duel);
    const int answer = society.house.chooseAnswer(question);
    takeAnswer(duel, question, answer,
               ground.dice.between(fastestHouseDuelAnswer, slowestHouseDuelAnswer), dueAt(duel));
}

/// A game that is not played out ends because its mover let the time run out.
void Referee::finish(Duel& duel)
{
    // The list follows the order of the seats, so that the mover's index and the indexes in the
    // outcome fit both. Nothing is saved here; takeAnswer and tick do that afterwards.
    QList<Performance> performances;
    for (const Duel::Seat& seat : duel.seats)
        performances.append({seat.player, seat.correct(), seat.spent});
    if (!duel.isPlayedOut())
        performances[duel.mover()].ending = Performance::Ending::timedOut;
    const Scoring::Outcome outcome = scoring.settle(duel.id, duel.rules().stakes, performances);
    for (int seat = 0; seat < duel.seats.size(); ++seat)
        duel.seats[seat].coins = outcome.coins[seat];
    duel.winner = outcome.winner;
    duel.movedAt = ground.now();
    store.dropQuestions(duel);
}

} // namespace host
