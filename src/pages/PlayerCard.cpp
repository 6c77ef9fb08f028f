/*
 * Shows one player's card in a window, with a summary at the top and buttons that lead to the
 * other features. The summary returns two columns, which are filled further before the window goes
 * on below the taller one. The signed-in player's own card gets a statistics button in place of
 * the friend, block, chat and invite buttons.
 */
#include "pages/PlayerCard.h"

#include "elements/RewardsPlace.h"
#include "features/Account.h"
#include "features/BlackList.h"
#include "features/Chat.h"
#include "features/Duel.h"
#include "features/Friends.h"
#include "features/Players.h"
#include "pages/PlayerSummaryView.h"
#include "pages/PlayerViews.h"

namespace {

// Presence and rewards are not carried over, because show() adds the online label and the rewards
// itself.
PlayerSummary summaryOf(const UserCardRecord& player)
{
    return {.login = player.login,
            .avatarId = player.avatarId,
            .infoLine1 = player.infoLine1,
            .infoLine2 = player.infoLine2,
            .score = player.score,
            .firstName = player.firstName,
            .lastName = player.lastName};
}

void addRecord(Column& details, const UserCardRecord& player)
{
    details.gap = std::round(details.PADDING / 3);
    addTallies(details, player.gamesWon, player.gamesLost);
    for (const auto& [name, share] : player.professions)
        details.place(details.addProgress(name, share, COLOR4, details.width));
}

// The handlers hold a copy of the card, which copies its references and not the features. They
// therefore work after the caller's PlayerCard is gone, as long as the features themselves live
// on.
void addListButtons(Column& side, const PlayerCard& card, const QString& login)
{
    const ButtonLook small{.font = Font::Small};
    if (login == card.session.login()) {
        side.button(
            "Stat", [card] { card.account.goStat(); }, small);
        return;
    }
    side.button(
        "ToFriends", [card, login] { card.friends.addFriend(login); }, small);
    // Checked while the window is built, so a later change to the blocked players shows when the
    // card is opened again.
    if (!card.chat.isBlocked(login))
        side.button(
            "ToBL", [card, login] { card.blackList.addToBlackListWin(login); }, small);
}

void addContactButtons(Column& window, const PlayerCard& card, const QString& login)
{
    const auto invite = [card, login] {
        // Read at the tap, so the kind of invitation follows the search type of that moment.
        const bool isQuiz = card.players.searchPlayerType == Players::Quiz;
        isQuiz ? card.duel.inviteUser(login) : card.duel.inviteUserAcr(login);
    };
    // Two buttons and one padding fill the line: an inner width of 420 with a padding of 20 gives
    // 200 for each.
    const ButtonLook half{.width = (window.innerWidth() - window.PADDING) / 2};
    window.row({&window.addButton(
                    "Chat", [card, login] { card.chat.writeToUser(login); }, half),
                &window.addButton("Invite", invite, half)},
               Align::Justify);
}

} // namespace

void PlayerCard::show(const UserCardRecord& player) const
{
    Column window = shell.windows.createWin();
    SummaryColumns summary =
        addPlayerSummary(window, summaryOf(player), {.crown = player.crown, .avatarShare = 0.25});
    if (player.isOnline)
        summary.underAvatar.label("Online", {.align = Align::Center, .color = ONLINE_COLOR});
    addListButtons(summary.underAvatar, *this, player.login);
    addRecord(summary.details, player);
    window.continueBelow(summary.bottom());
    if (player.login != session.login())
        addContactButtons(window, *this, player.login);
    window.place(window.addRewards(player.rewards, window.innerWidth()));
    shell.windows.initWin();
}
