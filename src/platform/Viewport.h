#pragma once

#include "platform/Node.h"

#include <QImage>

#include <map>

/// A window onto a larger content node. While it moves, the content can be drawn from a cached
/// picture, which is made strip by strip as it comes into view and stays true when the content
/// changes.
class Viewport final : public Node {
public:
    explicit Viewport(QSizeF size);

    Node& content() { return page; }
    /// The point of the content that lies at the top left.
    void setOffset(QPointF offset);
    void setCached(bool cached);
    /// Counts the changes to the content and to its place, so that a picture of it can tell that
    /// it still shows the content as it is.
    quint64 revision() const { return changes; }

private:
    using TileIndex = std::pair<int, int>; ///< Column and row.

    void paintContent(QPainter& painter) override;
    void descendantChanged(const Node& node) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    QRectF areaOf(TileIndex index) const;
    void paintTile(QPainter& painter, TileIndex index);

    QSizeF viewSize;
    bool isCached = false;
    bool isMoving = false;
    quint64 changes = 0;
    bool isTurningVisibility = false; ///< Hidden or shown, which tells every node of the content.
    std::map<TileIndex, QImage> tiles;
    // Last, since adding them already calls `descendantChanged`.
    Node& live; ///< Transparent while the cache stands in, which unlike hiding keeps the focus.
    Node& page;
};
