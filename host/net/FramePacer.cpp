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
    const bool gapHasPassed = !timer.isActive() || pauses > 0;
    if (gapHasPassed)
        writeFrame();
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
    if (++pauses < pausesUntilQuiet)
        timer.start(gap * (1 << pauses));
    else
        burst = 0;
}

} // namespace host
