#pragma once

#include <QPainterPath>
#include <QPen>

#include <vector>

/// A list of filled and stroked shapes.
class Drawing {
public:
    void addRect(const QRectF& rect, const QColor& fill);
    void addPath(const QPainterPath& path, const QColor& fill, const QPen& outline);

    bool isEmpty() const { return shapes.empty(); }
    QRectF bounds() const { return extent; }
    bool covers(QPointF point) const;
    void paint(QPainter& painter) const;

private:
    struct Shape {
        QRectF bounds;
        QColor fill;
        QPainterPath path; ///< Empty for a plain rectangle.
        QPen outline;
    };

    std::vector<Shape> shapes;
    QRectF extent;
};
