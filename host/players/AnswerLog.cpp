/*
 * Keeps two records of each answer: running totals by player and theme, and the last question by
 * player and place. The totals give the shares that the statistics command replies with, while the
 * last question can be read back or have a report attached.
 */
#include "host/players/AnswerLog.h"

namespace host {

void AnswerLog::addCommands(Commands& commands)
{
    commands.add(this, {{"getuserstat", &AnswerLog::statistics}});
}

void AnswerLog::record(PlayerId player, AskedIn place, const Question& question, bool right)
{
    // A first answer stores asked 1 and correct 0 or 1, and a later one adds to both. After right,
    // wrong, right the row holds 3 and 2, a share of about 0.67.
    db.run("INSERT INTO theme_results VALUES (?, ?, 1, ?) "
           "ON CONFLICT DO UPDATE SET asked = asked + 1, correct = correct + excluded.correct",
           player, question.theme, right);
    // REPLACE drops the former row, so a report on the previous question does not carry over to
    // this one.
    db.run("REPLACE INTO last_questions (player, place, question) VALUES (?, ?, ?)", player, place,
           toJson({question}));
}

std::optional<AnswerLog::LastQuestion> AnswerLog::lastQuestion(PlayerId player, AskedIn place)
{
    const std::optional<Row> row =
        db.row("SELECT question, report FROM last_questions WHERE player = ? AND place = ?", player,
               place);
    if (!row)
        return std::nullopt;
    return LastQuestion{questionFromJson(row->text("question")), row->integer("report")};
}

void AnswerLog::fileReport(PlayerId player, AskedIn place, int report)
{
    db.run("UPDATE last_questions SET report = ? WHERE player = ? AND place = ?", report, player,
           place);
}

QList<AnswerLog::Strength> AnswerLog::strengths(PlayerId player)
{
    QList<Strength> found;
    // The factor 1.0 forces a real division, as whole numbers would round each share below 1 down
    // to 0. Equal shares put the theme with more answers first.
    for (const Row& row : db.rows("SELECT * FROM theme_results WHERE player = ? "
                                  "ORDER BY 1.0 * correct / asked DESC, asked DESC",
                                  player)) {
        found.append({bank.themeName(row.integer("theme")),
                      static_cast<double>(row.integer("correct")) / row.integer("asked")});
    }
    return found;
}

Value AnswerLog::listOf(const QList<Strength>& strengths)
{
    return joinEach("/", strengths, [](const Strength& strength) {
        return join(",", {strength.theme, strength.share});
    });
}

void AnswerLog::statistics(Request& request)
{
    request.reply(ReplyCode::userStatReply, {listOf(strengths(request.player))});
}

} // namespace host
