/*
 * Declares the builder of the tournament bracket page with its zoom.
 */
#pragma once

#include "pages/Page.h"

class BracketZoom;
class Players;

void buildTournPage(Page& page, BracketZoom& zoom, Players& players);
