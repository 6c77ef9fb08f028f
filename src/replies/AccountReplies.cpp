/*
 * Connects account replies to their effects: saved settings, avatars, backgrounds and hints.
 */
#include "replies/AccountReplies.h"

#include "features/Account.h"
#include "link/ReplyDispatcher.h"
#include "pages/HintBox.h"

// The handlers hold references, so the shell, account and hints must live as long as the
// dispatcher can call them.
void addAccountReplies(ReplyDispatcher& dispatcher, Shell& shell, Account& account, Hints& hints)
{
    using enum ReplyCode;
    dispatcher.on(settingsSavedReply, [&] { account.settingsSaved(); });
    dispatcher.on(avatarChosenReply, [&] { account.avatarChosen(); });
    dispatcher.on(avatarsReply, [&](const ReplyFrame& reply) {
        // Stored before the page is offered, so that whatever `offerTo` sets off finds the new
        // list. Backgrounds keep the same order.
        account.buyAvaData = OwnedList::parse(reply.fields.text(3));
        shell.pageSwitch.offerTo(PageId::AvaPage, reply.fields.text(2));
    });
    dispatcher.on(backgroundsReply, [&](const ReplyFrame& reply) {
        account.buyBgData = OwnedList::parse(reply.fields.text(3));
        shell.pageSwitch.offerTo(PageId::BgsPage, reply.fields.text(2));
    });
    dispatcher.on(backgroundSetReply,
                  [&](const ReplyFrame& reply) { account.setBg(reply.fields.integer(2)); });
    dispatcher.on(hintsReply, [&](const ReplyFrame& reply) {
        showHints(shell, hints, HintList::parse(reply.fields.text(3)));
    });
}
