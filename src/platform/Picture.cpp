#include "platform/Picture.h"

#include "platform/Snapshot.h"

#include <QFile>
#include <QGraphicsView>
#include <QPainter>
#include <QSvgRenderer>

namespace {

QString resourcePath(const QString& name)
{
    return ":/pictures/" + name + ".svg";
}

picturesAhead::Work renderingOf(const QString& name, QSize pixels)
{
    return [name, pixels] { return renderEmbeddedPicture(name, pixels); };
}

qreal scaleOf(const QTransform& transform)
{
    return std::hypot(transform.m11(), transform.m12());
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

void Picture::setSize(QSizeF size)
{
    setContentRect({{}, size});
    orderAhead();
}

void Picture::paintContent(QPainter& painter)
{
    if (isRough)
        return paintRough(painter);
    const QSize pixels = pixelsCovered(contentRect().size(), scaleOf(painter.deviceTransform()));
    if (prepared.size() != pixels)
        prepared = picturesAhead::take(keyFor(pixels), workFor(pixels));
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

QVariant Picture::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemSceneHasChanged)
        orderAhead();
    return Node::itemChange(change, value);
}

/// Only an embedded picture in view is ordered: an image may be a blur that is never prepared, and
/// what is out of view may never be shown.
void Picture::orderAhead()
{
    const QSizeF size = contentRect().size();
    if (isOrdered || !image.isNull() || size.isEmpty() || !isInView())
        return;
    isOrdered = true;
    const QSize pixels = pixelsCovered(size, scaleOf(sceneTransform()) * screenDensity(*this));
    picturesAhead::order(keyFor(pixels), workFor(pixels));
}

bool Picture::isInView() const
{
    if (!scene() || scene()->views().isEmpty())
        return false;
    // The view paints a little around what changed, so a picture at its edge is painted too.
    constexpr qreal margin = 8;
    const QRectF view = scene()->views().first()->sceneRect();
    return sceneBoundingRect().intersects(view.adjusted(-margin, -margin, margin, margin));
}

QString Picture::keyFor(QSize pixels) const
{
    return preparedPictureKey(embeddedName, pixels, image.cacheKey());
}

picturesAhead::Work Picture::workFor(QSize pixels) const
{
    if (image.isNull())
        return renderingOf(embeddedName, pixels);
    return [image = image, pixels] {
        return image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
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

void orderEmbeddedPicture(const QString& name, QSize pixels)
{
    picturesAhead::order(preparedPictureKey(name, pixels), renderingOf(name, pixels));
}

QPixmap embeddedPixmap(const QString& name, QSize pixels)
{
    return picturesAhead::take(preparedPictureKey(name, pixels), renderingOf(name, pixels));
}

QSize pixelsCovered(QSizeF size, qreal density)
{
    constexpr qreal largestSide = 8192;
    return (size * density).expandedTo({1, 1}).boundedTo({largestSide, largestSide}).toSize();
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
