/*
 * Derives the state of a duel from the marks its seats have gathered: the round, the seat to move
 * and the progress are worked out on each call and stored nowhere. Appending a mark in
 * recordAnswer is therefore what passes the turn on.
 */
#include "host/games/Duel.h"

#include "host/core/Phrases.h"

namespace host {
namespace {

using Label = DuelRules::Label;

/// By `DuelMode`.
constexpr DuelRules rulesByMode[] = {
    {Label::game, 24h, {1, {50, 5}}},
    {Label::fastGame, 3min, {2, {50, 5}}},
    {Label::game, 24h, {3, {100, 5}}},
    {Label::game, 24h, {4, {50, 8}}},
    {Label::tournament, 10min, {5, {75, 5}}},
    {Label::tournament, 10min, {5, {250, 50}, {cupRewardId, phrase::cup}}},
};

} // namespace

const DuelRules& Duel::rules() const
{
    return rulesByMode[static_cast<int>(mode)];
}

int Duel::round() const
{
    return std::ranges::min(seats, {}, &Seat::answered).answered() / questionsPerRound;
}

int Duel::mover() const
{
    const int count = static_cast<int>(seats.size());
    const int current = round();
    // The openers of rounds 0 to 2 are seats 0, 3, 2 with four seats and 0, 1, 0 with two. The
    // loop ends because round() is the lowest count, so some seat is still in that round.
    int seat = current * (count - 1) % count;
    while (seats[seat].answered() / questionsPerRound > current)
        seat = (seat + 1) % count;
    return seat;
}

const Duel::Seat* Duel::seatOf(PlayerId player) const
{
    const auto seat = std::ranges::find(seats, player, &Seat::player);
    return seat == seats.end() ? nullptr : &*seat;
}

bool Duel::isInTime(Millis moment) const
{
    return moment - step.askedAt <= answerTime + answerLeeway;
}

double Duel::progress() const
{
    double answered = 0;
    for (const Seat& seat : seats)
        answered += seat.answered();
    return answered / static_cast<double>(seats.size() * questionCount);
}

void Duel::recordAnswer(bool right, Millis spent, Millis moment)
{
    Seat& seat = seats[mover()];
    seat.marks += right ? rightMark : wrongMark;
    seat.spent += std::clamp(spent, 0ms, answerTime);
    // Puts askedAt back to zero, so the next question counts as not yet asked.
    step = {};
    movedAt = moment;
}

} // namespace host
