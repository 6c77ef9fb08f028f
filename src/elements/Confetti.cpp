/*
 * Keeps a list of falling pieces and paints them from the clock's time. `start` adds one piece and
 * registers a step for each frame, which drops the pieces that have landed, tops up the list by a
 * batch and repaints. A piece stores only its random start values, and its place is worked out
 * from `now` at each painting.
 */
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

qreal secondsOf(const Clock& clock)
{
    return std::chrono::duration<qreal>(clock.elapsed()).count();
}

} // namespace

// Later fields are computed from earlier ones, so their order in the class matters. A height of
// 675 with defaults gives falls of 5 to 12.5 seconds, delays below 5 seconds, and batches of 1000
// / (675 / 2.3145) = 3 pieces.
Confetti::Confetti(Clock& clock, Random& random, QSizeF displayArea, const Attributes& given)
    : clock(clock), random(random),
      colors_arr(given.colors.empty() ? std::vector(DEFAULT_COLORS) : given.colors),
      fallHeight_num(given.height > 0 ? given.height : displayArea.height()),
      fallWidth_num(given.width > 0 ? given.width : displayArea.width()),
      maxPieces_num(given.maxPieces > 0 ? given.maxPieces : DEFAULT_MAX_PIECES),
      minFallTime_num(given.speed > 0 ? given.speed : fallHeight_num / defaultPixelsPerSecond),
      maxFallTime_num(minFallTime_num * longestFall), maxFallDelay_num(minFallTime_num),
      batchAmount_num(std::max(1, int(maxPieces_num / (fallHeight_num / AVERAGE_PIECE_DIVIDER)))),
      symbol(given.symbol ? given.symbol : Symbol(DEFAULT_SYMBOL))
{
    if (maxPieces_num >= MAX_PIECE_WARNING_THRESHOLD)
        qWarning("WARNING: Setting a maxPiece value above 3,000 may result in severly decreased "
                 "performance.");
    setTakesPointer(false);
    setContentRect({0, 0, fallWidth_num, fallHeight_num});
}

void Confetti::start()
{
    // Set before the first piece is added, since its begin counts from `now`.
    now = secondsOf(clock);
    isToppedUp = true;
    addPiece();
    // A second `start` during a run must not register a second step. The step's result is stored,
    // so a start after the run has ended registers again.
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
    // Without the stop, the next step would fill the emptied list again.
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
    // `start` adds a piece even to a full list, so this can be negative, and then none is added.
    const int missing = isToppedUp ? maxPieces_num - totalPieces_num() : 0;
    for (int added = 0; added < std::min(batchAmount_num, missing); ++added)
        addPiece();
    repaint();
    // After a stop the steps go on until the last piece has landed.
    return isToppedUp || !pieces.empty();
}

void Confetti::addPiece()
{
    const auto r = [this] { return random.fraction(); };
    ConfettiPiece piece = symbol(random);
    // Shrinks the shape only. `size` stays, and the fall is measured by it.
    const qreal scale = r();
    for (QPointF& corner : piece.shape)
        corner *= scale;
    const int direction = r() < 0.5 ? -1 : 1;
    const Rgb color = colors_arr[random.below(int(colors_arr.size()))];
    // Pieces that still wait for their begin already count towards the maximum.
    pieces.push_back({.piece = std::move(piece),
                      .color = tint(color, r()),
                      .x = std::floor(r() * fallWidth_num),
                      .drift = std::round(r() * maxDrift) * direction,
                      .startTurn = std::floor(r() * maxTurn * direction),
                      .begin = now + r() * maxFallDelay_num,
                      .duration = r() * (maxFallTime_num - minFallTime_num) + minFallTime_num});
}

QTransform Confetti::placeOf(const Fall& fall) const
{
    const qreal done = (now - fall.begin) / fall.duration;
    // The middle starts one size above the area and ends one size below it, so a piece of size 12
    // in a height of 675 goes from -12 to 687 and neither appears nor vanishes in view.
    const qreal y = std::lerp(-fall.piece.size, fallHeight_num + fall.piece.size, done);
    return QTransform::fromTranslate(fall.x + fall.drift * done, y)
        .rotate(std::lerp(fall.startTurn, -fall.startTurn, done));
}

void Confetti::paintContent(QPainter& painter)
{
    painter.setClipRect(contentRect(), Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (const Fall& fall : pieces) {
        // Still waiting for its delay to pass.
        if (now <= fall.begin)
            continue;
        painter.setBrush(fall.color);
        painter.drawConvexPolygon(placeOf(fall).map(fall.piece.shape));
    }
}
