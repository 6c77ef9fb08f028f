#pragma once

#include <QPointF>
#include <QSizeF>

class Node;
class Scroller;

/// Scales the page's bracket "cont" between the size that fits the view and its full size, by the
/// buttons "bt_p" and "bt_m".
class BracketZoom {
public:
    explicit BracketZoom(Scroller& scroller) : scroller(scroller) {}

    /// For a bracket that has just been built.
    void fitInto(QSizeF room);
    void tournZoomIn();
    void tournZoomOut();

private:
    Node* bracket() const;
    void zoomTo(qreal scale);
    void dimButtons();
    void moveView(QPointF offset);

    Scroller& scroller;
    qreal tournMinScale = 1;
};
