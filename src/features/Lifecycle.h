#pragma once

#include "features/Feature.h"

class Connection;

/// Going to the background, coming back, and leaving.
class Lifecycle final : public Feature {
public:
    Lifecycle(const FeatureContext& context, Connection& connection);

    void activate();
    void deactivate();
    void closeApp();

    Signal<> returnedSignedOut;

private:
    void sayOffline();

    Connection& connection;
    Timer offTimer;
    std::optional<QDateTime> deactivateDate;
};
