#pragma once

#include "platform/Clock.h"

/// Time that passes only when told to.
class ManualClock final : public Clock {
public:
    using Clock::Clock;

    QDateTime now() const override { return start + time; }
    Millis elapsed() const override { return time; }

    /// Runs every timer and frame that falls due on the way.
    void advance(Millis duration);

    QDateTime start{QDate(2026, 3, 9), QTime(18, 5), Qt::UTC};

private:
    Millis time = 0ms;
};
