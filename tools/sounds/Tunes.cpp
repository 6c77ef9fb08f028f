#include "Tunes.h"

namespace {

// clang-format off
enum Pitch {
    A3 = 57,
    C4 = 60, Eb4 = 63, E4 = 64, F4 = 65, G4 = 67, A4 = 69,
    C5 = 72, D5 = 74, E5 = 76, F5 = 77, G5 = 79, A5 = 81,
    C6 = 84, D6 = 86, E6 = 88,
};
// clang-format on

const Instrument bell{0.004, {{1, 1, 1}, {2, 0.3, 0.6}, {3, 0.1, 0.35}, {4.2, 0.06, 0.15}}};
const Instrument marimba{0.003, {{1, 1, 1}, {4, 0.25, 0.25}}};
const Instrument piano{0.008, {{1, 1, 1}, {2, 0.45, 0.8}, {3, 0.18, 0.5}, {4, 0.07, 0.3}}};
const Instrument horn{0.025, {{1, 1, 1}, {2, 0.6, 1}, {3, 0.35, 0.8}, {4, 0.15, 0.6}}};

constexpr double quiet = 0.5;
constexpr double moderate = 0.7;
constexpr double loud = 0.85;

} // namespace

// All in C major, so that sounds which overlap still agree; only the wrong answer is out of key.
// clang-format off
std::vector<Tune> tunes()
{
    return {
        // 1: a new event
        {bell, moderate, {{E6, 0, 0.4}, {C6, 0.13, 0.65}}},
        // 2: a new message
        {marimba, moderate, {{G5, 0, 0.16}, {D6, 0.08, 0.16}, {D6, 0.2, 0.3}}},
        // 3: a duel starts
        {marimba, loud, {{C5, 0, 0.25}, {C5, 0.12, 0.25}, {E5, 0.24, 0.25},
                         {G5, 0.36, 0.6}, {C5, 0.36, 0.6}}},
        // 4: a place in a tournament is taken
        {piano, moderate, {{F4, 0, 0.35}, {A4, 0, 0.35}, {F5, 0, 0.35},
                           {G4, 0.18, 0.7}, {C5, 0.18, 0.7}, {G5, 0.18, 0.7}}},
        // 5: the app is ready
        {piano, quiet, {{C4, 0, 1}, {G4, 0.09, 0.9}, {D5, 0.18, 0.85}, {E5, 0.27, 0.9}}},
        // 6: a right answer
        {bell, moderate, {{G5, 0, 0.22}, {C6, 0.07, 0.25}, {E6, 0.14, 0.5}}},
        // 7: a game is not won
        {piano, moderate, {{E5, 0, 0.45}, {D5, 0.2, 0.45}, {C5, 0.4, 0.45},
                           {A4, 0.62, 0.9}, {E4, 0.62, 0.9}, {A3, 0.62, 0.9}}},
        // 8: a game is won
        {horn, loud, {{G4, 0, 0.22}, {C5, 0.12, 0.22}, {E5, 0.24, 0.22}, {G5, 0.36, 0.4},
                      {E5, 0.6, 0.2}, {C5, 0.72, 1}, {E5, 0.72, 1}, {G5, 0.72, 1}, {C6, 0.72, 1}}},
        // 9: a tournament game starts
        {horn, loud, {{G4, 0, 0.18}, {G4, 0.13, 0.18}, {G4, 0.26, 0.18},
                      {C5, 0.39, 0.7}, {G5, 0.39, 0.7}}},
        // 10: a wrong answer
        {piano, moderate, {{Eb4, 0, 0.22}, {A3, 0.15, 0.45}}},
        // 11: the opponent has moved
        {marimba, quiet, {{A4, 0, 0.22}}},
        // 12: it is the player's turn
        {bell, moderate, {{D5, 0, 0.35}, {A5, 0.16, 0.7}}},
    };
}
// clang-format on
