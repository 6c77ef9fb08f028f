/*
 * Reports the right edge of the child that reaches furthest, cached between queries.
 */
#include "elements/SpriteContainer.h"

qreal SpriteContainer::width() const
{
    // Static children must be in place before the first query.
    if (std::exchange(inited, true) && staticContent)
        return lastWidth;
    for (const Node* node : nodes())
        lastWidth = std::max(lastWidth, node->right());
    return lastWidth;
}
