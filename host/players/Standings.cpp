/*
 * Ranks players overall, within the current month and within a university, both as pages of ids
 * and as single places. A place is found by counting the players at or ahead of the one asked
 * about, so each count must use the same order as its list, or a player's place would disagree
 * with the page they appear on.
 */
#include "host/players/Standings.h"

namespace host {

QList<PlayerId> Standings::overall(qsizetype first, qsizetype count)
{
    return db.column<PlayerId>("SELECT id FROM players ORDER BY points DESC, id LIMIT ? OFFSET ?",
                               count, first);
}

QList<PlayerId> Standings::ofMonth(qsizetype first, qsizetype count)
{
    // The comparison yields 1 or 0, so points left from an earlier month weigh nothing, and those
    // players follow by their overall points.
    return db.column<PlayerId>("SELECT id FROM players "
                               "ORDER BY (month = ?) * month_points DESC, points DESC, id "
                               "LIMIT ? OFFSET ?",
                               players.month(), count, first);
}

QList<PlayerId> Standings::ofUniversity(int universityId, qsizetype first, qsizetype count)
{
    // The second condition keeps university 0 from acting as a group of all players who name none.
    return db.column<PlayerId>("SELECT id FROM players WHERE university = ? AND university > 0 "
                               "ORDER BY points DESC, id LIMIT ? OFFSET ?",
                               universityId, count, first);
}

int Standings::membersOf(int universityId)
{
    return db.integer("SELECT count(*) FROM players WHERE university = ? AND university > 0",
                      universityId);
}

int Standings::place(const Player& player)
{
    // The pair compares points first, then the negated id, so a lower id ranks higher. The player
    // counts too, which makes the best place 1. If ids 3 and 7 both lead with 50 points, id 3 gets
    // place 1 and id 7 gets 2.
    return db.integer("SELECT count(*) FROM players WHERE (points, -id) >= (?, ?)", player.points,
                      -player.id);
}

int Standings::placeInMonth(const Player& player)
{
    // The subquery yields the asker's single row, with the month's score worked out as for the
    // others, and every player is compared with it.
    return db.integer("SELECT count(*) FROM players, "
                      "(SELECT (month = ?) * month_points AS own, points, id FROM players "
                      "WHERE id = ?) AS asker "
                      "WHERE ((players.month = ?) * players.month_points, players.points, "
                      "-players.id) >= (asker.own, asker.points, -asker.id)",
                      players.month(), player.id, players.month());
}

int Standings::placeInUniversity(const Player& player)
{
    if (player.universityId <= 0)
        return 0;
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
    // Reading past the end gives an empty string, so the reply has four entries in fixed positions
    // even when there are fewer players or nobody has scored this month.
    return {best.value(0), best.value(1), best.value(2), ofMonth.value(0)};
}

} // namespace host
