/*
 * Turns round and match numbers into rectangles for drawing a bracket. The constructor measures
 * empty labels to fix the slot size and finds the tallest box, and box() spaces the rounds from
 * these. The caller's rounds are kept by reference and must outlive the geometry.
 */
#include "pages/BracketGeometry.h"

#include "elements/Label.h"
#include "shell/Layout.h"

namespace {

constexpr int slotLetters = 15;

QSizeF emptyLabelSize(const TextFormat& format)
{
    const Label label(format, {}, Box::letters(slotLetters));
    return {label.width(), label.height()};
}

} // namespace

BracketGeometry::BracketGeometry(const Layout& layout, const std::vector<BracketRound>& rounds)
    : PADDING(layout.PADDING), line(emptyLabelSize(layout.normalFont)),
      pictureSide(3 * line.height()), slotWidth(pictureSide + 1.5 * PADDING + line.width()),
      rounds(rounds), topPD(emptyLabelSize(layout.bigFont).height() + 2 * PADDING)
{
    for (const BracketRound& round : rounds)
        for (const BracketMatch& match : round.matches)
            tallestBox = std::max(tallestBox, heightFor(match.players.size()));
}

qreal BracketGeometry::heightFor(size_t players) const
{
    // The place of the slot after the last one, so the bottom margin is included. Fewer than two
    // players still get room for two.
    return slotPlace(std::max<size_t>(players, 2)).y();
}

QPointF BracketGeometry::slotPlace(size_t index) const
{
    return {PADDING / 2, PADDING / 2 + (pictureSide + PADDING / 2) * qreal(index)};
}

QRectF BracketGeometry::box(size_t round, size_t match) const
{
    // The pitch doubles with each level: first-round centres at 0.5 and 1.5 pitches give the next
    // round a centre at 1. The winner column reuses the level before it, so it stands level with
    // the final.
    const int level = int(round) - (rounds[round].isWinnerColumn ? 1 : 0);
    const qreal pitch = std::ldexp(tallestBox + 2 * PADDING, level);
    const qreal height = heightFor(rounds[round].matches[match].players.size());
    return {2 * PADDING + (slotWidth + 15 * PADDING) * qreal(round),
            topPD + pitch * (qreal(match) + 0.5) - height / 2, slotWidth, height};
}

std::vector<QRectF> BracketGeometry::boxesLeadingTo(size_t round, size_t match) const
{
    std::vector<QRectF> boxes;
    for (const size_t earlier : {2 * match, 2 * match + 1})
        if (round > 0 && earlier < rounds[round - 1].matches.size())
            boxes.push_back(box(round - 1, earlier));
    return boxes;
}
