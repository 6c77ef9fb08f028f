#pragma once

#include "platform/PushService.h"

class Clock;

/// Stands in for a push service: it makes up a token and greets with one message. Messages are
/// JSON objects.
class StandInPush : public PushService {
public:
    explicit StandInPush(Clock& clock) : clock(clock) {}

    bool start(const QString& configuration) override { return !configuration.isEmpty(); }
    Availability checkAvailability() override { return SUCCESS; }
    void startMessaging() override;
    void requestToken(TokenHandler handler) override;
    QMap<QString, QString> parse(const QString& message) const override;

    void deliver(const QString& message);

private:
    Clock& clock;
    QObject lifetime;
};
