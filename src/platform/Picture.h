#pragma once

#include "platform/Node.h"
#include "platform/PicturesAhead.h"

#include <QImage>
#include <QPixmap>

/// A picture stretched to a size. It is prepared for exactly the pixels that it covers when
/// painted, so it is sharp at any density and zoom. An embedded picture is ordered ahead on the
/// pool once it is in view with a size, for the pixels that it would cover there.
class Picture final : public Node {
public:
    /// One of the app's embedded pictures; an unknown name shows nothing.
    Picture(QString embeddedName, QSizeF size);
    Picture(QImage image, QSizeF size);

    void setSize(QSizeF size);
    /// Stretches the image as it is on every paint: right for a blur whose scale keeps changing.
    void setRough() { isRough = true; }
    /// The embedded picture's name; empty for an image.
    QString source() const { return embeddedName; }

private:
    void paintContent(QPainter& painter) override;
    void paintRough(QPainter& painter);
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void orderAhead();
    bool isInView() const;
    QString keyFor(QSize pixels) const;
    picturesAhead::Work workFor(QSize pixels) const;

    QString embeddedName;
    QImage image;
    QPixmap prepared;
    bool isRough = false;
    bool isOrdered = false;
    QImage faded; ///< The rough image at `fadedAlpha`, made again when the opacity changes.
    qreal fadedAlpha = 1;
};

bool isEmbeddedPicture(const QString& name);
/// The size that the embedded picture was drawn for.
QSizeF embeddedPictureSize(const QString& name);
QImage renderEmbeddedPicture(const QString& name, QSize pixels);
/// Starts making the embedded picture on the pool, where a `Picture` of that size looks first.
void orderEmbeddedPicture(const QString& name, QSize pixels);
/// The embedded picture as ordered, or made here if it was not.
QPixmap embeddedPixmap(const QString& name, QSize pixels);
/// The pixels that a picture of that size covers at that density.
QSize pixelsCovered(QSizeF size, qreal density);
/// Where a picture prepared for that many pixels lies in the pixmap cache.
QString preparedPictureKey(const QString& embeddedName, QSize pixels, qint64 imageKey = 0);

/// The embedded picture of that name, or null when there is none.
std::unique_ptr<Picture> createInstance(const QString& name, QSizeF size);
