#pragma once

#include "platform/Color.h"

constexpr Rgb COLOR1 = 0x008080; ///< The app's teal: bars, the menu, running games.
constexpr Rgb COLOR2 = 0xFFFFFF; ///< Text on coloured bars.
constexpr Rgb COLOR3 = 0xC9E5E5; ///< Cards, bands and window panels.
constexpr Rgb COLOR4 = 0xFF9C00; ///< The player's turn, professions, rewards.
constexpr Rgb COLOR5 = 0x51E246; ///< A right answer.
constexpr Rgb COLOR6 = 0xFF5454; ///< A wrong answer.

constexpr Rgb BLACK = 0x000000;
constexpr Rgb WHITE = 0xFFFFFF;
constexpr Rgb TXT_COLOR = 0x002626;
