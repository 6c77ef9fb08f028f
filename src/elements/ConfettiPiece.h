#pragma once

#include <QPolygonF>

class Random;

/// The look of one piece of confetti, centred on its origin so that it turns about its middle.
struct ConfettiPiece {
    /// A random shape with one corner on each side of a square of `maxSize`.
    static ConfettiPiece fourCornered(Random& random, qreal maxSize = 12);

    QPolygonF shape;
    qreal size = 0; ///< What the piece counts as in width and height, whatever its scale or turn.
};
