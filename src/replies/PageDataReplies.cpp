/*
 * Passes page data from replies to the page switch without parsing it. Two tables decide how: one
 * pairs a reply with the page its data belongs to, the other lists replies whose data goes to the
 * switch without a page.
 */
#include "replies/PageDataReplies.h"

#include "link/ReplyDispatcher.h"
#include "shell/PageSwitch.h"

namespace {

using enum ReplyCode;

constexpr std::pair<ReplyCode, PageId> onlyWhileAwaited[] = {
    {invitesReply, PageId::InvitesPage},
    {gameReply, PageId::GamePage},
    {tournamentsReply, PageId::TournsPage},
    {tournamentReply, PageId::TournPage},
};

constexpr ReplyCode toWhateverIsAwaited[] = {
    friendsReply,          userStatReply,
    playersOnlineReply,    questionBaseThemesReply,
    questionBaseListReply, questionBaseQuestionReply,
};

} // namespace

void addPageDataReplies(ReplyDispatcher& dispatcher, PageSwitch& pageSwitch)
{
    for (const auto& entry : onlyWhileAwaited)
        dispatcher.on(entry.first, [&pageSwitch, page = entry.second](const ReplyFrame& reply) {
            // The page goes along with the data: invitesReply, for example, offers its field 2 to
            // InvitesPage.
            pageSwitch.offerTo(page, reply.fields.text(2));
        });
    for (const ReplyCode code : toWhateverIsAwaited)
        dispatcher.on(code, [&pageSwitch](const ReplyFrame& reply) {
            // No page is named here, so the switch alone decides where the data ends up.
            pageSwitch.setLoadedData(reply.fields.text(2));
        });
}
