/*
 * Lays out a player's summary, with the avatar and its crown at the left and the text lines at the
 * right. The place and the presence are made first and queued, and the first two lines each take
 * one from the queue. The passed column does not move, so callers continue below the bottom of the
 * returned columns. The summary card does this and adds the rewards and a tap handler.
 */
#include "pages/PlayerSummaryView.h"

#include "elements/RewardsPlace.h"
#include "features/Players.h"
#include "pages/PlayerViews.h"

#include <deque>

namespace {

/// What stands at the right edge, from the first line down.
std::deque<Node*> addAsides(Surface& surface, Presence presence, std::optional<int> place)
{
    std::deque<Node*> asides;
    if (place)
        asides.push_back(&surface.addLabel(Markup(*place), {.name = "place", .font = Font::Big}));
    if (presence != Presence::offline)
        asides.push_back(&surface.addLabel(presence == Presence::inGame ? "InGame" : "Online",
                                           {.font = Font::Small, .color = ONLINE_COLOR}));
    return asides;
}

/// The next of the asides, if there is one, keeps its room first.
void addLine(Column& details, const Markup& text, Font font, std::deque<Node*>& asides)
{
    if (asides.empty()) {
        details.label(text, {.font = font});
        return;
    }
    // With both a place and a presence, the place stands beside the login and the presence beside
    // the name. With one of them, it stands beside the login.
    Node* aside = asides.front();
    asides.pop_front();
    // The text gets what the aside leaves: a width of 300, an aside of 60 and a padding of 15
    // leave 300 - 60 - 5 = 235.
    const qreal room = details.width - aside->width() - details.PADDING / 3;
    details.row({&details.addLabel(text, {.font = font, .width = room}), aside}, Align::Justify);
}

} // namespace

SummaryColumns addPlayerSummary(Column& column, const PlayerSummary& player,
                                const SummaryLook& look)
{
    const qreal side = std::round(look.avatarShare * column.layout.contMaxW);
    // Without a crown the avatar is not lowered, whatever crownDrop says.
    const qreal drop = look.crown != 0 ? std::round(look.crownDrop * column.PADDING) : 0;
    const ImageLoader& avatar =
        addAvatar(column, {column.PADDING, column.y + drop}, side, player.avatarId);
    // Added after the avatar so that it is drawn over it, and one padding higher, at the corner of
    // the card.
    addCrown(column, {column.left, column.y - column.PADDING}, side, look.crown);
    // The right inset leaves a column just as wide as the avatar.
    Column underAvatar = column.inner(0, column.innerWidth() - side);
    underAvatar.gap = std::round(column.PADDING / 2);
    underAvatar.continueBelow(avatar.bottom());

    Column details = column.inner(side + column.PADDING);
    details.gap = 0;
    std::deque<Node*> asides = addAsides(details, player.presence, look.place);
    addLine(details, player.login, Font::Big, asides);
    addLine(details, player.firstName + ' ' + player.lastName, Font::Normal, asides);
    details.label(player.infoLine1);
    details.label(player.infoLine2);
    details.label(details.ln.labelled("Score", player.score));
    return {underAvatar, details};
}

SpriteD& addSummaryCard(Column& column, const PlayerSummary& player, const SummaryLook& look,
                        Players& players)
{
    SpriteD& card = column.card([&](Column& inside) {
        // The summary leaves `inside` where it was, so without this step the rewards would lie on
        // top of it.
        inside.continueBelow(addPlayerSummary(inside, player, look).bottom());
        inside.place(inside.addRewards(player.rewards, inside.innerWidth()));
    });
    // The login is copied, as the tap can come long after `player` is gone.
    card.onClick([&players, login = player.login] { players.showUserInfo(login); });
    return card;
}

void addTallies(Column& column, int won, int lost)
{
    column.space(0.3);
    column.row({&addTally(column, "cardWins", won, WINS_COLOR),
                &addTally(column, "cardLosses", lost, LOSSES_COLOR)});
}
