#include "host/players/Standings.h"

namespace host {

QList<PlayerId> Standings::overall()
{
    return db.column<PlayerId>("SELECT id FROM players ORDER BY points DESC, id");
}

QList<PlayerId> Standings::ofMonth()
{
    return db.column<PlayerId>(
        "SELECT id FROM players ORDER BY (month = ?) * month_points DESC, points DESC, id",
        players.month());
}

QList<PlayerId> Standings::ofUniversity(int universityId)
{
    return db.column<PlayerId>(
        "SELECT id FROM players WHERE university = ? AND university > 0 ORDER BY points DESC, id",
        universityId);
}

int Standings::place(const Player& player)
{
    return db.integer("SELECT count(*) FROM players WHERE (points, -id) >= (?, ?)", player.points,
                      -player.id);
}

int Standings::placeInUniversity(const Player& player)
{
    return db.integer(
        "SELECT count(*) FROM players WHERE university = ? AND (points, -id) >= (?, ?)",
        player.universityId, player.points, -player.id);
}

QStringList Standings::crownHolders()
{
    const QStringList best =
        db.column<QString>("SELECT login FROM players ORDER BY points DESC, id LIMIT 3");
    const QStringList ofMonth =
        db.column<QString>("SELECT login FROM players WHERE month = ? AND month_points > 0 "
                           "ORDER BY month_points DESC, points DESC, id LIMIT 1",
                           players.month());
    return {best.value(0), best.value(1), best.value(2), ofMonth.value(0)};
}

} // namespace host
