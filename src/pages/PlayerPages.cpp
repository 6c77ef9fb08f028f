/*
 * Builds the player search and the list of players online. The search page leaves an empty holder,
 * which showSearchResult fills when a result comes in. The online list is parsed from the page's
 * data and gets the same pager above and below it.
 */
#include "pages/PlayerPages.h"

#include "features/Players.h"
#include "features/Profile.h"
#include "pages/Page.h"
#include "pages/Pager.h"
#include "pages/PlayerSummaryView.h"

void buildSearchPlayerPage(Page& page, Players& players)
{
    page.setTitle("SearchUser");
    const Input& name = page.input("input", {.placeholder = "EnterName", .maxChars = 20});
    // The name is read at the tap, not when the page is built.
    page.button("Search", [&] { players.searchUserStart(name.text()); });
    page.space();
    page.holder("searchData");
}

void showSearchResult(Shell& shell, const PlayerSearchRecord& result, const Profile& profile,
                      Players& players)
{
    // A result can arrive after the user has moved to another page, so both the holder and the
    // shown page are checked.
    Node* holder = shell.content.child("searchData");
    if (!holder || !shell.pageSwitch.isShown(PageId::SearchPlayerPage))
        return;
    // Clears the result of an earlier search, which would otherwise stay under the new one.
    cleanContent(*holder);
    Column column(shell.ui, *holder);
    if (result.isEmpty)
        column.empty();
    if (const auto& player = result.player)
        addSummaryCard(column, *player,
                       {.crown = crownNumber(player->login, profile.rankStat), .crownDrop = 1},
                       players);
    shell.scroller.initScroll();
}

void buildPlOnlListPage(Page& page, Players& players)
{
    page.setTitle("PlayersOnline");
    const PlayersOnlineList list = PlayersOnlineList::parse(page.data);
    // The page count is copied into the handler, because the list ends with this function while
    // the pager's keys live on.
    const auto open = [&players, pageCount = list.paging.pageCount](int number) {
        players.goPlOnlListPage(number, pageCount);
    };
    addPager(page, list.paging, open);
    for (const QString& login : list.logins)
        page.heading(login).onClick([&players, login] { players.showUserInfo(login); });
    addPager(page, list.paging, open);
}
