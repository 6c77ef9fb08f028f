#pragma once

#include "protocol/records/DuelRecords.h"
#include "shell/Surface.h"

/// What a tap on a player's card of the board does.
struct BoardCardActions {
    Action showPlayer;
    Action contact; ///< Empty on the player's own card, which hides the button.
};

/// One player's half of the board, at `place`: the head, then the answers round by round. The
/// avatar goes into the layer `avatars`.
Node& addBoardCard(Surface& page, Surface& avatars, QPointF place, const GameStateRecord& game,
                   const BoardPlayer& player, const BoardCardActions& actions);
