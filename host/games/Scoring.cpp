/*
 * Settles a finished game by ranking its performances once and then handling seat after seat
 * against that result. The shared Ending holds the stakes, the winner and the logins in seat
 * order. For each seat the gain is paid, the result counted and an event added; the winner's
 * rewards are granted before the end record is sent, because the record names the reward.
 */
#include "host/games/Scoring.h"

#include "host/core/Phrases.h"

namespace host {
namespace {

constexpr int pointsPerRightAnswer = 10;
constexpr int coinsForFinishing = 1;

struct Milestone {
    int wins;
    Trophy trophy;
};

constexpr Milestone milestones[] = {{1, {9, phrase::firstWin}}, {10, {10, phrase::tenWins}}};

bool playedOut(const Performance& performance)
{
    return performance.ending == Performance::Ending::playedOut;
}

int bestOf(const QList<Performance>& performances)
{
    // The smallest tuple wins. False sorts before true, so those who played out come first, and
    // the minus sign puts more right answers ahead. Thus 5 right in 40 s beats 5 in 50 s and 4 in
    // 10 s; on a full tie min_element keeps the earlier seat.
    const auto rank = [](const Performance& each) {
        return std::tuple(!playedOut(each), -each.correct, each.spent);
    };
    return static_cast<int>(std::ranges::min_element(performances, {}, rank)
                            - performances.begin());
}

} // namespace

struct Scoring::Ending {
    Result resultOf(int seat) const
    {
        if (seat == winner)
            return Result::won;
        // Someone who timed out or left has lost even with as many right answers as the winner.
        const bool level = playedOut(seats[seat]) && seats[seat].correct == seats[winner].correct;
        return stakes.drawsCount && level ? Result::draw : Result::lost;
    }

    Gain gainOf(int seat) const
    {
        // The winner's bonus takes the place of the coin for finishing. Another seat with 4 right
        // answers gets 40 points and 1 coin, or no coin if it was not played out.
        const Gain bonus = seat == winner
                               ? stakes.winnerGets
                               : Gain{.coins = playedOut(seats[seat]) * coinsForFinishing};
        return {bonus.points + seats[seat].correct * pointsPerRightAnswer, bonus.coins};
    }

    Value record(int seat, const Reward& reward) const
    {
        const Gain gain = gainOf(seat);
        const Value times =
            joinEach("-", seats, [](const Performance& each) { return secondsIn(each.spent); });
        // Without a reward its id stays an empty field, so the later fields keep their places.
        return join("/", {static_cast<int>(resultOf(seat)), stakes.endKind, gain.points, gain.coins,
                          reward.id != 0 ? Value(reward.id) : Value(""), reward.description, "",
                          join(",", {seat, times}), duelId,
                          joinEach(",", seats, std::mem_fn(&Performance::correct)),
                          joinEach(",", logins)});
    }

    int duelId;
    Stakes stakes;
    QList<Performance> seats;
    int winner;
    QStringList logins;
};

Scoring::Outcome Scoring::settle(int duelId, const Stakes& stakes,
                                 const QList<Performance>& performances)
{
    Ending ending{duelId, stakes, performances, bestOf(performances)};
    for (const Performance& performance : performances)
        ending.logins.append(society.players.loginOf(performance.player));
    Outcome outcome{ending.winner};
    for (int seat = 0; seat < performances.size(); ++seat)
        outcome.coins.append(settleSeat(ending, seat));
    return outcome;
}

/// Returns the coins paid.
int Scoring::settleSeat(const Ending& ending, int seat)
{
    const PlayerId player = ending.seats[seat].player;
    const Gain gain = ending.gainOf(seat);
    society.players.pay(player, gain);
    // Must come before rewardWinner, which reads the new number of wins: a first win has to count
    // as 1 there.
    countResult(player, ending.resultOf(seat));
    addEvent(ending, seat, gain);
    const Reward reward =
        seat == ending.winner ? rewardWinner(player, ending.stakes.trophy) : Reward{};
    if (ending.seats[seat].ending != Performance::Ending::left)
        ground.peers.push(player, ok(ReplyCode::gameOverReply, {ending.record(seat, reward)}));
    return gain.coins;
}

void Scoring::countResult(PlayerId player, Result result)
{
    // A draw adds to neither count.
    ground.db.run("UPDATE players SET wins = wins + ?, losses = losses + ? WHERE id = ?",
                  result == Result::won, result == Result::lost, player);
}

/// Returns the greatest of the rewards, since the end page has room for one.
Reward Scoring::rewardWinner(PlayerId player, const Trophy& trophy)
{
    Reward greatest;
    const auto grant = [&](const Trophy& earned) {
        greatest = {earned.rewardId, ground.say(earned.description)};
        society.rewards.grant(player, greatest);
    };
    const int wins = society.players.get(player).wins;
    for (const Milestone& milestone : milestones) {
        // Equality, so that later wins do not grant it again.
        if (milestone.wins == wins)
            grant(milestone.trophy);
    }
    // Granted last and so the one returned, though a milestone reached in the same game is granted
    // too.
    if (trophy.rewardId != 0)
        grant(trophy);
    return greatest;
}

void Scoring::addEvent(const Ending& ending, int seat, Gain gain)
{
    const bool won = seat == ending.winner;
    QStringList others = ending.logins;
    others.removeAt(seat);
    const QString text = ground.say(won ? phrase::won : phrase::notWon)
                             .arg(won ? others.join(", ") : ending.logins[ending.winner],
                                  QString::number(gain.points), QString::number(gain.coins));
    society.events.add(ending.seats[seat].player, won ? EventType::win : EventType::loss, text);
}

} // namespace host
