/*
 * Pays coins for a rewarded video and once a day, keeping the state of both in the player's row. A
 * video takes two commands: the first opens a span of ten minutes, and the second pays, closes the
 * span and starts a pause of one minute. Both payments depend on how many rows a conditional
 * update changed, so a repeated command changes none and is not paid twice.
 */
#include "host/accounts/Bonuses.h"

namespace host {

/// The app's end page promises this amount.
constexpr Gain videoReward{.coins = 2};
constexpr Gain dailyBonus{.coins = 10};
constexpr Millis videoAllowance = 10min;
constexpr Millis pauseBetweenVideos = 1min;

void Bonuses::addCommands(Commands& commands)
{
    commands.add(this, {
                           {"playrewvideo", &Bonuses::allowVideo},
                           {"givevideoreward", &Bonuses::rewardVideo},
                           {"getdailyreward", &Bonuses::giveDailyBonus},
                       });
}

void Bonuses::allowVideo(Request& request)
{
    const Row row =
        ground.db.row("SELECT next_video_at FROM players WHERE id = ?", request.player).value();
    // Rounded up, so that a wait of 20 seconds is told as 1 minute and not as 0.
    if (const Millis wait = row.time("next_video_at") - ground.now(); wait > 0ms)
        throw Refusal{ErrorCode::videoNotYetAvailableError,
                      {roundedUp<std::chrono::minutes>(wait)}};
    ground.db.run("UPDATE players SET video_allowed_until = ? WHERE id = ?",
                  ground.now() + videoAllowance, request.player);
    request.reply(ReplyCode::rewardedVideoAllowedReply);
}

void Bonuses::rewardVideo(Request& request)
{
    const int allowed =
        ground.db.run("UPDATE players SET video_allowed_until = 0, next_video_at = ? "
                      "WHERE id = ? AND video_allowed_until > ?",
                      ground.now() + pauseBetweenVideos, request.player, ground.now());
    if (allowed > 0)
        players.pay(request.player, videoReward);
    // A late or repeated request is acknowledged as well, only without coins.
    request.acknowledge();
}

void Bonuses::giveDailyBonus(Request& request)
{
    // A count of whole days, so the bonus comes due when the day changes and not 24 hours after
    // the last one.
    const auto today = std::chrono::floor<std::chrono::days>(ground.now()).count();
    const int due = ground.db.run("UPDATE players SET bonus_day = ? WHERE id = ? AND bonus_day < ?",
                                  today, request.player, today);
    require(due > 0, ErrorCode::dailyRewardTakenError);
    players.pay(request.player, dailyBonus);
    request.reply(ReplyCode::dailyRewardReply);
}

} // namespace host
