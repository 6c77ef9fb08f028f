#pragma once

#include "host/games/Scoring.h"

namespace host {

/// Stored as numbers.
enum class DuelMode { classic, fast, ranked, league, tournament, tournamentFinal };

/// In a quiz the players choose the themes; in an accreditation game the host draws them.
enum class Subject { quiz = 1, accreditation = 2 };

inline Subject subjectOf(int field)
{
    return field == static_cast<int>(Subject::accreditation) ? Subject::accreditation
                                                             : Subject::quiz;
}

struct DuelRules {
    /// How the app's list of games labels it.
    enum class Label { game, fastGame, tournament };

    Label label;
    Millis moveTime;
    Stakes stakes;
};

/// A game of turns for two or four. In each round everybody answers the same questions, and whoever
/// ends a round opens the next, choosing its theme. Seats and rounds count from 0.
struct Duel {
    static constexpr int roundCount = 3;
    static constexpr int questionsPerRound = 3;
    static constexpr int questionCount = roundCount * questionsPerRound;
    static constexpr QChar rightMark = u'1';
    static constexpr QChar wrongMark = u'2';

    struct Seat {
        int answered() const { return static_cast<int>(marks.size()); }
        int correct() const { return static_cast<int>(marks.count(rightMark)); }

        PlayerId player = 0;
        QString marks;
        Millis spent{};
        int coins = 0;
    };

    /// How far the player to move has got with the next question.
    struct Step {
        std::array<int, 2> offeredThemes{};
        bool refreshed = false;
        Millis askedAt{};
        int removedAnswer = 0;
    };

    const DuelRules& rules() const;
    bool isOver() const { return winner.has_value(); }
    bool isPlayedOut() const { return round() == roundCount; }
    int round() const;
    int mover() const;
    bool isTurnOf(PlayerId player) const { return !isOver() && seats[mover()].player == player; }

    /// Null for somebody else's game.
    const Seat* seatOf(PlayerId player) const;

    /// The number, from 0, of the question that the mover answers next.
    int nextQuestion() const { return seats[mover()].answered(); }
    Millis deadline() const { return movedAt + rules().moveTime; }

    /// Whether an answer given at this moment came within the time of its question, by which the
    /// app sends the time-out answer.
    bool isInTime(Millis moment) const;
    double progress() const;

    void recordAnswer(bool right, Millis spent, Millis moment);

    int id = 0;
    DuelMode mode = DuelMode::classic;
    Subject subject = Subject::quiz;
    QList<Seat> seats;
    Step step;

    /// The last move, which for a finished game is its end.
    Millis movedAt{};
    std::optional<int> winner;
};

} // namespace host
