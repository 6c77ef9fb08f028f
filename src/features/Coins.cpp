/*
 * A rewarded video takes several steps: the server is asked, the video is loaded, the loaded
 * signal shows it, and the delivered reward is reported to the server. The daily bonus is a single
 * command.
 */
#include "features/Coins.h"

#include "platform/Logs.h"

void Coins::startAdvertising()
{
    shell.logs.traceE("advertising: starting");
    fbInit = advertising.start(advertisingId("appId"));
    if (!fbInit)
        return shell.logs.traceE("advertising: not started");
    // Connected only after a successful start; without one, showRewardedVideo also returns early.
    advertising.loaded.connect([this](Advertising::Kind kind) { onAdLoaded(kind); });
    advertising.rewardDelivered.connect([this](const QString&, int) { onDeliverReward(); });
}

void Coins::goRewVideo()
{
    shell.sideMenu.hideMenu();
    link.sendCommand(command::playRewVideo(session));
}

void Coins::showRewardedVideo()
{
    shell.logs.traceE("load rewarded video");
    if (!fbInit)
        return;
    // Set before loading begins, so that the loaded signal finds it even if it comes at once.
    needToShowVideo = true;
    advertising.loadRewardedVideo(advertisingId("videoUnit"), shell.language.appLang());
}

void Coins::getDailyBonus()
{
    link.sendCommand(command::getDailyReward(session));
}

void Coins::onAdLoaded(Advertising::Kind kind)
{
    if (kind != Advertising::Kind::RewardedVideo)
        return;
    const bool isReady = advertising.isRewardedVideoReady();
    shell.logs.traceE("REWARDED VIDEO loaded " + QVariant(isReady).toString() + ","
                      + QVariant(needToShowVideo).toString());
    // Readiness is tested first, so a load that is not ready keeps the request. The exchange then
    // clears it, and one request shows one video.
    if (!isReady || !std::exchange(needToShowVideo, false))
        return;
    shell.logs.traceE("REWARDED VIDEO showing");
    advertising.showRewardedVideo();
}

void Coins::onDeliverReward()
{
    shell.notices.showNotice("RewardGeted");
    link.sendCommand(command::giveVideoReward(session));
}

QString Coins::advertisingId(const QString& name) const
{
    // On platform 3, "videoUnit" is looked up as "advertising/videoUnit3".
    return shell.config.value("advertising/" + name + (appOS() == 3 ? "3" : ""));
}
