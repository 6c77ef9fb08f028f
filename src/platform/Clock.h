#pragma once

#include "platform/Callbacks.h"

#include <QDateTime>

#include <chrono>
#include <map>
#include <optional>

class Guard;

using Millis = std::chrono::milliseconds;
using namespace std::chrono_literals;

/// The one source of time: it runs timers, and frames at 60 a second while anything moves.
class Clock {
public:
    /// One frame of a motion; true while it needs another.
    using FrameStep = std::function<bool()>;

    explicit Clock(Guard& guard);
    virtual ~Clock() = default;
    Q_DISABLE_COPY_MOVE(Clock)

    /// The calendar time, in UTC.
    virtual QDateTime now() const = 0;
    /// Time since the clock was made; it never jumps.
    virtual Millis elapsed() const = 0;

    /// Runs `action` once, unless `owner` is gone by then.
    void after(Millis delay, QObject& owner, Action action);
    /// Runs `step` on every frame until it returns false or `owner` is gone.
    void animate(QObject& owner, FrameStep step);
    /// The loop is asked on every frame. Once it returns false, frames pause until the next
    /// handler has run.
    void setFrameLoop(QObject& owner, FrameStep loop);

protected:
    /// When `runDue` next has work, on the scale of `elapsed`.
    std::optional<Millis> nextDue() const;
    void runDue();
    void requestFrame();
    virtual void scheduleChanged() {}

private:
    struct Pending {
        QPointer<QObject> owner;
        Action action;
    };
    struct Motion {
        QPointer<QObject> owner;
        FrameStep step;
    };

    void runFrame();
    bool advance(const Motion& motion);

    Guard& guard;
    QObject lifetime;
    std::multimap<Millis, Pending> pending;
    std::vector<Motion> motions;
    Motion frameLoop;
    std::optional<Millis> frameDue;
};
