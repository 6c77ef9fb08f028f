#pragma once

#include "host/core/Time.h"

#include <QTimer>

#include <deque>

namespace host {

/// Spaces out the frames of one connection.
///
/// The app handles two frames a read and leaves the rest until more bytes come. So frames go out
/// one by one, a gap apart. A busy app may still find several in one read; a burst is therefore
/// followed by a few line ends at growing intervals, each of which it reads and ignores.
class FramePacer {
public:
    FramePacer(Millis gap, std::function<void(const QByteArray&)> write);

    void add(QByteArray frame);
    size_t backlog() const { return frames.size(); }

    /// Calls `then` once the frames that it holds and the line ends after them are written. The
    /// line ends then come a gap apart, since no frame follows them.
    void finish(std::function<void()> then);

private:
    void writeFrame();
    void rest();

    Millis gap;
    std::function<void(const QByteArray&)> write;
    std::deque<QByteArray> frames;
    QTimer timer;
    std::function<void()> finished;

    /// Frames written since the line was last quiet, and pauses since the last of them.
    int burst = 0;
    int pauses = 0;
};

} // namespace host
