#include "platform/PictureCache.h"

#include "platform/Http.h"

namespace {

constexpr qsizetype cacheBytes = qsizetype(80) << 20;

} // namespace

PictureCache::PictureCache(Http& http, Clock& clock)
    : http(http), decoder(clock), pictures(cacheBytes)
{
}

void PictureCache::fetch(const QUrl& address, QObject& owner, Handler handler)
{
    if (const QImage* known = pictures.object(address))
        return handler(*known);

    const bool isRequested = waiting.contains(address);
    waiting[address].connect(owner, std::move(handler));
    const auto onAnswer = [this, address](const std::optional<QByteArray>& body) {
        if (!body)
            return arrive(address, {});
        decoder.decode(*body, [this, address](const QImage& picture) { arrive(address, picture); });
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
