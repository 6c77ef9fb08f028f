/*
 * Handles the commands of a person's turn in a duel. Each handler loads the duel afresh, checks
 * through onTurn, atThemeChoice or openQuestion that the game is at the right point, and then
 * changes, saves and replies. The usual path is play, which offers themes or asks a question, then
 * chooseTheme, which opens the round, then answer; play has to come again before the next answer.
 * Duel::step carries the offer, the clock and the removed answer between requests.
 */
#include "host/games/DuelTurns.h"

#include "host/core/Prices.h"

namespace host {

// Takes the place of whatever lies outside 1 to Question::answerCount and of each answer that
// comes too late.
constexpr int noAnswer = 5;

void DuelTurns::addCommands(Commands& commands)
{
    commands.add(this, {
                           {"getgame", &DuelTurns::showBoard},
                           {"startplay", &DuelTurns::play},
                           {"choosethm", &DuelTurns::chooseTheme},
                           {"changethm", &DuelTurns::changeThemes},
                           {"ansqst", &DuelTurns::answer},
                           {"delwrongqst", &DuelTurns::removeWrongAnswer},
                       });
}

/// Leaves an open question open: a player who walks out of one asks for the board first and gives
/// up the answer after.
void DuelTurns::showBoard(Request& request)
{
    request.reply(ReplyCode::gameReply,
                  {views.board(store.of(request.player, request.fields.integer(0)))});
}

/// Both the board's Play button and the Next overlay send this. Asked again, as after a lost link,
/// it brings the same themes or the same question.
void DuelTurns::play(Request& request)
{
    Duel duel = store.of(request.player, request.fields.integer(0));
    if (!duel.isTurnOf(request.player)) {
        // Outside their turn, players see the end of the round only if the game is over or they
        // have answered something; one who has yet to answer at all is refused.
        require(duel.isOver() || duel.seatOf(request.player)->answered() > 0,
                ErrorCode::notYourTurnError);
        return request.reply(ReplyCode::roundOverReply, {duel.id, duel.round()});
    }
    // A stored question means that the round is already open, so neither themes nor new questions
    // are drawn.
    if (const std::optional<Question> question = store.nextQuestion(duel))
        return ask(request, duel, *question);
    if (duel.subject == Subject::accreditation)
        return ask(request, duel, referee.openRound(duel));
    // Draws only when the bank does not find the first offered theme, as before the first offer,
    // where it is 0. Otherwise the saved pair is shown again.
    if (!bank.find(duel.step.offeredThemes[0]))
        drawOffer(duel);
    offerThemes(request, duel);
}

void DuelTurns::chooseTheme(Request& request)
{
    Duel duel = atThemeChoice(request);
    const int position = request.fields.integer(1);
    require(position == 1 || position == 2, ErrorCode::themeNotFoundError);
    // The app counts the two themes from 1, the array from 0.
    ask(request, duel, referee.openRound(duel, duel.step.offeredThemes.at(position - 1)));
}

/// Once a round; a repeated request costs nothing and changes nothing.
void DuelTurns::changeThemes(Request& request)
{
    Duel duel = atThemeChoice(request);
    // The flag is set on this copy first, and the save in drawOffer stores it together with the
    // new pair.
    if (!std::exchange(duel.step.refreshed, true)) {
        players.charge(request.player, price::themeRefresh);
        drawOffer(duel);
    }
    offerThemes(request, duel);
}

/// An answer that comes after the question's time is judged as the app's time-out answer is, so
/// that a changed app cannot think for as long as the move lasts.
void DuelTurns::answer(Request& request)
{
    Duel duel = onTurn(request);
    const Question question = openQuestion(duel);
    const int given = request.fields.integer(1);
    const bool isAnswer = given >= 1 && given <= Question::answerCount;
    const int chosen = isAnswer && duel.isInTime(ground.now()) ? given : noAnswer;
    request.reply(chosen == question.right ? ReplyCode::rightAnswerReply
                                           : ReplyCode::wrongAnswerReply,
                  {duel.id, chosen, question.right});
    // A missed question costs the full answer time, however early the app gave it up.
    const Millis spent = chosen == noAnswer ? answerTime : ground.now() - duel.step.askedAt;
    referee.takeAnswer(duel, question, chosen, spent, ground.now());
}

void DuelTurns::removeWrongAnswer(Request& request)
{
    Duel duel = onTurn(request);
    const Question question = openQuestion(duel);
    // One removal a question: the number stays in the step until recordAnswer clears it.
    require(duel.step.removedAnswer == 0, ErrorCode::allWrongAnswersRemovedError);
    players.charge(request.player, price::wrongAnswerRemoval);
    duel.step.removedAnswer = question.anyWrong(ground.dice);
    // Saved so that asking for the same question again shows the same answer removed.
    referee.save(duel);
    request.reply(ReplyCode::wrongAnswerRemovedReply, {duel.step.removedAnswer});
}

Duel DuelTurns::onTurn(const Request& request)
{
    Duel duel = store.of(request.player, request.fields.integer(0));
    require(duel.isTurnOf(request.player), ErrorCode::notYourTurnError);
    return duel;
}

// The theme can be chosen only between two points: play has drawn an offer, and the round has no
// questions yet.
Duel DuelTurns::atThemeChoice(const Request& request)
{
    Duel duel = onTurn(request);
    require(!store.nextQuestion(duel), ErrorCode::themeAlreadyChosenError);
    require(duel.step.offeredThemes[0] != 0, ErrorCode::themeNotFoundError);
    return duel;
}

// A zero askedAt means that the next question has not been shown. If the mover has answered
// before, the request is taken for a repeat of that answer; otherwise there was no question to
// answer.
Question DuelTurns::openQuestion(const Duel& duel)
{
    require(duel.step.askedAt != 0ms, duel.nextQuestion() > 0 ? ErrorCode::alreadyAnsweredError
                                                              : ErrorCode::questionNotFoundError);
    return store.nextQuestion(duel).value();
}

void DuelTurns::drawOffer(Duel& duel)
{
    std::array<int, 2>& offer = duel.step.offeredThemes;
    // Avoids the themes already played and the pair now on offer, so a refresh asks the bank for
    // two others. Each drawn theme joins the list, to keep the second from matching the first.
    QList<int> avoided = store.themesPlayed(duel) << offer[0] << offer[1];
    for (int& theme : offer) {
        theme = bank.drawTheme(avoided, ground.dice);
        avoided.append(theme);
    }
    referee.save(duel);
}

void DuelTurns::offerThemes(Request& request, const Duel& duel)
{
    const auto theme = [this](int id) { return join("/", {id, bank.themeName(id)}); };
    const auto [first, second] = duel.step.offeredThemes;
    request.reply(
        ReplyCode::chooseThemeReply,
        {duel.id, join("!", {duel.id, theme(first), theme(second), duel.step.refreshed})});
}

void DuelTurns::ask(Request& request, Duel& duel, const Question& question)
{
    // The clock starts only the first time; asking again after a lost link does not give more
    // time.
    if (duel.step.askedAt == 0ms) {
        duel.step.askedAt = ground.now();
        referee.save(duel);
    }
    // Counts within the round from 1: question 4, counted from 0, is number 2. The theme's name
    // goes only with number 1.
    const int number = duel.nextQuestion() % Duel::questionsPerRound + 1;
    Values record = question.pageFields(duel.id);
    record.insert(record.end(), {number, duel.step.removedAnswer});
    request.reply(ReplyCode::gameQuestionReply,
                  {duel.id, join("!", record), number == 1 ? bank.themeName(question.theme) : ""});
}

} // namespace host
