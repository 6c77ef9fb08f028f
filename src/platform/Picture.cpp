#include "platform/Picture.h"

#include <QFile>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace {

QString resourcePath(const QString& name)
{
    return ":/pictures/" + name + ".svg";
}

QSize pixelsCovered(const QPainter& painter, QSizeF size)
{
    constexpr qreal largestSide = 8192;
    const QTransform& toDevice = painter.deviceTransform();
    const qreal density = std::hypot(toDevice.m11(), toDevice.m12());
    return (size * density).expandedTo({1, 1}).boundedTo({largestSide, largestSide}).toSize();
}

/// The image as the painter would draw it at that opacity, pixel for pixel.
QImage fadedCopy(const QImage& image, qreal alpha)
{
    QImage copy(image.size(), QImage::Format_ARGB32_Premultiplied);
    copy.fill(Qt::transparent); // The source mode still blends with what is there.
    QPainter painter(&copy);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setOpacity(alpha);
    painter.drawImage(0, 0, image);
    return copy;
}

} // namespace

Picture::Picture(QString embeddedName, QSizeF size) : embeddedName(std::move(embeddedName))
{
    setSize(size);
}

Picture::Picture(QImage image, QSizeF size) : image(std::move(image))
{
    setSize(size);
}

void Picture::paintContent(QPainter& painter)
{
    if (isRough)
        return paintRough(painter);
    if (const QSize pixels = pixelsCovered(painter, contentRect().size());
        prepared.size() != pixels)
        prepare(pixels);
    painter.drawPixmap(contentRect(), prepared, prepared.rect());
}

/// The raster engine stretches a translucent picture several times faster at full opacity, so a
/// fading picture is faded once at its own size, which for a blur is a fraction of the screen's.
void Picture::paintRough(QPainter& painter)
{
    const qreal alpha = painter.opacity();
    if (alpha >= 1 || image.isNull())
        return painter.drawImage(contentRect(), image);
    if (faded.isNull() || fadedAlpha != alpha) {
        faded = fadedCopy(image, alpha);
        fadedAlpha = alpha;
    }
    painter.setOpacity(1);
    painter.drawImage(contentRect(), faded);
    painter.setOpacity(alpha);
}

void Picture::prepare(QSize pixels)
{
    const QString key = preparedPictureKey(embeddedName, pixels, image.cacheKey());
    if (QPixmapCache::find(key, &prepared))
        return;
    prepared = QPixmap::fromImage(
        image.isNull() ? renderEmbeddedPicture(embeddedName, pixels)
                       : image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    QPixmapCache::insert(key, prepared);
}

bool isEmbeddedPicture(const QString& name)
{
    return !name.contains('/') && QFile::exists(resourcePath(name));
}

QSizeF embeddedPictureSize(const QString& name)
{
    return isEmbeddedPicture(name) ? QSvgRenderer(resourcePath(name)).viewBoxF().size() : QSizeF();
}

QImage renderEmbeddedPicture(const QString& name, QSize pixels)
{
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    if (isEmbeddedPicture(name)) {
        QPainter painter(&picture);
        QSvgRenderer(resourcePath(name)).render(&painter);
    }
    return picture;
}

QString preparedPictureKey(const QString& embeddedName, QSize pixels, qint64 imageKey)
{
    return QString("%1x%2/%3/").arg(pixels.width()).arg(pixels.height()).arg(imageKey)
           + embeddedName;
}

std::unique_ptr<Picture> createInstance(const QString& name, QSizeF size)
{
    return isEmbeddedPicture(name) ? std::make_unique<Picture>(name, size) : nullptr;
}
