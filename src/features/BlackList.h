#pragma once

#include "features/Feature.h"

class Chat;
class ChatStore;

/// The players whose messages are dropped. The server knows nothing of it.
class BlackList final : public Feature {
public:
    BlackList(const FeatureContext& context, ChatStore& store, Chat& chat);

    void goBlackList() { pageSwitch.hideContent(PageId::BlackListPage); }
    QStringList names() const;

    /// Asks first, since the conversation goes too.
    void addToBlackListWin(const QString& login);
    void addToBlackListBt(const QString& login);
    void removeFromBlackListBt(const QString& login);

private:
    ChatStore& store;
    Chat& chat;
};
