#pragma once

#include "host/players/Society.h"

namespace host {

/// The time that the app gives for a question of a game.
inline constexpr Millis answerTime = 30s;

/// How far the app's countdown may run behind the host's clock: it starts once the question has
/// come over the link and its page is built.
inline constexpr Millis answerLeeway = 3s;

struct Trophy {
    int rewardId = 0;
    Phrase description{};
};

inline constexpr int cupRewardId = 11;
inline constexpr int medalRewardId = 12;

/// What a kind of game is played for.
struct Stakes {
    /// Its number in the end record. Only 6 and 9 may interrupt the app's live question page.
    int endKind = 1;
    Gain winnerGets;
    Trophy trophy;

    /// Whether those who were only slower than the winner have a draw instead of a loss.
    bool drawsCount = false;
};

struct Performance {
    enum class Ending { playedOut, timedOut, left };

    PlayerId player = 0;
    int correct = 0;
    Millis spent{};
    Ending ending = Ending::playedOut;
};

/// Ends games: finds the winner, pays everyone and sends each the end record.
class Scoring {
public:
    static constexpr int noBoard = -1;

    struct Outcome {
        /// An index into the performances.
        int winner = 0;
        QList<int> coins;
    };

    Scoring(Ground& ground, Society& society) : ground(ground), society(society) {}

    /// Most right answers win, then the shortest time, then the earlier seat.
    Outcome settle(int duelId, const Stakes& stakes, const QList<Performance>& performances);

private:
    struct Ending;
    enum class Result { lost, won, draw };

    int settleSeat(const Ending& ending, int seat);
    void countResult(PlayerId player, Result result);
    Reward rewardWinner(PlayerId player, const Trophy& trophy);
    void addEvent(const Ending& ending, int seat, Gain gain);

    Ground& ground;
    Society& society;
};

} // namespace host
