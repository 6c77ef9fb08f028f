/*
 * Answers the commands with which a player looks up others: a card, a search and a page of those
 * online. The handlers read their fields by position, get the players from the society or the
 * database, and join the answer into text whose fields are likewise told apart only by their
 * place. Whether a player is offline, online or in a game is worked out anew for each answer.
 */
#include "host/community/Directory.h"

#include "host/core/Paging.h"

namespace host {

constexpr int professionsOnCard = 3;

void Directory::addCommands(Commands& commands)
{
    commands.add(this, {
                           {"getuser", &Directory::showCard},
                           {"searchuser", &Directory::search},
                           {"getplonl", &Directory::listOnline},
                       });
}

// The caller passes the score, as a rating may count other points than the player's total. Ratings
// append fields of their own, so a field added here shifts theirs.
Values Directory::summary(const Player& player, int score)
{
    return {player.login,
            player.avatar,
            player.town,
            player.university,
            score,
            player.firstName,
            player.lastName,
            presence(player),
            society.rewards.listOf(player.id)};
}

void Directory::showCard(Request& request)
{
    const Player player = society.players.named(request.fields.text(0));
    const Value professions =
        AnswerLog::listOf(society.answers.strengths(player.id).mid(0, professionsOnCard));
    // The empty text holds a place, so that the fields behind it keep theirs.
    request.reply(ReplyCode::userCardReply,
                  {join("!", {player.login, player.firstName, player.lastName, player.town,
                              player.university, player.avatar, presence(player), player.points, "",
                              player.wins, player.losses, society.rewards.listOf(player.id),
                              joinEach("/", society.standings.crownHolders()), professions})});
}

/// The app shows one result: the very login, or else the closest that holds the text.
void Directory::search(Request& request)
{
    const QString typed = request.fields.text(0).trimmed().toCaseFolded();
    require(!typed.isEmpty(), ErrorCode::userNotFoundError);
    // An earlier match wins, then the shorter login, then the lower id. For "ann", the login "ann"
    // comes before "anna" (both match at 1, but 3 letters against 4), and "anna" before "joann",
    // which matches at 3.
    const Player player = society.players.get(
        ground.db.integer("SELECT id, instr(folded, ?) AS position FROM players WHERE position > 0 "
                          "ORDER BY position, length(folded), id LIMIT 1",
                          typed));
    request.reply(ReplyCode::userSearchReply, {join("!", summary(player, player.points))});
}

void Directory::listOnline(Request& request)
{
    // All house players are added to those present. Logins are looked up for the shown page alone.
    const Page page(ground.peers.presentPlayers() + society.house.all(), request.fields.integer(0));
    const Value logins =
        joinEach("!", page.items, [this](PlayerId id) { return society.players.loginOf(id); });
    request.reply(ReplyCode::playersOnlineReply,
                  {join("*", {join("!", {page.count, page.number}), logins})});
}

int Directory::presence(const Player& player)
{
    enum Presence { offline, online, inGame };
    if (!society.players.isOnline(player))
        return offline;
    // A live seat counts until it is marked gone. A duel counts while it has no winner and its
    // last move is less than two answer times old, so an abandoned one stops showing its players
    // as in a game.
    const bool playing =
        ground.db.integer("SELECT 1 FROM live_seats WHERE player = ? AND NOT gone UNION "
                          "SELECT 1 FROM duels JOIN duel_seats ON duel = id "
                          "WHERE player = ? AND winner = 0 AND moved_at > ?",
                          player.id, player.id, ground.now() - 2 * answerTime);
    return playing ? inGame : online;
}

} // namespace host
