/*
 * Keeps shapes in the order they were added and paints them in that order, so a later shape covers
 * an earlier one. Each shape's bounding rectangle feeds both the running extent and the hit test.
 */
#include "platform/Drawing.h"

#include <QPainter>

void Drawing::addRect(const QRectF& rect, const QColor& fill)
{
    if (rect.isEmpty())
        return;
    shapes.push_back({.bounds = rect, .fill = fill});
    extent |= rect;
}

void Drawing::addPath(const QPainterPath& path, const QColor& fill, const QPen& outline)
{
    if (path.isEmpty())
        return;
    // A stroke is centred on its path, so half of it lies outside: a pen 4 wide grows the bounds
    // by 2 on each side.
    const qreal rim = outline.style() == Qt::NoPen ? 0 : outline.widthF() / 2;
    shapes.push_back({path.boundingRect().adjusted(-rim, -rim, rim, rim), fill, path, outline});
    extent |= shapes.back().bounds;
}

bool Drawing::covers(QPointF point) const
{
    // Tests bounding rectangles, not outlines: the empty corner beside a circle counts as covered.
    return std::ranges::any_of(shapes,
                               [&](const Shape& shape) { return shape.bounds.contains(point); });
}

void Drawing::paint(QPainter& painter) const
{
    for (const Shape& shape : shapes) {
        // Rectangles snap to pixels, which keeps their edges sharp and their fill fast.
        painter.setRenderHint(QPainter::Antialiasing, !shape.path.isEmpty());
        if (shape.path.isEmpty()) {
            painter.fillRect(shape.bounds, shape.fill);
        } else {
            painter.setPen(shape.outline);
            painter.setBrush(shape.fill);
            painter.drawPath(shape.path);
        }
    }
}
