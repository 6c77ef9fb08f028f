/*
 * Builds the replies that keep an app's picture of its player current. A sign-in binds the
 * connection to the player, opens a session and sends the full state; afterwards the app polls
 * update, which gathers counts, boards and lists from the society, duels and searches. Going
 * offline or online changes only the away mark of the connection. The replies are plain lists of
 * values, so the order of the fields is part of the protocol.
 */
#include "host/accounts/Status.h"

#include "host/core/Typed.h"

namespace host {
namespace {

constexpr bool allowsInvitations = true;

/// Well above the token of any push service, which takes a few hundred characters at most.
constexpr int longestPushToken = 1024;

// Clamped before the conversion: a negative time becomes 0, and the largest, 1e12 seconds, is 1e15
// milliseconds and still fits 64 bits. 12.3456 seconds become 12346 milliseconds.
Millis momentOf(double unixSeconds)
{
    constexpr double farFuture = 1e12;
    return std::chrono::round<Millis>(
        std::chrono::duration<double>(std::clamp(unixSeconds, 0.0, farFuture)));
}

} // namespace

void Status::addCommands(Commands& commands)
{
    // Only getconfig is registered as open; update and setos2 work on the request's player.
    commands.add(this, {
                           {"getconfig", &Status::configure, Access::open},
                           {"update", &Status::update},
                           {"gooffline", &Status::goOffline},
                           {"goonline", &Status::goOnline},
                           {"setos2", &Status::setPushToken},
                       });
}

void Status::signIn(Request& request, PlayerId id, ReplyCode code, const QString& password)
{
    const Player player = society.players.get(id);
    // The connection gets its player and loses its away mark before the reply is made. A
    // connection that was marked away would otherwise stay so after signing in.
    ground.peers.identify(request.connection, id);
    ground.peers.setAway(request.connection, false);
    request.reply(code, {player.login, sessions.open(id), player.avatar, player.university,
                         player.points, society.standings.place(player),
                         society.standings.placeInUniversity(player), player.firstName,
                         player.lastName, player.town, player.allowsPush, allowsInvitations,
                         duels.runningGames(id), profession(id), crownHolders(), "", password});
    // An app that lost its link may still show a search that ended meanwhile.
    searches.stopAll(id);
}

void Status::configure(Request& request)
{
    request.reply(ReplyCode::configReply, {""});
}

void Status::update(Request& request)
{
    const Player player = society.players.get(request.player);
    // The first field is the time, in Unix seconds, after which events are counted; the second
    // names the game whose board is wanted, given only to a player seated in it.
    request.reply(
        ReplyCode::updateReply,
        {society.events.countAfter(player.id, momentOf(request.fields.number(0))), player.firstName,
         player.lastName, player.university, player.town, player.avatar, player.points,
         player.allowsPush, allowsInvitations, duels.runningGames(player.id),
         duels.boardIfSeated(request.fields.integer(1), player.id), duels.finishedGames(player.id),
         player.coins, player.wins, player.losses, society.rewards.listOf(player.id),
         crownHolders(), searches.waitingFor(SearchMode::fourPlayers),
         searches.waitingFor(SearchMode::fourSeatDuel)});
}

/// The key stays good: the app says this also when it only goes to the background.
void Status::goOffline(Request& request)
{
    ground.peers.setAway(request.connection, true);
    request.reply(ReplyCode::logoutReply);
}

void Status::goOnline(Request& request)
{
    ground.peers.setAway(request.connection, false);
    request.acknowledge();
}

void Status::setPushToken(Request& request)
{
    // The first field is stored as the platform and the second as the token, cut to the limit
    // above. Each call overwrites both, so a player has one push target at a time.
    ground.db.run("UPDATE players SET platform = ?, push_token = ? WHERE id = ?",
                  request.fields.integer(0), typed::cut(request.fields.text(1), longestPushToken),
                  request.player);
    request.acknowledge();
}

// The first entry of the player's strengths as theme and share, such as 7/40 for theme 7 with
// share 40; empty while there are none.
Value Status::profession(PlayerId player)
{
    const QList<AnswerLog::Strength> strengths = society.answers.strengths(player);
    return strengths.isEmpty() ? "" : join("/", {strengths[0].theme, strengths[0].share});
}

Value Status::crownHolders()
{
    return joinEach(",", society.standings.crownHolders());
}

} // namespace host
