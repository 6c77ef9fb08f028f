#pragma once

#include "protocol/Commands.h"
#include "protocol/ReplyFrame.h"

#include <array>
#include <optional>
#include <vector>

/// The crown picture of title 1 to 4; 0 for any other number.
int crownOfTitle(int title);

/// The crown picture of the first title that `login` holds; 0 when it holds none.
int crownNumber(const QString& login, const QStringList& holders);

struct Reward {
    QString id;
    QString caption;
    QString description;

    bool operator==(const Reward&) const = default;
};

struct RewardsList {
    /// As the host sent it.
    QString text;
    std::vector<Reward> rewards;

    static RewardsList parse(const QString& text);
    bool operator==(const RewardsList&) const = default;
};

struct Profession {
    QString name;
    /// From 0 to 1.
    double share = 0;
};

struct StatList {
    /// The named ones, highest share first.
    std::vector<Profession> professions;

    static StatList parse(const QString& text);
};

enum class GameKind { duel, fast, tournament };

struct GameSummary {
    QString id;
    /// The logins in seat order; empty for a free seat.
    std::array<QString, 4> seats;
    double progress = 0;
    GameKind kind = GameKind::duel;
    /// Never negative.
    int secondsLeft = 0;
    /// Seats count from 1.
    int seatToMove = 0;
    int winnerSeat = 0;

    bool isFinished() const { return winnerSeat != 0; }
    bool isMoveOf(const QString& login) const;
    bool isWonBy(const QString& login) const;
    QStringList opponentsOf(const QString& login) const;
};

struct GameList {
    std::vector<GameSummary> games;

    static GameList parse(const QString& running, const QString& finished = {});
};

/// The answer to a sign-in, for a known account and for a new one.
struct LoginRecord {
    QString login;
    /// Empty: the key already held stays valid.
    QString sessionKey;
    QString avatarId;
    QString university;
    double points = 0;
    int rank = 0;
    int rankInUniversity = 0;
    QString firstName;
    QString lastName;
    QString town;
    bool allowPush = false;
    /// A `GameList`, kept as text because updates are compared with it.
    QString currentGames;
    std::optional<Profession> profession;
    QStringList crownHolders;
    /// Empty: the stored password stays.
    QString password;

    static LoginRecord parse(const ReplyFrame& reply);
};

/// The answer to the poll. The games stay text, which is compared with that of the last answer.
struct UpdateRecord {
    int newEvents = 0;
    QString firstName;
    QString lastName;
    QString university;
    QString town;
    QString avatarId;
    double points = 0;
    bool allowPush = false;
    QString currentGames;
    QString currentGame;
    QString oldGames;
    QString gold;
    int gamesWon = 0;
    int gamesLost = 0;
    RewardsList rewards;
    QStringList crownHolders;
    /// Players waiting for a four-player game.
    std::optional<QString> otournWait;
    QString otournWait2;

    static UpdateRecord parse(const ReplyFrame& reply);
    bool isSessionLost() const { return avatarId.isEmpty(); }
};

struct Avatar {
    QString id;
    QString name;
    int price = 0;
    /// The section that lists it, 1 to 4.
    int group = 0;
};

struct AvatarList {
    /// Without those that belong to no section.
    std::vector<Avatar> avatars;

    static AvatarList parse(const QString& text);
};

struct Background {
    int id = 0;
    int price = 0;
};

struct BgList {
    std::vector<Background> backgrounds;

    static BgList parse(const QString& text);
};

/// The avatars or the backgrounds that the player has bought.
struct OwnedList {
    QStringList ids;

    static OwnedList parse(const QString& text);
    bool contains(const QString& id) const { return ids.contains(id); }
    bool contains(int id) const { return contains(QString::number(id)); }
};

/// The player's profile at a social network.
struct SocDataRecord {
    SocialHandBack handBack;
    QString email;
    QString login;
    QString firstName;
    QString lastName;
    QString town;
    QString university;

    static SocDataRecord parse(const ReplyFrame& reply);
};

struct UserCardRecord {
    QString login;
    QString firstName;
    QString lastName;
    QString infoLine1;
    QString infoLine2;
    QString avatarId;
    bool isOnline = false;
    /// Rounded down.
    qint64 score = 0;
    int gamesWon = 0;
    int gamesLost = 0;
    RewardsList rewards;
    /// The crown picture; 0 for none.
    int crown = 0;
    /// The named ones, highest share first.
    std::vector<Profession> professions;

    static UserCardRecord parse(const QString& text);
};

/// Suggestions for what is being typed.
struct HintList {
    QStringList hints;

    static HintList parse(const QString& text);
};
