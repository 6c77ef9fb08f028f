/*
 * Keeps conversations in the device's store and uses the server for online flags, for checking
 * that a login exists and for passing messages on. A sent text is stored only when the answer
 * comes, as delivered or as waiting; received ones come in batches. Both ways end in keep(), which
 * stores the message and then brings the chat on the screen, or the one about to open, up to date.
 * Blocked logins are filtered out before keep() is reached.
 */
#include "features/Chat.h"

#include "features/Counters.h"
#include "shell/Formatting.h"
#include "store/ChatStore.h"

Chat::Chat(const FeatureContext& context, WebPages& web, ChatStore& store, Counters& counters)
    : BadgeFeature(context, web), store(store), counters(counters)
{
    pageSwitch.building.connect([this](PageId) { isOpening = false; });
    pageSwitch.cancelled.connect([this] { isOpening = false; });
    // Whoever signs in next counts only their own messages.
    session.signedOut.connect([&counters] { counters.newMessages = 0; });
}

void Chat::goMessages()
{
    if (!makeWay())
        return;
    // The order matters: partnersArrived matches the server's flags to these names by position
    // alone.
    messUsers.clear();
    for (const PartnerRow& partner : store.getUsers())
        messUsers << partner.name;
    if (messUsers.isEmpty())
        pageSwitch.hideContent(PageId::MessagesPage);
    else
        request(PageId::MessagesPage, command::getOnline(session, messUsers));
}

void Chat::partnersArrived(const OnlineFlags& online)
{
    ChatPartnerList list;
    for (qsizetype position = 0; position < messUsers.size(); ++position) {
        const QString& login = messUsers[position];
        list.partners.push_back({login, online.isOnline(position), store.getNewMess(login)});
    }
    // Opening the list counts as having seen the news, so the badge goes back to zero.
    counters.newMessages = 0;
    counters.initMess();
    pageSwitch.offerTo(PageId::MessagesPage, list.toText());
}

void Chat::createWriteUser(const QString& login)
{
    if (login.isEmpty())
        return;
    link.sendCommand(command::userExist(session, login));
    // Set before the server has confirmed the login; the chat itself opens only from
    // partnerConfirmed.
    messUser = login;
}

void Chat::partnerConfirmed(const QString& login)
{
    store.newUser(login);
    writeToUser(login);
}

void Chat::writeToUser(const QString& login)
{
    // The page gets a copy of the conversation read here. Until it is built, isOpening tells
    // keep() that a new message for this partner calls for another reading.
    const ChatMessageList conversation = readConversation(login);
    messUser = writeUser = login;
    isOpening = true;
    pageSwitch.openWith(PageId::WriteToUserPage, conversation.toText());
}

ChatMessageList Chat::readConversation(const QString& partner)
{
    std::vector<MessageRow> rows = store.getMess(partner);
    std::ranges::reverse(rows);
    ChatMessageList list;
    // Rows without a valid date are left out, since both the shown date and the millisecond stamp
    // come from it.
    for (const MessageRow& row : rows)
        if (row.date.isValid())
            list.messages.push_back({formatDate(row.date), row.sender, row.text, row.viewed,
                                     row.sent, row.date.toMSecsSinceEpoch()});
    return list;
}

void Chat::sendMessage(const QString& text)
{
    if (text.isEmpty())
        return shell.notices.showNotice("EnterMess");
    // Listeners hear of the text before the command leaves, so they know it by the time an answer
    // can arrive.
    messageTyped(text);
    link.sendCommand(command::sendMess(session, messUser, text, MessageOrigin::typed));
}

void Chat::messageDelivered(const QString& recipient, const QString& text)
{
    if (!isBlocked(recipient))
        keep({.text = text, .sender = session.login(), .viewed = true, .partner = recipient});
}

void Chat::keepWaiting(const QString& recipient, const QString& text)
{
    if (!isBlocked(recipient))
        keep({.text = text,
              .sender = session.login(),
              .viewed = true,
              .partner = recipient,
              .sent = false});
}

void Chat::receive(const std::vector<StoredMessage>& messages)
{
    if (!store.isOpen())
        return; // They are nobody's on this device.
    const int before = counters.newMessages;
    for (const auto& [sender, text, date] : messages) {
        if (sender.isEmpty() || isBlocked(sender))
            continue;
        keep({.text = text,
              .sender = sender,
              .viewed = isShownWith(sender),
              .partner = sender,
              .date = date});
        ++counters.newMessages;
    }
    // One update for the whole batch: of three messages with one from a blocked sender, the count
    // grows by 2 and the sound plays at most once. A batch that is dropped entirely leaves the
    // badge alone.
    if (counters.newMessages != before)
        counters.initMess();
}

void Chat::keep(const NewMessage& message)
{
    const qint64 newestWaiting = store.newMess(message);
    // The player's own login is not listed as a partner.
    if (message.partner != session.login())
        store.newUser(message.partner);
    // Three cases: a chat still opening is read again, a chat on the screen gets just this
    // message, and for other pages storing it is enough.
    if (isOpening && pageSwitch.nextPage == PageId::WriteToUserPage && message.partner == writeUser)
        writeToUser(writeUser); // What was read for the coming page lacks this message.
    else if (isShownWith(message.partner))
        messageAdded({formatDate(shell.clock.now()), message.sender, message.text, message.viewed,
                      message.sent, newestWaiting});
}

void Chat::dellMessUser(const QString& login)
{
    shell.windows.confirm(shell.ln("DellMessWith") + " " + login + "?", "Delete",
                          [this, login] { dellMessUserGo(login); });
}

void Chat::dellMessUserGo(const QString& login)
{
    store.deleteConversation(login, session.login());
    // Only a visible list needs rebuilding; from other pages the deletion must not move the
    // player.
    if (pageSwitch.isShown(PageId::MessagesPage))
        goMessages();
}

bool Chat::isBlocked(const QString& login) const
{
    return store.blackListExist(login, session.login());
}

bool Chat::isShownWith(const QString& partner) const
{
    // writeUser keeps its value after the chat is left, so the page has to be checked as well.
    return pageSwitch.isShown(PageId::WriteToUserPage) && writeUser == partner;
}
