/*
 * Keeps the waiting players as rows of player, mode, pool and starting time in the searches table.
 * No copy is held in memory, so groups and membersOf show the table as it is at the moment of the
 * call.
 */
#include "host/games/Searches.h"

#include "host/core/Reply.h"

namespace host {

void Searches::start(PlayerId player, SearchMode mode, int pool)
{
    // If the row clashes with one already there, the old one stays and keeps its starting time.
    ground.db.run("INSERT OR IGNORE INTO searches VALUES (?, ?, ?, ?)", player, mode, pool,
                  ground.now());
}

void Searches::stop(PlayerId player, SearchMode mode)
{
    ground.db.run("DELETE FROM searches WHERE player = ? AND mode = ?", player, mode);
}

void Searches::stopAll(PlayerId player)
{
    dropAll(player);
    ground.peers.push(player, ok(ReplyCode::allSearchesStoppedReply));
}

void Searches::dropAll(PlayerId player)
{
    ground.db.run("DELETE FROM searches WHERE player = ?", player);
}

int Searches::waitingFor(SearchMode mode)
{
    return ground.db.integer("SELECT count(*) FROM searches WHERE mode = ?", mode);
}

QList<PlayerId> Searches::searchers()
{
    return ground.db.column<PlayerId>("SELECT DISTINCT player FROM searches");
}

QList<Searches::Group> Searches::groups()
{
    QList<Group> found;
    // The group with the longest wait comes first and so is the first to get a game when several
    // are ready.
    for (const Row& row : ground.db.rows("SELECT mode, pool, count(*) AS size, min(since) AS first "
                                         "FROM searches GROUP BY mode, pool ORDER BY first")) {
        found.append({row.as<SearchMode>("mode"), row.integer("pool"), row.integer("size"),
                      row.time("first")});
    }
    return found;
}

QList<PlayerId> Searches::membersOf(const Group& group)
{
    // A later row has a higher rowid, so this is the order of joining.
    return ground.db.column<PlayerId>(
        "SELECT player FROM searches WHERE mode = ? AND pool = ? ORDER BY rowid", group.mode,
        group.pool);
}

} // namespace host
