#pragma once

class Page;
class Players;
class Shell;
struct PlayerSearchRecord;
struct Profile;

void buildSearchPlayerPage(Page& page, Players& players);

/// Does nothing unless the search page is shown.
void showSearchResult(Shell& shell, const PlayerSearchRecord& result, const Profile& profile,
                      Players& players);

void buildPlOnlListPage(Page& page, Players& players);
