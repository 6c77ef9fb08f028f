#pragma once

#include "platform/Clock.h"

#include <QImage>

#include <atomic>
#include <future>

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
    /// Runs on whichever thread comes to it first: a pool thread, or the event thread once it has
    /// to wait for the picture.
    class Task {
    public:
        explicit Task(QByteArray bytes) : bytes(std::move(bytes)) {}
        void runOnce();
        std::future<QImage> picture() { return promise.get_future(); }

    private:
        std::atomic_bool isTaken = false;
        QByteArray bytes;
        std::promise<QImage> promise;
    };

    struct Job {
        std::shared_ptr<Task> task;
        std::future<QImage> picture;
        Done done;
    };

    void handOver();

    Clock& clock;
    QObject lifetime;
    std::vector<Job> jobs;
};

/// A PNG or JPEG picture; null when it is broken, empty or enormous. Safe on any thread.
QImage decodePicture(const QByteArray& bytes);
