#include "features/Outbox.h"

#include "features/Chat.h"
#include "store/ChatStore.h"

namespace {

constexpr int updatesBetweenChecks = 10;
constexpr int mostSentAtOnce = 10;

} // namespace

Outbox::Outbox(const FeatureContext& context, ChatStore& store, Chat& chat)
    : Feature(context), store(store), chat(chat)
{
    link.displaced.connect([this](const CommandFrame& command) { keepIfMessage(command); });
}

void Outbox::keepIfMessage(const CommandFrame& displaced)
{
    if (const auto message = command::messageIn(displaced))
        chat.keepWaiting(message->recipient, message->text);
}

void Outbox::recipientOffline(const QString& recipient, const QString& text)
{
    // Else the message would go out, come back and be stored anew every second.
    onlineMess.removeAll(recipient);
    chat.keepWaiting(recipient, text);
}

void Outbox::countUpdate()
{
    messUpdate = (messUpdate + 1) % updatesBetweenChecks;
    if (messUpdate != 0)
        return;
    onlineMess.clear();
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
    link.sendCommand(command::sendMess(session, recipient, message->text, MessageOrigin::stored));
    if (chat.isShownWith(recipient))
        shownMessageSent();
    return true;
}
