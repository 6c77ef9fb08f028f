#include "elements/Confetti.h"

#include "platform/Clock.h"
#include "platform/Random.h"

#include <QPainter>

namespace {

constexpr qreal AVERAGE_PIECE_DIVIDER = 2.3145;
constexpr int DEFAULT_MAX_PIECES = 1000;
constexpr int MAX_PIECE_WARNING_THRESHOLD = 3000;
constexpr std::initializer_list<Rgb> DEFAULT_COLORS{0x000000};
constexpr auto DEFAULT_SYMBOL = [](Random& random) { return ConfettiPiece::fourCornered(random); };

constexpr qreal defaultPixelsPerSecond = 135;
constexpr qreal longestFall = 2.5; ///< Times the shortest.
constexpr qreal maxTurn = 720;
constexpr qreal maxDrift = 30;

Confetti::Attributes withDefaults(const Confetti::Attributes& given, QSizeF displayArea)
{
    const qreal height = given.height > 0 ? given.height : displayArea.height();
    return {.width = given.width > 0 ? given.width : displayArea.width(),
            .height = height,
            .colors = given.colors.empty() ? DEFAULT_COLORS : given.colors,
            .maxPieces = given.maxPieces > 0 ? given.maxPieces : DEFAULT_MAX_PIECES,
            .symbol = given.symbol ? given.symbol : DEFAULT_SYMBOL,
            .speed = given.speed > 0 ? given.speed : height / defaultPixelsPerSecond};
}

qreal secondsOf(const Clock& clock)
{
    return std::chrono::duration<qreal>(clock.elapsed()).count();
}

} // namespace

Confetti::Confetti(Clock& clock, Random& random, QSizeF displayArea, const Attributes& given)
    : clock(clock), random(random), attributes(withDefaults(given, displayArea)),
      batchAmount_num(
          std::max(1, int(attributes.maxPieces / (attributes.height / AVERAGE_PIECE_DIVIDER))))
{
    if (attributes.maxPieces >= MAX_PIECE_WARNING_THRESHOLD)
        qWarning("WARNING: Setting a maxPiece value above 3,000 may result in severly decreased "
                 "performance.");
    setTakesPointer(false);
    setContentRect({0, 0, attributes.width, attributes.height});
}

void Confetti::start()
{
    now = secondsOf(clock);
    isToppedUp = true;
    addPiece();
    if (!std::exchange(isAnimated, true))
        clock.animate(*this, [this] { return isAnimated = step(); });
}

void Confetti::clear()
{
    pieces.clear();
    repaint();
}

void Confetti::remove()
{
    stop();
    clear();
}

void Confetti::removeElem()
{
    remove();
    Node::removeElem();
}

bool Confetti::step()
{
    now = secondsOf(clock);
    std::erase_if(pieces, [this](const Fall& fall) { return now >= fall.begin + fall.duration; });
    const int missing = isToppedUp ? attributes.maxPieces - totalPieces_num() : 0;
    for (int added = 0; added < std::min(batchAmount_num, missing); ++added)
        addPiece();
    repaint();
    return isToppedUp || !pieces.empty();
}

void Confetti::addPiece()
{
    const auto r = [this] { return random.fraction(); };
    ConfettiPiece piece = attributes.symbol(random);
    const qreal scale = r();
    for (QPointF& corner : piece.shape)
        corner *= scale;
    const int direction = r() < 0.5 ? -1 : 1;
    const Rgb color = attributes.colors[random.below(int(attributes.colors.size()))];
    pieces.push_back({.piece = std::move(piece),
                      .color = tint(color, r()),
                      .x = std::floor(r() * attributes.width),
                      .drift = std::round(r() * maxDrift) * direction,
                      .startTurn = std::floor(r() * maxTurn * direction),
                      .begin = now + r() * attributes.speed,
                      .duration = std::lerp(1.0, longestFall, r()) * attributes.speed});
}

QTransform Confetti::placeOf(const Fall& fall) const
{
    const qreal done = (now - fall.begin) / fall.duration;
    const qreal y = std::lerp(-fall.piece.size, attributes.height + fall.piece.size, done);
    return QTransform::fromTranslate(fall.x + fall.drift * done, y)
        .rotate(std::lerp(fall.startTurn, -fall.startTurn, done));
}

void Confetti::paintContent(QPainter& painter)
{
    painter.setClipRect(contentRect(), Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (const Fall& fall : pieces) {
        if (now <= fall.begin)
            continue;
        painter.setBrush(fall.color);
        painter.drawConvexPolygon(placeOf(fall).map(fall.piece.shape));
    }
}
