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
    fadeTo(fullGlow);
}

void GlowRamp::fadeTo(qreal alpha)
{
    target = alpha;
    if (glow && !std::exchange(isFading, true))
        clock.animate(widget, [this] { return isFading = step(); });
}

bool GlowRamp::step()
{
    if (glow->fadeTowards(target, fullGlow / rampFrames))
        return true;
    if (target == 0)
        std::exchange(glow, nullptr)->removeElem();
    return false;
}
