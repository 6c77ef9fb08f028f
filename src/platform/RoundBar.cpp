#include "platform/RoundBar.h"

#include "platform/Snapshot.h"

#include <QPainter>
#include <QPainterPath>

RoundBar::RoundBar()
{
    setTakesPointer(false);
}

void RoundBar::setShape(const QRectF& rect, qreal cornerRadius, Rgb fill)
{
    if (rect == contentRect() && cornerRadius == radius && fill == color)
        return;
    radius = cornerRadius;
    color = fill;
    picture = {};
    setContentRect(rect);
    update();
}

void RoundBar::paintContent(QPainter& painter)
{
    const qreal density = screenDensity(*this);
    if (picture.isNull() || picture.devicePixelRatio() != density)
        picture = makePicture(density);
    if (!picture.isNull())
        painter.drawImage(QRectF(pixelArea()), picture);
}

QImage RoundBar::makePicture(qreal density) const
{
    QImage result(pixelArea().size() * density, QImage::Format_ARGB32_Premultiplied);
    if (result.isNull())
        return result;
    result.fill(Qt::transparent);
    QPainterPath shape;
    shape.addRoundedRect(contentRect(), radius, radius);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(density, density);
    painter.translate(-QPointF(pixelArea().topLeft()));
    painter.fillPath(shape, tint(color));
    painter.end();
    result.setDevicePixelRatio(density);
    return result;
}
