#pragma once

#include "features/Feature.h"

/// Signing in through a social network.
class SocialLogin final : public Feature {
public:
    using Feature::Feature;

    void socRegVk();
    void socRegFb();
    void socRegInst();
    void socRegGl();
    void socRegOc();
};
