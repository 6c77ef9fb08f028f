#pragma once

#include "host/games/Scoring.h"

namespace host {

/// Stored as numbers.
enum class LiveKind { fourPlayers, onlineTournament };

/// A game in which everybody gets the same question at the same time.
struct LiveGame {
    struct Seat {
        bool isAwaited() const { return !done && !gone; }

        PlayerId player = 0;
        int correct = 0;
        Millis spent{};

        /// With the current question.
        bool done = false;
        bool gone = false;

        /// When a house player will answer; none for a person.
        Millis answersAt{};
    };

    const Question& question() const { return questions.at(number); }
    Seat& seatOf(PlayerId player) { return *std::ranges::find(seats, player, &Seat::player); }

    int id = 0;
    LiveKind kind = LiveKind::fourPlayers;
    QList<Question> questions;
    QList<Seat> seats;

    /// Of the current question, from 0.
    int number = 0;
    Millis askedAt{};
    Millis deadline{};
};

} // namespace host
