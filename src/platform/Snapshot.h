#pragma once

#include <QImage>

class Node;

/// `area` of a node and all that it holds, in the node's own coordinates, on a transparent
/// picture of `density` pixels a unit. The node's own opacity and visibility do not count.
QImage snapshot(Node& node, const QRectF& area, qreal density);

/// The pixels a unit of the screen that shows the node.
qreal screenDensity(const Node& node);

/// A quick blur; `radius` is in pixels of the picture.
QImage blurred(const QImage& picture, qreal radius);
