#include "protocol/Frame.h"

#include "protocol/Markers.h"

namespace {

constexpr qsizetype markerSize = markers::frameStart.size();
static_assert(markers::frameEnd.size() == markerSize);

} // namespace

QString withoutMarkers(QString text)
{
    text.replace(markers::frameStart, markers::blank).replace(markers::frameEnd, markers::blank);
    if (text.endsWith(u"[*-") || text.endsWith(u"[*-*"))
        text.back() = u'_';
    return text;
}

QByteArray encodeFrame(const QString& text)
{
    return (markers::frameStart + withoutMarkers(text) + markers::frameEnd).toUtf8();
}

void FrameReader::append(QByteArrayView bytes)
{
    for (const char byte : bytes)
        take(byte);
}

std::optional<QString> FrameReader::getQr()
{
    if (frames.empty())
        return std::nullopt;
    QString frame = std::move(frames.front());
    frames.pop_front();
    return frame;
}

void FrameReader::clear()
{
    inFrame = false;
    pending = {};
    frames.clear();
}

void FrameReader::take(char byte)
{
    pending.push_back(byte);
    if (byte == '*' && pending.ends_with(markers::frameStart.data()))
        beginFrame();
    else if (byte == ']' && inFrame && pending.ends_with(markers::frameEnd.data()))
        endFrame();
    else if (pendingSize() >= (inFrame ? limit : 0) + markerSize)
        discardPending();
}

void FrameReader::beginFrame()
{
    const qsizetype unfinished = pendingSize() - markerSize;
    pending.clear();
    if (std::exchange(inFrame, true))
        reportDropped(unfinished);
}

void FrameReader::endFrame()
{
    frames.push_back(QString::fromUtf8(pending.data(), pendingSize() - markerSize));
    pending.clear();
    inFrame = false;
}

void FrameReader::discardPending()
{
    const qsizetype size = pendingSize();
    // The last bytes may be the beginning of the next start marker.
    pending = pending.substr(size - (markerSize - 1));
    if (std::exchange(inFrame, false))
        reportDropped(size);
}

void FrameReader::reportDropped(qsizetype bytes) const
{
    if (onDropped)
        onDropped(bytes);
}
