#pragma once

#include "protocol/records/AccountRecords.h"

#include <QDateTime>

struct GameEvent {
    /// HTML.
    QString text;
    /// 1 to 5; chooses the colour of the band.
    int type = 0;
    /// In local time.
    QDateTime time;
    /// Empty for none.
    QString rewardId;

    bool opensInvitations() const;
};

struct EventList {
    std::vector<GameEvent> events;

    static EventList parse(const QString& text);
};

/// One flag for each login that was asked about, in the order asked.
struct OnlineFlags {
    Fields flags;

    static OnlineFlags parse(const QString& text);
    bool isOnline(qsizetype position) const { return flags.flag(position); }
};

struct ChatPartner {
    QString login;
    bool isOnline = false;
    int unread = 0;

    bool operator==(const ChatPartner&) const = default;
};

/// Built on the device. `parse` gives back whatever texts `toText` was given.
struct ChatPartnerList {
    std::vector<ChatPartner> partners;

    static ChatPartnerList parse(const QString& text);
    QString toText() const;
};

struct ChatMessage {
    /// As shown: "21:05 09/03".
    QString time;
    QString sender;
    QString text;
    bool isViewed = false;
    bool isSent = true;
    /// Milliseconds since the epoch.
    qint64 storedDate = 0;

    bool operator==(const ChatMessage&) const = default;
};

/// Built on the device, oldest first. `parse` gives back whatever texts `toText` was given.
struct ChatMessageList {
    std::vector<ChatMessage> messages;

    static ChatMessageList parse(const QString& text);
    QString toText() const;
};

/// A message that the host kept while the player was away.
struct StoredMessage {
    QString sender;
    QString text;
    /// Sent as Unix time or as "yyyy-MM-dd HH:mm:ss" in UTC; nullopt when missing or unreadable.
    std::optional<QDateTime> date;
};

struct StoredMessageList {
    std::vector<StoredMessage> messages;

    static StoredMessageList parse(const QString& text);
};

struct InviteList {
    QStringList logins;

    static InviteList parse(const QString& text);
};

struct FriendList {
    QStringList logins;

    static FriendList parse(const QString& text);
};

/// Where a paged list stands. Both numbers leave room to count on from them.
struct Paging {
    int pageCount = 0;
    int page = 0;

    static Paging parse(const Fields& header);
};

struct PlayersOnlineList {
    Paging paging;
    QStringList logins;

    static PlayersOnlineList parse(const QString& text);
};

enum class Presence { offline, online, inGame };

/// A player as the search and the ratings show one.
struct PlayerSummary {
    QString login;
    QString avatarId;
    QString infoLine1;
    QString infoLine2;
    /// Rounded down.
    qint64 score = 0;
    QString firstName;
    QString lastName;
    Presence presence = Presence::offline;
    RewardsList rewards;

    static PlayerSummary parse(const Fields& fields);
};

struct PlayerSearchRecord {
    /// The host sent no record at all, as against one without a login.
    bool isEmpty = true;
    std::optional<PlayerSummary> player;

    static PlayerSearchRecord parse(const QString& text);
};
