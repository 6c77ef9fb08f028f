/*
 * Stores a short history of events for each player and lists it newest first. Plain events and
 * deeds both pass through one insert, which also trims the history, so no player keeps more than
 * the limit whichever way an event came in.
 */
#include "host/players/Events.h"

namespace host {

constexpr int eventsKept = 30;

void Events::addCommands(Commands& commands)
{
    commands.add(this, {{"getevents", &Events::list}});
}

void Events::add(PlayerId player, EventType type, const QString& text, int rewardId)
{
    insert(player, type, text, rewardId);
}

void Events::addDeed(PlayerId player, PlayerId doer, Deed deed, const QString& text)
{
    // Deleting before inserting gives the repeated deed a new id and time, so it moves to the top
    // of the list and counts as new again in countAfter.
    ground.db.run("DELETE FROM events WHERE player = ? AND deed = ? AND doer = ?", player, deed,
                  doer);
    insert(player, EventType::news, text, 0, deed, doer);
}

void Events::insert(PlayerId player, EventType type, const QString& text, int rewardId, Deed deed,
                    PlayerId doer)
{
    ground.db.run("INSERT INTO events (player, type, text, reward, time, deed, doer) "
                  "VALUES (?, ?, ?, ?, ?, ?, ?)",
                  player, type, text, rewardId, ground.now(), deed, doer);
    // LIMIT -1 means no limit, so the subquery picks all but the newest 30 of this player. With 31
    // events, the one with the lowest id goes.
    ground.db.run("DELETE FROM events WHERE id IN "
                  "(SELECT id FROM events WHERE player = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
                  player, eventsKept);
}

int Events::countAfter(PlayerId player, Millis moment)
{
    return ground.db.integer("SELECT count(*) FROM events WHERE player = ? AND time > ?", player,
                             moment);
}

void Events::list(Request& request)
{
    const auto record = [](const Row& event) {
        // The text is stored plain and turned into HTML only here. The last field stays empty when
        // the event carries no reward.
        return join("/", {event.integer("id"), "", asHtml(event.text("text")),
                          event.integer("type"), unixSeconds(event.time("time")),
                          event.flag("reward") ? event.text("reward") : QString()});
    };
    const std::vector<Row> events =
        ground.db.rows("SELECT * FROM events WHERE player = ? ORDER BY id DESC", request.player);
    request.reply(ReplyCode::eventsReply, {joinEach("!", events, record)});
}

} // namespace host
