/*
 * Runs a ladder of questions for a single player: opening categories, asking, judging answers, and
 * selling stars or the end of a wait. For each command the player's progress is loaded, handed to
 * one handler and saved after it returns, so a handler only has to change the object. At most one
 * attempt is open at a time. It ends with a right answer or by failing, and a failure starts a
 * wait during which no new question can be started.
 */
#include "host/way/DoctorsWay.h"

#include "host/core/Phrases.h"
#include "host/core/Prices.h"

namespace host {
namespace {

constexpr Millis waitAfterFailure = 3min;
// Limits a single purchase: a category that lacks more stars than this cannot be bought open.
constexpr int mostStarsBought = 10;
// Categories with a higher id open in the same way but bring no reward.
constexpr int lastRewardedCategory = 8;

/// By the stars of a question.
constexpr Gain gainByStars[] = {{0, 0}, {10, 0}, {20, 1}, {30, 2}};

Task taskOf(const Request& request)
{
    return {request.fields.integer(0), request.fields.integer(1)};
}

} // namespace

void DoctorsWay::addCommands(Commands& commands)
{
    using Method = void (DoctorsWay::*)(Request&, WayProgress&);
    constexpr std::pair<const char*, Method> table[] = {
        {"gettasks", &DoctorsWay::listCategories}, {"gettask", &DoctorsWay::listTasks},
        {"starttask", &DoctorsWay::startTask},     {"answertask", &DoctorsWay::answerTask},
        {"removetasktime", &DoctorsWay::skipWait}, {"addtaskstars", &DoctorsWay::openCategory},
        {"gettaskqst", &DoctorsWay::viewTask},     {"addtaskstar", &DoctorsWay::buyStar},
    };
    for (const auto& entry : table) {
        // The method is copied into the lambda, because the table is gone by the time a command
        // arrives.
        commands.define(entry.first, {[this, method = entry.second](Request& request) {
                            WayProgress progress(ground.db, bank, request.player);
                            (this->*method)(request, progress);
                            // Reached only when the handler returns. A Refusal thrown on the way
                            // skips it, and the changes made to the progress are dropped.
                            progress.save();
                        }});
    }
}

/// Asking for a list is all that the app does when a player walks out of a question.
void DoctorsWay::listCategories(Request& request, WayProgress& progress)
{
    failAttempt(request.player, progress);
    const auto record = [&progress](const Theme& theme) {
        return join("/", {theme.id, theme.name, progress.starsNeeded(theme.id)});
    };
    request.reply(
        ReplyCode::wayCategoriesReply,
        {progress.starsRecord(), joinEach("!", bank.themes(), record), progress.extraStars});
}

/// Also during a wait, since this page is where the wait can be skipped.
void DoctorsWay::listTasks(Request& request, WayProgress& progress)
{
    // Checked before the attempt is failed, so a refused request leaves an open question as it
    // was.
    require(progress.isOpen(request.fields.integer(0)), ErrorCode::taskNotFoundError);
    failAttempt(request.player, progress);
    Values tasks;
    for (int number = 1; number <= Task::perCategory; ++number)
        tasks.push_back(join("/", {number, titleOf(number)}));
    request.reply(ReplyCode::categoryTasksReply, {join("!", tasks), secondsToWait(progress)});
}

void DoctorsWay::startTask(Request& request, WayProgress& progress)
{
    const Task task = taskOf(request);
    // Asking again for the open question resumes it, with the same order of answers and the tries
    // already used. Without this it would be failed below.
    if (progress.attempt && progress.attempt->task == task)
        return ask(request, *progress.attempt);
    const Question* question = task.in(bank);
    // A question opens only after the one before it has a star: number 4 needs at least one on
    // number 3, while number 1 needs just the open category.
    if (!question || !progress.isOpen(task.category)
        || (task.number > 1 && progress.stars({task.category, task.number - 1}) == 0))
        throw Refusal{ErrorCode::taskNotFoundError};
    // A question that has brought a star cannot be played again; further stars come from buyStar.
    require(progress.stars(task) == 0, ErrorCode::noAttemptsLeftError);
    // Turning to another question fails the open one. That sets a wait, so the test below then
    // turns the new question away too.
    failAttempt(request.player, progress);
    // This returns an error reply instead of throwing, so that a failure recorded just above is
    // still saved.
    if (secondsToWait(progress) > 0)
        return request.reply(ErrorCode::taskNotYetAvailableError, {secondsToWait(progress)});
    // The shuffled question is kept in the attempt, because the answer comes back as a number in
    // that order.
    ask(request,
        progress.attempt.emplace(WayProgress::Attempt{task, question->shuffled(ground.dice)}));
}

void DoctorsWay::answerTask(Request& request, WayProgress& progress)
{
    if (!progress.attempt)
        throw Refusal{ErrorCode::noAttemptsLeftError};
    // A copy, since the reset below destroys the original while its question and tries are still
    // needed.
    const WayProgress::Attempt attempt = *progress.attempt;
    const int answer = request.fields.integer(0);
    if (answer != attempt.question.right)
        return takeWrongAnswer(request, progress, answer);
    progress.attempt.reset();
    // The last argument is true only when no wrong answer came first; failAttempt passes false.
    society.answers.record(request.player, AskedIn::doctorsWay, attempt.question,
                           attempt.tried.isEmpty());
    // After one wrong answer two stars are left, which for a question without stars pays 20 points
    // and 1 coin.
    const Value won = awardStars(request.player, progress, attempt.task, attempt.starsLeft());
    request.reply(ReplyCode::taskRightAnswerReply,
                  {answer, attempt.starsLeft(), won, progress.starsRecord(), 0});
}

void DoctorsWay::skipWait(Request& request, WayProgress& progress)
{
    // Once the wait has run out nothing is charged, and the reply is the same.
    if (secondsToWait(progress) > 0)
        society.players.charge(request.player, price::skipWait);
    progress.waitUntil = 0ms;
    request.reply(ReplyCode::taskTimeRemovedReply);
}

void DoctorsWay::openCategory(Request& request, WayProgress& progress)
{
    // The category is worked out here and not read from the request, so only the next locked one
    // can be bought. 0 means that none is locked.
    const int category = progress.firstLockedCategory();
    const int missing = progress.starsMissing(category);
    require(category != 0 && missing <= mostStarsBought, ErrorCode::needMoreStarsError);
    society.players.charge(request.player, missing * price::missingStar);
    // Bought stars count towards every later category as well. With 7 stars of the 9 that the
    // second category needs, 2 are missing, so 2 are paid for and added.
    progress.extraStars += missing;
    rewardIfOpened(request.player, progress, category);
    request.reply(ReplyCode::categoryOpenedReply, {progress.extraStars});
}

void DoctorsWay::viewTask(Request& request, WayProgress& progress)
{
    const Question* question = taskOf(request).in(bank);
    // The right answer is shown only for a question that already has all three stars.
    if (!question || progress.stars(taskOf(request)) != Task::mostStars)
        throw Refusal{ErrorCode::taskNotFoundError};
    society.players.charge(request.player, price::viewQuestion);
    request.reply(ReplyCode::taskQuestionTextReply,
                  {join("!", {question->text, question->rightAnswer()})});
}

void DoctorsWay::buyStar(Request& request, WayProgress& progress)
{
    const Task task = taskOf(request);
    const int stars = progress.stars(task);
    // A star can be added only to a question that has one or two; the first must be won by
    // answering.
    require(stars > 0 && stars < Task::mostStars, ErrorCode::taskNotFoundError);
    society.players.charge(request.player, price::addStar);
    const Value won = awardStars(request.player, progress, task, stars + 1);
    request.reply(ReplyCode::taskStarAddedReply, {"", stars + 1, won, progress.starsRecord()});
}

void DoctorsWay::ask(Request& request, const WayProgress::Attempt& attempt)
{
    const Question& question = attempt.question;
    const QString picture = question.picture.isEmpty() ? QString() : "[img]" + question.picture;
    // The stars left are sent each time, so a resumed question shows what it can still bring.
    Values record{titleOf(attempt.task.number), asHtml(question.text) + picture,
                  attempt.starsLeft(), ""};
    for (const QString& answer : question.answers)
        record.emplace_back(asHtml(answer));
    request.reply(ReplyCode::taskQuestionReply, {join("!", record)});
}

/// The app sends every tap, so the same wrong answer twice costs one attempt. A number that names
/// no answer means that the time ran out.
void DoctorsWay::takeWrongAnswer(Request& request, WayProgress& progress, int answer)
{
    // The caller has made sure that there is an attempt.
    WayProgress::Attempt& attempt = progress.attempt.value();
    const bool timedOut = answer < 1 || answer > Question::answerCount;
    // Each wrong answer is kept as one digit and starsLeft counts the characters, so answer
    // numbers must stay below 10. Answers 2, 2 and 4 leave "24" and one star.
    if (!timedOut && !attempt.tried.contains(QString::number(answer)))
        attempt.tried += QString::number(answer);
    // Taken before failAttempt, which resets the attempt and leaves the reference above dangling.
    const int attemptsLeft = timedOut ? 0 : attempt.starsLeft();
    if (attemptsLeft == 0)
        failAttempt(request.player, progress);
    request.reply(ErrorCode::taskWrongAnswerError, {answer, attemptsLeft, secondsToWait(progress)});
}

void DoctorsWay::failAttempt(PlayerId player, WayProgress& progress)
{
    // Callers need not check for an attempt first, and a wait that is already running is not made
    // longer.
    if (!progress.attempt)
        return;
    society.answers.record(player, AskedIn::doctorsWay, progress.attempt->question, false);
    progress.attempt.reset();
    progress.waitUntil = ground.now() + waitAfterFailure;
}

Value DoctorsWay::awardStars(PlayerId player, WayProgress& progress, Task task, int stars)
{
    // Only the difference to the stars already paid for is due: going from 2 to 3 brings 10 points
    // and 1 coin, not 30 and 2.
    const Gain before = gainByStars[progress.stars(task)];
    const Gain gain{gainByStars[stars].points - before.points,
                    gainByStars[stars].coins - before.coins};
    // Must be read before the stars are set, because afterwards the category that they open no
    // longer counts as locked.
    const int locked = progress.firstLockedCategory();
    progress.setStars(task, stars);
    society.players.pay(player, gain);
    return join("/", {gain.points, gain.coins, rewardIfOpened(player, progress, locked)});
}

int DoctorsWay::rewardIfOpened(PlayerId player, const WayProgress& progress, int category)
{
    // Still locked, or beyond the rewarded ones; the 0 goes to the app in place of an id.
    if (!progress.isOpen(category) || category > lastRewardedCategory)
        return 0;
    society.rewards.grant(
        player, {category, ground.say(phrase::categoryOpened).arg(bank.themeName(category))});
    return category;
}

QString DoctorsWay::titleOf(int number) const
{
    return ground.say(phrase::questionTitle).arg(number);
}

int DoctorsWay::secondsToWait(const WayProgress& progress) const
{
    return secondsIn(progress.waitUntil - ground.now());
}

} // namespace host
