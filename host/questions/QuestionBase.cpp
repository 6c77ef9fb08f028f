/*
 * Stores and serves the questions that players write, as rows of base_questions. Texts from a
 * command pass through typedTexts, while addFromGame hands over the texts of an existing question.
 * New rows from both go through insert, which expects the question, the right answer and then
 * three wrong ones. Author and id together name a question, and named resolves that pair for
 * showQuestion as well as for the comments and votes of Reviews.
 */
#include "host/questions/QuestionBase.h"

#include "host/core/Typed.h"

namespace host {
namespace {

constexpr int questionsListed = 100;
constexpr int samplesPerTheme = 2;

/// The question, the right answer and the three wrong ones, after the id that comes first.
QStringList typedTexts(const Request& request)
{
    // Field 0 is left to the caller: addQuestion reads a theme there and editQuestion an id.
    // Trimming comes before the check, so a field of blanks counts as missing and refuses the
    // whole command.
    QStringList texts;
    for (int field = 1; field <= 1 + Question::answerCount; ++field) {
        const int longest = field == 1 ? typed::baseQuestion : typed::baseAnswer;
        texts.append(typed::cut(request.fields.text(field).trimmed(), longest));
    }
    require(!texts.contains(u""), ErrorCode::fieldsMissingError);
    return texts;
}

QString dateOf(const Row& question)
{
    return inUtc(question.time("time")).toString("yyyy-MM-dd HH:mm:ss");
}

} // namespace

QuestionBase::QuestionBase(Ground& ground, const Bank& bank, Society& society)
    : ground(ground), bank(bank), society(society)
{
    // A single row of any origin is enough to skip this, so the samples are not added again at a
    // later start.
    if (ground.db.integer("SELECT 1 FROM base_questions LIMIT 1") == 0)
        ground.transact([this] { addSamples(); });
}

void QuestionBase::addCommands(Commands& commands)
{
    commands.add(this, {
                           {"getuqthms", &QuestionBase::listThemes},
                           {"getuqqsts", &QuestionBase::listQuestions},
                           {"getuqqst", &QuestionBase::showQuestion},
                           {"adduqqst", &QuestionBase::addQuestion},
                           {"edituq", &QuestionBase::editQuestion},
                       });
}

Row QuestionBase::named(const Request& request)
{
    // Both fields must fit: an id that exists under another author is refused just like an unknown
    // one.
    const std::optional<Row> question =
        ground.db.row("SELECT * FROM base_questions WHERE author = ? AND id = ?",
                      society.players.find(request.fields.text(0)), request.fields.integer(1));
    if (!question)
        throw Refusal{ErrorCode::questionNotFoundError};
    return *question;
}

int QuestionBase::addFromGame(PlayerId author, int theme, const Question& question)
{
    const QStringList texts{question.text, question.rightAnswer()};
    return insert(author, theme, texts + question.wrongAnswers(), true);
}

void QuestionBase::listThemes(Request& request)
{
    const auto record = [](const Theme& theme) { return join("/", {theme.id, theme.name}); };
    request.reply(ReplyCode::questionBaseThemesReply, {joinEach("*", bank.themes(), record)});
}

void QuestionBase::listQuestions(Request& request)
{
    const auto record = [this](const Row& question) {
        return join("!", {society.players.loginOf(question.integer("author")),
                          question.integer("id"), question.text("text"), dateOf(question)});
    };
    const std::vector<Row> questions =
        ground.db.rows("SELECT * FROM base_questions WHERE theme = ? ORDER BY id DESC LIMIT ?",
                       request.fields.integer(0), questionsListed);
    request.reply(ReplyCode::questionBaseListReply, {joinEach("*", questions, record)});
}

void QuestionBase::showQuestion(Request& request)
{
    const Row question = named(request);
    request.reply(
        ReplyCode::questionBaseQuestionReply,
        {join("*", {society.players.loginOf(question.integer("author")), question.integer("id"),
                    question.integer("theme"), question.text("text"), question.text("answer"),
                    question.text("wrong1"), question.text("wrong2"), question.text("wrong3"),
                    question.flag("from_game"), dateOf(question)})});
}

void QuestionBase::addQuestion(Request& request)
{
    const int theme = request.fields.integer(0);
    // The reports theme is accepted by its number, without asking the bank for it.
    require(theme == reportsTheme || bank.find(theme), ErrorCode::themeNotFoundError);
    insert(request.player, theme, typedTexts(request), false);
    request.reply(ReplyCode::questionAddedReply);
}

void QuestionBase::editQuestion(Request& request)
{
    const QStringList texts = typedTexts(request);
    // The author condition keeps players from changing each other's questions. Another player's id
    // and an unknown one both change 0 rows and get the same refusal, while sending unchanged
    // texts still counts as one changed row in SQLite.
    const int changed = ground.db.run(
        "UPDATE base_questions SET text = ?, answer = ?, wrong1 = ?, wrong2 = ?, wrong3 = ? "
        "WHERE id = ? AND author = ?",
        texts[0], texts[1], texts[2], texts[3], texts[4], request.fields.integer(0),
        request.player);
    require(changed > 0, ErrorCode::questionNotFoundError);
    request.reply(ReplyCode::questionReviewedReply);
}

int QuestionBase::insert(PlayerId author, int theme, const QStringList& texts, bool fromGame)
{
    // The values go in by position, so their order must follow the table's columns. NULL lets
    // SQLite assign the id.
    return ground.db.insert("INSERT INTO base_questions VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                            author, theme, texts[0], texts[1], texts[2], texts[3], texts[4],
                            fromGame, ground.now());
}

/// From the end of each theme, since the doctor's way asks its first questions.
void QuestionBase::addSamples()
{
    const QList<PlayerId> authors = society.house.all();
    for (const Theme& theme : bank.themes()) {
        QList<Question> samples = theme.questions;
        // A row takes five texts and no picture, so a question that comes with one is left out.
        samples.removeIf([](const Question& question) { return !question.picture.isEmpty(); });
        // With 10 questions left, mid(8) gives the last two. With one left the start is -1, and
        // QList::mid then gives the whole list.
        for (const Question& sample : samples.mid(samples.size() - samplesPerTheme))
            addFromGame(authors[ground.dice.below(authors.size())], theme.id, sample);
    }
}

} // namespace host
