/*
 * Plays the part of an advertising service on a timer: a load with a unit id makes one video ready
 * after 700 ms, showing it uses it up, and only a watched one brings the reward.
 */
#include "platform/StandInAdvertising.h"

#include "platform/PlaceholderVideo.h"

StandInAdvertising::StandInAdvertising(QWidget& window, Clock& clock)
    : window(window), clock(clock), loading(clock, 700ms, Timer::Once, [this] { finishLoading(); })
{
}

void StandInAdvertising::loadRewardedVideo(const QString& unitId, const QString& language)
{
    videoLanguage = language;
    if (!unitId.isEmpty())
        loading.start();
}

void StandInAdvertising::finishLoading()
{
    isReady = true;
    loaded(Kind::RewardedVideo);
}

void StandInAdvertising::showRewardedVideo()
{
    if (!isRewardedVideoReady())
        return;
    isReady = false;
    playing = new PlaceholderVideo(window, clock, videoLanguage, [this](bool wasWatched) {
        // Cleared before the reward, so that its handler no longer finds this video playing.
        playing.clear();
        if (wasWatched)
            rewardDelivered("reward", 1);
    });
}
