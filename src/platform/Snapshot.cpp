#include "platform/Snapshot.h"

#include "platform/Node.h"

#include <QGraphicsBlurEffect>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

namespace {

QImage transparentPicture(QSize size)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    return picture;
}

void paintItem(QGraphicsItem& item, QPainter& painter, const QRectF& area)
{
    QStyleOptionGraphicsItem option;
    option.exposedRect = item.boundingRect();
    if (!option.exposedRect.intersects(area))
        return;
    painter.save();
    item.paint(&painter, &option, nullptr);
    painter.restore();
}

void paintTree(QGraphicsItem& item, QPainter& painter, const QRectF& area)
{
    paintItem(item, painter, area);
    if (item.flags() & QGraphicsItem::ItemClipsChildrenToShape)
        painter.setClipRect(item.boundingRect(), Qt::IntersectClip);
    for (QGraphicsItem* child : item.childItems()) {
        if (!child->isVisibleTo(&item) || child->opacity() <= 0)
            continue;
        const QRectF childArea = child->mapRectFromParent(area);
        if (!(child->boundingRect() | child->childrenBoundingRect()).intersects(childArea))
            continue;
        painter.save();
        painter.setTransform(child->itemTransform(&item), true);
        painter.setOpacity(painter.opacity() * child->opacity());
        paintTree(*child, painter, childArea);
        painter.restore();
    }
}

} // namespace

QImage snapshot(Node& node, const QRectF& area, qreal density)
{
    QImage picture = transparentPicture((area.size() * density).toSize());
    if (picture.isNull())
        return picture;
    QPainter painter(&picture);
    painter.scale(density, density);
    painter.translate(-area.topLeft());
    paintTree(node, painter, area);
    return picture;
}

qreal screenDensity(const Node& node)
{
    const bool onScreen = node.scene() && !node.scene()->views().isEmpty();
    return onScreen ? node.scene()->views().first()->devicePixelRatioF() : 1;
}

QImage blurred(const QImage& picture, qreal radius)
{
    if (picture.isNull())
        return picture;
    auto effect = std::make_unique<QGraphicsBlurEffect>();
    effect->setBlurHints(QGraphicsBlurEffect::PerformanceHint);
    effect->setBlurRadius(radius);
    QGraphicsScene scene;
    scene.addPixmap(QPixmap::fromImage(picture))->setGraphicsEffect(effect.release());

    QImage result = transparentPicture(picture.size());
    QPainter painter(&result);
    scene.render(&painter, picture.rect(), picture.rect());
    return result;
}
