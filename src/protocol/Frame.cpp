#include "protocol/Frame.h"

#include "protocol/Markers.h"

#include <algorithm>

namespace {

constexpr qsizetype markerSize = markers::frameStart.size();
static_assert(markers::frameEnd.size() == markerSize);

/// How many bytes of a marker an earlier read may hold.
constexpr qsizetype carried = markerSize - 1;

constexpr std::string_view startMarker(markers::frameStart.data(), markerSize);
constexpr std::string_view endMarker(markers::frameEnd.data(), markerSize);

// Each marker holds one "-": the start marker as its third byte, the end marker as its fourth. A
// scan for "-" therefore meets the markers in the order in which they end.
constexpr qsizetype startDash = startMarker.find('-');
constexpr qsizetype endDash = endMarker.find('-');
static_assert(startMarker.find('-', startDash + 1) == std::string_view::npos);
static_assert(endMarker.find('-', endDash + 1) == std::string_view::npos);

enum class Ends { ignored, counted };

struct Marker {
    bool starts = false;
    qsizetype end = 0; ///< Just past its last byte.
};

bool holdsAt(std::string_view bytes, qsizetype at, std::string_view marker)
{
    return at >= 0 && bytes.substr(at, markerSize) == marker;
}

/// The marker that ends first in `bytes`.
std::optional<Marker> firstMarker(std::string_view bytes, Ends ends)
{
    for (auto dash = bytes.find('-'); dash != std::string_view::npos;
         dash = bytes.find('-', dash + 1)) {
        const auto at = qsizetype(dash);
        if (holdsAt(bytes, at - startDash, startMarker))
            return Marker{true, at - startDash + markerSize};
        if (ends == Ends::counted && holdsAt(bytes, at - endDash, endMarker))
            return Marker{false, at - endDash + markerSize};
    }
    return std::nullopt;
}

/// The marker that ends first in `bytes`, where they follow `before`; it may begin in `before`.
std::optional<Marker> firstMarker(std::string_view before, std::string_view bytes, Ends ends)
{
    before.remove_prefix(before.size() - std::min<size_t>(before.size(), carried));
    std::string seam(before);
    seam += bytes.substr(0, carried);
    // A marker in the seam ends within the first bytes, before any that lies wholly in them.
    if (auto marker = firstMarker(seam, ends)) {
        marker->end -= qsizetype(before.size());
        return marker;
    }
    return firstMarker(bytes, ends);
}

/// Whether UTF-8 text cut just before `at` decodes piece by piece as it does whole: after an ASCII
/// byte no sequence is open, and only a whole text's first bytes are read as a byte order mark.
bool cutsCleanly(std::string_view bytes, size_t at)
{
    return static_cast<unsigned char>(bytes[at - 1]) < 0x80
           && static_cast<unsigned char>(bytes[at]) != 0xEF;
}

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
    std::string_view rest(bytes.data(), size_t(bytes.size()));
    while (!rest.empty())
        rest.remove_prefix(size_t(inFrame ? readFrame(rest) : seekFrame(rest)));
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
    forgetText();
    pending = {};
    frames.clear();
}

/// Outside a frame: skips to the end of the next start marker. Returns the bytes used.
qsizetype FrameReader::seekFrame(std::string_view bytes)
{
    const auto start = firstMarker(pending, bytes, Ends::ignored);
    if (!start) {
        keepTail(bytes);
        return qsizetype(bytes.size());
    }
    pending.clear();
    inFrame = true;
    return start->end;
}

/// Inside a frame: takes text up to the next marker, or until the text outgrows the limit.
/// Returns the bytes used.
qsizetype FrameReader::readFrame(std::string_view bytes)
{
    // At least 1, since a frame that reached it has been discarded.
    const qsizetype untilDiscarded = limit + markerSize - frameBytes();
    const std::string_view allowed = bytes.substr(0, size_t(untilDiscarded));
    if (const auto marker = firstMarker(pending, allowed, Ends::counted)) {
        pending.append(allowed.substr(0, size_t(marker->end)));
        if (marker->starts)
            beginFrame();
        else
            endFrame();
        return marker->end;
    }
    const qsizetype searchedBefore = pendingSize();
    pending.append(allowed);
    if (frameBytes() == limit + markerSize)
        discardPending();
    else
        decodeSettled(searchedBefore);
    return qsizetype(allowed.size());
}

/// Decodes the pending bytes up to the last clean cut that leaves a marker's worth undecoded, so
/// that a long frame is held once, as text. Cuts before `searchedBefore` were looked for already.
void FrameReader::decodeSettled(qsizetype searchedBefore)
{
    const std::string_view bytes(pending);
    const qsizetype last = pendingSize() - carried;
    for (qsizetype cut = last; cut > std::max<qsizetype>(searchedBefore - carried, 0); --cut) {
        if (cutsCleanly(bytes, size_t(cut))) {
            decoded.append(QString::fromUtf8(bytes.data(), cut));
            decodedBytes += cut;
            pending.erase(0, size_t(cut));
            return;
        }
    }
}

/// Keeps the last bytes outside a frame, which may be the beginning of a start marker.
void FrameReader::keepTail(std::string_view bytes)
{
    pending.append(bytes.substr(bytes.size() - std::min<size_t>(bytes.size(), carried)));
    if (pendingSize() > carried)
        pending.erase(0, size_t(pendingSize() - carried));
}

void FrameReader::beginFrame()
{
    const qsizetype unfinished = frameBytes() - markerSize;
    forgetText();
    pending.clear();
    if (std::exchange(inFrame, true))
        reportDropped(unfinished);
}

void FrameReader::endFrame()
{
    decoded.append(QString::fromUtf8(pending.data(), pendingSize() - markerSize));
    frames.push_back(std::exchange(decoded, {}));
    decodedBytes = 0;
    pending.clear();
    inFrame = false;
}

void FrameReader::discardPending()
{
    const qsizetype size = frameBytes();
    forgetText();
    // The last bytes may be the beginning of the next start marker.
    pending = pending.substr(pending.size() - carried);
    if (std::exchange(inFrame, false))
        reportDropped(size);
}

void FrameReader::forgetText()
{
    decoded = {};
    decodedBytes = 0;
}

void FrameReader::reportDropped(qsizetype bytes) const
{
    if (onDropped)
        onDropped(bytes);
}
