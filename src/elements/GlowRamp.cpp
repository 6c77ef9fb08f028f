#include "elements/GlowRamp.h"

#include "platform/Clock.h"
#include "platform/Glow.h"

namespace {

constexpr Rgb LIGHT_COLOR = 0x76D3D3;
constexpr qreal fullGlow = 0.75;
constexpr int rampFrames = 15;

} // namespace

void GlowRamp::showFilter(QSizeF body)
{
    if (!glow) {
        glow = &widget.add<Glow>(body, 3 * widget.PADDING, LIGHT_COLOR);
        glow->setAlpha(0);
        glow->lower();
    }
    restart(true);
}

void GlowRamp::hideFilter()
{
    if (glow)
        restart(false);
}

void GlowRamp::restart(bool rampsIn)
{
    isRampingIn = rampsIn;
    stepsDone = 0;
    if (!std::exchange(isRunning, true))
        clock.animate(widget, [this] { return isRunning = step(); });
}

/// Step i of the ramp in shows i fifteenths of the full glow, step i of the fade 15 - i, and the
/// frame after the fade's last step removes the glow.
bool GlowRamp::step()
{
    ++stepsDone;
    if (isRampingIn) {
        glow->setAlpha(fullGlow * stepsDone / rampFrames);
        return stepsDone < rampFrames;
    }
    if (stepsDone > rampFrames) {
        std::exchange(glow, nullptr)->removeElem();
        return false;
    }
    glow->setAlpha(fullGlow * (rampFrames - stepsDone) / rampFrames);
    return true;
}
