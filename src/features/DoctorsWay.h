#pragma once

#include "features/Feature.h"

/// The single-player ladder of categories and stars.
class DoctorsWay final : public Feature {
public:
    using Feature::Feature;

    void goWay();
};
