#pragma once

#include "platform/Callbacks.h"

#include <QString>

/// An advertising service, as far as rewarded videos need it.
class Advertising {
public:
    enum class Kind { Banner, Interstitial, RewardedVideo };

    virtual ~Advertising() = default;

    /// False when the service cannot be used.
    virtual bool start(const QString& appId) = 0;
    /// A video for speakers of that language; `loaded` follows later, unless it fails.
    virtual void loadRewardedVideo(const QString& unitId, const QString& language) = 0;
    virtual bool isRewardedVideoReady() const = 0;
    virtual void showRewardedVideo() = 0;

    Signal<Kind> loaded;
    /// The video was watched to its end: the reward's kind and amount.
    Signal<const QString&, int> rewardDelivered;
};
