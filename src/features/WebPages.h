#pragma once

#include "features/Feature.h"

/// The web view over the page.
class WebPages final : public Feature {
public:
    using Feature::Feature;

    void showWeb(const QString& address, const Caption& title);
    void closeWeb();
};
