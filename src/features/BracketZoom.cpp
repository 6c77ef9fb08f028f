/*
 * Fits the bracket to the view, then lets two buttons move its scale in steps between that fit and
 * 1. fitInto must come first, since it sets the lower limit that the other methods compare with.
 * Each step then changes the scale, the buttons' look and the scroll position, in that order.
 */
#include "features/BracketZoom.h"

#include "elements/Button.h"
#include "shell/Scroller.h"

namespace {

constexpr qreal zoomStep = 0.2;
constexpr qreal nearlyFitting = 0.01;

/// `limit` also for a scale that only rounding errors keep short of it.
qreal stepTowards(qreal scale, qreal limit)
{
    // From 0.35 the steps towards 1 give 0.55, 0.75, 0.95 and then 1, as the last 0.05 is less
    // than a step.
    constexpr qreal roundingError = 1e-6;
    return std::abs(limit - scale) < zoomStep + roundingError
               ? limit
               : scale + std::copysign(zoomStep, limit - scale);
}

} // namespace

Node* BracketZoom::bracket() const
{
    return scroller.content.child("cont");
}

void BracketZoom::fitInto(QSizeF room)
{
    Node& cont = *bracket();
    // The tighter side decides: a 1600 by 1000 bracket in an 800 by 600 room gives 0.5 and 0.6, so
    // 0.5.
    tournMinScale = std::min(room.width() / cont.width(), room.height() / cont.height());
    cont.setScale(tournMinScale);
    dimButtons();
}

void BracketZoom::tournZoomIn()
{
    if (const Node* cont = bracket(); cont && cont->scale() < 1)
        zoomTo(stepTowards(cont->scale(), 1));
}

void BracketZoom::tournZoomOut()
{
    if (const Node* cont = bracket(); cont && cont->scale() > tournMinScale)
        zoomTo(stepTowards(cont->scale(), tournMinScale));
}

void BracketZoom::zoomTo(qreal scale)
{
    // Must be read before setScale overwrites the old scale. Multiplying the offset by it keeps
    // the same part of the bracket at the top left corner.
    const qreal growth = scale / bracket()->scale();
    bracket()->setScale(scale);
    dimButtons();
    moveView(scale > tournMinScale ? scroller.scrollR.topLeft() * growth : QPointF());
}

void BracketZoom::dimButtons()
{
    const qreal scale = bracket()->scale();
    const Node& page = scroller.content;
    page.child<Button>("bt_p")->setMaxAlpha(scale >= 1 ? 0.5 : 1);
    page.child<Button>("bt_m")->setMaxAlpha(scale <= tournMinScale + nearlyFitting ? 0.5 : 1);
}

/// The buttons travel with the view, so they are kept out of the page's measure.
void BracketZoom::moveView(QPointF offset)
{
    const std::array buttons{scroller.content.child("bt_p"), scroller.content.child("bt_m")};
    // The buttons later shift by the difference between this and the position read back after
    // scrolling, so they stay put on the screen.
    const QPointF before = scroller.scrollR.topLeft();
    std::ranges::for_each(buttons, &Node::hide);
    scroller.initScroll();
    scroller.setOffset(offset);
    for (Node* button : buttons) {
        button->setPos(button->pos() + scroller.scrollR.topLeft() - before);
        button->show();
    }
}
