#include "platform/PictureDecoder.h"

#include <QBuffer>
#include <QImageReader>
#include <QThreadPool>

namespace {

constexpr int largestSide = 4096;

/// Painting and smooth scaling work on premultiplied colours, and would otherwise convert the
/// picture on the event thread each time.
QImage readyToPaint(const QImage& picture)
{
    return picture.hasAlphaChannel() ? picture.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                     : picture;
}

} // namespace

void PictureDecoder::decode(const QByteArray& bytes, Done done)
{
    // The task is shared, so that it may outlive the decoder.
    auto task = std::make_shared<Task>(bytes);
    jobs.push_back({task, task->picture(), std::move(done)});
    QThreadPool::globalInstance()->start([task] { task->runOnce(); });
    if (jobs.size() == 1)
        clock.after(0ms, lifetime, [this] { handOver(); });
}

void PictureDecoder::handOver()
{
    // The last to arrive are the likeliest still to wait for a thread.
    for (auto job = jobs.rbegin(); job != jobs.rend(); ++job)
        job->task->runOnce();
    for (Job& job : std::exchange(jobs, {}))
        job.done(job.picture.get());
}

void PictureDecoder::Task::runOnce()
{
    if (isTaken.exchange(true))
        return;
    try {
        promise.set_value(readyToPaint(decodePicture(bytes)));
    } catch (...) {
        promise.set_exception(std::current_exception());
    }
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
