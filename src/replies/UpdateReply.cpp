/*
 * Applies the answer to the status poll. The record passes through fixed steps: the connection is
 * told first, a lost session stops the rest, then counters, profile and games are stored, the main
 * page is refreshed, and finally other listeners get the record.
 */
#include "replies/UpdateReply.h"

#include "features/Connection.h"
#include "features/Counters.h"
#include "features/Profile.h"
#include "pages/MainPage.h"

UpdateReply::UpdateReply(ReplyDispatcher& dispatcher, Profile& profile, Connection& connection,
                         Counters& counters, MainPage& mainPage)
    : profile(profile), connection(connection), counters(counters), mainPage(mainPage)
{
    dispatcher.on(ReplyCode::updateReply,
                  [this](const ReplyFrame& reply) { handle(UpdateRecord::parse(reply)); });
}

void UpdateReply::handle(const UpdateRecord& record)
{
    connection.pollAnswered();
    // Nothing of such a record is applied, so the profile keeps its last values while the player
    // is signed in again.
    if (record.isSessionLost())
        return connection.signInAgain();
    counters.newEvents = record.newEvents;
    // Runs after the new count is stored, so that it can use it.
    counters.initEvents();
    takeProfile(record);
    takeGames(record);
    mainPage.refresh();
    // Must come last: listeners rely on a profile that is already up to date.
    applied(record);
}

void UpdateReply::takeProfile(const UpdateRecord& record)
{
    profile.nm = record.firstName;
    profile.nm2 = record.lastName;
    profile.univer = record.university;
    profile.town = record.town;
    profile.ava = record.avatarId;
    profile.points = record.points;
    profile.allowPush = record.allowPush;
    profile.gold = record.gold;
    profile.gmWin = QString::number(record.gamesWon);
    profile.gmLose = QString::number(record.gamesLost);
    profile.rewards = record.rewards;
    profile.rankStat = record.crownHolders;
}

// Stores the game lists and shows them only when one has changed. If just oldGames differs, both
// are copied and the games are shown once; if both match, nothing is redrawn. A record with both
// lists empty leaves the stored games untouched.
void UpdateReply::takeGames(const UpdateRecord& record)
{
    const bool hasNone = record.currentGames.isEmpty() && record.oldGames.isEmpty();
    if (hasNone
        || (record.currentGames == profile.currentGames && record.oldGames == profile.oldGames))
        return;
    profile.currentGames = record.currentGames;
    profile.oldGames = record.oldGames;
    mainPage.showGames();
}
