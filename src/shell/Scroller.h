#pragma once

#include "platform/RoundBar.h"
#include "platform/Viewport.h"
#include "shell/Layers.h"
#include "shell/Layout.h"

class Logs;

/// Moves the page under the view: by a drag, by the glide after it, or to a given place.
class Scroller {
public:
    Scroller(const Layout& layout, Layers& layers, Logs& logs);

    /// Measures the page and redraws the scroll bars. To be called after the page's size changed.
    void initScroll();
    /// Moves what was added to the page after `node` down by `distance`, and measures again.
    void shiftBelow(const Node& node, qreal distance);
    /// Stops any motion and moves the view there, as far as the measured page allows.
    void setOffset(QPointF offset);
    /// Lifts a point at that y of the screen to where the soft keyboard does not cover it.
    void scrollTo(qreal y);

    void startDrag(QPointF pointer);
    void endDrag();
    /// Glides by about that distance, as after a turn of the wheel.
    void glideBy(QPointF distance);
    bool step(QPointF pointer);

    Viewport& viewport;
    Node& content;
    QRectF scrollR; ///< The part of the page in view.
    qreal contW = 0;
    qreal contH = 0;

private:
    void measure();
    void drag(QPointF pointer);
    void glide();
    void moveView(QPointF offset);
    void showBarsIfFast();
    void drawBars();
    bool stepBars();

    const Layout& layout;
    Logs& logs;
    RoundBar& scrollBarY;
    RoundBar& scrollBarX;
    Node& blockScroll; ///< Takes the release that ends a drag, so that it clicks nothing.
    bool scrolling = false;
    QPointF start;       ///< Where the press was, on the screen...
    QPointF grip;        ///< ...and with the offset added.
    QPointF scrollSpeed; ///< In pixels a frame.
};
