#pragma once

#include "features/Feature.h"

class WebPages;

/// A feature that a badge of the status bar opens, from whatever is on the screen.
class BadgeFeature : public Feature {
public:
    BadgeFeature(const FeatureContext& context, WebPages& web) : Feature(context), web(web) {}

protected:
    ~BadgeFeature() = default;

    /// Puts the menu and the web view away. False when the page may not be left now.
    bool makeWay();

private:
    WebPages& web;
};
