#pragma once

#include "platform/Clock.h"
#include "platform/OnceTask.h"

#include <QImage>

/// Decodes pictures on the pool's threads, so that the pictures of a page decode side by side.
/// Whatever arrives in one turn of the clock is handed back together right after that turn's other
/// timers, in the order it arrived: when a picture shows does not depend on the threads.
class PictureDecoder {
public:
    using Done = std::function<void(const QImage&)>;

    explicit PictureDecoder(Clock& clock) : clock(clock) {}

    /// Calls `done` with the picture, or with a null one for bytes that are no sound picture.
    void decode(const QByteArray& bytes, Done done);

private:
    struct Job {
        std::shared_ptr<OnceTask<QImage>> task; ///< Shared, so that it may outlive the decoder.
        Done done;
    };

    void handOver();

    Clock& clock;
    QObject lifetime;
    std::vector<Job> jobs;
};

/// A PNG or JPEG picture; null when it is broken, empty or enormous. Safe on any thread.
QImage decodePicture(const QByteArray& bytes);
