#pragma once

#include "platform/StandInPush.h"

/// A push service that says nothing until it is told to.
class ScriptedPush final : public StandInPush {
public:
    ScriptedPush(Clock& clock, Availability state) : StandInPush(clock), state(state) {}

    Availability checkAvailability() override { return state; }
    void startMessaging() override {}
    void requestToken(TokenHandler handler) override { answerToken = std::move(handler); }

    TokenHandler answerToken; ///< Empty until the app has asked.

private:
    Availability state;
};
