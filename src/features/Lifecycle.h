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
    void closeAppByBack() { backCn = 0; }

    Signal<> returnedSignedOut;

private:
    void sayOffline();

    Connection& connection;
    Timer offTimer;
    Timer backTmr; ///< Never started: the back key does not leave the app.
    int backCn = 0;
    std::optional<QDateTime> deactivateDate;
};
