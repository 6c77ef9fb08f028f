#pragma once

#include "host/core/Time.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <functional>

/// How soon a host on real sockets must act: a deployed host answers within a second whatever
/// others do, and the sanitizers make every command several times slower.
#ifdef __SANITIZE_ADDRESS__
inline constexpr host::Millis promptly = std::chrono::seconds(3);
#else
inline constexpr host::Millis promptly = std::chrono::seconds(1);
#endif

/// Runs the event loop until the condition holds or patience runs out; whether it holds.
inline bool eventually(const std::function<bool()>& condition,
                       host::Millis patience = std::chrono::seconds(20))
{
    const QDeadlineTimer deadline(patience);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return condition();
}

/// Runs the event loop for so long.
inline void letPass(host::Millis span)
{
    const QDeadlineTimer deadline(span);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}
