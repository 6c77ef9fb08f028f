#pragma once

#include "features/Feature.h"
#include "store/ChatStore.h"

#include <QMultiMap>

class Chat;
struct OnlineFlags;

/// Messages that could not be delivered: it keeps them, asks now and then whether their
/// recipients are back, and sends them again.
class Outbox final : public Feature {
public:
    Outbox(const FeatureContext& context, ChatStore& store, Chat& chat);

    void recipientOffline(const QString& recipient, const QString& text);

    /// To be called for each status update.
    void countUpdate();
    void recipientsArrived(const OnlineFlags& online);

    /// To be called once a second.
    void sendToOnline();

    /// The oldest waiting message of the chat on the screen has gone out.
    Signal<const MessageRow&> shownMessageSent;
    /// Such a message did not get through, and waits again.
    Signal<const MessageRow&> shownMessageReturned;

private:
    void keepIfMessage(const CommandFrame& displaced);
    void keepUndelivered(const QString& recipient, const QString& text);
    bool sendOldestTo(const QString& recipient);
    void forgetPartners();

    ChatStore& store;
    Chat& chat;
    int messUpdate = 0;     ///< Status updates since the recipients were last asked about.
    QStringList sendNames;  ///< Those asked about...
    QStringList onlineMess; ///< ...and which of them are online.
    /// What went out again, by recipient and text, which is all that a refusal names.
    QMultiMap<std::pair<QString, QString>, MessageRow> resent;
};
