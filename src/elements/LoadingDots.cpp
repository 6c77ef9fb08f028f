/*
 * Builds the dots once, in a row or a ring, and then animates them by their opacity alone.
 */
#include "elements/LoadingDots.h"

#include "platform/Clock.h"

#include <numbers>

namespace {

constexpr int framesPerTurn = 60;

QPointF placeOfDot(LoadingDots::Shape shape, int index, int count)
{
    // Five dots in a row lie at x = -56, -28, 0, 28 and 56. In the ring, dot 0 is at the top and
    // dot 2 of 8 at the right, so the light runs clockwise.
    if (shape == LoadingDots::Row)
        return {(index - (count - 1) / 2.0) * 28, 0};
    const qreal angle = 2 * std::numbers::pi * index / count;
    return QPointF(std::sin(angle), -std::cos(angle)) * 22;
}

} // namespace

LoadingDots::LoadingDots(Clock& clock, Shape shape, Rgb color)
{
    const int count = shape == Row ? 5 : 8;
    const qreal radius = shape == Row ? 6 : 5;
    for (int index = 0; index < count; ++index) {
        Node& dot = add();
        dot.fillRoundRect({-radius, -radius, 2 * radius, 2 * radius}, radius, color);
        dot.setPos(placeOfDot(shape, index, count));
    }
    clock.animate(*this, [this, count, frame = 0]() mutable {
        frame = (frame + 1) % framesPerTurn;
        for (int index = 0; index < count; ++index) {
            // The share of a turn since the dot was lit: at frame 15, dot 1 of 5 has fmod(1.05, 1)
            // = 0.05 and an opacity of 0.96. The added 1 keeps the argument positive, since `fmod`
            // keeps the sign.
            const qreal age = std::fmod(1 + qreal(frame) / framesPerTurn - qreal(index) / count, 1);
            // Dots are found by child index, so no other child may come before them.
            nodes()[index]->setAlpha(1 - 0.8 * age);
        }
        return visible();
    });
}
