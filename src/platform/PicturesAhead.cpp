#include "platform/PicturesAhead.h"

#include "platform/Picture.h"

#include <QPixmapCache>

namespace {

std::vector<QImage> renderAll(const std::vector<PicturesAhead::Order>& orders)
{
    std::vector<QImage> images;
    images.reserve(orders.size());
    for (const auto& [name, pixels] : orders)
        images.push_back(renderEmbeddedPicture(name, pixels));
    return images;
}

} // namespace

PicturesAhead::PicturesAhead(std::vector<Order> orders)
    : orders(std::move(orders)), rendering(std::async(std::launch::async, renderAll, this->orders))
{
}

void PicturesAhead::collect()
{
    if (!rendering.valid())
        return;
    std::vector<QImage> images = rendering.get();
    // Pixmaps belong to the main thread, so they are made here.
    pixmaps.reserve(orders.size());
    for (size_t index = 0; index < orders.size(); ++index) {
        const auto& [name, pixels] = orders[index];
        pixmaps.push_back(QPixmap::fromImage(std::move(images[index])));
        QPixmapCache::insert(preparedPictureKey(name, pixels), pixmaps.back());
    }
}

QPixmap PicturesAhead::pixmap(const QString& name) const
{
    for (size_t index = 0; index < pixmaps.size(); ++index) {
        if (orders[index].name == name)
            return pixmaps[index];
    }
    return {};
}
