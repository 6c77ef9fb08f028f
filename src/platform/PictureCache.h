#pragma once

#include "platform/Callbacks.h"
#include "platform/PictureDecoder.h"

#include <QCache>
#include <QImage>
#include <QUrl>

class Http;

/// Fetches each picture once, however many places show it.
class PictureCache {
public:
    using Handler = std::function<void(const QImage&)>;

    PictureCache(Http& http, Clock& clock);

    /// Calls `handler` at once for a known picture, later for a new one, and never for one that
    /// cannot be had or once `owner` is gone.
    void fetch(const QUrl& address, QObject& owner, Handler handler);

private:
    void arrive(const QUrl& address, const QImage& picture);

    Http& http;
    QObject requests;
    PictureDecoder decoder;
    QCache<QUrl, QImage> pictures;
    QHash<QUrl, Signal<const QImage&>> waiting;
};
