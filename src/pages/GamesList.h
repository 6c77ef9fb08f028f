#pragma once

#include "shell/Column.h"

struct GameList;

/// One bar per game, those that wait for the player's move first. Returns whether any does.
bool addGames(Column& column, const GameList& list, const QString& login,
              const std::function<void(const QString& gameId)>& open);
