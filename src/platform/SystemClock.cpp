/*
 * Drives the clock with one single-shot timer, set anew for the earliest due time whenever the
 * schedule changes.
 */
#include "platform/SystemClock.h"

SystemClock::SystemClock(Guard& guard) : Clock(guard)
{
    stopwatch.start();
    alarm.setSingleShot(true);
    alarm.setTimerType(Qt::PreciseTimer);
    alarm.callOnTimeout([this] { runDue(); });
}

void SystemClock::scheduleChanged()
{
    // Something due at 500 ms when 520 have passed gets 0, not -20.
    if (const auto due = nextDue())
        alarm.start(std::max(*due - elapsed(), 0ms));
    else
        alarm.stop();
}
