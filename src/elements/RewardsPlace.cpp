/*
 * Lays rewards out in square cells of 2.5 font sizes, row by row, and passes on the description of
 * a clicked one. The caption for the empty state is shown until the first list with rewards
 * arrives.
 */
#include "elements/RewardsPlace.h"

#include "elements/ImageLoader.h"

// `this->look` is the member; the parameter of the same name has already been moved from.
RewardsPlace::RewardsPlace(PictureCache& pictures, QString baseAddress, qreal width, Look look)
    : pictures(pictures), baseAddress(std::move(baseAddress)), look(std::move(look)), wd(width),
      rewH(this->look.font.size * 2.5), hg(rewH),
      txt2(add<Label>(this->look.font, this->look.emptyCaption))
{
    txt2.limitWidth(wd);
    txt2.setAlpha(0.2);
    txt2.setPos((wd - txt2.width()) / 2, (rewH - txt2.height()) / 2);
}

void RewardsPlace::setRewards(const RewardsList& list)
{
    // An empty list is turned away before it can replace `shown`. The exchange stores the new list
    // and compares the previous one, so an unchanged list keeps its cells.
    if (list.rewards.empty() || std::exchange(shown, list) == list)
        return;
    // Whatever lies above the caption counts as a cell.
    for (Node* cell : nodesAbove(txt2))
        cell->removeElem();
    txt2.hide();

    // At a width of 100 and cells of 30 there are 3 columns, so the fifth reward lands at (30, 30)
    // and the height becomes 60. The minimum of 1 avoids a division by zero in a narrow place.
    const int columns = std::max(1, int(wd / rewH));
    int index = 0;
    for (const Reward& reward : list.rewards) {
        const auto [row, column] = std::div(index++, columns);
        addCell(reward, QPointF(column, row) * rewH);
        hg = (row + 1) * rewH;
    }
}

void RewardsPlace::addCell(const Reward& reward, QPointF place)
{
    auto& cell = add<ImageLoader>(pictures, rewH, baseAddress, "/rewards/" + reward.id + ".png",
                                  ImageLoader::CaptionLook{look.smallFont, look.color});
    cell.reserveHeight(rewH);
    cell.setText(Markup::html(reward.caption));
    cell.setPos(place);
    // The handler keeps its own copy, as the list belongs to the caller.
    cell.onClick([this, description = Markup::html(reward.description)] {
        descriptionRequested(description);
    });
}
