/*
 * Connects chat, outbox and event replies to the features that act on them. Each handler takes its
 * arguments from the numbered fields of the reply frame, parses a list where one is sent, and
 * makes one call on Chat, Outbox or Events. The handlers hold these objects by reference, so the
 * objects must outlive the dispatcher's use of the handlers.
 */
#include "replies/ChatReplies.h"

#include "features/Chat.h"
#include "features/Events.h"
#include "features/Outbox.h"
#include "link/ReplyDispatcher.h"

void addChatReplies(ReplyDispatcher& dispatcher, Chat& chat, Outbox& outbox, Events& events)
{
    using enum ReplyCode;
    dispatcher.on(incomingMessageReply, [&](const ReplyFrame& reply) {
        // A single live message is wrapped in a list of one, so that it takes the same receive
        // path as the stored messages below.
        chat.receive({{.sender = reply.fields.text(2), .text = reply.fields.text(3)}});
    });
    dispatcher.on(storedMessagesReply, [&](const ReplyFrame& reply) {
        chat.receive(StoredMessageList::parse(reply.fields.text(2)).messages);
    });
    dispatcher.on(messageDeliveredReply, [&](const ReplyFrame& reply) {
        chat.messageDelivered(reply.fields.text(2), reply.fields.text(3));
    });
    dispatcher.on(ErrorCode::recipientOfflineError, [&](const ReplyFrame& reply) {
        outbox.recipientOffline(reply.fields.text(2), reply.fields.text(3));
    });
    dispatcher.on(pendingRecipientsOnlineReply, [&](const ReplyFrame& reply) {
        outbox.recipientsArrived(OnlineFlags::parse(reply.fields.text(2)));
    });
    dispatcher.on(chatPartnersOnlineReply, [&](const ReplyFrame& reply) {
        chat.partnersArrived(OnlineFlags::parse(reply.fields.text(2)));
    });
    dispatcher.on(userExistsReply,
                  [&](const ReplyFrame& reply) { chat.partnerConfirmed(reply.fields.text(2)); });
    dispatcher.on(eventsReply,
                  [&](const ReplyFrame& reply) { events.eventsArrived(reply.fields.text(2)); });
}
