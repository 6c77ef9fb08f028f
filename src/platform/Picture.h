#pragma once

#include "platform/Node.h"

#include <QImage>
#include <QPixmap>

/// A picture stretched to a size. It is prepared when first painted, for exactly the pixels that
/// it then covers, so it is sharp at any density and zoom.
class Picture final : public Node {
public:
    /// One of the app's embedded pictures; an unknown name shows nothing.
    Picture(QString embeddedName, QSizeF size);
    Picture(QImage image, QSizeF size);

    void setSize(QSizeF size) { setContentRect({{}, size}); }
    /// Stretches the image as it is on every paint: right for a blur whose scale keeps changing.
    void setRough() { isRough = true; }
    /// The embedded picture's name; empty for an image.
    QString source() const { return embeddedName; }

private:
    void paintContent(QPainter& painter) override;
    void paintRough(QPainter& painter);
    void prepare(QSize pixels);

    QString embeddedName;
    QImage image;
    QPixmap prepared;
    bool isRough = false;
    QImage faded; ///< The rough image at `fadedAlpha`, made again when the opacity changes.
    qreal fadedAlpha = 1;
};

bool isEmbeddedPicture(const QString& name);
/// The size that the embedded picture was drawn for.
QSizeF embeddedPictureSize(const QString& name);
QImage renderEmbeddedPicture(const QString& name, QSize pixels);
/// Where a picture prepared for that many pixels lies in the pixmap cache.
QString preparedPictureKey(const QString& embeddedName, QSize pixels, qint64 imageKey = 0);

/// The embedded picture of that name, or null when there is none.
std::unique_ptr<Picture> createInstance(const QString& name, QSizeF size);
