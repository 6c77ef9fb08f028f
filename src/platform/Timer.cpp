/*
 * Each tick is a single callback from the clock, tied to the object in `run`, so replacing or
 * resetting that object drops the pending one.
 */
#include "platform/Timer.h"

Timer::Timer(Clock& clock, Millis interval, Mode mode, Action handler)
    : clock(clock), interval(interval), mode(mode), handler(std::move(handler))
{
}

void Timer::start()
{
    if (!isRunning())
        restart();
}

void Timer::restart()
{
    run = std::make_unique<QObject>();
    scheduleAt(clock.elapsed() + interval);
}

void Timer::scheduleAt(Millis time)
{
    clock.after(time - clock.elapsed(), *run, [this, time] { fire(time); });
}

// Counting from the due time keeps delays from adding up: at an interval of 100, a tick due at 200
// that comes at 230 is followed by one due at 300.
void Timer::fire(Millis due)
{
    if (mode == Once)
        stop();
    else if (due + interval > clock.elapsed())
        scheduleAt(due + interval);
    else // Ticks missed while the process stood still are not made up for.
        restart();
    // Comes last, so that the handler may itself stop or restart the timer.
    handler();
}
