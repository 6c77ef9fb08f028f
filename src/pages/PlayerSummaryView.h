#pragma once

#include "protocol/records/SocialRecords.h"
#include "shell/Column.h"

class Players;

struct SummaryLook {
    int crown = 0;            ///< The crown picture; 0 for none.
    qreal crownDrop = 0.5;    ///< How much lower the avatar stands under a crown, in paddings.
    qreal avatarShare = 0.3;  ///< Of the content's width.
    std::optional<int> place; ///< In a rating.
};

/// The two columns of a summary, each standing below what is in it.
struct SummaryColumns {
    Column underAvatar;
    Column details;

    qreal bottom() const { return std::max(underAvatar.bottom(), details.bottom()); }
};

/// The avatar, and beside it the login, the name, two lines and the score, with the place and the
/// presence at the right edge. `column` begins one padding inside the card or panel that holds the
/// summary, whose top left corner takes the crown. `column` itself does not move on.
SummaryColumns addPlayerSummary(Column& column, const PlayerSummary& player,
                                const SummaryLook& look);

/// A card with the summary and the rewards. A tap on it opens the player's full card.
SpriteD& addSummaryCard(Column& column, const PlayerSummary& player, const SummaryLook& look,
                        Players& players);

/// The games won and lost, side by side.
void addTallies(Column& column, int won, int lost);
