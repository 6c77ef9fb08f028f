#pragma once

#include "platform/Clock.h"

#include <memory>

class Timer {
public:
    enum Mode { Once, Repeating };

    Timer(Clock& clock, Millis interval, Mode mode, Action handler);
    Q_DISABLE_COPY_MOVE(Timer)

    /// A timer that already runs keeps its count.
    void start();
    void restart();
    void stop() { run.reset(); }
    bool isRunning() const { return run != nullptr; }

private:
    void scheduleAt(Millis time);
    void fire(Millis due);

    Clock& clock;
    Millis interval;
    Mode mode;
    Action handler;
    std::unique_ptr<QObject> run; ///< Owns the scheduled tick.
};
