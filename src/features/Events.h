#pragma once

#include "features/BadgeFeature.h"

/// What has happened to the player, as the server recorded it.
class Events final : public BadgeFeature {
public:
    using BadgeFeature::BadgeFeature;

    void goEvents();

    /// The poll counts new events from this moment on.
    void eventsArrived(const QString& list);
};
