#include "platform/PictureCache.h"

#include "platform/Http.h"

#include <QBuffer>
#include <QImageReader>

namespace {

constexpr qsizetype cacheBytes = qsizetype(80) << 20;
constexpr int largestSide = 4096;

} // namespace

PictureCache::PictureCache(Http& http) : http(http), pictures(cacheBytes) {}

void PictureCache::fetch(const QUrl& address, QObject& owner, Handler handler)
{
    if (const QImage* known = pictures.object(address))
        return handler(*known);

    const bool isRequested = waiting.contains(address);
    waiting[address].connect(owner, std::move(handler));
    const auto onAnswer = [this, address](const std::optional<QByteArray>& body) {
        arrive(address, body ? decodePicture(*body) : QImage());
    };
    if (!isRequested && !http.get(address, requests, onAnswer))
        waiting.remove(address);
}

void PictureCache::arrive(const QUrl& address, const QImage& picture)
{
    const auto handlers = waiting.take(address);
    if (picture.isNull())
        return;
    pictures.insert(address, new QImage(picture), picture.sizeInBytes());
    handlers(picture);
}

QImage decodePicture(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    // Naming the format keeps outside bytes from every other decoder, such as SVG with its links.
    QImageReader reader(&buffer, bytes.startsWith("\x89PNG") ? "png" : "jpeg");
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    if (size.isEmpty() || size.width() > largestSide || size.height() > largestSide)
        return {};
    return reader.read();
}
