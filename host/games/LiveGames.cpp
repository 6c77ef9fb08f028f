/*
 * Runs games in which every seat faces the same question at once, with house players filling seats
 * beside people. Each question goes through ask, which sets a deadline; answers, time-outs and
 * departures mark seats as done or gone, and once nobody is awaited the deadline is drawn nearer.
 * saveOrAdvance then either stores the game or, past the deadline, goes on to the next question or
 * to finish. Every request and tick works on a copy loaded from the store, so each path must end
 * by saving or removing the game.
 */
#include "host/games/LiveGames.h"

#include "host/core/Phrases.h"

namespace host {
namespace {

using Seat = LiveGame::Seat;

/// Time to see the marks before the next question.
constexpr Millis pauseAfterAnswers = 3s;
constexpr Millis fastestHouseAnswer = 3s;
constexpr Millis slowestHouseAnswer = 9s;

// What differs between the kinds: the reply that carries a question, the number of questions in a
// game and the stakes it is settled with.
struct LiveRules {
    ReplyCode questionReply;
    int questionCount;
    Stakes stakes;
};

/// By `LiveKind`.
constexpr LiveRules rulesByKind[] = {
    {ReplyCode::otournQuestionReply, 5, {.endKind = 6, .winnerGets = {80, 12}, .drawsCount = true}},
    {ReplyCode::otnQuestionReply,
     7,
     {.endKind = 9,
      .winnerGets = {150, 30},
      .trophy = {medalRewardId, phrase::medal},
      .drawsCount = true}},
};

const LiveRules& rulesOf(LiveKind kind)
{
    return rulesByKind[static_cast<int>(kind)];
}

QString questionFrame(const LiveGame& game)
{
    Values record = game.question().pageFields(game.id);
    record.push_back(join("/", {game.number + 1, game.questions.size()}));
    return ok(rulesOf(game.kind).questionReply, {join("!", record)});
}

// Rests on the answer time that ask gives to house seats, so it is false for every seat until the
// first question has been asked.
bool isHouse(const Seat& seat)
{
    return seat.answersAt != 0ms;
}

// Charges the full answer time once; a seat that is already done is left as it is.
void miss(Seat& seat)
{
    if (!std::exchange(seat.done, true))
        seat.spent += answerTime;
}

} // namespace

void LiveGames::addCommands(Commands& commands)
{
    commands.add(this, {
                           {"ansotourn", &LiveGames::answer},
                           {"ansotournotn", &LiveGames::answer},
                           {"updateotourn", &LiveGames::timeOut},
                           {"updateotournotn", &LiveGames::timeOut},
                       });
}

void LiveGames::start(LiveKind kind, const QList<PlayerId>& players)
{
    LiveGame game{.id = store.newId(),
                  .kind = kind,
                  .questions = bank.drawMixed(rulesOf(kind).questionCount, ground.dice)};
    for (const PlayerId player : players)
        game.seats.append(Seat{player});
    ask(game);
}

void LiveGames::leave(PlayerId player)
{
    std::optional<LiveGame> game = store.of(player);
    if (!game)
        return;
    // The seat stays in the game, since finish still has to settle it as one who left.
    game->seatOf(player).gone = true;
    // With no person left to play for, the game is settled at once instead of letting the house
    // play on.
    if (std::ranges::all_of(game->seats,
                            [](const Seat& seat) { return seat.gone || isHouse(seat); }))
        return finish(*game);
    moveOnWhenAllAreDone(*game, pauseAfterAnswers);
    saveOrAdvance(*game);
}

void LiveGames::tick()
{
    for (LiveGame& game : store.due(ground.now())) {
        for (Seat& seat : game.seats) {
            // The planned moment is passed on, not the current one, so a late tick does not add to
            // the time the house player spent.
            if (isHouse(seat) && seat.isAwaited() && seat.answersAt <= ground.now())
                takeAnswer(game, seat, society.house.chooseAnswer(game.question()), seat.answersAt);
        }
        saveOrAdvance(game);
    }
}

void LiveGames::answer(Request& request)
{
    std::optional<LiveGame> game = store.of(request.player);
    if (!game)
        throw Refusal{ErrorCode::gameNotFoundError};
    Seat& seat = game->seatOf(request.player);
    require(!seat.done, ErrorCode::alreadyAnsweredError);
    const int chosen = request.fields.integer(0);
    request.reply(ReplyCode::onlineTournamentAnswerReply, {chosen, game->question().right});
    takeAnswer(*game, seat, chosen, ground.now());
    // Only saves: even if this was the last answer, the pause has yet to pass, and a later tick or
    // time-out moves the game on.
    store.save(*game);
}

/// The app's countdown has ended. If the host's is still young, the app has missed a question.
void LiveGames::timeOut(Request& request)
{
    std::optional<LiveGame> game = store.of(request.player);
    if (!game)
        return request.acknowledge();
    Seat& seat = game->seatOf(request.player);
    // Sends the current question again and leaves the seat awaited, so the player can still answer
    // it.
    if (!seat.done && ground.now() - game->askedAt < answerTime - answerLeeway)
        return ground.peers.send(request.connection, questionFrame(*game));
    request.acknowledge();
    miss(seat);
    // No pause here: if nobody is awaited any longer, the deadline becomes now and saveOrAdvance
    // goes on at once. While others are still thinking, nothing moves.
    moveOnWhenAllAreDone(*game, 0ms);
    saveOrAdvance(*game);
}

void LiveGames::ask(LiveGame& game)
{
    game.askedAt = ground.now();
    // The leeway leaves room for answers sent at the last moment to arrive.
    game.deadline = game.askedAt + answerTime + answerLeeway;
    for (Seat& seat : game.seats) {
        seat.done = false;
        // House seats get a fresh random moment, 3 to 9 seconds on, for tick to act upon. People
        // are sent the question, except those who have gone.
        if (society.players.get(seat.player).isHouse)
            seat.answersAt =
                game.askedAt + ground.dice.between(fastestHouseAnswer, slowestHouseAnswer);
        else if (!seat.gone)
            ground.peers.push(seat.player, questionFrame(game));
    }
    store.save(game);
}

void LiveGames::takeAnswer(LiveGame& game, Seat& seat, int answer, Millis moment)
{
    const bool right = answer == game.question().right;
    seat.done = true;
    seat.correct += right;
    // An answer that arrives within the leeway counts as the full answer time, and no more.
    seat.spent += std::clamp(moment - game.askedAt, 0ms, answerTime);
    society.answers.record(seat.player, AskedIn::game, game.question(), right);

    const Player player = society.players.get(seat.player);
    for (const Seat& other : std::as_const(game.seats)) {
        if (other.player != player.id && !other.gone)
            ground.peers.push(other.player, ok(ReplyCode::participantAnsweredReply,
                                               {player.login, player.avatar, right}));
    }
    moveOnWhenAllAreDone(game, pauseAfterAnswers);
}

// The deadline can only come nearer: if the last seat is done 10 seconds in, a pause of 3 sets it
// at 13 seconds, unless it was due sooner.
void LiveGames::moveOnWhenAllAreDone(LiveGame& game, Millis pause)
{
    if (std::ranges::none_of(game.seats, &Seat::isAwaited))
        game.deadline = std::min(game.deadline, ground.now() + pause);
}

void LiveGames::saveOrAdvance(LiveGame& game)
{
    if (ground.now() < game.deadline)
        return store.save(game);
    // Seats that never answered, including those of players who have gone, pay the full time
    // before ask clears their marks.
    std::ranges::for_each(game.seats, miss);
    // Questions count from 0, so with five of them the game finishes when the number reaches 5.
    if (++game.number < game.questions.size())
        ask(game);
    else
        finish(game);
}

// Settles all seats together, with those who left marked as such, and then removes the game, so
// that no later tick or request finds it.
void LiveGames::finish(const LiveGame& game)
{
    QList<Performance> performances;
    for (const Seat& seat : game.seats) {
        performances.append(
            {seat.player, seat.correct, seat.spent,
             seat.gone ? Performance::Ending::left : Performance::Ending::playedOut});
    }
    scoring.settle(Scoring::noBoard, rulesOf(game.kind).stakes, performances);
    store.remove(game);
}

} // namespace host
