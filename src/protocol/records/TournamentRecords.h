#pragma once

#include "protocol/records/DuelRecords.h"

struct Tournament {
    QString id;
    QString name;
    int price = 0;
    int places = 0;
    bool isRecruiting = false;
    int lowestRating = 0;
    /// 0: any rating is admitted.
    int highestRating = 0;
    bool isJoined = false;
    std::optional<int> registered;
    bool isOnline = false;
    /// Players waiting for the online tournament.
    int waiting = 0;
    /// From 0 to 23.
    int beginHourUtc = 0;

    bool canJoin() const { return !isJoined && registered && *registered < places; }
};

struct TournList {
    std::vector<Tournament> tournaments;

    static TournList parse(const QString& text);

    /// The first online tournament; later ones are not offered.
    std::optional<Tournament> online() const;

    /// The big tournaments that take players.
    std::vector<Tournament> recruiting() const;
};

struct BracketPlayer {
    /// Empty for a free place.
    QString login;
    QString avatarId;
    QString infoLine1;
    QString infoLine2;
    /// Empty for none.
    QString score;
};

/// Has at least one player.
struct BracketMatch {
    std::vector<BracketPlayer> players;
};

/// Has at least one match.
struct BracketRound {
    std::vector<BracketMatch> matches;
    bool isWinnerColumn = false;
};

struct TournBracketRecord {
    QString name;
    /// Empty while there is no bracket.
    std::vector<BracketRound> rounds;
    QString rewardId;

    static TournBracketRecord parse(const QString& text);
};

struct OTournQstRecord {
    QuizQuestion question;
    /// As shown: "3/10".
    QString counter;
    int number = 0;

    static OTournQstRecord parse(const QString& text);
};

/// The verdict on the player's own answer in an online tournament.
struct OTournAnswerRecord {
    int chosenAnswer = 0;
    int rightAnswer = 0;
    bool isRight = false;

    static OTournAnswerRecord parse(const ReplyFrame& reply);
};

struct ParticipantAnswerRecord {
    QString login;
    QString avatarId;
    bool isRight = false;

    static ParticipantAnswerRecord parse(const ReplyFrame& reply);
};
