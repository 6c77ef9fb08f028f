/*
 * Picks one random corner on each side of a square and shifts the shape so its bounding box is
 * centred on the origin.
 */
#include "elements/ConfettiPiece.h"

#include "platform/Random.h"

ConfettiPiece ConfettiPiece::fourCornered(Random& random, qreal maxSize)
{
    const auto anywhere = [&] { return random.fraction() * maxSize; };
    const QPolygonF shape{
        {{anywhere(), 0}, {maxSize, anywhere()}, {anywhere(), maxSize}, {0, anywhere()}}};
    return {shape.translated(-shape.boundingRect().center()), maxSize};
}
