#pragma once

#include <QImage>
#include <QPixmap>

#include <future>

/// Renders embedded pictures on another thread while the main thread builds the app, so that the
/// first paint finds them ready in the pixmap cache.
class PicturesAhead {
public:
    struct Order {
        QString name;
        QSize pixels;
    };

    explicit PicturesAhead(std::vector<Order> orders);
    ~PicturesAhead() { collect(); }
    PicturesAhead(const PicturesAhead&) = delete;
    PicturesAhead& operator=(const PicturesAhead&) = delete;

    /// Waits for the pictures and puts them where a `Picture` of that size looks first.
    void collect();
    /// The rendered picture; null until `collect`, and for a name that was not ordered.
    QPixmap pixmap(const QString& name) const;

private:
    std::vector<Order> orders;
    std::future<std::vector<QImage>> rendering;
    std::vector<QPixmap> pixmaps;
};
