#pragma once

#include "store/ChatFile.h"

#include <QDateTime>

#include <optional>

struct NewMessage {
    QString text;
    QString sender;
    bool viewed = false;
    /// The other player of the conversation.
    QString partner;
    bool sent = true;
    /// Now, when none is given.
    std::optional<QDateTime> date;
};

struct MessageRow {
    /// In UTC; invalid when the stored date cannot be read.
    QDateTime date;
    QString sender;
    QString text;
    bool viewed = false;
    bool sent = true;
    qint64 id = 0;
};

struct PartnerRow {
    QDateTime date;
    QString name;
};

/// The Julian day number of an instant given in milliseconds since the Unix epoch.
double UTCToJulianDay(qint64 milliseconds);

/// Messages, chat partners and the black list. A failure of the engine is thrown as `SqlError`.
class ChatStore {
public:
    ChatStore(ChatFile& file, std::function<QDateTime()> now) : file(file), now(std::move(now)) {}

    /// Whether an account's chat is open; while none is, nothing is found and nothing kept.
    bool isOpen() const { return file.isOpen(); }

    /// Stores the message, after any others of the same time. Returns the date of the newest
    /// message that waits for delivery, in milliseconds since the epoch; 0 when none waits.
    qint64 newMess(const NewMessage& message);

    /// Marks the whole conversation as read and returns its newest 30 messages, newest first.
    std::vector<MessageRow> getMess(const QString& partner);

    /// How many messages from the partner are unread.
    int getNewMess(const QString& partner);
    int getNewMessDate(const QDateTime& date);

    /// Up to 20 partners for whom messages wait.
    QStringList notSendUsers(const QString& ownLogin);

    /// Takes the oldest message that waits for the partner; it counts as sent from now on.
    std::optional<MessageRow> notSendMess(const QString& partner);

    /// Lets a message that `notSendMess` took wait again, in its old place.
    void putBack(const MessageRow& message);

    /// Deletes the messages to and from the player, and the player from the partners. Deleting a
    /// chat with oneself spares what one wrote to others.
    void deleteConversation(const QString& partner, const QString& ownLogin);

    bool userExist(const QString& name);
    /// Adds the partner, or moves them to the top.
    void newUser(const QString& name);
    /// The 30 most recent partners, latest first.
    std::vector<PartnerRow> getUsers();

    /// The own login never counts as listed, and is taken off the list when it is found there.
    bool blackListExist(const QString& name, const QString& ownLogin);
    /// Adds the name, or moves it to the top.
    void addToBlackList(const QString& name);
    void removeFromBlackList(const QString& name);
    /// The 50 names listed last, latest first.
    QStringList getBlackList();

private:
    QString nextStamp(const QString& table, const QDateTime& time);
    void putOnTop(const QString& table, const QString& name);

    ChatFile& file;
    std::function<QDateTime()> now;
};
