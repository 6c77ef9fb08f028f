/*
 * Draws a strip whose segments share the column's width in proportion to their values, each with a
 * text and a caption centred in it. The values are summed first, then the segments are laid from
 * left to right.
 */
#include "pages/ShareBar.h"

#include <numeric>

namespace {

void addSegment(Column& column, const Share& share, const QRectF& area)
{
    // One pixel short of its area, which leaves a thin gap before the next segment.
    column.node.fillRect(area.adjusted(0, 0, -1, 0), share.isGood ? 0x88FF78 : 0xFF6666);
    Label& text = column.addLabel(share.text, {.width = area.width()});
    Label& caption = column.addLabel(share.caption, {.font = Font::Small, .width = area.width()});
    const qreal top = std::round(area.center().y() - (text.height() + caption.height()) / 2);
    text.setPos(area.center().x() - text.width() / 2, top);
    caption.setPos(area.center().x() - caption.width() / 2, text.bottom());
    // In a sliver the caption would be nothing but an ellipsis.
    caption.setVisible(area.width() >= 3 * column.PADDING || caption.width() < area.width());
}

} // namespace

void addShareBar(Column& column, const std::vector<Share>& shares)
{
    const qreal PADDING = column.PADDING;
    const double total =
        std::accumulate(shares.begin(), shares.end(), 0.0, [](double sum, const Share& share) {
            // Negative values count as 0, in step with the loop below, which skips them.
            return sum + std::max(share.value, 0.0);
        });
    qreal x = 2 * PADDING;
    for (const Share& share : shares) {
        if (share.value <= 0)
            continue;
        // Values of 3 and 1 in a column 440 wide with a padding of 10 share 400, as 300 and 100.
        // The total is above 0 here, because this share's own value is part of it.
        const qreal width = share.value / total * (column.width - 4 * PADDING);
        addSegment(column, share, {x, column.y, width, 4 * PADDING});
        x += width;
    }
    column.continueBelow(column.y + 4 * PADDING);
}
