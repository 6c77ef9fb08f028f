/*
 * Creates player rows, looks them up and changes their points and coins. Logins are stored in two
 * further forms, one folded for case and one for likeness, and each lookup converts its input in
 * the same way before comparing. A lookup that finds nobody yields 0, which get then turns into a
 * refusal.
 */
#include "host/players/Players.h"

#include "host/core/LookAlikes.h"
#include "host/core/Reply.h"

namespace host {

/// The app opens chat and the question form at 3000 points.
constexpr Gain startingCapital{.points = 3000, .coins = 100};

PlayerId Players::create(const QString& login)
{
    return ground.db.insert(
        "INSERT INTO players (login, folded, likeness, points, coins) VALUES (?, ?, ?, ?, ?)",
        login, login.toCaseFolded(), likenessOf(login), startingCapital.points,
        startingCapital.coins);
}

Player Players::get(PlayerId id)
{
    // The left join keeps a player whose university has no row, where an inner join would report
    // that player as not found. Only the name comes from the university; the town is the player's
    // own.
    const std::optional<Row> row =
        ground.db.row("SELECT players.*, name FROM players "
                      "LEFT JOIN universities ON universities.id = university WHERE players.id = ?",
                      id);
    if (!row)
        throw Refusal{ErrorCode::userNotFoundError};
    // Month points count only while the stored month is the current one. A row last paid in May
    // reads as 0 in June, without any job to reset it.
    return {.id = id,
            .login = row->text("login"),
            .isHouse = row->flag("house"),
            .firstName = row->text("first_name"),
            .lastName = row->text("last_name"),
            .universityId = row->integer("university"),
            .university = row->text("name"),
            .town = row->text("town"),
            .avatar = row->integer("avatar"),
            .allowsPush = row->flag("allow_push"),
            .points = row->integer("points"),
            .monthPoints = row->text("month") == month() ? row->integer("month_points") : 0,
            .coins = row->integer("coins"),
            .wins = row->integer("wins"),
            .losses = row->integer("losses")};
}

PlayerId Players::find(const QString& login)
{
    return ground.db.integer("SELECT id FROM players WHERE folded = ?",
                             login.trimmed().toCaseFolded());
}

PlayerId Players::findLookAlike(const QString& login)
{
    return ground.db.integer("SELECT id FROM players WHERE likeness = ?",
                             likenessOf(login.trimmed()));
}

Player Players::named(const QString& login)
{
    return get(find(login));
}

bool Players::isOnline(const Player& player) const
{
    return player.isHouse || ground.peers.isPresent(player.id);
}

void Players::pay(PlayerId id, Gain gain)
{
    // The month's sum starts from what get reports, so the first gain of a new month replaces the
    // old total: 120 left from last month and a gain of 30 give 30. An unknown id is refused by
    // get before anything is written.
    ground.db.run("UPDATE players SET points = points + ?, coins = coins + ?, "
                  "month_points = ?, month = ? WHERE id = ?",
                  gain.points, gain.coins, get(id).monthPoints + gain.points, month(), id);
}

void Players::charge(PlayerId id, int coins)
{
    // Testing the balance inside the update makes the check and the deduction one step. With a
    // price of 20, a balance of 20 drops to 0, while 19 changes no row and is refused.
    const int charged = ground.db.run(
        "UPDATE players SET coins = coins - ? WHERE id = ? AND coins >= ?", coins, id, coins);
    require(charged == 1, ErrorCode::needMoreCoinsError);
}

} // namespace host
