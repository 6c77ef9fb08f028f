#pragma once

#include <QPointF>

#include <cmath>

/// How content moves under the finger, the same on the app's pages and on web pages: it follows the
/// finger, and once let go it glides on at the speed of its last frame, slower on every frame.
namespace inertia {

/// A press that travels further than this share of the screen's width drags, and clicks nothing.
constexpr qreal dragShare = 0.02;
/// Divides the speed on every frame of a glide.
constexpr qreal friction = 1.2;

inline bool isDrag(QPointF travel, qreal screenWidth)
{
    return travel.manhattanLength() > dragShare * screenWidth;
}

/// The speed of the next frame, in pixels a frame. A glide stops once it falls below one.
inline qreal slowed(qreal speed)
{
    return std::abs(speed / friction) < 1 ? 0 : speed / friction;
}

inline QPointF slowed(QPointF speed)
{
    return {slowed(speed.x()), slowed(speed.y())};
}

} // namespace inertia
