#pragma once

#include "features/BadgeFeature.h"
#include "protocol/records/SocialRecords.h"

class ChatStore;
class Counters;
struct NewMessage;

/// Conversations with other players. The server only relays: they are kept on the device.
class Chat final : public BadgeFeature {
public:
    Chat(const FeatureContext& context, WebPages& web, ChatStore& store, Counters& counters);

    void goMessages();
    void partnersArrived(const OnlineFlags& online);

    void goNewMess() { pageSwitch.hideContent(PageId::NewMessPage); }
    void createWriteUser(const QString& login);
    void partnerConfirmed(const QString& login);
    void writeToUser(const QString& login);

    /// Stores nothing: the server's answer tells whether the message arrived or has to wait.
    void sendMessage(const QString& text);
    void messageDelivered(const QString& recipient, const QString& text);
    void keepWaiting(const QString& recipient, const QString& text);
    void receive(const std::vector<StoredMessage>& messages);

    /// Asks first.
    void dellMessUser(const QString& login);
    void dellMessUserGo(const QString& login);

    bool isBlocked(const QString& login) const;
    bool isShownWith(const QString& partner) const;

    QString messUser;                        ///< To whom the player writes.
    Signal<const ChatMessage&> messageAdded; ///< To the chat on the screen.
    Signal<const QString&> messageTyped;     ///< This text is about to go to `messUser`.

private:
    void keep(const NewMessage& message);
    ChatMessageList readConversation(const QString& partner);

    ChatStore& store;
    Counters& counters;
    QStringList messUsers;  ///< The partners last asked about, in that order.
    QString writeUser;      ///< Whose chat was opened last.
    bool isOpening = false; ///< That chat has been read, and its page is not built yet.
};
