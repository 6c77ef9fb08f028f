/*
 * Maps a duel to one row in duels, one row a seat in duel_seats and one row a question in
 * duel_questions. A duel starts with newId, is filled in memory and reaches the database through
 * save; the finders all rebuild it through read, which fetches the seats with a second query.
 * Callers get copies, so a change to a duel is lost unless it is saved.
 */
#include "host/games/DuelStore.h"

namespace host {

// Reserves the id with a row of defaults, which the first save then fills.
int DuelStore::newId()
{
    return db.insert("INSERT INTO duels DEFAULT VALUES");
}

// Only updates the duels row, so the id must come from newId. The winner is stored as its seat
// plus one: 0 while the game runs, 1 for seat 0.
void DuelStore::save(const Duel& duel, Millis dueAt)
{
    const Duel::Step& step = duel.step;
    db.run("UPDATE duels SET mode = ?, subject = ?, moved_at = ?, asked_at = ?, "
           "removed_answer = ?, first_theme = ?, second_theme = ?, refreshed = ?, winner = ?, "
           "due_at = ? WHERE id = ?",
           duel.mode, duel.subject, duel.movedAt, step.askedAt, step.removedAnswer,
           step.offeredThemes[0], step.offeredThemes[1], step.refreshed,
           duel.winner.value_or(-1) + 1, dueAt, duel.id);
    // The position in the list becomes the seat number that read sorts by, so the order of seats,
    // on which the order of turns rests, survives.
    for (int index = 0; const Duel::Seat& seat : duel.seats) {
        db.run("REPLACE INTO duel_seats VALUES (?, ?, ?, ?, ?, ?)", duel.id, index++, seat.player,
               seat.marks, seat.spent, seat.coins);
    }
}

std::optional<Duel> DuelStore::find(int id)
{
    const std::optional<Row> row = db.row("SELECT * FROM duels WHERE id = ?", id);
    return row ? std::optional(read(*row)) : std::nullopt;
}

// Gives the same error for a missing game and for somebody else's.
Duel DuelStore::of(PlayerId player, int id)
{
    const std::optional<Duel> duel = find(id);
    if (!duel || !duel->seatOf(player))
        throw Refusal{ErrorCode::gameNotFoundError};
    return *duel;
}

QList<Duel> DuelStore::running(PlayerId player)
{
    return readAll(db.rows("SELECT duels.* FROM duels JOIN duel_seats ON duel = id "
                           "WHERE player = ? AND winner = 0 ORDER BY id",
                           player));
}

QList<Duel> DuelStore::lastFinished(PlayerId player, int count)
{
    // For a finished game moved_at is its end, so this lists the latest ended first.
    return readAll(db.rows("SELECT duels.* FROM duels JOIN duel_seats ON duel = id "
                           "WHERE player = ? AND winner > 0 ORDER BY moved_at DESC LIMIT ?",
                           player, count));
}

QList<Duel> DuelStore::due(Millis moment)
{
    return readAll(db.rows("SELECT * FROM duels WHERE winner = 0 AND due_at <= ?", moment));
}

// Numbers the questions from the mover's next one, so it must run before the opener of a round
// answers: with three answers given, they become 3, 4 and 5. The other seats reach the same rows
// by their own counts.
void DuelStore::addQuestions(const Duel& duel, const QList<Question>& questions)
{
    for (int number = duel.nextQuestion(); const Question& question : questions) {
        db.run("INSERT INTO duel_questions VALUES (?, ?, ?, ?)", duel.id, number++, question.theme,
               toJson({question}));
    }
}

std::optional<Question> DuelStore::nextQuestion(const Duel& duel)
{
    const std::optional<Row> row =
        db.row("SELECT question FROM duel_questions WHERE duel = ? AND number = ?", duel.id,
               duel.nextQuestion());
    return row ? std::optional(questionFromJson(row->text("question"))) : std::nullopt;
}

QList<int> DuelStore::themesPlayed(const Duel& duel)
{
    return db.column<int>("SELECT DISTINCT theme FROM duel_questions WHERE duel = ?", duel.id);
}

void DuelStore::dropQuestions(const Duel& duel)
{
    db.run("DELETE FROM duel_questions WHERE duel = ?", duel.id);
}

Duel DuelStore::read(const Row& row)
{
    Duel duel{.id = row.integer("id"),
              .mode = row.as<DuelMode>("mode"),
              .subject = row.as<Subject>("subject"),
              .step = {.offeredThemes = {row.integer("first_theme"), row.integer("second_theme")},
                       .refreshed = row.flag("refreshed"),
                       .askedAt = row.time("asked_at"),
                       .removedAnswer = row.integer("removed_answer")},
              .movedAt = row.time("moved_at")};
    // Zero leaves the winner empty; 1 becomes seat 0, undoing the shift made in save.
    if (row.flag("winner"))
        duel.winner = row.integer("winner") - 1;
    for (const Row& seat :
         db.rows("SELECT * FROM duel_seats WHERE duel = ? ORDER BY seat", duel.id))
        duel.seats.append({seat.integer("player"), seat.text("marks"), seat.time("spent"),
                           seat.integer("coins")});
    return duel;
}

QList<Duel> DuelStore::readAll(const std::vector<Row>& rows)
{
    QList<Duel> duels;
    for (const Row& row : rows)
        duels.append(read(row));
    return duels;
}

} // namespace host
