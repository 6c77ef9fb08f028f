#pragma once

#include "platform/Callbacks.h"
#include "platform/Color.h"
#include "platform/Drawing.h"

#include <QGraphicsObject>

#include <memory>

/// An element of the display tree: a drawing of its own, with children above it in order.
/// A node owns its children.
class Node : public QGraphicsObject {
public:
    Node();

    // The tree.

    /// Makes a child on top of the others.
    template <class T = Node, class... Args>
    T& add(Args&&... args)
    {
        return adopt(std::make_unique<T>(std::forward<Args>(args)...));
    }
    template <class T>
    T& adopt(std::unique_ptr<T> node)
    {
        attach(*node);
        return *node.release();
    }
    /// The children from the bottom up.
    const std::vector<Node*>& nodes() const { return childNodes; }
    /// The children above `child`, from the bottom up.
    std::vector<Node*> nodesAbove(const Node& child) const;
    /// The lowest direct child of that name, if it is a T.
    template <class T = Node>
    T* child(const QString& name) const
    {
        return dynamic_cast<T*>(childNamed(name));
    }
    Node* parentNode() const { return container; }
    void raise();
    void lower();
    /// Detaches the node at once and deletes it later, so that a tap may remove its own button.
    virtual void removeElem();

    QString name() const { return objectName(); }
    void setName(const QString& name) { setObjectName(name); }

    // Size and look.

    /// From the node's origin to the far edge of all that it holds, hidden children included.
    virtual qreal width() const;
    virtual qreal height() const;
    qreal right() const { return x() + width(); }
    qreal bottom() const { return y() + height(); }
    /// The node's own flag, whatever its ancestors' are.
    bool visible() const { return isVisibleTo(parentItem()); }
    qreal alpha() const { return opacity(); }
    /// Kept to thousandths, so that fades by steps end exactly at 0 and 1.
    void setAlpha(qreal alpha);
    /// One step of a fade; false when the target had been reached already.
    bool fadeTowards(qreal target, qreal step);
    /// Shows, and lets the pointer reach, only what lies inside `area`.
    void setClip(const QRectF& area);

    void fillRect(const QRectF& rect, Rgb color, qreal alpha = 1);
    void fillRoundRect(const QRectF& rect, qreal radius, Rgb color, qreal alpha = 1);
    void drawPath(const QPainterPath& path, const QColor& fill, const QPen& outline = Qt::NoPen);
    void clearDrawing();
    const Drawing& drawing() const { return ownDrawing; }

    // The pointer. Events reach their target first and then each of its ancestors.

    /// The topmost node at a point given in this node's coordinates, whatever its opacity.
    Node* nodeAt(QPointF point);
    /// When off, the pointer passes through the node and all that it holds.
    void setTakesPointer(bool takes) { takesPointer = takes; }
    /// When off, the node itself is the target wherever a child is hit.
    void setChildrenTakePointer(bool take) { childrenTakePointer = take; }
    void onClick(Action action) { clicked.connect(std::move(action)); }

    Signal<> pressed;
    Signal<> released;
    Signal<> clicked; ///< Press and release on one target.
    Signal<bool> hovered;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) final;

protected:
    /// The area that `paintContent` covers; it counts for the node's size and takes the pointer.
    QRectF contentRect() const { return contentArea; }
    void setContentRect(const QRectF& area);
    /// Paints above the drawing and below the children.
    virtual void paintContent(QPainter&) {}
    /// To be called when `paintContent` would paint something else now.
    void repaint();
    /// The look or place of `node`, somewhere below this one, is changing.
    virtual void descendantChanged(const Node&) {}
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void attach(Node& node);
    Node* childNamed(const QString& name) const;
    void changeShape(const Action& change);
    void tellAncestors();

    Node* container = nullptr;
    std::vector<Node*> childNodes;
    Drawing ownDrawing;
    QRectF contentArea;
    std::optional<QRectF> clipArea;
    bool takesPointer = true;
    bool childrenTakePointer = true;
};
