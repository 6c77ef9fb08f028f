#pragma once

#include "platform/Clock.h"

#include <QElapsedTimer>
#include <QTimer>

/// Real time. The process sleeps until the next timer or frame is due.
class SystemClock final : public Clock {
public:
    explicit SystemClock(Guard& guard);

    QDateTime now() const override { return QDateTime::currentDateTimeUtc(); }
    Millis elapsed() const override { return Millis(stopwatch.elapsed()); }

private:
    void scheduleChanged() override;

    QElapsedTimer stopwatch;
    QTimer alarm;
};
