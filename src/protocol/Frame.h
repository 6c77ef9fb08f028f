#pragma once

#include <QByteArray>
#include <QString>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// The text made safe to stand in a frame: markers inside it become "_____", and a last character
/// that the "*" of a following marker or separator would complete to a start marker becomes "_".
QString withoutMarkers(QString text);

/// The text, without markers of its own, between the start and end markers, as UTF-8.
QByteArray encodeFrame(const QString& text);

/// Cuts a byte stream into frames, in time linear in its length however the reads cut it. Bytes
/// outside frames are ignored.
class FrameReader {
public:
    static constexpr qsizetype defaultLimit = qsizetype{8} * 1024 * 1024;

    /// `limit` is the largest frame text, in bytes, that is kept.
    explicit FrameReader(qsizetype limit = defaultLimit) : limit(limit) {}

    void append(QByteArrayView bytes);

    /// Takes the oldest complete frame, which may be empty; nullopt when there is none.
    std::optional<QString> getQr();
    bool hasFrame() const { return !frames.empty(); }

    void clear();

    /// Called from `append` for a frame that is given up: it outgrew the limit, or the next frame
    /// began before its end.
    std::function<void(qsizetype bytes)> onDropped;

private:
    qsizetype seekFrame(std::string_view bytes);
    qsizetype readFrame(std::string_view bytes);
    void keepTail(std::string_view bytes);
    void decodeSettled(qsizetype searchedBefore);
    void beginFrame();
    void endFrame();
    void discardPending();
    void forgetText();
    void reportDropped(qsizetype bytes) const;
    qsizetype pendingSize() const { return static_cast<qsizetype>(pending.size()); }
    qsizetype frameBytes() const { return decodedBytes + pendingSize(); }

    qsizetype limit;
    bool inFrame = false;
    /// Inside a frame: its text so far, and how many bytes that was.
    QString decoded;
    qsizetype decodedBytes = 0;
    /// The bytes not yet decoded: inside a frame at least its last few, which may begin a marker.
    std::string pending;
    std::deque<QString> frames;
};
