#pragma once

#include "shell/Surface.h"

// The pieces that show a player, wherever one appears.

constexpr Rgb WINS_COLOR = 0x91FF94;
constexpr Rgb LOSSES_COLOR = 0xFFA8A8;
constexpr Rgb ONLINE_COLOR = 0x1B9100;

/// The avatar "ava" at `place`.
ImageLoader& addAvatar(Surface& surface, QPointF place, qreal width, const QString& avatarId);
/// Crown picture `crown`, unless that is 0, with its top left at `corner`, over what came before.
void addCrown(Surface& surface, QPointF corner, qreal width, int crown);

/// A number on a coloured back.
Label& addTally(Surface& surface, const QString& name, const Markup& count, Rgb back);
void setTally(Label& tally, const Markup& count);
