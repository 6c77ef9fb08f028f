#include "kit/ManualClock.h"

#include <QCoreApplication>

void ManualClock::advance(Millis duration)
{
    requestFrame(); // The caller may have changed things without passing the guard.
    const Millis end = time + duration;
    for (auto due = nextDue(); due && *due <= end; due = nextDue()) {
        time = std::max(time, *due);
        runDue();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    time = end;
}
