/*
 * Shows a part of a larger node, either live or, when cached, from images as wide as the view.
 * Painting makes the missing tiles and drops the distant ones, while descendantChanged drops those
 * that a change touches. Tiles are kept in the coordinates of the content, so moving it leaves
 * them valid.
 */
#include "platform/Viewport.h"

#include "platform/Snapshot.h"

#include <QPainter>
#include <QScopedValueRollback>

namespace {

constexpr qreal tileHeight = 128;

} // namespace

Viewport::Viewport(QSizeF size) : viewSize(size), live(add()), page(live.add())
{
    setClip({{}, size});
}

void Viewport::setOffset(QPointF offset)
{
    // Moving the page is reported as a change too; the flag keeps the tiles through it, though the
    // revision still counts it.
    const QScopedValueRollback moving(isMoving, true);
    page.setPos(-offset.toPoint()); // Whole pixels keep text and cached strips sharp.
}

void Viewport::setCached(bool cached)
{
    if (std::exchange(isCached, cached) == cached)
        return;
    tiles.clear();
    live.setAlpha(cached ? 0 : 1);
    // While the content is live, the viewport has nothing of its own to paint.
    setContentRect(cached ? QRectF({}, viewSize) : QRectF());
}

QRectF Viewport::areaOf(TileIndex index) const
{
    return {index.first * viewSize.width(), index.second * tileHeight, viewSize.width(),
            tileHeight};
}

void Viewport::paintContent(QPainter& painter)
{
    if (!isCached || !page.visible())
        return;
    const QRectF view(-page.pos(), viewSize);
    // One view height is kept on either side: a view 300 high at offset 1000 keeps the tiles that
    // touch 700 to 1600.
    const QRectF nearby = view.adjusted(0, -viewSize.height(), 0, viewSize.height());
    std::erase_if(tiles, [&](const auto& tile) { return !areaOf(tile.first).intersects(nearby); });

    painter.setOpacity(painter.opacity() * page.alpha());
    painter.translate(page.pos());
    // A view from 300 to 600 paints rows 2 to 4, since row 2 starts at 256 and row 5 only at 640.
    for (int row = int(view.top() / tileHeight); row * tileHeight < view.bottom(); ++row)
        for (int column = int(view.left() / view.width()); column * view.width() < view.right();
             ++column)
            paintTile(painter, {column, row});
}

void Viewport::paintTile(QPainter& painter, TileIndex index)
{
    // A missing index gets a null image here, which the next step fills.
    QImage& tile = tiles[index];
    if (tile.isNull())
        tile = snapshot(page, areaOf(index), screenDensity(*this));
    painter.drawImage(areaOf(index), tile);
}

void Viewport::descendantChanged(const Node& node)
{
    changes += isTurningVisibility ? 0 : 1;
    if (!isCached)
        return;
    if (!isMoving) {
        // Includes the children, which may reach beyond the node's own bounds, and is mapped to
        // the page to compare with areaOf().
        const QRectF changed =
            node.mapRectToItem(&page, node.boundingRect() | node.childrenBoundingRect());
        std::erase_if(tiles,
                      [&](const auto& tile) { return areaOf(tile.first).intersects(changed); });
    }
    update();
}

QVariant Viewport::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // Qt tells the content of the change between these two, though the content stays as it was.
    if (change == ItemVisibleChange)
        isTurningVisibility = true;
    else if (change == ItemVisibleHasChanged)
        isTurningVisibility = false;
    return Node::itemChange(change, value);
}
