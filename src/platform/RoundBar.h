#pragma once

#include "platform/Node.h"

#include <QImage>

/// A filled rectangle with rounded ends, painted from a picture that is made again only when its
/// shape changes. A picture is laid on the screen in one pass, where an antialiased shape as tall
/// as a scroll bar makes the raster engine share its rows out among threads at every frame.
class RoundBar final : public Node {
public:
    RoundBar();

    void setShape(const QRectF& rect, qreal cornerRadius, Rgb fill);

private:
    void paintContent(QPainter& painter) override;
    QImage makePicture(qreal density) const;
    /// The whole pixels that the shape touches.
    QRect pixelArea() const { return contentRect().toAlignedRect(); }

    qreal radius = 0;
    Rgb color{};
    QImage picture; ///< Null until painted, and again after each change of shape.
};
