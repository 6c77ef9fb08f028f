#pragma once

#include "protocol/records/SocialRecords.h"

/// The rating kinds, as they travel in the request and in the reply.
namespace rankKind {

inline constexpr int overall = 1;
inline constexpr int universities = 2;
inline constexpr int ownUniversity = 3;
inline constexpr int playerOfMonth = 4;
inline constexpr int oneUniversity = 5;

} // namespace rankKind

struct RankedPlayer {
    PlayerSummary player;
    /// The crown picture; 0 for none.
    int crown = 0;
    int place = 0;
    /// Places were left out before this one, in a kind that marks such gaps.
    bool followsGap = false;
};

struct RankedUniversity {
    QString name;
    int participants = 0;
    QString id;
    int place = 0;
};

/// One page of a rating: of universities for that kind, else of players.
struct RankList {
    Paging paging;
    /// Only for the players of one university.
    QString universityName;
    std::vector<RankedPlayer> players;
    std::vector<RankedUniversity> universities;

    static RankList parse(const QString& text, int kind);
};

struct UniversityCardRecord {
    QString id;
    int participants = 0;
    /// Rounded down.
    qint64 score = 0;
    QString pictureId;
    QString name;
    QString infoLine;
    int gamesWon = 0;
    int gamesLost = 0;

    static UniversityCardRecord parse(const ReplyFrame& reply);
};
