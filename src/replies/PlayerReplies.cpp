/*
 * Shows a player's card or the result of a player search when the reply arrives.
 */
#include "replies/PlayerReplies.h"

#include "link/ReplyDispatcher.h"
#include "pages/PlayerCard.h"
#include "pages/PlayerPages.h"
#include "protocol/records/AccountRecords.h"
#include "protocol/records/SocialRecords.h"

void addPlayerReplies(ReplyDispatcher& dispatcher, const PlayerCard& card, const Profile& profile,
                      Players& players)
{
    // The card is captured by value, so this handler works on its own copy.
    dispatcher.on(ReplyCode::userCardReply, [card](const ReplyFrame& reply) {
        card.show(UserCardRecord::parse(reply.fields.text(2)));
    });
    // The profile and the players are held by reference and must outlive the handler.
    dispatcher.on(ReplyCode::userSearchReply, [&, &shell = card.shell](const ReplyFrame& reply) {
        showSearchResult(shell, PlayerSearchRecord::parse(reply.fields.text(2)), profile, players);
    });
}
