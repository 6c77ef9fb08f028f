#pragma once

#include "features/GameSearch.h"
#include "pages/Page.h"

class Players;

void buildPlayPage(Page& page, GameSearch& search, Players& players);

/// A search's start and wait buttons in one place, showing the one that is due.
void addSearchButtons(Column& column, GameSearch& search, SearchMode mode, Font font = Font::Big);
