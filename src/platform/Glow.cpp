/*
 * Paints a blurred rectangle around a body whose top left corner is the node's origin. The picture
 * is made at the first paint and kept for later ones.
 */
#include "platform/Glow.h"

#include "platform/Snapshot.h"

#include <QPainter>

Glow::Glow(QSizeF body, qreal blur, Rgb color) : body({}, body), blur(blur), color(color)
{
    setTakesPointer(false);
    setContentRect(this->body.adjusted(-blur, -blur, blur, blur));
}

void Glow::paintContent(QPainter& painter)
{
    if (halo.isNull())
        halo = makeHalo();
    painter.drawImage(contentRect(), halo);
}

QImage Glow::makeHalo() const
{
    // The image begins at the halo's corner: with a blur of 10, the body at (0, 0) lies at (10,
    // 10) in it.
    const QRectF core = body.translated(blur, blur);
    QImage shape(contentRect().size().toSize(), QImage::Format_ARGB32_Premultiplied);
    shape.fill(Qt::transparent);
    QPainter(&shape).fillRect(core, tint(color));

    const QImage soft = blurred(shape, blur);
    QImage result = soft;
    QPainter painter(&result);
    painter.drawImage(0, 0, soft); // Twice over: a single layer is too faint.
    // Cuts the body out again, so that only the rim remains.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillRect(core, Qt::transparent);
    return result;
}
