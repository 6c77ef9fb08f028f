#pragma once

#include "features/Feature.h"

/// Coins without a game: the rewarded video and the daily bonus.
class Coins final : public Feature {
public:
    using Feature::Feature;

    void goRewVideo();
    void getDailyBonus();
};
