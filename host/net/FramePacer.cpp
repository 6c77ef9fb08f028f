/*
 * Writes queued frames at least a gap apart, driven by one timer that keeps running for a while
 * after the last frame. Its pauses lengthen until the pacer is quiet, when the finish callback
 * runs.
 */
#include "host/net/FramePacer.h"

namespace host {

constexpr int framesPerRead = 2;

/// Each is twice as long as the one before: about two seconds in all.
constexpr int pausesUntilQuiet = 7;

FramePacer::FramePacer(Millis gap, std::function<void(const QByteArray&)> write)
    : gap(gap), write(std::move(write))
{
    timer.setSingleShot(true);
    timer.callOnTimeout([this] { frames.empty() ? rest() : writeFrame(); });
}

void FramePacer::add(QByteArray frame)
{
    frames.push_back(std::move(frame));
    // A pause is counted only when a full gap went by without a frame.
    const bool gapHasPassed = !timer.isActive() || pauses > 0;
    if (gapHasPassed)
        writeFrame();
}

void FramePacer::finish(std::function<void()> then)
{
    finished = std::move(then);
    if (!timer.isActive())
        std::exchange(finished, {})();
}

void FramePacer::writeFrame()
{
    write(frames.front());
    frames.pop_front();
    ++burst;
    pauses = 0;
    timer.start(gap);
}

void FramePacer::rest()
{
    if (burst > framesPerRead)
        write("\n");
    // The timer waits 2, 4 and so on up to 64 gaps, but single gaps once finish has been called.
    if (++pauses < pausesUntilQuiet)
        return timer.start(finished ? gap : gap * (1 << pauses));
    burst = 0;
    if (const std::function<void()> then = std::exchange(finished, {}))
        then();
}

} // namespace host
