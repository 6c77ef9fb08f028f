#pragma once

#include "protocol/records/TournamentRecords.h"

#include <QRectF>

struct Layout;

/// Where the matches of a bracket stand at full size: each level with the middle of the two that
/// lead to it.
class BracketGeometry {
public:
    BracketGeometry(const Layout& layout, const std::vector<BracketRound>& rounds);

    QRectF box(size_t round, size_t match) const;
    /// The boxes, in the round before, of the matches that lead to this one.
    std::vector<QRectF> boxesLeadingTo(size_t round, size_t match) const;
    /// The top left of a player's picture within the box.
    QPointF slotPlace(size_t index) const;

    const qreal PADDING;
    const QSizeF line; ///< Of a slot's three lines of text.
    const qreal pictureSide;
    const qreal slotWidth;

private:
    qreal heightFor(size_t players) const;

    const std::vector<BracketRound>& rounds;
    qreal topPD;
    qreal tallestBox = 0;
};
