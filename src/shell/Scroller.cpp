/*
 * Keeps the view's rectangle, scrollR, in page coordinates and turns drags, glides and direct
 * calls into its position. They all end in moveView(), which holds it within the measured page and
 * passes it to the viewport. step() drags or glides first and then updates the bars. The limits
 * come from initScroll(), so they hold only until the page's size changes.
 */
#include "shell/Scroller.h"

#include "platform/Inertia.h"
#include "platform/Logs.h"
#include "shell/Colors.h"

namespace {

/// `part` of `whole`, between 0 and 1, also when there is no whole.
qreal shareOf(qreal part, qreal whole)
{
    return whole > 0 ? std::clamp(part / whole, 0.0, 1.0) : 0;
}

} // namespace

Scroller::Scroller(const Layout& layout, Layers& layers, Logs& logs)
    : viewport(layers.page.add<Viewport>(layout.viewSize())), content(viewport.content()),
      scrollR({}, layout.viewSize()), layout(layout), logs(logs),
      scrollBarY(layers.scrolling.add<RoundBar>()), scrollBarX(layers.scrolling.add<RoundBar>()),
      blockScroll(layers.scrolling.add())
{
    viewport.setY(layout.contentTop());
    content.setAlpha(0);
    scrollBarY.setX(layout.appW);
    scrollBarX.setY(layout.appH);
    scrollBarY.setAlpha(0);
    scrollBarX.setAlpha(0);
    // The cover is never seen, as its opacity stays 0; show() and hide() only switch whether it
    // catches the pointer.
    blockScroll.fillRect({0, 0, layout.appW, layout.appH}, COLOR1);
    blockScroll.setAlpha(0);
    blockScroll.hide();
}

void Scroller::initScroll()
{
    // The old marker has to go before measuring, or its position would count and the page would
    // grow by two paddings with each call.
    if (Node* marker = content.child("scroll_bottom"))
        marker->removeElem();
    measure();
    logs.traceE(QString("init scroll %1/%2").arg(contH).arg(layout.contMaxH));
    contH += 2 * layout.PADDING;
    Node& marker = content.add();
    marker.setName("scroll_bottom");
    marker.setY(contH);
    drawBars();
    moveView(scrollR.topLeft());
}

void Scroller::shiftBelow(const Node& node, qreal distance)
{
    for (Node* later : content.nodesAbove(node))
        later->moveBy(0, std::round(distance));
    initScroll();
}

void Scroller::measure()
{
    contW = contH = 0;
    for (const Node* child : content.nodes()) {
        // A window covers the view wherever that is, so it says nothing of the page's size.
        if (!child->visible() || child->name().startsWith("window"))
            continue;
        contW = std::max(contW, child->right());
        contH = std::max(contH, child->bottom());
    }
}

void Scroller::setOffset(QPointF offset)
{
    scrollSpeed = {};
    scrolling = false;
    moveView(offset);
}

void Scroller::scrollTo(qreal y)
{
    // On a screen 1000 high, a point at 750 moves the view 150 down the page, while one at 600 or
    // less moves nothing.
    if (const qreal excess = y - 0.6 * layout.appH; excess > 0)
        setOffset(scrollR.topLeft() + QPointF(0, excess));
}

void Scroller::moveView(QPointF offset)
{
    // Zero is applied last, so a page smaller than the view stays at 0: 500 of content in a view
    // of 600 gives a limit of -100, which max lifts. The width is rounded down, so an excess below
    // one pixel allows no sideways movement.
    scrollR.moveTo(std::max(0.0, std::min(offset.x(), std::floor(contW - scrollR.width()))),
                   std::max(0.0, std::min(offset.y(), std::ceil(contH - scrollR.height()))));
    viewport.setOffset(scrollR.topLeft());
}

void Scroller::startDrag(QPointF pointer)
{
    scrolling = true;
    start = pointer;
    // Pressed at 400 with an offset of 100, the grip is 500; when the pointer reaches 350, drag()
    // sets the offset to 150, and the same point of the page stays under it.
    grip = pointer + scrollR.topLeft();
    scrollSpeed = {};
}

void Scroller::endDrag()
{
    scrolling = false;
    blockScroll.hide();
}

void Scroller::glideBy(QPointF distance)
{
    // The new speed adds to the running one, so a second turn of the wheel prolongs the glide.
    const QPointF speed = scrollSpeed + distance * (inertia::friction - 1);
    if (!inertia::slowed(speed).isNull())
        scrollSpeed = speed;
    else // A touchpad's steps are too small to start a glide.
        moveView(scrollR.topLeft() - distance);
}

bool Scroller::step(QPointF pointer)
{
    if (scrolling)
        drag(pointer);
    else
        glide();
    const bool moves = !scrollSpeed.isNull();
    // While a drag rests, the cache is left as it is; it is dropped only when nothing moves and no
    // drag is under way.
    if (moves || !scrolling)
        viewport.setCached(moves);
    showBarsIfFast();
    return stepBars() || moves;
}

void Scroller::drag(QPointF pointer)
{
    const QPointF before = scrollR.topLeft();
    moveView(grip - pointer);
    // Taken after the limits are applied, so a pull against the page's edge leaves no speed for a
    // glide.
    scrollSpeed = before - scrollR.topLeft();
    // A plain tap must still reach the page, so the cover waits until the movement counts as a
    // drag.
    if (inertia::isDrag(pointer - start, layout.appW))
        blockScroll.show();
}

void Scroller::glide()
{
    scrollSpeed = inertia::slowed(scrollSpeed);
    if (!scrollSpeed.isNull())
        moveView(scrollR.topLeft() - scrollSpeed);
}

void Scroller::showBarsIfFast()
{
    if (scrollSpeed.manhattanLength() <= 5 * layout.scl)
        return;
    if (contH > scrollR.height())
        scrollBarY.setAlpha(0.5);
    if (contW >= scrollR.width() + 1)
        scrollBarX.setAlpha(0.5);
}

void Scroller::drawBars()
{
    const qreal thickness = 5 * layout.scl;
    // A view of 600 on a page of 1800 gives a bar a third of the view's height, 200.
    const qreal tall = shareOf(scrollR.height(), contH) * layout.contMaxH;
    const qreal wide = shareOf(scrollR.width(), contW) * (layout.appW - 3 * thickness);
    scrollBarY.setShape({-2 * thickness, 0, thickness, tall}, thickness / 2, BLACK);
    scrollBarX.setShape({0, -2 * thickness, wide, thickness}, thickness / 2, BLACK);
}

bool Scroller::stepBars()
{
    const qreal trackY = layout.contMaxH - scrollBarY.height();
    const qreal trackX = layout.appW - scrollBarX.width() - 15 * layout.scl;
    // The share is of the distance that can be scrolled, so the bar meets the end of its track
    // when the view meets the page's end.
    scrollBarY.setY(layout.contentTop() + shareOf(scrollR.y(), contH - scrollR.height()) * trackY);
    scrollBarX.setX(shareOf(scrollR.x(), contW - scrollR.width()) * trackX);
    // Kept in a variable so that both bars fade in each frame; a single || expression would skip
    // the second while the first still moves.
    const bool verticalFades = scrollBarY.fadeTowards(0, 0.02);
    return scrollBarX.fadeTowards(0, 0.02) || verticalFades;
}
