#pragma once

#include "features/Ratings.h"

class Page;
class Players;
struct Profile;
struct UniversityCardRecord;

/// Builds whichever of the five rating pages is meant.
void buildRankPage(Page& page, Ratings::Kind kind, const Profile& profile, Ratings& ratings,
                   Players& players);

void showUniversityCard(Shell& shell, const UniversityCardRecord& university, Ratings& ratings);
