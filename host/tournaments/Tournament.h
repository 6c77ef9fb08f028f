#pragma once

#include "host/games/Duel.h"

namespace host {

/// A big tournament that is held again and again.
struct Series {
    Phrase name;
    Subject subject;

    /// A power of two, and no more than there are house players.
    int places;
    int price;
};

/// Tournaments store their index into this.
inline constexpr Series allSeries[] = {
    {{"Ward Cup", "Кубок палаты"}, Subject::quiz, 4, 5},
    {{"Clinic Cup", "Кубок клиники"}, Subject::quiz, 8, 10},
    {{"Grand Rounds", "Большой обход"}, Subject::quiz, 32, 15},
    {{"Exam Cup", "Кубок сессии"}, Subject::accreditation, 4, 5},
    {{"Board Finals", "Кубок выпуска"}, Subject::accreditation, 16, 10},
};

struct Tournament {
    enum class State { recruiting = 1, running, finished };

    struct Place {
        /// 0 while the place is free.
        PlayerId player = 0;
        std::optional<int> score;
    };

    struct Match {
        bool isReady() const { return !started && places[0].player != 0 && places[1].player != 0; }
        bool knockedOut(PlayerId player) const
        {
            return winner != 0 && winner != player
                   && (places[0].player == player || places[1].player == player);
        }

        std::array<Place, 2> places;

        /// When the later of its two players qualified.
        Millis pairedAt{};
        bool started = false;
        PlayerId winner = 0;
        Millis decidedAt{};
    };

    using Round = QList<Match>;

    const Series& series() const { return allSeries[seriesIndex]; }

    int id = 0;
    int seriesIndex = 0;
    int edition = 0;
    State state = State::recruiting;

    /// None until somebody joins.
    Millis startsAt{};

    /// In the order of the first round's places.
    QList<PlayerId> entrants;
};

} // namespace host
