/*
 * Fills the main page's card with the signed-in player and later updates it in place. Filling
 * gives names to the nodes that change, and the refresh finds them by those names. The refresh
 * touches the coins and the rewards; the other lines stay as they were filled.
 */
#include "pages/ProfilePanel.h"

#include "elements/RewardsPlace.h"
#include "features/Profile.h"
#include "pages/PlayerViews.h"
#include "shell/Formatting.h"

namespace {

/// A text at the left and a faint one at the right, which keeps its room first.
Label& addLine(Column& column, const Markup& text, TextLook look, const Markup& aside,
               const QString& asideName)
{
    // The faint text may take up to 0.6 of the width, and the left one gets what remains. In a
    // column of 300, an aside that turns out 100 wide leaves 200.
    Label& right =
        column.addLabel(aside, {.name = asideName, .alpha = 0.8, .width = column.width * 0.6});
    look.width = column.width - right.width();
    Label& left = column.addLabel(text, look);
    column.row({&left, &right}, Align::Justify);
    return left;
}

void addDetails(Column& details, const QString& login, const Profile& profile)
{
    const LangTable& ln = details.ln;
    addLine(details, cut(login, 10), {.font = Font::Big}, Markup(profile.rank) + "-" + ln("Th"),
            "place1");
    addLine(details, cut(profile.univer, 17), {}, Markup(profile.rankUni) + "-" + ln("Th"),
            "place2");
    // Rounded down and written without decimals or an exponent: 1234.9 shows as 1234.
    const QString score = QString::number(std::floor(profile.points), 'f', 0);
    Label& coins =
        addLine(details, profile.gold, {.name = "coins"}, ln.labelled("Score", score), "score");
    Picture& coin = details.addIcon("CoinImg", coins.height());
    coin.setName("coins_img");
    // Keeps the coin between the amount and the score. With the score at 200, the amount at 10 and
    // a coin 20 wide, the amount may take 170. The limit is set before the coin is placed, since
    // it can change where the amount ends.
    coins.limitWidth(details.node.child("score")->x() - coins.x() - coin.width());
    placeAfter(coin, coins);
    if (const auto& profession = profile.profession)
        details.place(
            details.addProgress(profession->name, profession->share, COLOR4, details.width));
}

} // namespace

void fillProfilePanel(Column& panel, const QString& login, const Profile& profile)
{
    const qreal side = 0.3 * panel.width;
    const ImageLoader& avatar = addAvatar(panel, {panel.PADDING, panel.y}, side, profile.ava);
    addCrown(panel, {}, side, crownNumber(login, profile.rankStat));
    Column details = panel.inner(avatar.width() + panel.PADDING / 2);
    details.gap = panel.PADDING / 3;
    addDetails(details, login, profile);
    panel.gap = panel.PADDING / 2;
    // Either the avatar or the details can reach lower, and the rewards must clear both.
    panel.continueBelow(std::max(avatar.bottom(), details.bottom()));
    panel.place(panel.addRewards(profile.rewards, panel.innerWidth()));
}

qreal refreshProfilePanel(SpriteD& panel, const Profile& profile)
{
    auto* coins = panel.child<Label>("coins");
    auto* rewards = panel.child<RewardsPlace>("rewards");
    if (!coins || !rewards)
        return 0;
    coins->setText(profile.gold);
    // The coin follows the new end of the amount. It was made together with "coins", so it is
    // there whenever that label is.
    placeAfter(*panel.child("coins_img"), *coins);

    const qreal before = rewards->height();
    rewards->setRewards(profile.rewards);
    // Rewards that grow from 120 to 150 enlarge the card by 30 and return 30, so that the caller
    // can move what lies below. Fewer rewards can give a negative number.
    const qreal growth = rewards->height() - before;
    if (growth != 0)
        panel.grow(growth);
    return growth;
}
