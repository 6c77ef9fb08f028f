#pragma once

#include "platform/Node.h"

/// Turns the pointer's moves, presses and releases into events of the nodes under it.
class PointerRouter {
public:
    explicit PointerRouter(Node& root) : root(root) {}

    Node* targetAt(QPointF point) const { return root.nodeAt(point); }
    QPointF position() const { return place; }

    void move(QPointF point);
    void leave() { hover(nullptr); }
    void press(QPointF point);
    /// `afterRelease` runs between the release and the click, and may cancel the click.
    void release(QPointF point, const Action& afterRelease);
    void cancelClick() { pressTarget.clear(); }

private:
    void hover(Node* target);

    Node& root;
    QPointF place;
    QPointer<Node> pressTarget;
    QPointer<Node> hoverTarget;
};

/// Whether a click on the node reaches a handler.
bool isClickable(const Node* node);
