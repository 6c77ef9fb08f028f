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
    auto task =
        std::make_shared<OnceTask<QImage>>([bytes] { return readyToPaint(decodePicture(bytes)); });
    jobs.push_back({task, std::move(done)});
    QThreadPool::globalInstance()->start([task] { task->run(); });
    if (jobs.size() == 1)
        clock.after(0ms, lifetime, [this] { handOver(); });
}

void PictureDecoder::handOver()
{
    // The last to arrive are the likeliest still to wait for a thread.
    for (auto job = jobs.rbegin(); job != jobs.rend(); ++job)
        job->task->run();
    for (Job& job : std::exchange(jobs, {}))
        job.done(job.task->take());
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
