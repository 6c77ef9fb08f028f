/*
 * Saves a player's settings and serves the shelves of avatars and backgrounds. A list command
 * sends the whole catalogue together with the ids that the player owns. A set command finds the
 * item, buys it if it is not owned yet and confirms the choice. Purchases of both kinds lie in one
 * table, told apart by their shelf.
 */
#include "host/accounts/Profiles.h"

#include "host/core/Typed.h"
#include "host/players/Catalogue.h"

namespace host {

void Profiles::addCommands(Commands& commands)
{
    commands.add(this, {
                           {"settings", &Profiles::saveSettings},
                           {"getunihint", &Profiles::suggestUniversities},
                           {"getavatars", &Profiles::listAvatars},
                           {"setava", &Profiles::setAvatar},
                           {"getbgs", &Profiles::listBackgrounds},
                           {"setbg", &Profiles::setBackground},
                       });
}

void Profiles::saveSettings(Request& request)
{
    // Spaces are tidied before the cut, so they do not use up the length: "  New   York " becomes
    // "New York" first.
    const auto line = [&request](int field) {
        return typed::cut(request.fields.text(field).simplified(), typed::profileLine);
    };
    // Has to be read before the update below overwrites it.
    const int before = society.players.get(request.player).universityId;
    ground.db.run("UPDATE players SET first_name = ?, last_name = ?, university = ?, town = ?, "
                  "allow_push = ? WHERE id = ?",
                  line(0), line(1), society.universities.findOrAdd(line(2)), line(3),
                  request.fields.flag(4), request.player);
    // Called after the update, when the player's row already holds the new choice. If the same
    // university was saved again, `before` is also the current one.
    society.universities.left(before);
    request.reply(ReplyCode::settingsSavedReply);
}

void Profiles::suggestUniversities(Request& request)
{
    request.reply(ReplyCode::hintsReply,
                  {"", joinEach("!", society.universities.suggest(request.fields.text(0)))});
}

void Profiles::listAvatars(Request& request)
{
    // Slashes part the fields of a record and exclamation marks part the records. The fourth field
    // is left empty but keeps its place, so the group stays the fifth.
    const auto record = [this](const Avatar& avatar) {
        return join("/", {avatar.id, ground.say(avatar.name), avatar.price, "", avatar.group});
    };
    request.reply(ReplyCode::avatarsReply,
                  {joinEach("!", avatars, record), owned(request.player, Shelf::avatars)});
}

void Profiles::setAvatar(Request& request)
{
    // An unknown id is refused before anything is bought.
    const Avatar* avatar = findItem(avatars, request.fields.integer(0));
    if (!avatar)
        throw Refusal{ErrorCode::avatarNotFoundError};
    // Buying comes before the update, so a refusal thrown there leaves the avatar as it was.
    buyOnce(request.player, Shelf::avatars, avatar->id, avatar->price);
    ground.db.run("UPDATE players SET avatar = ? WHERE id = ?", avatar->id, request.player);
    request.reply(ReplyCode::avatarChosenReply);
}

void Profiles::listBackgrounds(Request& request)
{
    const auto record = [](const Background& item) { return join("/", {item.id, item.price}); };
    request.reply(ReplyCode::backgroundsReply,
                  {joinEach("!", backgrounds, record), owned(request.player, Shelf::backgrounds)});
}

void Profiles::setBackground(Request& request)
{
    const Background* background = findItem(backgrounds, request.fields.integer(0));
    if (!background)
        throw Refusal{ErrorCode::avatarNotFoundError};
    buyOnce(request.player, Shelf::backgrounds, background->id, background->price);
    // The reply carries the id back; unlike an avatar, the background is not written to the
    // player's row here.
    request.reply(ReplyCode::backgroundSetReply, {background->id});
}

Value Profiles::owned(PlayerId player, Shelf shelf)
{
    // Gives the ids with commas between them, such as "3,7".
    return joinEach(
        ",", ground.db.column<int>("SELECT item FROM purchases WHERE player = ? AND shelf = ?",
                                   player, shelf));
}

void Profiles::buyOnce(PlayerId player, Shelf shelf, int item, int price)
{
    // An item already owned makes the insert change 0 rows, so it is not charged again. The row is
    // written before the coins are taken, so both have to lie in one transaction: otherwise a
    // refused charge would leave the item owned.
    if (ground.db.run("INSERT OR IGNORE INTO purchases VALUES (?, ?, ?)", player, shelf, item) > 0)
        society.players.charge(player, price);
}

} // namespace host
