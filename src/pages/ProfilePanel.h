#pragma once

#include "shell/Column.h"

struct Profile;

/// Fills the main page's card with the signed-in player.
void fillProfilePanel(Column& panel, const QString& login, const Profile& profile);
/// Brings the card's coins and rewards up to date; returns by how much the card grew.
qreal refreshProfilePanel(SpriteD& panel, const Profile& profile);
