#pragma once

#include "platform/Node.h"

#include <QImage>

/// A soft halo around a rectangle, painted from a picture that is blurred once. It takes no room
/// and no pointer.
class Glow final : public Node {
public:
    Glow(QSizeF body, qreal blur, Rgb color);

    qreal width() const override { return 0; }
    qreal height() const override { return 0; }

private:
    void paintContent(QPainter& painter) override;
    QImage makeHalo() const;

    QRectF body;
    qreal blur;
    Rgb color;
    QImage halo;
};
