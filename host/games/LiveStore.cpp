/*
 * Writes live games to the database whole and builds them back, with one row for the game and one
 * for each seat. A new game needs an id from newId before save can file it and its seats under
 * that id. What of and due return are copies, so a change to one is lost unless it is saved again.
 */
#include "host/games/LiveStore.h"

namespace host {

int LiveStore::newId()
{
    return db.insert("INSERT INTO live_games DEFAULT VALUES");
}

void LiveStore::save(const LiveGame& game)
{
    db.run("REPLACE INTO live_games VALUES (?, ?, ?, ?, ?, ?)", game.id, game.kind,
           toJson(game.questions), game.number, game.askedAt, game.deadline);
    // The seat's place in the list becomes its number, by which read sorts, so a game comes back
    // with its seats in the same order.
    for (int index = 0; const LiveGame::Seat& seat : game.seats) {
        db.run("REPLACE INTO live_seats VALUES (?, ?, ?, ?, ?, ?, ?, ?)", game.id, index++,
               seat.player, seat.correct, seat.spent, seat.done, seat.gone, seat.answersAt);
    }
}

void LiveStore::remove(const LiveGame& game)
{
    db.run("DELETE FROM live_seats WHERE game = ?", game.id);
    db.run("DELETE FROM live_games WHERE id = ?", game.id);
}

std::optional<LiveGame> LiveStore::of(PlayerId player)
{
    const std::optional<Row> row =
        db.row("SELECT live_games.* FROM live_games JOIN live_seats ON game = id "
               "WHERE player = ? AND NOT gone",
               player);
    return row ? std::optional(read(*row)) : std::nullopt;
}

QList<LiveGame> LiveStore::due(Millis moment)
{
    QList<LiveGame> games;
    // A seat whose answers_at is 0 does not count, as the range begins at 1, and IN yields a game
    // once even when several seats match.
    for (const Row& row :
         db.rows("SELECT * FROM live_games WHERE deadline <= ? OR id IN "
                 "(SELECT game FROM live_seats WHERE NOT done AND answers_at BETWEEN 1 AND ?)",
                 moment, moment))
        games.append(read(row));
    return games;
}

LiveGame LiveStore::read(const Row& row)
{
    LiveGame game{.id = row.integer("id"),
                  .kind = row.as<LiveKind>("kind"),
                  .questions = questionsFromJson(row.text("questions")),
                  .number = row.integer("number"),
                  .askedAt = row.time("asked_at"),
                  .deadline = row.time("deadline")};
    for (const Row& seat :
         db.rows("SELECT * FROM live_seats WHERE game = ? ORDER BY seat", game.id))
        game.seats.append({seat.integer("player"), seat.integer("correct"), seat.time("spent"),
                           seat.flag("done"), seat.flag("gone"), seat.time("answers_at")});
    return game;
}

} // namespace host
