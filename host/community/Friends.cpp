/*
 * Keeps the lists as rows of a player and a friend, and answers the commands that show, extend and
 * shorten the sender's own.
 */
#include "host/community/Friends.h"

#include "host/core/Phrases.h"

namespace host {

constexpr int friendsLimit = 100;

void Friends::addCommands(Commands& commands)
{
    commands.add(this, {
                           {"getfriends", &Friends::list},
                           {"addfriend", &Friends::add},
                           {"dellfriend", &Friends::remove},
                       });
}

void Friends::list(Request& request)
{
    request.reply(ReplyCode::friendsReply, {joinEach("!", friendsOf(request.player))});
}

void Friends::add(Request& request)
{
    const PlayerId other = society.players.named(request.fields.text(0)).id;
    require(other != request.player, ErrorCode::userNotFoundError);
    // Somebody already on the list adds no row, so the other player gets no second event, yet the
    // reply is the same.
    if (ground.db.run("INSERT OR IGNORE INTO friends VALUES (?, ?)", request.player, other) > 0) {
        // Counted with the new row in place: the 100th friend passes, the next makes 101 and is
        // refused, which takes the row back.
        require(friendsOf(request.player).size() <= friendsLimit, ErrorCode::friendsLimitError);
        society.events.addDeed(
            other, request.player, Deed::befriended,
            ground.say(phrase::befriended).arg(society.players.loginOf(request.player)));
    }
    request.reply(ReplyCode::friendAddedReply);
}

void Friends::remove(Request& request)
{
    // Removing a player who is not on the list deletes nothing and is acknowledged all the same.
    ground.db.run("DELETE FROM friends WHERE player = ? AND friend = ?", request.player,
                  society.players.find(request.fields.text(0)));
    request.acknowledge();
}

QStringList Friends::friendsOf(PlayerId player)
{
    return ground.db.column<QString>(
        "SELECT login FROM friends JOIN players ON id = friend WHERE player = ? ORDER BY folded",
        player);
}

} // namespace host
