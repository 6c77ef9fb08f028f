#pragma once

#include "features/Feature.h"
#include "platform/Advertising.h"

/// Coins without a game: the rewarded video and the daily bonus.
class Coins final : public Feature {
public:
    using Feature::Feature;

    void startAdvertising();
    /// Asks the server whether a video may be watched now.
    void goRewVideo();
    /// Shows one as soon as the service has loaded it.
    void showRewardedVideo();
    void getDailyBonus();

private:
    void onAdLoaded(Advertising::Kind kind);
    void onDeliverReward();
    /// An id from app.ini; platform 3 has its own.
    QString advertisingId(const QString& name) const;

    Advertising& advertising = shell.platform.advertising;
    bool fbInit = false; ///< The service has started.
    bool needToShowVideo = false;
};
