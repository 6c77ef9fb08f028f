#include "platform/PicturesAhead.h"

#include "platform/OnceTask.h"

#include <QCoreApplication>
#include <QHash>
#include <QPixmapCache>
#include <QThreadPool>

namespace picturesAhead {

namespace {

using Task = OnceTask<QImage>;

constexpr int threadCount = 3;

/// Threads of their own, so that a page's orders do not hold up the raster engine's. They finish
/// before the application takes down what painting needs.
QThreadPool& pool()
{
    static QThreadPool threads;
    [[maybe_unused]] static const bool isReady = [] {
        threads.setMaxThreadCount(threadCount);
        qAddPostRoutine(waitForThreads);
        return true;
    }();
    return threads;
}

/// The orders that have not reached the cache, by key.
QHash<QString, std::shared_ptr<Task>>& underWay()
{
    static QHash<QString, std::shared_ptr<Task>> orders;
    return orders;
}

/// A pixmap of an opaque picture is kept without alpha. Finding that out looks at every pixel, so a
/// thread does it beside the work rather than the event thread when it makes the pixmap.
QImage withoutNeedlessAlpha(QImage picture)
{
    if (picture.format() != QImage::Format_ARGB32_Premultiplied)
        return picture;
    for (int row = 0; row < picture.height(); ++row) {
        const auto* pixels = reinterpret_cast<const QRgb*>(picture.constScanLine(row));
        if (!std::all_of(pixels, pixels + picture.width(),
                         [](QRgb pixel) { return qAlpha(pixel) == 255; }))
            return picture;
    }
    picture.reinterpretAsFormat(QImage::Format_RGB32);
    return picture;
}

/// Pixmaps belong to the event thread, so they are made here.
QPixmap store(const QString& key, QImage picture)
{
    QPixmap pixmap = QPixmap::fromImage(std::move(picture));
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

void storeDone()
{
    auto& orders = underWay();
    for (auto order = orders.begin(); order != orders.end();) {
        if (!order.value()->isDone()) {
            ++order;
            continue;
        }
        store(order.key(), order.value()->take());
        order = orders.erase(order);
    }
}

} // namespace

void order(const QString& key, Work work)
{
    storeDone();
    if (QPixmap cached; underWay().contains(key) || QPixmapCache::find(key, &cached))
        return;
    auto task =
        std::make_shared<Task>([work = std::move(work)] { return withoutNeedlessAlpha(work()); });
    underWay().insert(key, task);
    pool().start([task] { task->run(); });
}

QPixmap take(const QString& key, const Work& work)
{
    if (QPixmap cached; QPixmapCache::find(key, &cached))
        return cached;
    if (const std::shared_ptr<Task> task = underWay().take(key))
        return store(key, task->take());
    return store(key, work());
}

void waitForThreads()
{
    pool().waitForDone();
}

} // namespace picturesAhead
