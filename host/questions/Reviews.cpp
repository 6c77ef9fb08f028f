/*
 * Handles comments, votes and complaints about questions. Comments and votes find their question
 * through base.named, which reads fields 0 and 1, so their own input starts at field 2. A
 * complaint names no question: report takes the last one that the player was asked in that place
 * and copies it into the reports theme. Its text goes through addComment like any other comment,
 * so it can be read as a comment on the copy.
 */
#include "host/questions/Reviews.h"

#include "host/core/Phrases.h"
#include "host/core/Typed.h"

namespace host {

constexpr int commentsListed = 100;

void Reviews::addCommands(Commands& commands)
{
    commands.add(this, {
                           {"getuqcomm", &Reviews::listComments},
                           {"senduqcomm", &Reviews::comment},
                           {"getuqrank", &Reviews::showRank},
                           {"setuqrank", &Reviews::vote},
                           {"reportqst", &Reviews::reportGameQuestion},
                           {"reportqsttask", &Reviews::reportWayQuestion},
                       });
}

void Reviews::listComments(Request& request)
{
    // The join takes the login from players, so a comment whose author has no row there is not
    // listed.
    const std::vector<Row> comments =
        ground.db.rows("SELECT login, text FROM comments JOIN players ON players.id = author "
                       "WHERE question = ? ORDER BY comments.id DESC LIMIT ?",
                       base.named(request).integer("id"), commentsListed);
    const auto record = [](const Row& row) {
        return join("!", {row.text("login"), row.text("text")});
    };
    request.reply(ReplyCode::commentsReply, {joinEach("*", comments, record)});
}

void Reviews::comment(Request& request)
{
    const Row question = base.named(request);
    addComment(question.integer("id"), request.player,
               typed::cut(request.fields.text(2), typed::comment));
    // The deed follows addComment, so a blank comment is refused before the author hears of it.
    // Commenting on one's own question gives no deed.
    if (const PlayerId author = question.integer("author"); author != request.player)
        society.events.addDeed(
            author, request.player, Deed::commented,
            ground.say(phrase::commented).arg(society.players.loginOf(request.player)));
    request.reply(ReplyCode::commentSentReply);
}

void Reviews::showRank(Request& request)
{
    const Row question = base.named(request);
    // The reply's second value is "1" when this player may not vote: it is their own question, or
    // their vote is already stored.
    const bool mayVote =
        question.integer("author") != request.player
        && ground.db.integer("SELECT 1 FROM votes WHERE question = ? AND player = ?",
                             question.integer("id"), request.player)
               == 0;
    request.reply(ReplyCode::questionRankReply, {rankOf(question), mayVote ? "" : "1"});
}

/// The first vote stands, and nobody votes on their own question.
void Reviews::vote(Request& request)
{
    const Row question = base.named(request);
    require(question.integer("author") != request.player, ErrorCode::rankTooLowForQuestionsError);
    // Any positive number counts as 1 and everything else, 0 included, as -1. A repeated vote is
    // ignored without an error, and the reply then carries the rank as it stood.
    ground.db.run("INSERT OR IGNORE INTO votes VALUES (?, ?, ?, ?)", question.integer("id"),
                  request.player, request.fields.number(2) > 0 ? 1 : -1, request.fields.flag(3));
    request.reply(ReplyCode::questionRankChangedReply, {rankOf(question)});
}

/// The question goes into the reports, with the complaint as its first comment. A further complaint
/// before the player answers another question replaces it, so that repeating one stores no more,
/// and only a new one counts for the player's rate.
void Reviews::report(Request& request, AskedIn place)
{
    const std::optional<AnswerLog::LastQuestion> last =
        society.answers.lastQuestion(request.player, place);
    if (!last)
        throw Refusal{ErrorCode::questionNotFoundError};
    int report = last->report;
    // A report id of 0 means that this question has not been filed yet. fileReport notes the new
    // id, so a second complaint about the same question skips both the rate and the copy.
    if (report == 0) {
        require(reportsPerPlayer.take(request.player, ground.now()),
                ErrorCode::serverOverloadError);
        report = base.addFromGame(request.player, QuestionBase::reportsTheme, last->question);
        society.answers.fileReport(request.player, place, report);
    }
    ground.db.run("DELETE FROM comments WHERE question = ? AND author = ?", report, request.player);
    addComment(report, request.player, typed::withoutDirectionControls(request.fields.text(0)));
    request.reply(ReplyCode::reportSentReply);
}

void Reviews::addComment(int questionId, PlayerId author, const QString& text)
{
    // The check looks at a trimmed copy, while the text is stored with its outer spaces.
    require(!text.trimmed().isEmpty(), ErrorCode::fieldsMissingError);
    ground.db.run("INSERT INTO comments VALUES (NULL, ?, ?, ?)", questionId, author, text);
}

int Reviews::rankOf(const Row& question)
{
    // Each vote is 1 or -1, so two for and one against give 1.
    return ground.db.integer("SELECT sum(vote) FROM votes WHERE question = ?",
                             question.integer("id"));
}

} // namespace host
