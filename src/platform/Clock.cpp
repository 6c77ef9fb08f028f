/*
 * Runs timers and frames from one schedule. nextDue gives the earliest moment with work,
 * scheduleChanged tells a derived clock that it may have moved, and runDue does what is due:
 * timers first, then at most one frame. The guard's handled signal asks for a frame, which wakes a
 * paused loop.
 */
#include "platform/Clock.h"

#include "platform/Guard.h"

namespace {

Millis firstFrameAfter(Millis time)
{
    using Frames = std::chrono::duration<qint64, std::ratio<1, 60>>;
    // The first frame strictly after `time`, rounded up to a whole millisecond: 20 gives 34.
    // Rounded down, a frame due at 16.67 would run at 16, still before its own start, and be asked
    // for again.
    return std::chrono::ceil<Millis>(std::chrono::floor<Frames>(time) + Frames(1));
}

} // namespace

Clock::Clock(Guard& guard) : guard(guard)
{
    guard.handled.connect(lifetime, [this] { requestFrame(); });
}

void Clock::after(Millis delay, QObject& owner, Action action)
{
    pending.emplace(elapsed() + delay, Pending{&owner, std::move(action)});
    scheduleChanged();
}

void Clock::animate(QObject& owner, FrameStep step)
{
    motions.push_back({&owner, std::move(step)});
    requestFrame();
}

void Clock::setFrameLoop(QObject& owner, FrameStep loop)
{
    frameLoop = {&owner, std::move(loop)};
    requestFrame();
}

std::optional<Millis> Clock::nextDue() const
{
    if (pending.empty())
        return frameDue;
    return std::min(pending.begin()->first, frameDue.value_or(Millis::max()));
}

void Clock::runDue()
{
    const Millis time = elapsed();
    while (!pending.empty() && pending.begin()->first <= time) {
        // Taken out before it runs, so that the action may add timers itself.
        const Pending due = std::move(pending.extract(pending.begin()).mapped());
        if (due.owner)
            guard.run(due.action);
    }
    if (frameDue && *frameDue <= time)
        runFrame();
    scheduleChanged();
}

void Clock::requestFrame()
{
    if (frameDue)
        return;
    frameDue = firstFrameAfter(elapsed());
    scheduleChanged();
}

void Clock::runFrame()
{
    // frameDue stays set meanwhile, so that the frame's own handlers do not ask for the next one.
    const bool loopMoved = advance(frameLoop);
    // The list is emptied first, because a step may call animate during the loop.
    for (Motion& motion : std::exchange(motions, {}))
        if (advance(motion))
            motions.push_back(std::move(motion));
    frameDue.reset();
    if (loopMoved || !motions.empty())
        requestFrame();
}

bool Clock::advance(const Motion& motion)
{
    bool goesOn = false;
    if (motion.owner)
        guard.run([&] { goesOn = motion.step(); });
    return goesOn;
}
