#include "platform/PointerRouter.h"

namespace {

/// The path is taken first, because a handler may detach any node on it.
void bubble(Node* target, Signal<> Node::*event)
{
    std::vector<QPointer<Node>> path;
    for (Node* node = target; node; node = node->parentNode())
        path.emplace_back(node);
    for (const QPointer<Node>& node : path)
        if (node)
            (node->*event)();
}

} // namespace

void PointerRouter::move(QPointF point)
{
    place = point;
    hover(targetAt(point));
}

void PointerRouter::press(QPointF point)
{
    move(point);
    pressTarget = hoverTarget;
    bubble(pressTarget, &Node::pressed);
}

void PointerRouter::release(QPointF point, const Action& afterRelease)
{
    move(point);
    const QPointer<Node> target = hoverTarget;
    bubble(target, &Node::released);
    afterRelease();
    if (target && target == std::exchange(pressTarget, nullptr))
        bubble(target, &Node::clicked);
}

void PointerRouter::hover(Node* target)
{
    const QPointer<Node> left = std::exchange(hoverTarget, target);
    if (left == target)
        return;
    if (left)
        left->hovered(false);
    if (target)
        target->hovered(true);
}

bool isClickable(const Node* node)
{
    return node && (node->clicked.isConnected() || isClickable(node->parentNode()));
}
