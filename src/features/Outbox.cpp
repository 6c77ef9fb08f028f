#include "features/Outbox.h"

#include "features/Chat.h"

namespace {

constexpr int updatesBetweenChecks = 10;
constexpr int mostSentAtOnce = 10;

} // namespace

Outbox::Outbox(const FeatureContext& context, ChatStore& store, Chat& chat)
    : Feature(context), store(store), chat(chat)
{
    link.displaced.connect([this](const CommandFrame& command) { keepIfMessage(command); });
    // A refusal of that text now means the new message, not one resent earlier.
    chat.messageTyped.connect([this, &chat](const QString& text) {
        resent.remove({chat.messUser, text});
    });
    // Whoever signs in next asks about her own partners.
    session.signedOut.connect([this] { forgetPartners(); });
}

void Outbox::forgetPartners()
{
    messUpdate = 0;
    sendNames.clear();
    onlineMess.clear();
    resent.clear();
}

void Outbox::keepIfMessage(const CommandFrame& displaced)
{
    if (const auto message = command::messageIn(displaced))
        keepUndelivered(message->recipient, message->text);
}

void Outbox::recipientOffline(const QString& recipient, const QString& text)
{
    // Else the message would go out and come back every second.
    onlineMess.removeAll(recipient);
    keepUndelivered(recipient, text);
}

/// A resent message is in the history already, so it is not stored a second time.
void Outbox::keepUndelivered(const QString& recipient, const QString& text)
{
    if (!resent.contains({recipient, text}))
        return chat.keepWaiting(recipient, text);
    const MessageRow message = resent.take({recipient, text});
    store.putBack(message);
    if (chat.isShownWith(recipient))
        shownMessageReturned(message);
}

void Outbox::countUpdate()
{
    messUpdate = (messUpdate + 1) % updatesBetweenChecks;
    if (messUpdate != 0)
        return;
    // Those known to be online stay so until the answer names them anew.
    sendNames = store.notSendUsers(session.login());
    if (!sendNames.isEmpty())
        link.sendCommand(command::getOnline2(session, sendNames));
}

void Outbox::recipientsArrived(const OnlineFlags& online)
{
    onlineMess.clear();
    for (qsizetype position = 0; position < sendNames.size(); ++position)
        if (online.isOnline(position))
            onlineMess << sendNames[position];
}

void Outbox::sendToOnline()
{
    // A message counts as sent once it is taken, so it is taken only when it can go out.
    if (!session.logined || session.reconnect || !link.isConnected())
        return;
    int sent = 0;
    for (const QString& recipient : QStringList(onlineMess))
        if (sendOldestTo(recipient) && ++sent == mostSentAtOnce)
            break;
}

bool Outbox::sendOldestTo(const QString& recipient)
{
    const std::optional<MessageRow> message = store.notSendMess(recipient);
    if (!message)
        return false;
    resent.insert({recipient, message->text}, *message);
    link.sendCommand(command::sendMess(session, recipient, message->text, MessageOrigin::stored));
    if (chat.isShownWith(recipient))
        shownMessageSent(*message);
    return true;
}
