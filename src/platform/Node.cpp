/*
 * Keeps a tree of display nodes on top of Qt's graphics items. `childNodes` runs from bottom to
 * top and the z values rise with it, so painting and hit testing agree on what lies above. Changes
 * of shape pass through `changeShape`, and Qt's own notices through `itemChange`; both report up
 * the chain of containers, where each ancestor may react.
 */
#include "platform/Node.h"

#include <QGraphicsScene>
#include <QPainter>

Node::Node()
{
    // Without ItemSendsGeometryChanges, Qt would not report moves and scaling to `itemChange`.
    setFlags(ItemHasNoContents | ItemSendsGeometryChanges);
    setAcceptedMouseButtons(Qt::NoButton);
}

void Node::attach(Node& node)
{
    // Counts from the top child's z, not from the number of children: lowering the top one of 0,
    // 1, 2 leaves -1, 0, 1, and the next child gets 2.
    node.setZValue(childNodes.empty() ? 0 : childNodes.back()->zValue() + 1);
    node.setParentItem(this);
    node.container = this;
    childNodes.push_back(&node);
    node.tellAncestors();
}

std::vector<Node*> Node::nodesAbove(const Node& child) const
{
    const auto place = std::ranges::find(childNodes, &child);
    return {place == childNodes.end() ? place : place + 1, childNodes.end()};
}

Node* Node::childNamed(const QString& name) const
{
    const auto found = std::ranges::find(childNodes, name, &Node::name);
    return found == childNodes.end() ? nullptr : *found;
}

void Node::raise()
{
    if (!container || container->childNodes.back() == this)
        return;
    auto& siblings = container->childNodes;
    // Must come before the list changes: afterwards `back()` would be this node itself.
    setZValue(siblings.back()->zValue() + 1);
    std::erase(siblings, this);
    siblings.push_back(this);
}

void Node::lower()
{
    if (!container || container->childNodes.front() == this)
        return;
    auto& siblings = container->childNodes;
    setZValue(siblings.front()->zValue() - 1);
    std::erase(siblings, this);
    siblings.insert(siblings.begin(), this);
}

void Node::removeElem()
{
    if (!container)
        return;
    // The ancestors are told while `container` still leads to them. Clearing it next makes a
    // second call return at the check above.
    tellAncestors();
    std::erase(std::exchange(container, nullptr)->childNodes, this);
    if (scene())
        scene()->removeItem(this);
    else
        setParentItem(nullptr);
    deleteLater();
}

qreal Node::width() const
{
    qreal edge = std::max({0.0, ownDrawing.bounds().right(), contentArea.right()});
    for (const Node* node : childNodes)
        edge = std::max(edge, node->right());
    // Children are measured in this node's own coordinates, so the scale comes last: a child at
    // 30, 50 wide, in a node scaled by 2 gives 160. A clip replaces the measured edge, even when
    // the content is smaller.
    return (clipArea ? clipArea->width() : edge) * scale();
}

qreal Node::height() const
{
    qreal edge = std::max({0.0, ownDrawing.bounds().bottom(), contentArea.bottom()});
    for (const Node* node : childNodes)
        edge = std::max(edge, node->bottom());
    return (clipArea ? clipArea->height() : edge) * scale();
}

void Node::setAlpha(qreal alpha)
{
    setOpacity(std::round(alpha * 1000) / 1000);
}

bool Node::fadeTowards(qreal target, qreal step)
{
    if (alpha() == target)
        return false;
    // The last step lands on the target: from 0.95 towards 1 by 0.1, the range reaches 1.05 and 1
    // is taken. `step` must not be negative, or the bounds would cross. A target finer than a
    // thousandth is never met exactly.
    setAlpha(std::clamp(target, alpha() - step, alpha() + step));
    return true;
}

void Node::setClip(const QRectF& area)
{
    setFlag(ItemClipsChildrenToShape);
    changeShape([&] { clipArea = area; });
}

void Node::fillRect(const QRectF& rect, Rgb color, qreal alpha)
{
    changeShape([&] { ownDrawing.addRect(rect, tint(color, alpha)); });
}

void Node::fillRoundRect(const QRectF& rect, qreal radius, Rgb color, qreal alpha)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    drawPath(path, tint(color, alpha));
}

void Node::drawPath(const QPainterPath& path, const QColor& fill, const QPen& outline)
{
    changeShape([&] { ownDrawing.addPath(path, fill, outline); });
}

void Node::clearDrawing()
{
    if (!ownDrawing.isEmpty())
        changeShape([&] { ownDrawing = {}; });
}

void Node::setContentRect(const QRectF& area)
{
    if (area != contentArea)
        changeShape([&] { contentArea = area; });
}

void Node::changeShape(const Action& change)
{
    // Ancestors hear of the change twice, here with the old shape and from `repaint` with the new
    // one. Qt must likewise be warned before the bounds change, or its index of the scene goes
    // stale.
    tellAncestors();
    prepareGeometryChange();
    change();
    // Only for an item with contents does Qt remember where it was painted, to paint that place
    // again when it changes: a node that lost its last drawing would leave it on screen. So a node
    // once drawn stays an item with contents; with nothing to draw, Qt passes over it at once.
    if (!ownDrawing.isEmpty() || !contentArea.isEmpty())
        setFlag(ItemHasNoContents, false);
    repaint();
}

void Node::repaint()
{
    update();
    tellAncestors();
}

void Node::tellAncestors()
{
    for (Node* ancestor = container; ancestor; ancestor = ancestor->container)
        ancestor->descendantChanged(*this);
}

QVariant Node::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // Position and scale are listed before and after the change, so that ancestors can note both
    // the old place and the new.
    constexpr GraphicsItemChange visibleChanges[] = {
        ItemPositionChange,    ItemPositionHasChanged, ItemScaleChange,      ItemScaleHasChanged,
        ItemVisibleHasChanged, ItemOpacityHasChanged,  ItemZValueHasChanged,
    };
    if (std::ranges::count(visibleChanges, change))
        tellAncestors();
    return value;
}

Node* Node::nodeAt(QPointF point)
{
    if (!takesPointer || !visible() || (clipArea && !clipArea->contains(point)))
        return nullptr;
    // Goes from the top child down, so the first hit is the one seen uppermost. The node's own
    // area counts only when no child is hit.
    for (auto node = childNodes.rbegin(); node != childNodes.rend(); ++node)
        if (Node* hit = (*node)->nodeAt((*node)->mapFromParent(point)))
            return childrenTakePointer ? hit : this;
    return contentArea.contains(point) || ownDrawing.covers(point) ? this : nullptr;
}

QRectF Node::boundingRect() const
{
    // Children are left out, since Qt asks each item for its own bounds.
    return clipArea.value_or(ownDrawing.bounds() | contentArea);
}

void Node::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // Intersecting keeps a clip already set on the painter in force.
    if (clipArea)
        painter->setClipRect(*clipArea, Qt::IntersectClip);
    ownDrawing.paint(*painter);
    paintContent(*painter);
}
